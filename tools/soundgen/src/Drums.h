#pragma once

#include "Dsp.h"

#include <cstdint>
#include <string>
#include <vector>

// The drum kit, synthesised hit by hit, and grooves written as one character per
// sixteenth: 'X' accent, 'x' normal, 'g' ghost, '.' nothing. A lane's pattern repeats,
// so a one-bar pattern covers a whole section.
namespace soundgen {

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Crash, HighTom, LowTom };

struct Hit {
    double beat = 0.0;
    Drum drum = Drum::Kick;
    double velocity = 1.0;
};

struct Groove {
    std::string kick;
    std::string snare;
    std::string hat;
    std::string open;
    std::string crash;
    std::string highTom;
    std::string lowTom;

    bool empty() const;
};

std::vector<Hit> grooveHits(const Groove& groove, double startBeat, int bars, int beatsPerBar);
Samples renderDrum(Drum drum, double velocity, std::uint64_t seed);
// Where each drum sits between the speakers, -1 left to 1 right.
double drumPan(Drum drum);

} // namespace soundgen
