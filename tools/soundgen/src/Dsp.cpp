/*
 * Implements the signal primitives declared in the header: pitch and time conversion, the seeded
 * random source, the oscillator, the envelope, two filters and buffer helpers. The oscillator and
 * both filters keep per-instance state and advance one sample per call, so each voice needs its
 * own instance, called in sample order. The noise wave draws from the oscillator's own Rng, so its
 * output depends only on the seed and the pitches passed in.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double midiToHz(double midi) {
    // MIDI 69 gives 440 Hz, and each 12 steps doubles it, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::size_t secondsToFrames(double seconds) {
    // Negative lengths become zero frames; 0.36 s gives llround(15876.0) = 15876.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * SampleRate));
}

std::uint64_t Rng::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // The top 53 bits of next() times 2^-53, so the result is a multiple of 2^-53 below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::bipolar() {
    return uniform() * 2.0 - 1.0;
}

namespace {

// Residual that smooths the jump of a saw or pulse edge across one sample.
double polyBlep(double t, double dt) {
    // Within one sample after the wrap, t is rescaled to [0, 1) and the residual rises from -1 to
    // 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Within one sample before the wrap, the residual rises from 0 to 1.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(Wave wave, double duty, std::uint64_t seed, double phase)
    : wave_(wave), duty_(std::clamp(duty, 0.02, 0.98)), phase_(phase), rng_(seed) {}

void Oscillator::setDuty(double duty) {
    duty_ = std::clamp(duty, 0.02, 0.98);
}

double Oscillator::next(double hz) {
    // Phase step per sample, capped at 0.5 so a cycle spans at least two samples; a negative hz
    // gives a step of 0 and freezes the phase.
    const double dt = std::clamp(hz / SampleRate, 0.0, 0.5);
    double out = 0.0;
    switch (wave_) {
    case Wave::Sine:
        out = std::sin(2.0 * Pi * phase_);
        break;
    case Wave::Triangle:
        // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back.
        out = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
        break;
    case Wave::Saw:
        out = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
        break;
    case Wave::Pulse: {
        out = phase_ < duty_ ? 1.0 : -1.0;
        out += polyBlep(phase_, dt);
        // The second residual smooths the falling edge at phase duty_ by shifting that edge onto
        // the wrap point.
        out -= polyBlep(std::fmod(phase_ + 1.0 - duty_, 1.0), dt);
        // With duty 0.25 the raw wave averages -0.5, so 0.5 is added here.
        out -= 2.0 * duty_ - 1.0; // keep narrow pulses free of DC
        break;
    }
    case Wave::Noise:
        // A new random value is held from each phase wrap. With dt capped at 0.5 that happens at
        // most every second sample, so the second test lets hz at or above the sample rate draw on
        // every sample.
        if (phase_ + dt >= 1.0 || hz >= SampleRate)
            held_ = rng_.bipolar();
        out = held_;
        break;
    }
    phase_ += dt;
    if (phase_ >= 1.0)
        phase_ -= 1.0;
    return out;
}

double Adsr::level(double t, double gate) const {
    if (t < 0.0)
        return 0.0;
    auto held = [this](double x) {
        // Linear attack; an attack of zero starts at full level.
        if (x < attack)
            return attack > 0.0 ? x / attack : 1.0;
        const double since = x - attack;
        // Exponential fall from 1 toward sustain with time constant decay / 4, so after `decay`
        // seconds about 1.8% of the drop remains; decay is floored at 0.1 ms.
        return sustain + (1.0 - sustain) * std::exp(-4.0 * since / std::max(decay, 1e-4));
    };
    if (t < gate)
        return held(t);
    // Without a release, the level drops to 0 as soon as the gate ends.
    if (release <= 0.0)
        return 0.0;
    const double x = (t - gate) / release;
    if (x >= 1.0)
        return 0.0;
    const double floor = std::exp(-5.0);
    // Release starts from the level reached at the gate and follows exp(-5x), shifted down by
    // exp(-5) and rescaled, so it equals that level at x = 0 and exactly 0 at x = 1.
    return held(gate) * (std::exp(-5.0 * x) - floor) / (1.0 - floor);
}

void Svf::set(double cutoffHz, double q) {
    // Cutoff is clamped to 10 Hz through 19845 Hz and q is floored at 0.1, so k_ never exceeds 10;
    // tan prewarps the cutoff for the trapezoidal integrators.
    const double fc = std::clamp(cutoffHz, 10.0, SampleRate * 0.45);
    const double g = std::tan(Pi * fc / SampleRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    // Returned as low, band, high; the two integrator states ic1_ and ic2_ carry over between
    // calls.
    return {v2, v1, x - k_ * v1 - v2};
}

void OnePole::set(double cutoffHz) {
    const double fc = std::clamp(cutoffHz, 1.0, SampleRate * 0.45);
    // Until set is called, coeff_ is 1 and lowpass passes its input straight through.
    coeff_ = 1.0 - std::exp(-2.0 * Pi * fc / SampleRate);
}

double OnePole::lowpass(double x) {
    state_ += coeff_ * (x - state_);
    return state_;
}

void fadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, secondsToFrames(fadeInSeconds));
    const std::size_t out = std::min(n, secondsToFrames(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(out));
}

double peakOf(const Samples& samples) {
    double peak = 0.0;
    for (float s : samples)
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

double rmsOf(const Samples& samples) {
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

void scale(Samples& samples, double gain) {
    for (float& s : samples)
        s = static_cast<float>(s * gain);
}

} // namespace soundgen
