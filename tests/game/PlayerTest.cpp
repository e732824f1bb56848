/*
 * Tests how the player reacts to held keys over a single tick: moving and stopping at the field's
 * edges, cancelling opposite keys, turning, pausing, and ignoring keys while exploding. Each test
 * calls startPlaying, sets keys with hold, runs tick, then checks the fields of modSCV.
 */
#include "tests/game/GameFixture.h"

namespace {
using PlayerTest = GameFixture;
}

// Each step moves 10 px, and the cases pin X to -8..292 and Y to 0..240, so a move that would
// overshoot stops at the edge.
TEST_F(PlayerTest, MovesStopAtTheEdgesOfTheField) {
    auto& s = modSCV;
    startPlaying();
    struct Case {
        const char* name;
        int key;
        int16_t fromX, fromY, toX, toY;
    };
    const Case cases[] = {
        {"left from 2 to -8", vk::Left, 2, 100, -8, 100},
        {"no further left than -8", vk::Left, -8, 100, -8, 100},
        {"right below the edge", vk::Right, 282, 100, 292, 100},
        {"no right at 292", vk::Right, 292, 100, 292, 100},
        {"down to 240", vk::Down, 100, 230, 100, 240},
        {"no down at 240", vk::Down, 100, 240, 100, 240},
        {"up from 10", vk::Up, 100, 10, 100, 0},
        {"no up at 0", vk::Up, 100, 0, 100, 0},
    };
    for (const Case& c : cases) {
        s.PlayerX = c.fromX;
        s.PlayerY = c.fromY;
        // Input is re-armed before every case so that the held key counts on this tick.
        game().InputArmed = true;
        hold(c.key);
        tick();
        // The key is released so the next case starts with no key held.
        hold(c.key, false);
        EXPECT_EQ(s.PlayerX, c.toX) << c.name;
        EXPECT_EQ(s.PlayerY, c.toY) << c.name;
    }
}

TEST_F(PlayerTest, OppositeKeysTogetherDoNothing) {
    auto& s = modSCV;
    startPlaying();
    s.PlayerY = 100;
    hold(vk::Left);
    hold(vk::Right);
    hold(vk::Up);
    hold(vk::Down);
    tick();
    // 162 is the X every test here expects when the player has not moved.
    EXPECT_EQ(s.PlayerX, 162);
    EXPECT_EQ(s.PlayerY, 100);
    EXPECT_TRUE(s.FacingRight);
}

TEST_F(PlayerTest, TurnsAtTheEdgeAndTheShotHomeFollows) {
    auto& s = modSCV;
    startPlaying();
    // At X -8 a Left press can only turn the player, because X cannot go lower.
    s.PlayerX = -8;
    s.ShotHomeX = s.ShotX = 8;
    hold(vk::Left);
    tick();
    EXPECT_TRUE(s.FacingLeft);
    EXPECT_FALSE(s.FacingRight);
    EXPECT_EQ(s.PlayerX, -8);
    hold(vk::Left, false);
    hold(vk::Down);
    tick();
    EXPECT_EQ(s.ShotHomeY, 42);
    EXPECT_EQ(s.ShotY, 42);
    EXPECT_EQ(s.TankShotFlightTicks, 79.25);
}

TEST_F(PlayerTest, PauseKeyOpensThePauseMenuAndTheFrameIsStillDrawn) {
    auto& s = modSCV;
    startPlaying();
    hold(vk::Enter);
    hold(vk::Left);
    game().image.startRecording();
    tick();
    EXPECT_TRUE(game().lblPause.Visible);
    EXPECT_TRUE(game().lblResume.Visible);
    EXPECT_TRUE(game().lblMainMenu.Visible);
    EXPECT_TRUE(game().tmrPause.Enabled());
    EXPECT_FALSE(game().tmrMoves.Enabled());
    EXPECT_FALSE(game().InputArmed);
    // Enter is read first, so the Left held in the same tick is ignored.
    EXPECT_EQ(s.PlayerX, 162); // keys disarmed for the rest of the tick
    EXPECT_FALSE(game().image.blits().empty());
}

TEST_F(PlayerTest, KeysDoNothingWhileExploding) {
    auto& s = modSCV;
    startPlaying();
    s.PlayerState = PlayerStates::Explode;
    hold(vk::Left);
    hold(vk::Space);
    tick();
    // While the state is Explode, neither the move key nor the fire key has any effect.
    EXPECT_EQ(s.PlayerX, 162);
    EXPECT_EQ(s.ShotFlying, 0);
}
