#pragma once

#include <string>
#include <string_view>
#include <vector>

// The tiny sequencer: melodies written as text, chord symbols, and step patterns that
// turn a chord progression into bass lines, arpeggios and chord hits. Times are in beats.
namespace soundgen {

struct Note {
    double beat = 0.0;
    double length = 0.0;
    int midi = 60;
    double velocity = 1.0;
};

struct Melody {
    std::vector<Note> notes;
    double endBeat = 0.0;
};

// Melody text, a small music-macro language:
//   c d e f g a b  a note in the current octave; '#' or '+' sharpens it, '-' flattens it
//   r              a rest
//   after a note or rest: a length (4 quarter, 8 eighth, 16, 12 triplet eighth, ...),
//                  a dot for half as long again, and "^8" ties more length on
//   o5             sets the octave (o4 c is middle C); '<' and '>' step down and up
//   l8             sets the length used when a note gives none
//   v1 .. v9       loudness of the notes that follow (v9 is full)
//   |              a bar line; it must fall on a bar boundary, which catches miscounts
// Throws std::invalid_argument naming the position of anything it cannot read.
Melody parseMelody(std::string_view text, double startBeat, int beatsPerBar);

struct Chord {
    double beat = 0.0;
    double length = 0.0;
    int root = 0; // pitch class, C = 0
    int bass = 0; // pitch class of the lowest note (differs from the root after a slash)
    std::vector<int> intervals;
    std::string name;

    bool contains(int pitchClass) const;
    // Semitones above the root of chord tone `index`, climbing into higher octaves.
    int tone(int index) const;
};

// Chord symbols such as "Am F C G", "Bb:2 C:2", "Cmaj7 D/F#". A chord lasts one bar unless
// ":beats" says otherwise; '|' bar lines are checked like in melodies.
std::vector<Chord> parseChords(std::string_view text, double startBeat, int beatsPerBar);

// The chord's tones placed within six semitones of `center`: neighbouring chords then
// share notes, which keeps pads and arpeggios moving smoothly.
std::vector<int> voicing(const Chord& chord, int center);

// Step patterns, one character per step, repeated over the whole progression:
//   bass  '1' root (or slash bass), '3' third, '5' fifth, '7' seventh (octave if none),
//         '8' octave; roots lie in [floor, floor + 12)
//   arp   '0'..'9' index the voicing's tones upward, past the octave if need be
//   hits  'x' strikes the whole voicing
//   all   '.' holds the sounding note, '-' silences it
std::vector<Note> bassLine(const std::vector<Chord>& chords, std::string_view pattern,
                           int stepsPerBeat, int floor);
std::vector<Note> arpeggio(const std::vector<Chord>& chords, std::string_view pattern,
                           int stepsPerBeat, int center);
std::vector<Note> chordHits(const std::vector<Chord>& chords, std::string_view pattern,
                            int stepsPerBeat, int center);
// One sustained voicing per chord.
std::vector<Note> padChords(const std::vector<Chord>& chords, int center);

// The chord sounding at `beat`, or nullptr outside the progression.
const Chord* chordAt(const std::vector<Chord>& chords, double beat);

} // namespace soundgen
