// The small enemy tank, facing right (it enters from the left), its mirror
// twin, its firing pose with a muzzle flash, and the hit flash of both.
#include "Art.h"
#include "Pixel.h"

namespace {

const QColor kInk(22, 20, 24);
const QColor kHull(176, 44, 38);
const QColor kHullLight(226, 96, 70);
const QColor kHullDark(116, 28, 28);
const QColor kTread(56, 56, 62);
const QColor kTreadLight(104, 104, 112);
const QColor kWheel(150, 150, 160);
const QColor kHub(84, 84, 94);
const QColor kSteel(164, 168, 180);
const QColor kSteelLight(220, 224, 232);
const QColor kEmblem(250, 210, 60);

// Body shared by every pose; `treadPhase` moves the tread links so the two
// frames roll, `recoil` pulls the barrel back when firing.
QImage tankDrawing(int treadPhase, bool firing) {
    QImage tank = art::canvas(29, 20);
    {
        QPainter p(&tank);
        art::crisp(p);
        p.setPen(Qt::NoPen);

        // Tread and wheels.
        p.setBrush(kTread);
        p.drawRoundedRect(QRectF(1, 13, 27, 7), 3, 3);
        for (int x = 5; x <= 23; x += 5) {
            p.setBrush(kWheel);
            p.drawEllipse(QPointF(x + 0.5, 16.5), 2.0, 2.0);
            p.fillRect(x, 16, 1, 1, kHub);
        }
        for (int x = 3 + treadPhase; x < 27; x += 3) {
            p.fillRect(x, 13, 1, 1, kTreadLight);
            p.fillRect(x, 19, 1, 1, kTreadLight);
        }

        // Hull with a sloped nose on the right.
        p.setBrush(kHull);
        p.drawPolygon(QPolygonF({{2, 14}, {4, 9}, {25, 9}, {28, 13}, {28, 14}}));
        p.fillRect(4, 9, 21, 1, kHullLight);
        p.fillRect(3, 13, 24, 1, kHullDark);
        p.fillRect(7, 11, 2, 1, kEmblem);
        p.fillRect(8, 10, 1, 3, kEmblem);

        // Turret and barrel.
        p.setBrush(kHullDark);
        p.drawPolygon(QPolygonF({{8, 9}, {9, 5}, {11, 3}, {17, 3}, {19, 5}, {20, 9}}));
        p.setBrush(kHull);
        p.drawPolygon(QPolygonF({{9, 8}, {10, 5}, {12, 4}, {16, 4}, {18, 6}, {18, 8}}));
        p.fillRect(12, 4, 3, 1, kHullLight);
        // Antenna.
        p.setPen(QPen(kTreadLight, 0));
        p.drawLine(QPointF(10, 4), QPointF(8, 0));
    }
    art::outlineInside(tank, kInk);
    {
        // The barrel is too thin for an outline; it gets its own dark underside.
        QPainter p(&tank);
        art::crisp(p);
        const int back = firing ? 1 : 0;
        p.fillRect(19 - back, 6, 9, 1, kSteelLight);
        p.fillRect(19 - back, 7, 9, 1, kSteel);
        p.fillRect(19 - back, 8, 9, 1, kHub);
        p.fillRect(26 - back, 5, 2, 5, kSteel);
        p.fillRect(26 - back, 5, 1, 5, kSteelLight);
        p.fillRect(28 - back, 5, 1, 5, kInk);
    }

    if (firing) {
        // Muzzle flash just past the barrel (drawn over the outline).
        QPainter p(&tank);
        art::crisp(p);
        const QColor hot(255, 252, 220);
        const QColor warm(255, 200, 60);
        const QColor edge(255, 120, 30);
        p.fillRect(25, 3, 1, 8, edge);
        p.fillRect(26, 2, 3, 10, warm);
        p.fillRect(27, 4, 2, 6, hot);
        p.fillRect(24, 1, 1, 1, edge);
        p.fillRect(24, 11, 1, 1, edge);
        // A puff of smoke over the turret.
        p.fillRect(20, 2, 3, 2, QColor(150, 146, 140));
        p.fillRect(21, 1, 2, 1, QColor(186, 182, 176));
    }
    return art::flatten(tank);
}

} // namespace

void addEnemyTanks(ArtSet& set) {
    // Both roll frames share one silhouette, so one mask serves them and the flash.
    const std::vector<QImage> right = {tankDrawing(0, false), tankDrawing(1, false)};
    const QImage rightMask = art::maskOf(right[0]);
    const std::vector<QImage> rightRolled = {right[0], art::fitTo(right[1], rightMask)};
    const QImage rightShot = tankDrawing(0, true);
    const QImage rightShotMask = art::maskOf(rightShot);

    auto flashFrames = [](const std::vector<QImage>& frames, const QImage& mask) {
        std::vector<QImage> out;
        for (const QImage& frame : frames)
            out.push_back(art::fitTo(art::flashOf(frame), mask));
        return out;
    };
    auto mirrorAll = [](const std::vector<QImage>& frames) {
        std::vector<QImage> out;
        for (const QImage& frame : frames)
            out.push_back(art::mirrored(frame));
        return out;
    };

    set.put("enemyright", rightRolled);
    set.put("enemyrightf", flashFrames(rightRolled, rightMask));
    set.put("enemyrightmask", rightMask);
    set.put("enemyrightshot", rightShot);
    set.put("enemyrightshotf", art::fitTo(art::flashOf(rightShot), rightShotMask));
    set.put("enemyrightshotmask", rightShotMask);

    const std::vector<QImage> left = mirrorAll(rightRolled);
    const QImage leftMask = art::mirrored(rightMask);
    set.put("enemyleft", left);
    set.put("enemyleftf", flashFrames(left, leftMask));
    set.put("enemyleftmask", leftMask);
    set.put("enemyleftshot", art::mirrored(rightShot));
    set.put("enemyleftshotf", art::mirrored(art::fitTo(art::flashOf(rightShot), rightShotMask)));
    set.put("enemyleftshotmask", art::mirrored(rightShotMask));
}
