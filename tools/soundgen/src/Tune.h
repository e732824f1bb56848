#pragma once

#include "Drums.h"
#include "Instrument.h"
#include "Mixer.h"

#include <cstdint>
#include <string>
#include <vector>

// A tune is a list of sections played one after the other. Each section names its
// chords and, for every member of the band, what it plays over them: written melodies
// for the lead and the counter voice, step patterns for bass, arpeggio and chord hits.
namespace soundgen {

struct Section {
    int bars = 4;
    std::string chords;
    std::string lead;     // melody text (see Score.h)
    std::string counter;  // a second melody under the lead
    std::string bassLine; // written bass; when empty the `bass` pattern is used
    std::string bass;     // step pattern in sixteenths
    std::string arp;
    int arpSteps = 4;  // arpeggio steps per beat
    std::string stabs; // chord hits in sixteenths
    bool pad = false;
    Groove groove;
    Groove fill;        // replaces the groove in the section's last bar
    bool crash = false; // cymbal on the section's first beat
};

inline Section makeSection(int bars, std::string chords) {
    Section section;
    section.bars = bars;
    section.chords = std::move(chords);
    return section;
}

struct Role {
    double gain = 0.3;
    double pan = 0.0;
    double echo = 0.0;
    double reverb = 0.1;
    double spread = 0.0;
};

struct Tune {
    std::string name;
    double bpm = 120.0;
    int beatsPerBar = 4;

    Instrument leadSound = sounds::pulseLead(0.25);
    Instrument counterSound = sounds::pulseCounter();
    Instrument bassSound = sounds::chipBass();
    Instrument arpSound = sounds::arpPluck(0.25);
    Instrument padSound = sounds::softPad();
    Instrument stabSound = sounds::stab();

    Role lead{0.32, 0.0, 0.22, 0.12};
    Role counter{0.17, -0.35, 0.0, 0.18};
    Role bass{0.26, 0.0, 0.0, 0.0};
    Role arp{0.14, 0.35, 0.15, 0.15};
    Role pad{0.07, 0.0, 0.0, 0.35, 0.45};
    Role stabs{0.1, 0.0, 0.1, 0.15, 0.3};
    double drumGain = 0.62;

    int bassFloor = 36; // lowest root of the bass, MIDI
    int arpCenter = 70;
    int padCenter = 62;
    int stabCenter = 66;
    double echoBeats = 0.75;
    double room = 0.5;
    std::uint64_t seed = 1;

    std::vector<Section> sections;
};

double lengthInBeats(const Tune& tune);
// Renders the tune to exactly its length in bars; the last few milliseconds fade so
// that the end meets the restart cleanly. Throws std::invalid_argument on a score error.
Stereo renderTune(const Tune& tune, const MixSettings& levels);

// A melody note held for a beat or more a semitone above a chord tone grinds against
// the harmony; such notes are reported so a slip in the score does not go unheard.
std::vector<std::string> scoreWarnings(const Tune& tune);

} // namespace soundgen
