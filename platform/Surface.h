#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// The three raster operations the game draws with: a plain copy for backgrounds,
// AND for a sprite's mask and OR for the sprite itself.
enum class RasterOp { Copy, And, Or };

// One blit as a test can read it back.
struct BlitRecord {
    const class Surface* source = nullptr;
    int dx = 0, dy = 0, width = 0, height = 0, sx = 0, sy = 0;
    RasterOp op = RasterOp::Copy;
};

// An RGB32 image that is drawn on with the game's blits and read back as pixels. The blits
// are plain loops over the pixels: a sprite is small, and setting up a painter for each of
// them would cost more than copying it.
//
// Clipping rule, for every blit: only the part of the rectangle that lies inside both the
// source image and the destination image is drawn; the rest of the destination is left as it
// was. So a copy larger than its source bitmap, or one that starts at a negative point, never
// reads or writes outside either image.
class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, QColor fill = Qt::black);
    explicit Surface(QImage image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    QRgb pixel(int x, int y) const { return image_.pixel(x, y) & 0xffffffu; }

    void clear(QColor colour = Qt::black);
    void blit(int dx, int dy, int width, int height, const Surface& source, int sx, int sy,
              RasterOp op);
    // Nearest-neighbour stretch of a source rectangle over a destination rectangle (copy), as
    // a StretchPlan draws it; where the source rectangle reaches beyond the source image, the
    // destination pixels that would show what is not there are left as they were.
    void stretch(int dx, int dy, int dw, int dh, const Surface& source, int sx, int sy, int sw,
                 int sh);
    // Prints text with its top-left corner at (x, y), as a window prints at a label's place.
    void print(int x, int y, const QString& text, QColor colour, double pointSize,
               bool bold = false);

    // Tests ask the surface to keep a list of the blits made on it.
    void startRecording() {
        recording_ = true;
        blits_.clear();
    }
    const std::vector<BlitRecord>& blits() const { return blits_; }

  private:
    QImage image_;
    bool recording_ = false;
    std::vector<BlitRecord> blits_;
};
