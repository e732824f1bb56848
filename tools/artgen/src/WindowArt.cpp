// Window pictures: the upgrade shop's metal plate with its title oval and
// sunken frames, and the credits box's honeycomb parchment.
#include "Art.h"
#include "Pixel.h"

#include <QFont>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kRivet(214, 216, 222);
const QColor kRivetShade(96, 98, 106);

// Brushed metal: fine horizontal streaks over a base grey.
QImage brushedMetal(int w, int h, QColor base, std::uint32_t seed) {
    QImage img = art::opaque(w, h, base);
    art::Rng rng(seed);
    const art::WrapNoise noise(w, seed);
    for (int y = 0; y < h; ++y) {
        const double rowShade = rng.real(-6, 6);
        for (int x = 0; x < w; ++x) {
            const double streak =
                (noise.at(x * 0.08, y * 3.0, 2) - 0.5) * 14 + rowShade + rng.real(-3, 3);
            img.setPixelColor(x, y, art::scaled(base, 1.0 + streak / 255.0));
        }
    }
    return img;
}

void rivet(QPainter& p, int x, int y) {
    p.fillRect(x, y, 3, 3, kRivetShade);
    p.fillRect(x, y, 2, 2, kRivet);
    p.fillRect(x, y, 1, 1, QColor(250, 250, 250));
}

// A raised plate: light edge top-left, dark edge bottom-right, rivets in the corners.
void raisedPlate(QPainter& p, QRect r) {
    p.fillRect(r, QColor(255, 255, 255, 28));
    p.fillRect(r.left(), r.top(), r.width(), 2, QColor(236, 238, 244));
    p.fillRect(r.left(), r.top(), 2, r.height(), QColor(236, 238, 244));
    p.fillRect(r.left(), r.bottom() - 1, r.width(), 2, QColor(98, 100, 108));
    p.fillRect(r.right() - 1, r.top(), 2, r.height(), QColor(98, 100, 108));
    for (QPoint c : {r.topLeft() + QPoint(5, 5), QPoint(r.right() - 7, r.top() + 5),
                     QPoint(r.left() + 5, r.bottom() - 7), r.bottomRight() - QPoint(7, 7)})
        rivet(p, c.x(), c.y());
}

// A sunken frame around `inner`: dark edge top-left, light bottom-right.
void sunkenFrame(QPainter& p, QRect inner, int border, QColor fill) {
    const QRect outer = inner.adjusted(-border, -border, border, border);
    p.fillRect(outer, QColor(120, 122, 130));
    p.fillRect(outer.left(), outer.top(), outer.width(), 2, QColor(72, 74, 82));
    p.fillRect(outer.left(), outer.top(), 2, outer.height(), QColor(72, 74, 82));
    p.fillRect(outer.left(), outer.bottom() - 1, outer.width(), 2, QColor(232, 234, 240));
    p.fillRect(outer.right() - 1, outer.top(), 2, outer.height(), QColor(232, 234, 240));
    p.fillRect(inner, fill);
}

void titleOval(QPainter& p, QRectF oval, const QString& title) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 60));
    p.drawEllipse(oval.translated(3, 4));
    p.setBrush(QColor(230, 232, 240));
    p.drawEllipse(oval);
    const QRectF inner = oval.adjusted(5, 5, -5, -5);
    for (int y = static_cast<int>(inner.top()); y <= inner.bottom(); ++y) {
        const double t = (y - inner.top()) / inner.height();
        QPainterPath clip;
        clip.addEllipse(inner);
        p.save();
        p.setClipPath(clip);
        p.fillRect(QRectF(inner.left(), y, inner.width(), 1),
                   art::mix(QColor(90, 150, 255), QColor(14, 40, 150), t));
        p.restore();
    }
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(44);
    QPainterPath text;
    text.addText(0, 0, font, title);
    const QRectF box = text.boundingRect();
    text.translate(oval.center() - box.center());
    p.setPen(QPen(QColor(10, 20, 70), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 110));
    p.drawPath(text);
    p.setBrush(QColor(255, 255, 220));
    p.setClipPath(text);
    p.drawRect(QRectF(box.left() + oval.center().x() - box.center().x(),
                      oval.center().y() - box.height() / 2, 600, 8));
    p.setClipping(false);
}

QImage shopPicture() {
    QImage img = brushedMetal(702, 541, QColor(178, 180, 188), 5);
    QPainter p(&img);
    // Sections: stats at the top right, the weapons bar, the guns and shots.
    raisedPlate(p, QRect(394, 6, 302, 186));
    raisedPlate(p, QRect(6, 204, 690, 84));
    raisedPlate(p, QRect(6, 294, 690, 148));
    raisedPlate(p, QRect(292, 504, 138, 32));
    titleOval(p, QRectF(14, 10, 356, 88), "Upgrades");
    // Portrait and shot preview sit in dark display wells.
    sunkenFrame(p, QRect(39, 111, 41, 50), 5, QColor(26, 30, 52));
    sunkenFrame(p, QRect(107, 132, 28, 28), 5, QColor(26, 30, 52));
    // One well behind each button.
    const QPoint buttons[] = {{464, 96},  {464, 128}, {312, 516}, {464, 160}, {480, 328},
                              {480, 368}, {480, 408}, {96, 368},  {96, 328},  {96, 408}};
    for (QPoint b : buttons)
        sunkenFrame(p, QRect(b.x() - 1, b.y() - 1, 99, 19), 3, QColor(96, 98, 106));
    // Screws around the title and the wells.
    for (QPoint s : {QPoint(24, 108), QPoint(92, 108), QPoint(24, 166), QPoint(92, 166)})
        rivet(p, s.x(), s.y());
    return img;
}

QImage creditsPicture() {
    QImage img = art::opaque(475, 570, QColor(236, 226, 194));
    QPainter p(&img);
    art::crisp(p);
    // Faint honeycomb over the parchment.
    const double r = 14.0;
    const double dx = r * std::sqrt(3.0);
    p.setPen(QPen(QColor(222, 204, 156), 1));
    p.setBrush(Qt::NoBrush);
    for (int row = -1; row * r * 1.5 < 590; ++row)
        for (int col = -1; col * dx < 500; ++col) {
            const QPointF c(col * dx + (row % 2 ? dx / 2 : 0), row * r * 1.5);
            QPolygonF hex;
            for (int i = 0; i < 6; ++i) {
                const double a = M_PI / 3 * i + M_PI / 6;
                hex << c + QPointF(r * std::cos(a), r * std::sin(a));
            }
            p.drawPolygon(hex);
        }
    // Honey-gold border with a dark rim.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const QColor c = i < 2 || i > 9
                             ? QColor(120, 72, 14)
                             : art::mix(QColor(255, 204, 60), QColor(214, 140, 20), i / 10.0);
        p.setPen(QPen(c, 1));
        p.drawRect(QRect(i, i, 474 - 2 * i, 569 - 2 * i));
    }
    // A bee in each top corner, facing inwards.
    const QImage bee = beeDrawing({0, false}, 2.0);
    p.drawImage(18, 16, art::mirrored(bee));
    p.drawImage(475 - 18 - bee.width(), 16, bee);
    // The plate the "Okay" label sits on: the label stands at (184, 520) and is as wide as its
    // text, 79 px in the game's bold font.
    p.setPen(QPen(QColor(120, 72, 14), 2));
    p.setBrush(QColor(255, 214, 90));
    p.drawRoundedRect(QRect(171, 512, 105, 46), 10, 10);
    p.setPen(QPen(QColor(255, 240, 170), 2));
    p.drawLine(179, 516, 268, 516);
    return img;
}

} // namespace

void addWindowPictures(ArtSet& set) {
    set.windows["shop"] = shopPicture();
    set.windows["about"] = creditsPicture();
}
