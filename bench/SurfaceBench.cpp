/*
 * Times Surface blits and the stretch on frames of the game's sizes, against the yardstick of one
 * memcpy of a full-HD frame. Each loop ends with ClobberMemory so that the writes are kept.
 * reportPixels turns the iteration counts into time per operation and per pixel.
 */
#include "platform/Surface.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

// Blits and the stretch on frames of the game's sizes, and the yardstick they are read
// against: one plain copy of a full-HD frame.
namespace {
// An inverted rate gives time per item. For example, the 33 x 42 sprite counts 1386 pixels per
// operation.
void reportPixels(benchmark::State& state, long long pixelsPerOp) {
    state.counters["ns_per_op"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations() * pixelsPerOp),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Memcpy1080p(benchmark::State& state) {
    // Four bytes for each of the 1920 x 1080 pixels, which is 8,294,400 bytes.
    constexpr size_t bytes = size_t{1920} * 1080 * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Memcpy1080p);

void BM_BlitSprite(benchmark::State& state) {
    // The argument, 0 to 2, is cast straight to the raster operation.
    const auto op = static_cast<RasterOp>(state.range(0));
    Surface frame(324, 359);
    Surface sprite(33, 42, Qt::yellow);
    for (auto _ : state) {
        frame.blit(100, 100, 33, 42, sprite, 0, 0, op);
        benchmark::ClobberMemory();
    }
    reportPixels(state, 33 * 42);
}
BENCHMARK(BM_BlitSprite)->Arg(0)->Arg(1)->Arg(2)->ArgName("op");

void BM_BlitBackground(benchmark::State& state) {
    Surface frame(324, 359);
    Surface stars(484, 214, Qt::darkBlue);
    for (auto _ : state) {
        // At x = -242, the left half of the 484-wide strip falls off the frame, so 242 x 214 =
        // 51,788 pixels land.
        frame.blit(-242, 0, 484, 214, stars, 0, 0, RasterOp::Copy);
        benchmark::ClobberMemory();
    }
    reportPixels(state, 242 * 214);
}
BENCHMARK(BM_BlitBackground);

void BM_StretchFrameToFullHd(benchmark::State& state) {
    Surface frame(324, 359, Qt::darkGreen);
    Surface screen(1920, 1080);
    for (auto _ : state) {
        // Scales the 319 x 357 corner of the frame onto the whole screen. The pixels counted are
        // those written, 1920 x 1080.
        screen.stretch(0, 0, 1920, 1080, frame, 0, 0, 319, 357);
        benchmark::ClobberMemory();
    }
    reportPixels(state, 1920LL * 1080);
}
BENCHMARK(BM_StretchFrameToFullHd);
} // namespace
