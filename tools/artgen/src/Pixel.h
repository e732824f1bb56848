#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <random>

// Small drawing helpers shared by every picture: crisp pixel painting,
// colour arithmetic, a seeded generator and a noise that wraps every tile.
namespace art {

// A transparent ARGB canvas to draw one sprite frame on; flatten() turns it
// into the game's black-backed picture.
QImage canvas(int width, int height);

// An opaque RGB32 picture filled with one colour (backgrounds, windows).
QImage opaque(int width, int height, QColor fill);

// Painter setup for pixel art: no antialiasing, no smoothing.
void crisp(QPainter& painter);

QColor mix(QColor a, QColor b, double t);
QColor scaled(QColor c, double factor);
void plot(QImage& image, int x, int y, QColor c);
// Blends c over the pixel at (x, y) by t, leaving transparent pixels alone.
void tint(QImage& image, int x, int y, QColor c, double t);

class Rng {
  public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    double real(double lo, double hi);
    int integer(int lo, int hi); // inclusive
    bool chance(double p) { return real(0.0, 1.0) < p; }

  private:
    std::mt19937 engine_;
};

// Value noise in [0, 1] that repeats every `period` pixels along x, so a
// background drawn with it tiles without a seam.
class WrapNoise {
  public:
    WrapNoise(int period, std::uint32_t seed) : period_(period), seed_(seed) {}
    double at(double x, double y, double cell) const;
    double fbm(double x, double y, double cell, int octaves) const;

  private:
    double lattice(int ix, int iy, int cellsX) const;
    int period_;
    std::uint32_t seed_;
};

// Darkens the rim of a drawn shape (opaque pixels next to transparent ones)
// to `ink`, giving crisp outlines without growing the silhouette.
void outlineInside(QImage& drawing, QColor ink);

// Draws `layer` over `base` (both transparent-backed, same size).
void stack(QImage& base, const QImage& layer);

} // namespace art
