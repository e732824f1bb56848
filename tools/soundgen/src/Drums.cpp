/*
 * Turns groove strings into timed drum hits and synthesises each drum as a mono sample buffer.
 * grooveHits reads the seven lanes of a Groove, repeats each pattern across the requested bars,
 * and emits Hits carrying a beat position and a velocity. renderDrum then builds the sound for one
 * hit from a seeded Rng, scaled by a per-drum level times the velocity, and drumPan gives its
 * stereo position. The private generators share the at() time helper, and each one ends with a
 * short linear ramp to silence.
 */
#include "Drums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace soundgen {

bool Groove::empty() const {
    // A groove is empty only when all seven lanes are empty strings.
    return kick.empty() && snare.empty() && hat.empty() && open.empty() && crash.empty() &&
           highTom.empty() && lowTom.empty();
}

std::vector<Hit> grooveHits(const Groove& groove, double startBeat, int bars, int beatsPerBar) {
    std::vector<Hit> hits;
    // Number of sixteenth steps to cover: 2 bars of 4/4 give 2*4*4 = 32. A 12-character pattern
    // lines up with the bar only when a bar has 3 beats.
    const int steps = bars * beatsPerBar * 4;
    auto lane = [&](const std::string& pattern, Drum drum) {
        // An empty lane adds nothing; skipping it also avoids a modulo by zero below.
        if (pattern.empty())
            return;
        for (int s = 0; s < steps; ++s) {
            // The index wraps, so a 16-character pattern replays every 4/4 bar and a shorter one
            // repeats more often.
            const char c = pattern[static_cast<std::size_t>(s) % pattern.size()];
            double velocity = 0.0;
            switch (c) {
            case 'X':
                velocity = 1.0;
                break;
            case 'x':
                velocity = 0.75;
                break;
            case 'g':
                velocity = 0.4;
                break;
            case '.':
                continue;
            default:
                // Any other character, including a space or '|', aborts the whole call; the
                // message names the character and its pattern.
                throw std::invalid_argument(std::string("groove: unknown step '") + c + "' in \"" +
                                            pattern + "\"");
            }
            // Step s sits s quarter beats after startBeat: step 6 of a section starting at beat 8
            // lands on beat 9.5.
            hits.push_back(Hit{startBeat + s * 0.25, drum, velocity});
        }
    };
    // Hits come out lane by lane, all kicks first, so the vector is not in time order.
    lane(groove.kick, Drum::Kick);
    lane(groove.snare, Drum::Snare);
    lane(groove.hat, Drum::ClosedHat);
    lane(groove.open, Drum::OpenHat);
    lane(groove.crash, Drum::Crash);
    lane(groove.highTom, Drum::HighTom);
    lane(groove.lowTom, Drum::LowTom);
    return hits;
}

namespace {

double at(std::size_t i) {
    return static_cast<double>(i) / SampleRate;
}

// Six detuned square waves: the clang under a cymbal's hiss.
class Metal {
  public:
    double next() {
        static constexpr std::array<double, 6> freqs{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
        double sum = 0.0;
        for (std::size_t k = 0; k < freqs.size(); ++k) {
            // Each partial runs at 2.6 times its listed frequency; subtracting the floor keeps the
            // phase in [0, 1).
            phases_[k] += freqs[k] * 2.6 / SampleRate;
            phases_[k] -= std::floor(phases_[k]);
            sum += phases_[k] < 0.5 ? 1.0 : -1.0;
        }
        // Six values of plus or minus one are averaged, so the result stays within [-1, 1].
        return sum / 6.0;
    }

  private:
    // Staggered start phases keep the six squares from all switching together on the first sample.
    std::array<double, 6> phases_{0.0, 0.13, 0.37, 0.51, 0.77, 0.91};
};

Samples kick(Rng& rng) {
    Samples out(secondsToFrames(0.36));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i);
        // Pitch falls from 171 Hz at the start toward 46 Hz with a 32 ms time constant, which
        // gives the kick its downward sweep.
        phase += (46.0 + 125.0 * std::exp(-t / 0.032)) / SampleRate;
        const double body = std::sin(2.0 * Pi * phase) * std::exp(-t / 0.15);
        const double click = rng.bipolar() * std::exp(-t / 0.0025) * 0.35;
        const double tail = std::min(1.0, (0.36 - t) / 0.03);
        // tanh soft-clips the body and click, and dividing by tanh(1.7) maps an input of 1 back to
        // 1. tail stays 1 until the last 30 ms, then ramps to 0 at 0.36 s.
        out[i] = static_cast<float>(std::tanh(1.7 * (body + click)) / std::tanh(1.7) * tail);
    }
    return out;
}

Samples snare(Rng& rng) {
    Samples out(secondsToFrames(0.3));
    Svf band;
    band.set(3200.0, 0.6);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i);
        phase += (168.0 + 40.0 * std::exp(-t / 0.02)) / SampleRate;
        const double tone = std::sin(2.0 * Pi * phase) * std::exp(-t / 0.05) * 0.6;
        // Noise through a 3.2 kHz band-pass gives the hiss; the tone above it sweeps from 208 Hz
        // down to 168 Hz.
        const double hiss = band.process(rng.bipolar()).band * 1.6 * std::exp(-t / 0.08);
        const double tail = std::min(1.0, (0.3 - t) / 0.03);
        out[i] = static_cast<float>((tone + hiss) * tail);
    }
    return out;
}

Samples cymbal(Rng& rng, double seconds, double decay, double cutoff) {
    Samples out(secondsToFrames(seconds));
    Svf high;
    high.set(cutoff, 0.7);
    Metal metal;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i);
        const double raw = rng.bipolar() * 0.6 + metal.next() * 0.5;
        // A 1 ms linear onset and a 20 ms closing ramp keep the noisy buffer from clicking at
        // either end.
        const double attack = std::min(1.0, t / 0.001);
        const double tail = std::min(1.0, (seconds - t) / 0.02);
        out[i] = static_cast<float>(high.process(raw).high * std::exp(-t / decay) * attack * tail);
    }
    return out;
}

Samples tom(Rng& rng, double hz) {
    Samples out(secondsToFrames(0.45));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i);
        // Pitch starts at 1.6 times hz and settles to hz: the high tom begins near 304 Hz and
        // falls to 190 Hz.
        phase += hz * (1.0 + 0.6 * std::exp(-t / 0.04)) / SampleRate;
        const double body = std::sin(2.0 * Pi * phase) * std::exp(-t / 0.16);
        const double thud = rng.bipolar() * std::exp(-t / 0.01) * 0.2;
        const double tail = std::min(1.0, (0.45 - t) / 0.03);
        out[i] = static_cast<float>((body + thud) * tail);
    }
    return out;
}

} // namespace

Samples renderDrum(Drum drum, double velocity, std::uint64_t seed) {
    // A fresh generator per call, so the same drum, velocity and seed always give the same
    // samples.
    Rng rng(seed);
    Samples out;
    double level = 1.0;
    switch (drum) {
    case Drum::Kick:
        out = kick(rng);
        break;
    case Drum::Snare:
        out = snare(rng);
        level = 0.75;
        break;
    case Drum::ClosedHat:
        out = cymbal(rng, 0.09, 0.022, 7500.0);
        level = 0.32;
        break;
    case Drum::OpenHat:
        out = cymbal(rng, 0.45, 0.14, 6500.0);
        level = 0.28;
        break;
    case Drum::Crash:
        out = cymbal(rng, 2.2, 0.65, 4500.0);
        level = 0.36;
        break;
    case Drum::HighTom:
        out = tom(rng, 190.0);
        level = 0.6;
        break;
    case Drum::LowTom:
        out = tom(rng, 120.0);
        level = 0.7;
        break;
    }
    // Velocity multiplies the per-drum level: a ghost snare is 0.75 * 0.4 = 0.3.
    scale(out, level * velocity);
    return out;
}

double drumPan(Drum drum) {
    switch (drum) {
    case Drum::Kick:
        return 0.0;
    case Drum::Snare:
        return 0.05;
    case Drum::ClosedHat:
        return 0.3;
    case Drum::OpenHat:
        return 0.3;
    case Drum::Crash:
        return -0.3;
    case Drum::HighTom:
        return -0.2;
    case Drum::LowTom:
        return 0.2;
    }
    // Reached only for a Drum value outside the listed ones, which leaves it centred.
    return 0.0;
}

} // namespace soundgen
