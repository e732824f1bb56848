#pragma once

#include "Dsp.h"

#include <cstdint>

// A pitched voice of the band: one oscillator, an optional second layer, an envelope,
// a swept low-pass filter and a little life (vibrato, a slide into the note, pulse-width
// sweep). Presets below are the sounds the tunes are scored for.
namespace soundgen {

struct Instrument {
    Wave wave = Wave::Pulse;
    double duty = 0.5;
    double pwmDepth = 0.0; // duty swing, for a moving pulse
    double pwmRate = 0.0;  // Hz

    Wave layer = Wave::Sine;
    double layerMix = 0.0;
    double layerDetune = 0.0; // semitones; 12 is an octave above

    Adsr env;
    double gate = 0.9; // share of the written length that the key is held

    double vibratoDepth = 0.0;  // semitones
    double vibratoRate = 5.5;   // Hz
    double vibratoDelay = 0.25; // seconds before the vibrato fades in

    double slideFrom = 0.0;  // semitones off pitch at the onset
    double slideTime = 0.03; // seconds

    double cutoff = 0.0; // Hz; 0 leaves the sound unfiltered
    double cutoffEnv = 0.0;
    double cutoffDecay = 0.2;
    double resonance = 0.7;

    double level = 1.0;
};

Samples renderNote(const Instrument& instrument, double midi, double seconds, double velocity,
                   std::uint64_t seed);

namespace sounds {

Instrument pulseLead(double duty);
Instrument brassLead();
Instrument fluteLead();
Instrument bellLead();
Instrument pulseCounter();
Instrument chipBass();
Instrument triangleBass();
Instrument sawBass();
Instrument arpPluck(double duty);
Instrument softPad();
Instrument pulsePad();
Instrument stab();

} // namespace sounds

} // namespace soundgen
