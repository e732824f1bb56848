// The player's sixteen shots: four guns (orb, throwing star, electric spark,
// psychic swirl) by four shot types. A stronger type is bigger, hotter and
// more decorated; the two frames pulse or spin.
#include "Art.h"
#include "Pixel.h"

#include <cmath>

namespace {

struct Tier {
    int size;  // bitmap width and height
    int level; // 0 Regular, 1 Mega, 2 Giga, 3 Omega
};

// Half the size as a double; for an even size such as 14 this is 7.0, the corner shared by the
// four middle pixels, which is why pixel centres are taken at x + 0.5.
double centreOf(int size) {
    return size / 2.0;
}

// Rings of colour from the centre out, with a crisp edge at `radius`.
void rings(QImage& img, double radius, const std::vector<QColor>& colours) {
    const double c = centreOf(img.width());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Distance is measured from the pixel's centre, so in a 10 px image (c = 5) pixel 4
            // lies 0.5 from the centre along that axis.
            const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
            // The colour index is the fraction of the radius times the colour count, clamped so d
            // == radius still picks the last colour; with three colours and radius 4, d = 2 gives
            // index 1.
            if (d <= radius)
                art::plot(
                    img, x, y,
                    colours[std::min(colours.size() - 1, size_t(d / radius * colours.size()))]);
        }
}

// A dotted halo around a shot: every other pixel on a circle.
void halo(QImage& img, double radius, QColor colour, int phase) {
    const double c = centreOf(img.width());
    // Thirty-two evenly spaced angles; half are skipped, and phase 1 skips the other half, so
    // alternating the phase between frames makes the dots crawl.
    for (int i = 0; i < 32; ++i) {
        if ((i + phase) % 2)
            continue;
        const double a = 2 * M_PI * i / 32;
        art::plot(img, int(c + radius * std::cos(a)), int(c + radius * std::sin(a)), colour);
    }
}

// Straight rays from the centre: `count` of them, turned by `turn` radians.
void rays(QImage& img, int count, double from, double to, double turn, QColor colour) {
    const double c = centreOf(img.width());
    for (int i = 0; i < count; ++i) {
        const double a = turn + 2 * M_PI * i / count;
        // Half-pixel steps keep consecutive points close enough that a ray leaves no gaps at
        // slanted angles.
        for (double d = from; d <= to; d += 0.5)
            art::plot(img, int(c + d * std::cos(a)), int(c + d * std::sin(a)), colour);
    }
}

// --- Regular gun: an energy orb that pulses --------------------------------
QImage orb(Tier t, int frame) {
    QImage img = art::canvas(t.size, t.size);
    // Frame 0 shrinks the radius by 1.2 and frame 1 by 0.4, so the orb swells 0.8 px between
    // frames; for size 10 that is 3.8 against 4.6.
    const double r = t.size / 2.0 - (frame == 0 ? 1.2 : 0.4);
    switch (t.level) {
    case 0:
        rings(img, r - 0.6, {QColor(255, 255, 255), QColor(130, 226, 255), QColor(40, 116, 240)});
        break;
    case 1:
        rings(img, r,
              {QColor(255, 255, 255), QColor(170, 255, 236), QColor(50, 210, 200),
               QColor(24, 120, 170)});
        // Only frame 0 gets the halo, at r + 0.8 = 4.6 for size 10, so the halo blinks as the orb
        // pulses.
        if (frame == 0)
            halo(img, r + 0.8, QColor(120, 255, 230), 0);
        break;
    case 2:
        // Rays come first so the rings cover their inner ends; they start 3 px out, and frame 1
        // turns them 45 degrees, alternating a cross with an X.
        rays(img, 4, 3, t.size / 2.0, frame == 0 ? 0 : M_PI / 4, QColor(200, 240, 255));
        rings(img, r - 1.5,
              {QColor(255, 255, 255), QColor(190, 240, 255), QColor(90, 170, 255),
               QColor(40, 80, 230)});
        break;
    default:
        // Order matters because plot overwrites rather than blends: halo, then eight rays turning
        // 22.5 degrees on frame 1, then the rings over both.
        halo(img, t.size / 2.0 - 0.5, QColor(190, 110, 255), frame);
        rays(img, 8, 3, t.size / 2.0, frame == 0 ? 0 : M_PI / 8, QColor(255, 220, 255));
        rings(img, r - 1.2,
              {QColor(255, 255, 255), QColor(255, 236, 255), QColor(240, 150, 255),
               QColor(170, 90, 255), QColor(96, 50, 220)});
        break;
    }
    return art::flatten(img);
}

// --- Ninja gun: a throwing star that spins ---------------------------------
QImage ninjaStar(Tier t, int frame) {
    struct Look {
        int points;
        QColor light;
        QColor dark;
        QColor centre;
    };
    const Look looks[] = {
        {4, QColor(230, 234, 242), QColor(112, 118, 134), QColor(60, 60, 72)},
        {4, QColor(200, 226, 255), QColor(70, 100, 180), QColor(80, 200, 255)},
        {6, QColor(255, 226, 120), QColor(176, 116, 28), QColor(255, 250, 210)},
        {8, QColor(255, 150, 110), QColor(168, 30, 40), QColor(255, 250, 230)},
    };
    // Levels 0 and 1 share four points, level 2 has six and level 3 eight; the table has four
    // entries, so level must stay in 0..3.
    const Look& look = looks[t.level];
    QImage img = art::canvas(t.size, t.size);
    const double c = centreOf(t.size);
    const double outer = t.size / 2.0 - 0.3;
    // Blade bases sit at 40% of the tip radius, or 42% from level 2; for size 14, outer is 6.7 and
    // the bases lie at 2.68.
    const double inner = t.level >= 2 ? outer * 0.42 : outer * 0.4;
    // Frame 1 turns the star by half the angle between tips, 45 degrees for four points, so the
    // two frames read as a spin.
    const double turn = frame == 0 ? 0.0 : M_PI / look.points;
    // The dark red disc is drawn before the blades so they cover all of it but the gaps between
    // them.
    if (t.level == 3)
        rings(img, outer * 0.62, {QColor(120, 20, 30)});
    QPainter p(&img);
    art::crisp(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < look.points; ++i) {
        // Subtracting pi/2 puts the first tip straight up on frame 0, since y grows downward.
        const double a = turn + 2 * M_PI * i / look.points - M_PI / 2;
        // Half the angle between tips, so each blade's right base corner lands exactly on the next
        // blade's left one and the blades join without gaps.
        const double side = M_PI / look.points;
        const QPointF tip(c + outer * std::cos(a), c + outer * std::sin(a));
        const QPointF left(c + inner * std::cos(a - side), c + inner * std::sin(a - side));
        const QPointF right(c + inner * std::cos(a + side), c + inner * std::sin(a + side));
        // Each blade has a lit half and a shaded half.
        p.setBrush(look.light);
        // The two triangles of a blade share the centre-to-tip edge: light on the left, dark on
        // the right.
        p.drawPolygon(QPolygonF({QPointF(c, c), left, tip}));
        p.setBrush(look.dark);
        p.drawPolygon(QPolygonF({QPointF(c, c), tip, right}));
    }
    p.setBrush(look.centre);
    p.drawEllipse(QPointF(c, c), t.level >= 2 ? 1.6 : 1.2, t.level >= 2 ? 1.6 : 1.2);
    p.end();
    return art::flatten(img);
}

// --- Shocker gun: a ball of crackling electricity --------------------------
QImage spark(Tier t, int frame) {
    struct Look {
        int bolts;
        double core;
        QColor bolt;
        QColor coreOuter;
    };
    const Look looks[] = {
        {4, 2.2, QColor(255, 236, 80), QColor(255, 210, 40)},
        {6, 2.8, QColor(255, 246, 150), QColor(255, 190, 40)},
        {6, 3.2, QColor(140, 240, 255), QColor(60, 170, 255)},
        {8, 3.6, QColor(226, 170, 255), QColor(160, 80, 255)},
    };
    const Look& look = looks[t.level];
    QImage img = art::canvas(t.size, t.size);
    const double c = centreOf(t.size);
    // The seed mixes level and frame (level 2, frame 1 gives 521), so each of the eight spark
    // frames gets its own fixed bolt pattern and reruns repeat it.
    art::Rng rng(500 + t.level * 10 + frame);
    if (t.level >= 2)
        halo(img, t.size / 2.0 - 0.6, look.coreOuter, frame);
    // Jagged bolts wander outward from the core.
    for (int i = 0; i < look.bolts; ++i) {
        // Bolts start evenly spread, each jittered by up to 0.3 rad, and frame 1 turns all of them
        // by 0.4 rad.
        double a = 2 * M_PI * i / look.bolts + rng.real(-0.3, 0.3) + frame * 0.4;
        double x = c;
        double y = c;
        const double length = t.size / 2.0 - 0.3;
        // Each step turns randomly by up to 0.6 rad and moves one pixel; the walk stops after
        // `length` steps or when it leaves the circle of that radius, whichever comes first.
        for (double d = 0; d < length; d += 1.0) {
            a += rng.real(-0.6, 0.6);
            x += std::cos(a);
            y += std::sin(a);
            if (std::hypot(x - c, y - c) > length)
                break;
            art::plot(img, int(x), int(y), look.bolt);
        }
    }
    // The core goes on last, over the bolt roots, and is 0.5 px larger on frame 1 so it flickers
    // with the bolts.
    rings(img, look.core + (frame == 1 ? 0.5 : 0.0),
          {QColor(255, 255, 255), QColor(255, 255, 220), look.coreOuter});
    return art::flatten(img);
}

// --- Psychic gun: a spiralling swirl of energy -----------------------------
QImage swirl(Tier t, int frame) {
    struct Look {
        int arms;
        QColor inner;
        QColor mid;
        QColor outer;
    };
    const Look looks[] = {
        {2, QColor(255, 170, 236), QColor(220, 80, 200), QColor(140, 40, 160)},
        {3, QColor(255, 190, 250), QColor(236, 96, 230), QColor(150, 50, 190)},
        {3, QColor(255, 220, 255), QColor(200, 120, 255), QColor(110, 60, 220)},
        {4, QColor(255, 255, 255), QColor(150, 230, 255), QColor(210, 80, 255)},
    };
    const Look& look = looks[t.level];
    QImage img = art::canvas(t.size, t.size);
    const double c = centreOf(t.size);
    const double radius = t.size / 2.0 - 0.2;
    if (t.level >= 2)
        halo(img, radius - 0.3, look.outer, frame);
    // A shift of 0.5 is half a stripe period, so frame 1 swaps lit and empty bands.
    const double phase = frame * 0.5;
    for (int y = 0; y < t.size; ++y)
        for (int x = 0; x < t.size; ++x) {
            const double dx = x + 0.5 - c;
            const double dy = y + 0.5 - c;
            const double d = std::hypot(dx, dy);
            if (d > radius - 0.5)
                continue;
            // Angle gives `arms` stripes per revolution and distance adds 1.1 turns from centre to
            // rim, bending the stripes into spiral arms.
            const double turns =
                std::atan2(dy, dx) / (2 * M_PI) * look.arms + d / radius * 1.1 + phase;
            const double f = turns - std::floor(turns);
            // Only the first 45% of each period is drawn, leaving gaps between arms; pixels within
            // 1.6 of the centre are always drawn, so the middle stays solid.
            if (f > 0.45 && d > 1.6)
                continue;
            const double k = d / radius;
            art::plot(img, x, y, k < 0.35 ? look.inner : k < 0.7 ? look.mid : look.outer);
        }
    // A white core whose radius grows 0.4 per level, from 1.2 to 2.4.
    rings(img, 1.2 + t.level * 0.4, {QColor(255, 255, 255), look.inner});
    return art::flatten(img);
}

// Draws frames 0 and 1 with the same tier and passes both to the set under the picture and mask
// names.
template <typename Draw>
void addShot(ArtSet& set, const std::string& box, const std::string& mask, Tier t, Draw draw) {
    set.putWithMasks(box, mask, {draw(t, 0), draw(t, 1)});
}

} // namespace

// Each gun gets tiers 0 to 3 in order; only the first two orbs are 10 px and only the Omega star
// is 16 px.
void addGunShots(ArtSet& set) {
    addShot(set, "shot", "shotmask", {10, 0}, orb);
    addShot(set, "shot2", "shot2mask", {10, 1}, orb);
    addShot(set, "shot3", "shot3mask", {14, 2}, orb);
    addShot(set, "shot4", "shot4mask", {14, 3}, orb);
    addShot(set, "imgnsr", "imgnsrm", {14, 0}, ninjaStar);
    addShot(set, "imgnsm", "imgnsmm", {14, 1}, ninjaStar);
    addShot(set, "imgnsg", "imgnsgm", {14, 2}, ninjaStar);
    addShot(set, "imgnso", "imgnsom", {16, 3}, ninjaStar);
    addShot(set, "imgssr", "imgssrm", {14, 0}, spark);
    addShot(set, "imgssm", "imgssmm", {14, 1}, spark);
    addShot(set, "imgssg", "imgssgm", {14, 2}, spark);
    addShot(set, "imgsso", "imgssom", {14, 3}, spark);
    addShot(set, "imgpsr", "imgpsrm", {14, 0}, swirl);
    addShot(set, "imgpsm", "imgpsmm", {14, 1}, swirl);
    addShot(set, "imgpsg", "imgpsgm", {14, 2}, swirl);
    addShot(set, "imgpso", "imgpsom", {14, 3}, swirl);
}
