// Effects that are not the player's: the small tanks' shot, the shell of the
// big tank's volley and the four-frame explosion.
#include "Art.h"
#include "Pixel.h"

#include <cmath>

namespace {

// A round blob whose colour steps outward through `rings`, one ring per
// `step` pixels from the centre; crisp edge at `radius`.
void ringBlob(QImage& image, double cx, double cy, double radius,
              const std::vector<QColor>& rings) {
    const double step = radius / rings.size();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d > radius)
                continue;
            const size_t ring = std::min(rings.size() - 1, static_cast<size_t>(d / step));
            art::plot(image, x, y, rings[ring]);
        }
}

QImage enemyShotFrame(int frame) {
    QImage shot = art::canvas(10, 10);
    if (frame == 0) {
        ringBlob(shot, 5, 5, 3.9,
                 {QColor(255, 250, 220), QColor(255, 170, 60), QColor(220, 50, 30)});
    } else {
        ringBlob(shot, 5, 5, 5.0,
                 {QColor(255, 255, 240), QColor(255, 220, 120), QColor(255, 120, 40),
                  QColor(190, 30, 24)});
        // Corners stay dark so the pulse reads as a round glow.
        for (auto [x, y] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}})
            art::plot(shot, x, y, Qt::transparent);
    }
    return art::flatten(shot);
}

// The volley shell climbing straight up: nose cone, body, fins, and an
// exhaust flame that flickers between the frames.
QImage tankShotFrame(int frame) {
    QImage shell = art::canvas(7, 27);
    QPainter p(&shell);
    art::crisp(p);
    p.setPen(Qt::NoPen);
    const QColor nose(230, 50, 40);
    const QColor noseLight(255, 140, 110);
    const QColor body(210, 214, 220);
    const QColor bodyDark(130, 136, 150);
    const QColor band(240, 200, 40);
    const QColor fin(150, 40, 36);
    // Nose cone.
    p.fillRect(3, 0, 1, 1, noseLight);
    p.fillRect(2, 1, 3, 2, nose);
    p.fillRect(2, 1, 1, 2, noseLight);
    p.fillRect(1, 3, 5, 2, nose);
    // Body.
    p.fillRect(1, 5, 5, 13, body);
    p.fillRect(4, 5, 2, 13, bodyDark);
    p.fillRect(1, 9, 5, 2, band);
    p.fillRect(1, 5, 1, 13, QColor(246, 248, 252));
    // Fins.
    p.fillRect(0, 14, 1, 5, fin);
    p.fillRect(6, 14, 1, 5, fin);
    p.fillRect(1, 17, 5, 2, fin);
    // Exhaust.
    const int flame = frame == 0 ? 5 : 8;
    p.fillRect(2, 19, 3, flame, QColor(255, 150, 40));
    p.fillRect(3, 19, 1, flame + 1, QColor(255, 240, 160));
    p.fillRect(1, 19, 5, 2, QColor(255, 210, 90));
    p.end();
    return art::flatten(shell);
}

// Explosion frames grow from a white-hot core to a broken ring of smoke.
QImage explosionFrame(int frame) {
    QImage boom = art::canvas(29, 38);
    art::Rng rng(1000 + frame);
    const double cx = 14.5;
    const double cy = 19.0;
    auto puff = [&](double radius, double spread, int count, const std::vector<QColor>& rings) {
        for (int i = 0; i < count; ++i) {
            const double a = rng.real(0, 2 * M_PI);
            const double d = rng.real(0, spread);
            ringBlob(boom, cx + d * std::cos(a), cy + d * std::sin(a) * 1.2,
                     rng.real(radius * 0.6, radius), rings);
        }
    };
    const QColor white(255, 255, 236);
    const QColor yellow(255, 228, 90);
    const QColor orange(255, 140, 30);
    const QColor red(214, 50, 24);
    const QColor darkRed(120, 30, 20);
    const QColor smoke(96, 88, 84);
    const QColor smokeDark(58, 52, 50);
    switch (frame) {
    case 0:
        puff(4.5, 2.5, 4, {white, yellow, orange});
        ringBlob(boom, cx, cy, 3.0, {white, yellow});
        break;
    case 1:
        puff(6.5, 5.0, 7, {yellow, orange, red});
        puff(4.0, 3.0, 3, {white, yellow});
        break;
    case 2:
        puff(5.0, 11.0, 7, {smoke, smokeDark});
        puff(6.0, 7.0, 7, {orange, red, darkRed});
        puff(4.0, 4.0, 4, {yellow, orange});
        break;
    default:
        puff(4.5, 12.0, 10, {smoke, smokeDark});
        puff(2.5, 6.0, 3, {red, darkRed});
        break;
    }
    // Sparks flung outward.
    const int sparks = frame == 3 ? 6 : 4 + frame * 3;
    for (int i = 0; i < sparks; ++i) {
        const double a = rng.real(0, 2 * M_PI);
        const double d = 4.0 + frame * 3.5 + rng.real(0, 3);
        art::plot(boom, static_cast<int>(cx + d * std::cos(a)),
                  static_cast<int>(cy + d * std::sin(a) * 1.25), frame == 3 ? darkRed : yellow);
    }
    return art::flatten(boom);
}

} // namespace

void addEnemyShots(ArtSet& set) {
    set.putWithMasks("enemyshot", "enemyshotmask", {enemyShotFrame(0), enemyShotFrame(1)});
    set.putWithMasks("tankshot", "tankshotmask", {tankShotFrame(0), tankShotFrame(1)});
}

void addExplosion(ArtSet& set) {
    std::vector<QImage> frames;
    for (int k = 0; k < 4; ++k)
        frames.push_back(explosionFrame(k));
    set.putWithMasks("explode", "explodemask", frames);
}
