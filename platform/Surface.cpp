#include "platform/Surface.h"

#include "platform/GameFont.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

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

    QPainter painter(&image_);
    switch (op) {
    case RasterOp::Copy:
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    case RasterOp::And:
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case RasterOp::Or:
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    }
    painter.drawImage(QPoint(dx, dy), source.image_, QRect(sx, sy, width, height));
}

void Surface::stretch(int dx, int dy, int dw, int dh, const Surface& source, int sx, int sy, int sw,
                      int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || source.isNull() || isNull())
        return;
    // Only the part of the source rectangle inside the source image is taken; the
    // destination is scaled so that the picture keeps its place.
    QRect wanted(sx, sy, sw, sh);
    QRect inside = wanted.intersected(source.image_.rect());
    if (inside.isEmpty())
        return;
    const double scaleX = double(dw) / sw;
    const double scaleY = double(dh) / sh;
    QRectF target(dx + (inside.x() - sx) * scaleX, dy + (inside.y() - sy) * scaleY,
                  inside.width() * scaleX, inside.height() * scaleY);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, source.image_, inside);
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

QString gameFontFamily() {
    return QStringLiteral("Liberation Sans");
}

void presentStretched(const Surface& frame, Surface& pic1, Surface& presented, int width,
                      int height) {
    pic1.blit(0, 0, pic1.width(), pic1.height(), frame, 0, 0, RasterOp::Copy);
    if (presented.width() != width || presented.height() != height)
        presented = Surface(width, height);
    presented.stretch(0, 0, width, height, pic1, 0, 0, pic1.width(), pic1.height());
}
