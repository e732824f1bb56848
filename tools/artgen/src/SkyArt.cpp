// The star field behind the game and the dusk sky of the title menu.
#include "Art.h"
#include "Pixel.h"
#include "Scenery.h"

#include <algorithm>
#include <cmath>

namespace {

// Plots with horizontal wrap so stars near an edge continue on the other.
void wrapPlot(QImage& img, int x, int y, QColor c) {
    // The double modulo keeps negative x in range, e.g. x -1 gives (-1 % 480 + 480) % 480 = 479; y
    // is passed on unwrapped.
    art::plot(img, ((x % art::kTile) + art::kTile) % art::kTile, y, c);
}

void star(QImage& img, art::Rng& rng, int x, int y) {
    // kind picks the star's look: below 0.72 a dim dot, below 0.94 a bright dot, otherwise a cross
    // whose arms are two pixels long above 0.985.
    const double kind = rng.real(0, 1);
    const QColor tints[] = {QColor(255, 255, 255), QColor(200, 220, 255), QColor(255, 236, 200),
                            QColor(255, 200, 200)};
    const QColor tint = tints[rng.integer(0, 3)];
    if (kind < 0.72) {
        wrapPlot(img, x, y, art::scaled(tint, rng.real(0.35, 0.6)));
    } else if (kind < 0.94) {
        wrapPlot(img, x, y, art::scaled(tint, rng.real(0.75, 1.0)));
    } else {
        // A bright star with a little cross of light.
        const int arm = kind > 0.985 ? 2 : 1;
        for (int d = 1; d <= arm; ++d) {
            const QColor glow = art::scaled(tint, d == 1 ? 0.6 : 0.3);
            wrapPlot(img, x - d, y, glow);
            wrapPlot(img, x + d, y, glow);
            wrapPlot(img, x, y - d, glow);
            wrapPlot(img, x, y + d, glow);
        }
        wrapPlot(img, x, y, QColor(255, 255, 255));
    }
}

QImage starField() {
    // The width equals kTile, the width wrapPlot wraps at and the width given to WrapNoise.
    QImage img = art::opaque(480, 210, Qt::black);
    const art::WrapNoise cloud(art::kTile, 11);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Tile row y stands at screen row y - 8, so nightSky is given the screen row and its
            // colours match the Earth strip's.
            QColor c = art::nightSky(y - 8);
            // A faint band of nebula drifting across the field.
            const double n = cloud.fbm(x, y * 1.6, 120, 4);
            // A bell around a centre line that swings between rows 40 and 100 over one sine period
            // of 480 px, so it joins at the seam; 45 rows off the line it falls to about 0.37.
            const double band =
                std::exp(-std::pow((y - 70 - 30 * std::sin(x * 2 * M_PI / 480)) / 45.0, 2));
            // Only noise above 0.45 glows: n 0.65 on the centre line gives 0.2 * 2.2 = 0.44, mixed
            // in below at 0.35.
            const double glow = std::max(0.0, n - 0.45) * 2.2 * band;
            c = art::mix(c, QColor(90, 50, 120), glow * 0.8);
            c = art::mix(c, QColor(60, 90, 160),
                         std::max(0.0, cloud.at(x + 200, y, 60) - 0.6) * band);
            art::ditherPlot(img, x, y, c, 48);
        }
    art::Rng rng(2024);
    for (int i = 0; i < 300; ++i)
        star(img, rng, rng.integer(0, 479), rng.integer(0, 209));

    // A small ringed planet far away.
    QPainter p(&img);
    art::crisp(p);
    p.setPen(Qt::NoPen);
    const QPointF planet(352, 46);
    const QColor ring(210, 200, 170);
    p.setPen(QPen(ring, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(planet, 19, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 40));
    p.drawEllipse(planet, 11, 11);
    p.setBrush(QColor(196, 120, 64));
    p.drawEllipse(planet + QPointF(-2, -2), 9, 9);
    p.setBrush(QColor(230, 170, 100));
    p.drawEllipse(planet + QPointF(-4, -4), 4, 3);
    // The near half of the ring passes in front of the planet.
    p.setPen(QPen(ring, 1));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: a start of 180° and a span of 180° draw the
    // lower half of the ellipse.
    p.drawArc(QRectF(planet.x() - 19, planet.y() - 4, 38, 8), 180 * 16, 180 * 16);
    return img;
}

QImage titleSky() {
    QImage img = art::opaque(480, 250, Qt::black);
    const art::WrapNoise cloud(art::kTile, 5);
    const QColor stops[] = {QColor(28, 32, 96), QColor(78, 60, 150), QColor(190, 96, 150),
                            QColor(255, 150, 96), QColor(255, 206, 140)};
    for (int y = 0; y < img.height(); ++y) {
        const double t = y / 249.0 * 4.0;
        // t runs from 0 to 4 over the rows; capping i at 3 keeps row 249 (t 4) on the last pair of
        // stops with weight 1 instead of reading past the array.
        const int i = std::min(3, static_cast<int>(t));
        const QColor sky = art::mix(stops[i], stops[i + 1], t - i);
        for (int x = 0; x < img.width(); ++x) {
            QColor c = sky;
            // Long wisps of cloud, lit pink from below.
            const double n = cloud.fbm(x, y * 3.2, 160, 4);
            // Wisps show only where the noise tops 0.52, and they fade in over the top 40 rows, so
            // row 20 keeps half.
            const double wisp = std::clamp((n - 0.52) * 5.0, 0.0, 1.0) * (y > 40 ? 1.0 : y / 40.0);
            c = art::mix(c, art::mix(QColor(255, 190, 200), QColor(150, 90, 170), 1.0 - y / 250.0),
                         wisp * 0.75);
            art::ditherPlot(img, x, y, c, 32);
        }
    }
    // The setting sun with retro bands, low over the hills.
    const QPointF sun(300, 232);
    for (int y = 190; y < 250; ++y)
        for (int x = 260; x < 341; ++x) {
            const double d = std::hypot(x + 0.5 - sun.x(), y + 0.5 - sun.y());
            if (d > 36)
                continue;
            // Below row 212, each 7-row band loses (y - 212) / 8 + 1 rows, so the gaps widen
            // downwards: one row at 219, then two at 226 and 227.
            const bool gap = y > 212 && ((y - 212) % 7) < (y - 212) / 8 + 1;
            if (!gap)
                art::ditherPlot(
                    img, x, y,
                    art::mix(QColor(255, 250, 190), QColor(255, 140, 80), (y - 196) / 50.0), 32);
        }
    art::Rng rng(99);
    for (int i = 0; i < 60; ++i) {
        // The stars are dimmer lower down: row 0 is drawn at 0.9 brightness and row 70 at about
        // 0.32.
        const int y = rng.integer(0, 70);
        art::plot(img, rng.integer(0, 479), y, art::scaled(QColor(255, 255, 230), 0.9 - y / 120.0));
    }
    return img;
}

} // namespace

void addSkies(ArtSet& set) {
    set.put("imgStars", starField());
    set.put("imgBG1", titleSky());
}
