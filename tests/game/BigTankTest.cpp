#include "tests/game/GameFixture.h"

#include "game/BigTank.h"
#include "platform/Mci.h"
#include "sprites/frmPics.h"

#include <QFile>

namespace {
using BigTankTest = GameFixture;

// A shot of the bee that passes below the big tank's top in the next tick.
void shotAboutToHit() {
    auto& s = modSCV;
    s.ShotFlying = 1;
    s.ShotGoesRight = true;
    s.ShotX = 100;
    s.ShotY = 290;
}

int playsOf(const QString& file) {
    int plays = 0;
    for (const QString& command : Mci::instance().log())
        if (command.startsWith("Play ") && command.contains(file))
            ++plays;
    return plays;
}
} // namespace

// A volley starts in tick 49, flies 86 ticks, and the next starts 99 ticks after the last.
TEST_F(BigTankTest, VolleysComeEvery99TicksAndFly86) {
    auto& s = modSCV;
    std::vector<int> starts, ends;
    bool flying = false;
    for (int t = 1; t <= 400; ++t) {
        s.Lives = 5; // the bee may be hit; the rhythm does not care
        tick();
        if (s.TankShotActive && !flying)
            starts.push_back(t);
        if (!s.TankShotActive && flying)
            ends.push_back(t);
        flying = s.TankShotActive;
    }
    EXPECT_EQ(starts, (std::vector<int>{49, 148, 247, 346}));
    EXPECT_EQ(ends, (std::vector<int>{135, 234, 333}));
}

// The inner shots climb straight up; the outer ones converge on where the bee was at the
// start, reaching its shot's width right of it (shot 0) and 17 px left of its right edge
// (shot 3) after TankShotFlightTicks ticks.
TEST_F(BigTankTest, OuterShotsAimAtTheBee) {
    struct Case {
        int x, y;
    };
    const Case cases[] = {{162, 0}, {-8, 240}, {292, 100}};
    auto& s = modSCV;
    for (const Case& c : cases) {
        s.TankShotActive = false;
        s.PlayerX = static_cast<int16_t>(c.x);
        s.PlayerY = static_cast<int16_t>(c.y);
        s.TankShotFlightTicks = 81.75 - c.y / 10 * 2.5;
        s.TankFireCycle = 48;
        s.Lives = 5;
        tick();
        ASSERT_TRUE(s.TankShotActive);
        EXPECT_EQ(s.TankShotY, 310);
        EXPECT_EQ(s.TankShotX[0], 0);
        EXPECT_EQ(s.TankShotX[3], 308);
        EXPECT_EQ(s.TankFireCycle, 0);
        EXPECT_NEAR(s.TankShotStep0 * s.TankShotFlightTicks, c.x + 14, 1e-9) << c.x;
        EXPECT_NEAR(308 - s.TankShotStep3 * s.TankShotFlightTicks, c.x + 33 - 17, 1e-9) << c.x;
        const double step0 = s.TankShotStep0, step3 = s.TankShotStep3;
        tick();
        EXPECT_EQ(s.TankShotY, 306);
        EXPECT_EQ(s.TankShotX, (std::array<double, 4>{step0, 101, 218, 308 - step3}));
    }
}

// The volley's sound starts with its first flight tick and again after anything stopped its
// timer; the timer's tag tells the resume paths whether it had fired in this volley.
TEST_F(BigTankTest, VolleySoundFollowsItsTimer) {
    auto& s = modSCV;
    const QString path = appFolder() + "/ts.wav";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    s.SndTankShot.FileOpen(path);
    Mci::instance().startLog();
    Timer& timer = game().tmrTankShot;

    tick(49);
    EXPECT_EQ(playsOf("ts.wav"), 0);
    tick();
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(playsOf("ts.wav"), 1);
    tick();
    EXPECT_EQ(playsOf("ts.wav"), 1);

    // Frozen before the timer fired: the tag stays "0", so resuming leaves the timer off, and
    // the next flight tick plays the sound from its start again.
    game().freezeGame();
    game().resumeGame();
    EXPECT_FALSE(timer.Enabled());
    tick();
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(playsOf("ts.wav"), 2);

    timer.fire();
    EXPECT_EQ(timer.Tag(), "1");
    EXPECT_EQ(playsOf("ts.wav"), 3);
    game().freezeGame();
    game().resumeGame();
    EXPECT_TRUE(timer.Enabled());

    s.Lives = 5;
    tick(135 - 52);
    EXPECT_FALSE(s.TankShotActive);
    EXPECT_EQ(s.TankShotY, -34);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Tag(), "0");
    EXPECT_EQ(s.TankShotState, (std::array<QString, 4>{"", "", "", ""}));
    EXPECT_TRUE(Mci::instance().log().last().startsWith("Stop "));
}

// Stages follow the hit points through three quarters, a half and a quarter of the level's
// maximum, and a hit that jumps a band lands in the band it reaches.
TEST_F(BigTankTest, DamageStagesByQuarters) {
    struct Case {
        int maxHP, hpBefore, attack, stage;
    };
    const Case cases[] = {
        {100, 100, 25, 1},
        {100, 77, 1, 0},
        {100, 51, 1, 2},
        {100, 26, 1, 3},
        {100, 80, 40, 2},
        {300, 226, 1, 1},
        {300, 227, 1, 0},
        {300, 151, 1, 2},
        {300, 152, 1, 1},
        {300, 76, 1, 3},
        {300, 77, 1, 2},
        // Past a third of 32767 the product 3 x TankMaxHP no longer fits 16 bits.
        {30000, 22501, 1, 1},
        {30000, 22502, 1, 0},
        {30000, 15001, 1, 2},
        {30000, 7501, 1, 3},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        s.TankMaxHP = static_cast<int16_t>(c.maxHP);
        s.TankHP = static_cast<int16_t>(c.hpBefore);
        s.Attack = static_cast<int16_t>(c.attack);
        s.TankDamageStage = 0;
        shotAboutToHit();
        tick();
        EXPECT_EQ(s.TankHP, c.hpBefore - c.attack);
        EXPECT_EQ(s.TankDamageStage, c.stage) << c.maxHP << " " << c.hpBefore - c.attack;
        EXPECT_FALSE(s.TankDestroyed);
    }
}

// The destroying hit pays a hundred per level and the caption shows it in the same tick; the
// stage stays as it was.
TEST_F(BigTankTest, DestructionPaysAtOnce) {
    struct Case {
        int level, hp, attack;
        int32_t moneyBefore, moneyAfter;
        const char* caption;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 100, "Level:1 Score:10 Lives:5 HP:5 $100"},
        {3, 5, 10, 7, 307, "Level:3 Score:10 Lives:5 HP:5 $307"},
        {400, 1, 1, 0, 40000, "Level:400 Score:10 Lives:5 HP:5 $40000"},
        {32767, 1, 1, 2147483000, 2147483647, "Level:32767 Score:10 Lives:5 HP:5 $2147483647"},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        s.Level = static_cast<int16_t>(c.level);
        s.Score = 0;
        s.Money = c.moneyBefore;
        s.TankDestroyed = false;
        s.TankHP = static_cast<int16_t>(c.hp);
        s.Attack = static_cast<int16_t>(c.attack);
        s.TankDamageStage = 3;
        shotAboutToHit();
        tick();
        EXPECT_TRUE(s.TankDestroyed);
        EXPECT_EQ(s.TankDamageStage, 3);
        EXPECT_EQ(s.Money, c.moneyAfter);
        EXPECT_EQ(game().caption(), c.caption);
    }
}

// The hit flash shows in the tick of the hit and the next; a destroyed tank shows its wreck
// and switches the level timer on in every tick.
TEST_F(BigTankTest, FlashAndWreckAreDrawn) {
    auto& s = modSCV;
    auto& pics = frmPics::instance();
    auto tankPicture = [&] {
        for (const BlitRecord& b : game().image.blits())
            if (b.dx == 0 && b.dy == 296 && b.op == RasterOp::Or)
                return b.source;
        return static_cast<const Surface*>(nullptr);
    };
    s.TankMaxHP = 100;
    s.TankHP = 51; // stage 2 after the hit
    std::vector<const Surface*> drawn;
    shotAboutToHit();
    for (int i = 0; i < 4; ++i) {
        game().image.startRecording();
        tick();
        drawn.push_back(tankPicture());
    }
    EXPECT_EQ(drawn,
              (std::vector<const Surface*>{&pics.pic("tankflash", 2), &pics.pic("tankflash", 2),
                                           &pics.pic("tank", 2), &pics.pic("tank", 2)}));

    s.TankDestroyed = true;
    for (int i = 0; i < 2; ++i) {
        game().tmrLevelup.setEnabled(false);
        game().image.startRecording();
        hold(vk::Space); // the transition waits while fire is held
        tick();
        EXPECT_EQ(tankPicture(), &pics.pic("Tankshater"));
        EXPECT_TRUE(game().tmrLevelup.Enabled());
    }
}
