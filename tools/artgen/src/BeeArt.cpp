// The player's bee: facing left and right, wings up and down, the firing
// pose with the stinger thrust forward, and the red-white hit flash.
#include "Art.h"
#include "Pixel.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor kInk(26, 17, 10);
const QColor kYellow(255, 205, 40);
const QColor kYellowShade(218, 146, 22);
const QColor kYellowLight(255, 242, 150);
const QColor kStripe(52, 34, 20);
const QColor kStripeLight(92, 64, 38);
const QColor kHead(104, 72, 44);
const QColor kHeadLight(158, 118, 74);
const QColor kWing(206, 236, 255);
const QColor kWingVein(150, 196, 236);
const QColor kWingRim(96, 140, 196);
const QColor kSting(168, 168, 182);
const QColor kStingDark(92, 92, 108);

// Every part is painted on its own layer, outlined, then stacked, so parts
// keep a dark rim where they overlap.
class BeePainter {
  public:
    // The canvas is 29 x 38 logical pixels times scale, rounded up. At scale 1.5 that gives 44 x
    // 57.
    explicit BeePainter(double scale)
        : scale_(scale), width_(static_cast<int>(std::ceil(29 * scale))),
          height_(static_cast<int>(std::ceil(38 * scale))), result_(art::canvas(width_, height_)) {}

    // Paints one part alone on a fresh canvas, scaled and with no pen. It then rims the part with
    // the given colour and stacks it on the result, so each layer covers the ones added before it.
    template <typename Paint> void layer(QColor rim, Paint paint) {
        QImage part = art::canvas(width_, height_);
        {
            QPainter p(&part);
            art::crisp(p);
            p.scale(scale_, scale_);
            p.setPen(Qt::NoPen);
            paint(p);
        }
        art::outlineInside(part, rim);
        art::stack(result_, part);
    }

    // Paints straight onto the result with no rim, for thin lines and details that must not gain
    // an outline.
    template <typename Paint> void overlay(Paint paint) {
        QPainter p(&result_);
        art::crisp(p);
        p.scale(scale_, scale_);
        p.setPen(Qt::NoPen);
        paint(p);
    }

    QImage result() const { return result_; }

  private:
    double scale_;
    int width_;
    int height_;
    QImage result_;
};

// Draws one wing rotated by angle degrees about its centre, with two vein lines. save and restore
// keep the transform, pen and brush from carrying into the next wing.
void wing(QPainter& p, QPointF centre, double rx, double ry, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setBrush(kWing);
    p.drawEllipse(QPointF(0, 0), rx, ry);
    // A pen width of 0 draws a cosmetic line one device pixel wide whatever the scale.
    p.setPen(QPen(kWingVein, 0));
    p.drawLine(QPointF(0, -ry + 1.5), QPointF(0, ry - 1.5));
    p.drawLine(QPointF(-rx * 0.5, -ry * 0.2), QPointF(rx * 0.4, ry * 0.3));
    p.restore();
}

QPainterPath bodyPath() {
    QPainterPath path;
    path.addEllipse(QPointF(15.5, 23.5), 7.6, 10.6);
    return path;
}

} // namespace

QImage beeDrawing(const BeePose& pose, double scale) {
    BeePainter bee(scale);

    // Wings behind the body: raised on frame 0, swept down on frame 1.
    bee.layer(kWingRim, [&](QPainter& p) {
        if (pose.wingFrame == 0) {
            wing(p, {21.0, 7.5}, 4.2, 7.2, 22);
            wing(p, {25.0, 11.0}, 3.0, 5.4, 40);
        } else {
            wing(p, {22.5, 17.0}, 6.4, 3.6, 18);
            wing(p, {23.5, 22.0}, 4.8, 2.6, 34);
        }
    });

    // Striped body, lit from the upper left.
    bee.layer(kInk, [&](QPainter& p) {
        const QPainterPath body = bodyPath();
        // The clip keeps the highlight ellipse and the stripes inside the body, so the stripes'
        // full 20-pixel width never sticks out.
        p.setClipPath(body);
        p.fillPath(body, kYellowShade);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(14.2, 22.4), 6.6, 9.6);
        // Each of the three stripes is 2.6 rows tall, and a short lighter band sits on its top
        // row.
        for (int top : {18, 23, 28}) {
            p.fillRect(QRectF(6, top, 20, 2.6), kStripe);
            p.fillRect(QRectF(9, top, 4, 1), kStripeLight);
        }
        p.fillRect(QRectF(6, 32, 20, 4), kStripe);
        p.setBrush(kYellowLight);
        p.drawEllipse(QPointF(11.3, 15.8), 1.4, 1.6);
    });

    // Stinger: hanging down, or thrust forward while firing.
    bee.layer(kInk, [&](QPainter& p) {
        // The stinger is its own layer so it gets an ink rim where it crosses the body above it.
        p.setBrush(kSting);
        if (pose.shooting)
            p.drawPolygon(QPolygonF({{12.0, 31.0}, {17.5, 33.0}, {10.0, 38.0}}));
        else
            p.drawPolygon(QPolygonF({{12.6, 32.0}, {18.6, 32.0}, {15.6, 38.0}}));
    });
    bee.overlay([&](QPainter& p) {
        p.setPen(QPen(kStingDark, 0));
        if (pose.shooting)
            p.drawLine(QPointF(14.0, 33.0), QPointF(12.0, 35.0));
        else
            p.drawLine(QPointF(15.5, 33.0), QPointF(15.5, 35.0));
    });

    // Legs tucked under the front of the body.
    bee.overlay([&](QPainter& p) {
        p.setPen(QPen(kStripeLight, 0));
        p.drawPolyline(QPolygonF({{9.0, 24.0}, {6.0, 26.0}, {6.0, 28.0}}));
        p.drawPolyline(QPolygonF({{10.0, 29.0}, {7.0, 31.0}, {7.0, 33.0}}));
    });

    // Head with antennae and a big eye looking ahead.
    bee.layer(kInk, [&](QPainter& p) {
        p.setBrush(kHead);
        p.drawEllipse(QPointF(9.5, 10.0), 6.1, 6.1);
        p.setBrush(kHeadLight);
        p.drawEllipse(QPointF(11.5, 7.0), 2.0, 1.4);
    });
    bee.overlay([&](QPainter& p) {
        p.setPen(QPen(kHead, 0));
        p.drawLine(QPointF(7.0, 4.0), QPointF(4.0, 1.0));
        p.drawLine(QPointF(11.0, 4.0), QPointF(13.0, 1.0));
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(2.6, 0, 2, 2), kHeadLight);
        p.fillRect(QRectF(12.6, 0, 2, 2), kHeadLight);
        // The eye: narrowed under a brow while firing.
        const double eyeTop = pose.shooting ? 8.0 : 7.0;
        p.fillRect(QRectF(5, eyeTop, 4, 11 - eyeTop + 1), QColor(250, 250, 250));
        p.fillRect(QRectF(5, 9, 2, 2), QColor(12, 12, 30));
        if (pose.shooting)
            p.fillRect(QRectF(4, 7, 6, 1), QColor(238, 190, 60));
        p.fillRect(QRectF(6, 14, 3, 1), QColor(226, 110, 96));
    });

    // Muzzle flash at the stinger's tip.
    if (pose.shooting) {
        bee.overlay([&](QPainter& p) {
            const QColor hot(255, 250, 210);
            const QColor warm(255, 196, 60);
            // The warm pixels ring the tip, and the hot cross drawn after them covers its centre.
            for (auto [x, y] :
                 {std::pair{8, 36}, {12, 36}, {10, 34}, {9, 35}, {11, 35}, {9, 37}, {11, 37}})
                p.fillRect(QRectF(x, y, 1, 1), warm);
            p.fillRect(QRectF(10, 35, 1, 3), hot);
            p.fillRect(QRectF(9, 36, 3, 1), hot);
        });
    }
    return bee.result();
}

void addBees(ArtSet& set) {
    for (bool shooting : {false, true}) {
        std::vector<QImage> left;
        std::vector<QImage> right;
        for (int frame = 0; frame < 2; ++frame) {
            // frame is the wing frame. The right-facing frame is the mirror of the flattened left
            // one, so both directions have matching pixels and masks.
            const QImage drawing = beeDrawing({frame, shooting});
            left.push_back(art::flatten(drawing));
            right.push_back(art::mirrored(left.back()));
        }
        // The names come out as beeleft, beeleftmask and beeleftf, with s after beeleft for the
        // firing pose, for example beelefts and beeleftsf.
        const std::string s = shooting ? "s" : "";
        set.putWithMasks("beeleft" + s, "beeleft" + s + "mask", left);
        set.putWithMasks("beeright" + s, "beeright" + s + "mask", right);
        std::vector<QImage> leftFlash;
        std::vector<QImage> rightFlash;
        for (int frame = 0; frame < 2; ++frame) {
            // Each flash is cut to its own frame's mask, so the hit frames keep the bee's exact
            // silhouette.
            leftFlash.push_back(art::fitTo(art::flashOf(left[frame]), art::maskOf(left[frame])));
            rightFlash.push_back(art::fitTo(art::flashOf(right[frame]), art::maskOf(right[frame])));
        }
        set.put("beeleft" + s + "f", leftFlash);
        set.put("beeright" + s + "f", rightFlash);
    }
}

void addIcon(ArtSet& set) {
    QImage icon = art::opaque(64, 64, QColor(24, 30, 64));
    {
        QPainter p(&icon);
        art::crisp(p);
        // A honeycomb cell behind the bee.
        QPolygonF hex;
        // Six corners 60 degrees apart, at radius 30 about the icon's centre (32, 32). The first
        // corner is (62, 32).
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI / 3 * i;
            hex << QPointF(32 + 30 * std::cos(a), 32 + 30 * std::sin(a));
        }
        p.setPen(QPen(QColor(150, 96, 16), 2));
        p.setBrush(QColor(250, 180, 50));
        p.drawPolygon(hex);
        // At scale 1.5 the bee is 44 x 57, so it is drawn at (11, 5): centred, then moved 1 right
        // and 2 down. Mirroring turns it to face right.
        const QImage bee = art::mirrored(beeDrawing({0, false}, 1.5));
        p.drawImage((64 - bee.width()) / 2 + 1, (64 - bee.height()) / 2 + 2, bee);
    }
    // The icon goes into the window pictures, so writeArtSet saves it under ui/ and not as a
    // sprite box.
    set.windows["icon"] = icon;
}
