#include "platform/FramePresenter.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace {
// The image the painter writes into, when the stretch may write there too: a 32-bit image
// of its own (not shared), reached from the painter's coordinates by a whole-pixel shift.
QImage* writableTarget(QPainter& painter, QPoint& offset) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return nullptr;
    }
    const QTransform transform = painter.deviceTransform();
    if (!image->isDetached() || transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()))
        return nullptr;
    offset = QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    return image;
}

// Where the painter may paint, in the image's coordinates.
QRegion paintableRegion(QPainter& painter, const QImage& image, QPoint offset) {
    QRegion region = painter.paintEngine()->systemClip();
    if (region.isEmpty())
        region = image.rect();
    if (painter.hasClipping())
        region &= painter.clipRegion().translated(offset);
    return region;
}
} // namespace

const StretchPlan& FramePresenter::planFor(const Surface& picture, int width, int height) {
    if (plan_.sourceSize() != QSize(picture.width(), picture.height()) ||
        plan_.targetSize() != QSize(width, height))
        plan_ = StretchPlan(picture.width(), picture.height(), width, height);
    return plan_;
}

void FramePresenter::paint(QPainter& painter, const Surface& picture, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    if (picture.isNull()) {
        painter.fillRect(0, 0, width, height, Qt::black);
        return;
    }
    const StretchPlan& plan = planFor(picture, width, height);
    QPoint offset;
    if (QImage* target = writableTarget(painter, offset)) {
        for (const QRect& part : paintableRegion(painter, *target, offset))
            plan.run(picture.image(), QPoint(0, 0), *target, offset, part);
        return;
    }
    // A painter that scales, or paints elsewhere than into an image: stretch into an image of
    // the window's size and let the painter draw that.
    if (stretched_.width() != width || stretched_.height() != height)
        stretched_ = Surface(width, height);
    plan.run(picture.image(), QPoint(0, 0), stretched_.image(), QPoint(0, 0),
             stretched_.image().rect());
    painter.drawImage(QPoint(0, 0), stretched_.image());
}
