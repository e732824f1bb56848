/*
 * Tests the player's shot: its flight across the field and out by either edge, a hit on the big
 * tank, a new shot while fire stays held, and the pictures chosen by gun and shot type. Each test
 * sets fields of modSCV, drives the game with the fixture's tick and key helpers, then checks the
 * shot's fields or the recorded blits.
 */
#include "tests/game/GameFixture.h"

#include "game/PlayerShot.h"
#include "sprites/frmPics.h"

namespace {
using PlayerShotTest = GameFixture;
}

TEST_F(PlayerShotTest, ShotToTheRightLeavesByTheRightEdge) {
    auto& s = modSCV;
    noEnemies();
    startPlaying();
    hold(vk::Space);
    tick(); // launched and first step
    hold(vk::Space, false);
    EXPECT_EQ(s.ShotFlying, 1);
    // Each tick moves the shot 7 across and 7 down, so the launch tick takes it from its home at
    // 178,32 to 185,39.
    EXPECT_EQ(s.ShotX, 185);
    EXPECT_EQ(s.ShotY, 39);
    // Nineteen more steps of 7 give 185 + 133 = 318, still inside the field.
    tick(19);
    EXPECT_EQ(s.ShotX, 318);
    EXPECT_EQ(s.ShotFlying, 1);
    tick();
    EXPECT_EQ(s.ShotFlying, 0);
    // Once the shot leaves the field it is back at its home point, ready for the next launch.
    EXPECT_EQ(s.ShotX, 178);
    EXPECT_EQ(s.ShotY, 32);
}

TEST_F(PlayerShotTest, ShotToTheLeftFromTheLeftEdge) {
    auto& s = modSCV;
    noEnemies();
    startPlaying();
    s.PlayerX = -8;
    s.ShotX = s.ShotHomeX = 8;
    s.FacingLeft = true;
    s.FacingRight = false;
    hold(vk::Space);
    tick();
    hold(vk::Space, false);
    // Facing left, each step is minus 7: from 8 to 1, then to -6, and the tick after that ends the
    // shot.
    EXPECT_EQ(s.ShotX, 1);
    tick();
    EXPECT_EQ(s.ShotX, -6);
    EXPECT_EQ(s.ShotFlying, 1);
    tick();
    EXPECT_EQ(s.ShotFlying, 0);
}

// Any shot passing below the big tank's top counts, wherever it is across the field.
TEST_F(PlayerShotTest, LowShotHitsTheBigTankOnItsFourthTick) {
    auto& s = modSCV;
    noEnemies();
    startPlaying();
    s.PlayerY = 240;
    s.ShotY = s.ShotHomeY = 272;
    hold(vk::Space);
    tick();
    hold(vk::Space, false);
    tick(2);
    // From 272, three ticks of 7 down bring the shot to 293, which is not yet a hit.
    EXPECT_EQ(s.ShotY, 293);
    EXPECT_EQ(s.TankHP, 100);
    // The fourth tick hits the tank: one hit point off, 10 points, 1 bonus point and the hit flash
    // set.
    tick();
    EXPECT_EQ(s.ShotFlying, 0);
    EXPECT_EQ(s.TankHP, 99);
    EXPECT_EQ(s.Score, 10);
    EXPECT_EQ(s.BonusPoints, 1);
    EXPECT_TRUE(s.TankHitFlash);
}

TEST_F(PlayerShotTest, HeldFireShootsAgainTheTickAfterTheShotEnds) {
    auto& s = modSCV;
    noEnemies();
    startPlaying();
    hold(vk::Space);
    tick(21); // the shot ends at the right edge in the 21st tick
    EXPECT_EQ(s.ShotFlying, 0);
    EXPECT_TRUE(s.FireHeld);
    // FireHeld is still true with the key down, so this tick launches again without a new press.
    tick();
    EXPECT_EQ(s.ShotFlying, 1);
}

TEST_F(PlayerShotTest, PictureAndSizeByGunAndShotType) {
    struct Case {
        const char* gun;
        const char* type;
        const char* picture;
        const char* mask;
        int size;
    };
    const Case cases[] = {
        {"Regular", "Regular", "shot", "shotmask", 10},
        {"Regular", "Omega", "shot4", "shot4mask", 14},
        {"Ninja", "Regular", "imgnsr", "imgnsrm", 14},
        {"Ninja", "Omega", "imgnso", "imgnsom", 16},
        {"Shocker", "Giga", "imgssg", "imgssgm", 14},
        {"Psychic", "Mega", "imgpsm", "imgpsmm", 14},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        s.GunType = c.gun;
        s.ShotType = c.type;
        s.ShotFlying = 1;
        s.ShotFrame = 2;
        game().image.startRecording();
        PlayerShot::draw(game().image);
        EXPECT_EQ(s.ShotWidth, c.size) << c.picture;
        EXPECT_EQ(s.ShotHeight, c.size) << c.picture;
        const auto& blits = game().image.blits();
        // The mask is drawn first and the picture over it, so each shot makes exactly two blits.
        ASSERT_EQ(blits.size(), 2u);
        EXPECT_EQ(blits[0].source, &frmPics::instance().pic(c.mask, 1)) << c.mask;
        EXPECT_EQ(blits[1].source, &frmPics::instance().pic(c.picture, 1)) << c.picture;
    }
}

TEST_F(PlayerShotTest, UnknownGunLeavesTheShotUndrawnButFlying) {
    auto& s = modSCV;
    s.GunType = "regular";
    s.ShotFlying = 1;
    s.ShotWidth = 10;
    game().image.startRecording();
    PlayerShot::draw(game().image);
    // The lowercase name matches no gun, so nothing is drawn and the size stays as it was.
    EXPECT_TRUE(game().image.blits().empty());
    EXPECT_EQ(s.ShotWidth, 10);
}
