#include "platform/StretchPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

StretchPlan::StretchPlan(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight)
    : source_(sourceWidth, sourceHeight), target_(targetWidth, targetHeight),
      columns_(sourceIndices(sourceWidth, targetWidth)),
      rows_(sourceIndices(sourceHeight, targetHeight)) {}

std::vector<int> StretchPlan::sourceIndices(int sourceLength, int targetLength) {
    if (sourceLength <= 0 || targetLength <= 0)
        return {};
    // The step from one target pixel to the next, and the first pixel's centre, in 16.16
    // fixed point; the step's fraction below 1/65536 is dropped, as the painter drops it.
    const double scale = double(sourceLength) / targetLength;
    const auto step = static_cast<uint32_t>(scale * 65536);
    const auto first = static_cast<uint32_t>(std::ceil(0.5 * scale * 65536) - 1);
    std::vector<int> indices(static_cast<size_t>(targetLength));
    uint32_t at = first;
    for (int& index : indices) {
        // Inside the source also for sizes beyond what 16.16 fixed point holds.
        index = std::min(static_cast<int>(at >> 16), sourceLength - 1);
        at += step;
    }
    return indices;
}

namespace {
// A stretch of equal pixels in a target row: `length` pixels that all show source column
// `column`.
struct Run {
    int column;
    int length;
};

std::vector<Run> runsOf(const int* columns, int width) {
    std::vector<Run> runs;
    for (int x = 0; x < width; ++x) {
        if (!runs.empty() && runs.back().column == columns[x])
            ++runs.back().length;
        else
            runs.push_back({columns[x], 1});
    }
    return runs;
}

// A target row that repeats each source pixel over several target pixels is built run by run:
// each run's pixel is written over `Blocks` blocks of four from the run's start, which reach
// at least as far as the longest run, and what a run writes past its end the next run covers.
// Near the row's end the pixels are written one by one, so nothing beyond the row is touched.
template <int Blocks>
void buildRowByRuns(uint32_t* out, const uint32_t* in, const std::vector<Run>& runs, int width) {
    constexpr int reach = 4 * Blocks;
    int x = 0;
    for (const Run& run : runs) {
        const uint32_t pixel = in[run.column] | 0xff000000u;
        if (x + reach <= width) {
            const uint32_t block[4] = {pixel, pixel, pixel, pixel};
            for (int b = 0; b < Blocks; ++b)
                std::memcpy(out + x + 4 * b, block, sizeof block);
        } else {
            for (int k = 0; k < run.length; ++k)
                out[x + k] = pixel;
        }
        x += run.length;
    }
}

// Builds a target row pixel by pixel from its source columns.
void buildRowByColumns(uint32_t* out, const uint32_t* in, const int* columns, int width) {
    for (int x = 0; x < width; ++x)
        out[x] = in[columns[x]] | 0xff000000u;
}

// The first and last positions of `indices` whose value plus `offset` lies in 0 .. limit - 1
// (the indices never fall from one position to the next); an empty range when there are none.
std::pair<int, int> positionsInside(const std::vector<int>& indices, int offset, int limit) {
    const auto first = std::lower_bound(indices.begin(), indices.end(), -offset);
    const auto end = std::lower_bound(first, indices.end(), limit - offset);
    return {static_cast<int>(first - indices.begin()), static_cast<int>(end - indices.begin()) - 1};
}
} // namespace

QRect StretchPlan::targetReading(QPoint from, const QImage& source, QPoint to) const {
    const auto [left, right] = positionsInside(columns_, from.x(), source.width());
    const auto [top, bottom] = positionsInside(rows_, from.y(), source.height());
    if (right < left || bottom < top)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(to);
}

void StretchPlan::run(const QImage& source, QPoint from, QImage& target, QPoint to,
                      QRect clip) const {
    if (isEmpty() || source.depth() != 32 || target.depth() != 32)
        return;
    // Where the target rectangle, the clip, the target image and the part that reads inside
    // the source overlap.
    const QRect area = targetReading(from, source, to).intersected(clip).intersected(target.rect());
    if (area.isEmpty())
        return;
    const int* columns = columns_.data() + (area.left() - to.x());
    const int width = area.width();
    const std::vector<Run> runs = runsOf(columns, width);
    int longest = 0;
    for (const Run& run : runs)
        longest = std::max(longest, run.length);
    // Runs pay where a source pixel covers two target pixels or more on average.
    const bool byRuns = width >= 2 * static_cast<int>(runs.size());
    const auto buildRow = [&](uint32_t* out, const uint32_t* in) {
        if (!byRuns || longest > 16)
            buildRowByColumns(out, in, columns, width);
        else if (longest <= 4)
            buildRowByRuns<1>(out, in, runs, width);
        else if (longest <= 8)
            buildRowByRuns<2>(out, in, runs, width);
        else
            buildRowByRuns<4>(out, in, runs, width);
    };
    uchar* const targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const uchar* const sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();

    int builtRow = -1; // the source row of the target row above, when it was drawn here
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int sourceRow = rows_[static_cast<size_t>(y - to.y())];
        auto* out = reinterpret_cast<uint32_t*>(targetBits + y * targetStride) + area.left();
        if (sourceRow == builtRow) {
            std::memcpy(out, reinterpret_cast<const uchar*>(out) - targetStride,
                        static_cast<size_t>(width) * 4);
            continue;
        }
        const auto* in =
            reinterpret_cast<const uint32_t*>(sourceBits + (from.y() + sourceRow) * sourceStride) +
            from.x();
        buildRow(out, in);
        builtRow = sourceRow;
    }
}
