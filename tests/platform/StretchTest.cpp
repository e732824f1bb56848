#include "platform/FramePresenter.h"
#include "platform/StretchPlan.h"
#include "platform/Surface.h"
#include "tests/support/Painted.h"
#include "tests/support/ReferenceStretch.h"

#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {
struct Sizes {
    QSize from, to;
};

// The game's frames over their windows at design size, maximised and on common screens;
// odd sizes, shrinking, a single pixel, and sizes where the fixed-point steps drift farthest.
const std::vector<Sizes> stretchSizes = {
    {{319, 357}, {324, 359}},   {{319, 357}, {1280, 1001}}, {{319, 357}, {1920, 1080}},
    {{319, 357}, {2559, 1439}}, {{319, 357}, {331, 365}},   {{319, 357}, {319, 357}},
    {{319, 357}, {160, 170}},   {{512, 517}, {517, 523}},   {{512, 517}, {1280, 1024}},
    {{512, 517}, {1366, 768}},  {{512, 517}, {1000, 777}},  {{3, 5}, {7, 11}},
    {{7, 2}, {5, 9}},           {{1, 1}, {13, 3}},          {{5, 5}, {1, 1}},
};

std::string named(const Sizes& s) {
    return QStringLiteral("%1x%2 over %3x%4")
        .arg(s.from.width())
        .arg(s.from.height())
        .arg(s.to.width())
        .arg(s.to.height())
        .toStdString();
}

// The painter's own plain-copy stretch, as the windows drew their frames before.
QImage painterStretch(const QImage& source, QRect from, QSize to) {
    QImage out(to, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), to), source, from);
    return out;
}
} // namespace

// The stretch shows every pixel a plain pixel-by-pixel nearest-neighbour shows, which is also
// what the painter's stretch showed: the picture stays the same to the pixel.
TEST(Stretch, MatchesThePlainNearestNeighbourAtEverySize) {
    for (const Sizes& s : stretchSizes) {
        // A frame larger than the part that is stretched, as pic1 is smaller than the frame.
        const QImage frame = numberedPicture(s.from.width() + 5, s.from.height() + 2);
        const QRect from(QPoint(0, 0), s.from);
        const QImage reference = referenceStretch(frame, from, s.to);
        Surface target(s.to.width(), s.to.height(), Qt::magenta);
        target.stretch(0, 0, s.to.width(), s.to.height(), Surface(frame), 0, 0, s.from.width(),
                       s.from.height());
        EXPECT_EQ(target.image(), reference) << named(s);
        EXPECT_EQ(painterStretch(frame, from, s.to), reference) << named(s);
    }
}

// A source rectangle away from the corner, a target rectangle away from the corner, and the
// parts of a stretch that fall outside the target or would read outside the source.
TEST(Stretch, KeepsToItsRectanglesAndToBothImages) {
    const QImage picture = numberedPicture(10, 8);
    const QImage reference = referenceStretch(picture, QRect(2, 1, 6, 5), QSize(13, 11));
    struct Case {
        const char* name;
        QRect target;     // where the stretch goes
        QRect sourceRect; // what it takes
        QRect drawn;      // the target pixels drawn, from the reference at their offset
    };
    const std::vector<Case> cases = {
        {"inside", QRect(4, 3, 13, 11), QRect(2, 1, 6, 5), QRect(4, 3, 13, 11)},
        {"beyond the target's right and bottom", QRect(12, 14, 13, 11), QRect(2, 1, 6, 5),
         QRect(12, 14, 8, 6)},
        {"above and left of the target", QRect(-5, -4, 13, 11), QRect(2, 1, 6, 5),
         QRect(0, 0, 8, 7)},
    };
    for (const Case& c : cases) {
        Surface target(20, 20, Qt::magenta);
        target.stretch(c.target.x(), c.target.y(), c.target.width(), c.target.height(),
                       Surface(picture), c.sourceRect.x(), c.sourceRect.y(), c.sourceRect.width(),
                       c.sourceRect.height());
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const QRgb want = c.drawn.contains(x, y)
                                      ? reference.pixel(x - c.target.x(), y - c.target.y())
                                      : QColor(Qt::magenta).rgb();
                ASSERT_EQ(target.image().pixel(x, y), want) << c.name << " at " << x << "," << y;
            }
    }
}

// The window's paint: the picture stretched straight into the image the painter draws on,
// shifted as the painter is (a menu bar above the client area), only inside the painter's clip,
// and opaque in every 32-bit format.
TEST(Stretch, PresenterPaintsThePictureWhereThePainterMayPaint) {
    const QImage frame = numberedPicture(319, 357);
    const Surface picture(frame);
    const QSize client(700, 500);
    const QImage reference = referenceStretch(frame, frame.rect(), client);
    const QRgb untouched = QColor(Qt::magenta).rgba();
    FramePresenter presenter;

    for (QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        QImage store(720, 530, format);
        store.fill(Qt::magenta);
        const QPoint offset(3, 21);
        const QRegion clip = QRegion(0, 0, 300, 200) + QRegion(400, 250, 300, 300);
        {
            QPainter painter(&store);
            painter.translate(offset);
            painter.setClipRegion(clip);
            presenter.paint(painter, picture, client.width(), client.height());
        }
        for (int y = 0; y < store.height(); ++y)
            for (int x = 0; x < store.width(); ++x) {
                const QPoint at = QPoint(x, y) - offset;
                const QRgb want = clip.contains(at) && QRect(QPoint(), client).contains(at)
                                      ? reference.pixel(at)
                                      : untouched;
                ASSERT_EQ(store.pixel(x, y), want) << format << " at " << x << "," << y;
            }
    }
}

// On a screen with a scale factor the window's backing store has that many more pixels, and
// the picture is stretched over the client area's own pixels there: the plain nearest-neighbour
// stretch to the screen's pixels, not a stretch to the window's size scaled once more. The
// client area's edges fall on the pixels the painter fills for it, also where a menu bar of 21
// pixels puts its top between two screen pixels (31.5 at 1.5). The same holds for a painter that
// does not draw into an image (a window grabbed into a pixmap).
TEST(Stretch, PresenterWritesTheScreensPixelsAtEveryScale) {
    const QImage frame = numberedPicture(319, 357);
    const Surface picture(frame);
    const QSize client(701, 499);
    const int menuBar = 21;
    const auto pixel = [](double at) { return static_cast<int>(std::floor(at + 0.5)); };
    FramePresenter presenter;
    for (const double scale : {1.0, 1.5, 2.0}) {
        const QRect area(QPoint(0, pixel(menuBar * scale)),
                         QPoint(pixel(client.width() * scale) - 1,
                                pixel((menuBar + client.height()) * scale) - 1));
        const QImage reference = referenceStretch(frame, frame.rect(), area.size());

        QImage store(pixel(720 * scale), pixel(530 * scale), QImage::Format_RGB32);
        store.setDevicePixelRatio(scale);
        store.fill(Qt::magenta);
        {
            QPainter painter(&store);
            painter.translate(0, menuBar);
            presenter.paint(painter, picture, client.width(), client.height());
        }
        for (int y = 0; y < store.height(); ++y)
            for (int x = 0; x < store.width(); ++x) {
                const QRgb want = area.contains(x, y)
                                      ? reference.pixel(QPoint(x, y) - area.topLeft())
                                      : QColor(Qt::magenta).rgba();
                ASSERT_EQ(store.pixel(x, y), want) << scale << " at " << x << "," << y;
            }

        const QSize whole = devicePixels(client, scale);
        QPixmap grabbed(whole);
        grabbed.setDevicePixelRatio(scale);
        {
            QPainter painter(&grabbed);
            presenter.paint(painter, picture, client.width(), client.height());
        }
        EXPECT_EQ(grabbed.toImage().convertToFormat(QImage::Format_RGB32),
                  referenceStretch(frame, frame.rect(), whole))
            << scale;
    }
}
