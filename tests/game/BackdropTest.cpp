#include "tests/game/GameFixture.h"

#include "game/Drawing.h"
#include "tests/support/Painted.h"
#include "tests/support/ReferenceStretch.h"

#include "sprites/frmPics.h"
#include <QPainter>
#include <QWidget>

namespace {
using BackdropTest = GameFixture;

std::vector<double> inUse(int16_t count, const std::vector<double>& x) {
    return {x.begin(), x.begin() + count};
}
} // namespace

TEST_F(BackdropTest, TilesSlideHalfAPixelAndDrawRoundedHalfToEven) {
    game().image.startRecording();
    tick();
    EXPECT_EQ(inUse(game().StarsTileCount, game().StarsTileX),
              (std::vector<double>{-242.5, 237.5}));
    EXPECT_EQ(game().EarthTileX, game().StarsTileX);
    const auto& blits = game().image.blits();
    ASSERT_GE(blits.size(), 4u);
    const Surface& stars = frmPics::instance().pic("imgStars");
    const Surface& earth = frmPics::instance().pic("imgEarth");
    EXPECT_EQ(blits[0].source, &stars);
    EXPECT_EQ(std::tie(blits[0].dx, blits[0].dy, blits[0].width, blits[0].height),
              std::make_tuple(-242, -8, 484, 214));
    EXPECT_EQ(blits[1].dx, 238);
    EXPECT_EQ(blits[2].source, &earth);
    EXPECT_EQ(std::tie(blits[2].dx, blits[2].dy, blits[2].width, blits[2].height),
              std::make_tuple(-242, 200, 484, 164));
    EXPECT_EQ(blits[0].op, RasterOp::Copy);
}

TEST_F(BackdropTest, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(237.5), 238);
    EXPECT_EQ(roundHalfEven(236.5), 236);
    EXPECT_EQ(roundHalfEven(-242.5), -242);
    EXPECT_EQ(roundHalfEven(-241.5), -242);
    EXPECT_EQ(roundHalfEven(0.4), 0);
}

TEST_F(BackdropTest, ANewTileIsAppendedWhenOneReachesTheLeftEdge) {
    tick(475);
    EXPECT_EQ(game().EarthTileCount, 2);
    tick();
    EXPECT_EQ(inUse(game().EarthTileCount, game().EarthTileX), (std::vector<double>{-480, 0, 480}));
    tick();
    EXPECT_EQ(inUse(game().EarthTileCount, game().EarthTileX),
              (std::vector<double>{-480.5, -0.5, 479.5}));
}

// Tiles that can never show again leave the lists, so the tick costs the same after hours.
TEST_F(BackdropTest, TileListsStayShortInALongGame) {
    game().tmrBGmusic.setEnabled(false);
    modSCV.Lives = 5;
    for (int i = 0; i < 20000; ++i) {
        modSCV.Lives = 5; // nothing here may end the game
        tick();
    }
    EXPECT_LE(game().StarsTileCount, 3);
    EXPECT_EQ(game().StarsTileX.size(), static_cast<size_t>(game().StarsTileCount) + 1);
    EXPECT_EQ(game().EarthTileX, game().StarsTileX);
}

TEST_F(BackdropTest, FrameIsStretchedOverTheClientArea) {
    tick();
    const QImage shown = paintedClientArea(game());
    EXPECT_EQ(shown.width(), game().clientWidth());
    EXPECT_EQ(shown.height(), game().clientHeight());
    // At design size the top-left 319 x 357 of the frame fill the 324 x 359 client area (the
    // top row beyond Line1, which is drawn over it).
    EXPECT_EQ(shown.pixel(0, 1), game().image.image().pixel(0, 1));
    EXPECT_EQ(shown.pixel(323, 358), game().image.image().pixel(318, 356));
}

// What the window shows, through its paint and through the window's own rendering, is the
// frame's top-left 319 x 357 pixels stretched nearest-neighbour over the client area: at design
// size, maximised on a 1280 x 1024 screen, and at an odd large size; on screens with a scale
// factor, over the client area's screen pixels, with Line1 drawn over it at that scale.
TEST_F(BackdropTest, ShownFrameIsThePlainStretchAtEverySize) {
    tick(30);
    for (const QSize size : {QSize(324, 359), QSize(1280, 1001), QSize(1921, 1083)}) {
        ASSERT_TRUE(sizeClientArea(game(), size)) << size.width() << "x" << size.height();
        tick();
        for (const double scale : {1.0, 1.5, 2.0}) {
            QImage reference = referenceStretch(game().image.image(), QRect(0, 0, 319, 357),
                                                devicePixels(size, scale));
            reference.setDevicePixelRatio(scale);
            QPainter line(&reference); // Line1 stands over the frame
            line.setPen(frmScorchvale::Line1Colour);
            line.drawLine(frmScorchvale::Line1);
            line.end();
            reference.setDevicePixelRatio(1);
            EXPECT_EQ(paintedClientArea(game(), QImage::Format_RGB32, scale), reference)
                << size.width() << "x" << size.height() << " at " << scale;
            if (scale == 1.0) {
                EXPECT_EQ(game().canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                          reference)
                    << size.width() << "x" << size.height();
            }
        }
    }
}
