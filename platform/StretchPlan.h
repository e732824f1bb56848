#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

// A nearest-neighbour stretch of a source rectangle over a target rectangle, planned once for
// one pair of sizes and then run as often as wanted.
//
// Each target pixel takes the source pixel its centre falls on, reckoned in 16.16 fixed point
// from the first pixel's centre on, step by step: the same picture as the platform painter's
// plain-copy stretch, to the pixel. A target row whose source row is the one of the row above
// it is copied from that row rather than built again.
class StretchPlan {
  public:
    StretchPlan() = default;
    StretchPlan(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);

    QSize sourceSize() const { return source_; }
    QSize targetSize() const { return target_; }
    bool isEmpty() const { return columns_.empty() || rows_.empty(); }

    // For each pixel along one side of the target, the source pixel it takes, when
    // `sourceLength` pixels are stretched over `targetLength`.
    static std::vector<int> sourceIndices(int sourceLength, int targetLength);

    // Draws the source rectangle at `from` in `source` over the target rectangle at `to` in
    // `target`, but only where the clip (in the target's coordinates), the target image and
    // the source image allow: a target pixel whose source pixel lies outside `source` is left
    // as it was, like every pixel outside the clip. Pixels are written opaque, so the target
    // may be RGB32 or a 32-bit ARGB format.
    void run(const QImage& source, QPoint from, QImage& target, QPoint to, QRect clip) const;

  private:
    // The part of the target rectangle at `to` whose source pixels lie inside `source`.
    QRect targetReading(QPoint from, const QImage& source, QPoint to) const;

    QSize source_;
    QSize target_;
    std::vector<int> columns_;
    std::vector<int> rows_;
};
