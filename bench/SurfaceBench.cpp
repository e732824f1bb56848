#include "platform/Surface.h"

#include <benchmark/benchmark.h>

// Blits and the stretch on frames of the game's sizes.
namespace {
void reportPixels(benchmark::State& state, long long pixelsPerOp) {
    state.counters["ns_per_op"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations() * pixelsPerOp),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BlitSprite(benchmark::State& state) {
    const auto op = static_cast<RasterOp>(state.range(0));
    Surface frame(324, 359);
    Surface sprite(33, 42, Qt::yellow);
    for (auto _ : state) {
        frame.blit(100, 100, 33, 42, sprite, 0, 0, op);
        benchmark::ClobberMemory();
    }
    reportPixels(state, 33 * 42);
}
BENCHMARK(BlitSprite)->Arg(0)->Arg(1)->Arg(2)->ArgName("op");

void BlitBackground(benchmark::State& state) {
    Surface frame(324, 359);
    Surface stars(484, 214, Qt::darkBlue);
    for (auto _ : state) {
        frame.blit(-242, 0, 484, 214, stars, 0, 0, RasterOp::Copy);
        benchmark::ClobberMemory();
    }
    reportPixels(state, 242 * 214);
}
BENCHMARK(BlitBackground);

void StretchFrameToFullHd(benchmark::State& state) {
    Surface frame(324, 359, Qt::darkGreen);
    Surface screen(1920, 1080);
    for (auto _ : state) {
        screen.stretch(0, 0, 1920, 1080, frame, 0, 0, 319, 357);
        benchmark::ClobberMemory();
    }
    reportPixels(state, 1920LL * 1080);
}
BENCHMARK(StretchFrameToFullHd);
} // namespace
