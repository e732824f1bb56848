// The ground: the Earth strip under the star field (a scorched valley at
// night) and the title menu's hill strip, stacked there in layers.
#include "Art.h"
#include "Pixel.h"
#include "Scenery.h"

#include <algorithm>
#include <cmath>

namespace {

// Row dy of the flame is centred on x with half-width (height - dy) / 3, so a 9 px flame is 7 wide
// at its base and narrows to one pixel at the top.
void flameAt(QImage& img, int x, int y, int height) {
    for (int dy = 0; dy < height; ++dy) {
        const int half = std::max(0, (height - dy) / 3);
        for (int dx = -half; dx <= half; ++dx) {
            // Heat drops by up to 0.7 toward the sides and 0.5 toward the top; mix clamps it, so
            // the base core is yellow and the edges and tip redder.
            const double heat = 1.0 - std::abs(dx) / (half + 1.0) * 0.7 - dy / double(height) * 0.5;
            art::plot(img, x + dx, y - dy,
                      art::mix(QColor(200, 40, 20), QColor(255, 230, 120), heat));
        }
    }
}

// A one-pixel trunk rising from base, with two-pixel diagonal branches every three rows from row
// 2, alternating left and right.
void deadTree(QImage& img, int x, int base, int height) {
    const QColor bark(18, 16, 22);
    for (int dy = 0; dy < height; ++dy)
        art::plot(img, x, base - dy, bark);
    for (int b = 2; b < height - 1; b += 3) {
        const int dir = (b / 3) % 2 ? 1 : -1;
        for (int k = 1; k <= 2; ++k)
            art::plot(img, x + dir * k, base - b - k, bark);
    }
}

QImage earthStrip() {
    QImage img = art::opaque(480, 160, Qt::black);
    const art::WrapNoise noise(art::kTile, 31);
    for (int x = 0; x < img.width(); ++x) {
        // Noise between 0.3 and 0.7 is stretched to 0..1, putting the far horizon 14 to 50 px
        // down; noise 0.5 gives 14 + 18 = 32.
        const int far =
            14 + static_cast<int>(36 * std::clamp((noise.fbm(x, 0, 120, 4) - 0.3) / 0.4, 0.0, 1.0));
        const int mid = 50 + static_cast<int>(18 * noise.fbm(x, 50, 80, 3));
        const int floor = 76 + static_cast<int>(6 * noise.fbm(x, 90, 60, 2));
        // Each column is painted top to bottom in four bands (sky, far hills, near hills, valley
        // floor), and the first row of each hill band gets a rim colour.
        for (int y = 0; y < img.height(); ++y) {
            QColor c;
            if (y < far) {
                // Sky with the glow of the atmosphere over the horizon.
                const double glow = std::exp(-(far - y) / 9.0);
                c = art::mix(art::nightSky(200 + y), QColor(74, 110, 186), glow * 0.8);
            } else if (y < mid) {
                const double n = noise.fbm(x, y, 20, 2);
                c = y == far ? QColor(96, 104, 168)
                             : art::mix(QColor(40, 42, 86), QColor(30, 30, 64), n);
            } else if (y < floor) {
                const double n = noise.fbm(x, y, 12, 2);
                c = y == mid ? QColor(70, 96, 72)
                             : art::mix(QColor(38, 58, 44), QColor(26, 40, 34), n);
            } else {
                // Scorched valley floor with glowing cracks.
                const double depth = (y - floor) / 84.0;
                const double n = noise.fbm(x, y * 1.5, 30, 3);
                c = art::mix(QColor(64, 42, 34), QColor(30, 22, 20), depth * 0.8 + n * 0.3);
                if (y == floor)
                    c = QColor(120, 80, 52);
                const double ridge = std::abs(noise.fbm(x, y * 2.0, 48, 3) - 0.5);
                // Cracks appear where a finer noise passes within 0.009 of its midpoint, giving
                // thin wandering lines that glow less deeper down.
                if (ridge < 0.009)
                    c = art::mix(c, QColor(240, 100, 30), 0.7 - depth * 0.4);
            }
            art::ditherPlot(img, x, y, c, 48);
        }
        // Trees are tried only on columns where x % 23 == 7 and are planted where the noise there
        // exceeds 0.45.
        if (x % 23 == 7 && noise.at(x, 5, 30) > 0.45)
            deadTree(img, x, mid + 2, 5 + static_cast<int>(noise.at(x, 9, 20) * 6));
    }
    // Flames are drawn after every column is filled, so nothing paints over them; bases are rows
    // 88 to 94 and heights 6 to 10, from x mod 7 and x mod 5.
    for (int x : {40, 131, 205, 290, 372, 441})
        flameAt(img, x, 88 + (x % 7), 6 + x % 5);
    return img;
}

QImage hillStrip() {
    QImage img = art::opaque(480, 159, Qt::black);
    const art::WrapNoise noise(art::kTile, 57);
    // Ridge heights, from 4 to 44, are computed up front because the tree pass reads them again
    // after the fill.
    std::vector<int> ridge(480);
    for (int x = 0; x < 480; ++x)
        ridge[x] =
            4 + static_cast<int>(40 * std::clamp((noise.fbm(x, 0, 160, 4) - 0.3) / 0.4, 0.0, 1.0));
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            QColor c;
            if (y < ridge[x]) {
                // Evening haze over the hilltops; between stacked strips it reads as valley mist.
                c = art::mix(QColor(255, 204, 150), QColor(236, 160, 140), y / 30.0);
            } else {
                // Depth saturates 120 rows below the ridge.
                const double depth = std::min(1.0, (y - ridge[x]) / 120.0);
                c = art::mix(QColor(100, 146, 64), QColor(54, 88, 42), depth);
                c = art::mix(c, QColor(60, 90, 40), noise.fbm(x, y * 2.0, 16, 2) * 0.35);
                // Farmland in perspective: bands of fields that grow taller
                // down the slope, split by slanted hedgerows.
                const int below = y - ridge[x] - 18;
                if (below >= 0) {
                    // Band k covers rows 3k² to 3(k+1)² - 1 below the field line, so bands are 3,
                    // 9, 15 rows tall; below = 20 gives band 2 with its top at 12.
                    const int band = static_cast<int>(std::sqrt(below / 3.0));
                    const int bandTop = band * band * 3;
                    const int width = 80 + 40 * (band % 2); // 480 is a multiple of both
                    // Field edges slant one column per row, right on odd bands and left on even;
                    // the double modulo keeps a negative sum in 0..479, and the 37 per band
                    // staggers the edges.
                    const int shifted =
                        ((x + below * (band % 2 ? 1 : -1) + band * 37) % 480 + 480) % 480;
                    const int field = shifted / width + band * 5;
                    const QColor crops[] = {QColor(92, 144, 56), QColor(150, 150, 60),
                                            QColor(74, 122, 50), QColor(168, 138, 72),
                                            QColor(96, 70, 46),  QColor(110, 156, 66)};
                    c = art::mix(crops[field % 6], c, 0.45 + depth * 0.3);
                    // Hedgerows are the top row of each band and the first column of each field.
                    if (below - bandTop < 1 || shifted % width == 0)
                        c = QColor(40, 66, 32);
                }
                if (y == ridge[x])
                    c = QColor(250, 190, 120); // last light on the ridge line
            }
            art::ditherPlot(img, x, y, c, 32);
        }
    // Clumps of trees along the ridge, rim-lit from the sunset behind.
    art::Rng rng(8);
    // Clump centres are 14 to 30 px apart, so the number of clumps comes from the seeded rolls.
    for (int x = 6; x < 474; x += rng.integer(14, 30)) {
        const int r = rng.integer(3, 6);
        const int base = ridge[x] + r;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy > r * r)
                    continue;
                QColor c = dy < -r / 2 ? QColor(96, 136, 64) : QColor(56, 94, 48);
                // A pixel inside the circle but outside the same circle moved down one row lies on
                // the upper rim, so it gets the sunset colour.
                if (dx * dx + (dy - 1) * (dy - 1) > r * r)
                    c = QColor(240, 170, 100);
                // base - r + dy is ridge[x] + dy, so each clump is centred on the ridge line.
                art::plot(img, x + dx, base - r + dy, c);
            }
    }
    return img;
}

} // namespace

void addLands(ArtSet& set) {
    set.put("imgEarth", earthStrip());
    set.put("imgBG2", hillStrip());
}
