/*
 * Tests the Surface raster class: bitwise And, Or and Copy blits, a mask-then-sprite composite,
 * clipping at the source and destination edges, a blit of a surface onto itself, nearest-neighbour
 * stretches, printed text and the recording of blits. The tests build small surfaces, often with
 * numbered() so each source pixel has its own colour, and compare pixel() against rgb().
 */
#include "platform/Surface.h"

#include <gtest/gtest.h>

namespace {
QRgb rgb(int r, int g, int b) {
    // qRgb sets the alpha byte to 0xff; the mask keeps only the 24 colour bits, the form the
    // expectations compare pixel() against.
    return qRgb(r, g, b) & 0xffffffu;
}

// A source whose every pixel is different, so a test sees which pixel went where.
Surface numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.image().setPixel(x, y, qRgb(x * 10 + 1, y * 10 + 1, 7));
    return s;
}
} // namespace

// The raster operations give exact bitwise results, which the mask-then-sprite drawing needs.
TEST(Surface, RasterOperationsAreBitwise) {
    Surface dst(1, 1, QColor(0b1100'1010, 0x0f, 0xf0));
    Surface src(1, 1, QColor(0b1010'0110, 0x3c, 0x3c));
    Surface d1 = dst, d2 = dst, d3 = dst;
    d1.blit(0, 0, 1, 1, src, 0, 0, RasterOp::And);
    d2.blit(0, 0, 1, 1, src, 0, 0, RasterOp::Or);
    d3.blit(0, 0, 1, 1, src, 0, 0, RasterOp::Copy);
    // And: 0b1100'1010 & 0b1010'0110 = 0b1000'0010, 0x0f & 0x3c = 0x0c, 0xf0 & 0x3c = 0x30; Or
    // gives 0x3f and 0xfc in the same way.
    EXPECT_EQ(d1.pixel(0, 0), rgb(0b1000'0010, 0x0c, 0x30));
    EXPECT_EQ(d2.pixel(0, 0), rgb(0b1110'1110, 0x3f, 0xfc));
    EXPECT_EQ(d3.pixel(0, 0), rgb(0b1010'0110, 0x3c, 0x3c));
}

TEST(Surface, MaskThenSpriteShowsBackgroundAroundTheShape) {
    Surface background(2, 1, QColor(50, 60, 70));
    Surface mask(2, 1, Qt::white);
    mask.image().setPixel(1, 0, qRgb(0, 0, 0));
    Surface sprite(2, 1, Qt::black);
    sprite.image().setPixel(1, 0, qRgb(200, 100, 10));
    // The white mask pixel keeps the background at x = 0 and the black one clears x = 1; the Or
    // then adds nothing at x = 0 from the black sprite and fills x = 1 with the sprite colour.
    background.blit(0, 0, 2, 1, mask, 0, 0, RasterOp::And);
    background.blit(0, 0, 2, 1, sprite, 0, 0, RasterOp::Or);
    EXPECT_EQ(background.pixel(0, 0), rgb(50, 60, 70));
    EXPECT_EQ(background.pixel(1, 0), rgb(200, 100, 10));
}

// Every edge clips: what falls outside the source or the destination is simply not drawn.
TEST(Surface, BlitClipsAtEveryEdge) {
    struct Case {
        const char* name;
        int dx, dy, w, h, sx, sy;
        // expected: destination pixel (x, y) comes from source pixel (fx, fy), or untouched
        int x, y, fx, fy;
        bool drawn;
    };
    // With dx = -1 and dy = -2, destination (0, 0) reads source (1, 2), shifted by what was cut
    // off; with sx = sy = -1, destination (0, 0) stays untouched and (1, 1) reads source (0, 0).
    const Case cases[] = {
        {"inside", 1, 1, 2, 2, 0, 0, 2, 2, 1, 1, true},
        {"negative destination", -1, -2, 4, 4, 0, 0, 0, 0, 1, 2, true},
        {"beyond destination right", 5, 0, 4, 4, 0, 0, 5, 0, 0, 0, true},
        {"blit larger than source", 0, 0, 8, 8, 0, 0, 3, 3, 0, 0, false},
        {"larger blit keeps source inside", 0, 0, 8, 8, 0, 0, 2, 2, 2, 2, true},
        {"negative source", 0, 0, 3, 3, -1, -1, 0, 0, 0, 0, false},
        {"negative source shifts", 0, 0, 3, 3, -1, -1, 1, 1, 0, 0, true},
        {"source offset past its end", 0, 0, 3, 3, 5, 5, 0, 0, 0, 0, false},
        {"wholly off destination", 10, 10, 3, 3, 0, 0, 0, 0, 0, 0, false},
    };
    const Surface src = numbered(3, 3);
    for (const Case& c : cases) {
        Surface dst(6, 6, QColor(9, 9, 9));
        dst.blit(c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, RasterOp::Copy);
        const QRgb want = c.drawn ? src.pixel(c.fx, c.fy) : rgb(9, 9, 9);
        EXPECT_EQ(dst.pixel(c.x, c.y), want) << c.name;
    }
}

// A surface blitted onto itself reads the pixels as they were before the blit.
TEST(Surface, BlitOntoItselfReadsThePixelsAsTheyWere) {
    Surface s = numbered(4, 4);
    const Surface before = s;
    // Source and destination overlap, so pixels copied in place would be read again after being
    // written.
    s.blit(1, 1, 3, 3, s, 0, 0, RasterOp::Copy);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(s.pixel(x, y), before.pixel(x - 1, y - 1)) << x << "," << y;
    EXPECT_EQ(s.pixel(0, 0), before.pixel(0, 0));
}

TEST(Surface, StretchIsNearestNeighbour) {
    Surface src(2, 1);
    src.image().setPixel(0, 0, qRgb(255, 0, 0));
    src.image().setPixel(1, 0, qRgb(0, 0, 255));
    Surface dst(6, 3);
    // Two source columns over six destination columns give three each, so x < 3 is red; the one
    // source row fills all three rows.
    dst.stretch(0, 0, 6, 3, src, 0, 0, 2, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(dst.pixel(x, y), x < 3 ? rgb(255, 0, 0) : rgb(0, 0, 255)) << x << "," << y;
}

TEST(Surface, StretchOfASourceRectangleBeyondItsImageKeepsScale) {
    Surface src(2, 2, Qt::red);
    Surface dst(8, 8, Qt::black);
    // The scale is 8 / 4 = 2; destination (4, 4) maps to source (2, 2), which lies outside the 2x2
    // image and stays black.
    dst.stretch(0, 0, 8, 8, src, 0, 0, 4, 4); // half of the source rectangle exists
    EXPECT_EQ(dst.pixel(3, 3), rgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(4, 4), rgb(0, 0, 0));
}

TEST(Surface, PrintDrawsTextInItsColourBelowThePoint) {
    Surface s(200, 60, Qt::black);
    s.print(10, 10, QStringLiteral("Okay"), QColor(0, 0, 255), 18);
    int blue = 0, above = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb p = s.pixel(x, y);
            if (p != rgb(0, 0, 0)) {
                EXPECT_EQ(qRed(p), 0);
                EXPECT_EQ(qGreen(p), 0);
                ++blue;
                if (y < 10)
                    ++above;
            }
        }
    // More than 50 inked pixels show the text was drawn; none above y = 10 shows it lies below the
    // point.
    EXPECT_GT(blue, 50);
    EXPECT_EQ(above, 0);
}

TEST(Surface, RecordsBlitsWhenAsked) {
    Surface src(4, 4);
    Surface dst(8, 8);
    // This blit comes before startRecording and must not be recorded.
    dst.blit(0, 0, 4, 4, src, 0, 0, RasterOp::Copy);
    dst.startRecording();
    dst.blit(1, 2, 3, 4, src, 0, 1, RasterOp::And);
    ASSERT_EQ(dst.blits().size(), 1u);
    const BlitRecord& b = dst.blits()[0];
    EXPECT_EQ(b.source, &src);
    EXPECT_EQ(b.op, RasterOp::And);
    EXPECT_EQ(std::tie(b.dx, b.dy, b.width, b.height, b.sx, b.sy),
              std::make_tuple(1, 2, 3, 4, 0, 1));
}
