#include "sprites/frmPics.h"

#include <QImage>
#include <QPainter>
#include <QtDebug>

namespace {
// A picture as its box holds it: the bitmap, padded by 4 px on the right and at the bottom.
Surface boxed(const SpriteBox& box, const QString& resource) {
    const QColor padding = box.mask ? Qt::white : Qt::black;
    Surface surface(box.width + 4, box.height + 4, padding);
    QImage bitmap(resource);
    if (bitmap.isNull()) {
        qWarning("sprite picture %s is missing", qPrintable(resource));
        return surface;
    }
    // Only the bitmap's own size is taken, whatever the file holds.
    Surface picture(bitmap);
    Surface blank(box.width, box.height, padding);
    surface.blit(0, 0, box.width, box.height, blank, 0, 0, RasterOp::Copy);
    surface.blit(0, 0, box.width, box.height, picture, 0, 0, RasterOp::Copy);
    return surface;
}

QString resourceOf(const SpriteBox& box, int frame) {
    if (box.frames == 1)
        return QStringLiteral(":/sprites/%1.png").arg(box.name);
    return QStringLiteral(":/sprites/%1_%2.png").arg(box.name).arg(frame);
}
} // namespace

frmPics::frmPics() : Form(QStringLiteral("frmPics"), 1, 1) {}

void frmPics::Form_Load() {
    boxes_.clear();
    for (const SpriteBox& box : spriteBoxes())
        boxes_.insert(box.name, Loaded{box, std::vector<Surface>(static_cast<size_t>(box.frames))});
}

void frmPics::Form_Unload() {
    boxes_.clear();
}

frmPics::Loaded& frmPics::find(const QString& box) {
    load();
    auto it = boxes_.find(box);
    if (it == boxes_.end()) {
        // Asking for a box the store does not have is a fault of the caller.
        qFatal("the sprite store has no box %s", qPrintable(box));
    }
    return *it;
}

const Surface& frmPics::pic(const QString& box, int frame) {
    Loaded& loaded = find(box);
    const int index = std::clamp(frame, 0, static_cast<int>(loaded.frames.size()) - 1);
    Surface& picture = loaded.frames[static_cast<size_t>(index)];
    if (picture.isNull())
        picture = boxed(loaded.box, resourceOf(loaded.box, index));
    return picture;
}

int frmPics::ScaleWidth(const QString& box) {
    return find(box).box.width;
}

int frmPics::ScaleHeight(const QString& box) {
    return find(box).box.height;
}

int frmPics::frames(const QString& box) {
    return find(box).box.frames;
}
