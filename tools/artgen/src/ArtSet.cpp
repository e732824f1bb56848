/*
 * Holds the art tool's pixel rules and its writer. flatten makes drawings into sprites that are
 * pure black only where nothing was drawn. That lets maskOf read the mask back from a sprite
 * alone. fitTo and flashOf rework sprites and keep that rule. putWithMasks stores a sprite box
 * next to its derived mask box. writeArtSet saves each box frame under sprites/ and each window
 * picture under ui/.
 */
#include "ArtSet.h"

#include "BoxTable.h"

#include <QDir>

#include <algorithm>

void ArtSet::putWithMasks(const std::string& box, const std::string& mask,
                          const std::vector<QImage>& frames) {
    std::vector<QImage> masks;
    for (const QImage& frame : frames)
        masks.push_back(art::maskOf(frame));
    // Both boxes are replaced whole, not appended to.
    boxes[box] = frames;
    boxes[mask] = std::move(masks);
}

namespace art {

QImage flatten(const QImage& drawing) {
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage sprite(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = in[x];
            // Alpha below 128 counts as empty and turns pure black. Any other pixel keeps its
            // colour, with each channel raised to at least 1. For example, a drawn (0, 0, 0)
            // becomes (1, 1, 1) and still counts as solid in the mask.
            if (qAlpha(p) < 128)
                out[x] = qRgb(0, 0, 0);
            else
                out[x] = qRgb(std::max(qRed(p), 1), std::max(qGreen(p), 1), std::max(qBlue(p), 1));
        }
    }
    return sprite;
}

QImage maskOf(const QImage& sprite) {
    QImage mask(sprite.size(), QImage::Format_RGB32);
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            out[x] = (in[x] & 0xFFFFFF) == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return mask;
}

QImage fitTo(const QImage& sprite, const QImage& mask) {
    QImage fitted = sprite.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < fitted.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(fitted.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < fitted.width(); ++x) {
            // Mask black means inside the silhouette. Pixels outside are blacked out, and pixels
            // inside are lifted off black as in flatten, so the result's own mask follows the
            // given one.
            const bool inside = (m[x] & 0xFFFFFF) == 0;
            if (!inside)
                row[x] = qRgb(0, 0, 0);
            else
                row[x] = qRgb(std::max(qRed(row[x]), 1), std::max(qGreen(row[x]), 1),
                              std::max(qBlue(row[x]), 1));
        }
    }
    return fitted;
}

QImage flashOf(const QImage& sprite) {
    QImage flash = sprite.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < flash.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(flash.scanLine(y));
        for (int x = 0; x < flash.width(); ++x) {
            const QRgb p = row[x];
            // Black pixels stay black, so the flash has the same silhouette and mask as the
            // sprite.
            if ((p & 0xFFFFFF) == 0)
                continue;
            // Keep a little of the shading so the shape still reads.
            const int lum = (qRed(p) * 3 + qGreen(p) * 5 + qBlue(p) * 2) / 10;
            const int r = 255;
            const int g = std::clamp(70 + lum * 3 / 4, 1, 255);
            const int b = std::clamp(56 + lum * 3 / 4, 1, 255);
            row[x] = qRgb(r, g, b);
        }
    }
    return flash;
}

QImage mirrored(const QImage& image) {
    return image.mirrored(true, false);
}

} // namespace art

bool writeArtSet(const ArtSet& set, const QString& dir, QString* error) {
    const QDir root(dir);
    // Both output folders are made before any file is written, each relative to dir.
    if (!root.mkpath("sprites") || !root.mkpath("ui")) {
        *error = "cannot create the output folders under " + dir;
        return false;
    }
    // Every image is saved as RGB32, so any alpha is dropped. The first failing save sets error
    // and stops the whole write, which can leave earlier files already written.
    auto save = [&](const QImage& image, const QString& path) {
        if (image.convertToFormat(QImage::Format_RGB32).save(path, "PNG"))
            return true;
        *error = "cannot write " + path;
        return false;
    };
    for (const auto& [box, frames] : set.boxes) {
        for (int k = 0; k < static_cast<int>(frames.size()); ++k) {
            // The file name depends on the box's frame count as well as the frame index.
            const QString file = spriteFileName(box, static_cast<int>(frames.size()), k);
            if (!save(frames[k], root.filePath("sprites/" + file)))
                return false;
        }
    }
    for (const auto& [name, picture] : set.windows) {
        if (!save(picture, root.filePath("ui/" + QString::fromStdString(name) + ".png")))
            return false;
    }
    return true;
}
