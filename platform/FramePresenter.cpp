#include "platform/FramePresenter.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace {
// Whether the painter only shifts and scales (no turn, no mirror), as a window's painter does
// at any scale factor of the screen.
bool shiftsAndScales(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// The pixels the painter covers when it fills the rectangle (0, 0, width, height): each edge
// at the nearest whole pixel, halves up, as the painter rounds the edges of a fill.
QRect deviceRect(const QTransform& transform, int width, int height) {
    const auto edge = [](double at) { return static_cast<int>(std::floor(at + 0.5)); };
    const QRectF mapped = transform.mapRect(QRectF(0, 0, width, height));
    return QRect(QPoint(edge(mapped.left()), edge(mapped.top())),
                 QPoint(edge(mapped.right()) - 1, edge(mapped.bottom()) - 1));
}

// The image the painter writes into, when the stretch may write there too: a 32-bit image of
// its own (not shared), reached from the painter's coordinates by a shift and a scale.
QImage* writableTarget(QPainter& painter) {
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
    if (!image->isDetached() || !shiftsAndScales(painter.deviceTransform()))
        return nullptr;
    return image;
}

// Where the painter may paint, in the image's pixels.
QRegion paintableRegion(QPainter& painter, const QImage& image) {
    QRegion region = painter.paintEngine()->systemClip();
    if (region.isEmpty())
        region = image.rect();
    if (painter.hasClipping())
        region &= painter.deviceTransform().map(painter.clipRegion());
    return region;
}
} // namespace

const StretchPlan& FramePresenter::planFor(const Surface& picture, QSize size) {
    if (plan_.sourceSize() != QSize(picture.width(), picture.height()) ||
        plan_.targetSize() != size)
        plan_ = StretchPlan(picture.width(), picture.height(), size.width(), size.height());
    return plan_;
}

void FramePresenter::paint(QPainter& painter, const Surface& picture, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    if (picture.isNull()) {
        painter.fillRect(0, 0, width, height, Qt::black);
        return;
    }
    if (QImage* target = writableTarget(painter)) {
        const QRect area = deviceRect(painter.deviceTransform(), width, height);
        if (area.isEmpty())
            return;
        const StretchPlan& plan = planFor(picture, area.size());
        for (const QRect& part : paintableRegion(painter, *target))
            plan.run(picture.image(), QPoint(0, 0), *target, area.topLeft(), part);
        return;
    }
    // A painter that turns the picture, or paints elsewhere than into an image: stretch into
    // an image with the device's own pixels and let the painter draw that, pixel for pixel.
    const double ratio = painter.device()->devicePixelRatio();
    const QSize size = deviceRect(QTransform::fromScale(ratio, ratio), width, height).size();
    if (size.isEmpty())
        return;
    if (stretched_.width() != size.width() || stretched_.height() != size.height())
        stretched_ = Surface(size.width(), size.height());
    planFor(picture, size)
        .run(picture.image(), QPoint(0, 0), stretched_.image(), QPoint(0, 0),
             stretched_.image().rect());
    stretched_.image().setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), stretched_.image());
}
