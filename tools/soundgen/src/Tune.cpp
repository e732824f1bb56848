/*
 * Turns a Tune into sound in two passes. First, arrange walks the sections in order with a running
 * start beat. From each section's chords, melodies, step patterns and grooves it fills six pitched
 * Parts and one drum part. Second, renderTune passes these to mixParts along with the tune's
 * tempo, length, echo, room and seed. Because sections are laid end to end, every note and hit
 * carries an absolute beat. scoreWarnings walks the same sections again without rendering. It
 * reports large melodic leaps and long melody notes that sit one semitone above a chord tone.
 */
#include "Tune.h"

#include "Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// Labels messages with the tune name and a 1-based section number, so index 0 reads as section 1.
std::string where(const Tune& tune, std::size_t section) {
    return tune.name + ", section " + std::to_string(section + 1);
}

struct Arranged {
    std::vector<Part> parts;
    DrumPart drums;
};

Part makePart(const Instrument& instrument, const Role& role) {
    Part part;
    part.instrument = instrument;
    part.gain = role.gain;
    part.pan = role.pan;
    part.echo = role.echo;
    part.reverb = role.reverb;
    part.spread = role.spread;
    return part;
}

template <typename T> void append(std::vector<T>& into, const std::vector<T>& more) {
    into.insert(into.end(), more.begin(), more.end());
}

// Empty text adds nothing. Otherwise the melody is parsed from the section start and may end at
// most 1e-6 beats past the section, which absorbs rounding in the beat sums.
void appendMelody(std::vector<Note>& into, const std::string& text, double start,
                  double sectionBeats, int beatsPerBar, const std::string& what) {
    if (text.empty())
        return;
    const Melody melody = parseMelody(text, start, beatsPerBar);
    if (melody.endBeat > start + sectionBeats + 1e-6)
        throw std::invalid_argument(what + ": melody runs " +
                                    std::to_string(melody.endBeat - start - sectionBeats) +
                                    " beats past the section");
    append(into, melody.notes);
}

Arranged arrange(const Tune& tune) {
    // Indices into out.parts; they must follow the order in which the parts are listed below.
    enum { Lead, Counter, Bass, Arp, Pad, Stabs };
    Arranged out;
    out.parts = {makePart(tune.leadSound, tune.lead), makePart(tune.counterSound, tune.counter),
                 makePart(tune.bassSound, tune.bass), makePart(tune.arpSound, tune.arp),
                 makePart(tune.padSound, tune.pad),   makePart(tune.stabSound, tune.stabs)};
    const int bpb = tune.beatsPerBar;
    double start = 0.0;
    for (std::size_t index = 0; index < tune.sections.size(); ++index) {
        const Section& section = tune.sections[index];
        const std::string name = where(tune, index);
        // The section length in beats; for example, 8 bars at 4 beats per bar is 32.
        const double beats = static_cast<double>(section.bars) * bpb;
        try {
            const std::vector<Chord> chords = parseChords(section.chords, start, bpb);
            double chordBeats = 0.0;
            for (const Chord& chord : chords)
                chordBeats += chord.length;
            // The chords must cover the section exactly. For example, 28 beats of chords in a
            // 32-beat section throws.
            if (std::fabs(chordBeats - beats) > 1e-6)
                throw std::invalid_argument("chords last " + std::to_string(chordBeats) +
                                            " beats, the section " + std::to_string(beats));

            appendMelody(out.parts[Lead].notes, section.lead, start, beats, bpb, "lead");
            appendMelody(out.parts[Counter].notes, section.counter, start, beats, bpb, "counter");
            // A written bassLine takes precedence over the step pattern. The pattern path, like
            // the stabs below, uses four steps per beat.
            if (!section.bassLine.empty())
                appendMelody(out.parts[Bass].notes, section.bassLine, start, beats, bpb, "bass");
            else
                append(out.parts[Bass].notes, bassLine(chords, section.bass, 4, tune.bassFloor));
            append(out.parts[Arp].notes,
                   arpeggio(chords, section.arp, section.arpSteps, tune.arpCenter));
            append(out.parts[Stabs].notes, chordHits(chords, section.stabs, 4, tune.stabCenter));
            if (section.pad)
                append(out.parts[Pad].notes, padChords(chords, tune.padCenter));

            const bool hasFill = !section.fill.empty();
            // The fill takes the section's last bar. A 4-bar section with a fill plays its groove
            // for 3 bars from start, then the fill for 1 bar starting 12 beats later.
            const int grooveBars = hasFill ? section.bars - 1 : section.bars;
            append(out.drums.hits, grooveHits(section.groove, start, grooveBars, bpb));
            if (hasFill)
                append(out.drums.hits, grooveHits(section.fill, start + grooveBars * bpb, 1, bpb));
            if (section.crash)
                out.drums.hits.push_back(Hit{start, Drum::Crash, 0.9});
        } catch (const std::invalid_argument& error) {
            // Rethrows with the section label, so a chord or melody error names the tune and
            // section, for example "Tank Line (tension), section 3: lead: ...".
            throw std::invalid_argument(name + ": " + error.what());
        }
        start += beats;
    }
    out.drums.gain = tune.drumGain;
    return out;
}

} // namespace

double lengthInBeats(const Tune& tune) {
    double beats = 0.0;
    for (const Section& section : tune.sections)
        beats += static_cast<double>(section.bars) * tune.beatsPerBar;
    return beats;
}

Stereo renderTune(const Tune& tune, const MixSettings& levels) {
    const Arranged arranged = arrange(tune);
    // Copies the caller's levels and overrides only the fields the tune itself sets.
    MixSettings settings = levels;
    settings.bpm = tune.bpm;
    settings.lengthBeats = lengthInBeats(tune);
    settings.echoBeats = tune.echoBeats;
    settings.room = tune.room;
    settings.seed = tune.seed;
    return mixParts(arranged.parts, arranged.drums, settings);
}

std::vector<std::string> scoreWarnings(const Tune& tune) {
    std::vector<std::string> warnings;
    const int bpb = tune.beatsPerBar;
    double start = 0.0;
    for (std::size_t index = 0; index < tune.sections.size(); ++index) {
        const Section& section = tune.sections[index];
        const std::vector<Chord> chords = parseChords(section.chords, start, bpb);
        // Checks lead and counter separately, each against the same chords.
        for (const std::string* text : {&section.lead, &section.counter}) {
            if (text->empty())
                continue;
            const Melody melody = parseMelody(*text, start, bpb);
            // Starts at -1 so that the first note of each line is never compared for a leap.
            int previous = -1;
            for (const Note& note : melody.notes) {
                const double rel = note.beat - start;
                std::ostringstream at;
                // The position is measured from the section start: rel 5.5 with 4 beats per bar
                // reads as bar 2 beat 2.5.
                at << where(tune, index) << " bar " << static_cast<int>(rel / bpb) + 1 << " beat "
                   << std::fmod(rel, bpb) + 1.0 << ": ";
                if (previous >= 0 && std::abs(note.midi - previous) > 12)
                    warnings.push_back(at.str() + "leap of " +
                                       std::to_string(std::abs(note.midi - previous)) +
                                       " semitones");
                previous = note.midi;
                // Only notes of a beat or longer are checked against the harmony.
                if (note.length < 1.0 - 1e-6)
                    continue;
                // The tiny offset keeps a note that starts on a chord change, give or take
                // rounding, inside the chord that begins there.
                const Chord* chord = chordAt(chords, note.beat + 1e-9);
                if (chord == nullptr || chord->contains(note.midi))
                    continue;
                // A warning is raised only when the chord does not contain the note but does
                // contain the pitch one semitone below it. Other non-chord tones pass without a
                // warning.
                if (chord->contains(note.midi - 1))
                    warnings.push_back(at.str() + "note " + std::to_string(note.midi) +
                                       " clashes with " + chord->name);
            }
        }
        start += static_cast<double>(section.bars) * bpb;
    }
    return warnings;
}

} // namespace soundgen
