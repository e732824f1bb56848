// Tiled metal floor plates: the key configuration's diamond plate (its
// pattern repeats every 13 px on a base grey) and the load/save dialog's
// darker tread plate.
#include "Art.h"
#include "Pixel.h"

#include <cmath>

namespace {

// Shade of a raised bar centred in a cell: 0 outside, else light on the
// upper-left flank, dark on the lower-right, body in between.
enum class Relief { None, Body, Light, Dark };

Relief bar(double u, double v, double length, double width, bool rising) {
    // Rotate into the bar's frame: along runs diagonally.
    const double s = std::sqrt(0.5);
    const double along = rising ? (u - v) * s : (u + v) * s;
    const double across = rising ? (u + v) * s : (v - u) * s;
    const double half = length / 2;
    const double thick =
        width / 2 * std::sqrt(std::max(0.0, 1.0 - (along * along) / (half * half)));
    if (std::abs(along) > half || std::abs(across) > thick)
        return Relief::None;
    if (across < -thick + 1.0)
        return Relief::Light;
    if (across > thick - 1.0)
        return Relief::Dark;
    return Relief::Body;
}

QColor reliefColour(Relief r, QColor base) {
    switch (r) {
    case Relief::Light:
        return art::scaled(base, 1.38);
    case Relief::Dark:
        return art::scaled(base, 0.62);
    case Relief::Body:
        return art::scaled(base, 1.14);
    default:
        return base;
    }
}

QImage diamondPlate() {
    constexpr int kPeriod = 13;
    const QColor base(141, 142, 146);
    QImage img = art::opaque(535, 338, base);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int cx = x % kPeriod;
            const int cy = y % kPeriod;
            // Two bars per cell, crossing each other's direction like a herringbone.
            Relief r = bar(cx + 0.5 - 3.25, cy + 0.5 - 3.25, 7.5, 3.0, true);
            if (r == Relief::None)
                r = bar(cx + 0.5 - 9.75, cy + 0.5 - 9.75, 7.5, 3.0, false);
            img.setPixelColor(x, y, reliefColour(r, base));
        }
    return img;
}

QImage treadPlate() {
    constexpr int kPeriod = 18;
    const QColor base(92, 94, 100);
    QImage img = art::opaque(966, 185, base);
    art::Rng rng(12);
    const art::WrapNoise wear(966, 3);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int cx = x % kPeriod;
            const int cy = y % kPeriod;
            // Lentil-shaped bars, alternately lying and standing.
            const bool lying = ((x / kPeriod) + (y / kPeriod)) % 2 == 0;
            const double u = cx + 0.5 - kPeriod / 2.0;
            const double v = cy + 0.5 - kPeriod / 2.0;
            const double along = lying ? u : v;
            const double across = lying ? v : u;
            QColor c = base;
            const double half = 6.5;
            const double thick =
                2.2 * std::sqrt(std::max(0.0, 1.0 - along * along / (half * half)));
            if (std::abs(along) <= half && std::abs(across) <= thick) {
                c = art::scaled(base, 1.2);
                if (across < -thick + 1.0)
                    c = art::scaled(base, 1.55);
                else if (across > thick - 1.0)
                    c = art::scaled(base, 0.6);
            }
            // Scuffs and grime so it looks walked on.
            const double grime = wear.fbm(x, y, 60, 3);
            c = art::scaled(c, 0.86 + grime * 0.22 + rng.real(-0.03, 0.03));
            img.setPixelColor(x, y, c);
        }
    // A bevelled edge with rivets.
    QPainter p(&img);
    p.setPen(QPen(QColor(150, 152, 160), 2));
    p.drawLine(1, 1, 965, 1);
    p.drawLine(1, 1, 1, 184);
    p.setPen(QPen(QColor(40, 42, 46), 2));
    p.drawLine(1, 184, 965, 184);
    p.drawLine(965, 1, 965, 184);
    for (int x = 10; x < 960; x += 60)
        for (int y : {6, 175}) {
            p.fillRect(x, y, 4, 4, QColor(50, 52, 58));
            p.fillRect(x, y, 3, 3, QColor(176, 178, 186));
        }
    return img;
}

} // namespace

void addPlatePictures(ArtSet& set) {
    set.windows["keyconfig"] = diamondPlate();
    set.windows["loadsave"] = treadPlate();
}
