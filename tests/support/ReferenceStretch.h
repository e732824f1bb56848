#pragma once

#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdint>

// The picture a plain-copy stretch shows, worked out pixel by pixel with no tables: each
// target pixel takes the source pixel under its centre, stepping in 16.16 fixed point from
// the first pixel's centre on (the step's fraction below 1/65536 dropped, as the platform's
// painter drops it).
inline QImage referenceStretch(const QImage& source, QRect from, QSize to) {
    QImage out(to, QImage::Format_RGB32);
    const double scaleX = double(from.width()) / to.width();
    const double scaleY = double(from.height()) / to.height();
    const auto stepX = static_cast<uint32_t>(scaleX * 65536);
    const auto stepY = static_cast<uint32_t>(scaleY * 65536);
    const auto firstX = static_cast<uint32_t>(std::ceil(scaleX * 32768) - 1);
    const auto firstY = static_cast<uint32_t>(std::ceil(scaleY * 32768) - 1);
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x) {
            const int sx = from.x() + static_cast<int>((firstX + uint32_t(x) * stepX) >> 16);
            const int sy = from.y() + static_cast<int>((firstY + uint32_t(y) * stepY) >> 16);
            out.setPixel(x, y, source.pixel(sx, sy));
        }
    return out;
}

// A picture whose every pixel differs from its neighbours, so a test sees which one went where.
inline QImage numberedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, (x >> 8) | (y >> 8) << 4, y & 0xff));
    return picture;
}
