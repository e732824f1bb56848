#pragma once

#include "media/Sound.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The shared game state: every value that more than one window reads or writes, by the
// names the windows use. Widths are those of the game: 16-bit counters and positions,
// 32-bit score and money.
struct SharedState {
    // Player progress.
    int16_t Level = 0;
    int32_t Score = 0;
    int16_t Lives = 0;
    int16_t HP = 0;
    int16_t MaxHP = 0;
    int16_t Attack = 0;
    int16_t Def = 0;
    int32_t Money = 0;
    QString ShotType;
    QString GunType;
    QString PlayerName;
    double BonusPoints = 0;
    int16_t ExtraLifeStep = 0;

    // Key bindings (virtual-key codes).
    int16_t KeyA = 0, KeyB = 0, KeyC = 0, KeyX = 0, KeyY = 0, KeyZ = 0;
    int16_t KeyUp = 0, KeyDown = 0, KeyLeft = 0, KeyRight = 0, KeyStart = 0, KeySelect = 0;

    // Window-open flags and modes.
    bool MainMenuOpen = false, GameOpen = false, HighScoresOpen = false, NameFormOpen = false;
    bool AboutOpen = false, LoadFormOpen = false, ButtonConfigOpen = false, OptionsOpen = false;
    bool LoadMode = false;
    bool NewGameAllowed = false;

    // Media paths.
    std::array<QString, 10> PathBgm; // PathBgm1 .. PathBgm10 at index 0 .. 9
    QString PathTitleIntro, PathTitleLoop, PathHighScores, PathMenuMove;
    QString PathPlayerShot, PathExplosion, PathEnemyShot, PathExtraLife, PathTankShot;

    // Media players, one per file above.
    std::array<Sound, 10> SndBgm; // SndBgm1 .. SndBgm10 at index 0 .. 9
    Sound SndTitleIntro, SndTitleLoop, SndHighScores, SndMenuMove;
    Sound SndPlayerShot, SndExplosion, SndEnemyShot, SndExtraLife, SndTankShot;

    // Save slots 0 to 2, as read from or about to be written to the save file.
    std::array<QString, 3> SaveName, SaveLevel, SaveMaxHP, SaveAttack, SaveDef, SaveMoney,
        SaveGunType, SaveShotType, SaveScore, SaveLives;

    // Title background layers 1 to 4 (index 0 to 3).
    std::array<int16_t, 4> TitleBgCount{};
    std::array<std::vector<double>, 4> TitleBgX;
    std::array<int16_t, 4> TitleBgY{};
    int16_t TitleBgTileWidth = 0, TitleBgSkyHeight = 0, TitleBgStripHeight = 0;

    // Playfield of the running game.
    int16_t TickCycle = 0;
    int16_t StarsWidth = 0, StarsHeight = 0, EarthWidth = 0, EarthHeight = 0, EarthY = 0;
    QString PlayerState;
    int16_t PlayerX = 0, PlayerY = 0, PlayerWidth = 0, PlayerHeight = 0;
    int16_t PlayerFrame = 0, PlayerExplodeFrame = 0, PlayerBlinkTicks = 0;
    bool FacingLeft = false, FacingRight = false, FireHeld = false;
    int16_t ShotX = 0, ShotY = 0, ShotHomeX = 0, ShotHomeY = 0;
    int16_t ShotWidth = 0, ShotHeight = 0, ShotFlying = 0;
    bool ShotGoesLeft = false, ShotGoesRight = false;
    int16_t ShotFrame = 0;
    int16_t TankX = 0, TankY = 0, TankWidth = 0, TankHeight = 0;
    int16_t TankHP = 0, TankMaxHP = 0;
    bool TankDestroyed = false;
    int16_t TankDamageStage = 0;
    bool TankHitFlash = false;
    int16_t TankFlashTicks = 0, TankFireCycle = 0;
    bool TankShotActive = false;
    std::array<double, 4> TankShotX{};
    int16_t TankShotY = 0;
    std::array<QString, 4> TankShotState;
    int16_t TankShotWidth = 0, TankShotHeight = 0, TankShotFrame = 0;
    double TankShotStep0 = 0, TankShotStep3 = 0, TankShotFlightTicks = 0;
    double EnemyWidth = 0, EnemyHeight = 0;
    int16_t EnemyFrame = 0, EnemiesOnScreen = 0, EnemyShotsInFlight = 0;
    bool SpawningOn = false, SpawnLeftNext = false;
    int16_t SpawnConflicts = 0;
    bool RightSideTurn = false;
    int16_t EnemyLCount = 0, EnemyRCount = 0;
    bool Hit = false;

    // The enemy tanks, one slot per tank that ever entered this level, per side; each array
    // holds count + 1 elements, the last a spare. Positions, strength and flash ticks are
    // plain numbers (whole ones), the hit flash 1 or 0.
    std::vector<QString> EnemyLState, EnemyRState;
    std::vector<double> EnemyLX, EnemyRX, EnemyLY, EnemyRY;
    std::vector<QString> EnemyLShotState, EnemyRShotState;
    std::vector<double> EnemyLShotX, EnemyRShotX, EnemyLShotY, EnemyRShotY;
    std::vector<double> EnemyLHP, EnemyRHP, EnemyLAttack, EnemyRAttack, EnemyLDef, EnemyRDef;
    std::vector<int16_t> EnemyLHitFlash, EnemyRHitFlash;
    std::vector<double> EnemyLFlashTicks, EnemyRFlashTicks;
};

// The one shared state of the run.
extern SharedState modSCV;

// The fixed sets of state texts, compared exactly.
namespace PlayerStates {
inline const QString Alive = QStringLiteral("Alive");
inline const QString Flashing = QStringLiteral("Flashing");
inline const QString Blinking = QStringLiteral("Blinking");
inline const QString Explode = QStringLiteral("Explode");
inline const QString Dead = QStringLiteral("Dead");
bool contains(const QString& text);
} // namespace PlayerStates

namespace TankStates {
// "Alive Left" ... "Explode4 Right", and the empty text for a gone tank.
bool contains(const QString& text);
} // namespace TankStates

namespace ShotStates {
inline const QString Shoot = QStringLiteral("Shoot");
bool contains(const QString& text);
} // namespace ShotStates

inline const std::array<QString, 4> ShotTypeNames = {"Regular", "Mega", "Giga", "Omega"};
inline const std::array<QString, 4> GunTypeNames = {"Regular", "Ninja", "Shocker", "Psychic"};

// The rectangle test: Hit is set when the top-left or the bottom-right corner of box 2 lies
// inside box 1, edges included. Only those two corners are tested, so the order matters.
void CheckHit(double H1, double W1, double X1, double Y1, double H2, double W2, double X2,
              double Y2);

// Keeps a result inside the 16-bit range (the game's counters saturate instead of wrapping).
int16_t clamp16(long long value);
// Keeps a result inside the 32-bit range.
int32_t clamp32(long long value);
