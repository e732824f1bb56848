// The title logo: the game's name in fiery lettering with a heavy outline,
// a drop shadow and flames licking up from the letters.
#include "Art.h"
#include "Pixel.h"

#include <QFont>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kWidth = 515;
constexpr int kHeight = 192;

QPainterPath lettering() {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath text;
    text.addText(0, 0, font, "Scorchvale");
    // Lean the letters forward and fit them into the logo's box.
    QTransform lean;
    lean.shear(-0.18, 0);
    text = lean.map(text);
    const QRectF box = text.boundingRect();
    const QRectF target(22, 56, kWidth - 44, 100);
    QTransform fit;
    fit.translate(target.left(), target.top());
    fit.scale(target.width() / box.width(), target.height() / box.height());
    fit.translate(-box.left(), -box.top());
    return fit.map(text);
}

// Flame tongues rising from the tops of the letters.
void flames(QPainter& p, const QPainterPath& text) {
    art::Rng rng(31337);
    const QRectF box = text.boundingRect();
    for (double x = box.left() + 8; x < box.right() - 8; x += rng.real(9, 16)) {
        // Find the letter top under this column.
        double top = box.bottom();
        for (double y = box.top(); y < box.bottom(); y += 1.0)
            if (text.contains(QPointF(x, y))) {
                top = y;
                break;
            }
        if (top >= box.bottom() - 10)
            continue;
        const double h = rng.real(16, 44);
        const double w = rng.real(5, 9);
        const double lean = rng.real(-4, 6);
        const QPointF base(x, top + 6);
        p.setBrush(QColor(210, 50, 24));
        p.drawPolygon(
            QPolygonF({base + QPointF(-w, 0), base + QPointF(-w * 0.5 + lean * 0.5, -h * 0.55),
                       base + QPointF(lean, -h), base + QPointF(w * 0.6 + lean * 0.4, -h * 0.5),
                       base + QPointF(w, 0)}));
        p.setBrush(QColor(255, 150, 40));
        p.drawPolygon(QPolygonF({base + QPointF(-w * 0.6, 0), base + QPointF(lean * 0.6, -h * 0.65),
                                 base + QPointF(w * 0.6, 0)}));
        p.setBrush(QColor(255, 232, 120));
        p.drawPolygon(QPolygonF({base + QPointF(-w * 0.3, 0), base + QPointF(lean * 0.3, -h * 0.3),
                                 base + QPointF(w * 0.3, 0)}));
    }
}

// Fire colours in hard bands from the top of the letters to their feet.
QColor bandColour(double t) {
    const QColor bands[] = {QColor(255, 250, 190), QColor(255, 226, 96), QColor(255, 180, 50),
                            QColor(255, 128, 30),  QColor(230, 76, 24),  QColor(176, 36, 20)};
    const int i = std::clamp(static_cast<int>(t * 6), 0, 5);
    return bands[i];
}

} // namespace

void addLogo(ArtSet& set) {
    const QPainterPath text = lettering();
    const QRectF box = text.boundingRect();
    QImage logo = art::canvas(kWidth, kHeight);
    {
        QPainter p(&logo);
        art::crisp(p);
        p.setPen(Qt::NoPen);
        flames(p, text);
        // Shadow, then the thick dark outline.
        p.setBrush(QColor(44, 12, 10));
        p.drawPath(text.translated(7, 7));
        p.setPen(QPen(QColor(44, 12, 10), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(text.translated(7, 7));
        p.setPen(QPen(QColor(26, 8, 6), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(text);
        p.setPen(QPen(QColor(120, 30, 16), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(text);
        p.setPen(Qt::NoPen);
        // Bevel: a pale rim top-left, the banded fire fill nudged down-right.
        p.setBrush(QColor(255, 252, 220));
        p.drawPath(text);
        p.setClipPath(text.translated(1.5, 2.5));
        for (int y = static_cast<int>(box.top()); y <= static_cast<int>(box.bottom()) + 3; ++y)
            p.fillRect(QRectF(0, y, kWidth, 1), bandColour((y - box.top()) / box.height()));
        // A glint across the upper letters.
        p.setClipPath(text);
        p.fillRect(QRectF(0, box.top() + box.height() * 0.22, kWidth, 2), QColor(255, 255, 236));
    }
    const QImage sprite = art::flatten(logo);
    set.put("imgscvl", sprite);
    set.put("imgscvlm", art::maskOf(sprite));
}
