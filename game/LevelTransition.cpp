// From a destroyed big tank to the shop: once the fire key is up, the next level is set up
// and the shop takes the game window's place.
#include "game/EnemyTanks.h"
#include "game/frmScorchvale.h"
#include "shop/frmUpgrades.h"
#include "state/modSCV.h"

void frmScorchvale::tmrLevelup_Timer() {
    auto& s = modSCV;
    // A held fire key would carry straight into the shop; the game goes on until it is up.
    const int16_t fire = tmrLevelup.keys().query(s.KeyA);
    if (fire != 0) {
        // Down now, it stays so until a key event: no need to look again every millisecond.
        if (fire & KeyReader::DownNow)
            tmrLevelup.sleepUntilKeysChange();
        return;
    }

    tmrMoves.setEnabled(false);
    // Level, the big tank's hit points and the extra-life step are 16-bit: they stop at 32767
    // (the big tank from level 328 on, the extra life's price from level 33 on) rather than
    // wrap round to negative values.
    s.Level = clamp16(s.Level + 1);
    s.TankMaxHP = clamp16(s.TankMaxHP + 100);
    s.TankHP = s.TankMaxHP;
    s.ExtraLifeStep = clamp16(s.ExtraLifeStep + 1000);
    s.TankDestroyed = false;
    s.TankHitFlash = false;
    s.ShotFlying = 0;
    s.FireHeld = false;
    s.PlayerY = 0;
    s.PlayerX = 162;
    s.ShotY = 32;
    s.ShotHomeY = 32;
    s.ShotX = 178;
    s.ShotHomeX = 178;
    s.TankDamageStage = 0;
    s.TankShotY = 310;
    s.TickCycle = 0;
    s.EnemyShotsInFlight = 0;
    EnemyTanks::clearTables();
    s.EnemiesOnScreen = 0;
    s.SpawningOn = true;
    s.TankShotFlightTicks = 81.75;

    frmUpgrades& shop = frmUpgrades::instance();
    shop.show();
    hide();
    shop.setCaption(QStringLiteral("Upgrades     $%1").arg(s.Money));
    tmrLevelup.setEnabled(false);
}
