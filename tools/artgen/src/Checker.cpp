// Verifies an assets folder against the sprite store's table: every file
// present at its bitmap size, masks pure black and white, and each mask
// black exactly where the sprites drawn with it are not black.
#include "BoxTable.h"
#include "Tools.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <set>

namespace {

// Collects problems for one run. Each problem is printed to stderr at once, indented by two
// spaces, and counted.
class Report {
  public:
    void problem(const QString& text) {
        std::fprintf(stderr, "  %s\n", qPrintable(text));
        ++count_;
    }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

// Only the RGB bits are compared and the alpha byte is ignored, so any alpha with zero RGB counts
// as black.
bool isBlack(QRgb p) {
    return (p & 0xFFFFFF) == 0;
}
bool isWhite(QRgb p) {
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

// On a missing file or a size mismatch this returns a null image, which callers use to skip
// further checks. An alpha channel is reported but does not stop the image from being checked.
QImage load(const QDir& dir, const QString& file, int w, int h, Report& report) {
    const QString path = dir.filePath(file);
    QImage image(path);
    if (image.isNull()) {
        report.problem(file + ": missing or unreadable");
        return {};
    }
    if (image.hasAlphaChannel())
        report.problem(file + ": has an alpha channel");
    // A wrong size is fatal for this file, since the pixel checks index the mask and the sprite at
    // the same coordinates.
    if (image.width() != w || image.height() != h) {
        report.problem(QString("%1: %2 x %3, expected %4 x %5")
                           .arg(file)
                           .arg(image.width())
                           .arg(image.height())
                           .arg(w)
                           .arg(h));
        return {};
    }
    // Converting to RGB32 makes `pixel()` return comparable opaque values whatever format the PNG
    // was stored in.
    return image.convertToFormat(QImage::Format_RGB32);
}

void checkMask(const QString& file, const QImage& mask, Report& report) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (!isBlack(mask.pixel(x, y)) && !isWhite(mask.pixel(x, y))) {
                report.problem(QString("%1: pixel (%2, %3) is neither black nor white")
                                   .arg(file)
                                   .arg(x)
                                   .arg(y));
                // Only the first stray pixel is reported per mask, which keeps one bad file to a
                // single report line.
                return;
            }
}

void checkPair(const QString& spriteFile, const QImage& sprite, const QString& maskFile,
               const QImage& mask, Report& report) {
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (isBlack(sprite.pixel(x, y)) == isBlack(mask.pixel(x, y))) {
                if (wrong++ == 0)
                    first = QPoint(x, y);
            }
    if (wrong > 0)
        report.problem(
            QString("%1 with %2: %3 pixel(s) where the mask does not match, first at (%4, %5)")
                .arg(spriteFile, maskFile)
                .arg(wrong)
                .arg(first.x())
                .arg(first.y()));
}

// Each pixel is compared with the pixel `period` to the right and `period` below, wherever those
// exist. With period 13, pixel (0, 0) must equal (13, 0) and (0, 13).
bool repeatsEvery(const QImage& image, int period) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x + period < image.width() && image.pixel(x, y) != image.pixel(x + period, y)) ||
                (y + period < image.height() && image.pixel(x, y) != image.pixel(x, y + period)))
                return false;
    return true;
}

} // namespace

// Walks every frame of every box, then scans for stray files, then checks the ui pictures. It
// returns the problem count, which is 0 when nothing was reported.
int checkAssets(const QString& dir) {
    Report report;
    const QDir sprites(QDir(dir).filePath("sprites"));
    const QDir ui(QDir(dir).filePath("ui"));
    std::set<QString> expected;

    for (const BoxSpec& spec : spriteBoxes()) {
        for (int k = 0; k < spec.frames; ++k) {
            const QString file = spriteFileName(spec.name, spec.frames, k);
            expected.insert(file);
            const QImage image = load(sprites, file, spec.width, spec.height, report);
            if (image.isNull())
                continue;
            if (spec.kind == BoxKind::Mask)
                checkMask(file, image, report);
            if (spec.kind != BoxKind::Sprite)
                continue;
            // The mask must exist in the table, be a Mask, and match the sprite's size. It may
            // have one frame, serving all frames, or as many frames as the sprite.
            const BoxSpec* mask = findBox(spec.mask);
            if (!mask || mask->kind != BoxKind::Mask || mask->width != spec.width ||
                mask->height != spec.height || (mask->frames != 1 && mask->frames != spec.frames)) {
                report.problem(
                    QString::fromStdString(spec.name + ": no matching mask box " + spec.mask));
                continue;
            }
            // A one-frame mask is always file "name.png", so frame 0 is asked for. Otherwise the
            // mask frame matches the sprite frame.
            const int maskFrame = mask->frames == 1 ? 0 : k;
            const QString maskFile = spriteFileName(mask->name, mask->frames, maskFrame);
            // This loads the mask directly rather than through `load`, so nothing is reported
            // twice. A missing or wrong-sized mask file is already reported when its own table
            // entry is walked, and here the pair check is just skipped.
            const QImage maskImage(sprites.filePath(maskFile));
            if (maskImage.size() == image.size())
                checkPair(file, image, maskFile, maskImage.convertToFormat(QImage::Format_RGB32),
                          report);
        }
    }
    // Any PNG in sprites/ whose name was not produced from the table is reported. The ui folder
    // gets no such check.
    for (const QString& file : sprites.entryList({"*.png"}, QDir::Files))
        if (!expected.count(file))
            report.problem("sprites/" + file + ": not a box of the sprite store");

    for (const WindowPicture& picture : windowPictures()) {
        const QString file = QString::fromStdString(picture.name) + ".png";
        const QImage image = load(ui, file, picture.width, picture.height, report);
        // Only keyconfig gets the repeat check. It runs only when the image loaded at its expected
        // size.
        if (!image.isNull() && picture.name == "keyconfig" && !repeatsEvery(image, 13))
            report.problem("ui/keyconfig.png: the plate pattern does not repeat every 13 px");
    }
    return report.count();
}
