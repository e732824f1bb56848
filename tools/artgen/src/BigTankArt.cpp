// The big tank along the bottom: intact, three stages of growing damage
// (all inside the intact silhouette, which one mask serves), the hit flash
// of each stage, and the shattered wreck with a mask of its own.
#include "Art.h"
#include "Pixel.h"

#include <QPainterPath>

#include <cmath>
#include <tuple>

namespace {

// The size of the whole tank canvas. Every coordinate below is a pixel in it.
constexpr int kWidth = 326;
constexpr int kHeight = 61;
// Barrels line up with the volley's inner shells (x 101 and 218, 7 wide).
constexpr int kGunX[2] = {104, 221};

const QColor kInk(28, 30, 20);
const QColor kOlive(108, 118, 70);
const QColor kOliveLight(146, 156, 96);
const QColor kOliveDark(76, 84, 48);
const QColor kTread(48, 48, 44);
const QColor kTreadLight(82, 82, 74);
const QColor kWheel(122, 122, 108);
const QColor kWheelDark(78, 78, 68);
const QColor kSteel(134, 138, 124);
const QColor kSteelLight(186, 190, 174);
const QColor kSteelDark(82, 86, 76);
const QColor kHole(24, 20, 16);
const QColor kEmber(236, 112, 30);

// Fifteen road wheels 21 pixels apart, starting at x 16.5, so the last sits at 310.5. brokenWheel
// is called with this same spacing to hit wheels 3, 9 and 12.
void treads(QPainter& p) {
    p.setBrush(kTread);
    p.drawRoundedRect(QRectF(3, 43, 320, 18), 8, 8);
    // Light tread links every 5 pixels along the belt's top row (43) and bottom row (60).
    for (int x = 8; x < 318; x += 5) {
        p.fillRect(x, 43, 2, 1, kTreadLight);
        p.fillRect(x, 60, 2, 1, kTreadLight);
    }
    for (int i = 0; i < 15; ++i) {
        const double cx = 16.5 + 21 * i;
        p.setBrush(kWheelDark);
        p.drawEllipse(QPointF(cx, 52), 6.6, 6.6);
        p.setBrush(kWheel);
        p.drawEllipse(QPointF(cx - 0.5, 51.5), 5.2, 5.2);
        p.setBrush(kWheelDark);
        p.drawEllipse(QPointF(cx, 52), 2.2, 2.2);
        p.fillRect(QRectF(cx - 3, 48, 2, 1), kSteelLight);
    }
}

void hull(QPainter& p) {
    // Fender over the tracks.
    p.fillRect(0, 40, kWidth, 5, kOliveDark);
    p.fillRect(0, 40, kWidth, 1, kOliveLight);
    // Main body with sloped ends.
    p.setBrush(kOlive);
    p.drawPolygon(QPolygonF({{6, 41}, {15, 22}, {311, 22}, {320, 41}}));
    p.fillRect(15, 22, 296, 2, kOliveLight);
    p.fillRect(9, 37, 308, 3, kOliveDark);
    // Each panel seam is a dark column with a light one beside it, so it reads as a ridge.
    for (int x : {52, 92, 140, 186, 234, 274}) {
        p.fillRect(x, 24, 1, 13, kOliveDark);
        p.fillRect(x + 1, 24, 1, 13, kOliveLight);
    }
    for (int x = 20; x < 308; x += 8) {
        p.fillRect(x, 25, 1, 1, kOliveLight);
        p.fillRect(x, 35, 1, 1, kOliveLight);
        p.fillRect(x, 36, 1, 1, kOliveDark);
    }
    // Exhaust grilles either side of the emblem.
    for (int g : {128, 178}) {
        p.fillRect(g, 27, 20, 8, kOliveDark);
        for (int x = g + 1; x < g + 20; x += 3)
            p.fillRect(x, 28, 1, 6, kInk);
    }
    // Red roundel with a yellow bolt.
    p.setBrush(QColor(232, 226, 210));
    p.drawEllipse(QPointF(163.5, 31), 7.5, 6.5);
    p.setBrush(QColor(196, 40, 30));
    p.drawEllipse(QPointF(163.5, 31), 6, 5);
    p.setBrush(QColor(250, 210, 50));
    p.drawPolygon(QPolygonF({{165, 26}, {161, 32}, {164, 32}, {162, 36}, {167, 30}, {164, 30}}));
    // Hazard plates near both ends.
    for (int x0 : {24, 284}) {
        p.fillRect(x0, 29, 18, 7, QColor(234, 190, 40));
        p.setBrush(QColor(40, 36, 28));
        // Three dark slanted stripes, 6 pixels apart, across each 18-wide plate.
        for (int k = 0; k < 18; k += 6) {
            const double x = x0 + k;
            p.drawPolygon(QPolygonF({{x, 36}, {x + 3, 29}, {x + 6, 29}, {x + 3, 36}}));
        }
    }
}

void turretsAndPods(QPainter& p) {
    // Each turret is centred on kGunX, and its barrel spans cx - 4 to cx + 4 so its 9 columns
    // centre on the gun. The muzzle cap is one column wider on each side.
    for (int cx : kGunX) {
        p.setBrush(kOlive);
        p.drawPolygon(
            QPolygonF({{cx - 25.0, 23}, {cx - 18.0, 11}, {cx + 19.0, 11}, {cx + 26.0, 23}}));
        p.fillRect(cx - 17, 11, 36, 2, kOliveLight);
        p.fillRect(cx - 22, 20, 46, 2, kOliveDark);
        p.fillRect(cx + 8, 8, 8, 3, kOliveDark); // hatch
        p.fillRect(cx + 9, 8, 6, 1, kOliveLight);
        p.fillRect(cx - 14, 15, 6, 3, QColor(60, 140, 170)); // vision slit
        p.fillRect(cx - 14, 15, 6, 1, QColor(160, 220, 240));
        // Barrel pointing straight up.
        p.fillRect(cx - 4, 3, 9, 9, kSteel);
        p.fillRect(cx - 4, 3, 2, 9, kSteelLight);
        p.fillRect(cx + 3, 3, 2, 9, kSteelDark);
        p.fillRect(cx - 5, 0, 11, 4, kSteel);
        p.fillRect(cx - 5, 0, 2, 4, kSteelLight);
        p.fillRect(cx - 2, 0, 5, 1, kHole);
    }
    // Antenna on the right turret.
    p.setPen(QPen(kSteelDark, 0));
    p.drawLine(QPointF(kGunX[1] + 18, 10), QPointF(kGunX[1] + 26, 1));
    p.setPen(Qt::NoPen);
    p.fillRect(kGunX[1] + 25, 0, 3, 2, QColor(220, 60, 40));
    // Launcher pods at both ends for the outer shots.
    for (int x0 : {0, 308}) {
        p.setBrush(kOliveDark);
        p.drawRect(QRectF(x0, 14, 18, 27));
        p.fillRect(x0 + 1, 15, 16, 1, kOliveLight);
        p.fillRect(x0 + 3, 7, 10, 9, kSteel);
        p.fillRect(x0 + 3, 7, 2, 9, kSteelLight);
        p.fillRect(x0 + 5, 7, 6, 2, kHole);
        p.fillRect(x0 + 3, 20, 12, 2, kOlive);
        p.fillRect(x0 + 3, 26, 12, 2, kOlive);
        p.fillRect(x0 + 3, 32, 12, 2, kOlive);
    }
}

// All the parts are drawn with no pen, then the whole tank is outlined once in ink, so overlapping
// parts get no rims between them.
QImage intactDrawing() {
    QImage tank = art::canvas(kWidth, kHeight);
    {
        QPainter p(&tank);
        art::crisp(p);
        p.setPen(Qt::NoPen);
        treads(p);
        hull(p);
        turretsAndPods(p);
    }
    art::outlineInside(tank, kInk);
    return tank;
}

// --- damage, drawn only over the intact tank ------------------------------

void scorch(QImage& img, art::Rng& rng, double cx, double cy, double r) {
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r * 1.6); x <= int(cx + r * 1.6); ++x) {
            const double d = std::hypot((x - cx) / 1.6, y - cy) / r;
            if (d < 1.0 && rng.real(0, 1) > d * 0.8)
                art::tint(img, x, y, QColor(26, 22, 16), 0.55 * (1 - d * 0.6));
        }
}

// Walks length steps, each leaving a dark pixel with a light one to its right. x drifts by -1, 0
// or 1 each step, and y moves down one row when rng.chance(0.8) holds.
void crack(QPainter& p, art::Rng& rng, QPointF from, int length) {
    QPointF at = from;
    for (int i = 0; i < length; ++i) {
        p.fillRect(QRectF(at.x(), at.y(), 1, 1), QColor(30, 28, 20));
        p.fillRect(QRectF(at.x() + 1, at.y(), 1, 1), QColor(170, 176, 128));
        at += QPointF(rng.integer(-1, 1), rng.chance(0.8) ? 1 : 0);
    }
}

// A bullet dent: a dark pit with a bright lip.
void dent(QPainter& p, QPointF c) {
    p.fillRect(QRectF(c.x() - 1, c.y() - 1, 3, 1), QColor(180, 186, 140));
    p.fillRect(QRectF(c.x() - 1, c.y(), 3, 2), QColor(44, 40, 30));
    p.fillRect(QRectF(c.x(), c.y(), 1, 1), QColor(20, 18, 14));
}

// The ten rim points lie at random radii between 0.6 and 1.2 of r, stretched 1.3 times sideways.
// The bright copy half a pixel down-right shows past the dark hole as a torn lip, and the ellipse
// in the lower part of the hole glows only when burning.
void hole(QPainter& p, art::Rng& rng, QPointF c, double r, bool burning) {
    QPolygonF rim;
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * M_PI * i / 10;
        const double d = r * rng.real(0.6, 1.2);
        rim << c + QPointF(d * std::cos(a) * 1.3, d * std::sin(a));
    }
    p.setBrush(QColor(190, 196, 150)); // torn bright edge
    p.drawPolygon(rim.translated(0.5, 0.5));
    p.setBrush(kHole);
    p.drawPolygon(rim);
    p.setBrush(burning ? kEmber : QColor(90, 30, 14));
    p.drawEllipse(c + QPointF(0, r * 0.35), r * 0.5, r * 0.3);
}

void flame(QPainter& p, QPointF base, double height) {
    p.setBrush(QColor(220, 60, 20));
    p.drawPolygon(QPolygonF({base + QPointF(-4, 0), base + QPointF(-2, -height * 0.7),
                             base + QPointF(0, -height), base + QPointF(2, -height * 0.6),
                             base + QPointF(4, 0)}));
    p.setBrush(QColor(255, 170, 40));
    p.drawPolygon(
        QPolygonF({base + QPointF(-2, 0), base + QPointF(0, -height * 0.7), base + QPointF(2, 0)}));
    p.fillRect(QRectF(base.x() - 1, base.y() - 2, 2, 2), QColor(255, 250, 200));
}

// Each puff lands in a box around c that reaches further up than down, with a lighter highlight up
// and to the left of it.
void smoke(QPainter& p, art::Rng& rng, QPointF c, double r, int puffs) {
    for (int i = 0; i < puffs; ++i) {
        const QPointF at = c + QPointF(rng.real(-r, r), rng.real(-r * 0.6, r * 0.3));
        const double size = rng.real(r * 0.35, r * 0.6);
        p.setBrush(QColor(78, 76, 74));
        p.drawEllipse(at, size, size);
        p.setBrush(QColor(120, 118, 114));
        p.drawEllipse(at + QPointF(-size * 0.25, -size * 0.3), size * 0.6, size * 0.55);
    }
}

// Walks the area's edge clockwise in 3-pixel steps, pulling each point inward by 0 to 2 pixels for
// a torn edge. It then draws the bare frame over the gap: an X and a centre strut inset from the
// corners.
void missingPlate(QPainter& p, art::Rng& rng, QRect area) {
    QPolygonF edge;
    for (int x = area.left(); x <= area.right(); x += 3)
        edge << QPointF(x, area.top() + rng.integer(0, 2));
    for (int y = area.top(); y <= area.bottom(); y += 3)
        edge << QPointF(area.right() - rng.integer(0, 2), y);
    for (int x = area.right(); x >= area.left(); x -= 3)
        edge << QPointF(x, area.bottom() - rng.integer(0, 2));
    for (int y = area.bottom(); y >= area.top(); y -= 3)
        edge << QPointF(area.left() + rng.integer(0, 2), y);
    p.setBrush(QColor(44, 40, 34));
    p.drawPolygon(edge);
    p.setPen(QPen(QColor(96, 92, 78), 0));
    p.drawLine(area.topLeft() + QPoint(2, 2), area.bottomRight() - QPoint(2, 2));
    p.drawLine(QPoint(area.left() + 2, area.bottom() - 2),
               QPoint(area.right() - 2, area.top() + 2));
    p.drawLine(QPoint(area.center().x(), area.top() + 1),
               QPoint(area.center().x(), area.bottom() - 1));
    // The pen is reset so later fills in the same painter get no outline.
    p.setPen(Qt::NoPen);
}

void brokenWheel(QPainter& p, double cx) {
    p.setBrush(QColor(30, 30, 28));
    p.drawEllipse(QPointF(cx, 52), 5.0, 5.0);
    p.fillRect(QRectF(cx - 4, 51, 3, 1), kWheelDark);
    p.fillRect(QRectF(cx + 2, 54, 2, 1), kWheelDark);
}

// Writes pixels into the image directly, with no painter, across the hull's span.
void sparks(QImage& img, art::Rng& rng, int count) {
    for (int i = 0; i < count; ++i)
        art::plot(img, rng.integer(10, 315), rng.integer(14, 42),
                  rng.chance(0.5) ? QColor(255, 240, 140) : QColor(255, 160, 40));
}

// Stage k carries all the damage of the stages before it.
QImage damagedDrawing(int stage) {
    QImage tank = intactDrawing();
    // Every stage is seeded the same and draws its random numbers in the same order. So stage 2
    // repeats stage 1's damage pixel for pixel before adding its own, and stage 0 is the intact
    // tank.
    art::Rng rng(77);
    if (stage >= 1) {
        for (auto [x, y, r] : {std::tuple{70.0, 30.0, 6.0}, {200.0, 28.0, 5.0}, {262.0, 33.0, 5.0}})
            scorch(tank, rng, x, y, r);
        QPainter p(&tank);
        art::crisp(p);
        p.setPen(Qt::NoPen);
        crack(p, rng, {66, 24}, 12);
        crack(p, rng, {205, 23}, 12);
        crack(p, rng, {118, 13}, 8);
        crack(p, rng, {292, 24}, 10);
        for (QPointF d : {QPointF(46, 27), QPointF(84, 33), QPointF(158, 24), QPointF(226, 31),
                          QPointF(258, 26), QPointF(306, 35), QPointF(96, 17), QPointF(230, 15)})
            dent(p, d);
    }
    if (stage >= 2) {
        for (auto [x, y, r] : {std::tuple{150.0, 31.0, 7.0}, {38.0, 30.0, 6.0}, {300.0, 30.0, 5.0}})
            scorch(tank, rng, x, y, r);
        QPainter p(&tank);
        art::crisp(p);
        p.setPen(Qt::NoPen);
        hole(p, rng, {72, 31}, 4.0, false);
        hole(p, rng, {212, 16}, 3.0, false);
        missingPlate(p, rng, QRect(236, 24, 37, 13));
        crack(p, rng, {250, 23}, 12);
        crack(p, rng, {30, 23}, 8);
        // Wheel 9, whose centre is 16.5 + 189 = 205.5.
        brokenWheel(p, 16.5 + 21 * 9);
        smoke(p, rng, {72, 26}, 7, 3);
    }
    if (stage >= 3) {
        for (auto [x, y, r] :
             {std::tuple{104.0, 16.0, 6.0}, {320.0, 25.0, 4.0}, {110.0, 33.0, 6.0}})
            scorch(tank, rng, x, y, r);
        QPainter p(&tank);
        art::crisp(p);
        p.setPen(Qt::NoPen);
        missingPlate(p, rng, QRect(94, 13, 20, 8));
        missingPlate(p, rng, QRect(54, 25, 37, 12));
        hole(p, rng, {168, 28}, 5.0, true);
        hole(p, rng, {290, 31}, 4.0, true);
        hole(p, rng, {10, 28}, 3.0, true);
        brokenWheel(p, 16.5 + 21 * 3);
        brokenWheel(p, 16.5 + 21 * 12);
        p.fillRect(150, 57, 12, 4, QColor(30, 30, 28)); // snapped tread links
        flame(p, {168, 32}, 10);
        flame(p, {290, 35}, 12);
        flame(p, {230, 36}, 10);
        flame(p, {72, 36}, 9);
        p.fillRect(kGunX[1] - 4, 6, 9, 1, QColor(30, 28, 20)); // cracked barrel
        smoke(p, rng, {170, 27}, 9, 5);
        smoke(p, rng, {290, 28}, 8, 4);
        smoke(p, rng, {104, 16}, 6, 3);
        smoke(p, rng, {221, 17}, 6, 3);
        // The painter is ended before sparks writes into the same image.
        p.end();
        sparks(tank, rng, 24);
    }
    return tank;
}

// --- the wreck -------------------------------------------------------------

QImage piece(const QImage& from, const QPolygon& outline) {
    QImage out = art::canvas(from.width(), from.height());
    QPainter p(&out);
    QPainterPath clip;
    clip.addPolygon(outline);
    p.setClipPath(clip);
    p.drawImage(0, 0, from);
    return out;
}

// Translate to the moved pivot, rotate, then translate back by the pivot. This turns the part by
// degrees about pivot and moves it by shift.
void place(QPainter& p, const QImage& part, QPointF pivot, QPointF shift, double degrees) {
    p.save();
    p.translate(pivot + shift);
    p.rotate(degrees);
    p.translate(-pivot);
    p.drawImage(0, 0, part);
    p.restore();
}

QImage shatteredDrawing() {
    // The wreck is cut from the fully damaged tank, so its pieces carry that stage's scorches,
    // holes and flames.
    const QImage broken = damagedDrawing(3);
    QImage wreck = art::canvas(kWidth, kHeight);
    QPainter p(&wreck);
    art::crisp(p);
    p.setPen(Qt::NoPen);
    // Its own seed, so the debris, fires and smoke do not follow the damage stages' sequence.
    art::Rng rng(4242);

    // Tracks split into three runs, the middle one sagging.
    place(p, piece(broken, QPolygon(QRect(0, 42, 110, 19))), {55, 52}, {0, 0}, 0);
    place(p, piece(broken, QPolygon(QRect(118, 42, 92, 19))), {160, 52}, {0, 2}, 2);
    place(p, piece(broken, QPolygon(QRect(218, 42, 108, 19))), {270, 52}, {0, 0}, -1);

    // Hull broken in three and slumped onto the tracks.
    place(p,
          piece(broken, QPolygon({QPoint(0, 12), QPoint(124, 22), QPoint(116, 45), QPoint(0, 45)})),
          {60, 40}, {-2, 9}, 5);
    place(p,
          piece(broken,
                QPolygon({QPoint(126, 22), QPoint(206, 22), QPoint(200, 45), QPoint(120, 45)})),
          {165, 40}, {0, 13}, -3);
    place(p,
          piece(broken,
                QPolygon({QPoint(208, 22), QPoint(326, 10), QPoint(326, 45), QPoint(202, 45)})),
          {265, 40}, {3, 9}, -6);

    // Turrets knocked off, lying askew.
    place(p, piece(broken, QPolygon(QRect(kGunX[0] - 26, 0, 53, 23))), {kGunX[0] + 0.0, 20},
          {-14, 18}, -28);
    place(p, piece(broken, QPolygon(QRect(kGunX[1] - 26, 0, 56, 23))), {kGunX[1] + 0.0, 20},
          {20, 24}, 62);

    // Debris scattered on the ground.
    for (int i = 0; i < 40; ++i) {
        const int x = rng.integer(4, 320);
        const int y = rng.integer(55, 59);
        const QColor c = rng.chance(0.5) ? kOliveDark : kSteelDark;
        p.fillRect(x, y, rng.integer(2, 4), rng.integer(1, 2), c);
    }
    // Fires along the wreck and a pall of smoke.
    for (int x : {40, 96, 150, 205, 252, 300})
        flame(p, {double(x), 44.0}, rng.real(9, 15));
    smoke(p, rng, {70, 30}, 10, 4);
    smoke(p, rng, {180, 32}, 10, 4);
    smoke(p, rng, {270, 28}, 10, 4);
    p.end();
    sparks(wreck, rng, 30);
    // The wreck is flattened but not fitted, because its pieces lie outside the intact silhouette.
    // It gets a mask of its own below.
    return art::flatten(wreck);
}

} // namespace

void addBigTank(ArtSet& set) {
    const QImage intact = art::flatten(intactDrawing());
    // One mask, taken from the intact tank, serves all four stages and their flashes.
    const QImage mask = art::maskOf(intact);
    std::vector<QImage> stages;
    std::vector<QImage> flashes;
    for (int stage = 0; stage < 4; ++stage) {
        // fitTo cuts each stage to the intact silhouette, so damage painted past its edge, such as
        // smoke or flame tips, is dropped. Stage 0 is the intact tank itself.
        stages.push_back(art::fitTo(art::flatten(damagedDrawing(stage)), mask));
        // Each flash is made from the fitted stage and fitted again, so it matches the same mask.
        flashes.push_back(art::fitTo(art::flashOf(stages.back()), mask));
    }
    set.put("tank", stages);
    set.put("tankflash", flashes);
    set.put("tankmask", mask);
    const QImage wreck = shatteredDrawing();
    // The wreck and its mask get their own boxes, since the shattered shape differs from the
    // intact one.
    set.put("Tankshater", wreck);
    set.put("tankshatermask", art::maskOf(wreck));
}
