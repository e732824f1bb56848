/*
 * Checks the sprite store that frmPics serves: each box's reported inner size and frame count, the
 * mask and sprite frames that are drawn as mask AND then sprite OR, and the blank strip around
 * each bitmap. It also checks that the store loads itself again on first use after an unload. The
 * mask check is skipped when the art is not in the resources; the others run either way.
 */
#include "sprites/frmPics.h"

#include "tests/support/GameTest.h"

#include <QFile>

namespace {
using SpriteStoreTest = GameTest;

// The mask test needs real art, and this one resource file stands for all of it.
bool artPresent() {
    return QFile::exists(":/sprites/beeleft_0.png");
}

// Searches spriteBoxes() by exact name and throws rather than returning a dangling reference, so a
// misspelt pair ends that test with an error.
const SpriteBox& boxNamed(const QString& name) {
    for (const SpriteBox& box : spriteBoxes())
        if (box.name == name)
            return box;
    throw std::runtime_error("no box " + name.toStdString());
}
} // namespace

TEST_F(SpriteStoreTest, BoxesReportTheirBitmapSizeAsInnerSize) {
    struct Case {
        const char* box;
        int w, h, frames;
    };
    const Case cases[] = {
        {"imgnso", 16, 16, 2},     {"shot", 10, 10, 2},          {"imgscvl", 515, 192, 1},
        {"beeleft", 29, 38, 2},    {"explode", 29, 38, 4},       {"tank", 326, 61, 4},
        {"tankmask", 326, 61, 1},  {"enemyleftmask", 29, 20, 1}, {"tankshot", 7, 27, 2},
        {"imgStars", 480, 210, 1}, {"imgEarth", 480, 160, 1},    {"imgBG2", 480, 159, 1},
    };
    auto& pics = frmPics::instance();
    for (const Case& c : cases) {
        EXPECT_EQ(pics.ScaleWidth(c.box), c.w) << c.box;
        EXPECT_EQ(pics.ScaleHeight(c.box), c.h) << c.box;
        EXPECT_EQ(pics.frames(c.box), c.frames) << c.box;
        // Each surface is 4 px wider and taller than its box: beeleft reports 29 by 38, and its
        // surface is 33 by 42.
        EXPECT_EQ(pics.pic(c.box).width(), c.w + 4) << c.box;
        EXPECT_EQ(pics.pic(c.box).height(), c.h + 4) << c.box;
    }
}

// Drawing a sprite is mask AND, sprite OR: that only works when every mask is pure black and
// white and is black exactly where its sprite is not black, frame by frame.
TEST_F(SpriteStoreTest, MasksFitTheirSprites) {
    if (!artPresent())
        GTEST_SKIP() << "art not built in";
    struct Pair {
        QString sprite, mask;
    };
    std::vector<Pair> pairs;
    // A pose and its "f" variant share one mask, so that mask has to fit both.
    for (const char* pose : {"beeleft", "beelefts", "beeright", "beerights"}) {
        pairs.push_back({pose, QString(pose) + "mask"});
        pairs.push_back({QString(pose) + "f", QString(pose) + "mask"});
    }
    for (const char* side : {"enemyright", "enemyleft"}) {
        pairs.push_back({side, QString(side) + "mask"});
        pairs.push_back({QString(side) + "f", QString(side) + "mask"});
        pairs.push_back({QString(side) + "shot", QString(side) + "shotmask"});
        pairs.push_back({QString(side) + "shotf", QString(side) + "shotmask"});
    }
    for (const char* s : {"explode", "enemyshot", "tankshot", "shot", "shot2", "shot3", "shot4"})
        pairs.push_back({s, QString(s) + "mask"});
    pairs.push_back({"tank", "tankmask"});
    pairs.push_back({"tankflash", "tankmask"});
    pairs.push_back({"Tankshater", "tankshatermask"});
    pairs.push_back({"imgscvl", "imgscvlm"});
    for (const char* gun : {"imgns", "imgss", "imgps"})
        for (const char* type : {"r", "m", "g", "o"})
            pairs.push_back({QString(gun) + type, QString(gun) + type + "m"});

    auto& pics = frmPics::instance();
    for (const Pair& pair : pairs) {
        const SpriteBox& box = boxNamed(pair.sprite);
        const int maskFrames = pics.frames(pair.mask);
        for (int frame = 0; frame < box.frames; ++frame) {
            const Surface& sprite = pics.pic(pair.sprite, frame);
            // A one-frame mask serves every frame of a sprite that has more; otherwise frames are
            // paired by index.
            const Surface& mask = pics.pic(pair.mask, maskFrames == 1 ? 0 : frame);
            int wrong = 0, shape = 0;
            for (int y = 0; y < box.height; ++y)
                for (int x = 0; x < box.width; ++x) {
                    const QRgb m = mask.pixel(x, y);
                    const bool spriteBlack = sprite.pixel(x, y) == 0;
                    // Any mask value other than 0 or 0xffffff counts as wrong, even if it would
                    // still AND correctly.
                    if (m != 0 && m != 0xffffffu)
                        ++wrong;
                    else if ((m == 0) == spriteBlack)
                        ++wrong;
                    shape += spriteBlack ? 0 : 1;
                }
            EXPECT_EQ(wrong, 0) << pair.sprite.toStdString() << " frame " << frame;
            // A frame with no non-black pixel would pass the mask check while drawing nothing, so
            // each frame must have some shape.
            EXPECT_GT(shape, 0) << pair.sprite.toStdString() << " frame " << frame;
        }
    }
}

// Copies of box size reach 4 px beyond the bitmap; there they must draw nothing.
TEST_F(SpriteStoreTest, TheStripBeyondTheBitmapDrawsNothing) {
    auto& pics = frmPics::instance();
    const Surface& mask = pics.pic("beeleftmask", 1);
    const Surface& sprite = pics.pic("beeleft", 1);
    for (int y = 0; y < 42; ++y) {
        // Column 30 lies past beeleft's 29 columns (0 to 28), inside the 4 px strip. A white mask
        // keeps the background under AND, and a black sprite adds nothing under OR.
        EXPECT_EQ(mask.pixel(30, y), 0xffffffu);
        EXPECT_EQ(sprite.pixel(30, y), 0u);
    }
}

TEST_F(SpriteStoreTest, UnloadedStoreLoadsAgainOnNextUse) {
    auto& pics = frmPics::instance();
    const QRgb before = pics.pic("imgStars").pixel(100, 100);
    pics.unload();
    EXPECT_FALSE(pics.loaded());
    // The same pixel after the reload shows the store rebuilt the same image.
    EXPECT_EQ(pics.pic("imgStars").pixel(100, 100), before);
    EXPECT_TRUE(pics.loaded());
    EXPECT_EQ(pics.frames("explode"), 4);
}
