/*
 * Tests of one game tick, which the fixture runs by firing the move timer. Each test sets the
 * shared state in modSCV or the form, ticks, then checks the caption, the tick cycle, key arming,
 * frame counters, game over, and the bee's explosion, blinking, flash and drawing. Keys are
 * ignored on the first tick of a new game and armed from the second, so tests that move or change
 * the bee call startPlaying first.
 */
#include "tests/game/GameFixture.h"

#include "game/Player.h"
#include "screens/frmHighScores.h"
#include "sprites/frmPics.h"

namespace {
using GameTickTest = GameFixture;
}

TEST_F(GameTickTest, FirstTickShowsTheStatusLineAndIgnoresKeys) {
    // Left is held before the first tick: X stays at 162 then, and only the second tick, with keys
    // armed, moves the bee 10 px to 152.
    hold(vk::Left);
    tick();
    EXPECT_EQ(game().caption(), "Level:1 Score:0 Lives:5 HP:5 $0");
    EXPECT_EQ(modSCV.TickCycle, 1);
    EXPECT_EQ(modSCV.PlayerX, 162);
    EXPECT_TRUE(modSCV.FacingRight);
    tick();
    EXPECT_TRUE(game().InputArmed);
    EXPECT_EQ(modSCV.PlayerX, 152);
}

// The caption shows the values set before the tick unchanged, including a negative score, zero HP
// and money at the 32-bit maximum.
TEST_F(GameTickTest, StatusLineShowsTheValuesAtTheStartOfTheTick) {
    auto& s = modSCV;
    s.Level = 12;
    s.Score = -5;
    s.Lives = 3;
    s.HP = 0;
    s.Money = 2147483647;
    tick();
    EXPECT_EQ(game().caption(), "Level:12 Score:-5 Lives:3 HP:0 $2147483647");
}

// Twenty ticks leave the cycle at 20; the next wraps it to 1 and does not yet rearm the keys
// disarmed here, and the tick after does.
TEST_F(GameTickTest, CycleWrapsAfterTwentyAndRearmsTheKeys) {
    auto& s = modSCV;
    tick(20);
    EXPECT_EQ(s.TickCycle, 20);
    game().InputArmed = false;
    tick();
    EXPECT_EQ(s.TickCycle, 1);
    EXPECT_FALSE(game().InputArmed);
    tick();
    EXPECT_TRUE(game().InputArmed);
}

// EnemyFrame reads 2 after odd ticks and 1 after even ones; the bee's and shot's frames stay in 1
// to 2.
TEST_F(GameTickTest, FrameCountersAlternate) {
    auto& s = modSCV;
    for (int i = 0; i < 6; ++i) {
        tick();
        EXPECT_GE(s.PlayerFrame, 1);
        EXPECT_LE(s.PlayerFrame, 2);
        EXPECT_GE(s.ShotFrame, 1);
        EXPECT_LE(s.ShotFrame, 2);
        EXPECT_EQ(s.EnemyFrame, i % 2 == 0 ? 2 : 1);
        EXPECT_LT(s.TankFireCycle, 50);
    }
}

// With no lives left the first tick already ends the game: a Game Over box with Ok alone, no icon
// and an empty title, the bee Dead and the high scores loaded in place of the game.
TEST_F(GameTickTest, GameOverAfterTheLastLife) {
    modSCV.Lives = 0;
    answers.expect("Game Over", MsgBox::Answer::Ok);
    tick();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].buttons, MsgBox::Buttons::Ok);
    EXPECT_EQ(answers.shown()[0].icon, MsgBox::Icon::None);
    EXPECT_TRUE(answers.shown()[0].title.isEmpty());
    EXPECT_EQ(modSCV.PlayerState, "Dead");
    EXPECT_EQ(game().caption(), "Level:1 Score:0 Lives:0 HP:5 $0");
    EXPECT_TRUE(frmHighScores::instance().loaded());
    EXPECT_FALSE(game().loaded());
    EXPECT_FALSE(modSCV.GameOpen);
}

// The last explosion takes the life on its fifth tick; the next tick ends the game.
TEST_F(GameTickTest, ExplosionTakesALifeThenBlinks) {
    auto& s = modSCV;
    startPlaying();
    s.PlayerState = PlayerStates::Explode;
    s.PlayerExplodeFrame = 0;
    s.HP = 0;
    s.Lives = 2;
    tick(4);
    EXPECT_EQ(s.PlayerState, "Explode");
    EXPECT_EQ(s.PlayerExplodeFrame, 4);
    tick();
    EXPECT_EQ(s.PlayerState, "Blinking");
    EXPECT_EQ(s.Lives, 1);
    EXPECT_EQ(s.HP, s.MaxHP);
    EXPECT_EQ(s.PlayerExplodeFrame, 0);
    // Blinking: counts 1 to 40 then back to Alive at 41.
    tick(40);
    EXPECT_EQ(s.PlayerState, "Blinking");
    EXPECT_EQ(s.PlayerBlinkTicks, 40);
    tick();
    EXPECT_EQ(s.PlayerState, "Alive");
    EXPECT_EQ(s.PlayerBlinkTicks, 0);
}

// PlayerFlashTicks reads 2 after two ticks; the third tick returns the bee to Alive and sets the
// count back to 0.
TEST_F(GameTickTest, FlashShowsTwoTicksThenEnds) {
    auto& s = modSCV;
    startPlaying();
    s.PlayerState = PlayerStates::Flashing;
    game().PlayerFlashTicks = 0;
    game().image.startRecording();
    tick();
    EXPECT_EQ(s.PlayerState, "Flashing");
    tick();
    EXPECT_EQ(game().PlayerFlashTicks, 2);
    game().image.startRecording();
    tick();
    EXPECT_EQ(s.PlayerState, "Alive");
    EXPECT_EQ(game().PlayerFlashTicks, 0);
}

// What the bee looks like is drawn mask first, then the picture, at the bee's box.
TEST_F(GameTickTest, BeeIsDrawnByFacingFireAndFlash) {
    auto& s = modSCV;
    startPlaying();
    auto& pics = frmPics::instance();
    struct Case {
        bool left, fire;
        const char* state;
        const char* mask;
        const char* picture;
    };
    const Case cases[] = {
        {false, false, "Alive", "beerightmask", "beeright"},
        {true, false, "Alive", "beeleftmask", "beeleft"},
        {true, true, "Alive", "beeleftsmask", "beelefts"},
        {false, true, "Flashing", "beerightsmask", "beerightsf"},
        {true, false, "Flashing", "beeleftmask", "beeleftf"},
    };
    for (const Case& c : cases) {
        s.FacingLeft = c.left;
        s.FacingRight = !c.left;
        s.FireHeld = c.fire;
        s.PlayerState = c.state;
        game().PlayerFlashTicks = 0;
        game().image.startRecording();
        // Player::draw is called directly, outside a tick, so the frame counters stay as they are
        // while each case is drawn.
        Player::draw(game());
        const auto& blits = game().image.blits();
        ASSERT_EQ(blits.size(), 2u) << c.picture;
        // PlayerFrame counts 1 or 2 while pictures are indexed from 0. A held fire key picks the
        // "s" pictures, Flashing the "f" picture over the same mask.
        const int frame = s.PlayerFrame - 1;
        EXPECT_EQ(blits[0].source, &pics.pic(c.mask, frame)) << c.picture;
        EXPECT_EQ(blits[0].op, RasterOp::And);
        EXPECT_EQ(blits[1].source, &pics.pic(c.picture, frame)) << c.picture;
        EXPECT_EQ(blits[1].op, RasterOp::Or);
        EXPECT_EQ(std::tie(blits[1].dx, blits[1].dy, blits[1].width, blits[1].height),
                  std::make_tuple(int(s.PlayerX), int(s.PlayerY), 33, 42));
    }
}
