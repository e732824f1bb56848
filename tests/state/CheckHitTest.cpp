/*
 * Checks CheckHit, which leaves its answer in modSCV.Hit, along with the state-text sets, a fresh
 * SharedState and the 16- and 32-bit clamps. The cases show that a hit needs box 2's top-left or
 * bottom-right corner inside box 1, edges included.
 */
#include "state/modSCV.h"

#include <gtest/gtest.h>

// The collision rules rest on this exact test: two corners of box 2, edges included.
TEST(CheckHit, TestsTwoCornersOfTheSecondBox) {
    struct Box {
        double h, w, x, y;
    };
    struct Case {
        const char* name;
        Box one, two;
        bool hit;
    };
    // "the same swapped": box 1 spans x from -5 to 35, so box 2's top-left (0, 0) lies inside and
    // it hits. The other way round, neither (-5, 0) nor (35, 10) lies in the 10 by 10 box.
    const Case cases[] = {
        {"wholly inside", {10, 10, 0, 0}, {2, 2, 4, 4}, true},
        {"top-left on bottom-right corner", {10, 10, 0, 0}, {5, 5, 10, 10}, true},
        {"one unit right of the right edge", {10, 10, 0, 0}, {5, 5, 11, 0}, false},
        {"larger box covering it", {10, 10, 0, 0}, {30, 30, -10, -10}, false},
        {"only top-right corner inside", {10, 10, 0, 0}, {5, 5, -3, 8}, false},
        {"only bottom-left corner inside", {10, 10, 0, 0}, {5, 5, 8, -3}, false},
        {"bottom-right corner inside", {10, 10, 0, 0}, {5, 5, -3, -3}, true},
        {"narrow first box, wide second", {10, 10, 0, 0}, {10, 40, -5, 0}, false},
        {"the same swapped", {10, 40, -5, 0}, {10, 10, 0, 0}, true},
        {"fractional positions", {31, 11, 101.5, 310}, {14, 14, 105.25, 312}, true},
    };
    for (const Case& c : cases) {
        CheckHit(c.one.h, c.one.w, c.one.x, c.one.y, c.two.h, c.two.w, c.two.x, c.two.y);
        EXPECT_EQ(modSCV.Hit, c.hit) << c.name;
    }
}

TEST(CheckHit, AMissClearsAnEarlierHit) {
    CheckHit(10, 10, 0, 0, 1, 1, 5, 5);
    ASSERT_TRUE(modSCV.Hit);
    // Hit is written on every call, not only set, so a miss clears it.
    CheckHit(10, 10, 0, 0, 1, 1, 50, 50);
    EXPECT_FALSE(modSCV.Hit);
}

TEST(SharedState, StateTextsMatchExactly) {
    EXPECT_TRUE(PlayerStates::contains("Alive"));
    EXPECT_FALSE(PlayerStates::contains("alive"));
    EXPECT_TRUE(TankStates::contains("Explode3 Right"));
    // An empty text counts as a tank state; only exact, case-matching texts pass.
    EXPECT_TRUE(TankStates::contains(""));
    EXPECT_FALSE(TankStates::contains("explode3 right"));
    EXPECT_FALSE(TankStates::contains("Alive"));
    EXPECT_TRUE(ShotStates::contains("Shoot"));
    EXPECT_FALSE(ShotStates::contains("shoot"));
}

TEST(SharedState, StartsEmptyBeforeTheTitleMenu) {
    const SharedState fresh;
    EXPECT_TRUE(fresh.PlayerName.isEmpty());
    EXPECT_FALSE(fresh.NewGameAllowed);
}

TEST(SharedState, ClampsKeepValuesInTheirWidths) {
    // Values past an int16 limit are held at that limit rather than wrapped.
    EXPECT_EQ(clamp16(40000), 32767);
    EXPECT_EQ(clamp16(-40000), -32768);
    EXPECT_EQ(clamp16(123), 123);
    EXPECT_EQ(clamp32(5'000'000'000LL), 2147483647);
}
