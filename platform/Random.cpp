#include "platform/Random.h"

#include <cstdint>
#include <random>

namespace {
constexpr std::uint32_t fixedSeed = 20061213u;

struct Generator {
    std::mt19937 engine{fixedSeed};
    std::function<float()> source;
};
Generator& generator() {
    static Generator value;
    return value;
}
} // namespace

float Rnd() {
    auto& g = generator();
    if (g.source)
        return g.source();
    // 24 random bits fill a float's mantissa exactly, so the result is always below 1.
    return static_cast<float>(g.engine() >> 8) * (1.0f / 16777216.0f);
}

void Random::setSource(std::function<float()> source) {
    generator().source = std::move(source);
}

void Random::restart() {
    generator().engine.seed(fixedSeed);
}
