#include "platform/KeyReader.h"
#include "platform/KeyState.h"
#include "platform/ServerKeyboard.h"
#include "platform/VirtualKeys.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

// A thousand asks for the fire key in a row, as the level-end timer makes them (one a
// millisecond) while fire is held after the big tank falls: through a key reader and the key
// state to the X server of $DISPLAY, with no key event in between. `fresh:1` asks the server
// anew every time, as the game did before asks shared one answer. Nobody holds the key on the
// server, which lets it go at every answer: the benchmark holds it again before each ask.
namespace {
constexpr int Asks = 1000;

void BM_ThousandKeyAsks(benchmark::State& state) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::shared_ptr<ServerKeyboard> keyboard = ServerKeyboard::connect(connection);
    if (!keyboard) {
        state.SkipWithError("no X display to ask");
        xcb_disconnect(connection);
        return;
    }
    const bool fresh = state.range(0) != 0;
    uint64_t keyEvents = 0;
    KeyState& keys = KeyState::instance();
    keys.setServer(
        [&] {
            keyEvents += fresh ? 1 : 0;
            return keyboard->keysDown(keyEvents);
        },
        keyboard->releasesAreReal());
    keys.releaseAll();
    KeyReader reader;
    for (auto _ : state) {
        for (int i = 0; i < Asks; ++i) {
            keys.setDown(vk::Space, true);
            reader.newTick();
            benchmark::DoNotOptimize(reader.query(vk::Space));
        }
    }
    state.counters["per_ask"] =
        benchmark::Counter(double(state.iterations() * Asks),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    keys.setServer({});
    keys.releaseAll();
    keyboard.reset();
    xcb_disconnect(connection);
}

// Only where a display is named; the other benchmarks run anywhere.
const bool registered = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "BM_ThousandKeyAsks needs an X display ($DISPLAY); left out\n");
        return false;
    }
    benchmark::RegisterBenchmark("BM_ThousandKeyAsks", BM_ThousandKeyAsks)
        ->ArgName("fresh")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();
} // namespace
