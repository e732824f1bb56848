/*
 * Renders one note of an Instrument into a mono buffer and defines the preset instruments the
 * tunes use. renderNote works sample by sample. It builds the pitch from the written MIDI note
 * plus vibrato and slide, drives the main oscillator and an optional layer, and runs them through
 * the optional swept low-pass. Then it applies the envelope and velocity. The presets only fill in
 * Instrument fields, and any field left alone keeps the struct's default.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Samples renderNote(const Instrument& in, double midi, double seconds, double velocity,
                   std::uint64_t seed) {
    // The key is held for `gate` of the written length, never less than 10 ms, and the buffer
    // length comes from the envelope for that hold.
    const double gate = std::max(0.01, seconds * in.gate);
    Samples out(secondsToFrames(in.env.length(gate)));
    Oscillator main(in.wave, in.duty, seed, 0.0);
    // XOR with a constant gives the layer a seed distinct from the main oscillator's.
    Oscillator layer(in.layer, in.duty, seed ^ 0x5DEECE66Dull, 0.25);
    Svf filter;
    const double amplitude = velocity * in.level;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double pitch = midi;
        if (in.vibratoDepth > 0.0) {
            // Vibrato starts after vibratoDelay and reaches full depth 0.15 s later; with a delay
            // of 0.22 it is at half depth at t = 0.295.
            const double fadeIn = std::clamp((t - in.vibratoDelay) / 0.15, 0.0, 1.0);
            pitch += in.vibratoDepth * fadeIn * std::sin(2.0 * Pi * in.vibratoRate * t);
        }
        // Slides from slideFrom semitones off toward the written pitch; for brassLead that is -0.6
        // at the onset and about -0.22 after 25 ms.
        if (in.slideFrom != 0.0)
            pitch += in.slideFrom * std::exp(-t / in.slideTime);
        // Duty swings around `duty`; pulsePad's 0.3 ± 0.15 at 0.7 Hz moves it between 0.15 and
        // 0.45.
        if (in.pwmDepth > 0.0)
            main.setDuty(in.duty + in.pwmDepth * std::sin(2.0 * Pi * in.pwmRate * t));

        double s = main.next(midiToHz(pitch));
        // layerDetune is in semitones, so 12 puts the layer an octave up.
        if (in.layerMix > 0.0)
            s += in.layerMix * layer.next(midiToHz(pitch + in.layerDetune));
        if (in.cutoff > 0.0) {
            // The cutoff starts at cutoff + cutoffEnv and settles to cutoff, retuned every 16
            // frames. A cutoff of 0 bypasses the filter, and cutoffEnv with it.
            if (i % 16 == 0)
                filter.set(in.cutoff + in.cutoffEnv * std::exp(-t / in.cutoffDecay), in.resonance);
            s = filter.process(s).low;
        }
        out[i] = static_cast<float>(s * in.env.level(t, gate) * amplitude);
    }
    return out;
}

namespace sounds {

Instrument pulseLead(double duty) {
    Instrument in;
    in.wave = Wave::Pulse;
    in.duty = duty;
    in.layer = Wave::Pulse;
    in.layerMix = 0.35;
    in.layerDetune = 0.08;
    in.env = {0.004, 0.25, 0.65, 0.09};
    in.gate = 0.92;
    in.vibratoDepth = 0.2;
    in.vibratoDelay = 0.22;
    in.cutoff = 6500.0;
    in.resonance = 0.6;
    return in;
}

Instrument brassLead() {
    Instrument in;
    in.wave = Wave::Saw;
    in.layer = Wave::Saw;
    in.layerMix = 0.7;
    in.layerDetune = 0.1;
    in.env = {0.025, 0.3, 0.75, 0.12};
    in.gate = 0.94;
    in.vibratoDepth = 0.18;
    in.vibratoDelay = 0.3;
    in.slideFrom = -0.6;
    in.slideTime = 0.025;
    in.cutoff = 1500.0;
    in.cutoffEnv = 2800.0;
    in.cutoffDecay = 0.15;
    in.resonance = 0.8;
    return in;
}

Instrument fluteLead() {
    Instrument in;
    in.wave = Wave::Triangle;
    in.layer = Wave::Sine;
    in.layerMix = 0.25;
    in.layerDetune = 12.0;
    in.env = {0.035, 0.3, 0.8, 0.18};
    in.gate = 0.95;
    in.vibratoDepth = 0.15;
    in.vibratoRate = 5.0;
    in.vibratoDelay = 0.2;
    return in;
}

Instrument bellLead() {
    Instrument in;
    in.wave = Wave::Sine;
    in.layer = Wave::Triangle;
    in.layerMix = 0.35;
    in.layerDetune = 12.0;
    in.env = {0.003, 0.9, 0.25, 0.45};
    in.gate = 0.95;
    in.vibratoDepth = 0.08;
    in.vibratoDelay = 0.4;
    return in;
}

Instrument pulseCounter() {
    Instrument in;
    in.wave = Wave::Pulse;
    in.duty = 0.5;
    in.env = {0.012, 0.3, 0.6, 0.1};
    in.gate = 0.95;
    in.vibratoDepth = 0.12;
    in.vibratoDelay = 0.3;
    in.cutoff = 3200.0;
    in.resonance = 0.6;
    return in;
}

// The filter opens to 2700 Hz at the onset and closes toward 700 Hz with a 70 ms time constant, so
// each note has a bright attack.
Instrument chipBass() {
    Instrument in;
    in.wave = Wave::Pulse;
    in.duty = 0.5;
    in.layer = Wave::Triangle;
    in.layerMix = 0.6;
    in.env = {0.003, 0.15, 0.75, 0.04};
    in.gate = 0.85;
    in.cutoff = 700.0;
    in.cutoffEnv = 2000.0;
    in.cutoffDecay = 0.07;
    in.resonance = 1.0;
    return in;
}

Instrument triangleBass() {
    Instrument in;
    in.wave = Wave::Triangle;
    in.layer = Wave::Pulse;
    in.layerMix = 0.2;
    in.duty = 0.25;
    in.env = {0.003, 0.25, 0.85, 0.05};
    in.gate = 0.9;
    in.cutoff = 1400.0;
    in.resonance = 0.6;
    return in;
}

Instrument sawBass() {
    Instrument in;
    in.wave = Wave::Saw;
    in.layer = Wave::Saw;
    in.layerMix = 0.8;
    in.layerDetune = 0.12;
    in.env = {0.003, 0.2, 0.7, 0.05};
    in.gate = 0.85;
    in.cutoff = 450.0;
    in.cutoffEnv = 1600.0;
    in.cutoffDecay = 0.09;
    in.resonance = 1.3;
    return in;
}

Instrument arpPluck(double duty) {
    Instrument in;
    in.wave = Wave::Pulse;
    in.duty = duty;
    in.env = {0.002, 0.09, 0.25, 0.05};
    in.gate = 0.8;
    in.cutoff = 5000.0;
    in.resonance = 0.6;
    return in;
}

// Two equal saws 0.12 semitone apart beat against each other; gate 1.0 holds the key for the full
// written length.
Instrument softPad() {
    Instrument in;
    in.wave = Wave::Saw;
    in.layer = Wave::Saw;
    in.layerMix = 1.0;
    in.layerDetune = 0.12;
    in.env = {0.35, 0.8, 0.75, 0.6};
    in.gate = 1.0;
    in.cutoff = 1100.0;
    in.resonance = 0.6;
    return in;
}

// The only preset that sweeps the pulse width.
Instrument pulsePad() {
    Instrument in;
    in.wave = Wave::Pulse;
    in.duty = 0.3;
    in.pwmDepth = 0.15;
    in.pwmRate = 0.7;
    in.env = {0.2, 0.8, 0.7, 0.5};
    in.gate = 1.0;
    in.cutoff = 1800.0;
    in.resonance = 0.6;
    return in;
}

// Short envelope with a filter that opens to 5500 Hz and closes within about 60 ms, for chord
// hits.
Instrument stab() {
    Instrument in;
    in.wave = Wave::Pulse;
    in.duty = 0.5;
    in.layer = Wave::Saw;
    in.layerMix = 0.5;
    in.layerDetune = 0.08;
    in.env = {0.002, 0.12, 0.2, 0.08};
    in.gate = 0.8;
    in.cutoff = 2500.0;
    in.cutoffEnv = 3000.0;
    in.cutoffDecay = 0.06;
    in.resonance = 0.8;
    return in;
}

} // namespace sounds

} // namespace soundgen
