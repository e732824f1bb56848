/*
 * Basic drawing helpers: blank pictures, bounds-checked pixel writes, colour blending, a seeded
 * random source and value noise that repeats along x. Noise at a point is a smooth blend of four
 * hashed lattice values, and fbm sums octaves of it, halving cell size and weight each time. The
 * outline helper reads a copy of the picture, so its own writes never spread inward.
 */
#include "Pixel.h"

#include <algorithm>
#include <cmath>

namespace art {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage opaque(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void crisp(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

QColor mix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Rounding to nearest means halfway between 0 and 255 gives 128.
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor scaled(QColor c, double factor) {
    auto s = [factor](int v) {
        // Results are clamped to 0..255, and alpha is left as it was.
        return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
    };
    return QColor(s(c.red()), s(c.green()), s(c.blue()), c.alpha());
}

void plot(QImage& image, int x, int y, QColor c) {
    // Off-image writes are dropped, so shapes may cross the edges.
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        image.setPixelColor(x, y, c);
}

void tint(QImage& image, int x, int y, QColor c, double t) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    const QColor old = image.pixelColor(x, y);
    if (old.alpha() == 0)
        return;
    QColor mixed = mix(old, c, t);
    mixed.setAlpha(old.alpha());
    image.setPixelColor(x, y, mixed);
}

double Rng::real(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

int Rng::integer(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double WrapNoise::lattice(int ix, int iy, int cellsX) const {
    // Only x wraps, with the double modulo folding negatives into 0..cellsX-1; y is not wrapped,
    // so the noise repeats along x only.
    ix = ((ix % cellsX) + cellsX) % cellsX;
    std::uint32_t h = seed_ * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(ix) * 0x85EBCA6Bu;
    h ^= static_cast<std::uint32_t>(iy + 7919) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits of the hash, divided by their maximum, give a value in [0, 1].
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double WrapNoise::at(double x, double y, double cell) const {
    // The cell is rounded so a whole number of cells spans the period.
    const int cellsX = std::max(1, static_cast<int>(std::lround(period_ / cell)));
    const double step = static_cast<double>(period_) / cellsX;
    const double fx = x / step;
    const double fy = y / step;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    // Smoothstep gives zero slope at cell edges, so no creases appear where cells meet.
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = smooth(fx - ix);
    const double ty = smooth(fy - iy);
    const double a = lattice(ix, iy, cellsX);
    const double b = lattice(ix + 1, iy, cellsX);
    const double c = lattice(ix, iy + 1, cellsX);
    const double d = lattice(ix + 1, iy + 1, cellsX);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double WrapNoise::fbm(double x, double y, double cell, int octaves) const {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave reads rows 101 further down, so octaves take different lattice values.
        sum += at(x, y + i * 101.0, cell) * weight;
        total += weight;
        weight *= 0.5;
        cell /= 2.0;
    }
    // Dividing by the summed weights (1.75 for three octaves) keeps the result in [0, 1].
    return sum / total;
}

void outlineInside(QImage& drawing, QColor ink) {
    // Tests read this copy, so ink written during the pass is not taken for the shape's edge.
    const QImage before = drawing.copy();
    const int w = before.width();
    const int h = before.height();
    auto clear = [&](int x, int y) {
        // Pixels outside the image count as clear, so a shape touching the border is inked along
        // it.
        return x < 0 || y < 0 || x >= w || y >= h || qAlpha(before.pixel(x, y)) == 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!clear(x, y) &&
                (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)))
                drawing.setPixelColor(x, y, ink);
}

void stack(QImage& base, const QImage& layer) {
    // The painter finishes when it goes out of scope, drawing the layer with source-over blending.
    QPainter p(&base);
    p.drawImage(0, 0, layer);
}

} // namespace art
