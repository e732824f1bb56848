#pragma once

#include <QColor>
#include <QImage>

// Shared by the backdrops: all of them are 480 px tiles that must join
// their own left edge without a seam.
namespace art {

constexpr int kTile = 480;

// The night sky by the game window's row (the star tiles stand at y -8 and
// the Earth strip at y 200), so the two backdrops meet without a step.
QColor nightSky(double screenY);

// Writes colour c at (x, y) reduced to a retro palette with a 4x4 ordered
// dither, so smooth gradients come out as crisp pixel bands.
void ditherPlot(QImage& image, int x, int y, QColor c, int levels = 24);

} // namespace art
