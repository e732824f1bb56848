#pragma once

#include "Drums.h"
#include "Instrument.h"
#include "Score.h"

#include <cstdint>
#include <vector>

// Puts the band together: each part on its own place between the speakers, sends into
// the shared echo and reverb, and one level for the finished mix.
namespace soundgen {

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1.0;
    double pan = 0.0;    // -1 left .. 1 right
    double spread = 0.0; // successive notes alternate this far either side of `pan`
    double echo = 0.0;   // send levels
    double reverb = 0.0;
};

struct DrumPart {
    std::vector<Hit> hits;
    double gain = 1.0;
    double reverb = 0.06;
};

struct MixSettings {
    double bpm = 120.0;
    double lengthBeats = 0.0; // 0: as long as the last sound rings
    double echoBeats = 0.75;
    double echoFeedback = 0.35;
    double room = 0.5;
    double peak = 0.6;   // the mix is scaled so its loudest sample reaches this, unless that
    double maxRms = 0.1; // would make it louder than this on average; 0 leaves the level be
    double fadeIn = 0.005;
    double fadeOut = 0.06;
    std::uint64_t seed = 1;
};

Stereo mixParts(const std::vector<Part>& parts, const DrumPart& drums, const MixSettings& settings);

} // namespace soundgen
