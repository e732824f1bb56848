#include "platform/Surface.h"

#include "platform/GameFont.h"
#include "platform/StretchPlan.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// Point sizes are meant for a 96 dpi desktop: 18 pt text is 24 px high on every machine.
void setDesktopResolution(QImage& image) {
    constexpr int dotsPerMeter = 3780;
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}
} // namespace

Surface::Surface(int width, int height, QColor fill)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    image_.fill(fill);
    setDesktopResolution(image_);
}

Surface::Surface(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)) {
    setDesktopResolution(image_);
}

void Surface::clear(QColor colour) {
    image_.fill(colour);
}

namespace {
// One row of a blit: the operation on `width` pixels, four at a time and then one by one.
// Every pixel stays opaque.
template <class Combine>
void combineRow(uint32_t* out, const uint32_t* in, int width, Combine combine) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        uint32_t a[4], b[4];
        std::memcpy(a, out + x, sizeof a);
        std::memcpy(b, in + x, sizeof b);
        for (int k = 0; k < 4; ++k)
            a[k] = combine(a[k], b[k]) | 0xff000000u;
        std::memcpy(out + x, a, sizeof a);
    }
    for (; x < width; ++x)
        out[x] = combine(out[x], in[x]) | 0xff000000u;
}

void blitRow(uint32_t* out, const uint32_t* in, int width, RasterOp op) {
    switch (op) {
    case RasterOp::Copy:
        std::memcpy(out, in, static_cast<size_t>(width) * 4);
        return;
    case RasterOp::And:
        combineRow(out, in, width, [](uint32_t d, uint32_t s) { return d & s; });
        return;
    case RasterOp::Or:
        combineRow(out, in, width, [](uint32_t d, uint32_t s) { return d | s; });
        return;
    }
}
} // namespace

void Surface::blit(int dx, int dy, int width, int height, const Surface& source, int sx, int sy,
                   RasterOp op) {
    if (recording_)
        blits_.push_back({&source, dx, dy, width, height, sx, sy, op});
    // Trim the rectangle to the source image, moving the destination along with it.
    if (sx < 0) {
        dx -= sx;
        width += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        height += sy;
        sy = 0;
    }
    width = std::min(width, source.width() - sx);
    height = std::min(height, source.height() - sy);
    // Then to the destination image, moving the source along.
    if (dx < 0) {
        sx -= dx;
        width += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        height += dy;
        dy = 0;
    }
    width = std::min(width, this->width() - dx);
    height = std::min(height, this->height() - dy);
    if (width <= 0 || height <= 0 || source.isNull() || isNull())
        return;

    // A surface blitted onto itself reads from a copy taken first.
    QImage ownCopy;
    if (&source == this)
        ownCopy = image_.copy();
    const QImage& from = &source == this ? ownCopy : source.image_;
    uchar* const out = image_.bits();
    const qsizetype outStride = image_.bytesPerLine();
    const uchar* const in = from.constBits();
    const qsizetype inStride = from.bytesPerLine();
    for (int row = 0; row < height; ++row)
        blitRow(reinterpret_cast<uint32_t*>(out + (dy + row) * outStride) + dx,
                reinterpret_cast<const uint32_t*>(in + (sy + row) * inStride) + sx, width, op);
}

void Surface::stretch(int dx, int dy, int dw, int dh, const Surface& source, int sx, int sy, int sw,
                      int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || source.isNull() || isNull() || &source == this)
        return;
    const StretchPlan plan(sw, sh, dw, dh);
    plan.run(source.image_, QPoint(sx, sy), image_, QPoint(dx, dy), image_.rect());
}

void Surface::print(int x, int y, const QString& text, QColor colour, double pointSize, bool bold) {
    if (isNull())
        return;
    QPainter painter(&image_);
    const QFont font = gameFont(pointSize, bold);
    painter.setFont(font);
    painter.setPen(colour);
    // Positions are the text's top-left corner, so draw from the ascent down.
    const QFontMetrics metrics(font);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}
