/*
 * Sets up a fresh game in the shared state. It opens the game's sound files from their stored
 * paths and starts background track 5. It then gives the player, the shot, the big tank, the enemy
 * tanks, the counters and the backdrops their starting values, and finally the window's own input
 * and backdrop fields. It runs from the window's load, so the first game tick reads these values.
 */
#include "game/NewGame.h"

#include "game/frmScorchvale.h"
#include "state/modSCV.h"

void startNewGame(frmScorchvale& game) {
    auto& s = modSCV;
    s.TankShotFlightTicks = 81.75;

    for (size_t i = 0; i < s.SndBgm.size(); ++i)
        s.SndBgm[i].FileOpen(s.PathBgm[i]);
    s.SndExplosion.FileOpen(s.PathExplosion);
    s.SndPlayerShot.FileOpen(s.PathPlayerShot);
    s.SndTankShot.FileOpen(s.PathTankShot);
    s.SndEnemyShot.FileOpen(s.PathEnemyShot);
    s.SndExtraLife.FileOpen(s.PathExtraLife);
    s.SndMenuMove.FileOpen(s.PathMenuMove);
    // The music keeper timer later plays the track chosen in the options. When that is another
    // track and it is stopped, the keeper starts it and stops this one.
    s.SndBgm[5].SoundPlay();

    // Player progress.
    s.Level = 1;
    s.Score = 0;
    s.Lives = 5;
    s.HP = 5;
    s.MaxHP = 5;
    s.Attack = 1;
    s.Def = 0;
    s.Money = 0;
    s.GunType = QStringLiteral("Regular");
    s.ShotType = QStringLiteral("Regular");
    s.BonusPoints = 0;
    s.ExtraLifeStep = 1000;
    s.GameOpen = true;

    // The player and the player's shot.
    s.PlayerState = PlayerStates::Alive;
    s.PlayerX = 162;
    s.PlayerY = 0;
    s.PlayerWidth = 33;
    s.PlayerHeight = 42;
    s.FacingLeft = false;
    s.FacingRight = true;
    s.FireHeld = false;
    s.PlayerBlinkTicks = 0;
    // The shot's position and its home start equal, so the resting shot sits 16 right of and 32
    // below the bee's corner (178 - 162, 32 - 0). The level change restores the same numbers.
    s.ShotX = s.ShotHomeX = 178;
    s.ShotY = s.ShotHomeY = 32;
    s.ShotWidth = 14;
    s.ShotHeight = 14;
    s.ShotFlying = 0;

    // The big tank and its volley.
    s.TankX = 0;
    s.TankY = 296;
    s.TankWidth = 330;
    s.TankHeight = 65;
    s.TankHP = 100;
    s.TankMaxHP = 100;
    s.TankDamageStage = 0;
    s.TankDestroyed = false;
    s.TankHitFlash = false;
    s.TankFlashTicks = 0;
    s.TankFireCycle = 0;
    s.TankShotActive = false;
    s.TankShotX = {11, 101, 218, 308};
    // TankShotY is put back to 310 at each level change as well.
    s.TankShotY = 310;
    s.TankShotWidth = 11;
    s.TankShotHeight = 31;

    // Enemy tanks.
    s.EnemiesOnScreen = 0;
    s.SpawningOn = true;
    s.SpawnLeftNext = false;
    s.RightSideTurn = false;
    s.EnemyLCount = 0;
    s.EnemyRCount = 0;
    s.EnemyShotsInFlight = 0;
    s.EnemyFrame = 1;
    s.EnemyWidth = 33;
    s.EnemyHeight = 24;

    // Counters and backgrounds.
    s.TickCycle = 0;
    s.EarthY = 200;
    s.EarthWidth = 484;
    s.EarthHeight = 164;
    s.StarsWidth = 484;
    s.StarsHeight = 214;

    // The window's own.
    game.InputArmed = false;
    // No resume is pending, and keys stay disarmed until the tick counter reaches 2.
    game.frontResume_ = frmScorchvale::FrontResume::None;
    game.EarthTileCount = 2;
    game.EarthTileX = {-242, 238, 0};
    game.StarsTileCount = 2;
    game.StarsTileX = {-242, 238, 0};
}
