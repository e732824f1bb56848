#include "tests/game/GameFixture.h"

#include "game/EnemyTanks.h"
#include "screens/frmHighScores.h"
#include "shop/frmUpgrades.h"

#include <random>

// Long play under a fixed random key script: 200 000 whole ticks through levels, shops, lost
// lives and finished games, with the shop's purchases and loaded slots pushing the values
// towards their limits. Nothing may crash, every state text stays in its set and every
// counter in its range. Built once more with the sanitizers, it also finds undefined
// behaviour and reads past an array.
namespace {
using SoakTest = GameFixture;

class Soak {
  public:
    Soak(frmScorchvale& game, ScriptedAnswers& answers) : game_(game), answers_(answers) {}

    void run(int ticks) {
        for (int t = 0; t < ticks; ++t) {
            pressKeys();
            if (t % 4000 == 3999)
                shopOrLoad();
            step();
            ASSERT_NO_FATAL_FAILURE(check(t));
        }
    }

    int levelsCleared = 0, gamesOver = 0, biggestTable = 0;

  private:
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    // Keys change every few ticks; fire is held most of the time, Start is never pressed.
    void pressKeys() {
        if (--keysFor_ > 0)
            return;
        keysFor_ = 1 + roll(12);
        for (int key : {vk::Left, vk::Right, vk::Up, vk::Down})
            KeyState::instance().setDown(key, roll(3) == 0);
        KeyState::instance().setDown(vk::Space, roll(4) != 0);
    }

    // What the shop or a loaded slot may leave behind: strong or weak stats, a far level.
    void shopOrLoad() {
        auto& s = modSCV;
        s.Attack = static_cast<int16_t>(roll(3) == 0 ? 1 + roll(32767) : 1 + roll(20));
        s.Def = static_cast<int16_t>(roll(3) == 0 ? roll(32768) : roll(5));
        s.MaxHP = static_cast<int16_t>(1 + roll(50));
        if (roll(4) == 0)
            s.Level = static_cast<int16_t>(1 + roll(32767));
        if (roll(4) == 0)
            s.Money = 2147483647 - roll(1000);
    }

    void step() {
        auto& s = modSCV;
        if (game_.tmrLevelup.Enabled())
            game_.tmrLevelup.fire();
        if (frmUpgrades::instance().visible()) {
            // "Next Level", as the shop does it.
            ++levelsCleared;
            game_.show();
            game_.resumeGame();
            s.HP = s.MaxHP;
            frmUpgrades::instance().unload();
        }
        if (s.Lives == 0) {
            // Every other finished game goes on with fresh lives; the rest end and a new one
            // starts with the same window.
            if (gamesOver % 2 == 0) {
                s.Lives = 3;
            } else {
                answers_.expect("Game Over", MsgBox::Answer::Ok);
                game_.tmrMoves.fire();
                frmHighScores::instance().unload();
                game_.show();
                Foreground::setOverride(game_.window());
            }
            ++gamesOver;
        }
        if (game_.tmrTankShot.Enabled() && ++soundTicks_ % 36 == 0)
            game_.tmrTankShot.fire();
        if (game_.tmrMoves.Enabled())
            game_.tmrMoves.fire();
    }

    void check(int t) {
        const auto& s = modSCV;
        ASSERT_TRUE(game_.loaded()) << "tick " << t;
        ASSERT_TRUE(PlayerStates::contains(s.PlayerState)) << t;
        for (const QString& state : s.TankShotState)
            ASSERT_TRUE(ShotStates::contains(state)) << t;
        int alive = 0, shots = 0;
        for (const TankTable& side : {leftTanks(), rightTanks()}) {
            ASSERT_EQ(side.slotsInUse(), side.count) << "every slot is backed, tick " << t;
            for (int i = 0; i < side.count; ++i) {
                ASSERT_TRUE(TankStates::contains(side.state[i])) << t;
                ASSERT_TRUE(side.state[i].isEmpty() ||
                            side.state[i].endsWith(side.enteredLeft ? "Left" : "Right"));
                ASSERT_TRUE(ShotStates::contains(side.shotState[i])) << t;
                alive += side.state[i] == side.alive();
                shots += side.shotState[i] == ShotStates::Shoot;
            }
            biggestTable = std::max<int>(biggestTable, side.count);
        }
        ASSERT_EQ(s.EnemiesOnScreen, alive) << "tick " << t;
        ASSERT_EQ(s.EnemyShotsInFlight, shots) << "tick " << t;
        ASSERT_LE(alive, 14);
        ASSERT_LE(shots, 14);
        auto inRange = [t](int value, int low, int high, const char* name) {
            ASSERT_GE(value, low) << name << " at tick " << t;
            ASSERT_LE(value, high) << name << " at tick " << t;
        };
        inRange(s.TickCycle, 0, 20, "TickCycle");
        inRange(s.PlayerFrame, 1, 2, "PlayerFrame");
        inRange(s.ShotFrame, 1, 2, "ShotFrame");
        inRange(s.EnemyFrame, 1, 2, "EnemyFrame");
        inRange(s.TankFireCycle, 0, 49, "TankFireCycle");
        inRange(s.TankShotFrame, 0, 2, "TankShotFrame");
        inRange(s.TankDamageStage, 0, 3, "TankDamageStage");
        inRange(s.ShotFlying, 0, 1, "ShotFlying");
        inRange(s.PlayerX, -8, 292, "PlayerX");
        inRange(s.PlayerY, 0, 240, "PlayerY");
        inRange(s.Lives, 0, 32767, "Lives");
        inRange(s.Level, 1, 32767, "Level");
        inRange(s.TankHP, -32768, s.TankMaxHP, "TankHP");
        inRange(s.TankMaxHP, 100, 32767, "TankMaxHP");
        inRange(s.ExtraLifeStep, 1000, 32767, "ExtraLifeStep");
        inRange(game_.EarthTileCount, 2, 3, "EarthTileCount");
        ASSERT_GE(s.BonusPoints, 0) << t;
    }

    frmScorchvale& game_;
    ScriptedAnswers& answers_;
    std::mt19937 random_{20240611u};
    int keysFor_ = 0;
    int soundTicks_ = 0;
};
} // namespace

TEST_F(SoakTest, TwoHundredThousandTicks) {
    Soak soak(game(), answers);
    soak.run(200000);
    // The script must have reached what it is there to exercise.
    EXPECT_GT(soak.levelsCleared, 10);
    EXPECT_GT(soak.gamesOver, 2);
    RecordProperty("levels", soak.levelsCleared);
    RecordProperty("games_over", soak.gamesOver);
    RecordProperty("biggest_table", soak.biggestTable);
}
