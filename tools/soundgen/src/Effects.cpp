/*
 * Synthesises the game's sound effects as mono sample buffers, each sized from the requested
 * seconds. Each public effect builds its layers from shared oscillators, filters and noise, then
 * passes the sum through finish, which removes DC, saturates, normalises to a fixed peak and fades
 * the edges. The menu blip and the player shot render one short sound and lay it down three times
 * with addDelayed as a fading echo. The enemy shot and the tank volley start from the cannon
 * layer. The volley folds its overhanging tail back onto its start so it can repeat without a gap.
 */
#include "Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {

// Time in seconds of frame i; every envelope below is a function of this.
double at(std::size_t i) {
    return static_cast<double>(i) / SampleRate;
}

// Rising edge of `attack` seconds, so no effect starts with a click.
double onset(double t, double attack) {
    // Linear ramp from 0 at t = 0 to 1 at t = attack, then held at 1; with attack 0.002, t = 0.001
    // gives 0.5.
    return std::min(1.0, t / attack);
}

// Blocks DC, rounds off the loudest peaks, sets the level and softens both ends.
void finish(Samples& out, double peak, double fadeIn, double fadeOut) {
    // A fresh filter on each call, so no state carries between effects; the 25 Hz high-pass
    // removes any offset before the tanh, so both halves of the wave saturate alike.
    OnePole dc;
    dc.set(25.0);
    for (float& s : out)
        s = static_cast<float>(std::tanh(1.2 * dc.highpass(s)));
    // Normalising after the tanh makes the stated peak the final loudest sample; an all-silent
    // buffer is left unscaled rather than divided by zero.
    const double loudest = peakOf(out);
    if (loudest > 0.0)
        scale(out, peak / loudest);
    fadeEdges(out, fadeIn, fadeOut);
}

void addDelayed(Samples& out, const Samples& sound, double delaySeconds, double level) {
    const std::size_t offset = secondsToFrames(delaySeconds);
    // Mixes `sound` into `out` from `offset` frames in; the loop stops at whichever buffer ends
    // first, so an echo running past the end of `out` is cut off and never grows it.
    for (std::size_t i = 0; i + offset < out.size() && i < sound.size(); ++i)
        out[i + offset] += static_cast<float>(sound[i] * level);
}

// A heavy gun: a falling sine thump under a burst of noise whose brightness closes fast.
Samples cannon(std::size_t frames, double weight, std::uint64_t seed) {
    Samples out(frames);
    Rng rng(seed);
    Svf filter;
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = at(i);
        // Accumulating phase lets the pitch glide without jumps: the thump starts at 138 Hz and
        // falls toward 38 Hz. `weight` stretches this and every other decay time, so 1.25 gives a
        // longer, heavier shot than 0.8.
        phase += (38.0 + 100.0 * std::exp(-t / (0.035 * weight))) / SampleRate;
        const double thump = std::sin(2.0 * Pi * phase) * std::exp(-t / (0.1 * weight));
        // Retuned only every 16 frames to save work; the cutoff closes from 4720 Hz toward 220 Hz,
        // darkening the noise burst.
        if (i % 16 == 0)
            filter.set(220.0 + 4500.0 * std::exp(-t / (0.045 * weight)), 0.8);
        const double blast = filter.process(rng.bipolar()).low * std::exp(-t / (0.075 * weight));
        // The 1.5 ms onset keeps the first frame at zero so the shot starts without a click.
        out[i] = static_cast<float>((0.9 * thump + 1.1 * blast) * onset(t, 0.0015));
    }
    return out;
}

} // namespace

Samples enemyShot(double seconds) {
    Samples out = cannon(secondsToFrames(seconds), 0.8, 111);
    // A short falling square on top makes it read as a game cannon, not just a thud.
    Oscillator zap(Wave::Pulse, 0.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i);
        // The square falls from 660 Hz toward 140 Hz with a 45 ms time constant.
        const double hz = 140.0 + 520.0 * std::exp(-t / 0.045);
        out[i] += static_cast<float>(zap.next(hz) * std::exp(-t / 0.05) * 0.22 * onset(t, 0.002));
    }
    finish(out, 0.7, 0.001, 0.03);
    return out;
}

Samples explosion(double seconds) {
    Samples out(secondsToFrames(seconds));
    Rng rng(112);
    Svf body;
    Svf debrisBand;
    debrisBand.set(2800.0, 0.8);
    OnePole crackFilter;
    crackFilter.set(1500.0);
    OnePole rumbleFilter;
    rumbleFilter.set(160.0);
    OnePole wobble;
    wobble.set(7.0);
    double boomPhase = 0.0;
    double brown = 0.0;
    double debrisLevel = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = at(i);
        const double white = rng.bipolar();

        // Crack: high-passed noise with a 15 ms decay, the sharp front of the blast.
        const double crack = crackFilter.highpass(white) * std::exp(-t / 0.015);

        // Boom: a sine gliding from 105 Hz down toward 30 Hz, decaying over about half a second.
        boomPhase += (30.0 + 75.0 * std::exp(-t / 0.12)) / SampleRate;
        const double boom = std::sin(2.0 * Pi * boomPhase) * std::exp(-t / 0.45);

        // Roar: the same noise low-passed, with a cutoff closing from 4340 Hz toward 140 Hz,
        // retuned every 16 frames.
        if (i % 16 == 0)
            body.set(140.0 + 4200.0 * std::exp(-t / 0.22), 0.9);
        const double roar = body.process(white).low * std::exp(-t / 0.55) * onset(t, 0.004);

        // A leaky integrator turns the white noise into brown noise; the 0.995 factor keeps it
        // from drifting without bound.
        brown = brown * 0.995 + white * 0.05;
        // A slowly wandering gain, made from noise smoothed at 7 Hz, so the rumble swells and dips
        // instead of holding steady.
        const double flutter = 0.6 + 4.0 * wobble.lowpass(rng.bipolar());
        const double rumble = rumbleFilter.lowpass(brown) * std::exp(-t / 0.85) * flutter * 3.0;

        // Sparse crackles of falling debris, thinning out as the blast dies.
        if (rng.uniform() < 0.0012 * std::exp(-t / 0.5))
            debrisLevel = 0.05 + 0.15 * rng.uniform();
        // A new crackle replaces the level rather than adding to it, and each one dies away by
        // 0.4% per frame.
        debrisLevel *= 0.996;
        const double debris = debrisBand.process(white).band * debrisLevel;

        out[i] = static_cast<float>(0.45 * crack + 0.9 * boom + 1.0 * roar + 0.8 * rumble + debris);
    }
    // The 0.35 s fade-out lets the long rumble end smoothly at the requested length.
    finish(out, 0.89, 0.001, 0.35);
    return out;
}

Samples menuMove(double seconds) {
    // The blip is always 0.13 s long; only the output buffer follows `seconds`.
    Samples blip(secondsToFrames(0.13));
    Oscillator osc(Wave::Pulse, 0.5);
    OnePole soften;
    soften.set(5000.0);
    for (std::size_t i = 0; i < blip.size(); ++i) {
        const double t = at(i);
        const double hz = t < 0.04 ? 1046.5 : 1568.0; // C6 then G6
        // Full level until 90 ms, then a straight fall to zero at 130 ms, exactly where the blip
        // buffer ends; at t = 0.11 the envelope is 0.5.
        const double env =
            onset(t, 0.002) * (t < 0.09 ? 1.0 : std::max(0.0, 1.0 - (t - 0.09) / 0.04));
        blip[i] = static_cast<float>(soften.lowpass(osc.next(hz)) * env);
    }
    Samples out(secondsToFrames(seconds));
    // Echoes come 0.14 s and 0.28 s later at 28% and 9%; if `seconds` is shorter, addDelayed cuts
    // them.
    addDelayed(out, blip, 0.0, 1.0);
    addDelayed(out, blip, 0.14, 0.28);
    addDelayed(out, blip, 0.28, 0.09);
    finish(out, 0.5, 0.001, 0.01);
    return out;
}

Samples playerShot(double seconds) {
    Samples zap(secondsToFrames(0.3));
    Oscillator sting(Wave::Pulse, 0.25);
    Oscillator under(Wave::Triangle);
    for (std::size_t i = 0; i < zap.size(); ++i) {
        const double t = at(i);
        // The pitch sweeps from 1860 Hz down toward 360 Hz.
        const double hz = 360.0 + 1500.0 * std::exp(-t / 0.05);
        const double buzz = 1.0 + 0.45 * std::sin(2.0 * Pi * 75.0 * t); // the bee's wings
        // The last factor ramps the sound to zero over the final 20 ms of the 0.3 s buffer (0.5 at
        // t = 0.29), so the buffer ends silent.
        const double env = onset(t, 0.002) * std::exp(-t / 0.065) * std::min(1.0, (0.3 - t) / 0.02);
        // The triangle plays an octave below the pulse.
        zap[i] = static_cast<float>((sting.next(hz) * buzz + 0.45 * under.next(hz * 0.5)) * env);
    }
    Samples out(secondsToFrames(seconds));
    addDelayed(out, zap, 0.0, 1.0);
    addDelayed(out, zap, 0.1, 0.3);
    addDelayed(out, zap, 0.2, 0.1);
    finish(out, 0.6, 0.001, 0.03);
    return out;
}

Samples tankVolley(double seconds) {
    const std::size_t frames = secondsToFrames(seconds);
    // Each launch rings for 0.6 s; `ringing` is that much longer than the output, so the last
    // launch's tail is kept instead of cut.
    const std::size_t shotFrames = secondsToFrames(0.6);
    Samples ringing(frames + shotFrames);
    constexpr std::array<double, 4> strengths{1.0, 0.75, 0.9, 0.75};
    for (std::size_t k = 0; k < strengths.size(); ++k) {
        // Each launch gets its own seed, 119 to 122, and weight 1.25 for a longer, heavier cannon
        // than the enemy shot.
        Samples shot = cannon(shotFrames, 1.25, 119 + k);
        // The shell whistles up as it climbs away.
        Oscillator whistle(Wave::Triangle);
        for (std::size_t i = 0; i < shot.size(); ++i) {
            const double t = at(i);
            // The whistle starts at 40 ms and rises from 520 Hz to 1420 Hz over 0.4 s; its sine
            // envelope peaks at t = 0.24 and is back at zero when the rise completes.
            const double rise = std::clamp((t - 0.04) / 0.4, 0.0, 1.0);
            const double env = std::sin(Pi * rise) * 0.12;
            shot[i] += static_cast<float>(whistle.next(520.0 + 900.0 * rise) * env);
        }
        // Launches start at 0, 1/4, 1/2 and 3/4 of the length, so the spacing holds across the
        // loop point too.
        const std::size_t start = frames * k / strengths.size();
        for (std::size_t i = 0; i < shot.size(); ++i)
            ringing[start + i] += static_cast<float>(shot[i] * strengths[k]);
    }
    // Whatever rings past the end belongs to the start of the next play.
    Samples out(ringing.begin(), ringing.begin() + static_cast<std::ptrdiff_t>(frames));
    // Folding the overhang onto the start means that on the next play the previous play's tail is
    // already sounding.
    for (std::size_t i = frames; i < ringing.size(); ++i)
        out[i - frames] += ringing[i];

    // A low engine rumble, crossfaded end into start so it has no seam.
    const std::size_t overlap = secondsToFrames(0.2);
    // Rendered `overlap` frames longer than the output, so the extra tail can be blended into the
    // head.
    Samples rumble(frames + overlap);
    Rng rng(1190);
    OnePole low;
    low.set(110.0);
    double brown = 0.0;
    for (float& s : rumble) {
        brown = brown * 0.995 + rng.bipolar() * 0.05;
        s = static_cast<float>(low.lowpass(brown) * 0.5);
    }
    for (std::size_t i = 0; i < overlap; ++i) {
        const double w = static_cast<double>(i) / static_cast<double>(overlap);
        // At i = 0 the weight is 0, so frame 0 takes the value of frame `frames`, the one that
        // would follow the last output frame. By the end of the overlap the rumble's own start has
        // taken over, so end flows into start with no jump.
        rumble[i] = static_cast<float>(rumble[i] * w + rumble[frames + i] * (1.0 - w));
    }
    for (std::size_t i = 0; i < frames; ++i)
        out[i] += rumble[i];

    // Only 2 ms fades, since longer ones would leave an audible dip at the loop point.
    finish(out, 0.75, 0.002, 0.002);
    return out;
}

} // namespace soundgen
