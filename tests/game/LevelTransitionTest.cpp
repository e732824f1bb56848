#include "tests/game/GameFixture.h"

#include "game/EnemyTanks.h"
#include "shop/frmUpgrades.h"

namespace {
using LevelTransitionTest = GameFixture;

// The big tank falls to a shot of the bee in the next tick.
void tankAboutToFall() {
    auto& s = modSCV;
    s.TankHP = 1;
    s.ShotFlying = 1;
    s.ShotGoesRight = true;
    s.ShotX = 100;
    s.ShotY = 290;
}
} // namespace

// With the fire key held the game goes on; the transition follows the first event of the
// level timer after the key is up.
TEST_F(LevelTransitionTest, WaitsForTheFireKeyToBeReleased) {
    auto& s = modSCV;
    startPlaying();
    hold(vk::Space);
    tankAboutToFall();
    tick();
    ASSERT_TRUE(s.TankDestroyed);
    ASSERT_TRUE(game().tmrLevelup.Enabled());
    for (int i = 0; i < 3; ++i) {
        game().tmrLevelup.fire();
        tick();
    }
    EXPECT_EQ(s.Level, 1);
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().tmrLevelup.Enabled());

    // Pressed and released again since the last look still counts as pressed once.
    hold(vk::Space, false);
    KeyState::instance().tap(vk::Space);
    game().tmrLevelup.fire();
    EXPECT_EQ(s.Level, 1);
    game().tmrLevelup.fire();
    EXPECT_EQ(s.Level, 2);
    EXPECT_FALSE(game().tmrLevelup.Enabled());
    EXPECT_FALSE(game().tmrMoves.Enabled());
    EXPECT_TRUE(frmUpgrades::instance().visible());
    EXPECT_FALSE(game().visible());
}

// While the fire key is held down the level timer stays enabled but asleep, so that it does
// not wake the program every millisecond for nothing: the tick's switching it on, or any key
// going down or up, wakes it, and the transition follows its first event after the release.
TEST_F(LevelTransitionTest, AHeldFireKeyPutsTheLevelTimerToSleep) {
    auto& s = modSCV;
    Timer& levelup = game().tmrLevelup;
    startPlaying();
    hold(vk::Space);
    tankAboutToFall();
    tick();
    ASSERT_TRUE(levelup.ticking());
    levelup.fire();
    EXPECT_TRUE(levelup.Enabled());
    EXPECT_FALSE(levelup.ticking());
    tick();
    EXPECT_TRUE(levelup.ticking()) << "switched on by the tick";
    levelup.fire();
    EXPECT_FALSE(levelup.ticking());
    hold(vk::Left);
    EXPECT_TRUE(levelup.ticking()) << "another key went down";
    levelup.fire();
    EXPECT_FALSE(levelup.ticking());

    hold(vk::Space, false);
    EXPECT_TRUE(levelup.ticking()) << "the fire key went up";
    levelup.fire();
    EXPECT_EQ(s.Level, 2);
    EXPECT_FALSE(levelup.Enabled());
}

// No timer acts under a message box, so none ticks while one waits: the level timer, with the
// big tank down and fire up, stops while File > Exit is asked and goes on when it is answered
// No.
TEST_F(LevelTransitionTest, TheLevelTimerStopsWhileAMessageBoxWaits) {
    Timer& levelup = game().tmrLevelup;
    startPlaying();
    tankAboutToFall();
    tick();
    ASSERT_TRUE(levelup.ticking());
    std::vector<bool> tickingUnderTheBox;
    MsgBox::setAnswerer([&](const MsgBox::Request& request) {
        tickingUnderTheBox = {levelup.ticking(), game().tmrBGmusic.ticking()};
        return answers.answer(request);
    });
    answers.expect("Are you sure you want to exit?", MsgBox::Answer::No);
    game().mnuExit_Click();
    EXPECT_EQ(tickingUnderTheBox, (std::vector<bool>{false, false}));
    EXPECT_TRUE(levelup.ticking()) << "the box is gone";
    EXPECT_TRUE(game().tmrBGmusic.ticking());
    levelup.fire();
    EXPECT_EQ(modSCV.Level, 2);
}

// The level advances and the field starts over; progress, the volley and the turns carry on.
TEST_F(LevelTransitionTest, NextLevelStartsFromTheTop) {
    auto& s = modSCV;
    s.TankShotState = {"Shoot", "", "Shoot", "Shoot"};
    s.Lives = 3;
    s.Score = 1234;
    s.Money = 567;
    s.HP = 2;
    s.MaxHP = 7;
    s.BonusPoints = 12.5;
    s.Attack = 4;
    s.PlayerState = PlayerStates::Flashing;
    for (int i = 0; i < 3; ++i) {
        EnemyTanks::addTank(leftTanks(), 50 + 40 * i);
        EnemyTanks::addTank(rightTanks(), 60 + 40 * i);
    }
    s.EnemiesOnScreen = 6;
    s.EnemyShotsInFlight = 2;
    s.SpawnLeftNext = true;
    s.RightSideTurn = true;
    s.SpawningOn = false;
    s.TankShotActive = true;
    s.TankShotX = {120.5, 101, 218, 190.25};
    s.TankShotY = 40;
    s.TankShotStep0 = 2.5;
    s.TankFireCycle = 17;
    game().tmrTankShot.setTag("1");
    s.PlayerX = 52;
    s.PlayerY = 140;
    s.ShotHomeX = 68;
    s.ShotHomeY = 172;
    s.ShotX = 100;
    s.ShotY = 250;
    s.ShotFlying = 1;
    s.FireHeld = true;
    s.TankShotFlightTicks = 46.75;
    s.TankDestroyed = true;
    s.TankHitFlash = true;
    s.TankDamageStage = 3;
    s.TankHP = -3;
    s.TickCycle = 7;

    game().tmrLevelup.setEnabled(true);
    game().tmrLevelup.fire();

    EXPECT_EQ(s.Level, 2);
    EXPECT_EQ(s.TankMaxHP, 200);
    EXPECT_EQ(s.TankHP, 200);
    EXPECT_EQ(s.ExtraLifeStep, 2000);
    EXPECT_FALSE(s.TankDestroyed);
    EXPECT_FALSE(s.TankHitFlash);
    EXPECT_EQ(s.TankDamageStage, 0);
    EXPECT_EQ(s.ShotFlying, 0);
    EXPECT_FALSE(s.FireHeld);
    const std::vector<int> place{s.PlayerX, s.PlayerY, s.ShotX, s.ShotY, s.ShotHomeX, s.ShotHomeY};
    EXPECT_EQ(place, (std::vector<int>{162, 0, 178, 32, 178, 32}));
    EXPECT_EQ(s.TickCycle, 0);
    EXPECT_EQ(s.TankShotFlightTicks, 81.75);
    EXPECT_EQ(s.EnemyLCount, 0);
    EXPECT_EQ(s.EnemyRCount, 0);
    EXPECT_EQ(s.EnemyLState, std::vector<QString>{""});
    EXPECT_EQ(s.EnemyRY, std::vector<double>{0});
    EXPECT_EQ(s.EnemyLHitFlash.size(), 1u);
    EXPECT_EQ(s.EnemiesOnScreen, 0);
    EXPECT_EQ(s.EnemyShotsInFlight, 0);
    EXPECT_TRUE(s.SpawningOn);

    // Carried over.
    const std::vector<int> progress{s.Lives, s.Score, s.Money, s.HP, s.MaxHP, s.Attack};
    EXPECT_EQ(progress, (std::vector<int>{3, 1234, 567, 2, 7, 4}));
    EXPECT_EQ(s.BonusPoints, 12.5);
    EXPECT_EQ(s.PlayerState, "Flashing");
    EXPECT_TRUE(s.SpawnLeftNext);
    EXPECT_TRUE(s.RightSideTurn);
    // The volley flies on in the next level from Y 310, its shots where they were.
    EXPECT_TRUE(s.TankShotActive);
    EXPECT_EQ(s.TankShotY, 310);
    EXPECT_EQ(s.TankShotX, (std::array<double, 4>{120.5, 101, 218, 190.25}));
    EXPECT_EQ(s.TankShotState, (std::array<QString, 4>{"Shoot", "", "Shoot", "Shoot"}));
    EXPECT_EQ(s.TankFireCycle, 17);
    EXPECT_EQ(game().tmrTankShot.Tag(), "1");

    // The shop takes the game window's place, its caption showing the money.
    EXPECT_TRUE(frmUpgrades::instance().visible());
    EXPECT_EQ(frmUpgrades::instance().caption(), "Upgrades     $567");
    EXPECT_FALSE(game().visible());
    EXPECT_TRUE(game().loaded());
    EXPECT_TRUE(s.GameOpen);
    EXPECT_FALSE(game().tmrMoves.Enabled());
    EXPECT_FALSE(game().tmrLevelup.Enabled());
}

// Level, the big tank's hit points and the extra life's step stop at the 16-bit limit.
TEST_F(LevelTransitionTest, LongGamesStopAtTheSixteenBitLimit) {
    struct Case {
        int level, maxHP, step;
        int levelAfter, maxHPAfter, stepAfter;
    };
    const Case cases[] = {
        {1, 100, 1000, 2, 200, 2000},
        {32, 3200, 32000, 33, 3300, 32767},
        {33, 3300, 32767, 34, 3400, 32767},
        {327, 32700, 32767, 328, 32767, 32767},
        {32767, 32767, 32767, 32767, 32767, 32767},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        s.Level = static_cast<int16_t>(c.level);
        s.TankMaxHP = static_cast<int16_t>(c.maxHP);
        s.ExtraLifeStep = static_cast<int16_t>(c.step);
        game().tmrLevelup.fire();
        EXPECT_EQ(s.Level, c.levelAfter);
        EXPECT_EQ(s.TankMaxHP, c.maxHPAfter);
        EXPECT_EQ(s.TankHP, c.maxHPAfter);
        EXPECT_EQ(s.ExtraLifeStep, c.stepAfter);
    }
}

// Money from the big tank shows in the shop's caption; negative money keeps its sign.
TEST_F(LevelTransitionTest, ShopCaptionShowsTheReward) {
    auto& s = modSCV;
    s.Money = 50;
    tankAboutToFall();
    tick();
    game().tmrLevelup.fire();
    EXPECT_EQ(frmUpgrades::instance().caption(), "Upgrades     $150");

    s.Money = -20;
    game().tmrLevelup.fire();
    EXPECT_EQ(frmUpgrades::instance().caption(), "Upgrades     $-20");
}
