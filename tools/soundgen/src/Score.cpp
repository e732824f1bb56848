/*
 * Parses the text notations the tunes are written in and turns chords into notes. MelodyReader
 * walks a melody string character by character, keeping a running beat, octave, default length and
 * velocity, and emits Notes. parseChords splits a chord line into tokens and gives each Chord its
 * start beat. bassLine, arpeggio and chordHits all go through stepNotes, which walks a repeating
 * step pattern across the chords and asks a per-character pitch function which notes to start.
 * padChords and voicing place chord tones near a centre pitch. Errors throw std::invalid_argument
 * quoting the text.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// Gives a pitch class for negative values too: -1 gives 11, where plain % would give -1.
int mod12(int x) {
    return ((x % 12) + 12) % 12;
}

bool onBarLine(double beat, double startBeat, int beatsPerBar) {
    const double within = std::fmod(beat - startBeat, static_cast<double>(beatsPerBar));
    // Accepts a remainder just above 0 or just below a full bar, since lengths such as thirds of a
    // beat don't add up to exact multiples.
    return within < 1e-6 || beatsPerBar - within < 1e-6;
}

std::string beatText(double beat, double startBeat, int beatsPerBar) {
    const double rel = beat - startBeat;
    // 1-based position for messages: with 4 beats per bar, 5.5 beats in is bar 2 beat 2.5. The
    // small offset keeps a beat a rounding error short of 8 from reading as bar 2 beat 5.
    const int bar = static_cast<int>(std::floor(rel / beatsPerBar + 1e-9));
    std::ostringstream text;
    text << "bar " << bar + 1 << " beat " << rel - bar * beatsPerBar + 1.0;
    return text.str();
}

class MelodyReader {
  public:
    MelodyReader(std::string_view text, double startBeat, int beatsPerBar)
        : text_(text), start_(startBeat), beatsPerBar_(beatsPerBar), beat_(startBeat) {}

    // Each character is a command: whitespace is skipped, '|' is checked against the bar grid, o,
    // < and > set the octave, l the default length, v the velocity, r a rest, and a to g a note.
    // Anything else, including capitals and stray digits, throws.
    Melody read() {
        Melody melody;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (c == '|') {
                if (!onBarLine(beat_, start_, beatsPerBar_))
                    fail("bar line off the bar, at " + beatText(beat_, start_, beatsPerBar_));
                ++pos_;
            } else if (c == 'o') {
                ++pos_;
                // The octave is range-checked only when a note is read, so o9 followed by < is
                // accepted.
                octave_ = requireNumber();
            } else if (c == '<' || c == '>') {
                octave_ += c == '>' ? 1 : -1;
                ++pos_;
            } else if (c == 'l') {
                ++pos_;
                // A dot multiplies the default length by 1.5, so l8. sets 0.75 beats.
                defaultLength_ = lengthOf(requireNumber());
                if (pos_ < text_.size() && text_[pos_] == '.') {
                    defaultLength_ *= 1.5;
                    ++pos_;
                }
            } else if (c == 'v') {
                ++pos_;
                // v1 to v9 map to 1/9 through 1; v0 and v12 are clamped first, to 1/9 and 1.
                velocity_ = std::clamp(requireNumber(), 1, 9) / 9.0;
            } else if (c == 'r') {
                ++pos_;
                // A rest only advances the beat, and it takes the same length syntax as a note.
                beat_ += readLength();
            } else if (c >= 'a' && c <= 'g') {
                melody.notes.push_back(readNote());
            } else {
                fail(std::string("unexpected '") + c + "'");
            }
        }
        // endBeat includes any trailing rests.
        melody.endBeat = beat_;
        return melody;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument("melody, character " + std::to_string(pos_) + ": " + what +
                                    " in \"" + std::string(text_) + "\"");
    }

    std::optional<int> number() {
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
            return std::nullopt;
        int value = 0;
        // Stops once the value reaches 1000, which keeps the int from overflowing; any further
        // digits are left for the main loop, which rejects them.
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) &&
               value < 1000)
            value = value * 10 + (text_[pos_++] - '0');
        return value;
    }

    int requireNumber() {
        const auto value = number();
        if (!value)
            fail("number expected");
        return *value;
    }

    double lengthOf(int division) {
        if (division <= 0 || division > 64)
            fail("length must be 1 to 64");
        // Division n is an n-th note of 4/n beats: 4 is one beat, 8 half a beat, 1 four beats.
        return 4.0 / division;
    }

    // A length with its dot and ties, in beats.
    double readLength() {
        // Without a number the current default length is used, and a dot applies to it too.
        auto one = [this](std::optional<int> division) {
            double length = division ? lengthOf(*division) : defaultLength_;
            if (pos_ < text_.size() && text_[pos_] == '.') {
                length *= 1.5;
                ++pos_;
            }
            return length;
        };
        double length = one(number());
        // Each tied part needs its own number, and the lengths add: "4.^8" is 1.5 + 0.5 = 2 beats.
        while (pos_ < text_.size() && text_[pos_] == '^') {
            ++pos_;
            length += one(requireNumber());
        }
        return length;
    }

    Note readNote() {
        // Semitones above C for each letter.
        static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
        if (octave_ < 0 || octave_ > 8)
            fail("octave out of range");
        // Only a to g reach here, so the index is 0 to 6.
        int pitch = steps[text_[pos_] - 'a'];
        ++pos_;
        // Sharps and flats are applied within the octave, so c- in octave 4 gives 59, the B below,
        // not 71.
        if (pos_ < text_.size() && (text_[pos_] == '#' || text_[pos_] == '+')) {
            ++pitch;
            ++pos_;
        } else if (pos_ < text_.size() && text_[pos_] == '-') {
            --pitch;
            ++pos_;
        }
        Note note;
        // The note starts at the current beat, and the beat then moves past it by the full length,
        // dots and ties included.
        note.beat = beat_;
        note.length = readLength();
        // For example, o4 a is 12 × 5 + 9 = 69.
        note.midi = 12 * (octave_ + 1) + pitch;
        note.velocity = velocity_;
        beat_ += note.length;
        return note;
    }

    std::string_view text_;
    double start_;
    int beatsPerBar_;
    // Running position in beats; start_ stays fixed for the bar-line check.
    double beat_;
    std::size_t pos_ = 0;
    // Values before any o, l or v command: octave 4, quarter notes, full velocity.
    int octave_ = 4;
    double defaultLength_ = 1.0;
    double velocity_ = 1.0;
};

// Intervals above the root for each chord suffix; 14 is a ninth, an octave above 2. An empty
// result marks an unknown suffix, which parseChordToken rejects.
std::vector<int> qualityIntervals(const std::string& quality) {
    if (quality.empty())
        return {0, 4, 7};
    if (quality == "m")
        return {0, 3, 7};
    if (quality == "7")
        return {0, 4, 7, 10};
    if (quality == "m7")
        return {0, 3, 7, 10};
    if (quality == "maj7")
        return {0, 4, 7, 11};
    if (quality == "6")
        return {0, 4, 7, 9};
    if (quality == "m6")
        return {0, 3, 7, 9};
    if (quality == "sus2")
        return {0, 2, 7};
    if (quality == "sus4")
        return {0, 5, 7};
    if (quality == "dim")
        return {0, 3, 6};
    if (quality == "aug")
        return {0, 4, 8};
    if (quality == "5")
        return {0, 7};
    if (quality == "add9")
        return {0, 4, 7, 14};
    if (quality == "madd9")
        return {0, 3, 7, 14};
    return {};
}

// Reads "F#", "Bb", "C" at the start of `text`; returns the pitch class and advances.
std::optional<int> readPitchName(std::string_view text, std::size_t& pos) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};
    // Only a capital starts a name, and a lowercase b after it is a flat: "Bb" is 10, and "Cb"
    // wraps to 11.
    if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G')
        return std::nullopt;
    int pitch = steps[text[pos] - 'A'];
    ++pos;
    if (pos < text.size() && text[pos] == '#') {
        ++pitch;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --pitch;
        ++pos;
    }
    return mod12(pitch);
}

Chord parseChordToken(std::string_view token, int beatsPerBar) {
    auto fail = [&](const std::string& what) {
        throw std::invalid_argument("chord \"" + std::string(token) + "\": " + what);
    };
    std::size_t pos = 0;
    const auto root = readPitchName(token, pos);
    if (!root)
        fail("root note A to G expected");
    std::string quality;
    // Everything up to '/' or ':' is the quality, so "F#m7/E:2" gives m7.
    while (pos < token.size() && token[pos] != '/' && token[pos] != ':')
        quality.push_back(token[pos++]);
    Chord chord;
    chord.root = *root;
    chord.bass = *root;
    chord.intervals = qualityIntervals(quality);
    chord.name = std::string(token);
    // Without ':' a chord lasts a whole bar.
    chord.length = beatsPerBar;
    if (chord.intervals.empty())
        fail("unknown chord quality \"" + quality + "\"");
    if (pos < token.size() && token[pos] == '/') {
        ++pos;
        const auto bass = readPitchName(token, pos);
        if (!bass)
            fail("bass note expected after '/'");
        chord.bass = *bass;
    }
    if (pos < token.size() && token[pos] == ':') {
        const std::string beats(token.substr(pos + 1));
        // stod's failures derive from std::logic_error, and so does the invalid_argument that fail
        // throws inside the try; both end in the same message.
        try {
            std::size_t used = 0;
            chord.length = std::stod(beats, &used);
            if (used != beats.size())
                fail("length in beats expected after ':'");
        } catch (const std::logic_error&) {
            fail("length in beats expected after ':'");
        }
        if (chord.length <= 0.0)
            fail("length must be positive");
        pos = token.size();
    }
    if (pos != token.size())
        fail("unexpected text at the end");
    return chord;
}

using PitchesFor = std::vector<int> (*)(const Chord&, char, int);

std::vector<Note> stepNotes(const std::vector<Chord>& chords, std::string_view pattern,
                            int stepsPerBeat, int place, PitchesFor pitchesFor) {
    std::vector<Note> out;
    // An empty pattern or no chords gives no notes.
    if (pattern.empty() || chords.empty())
        return out;
    if (stepsPerBeat <= 0)
        throw std::invalid_argument("steps per beat must be positive");
    const double step = 1.0 / stepsPerBeat;
    const double begin = chords.front().beat;
    const double end = chords.back().beat + chords.back().length;
    // Steps span from the first chord's start to the last chord's end, rounded so that float error
    // cannot drop the last step.
    const long steps = std::lround((end - begin) * stepsPerBeat);
    std::vector<std::size_t> sounding;
    for (long s = 0; s < steps; ++s) {
        const double beat = begin + s * step;
        // The pattern repeats cyclically: a 16-step pattern at 4 steps per beat restarts every 4
        // beats, whatever the chords do.
        const char c = pattern[static_cast<std::size_t>(s) % pattern.size()];
        // '.' lengthens every note started at the last sounding step by one step, so "1..." at 4
        // steps per beat is one note a beat long.
        if (c == '.') {
            for (std::size_t index : sounding)
                out[index].length += step;
            continue;
        }
        sounding.clear();
        // '-' ends the held notes and starts nothing, so following '.' steps extend nothing.
        if (c == '-')
            continue;
        // The nudge makes a step that lands on a chord boundary belong to the new chord even with
        // float error; a step inside no chord sounds nothing.
        const Chord* chord = chordAt(chords, beat + 1e-9);
        if (chord == nullptr)
            continue;
        for (int midi : pitchesFor(*chord, c, place)) {
            out.push_back(Note{beat, step, midi, 1.0});
            sounding.push_back(out.size() - 1);
        }
    }
    return out;
}

// Returns the first chord interval in [low, high], else the fallback. This finds the third, fifth
// or seventh of any quality, for example 6 for dim or 8 for aug.
int intervalIn(const Chord& chord, int low, int high, int fallback) {
    for (int interval : chord.intervals)
        if (interval >= low && interval <= high)
            return interval;
    return fallback;
}

std::vector<int> bassPitches(const Chord& chord, char c, int floor) {
    // Root and bass are moved into the octave from floor up: with floor 34, Bb (10) lands on 34
    // and F (5) on 41.
    const int root = floor + mod12(chord.root - floor);
    const int bass = floor + mod12(chord.bass - floor);
    // '1' and '8' use the slash bass note, while 3, 5 and 7 are built on the root. A missing third
    // falls back to the root, a missing fifth to 7 semitones, and a missing seventh to the octave.
    switch (c) {
    case '1':
        return {bass};
    case '3':
        return {root + intervalIn(chord, 2, 5, 0)};
    case '5':
        return {root + intervalIn(chord, 6, 8, 7)};
    case '7':
        return {root + intervalIn(chord, 9, 11, 12)};
    case '8':
        return {bass + 12};
    default:
        throw std::invalid_argument(std::string("bass pattern: unknown step '") + c + "'");
    }
}

std::vector<int> arpPitches(const Chord& chord, char c, int center) {
    if (c < '0' || c > '9')
        throw std::invalid_argument(std::string("arpeggio pattern: unknown step '") + c + "'");
    const std::vector<int> tones = voicing(chord, center);
    const auto index = static_cast<std::size_t>(c - '0');
    // Digits beyond the voicing wrap up an octave: with three tones, 3 is tone 0 plus 12 and 6 is
    // tone 0 plus 24.
    return {tones[index % tones.size()] + 12 * static_cast<int>(index / tones.size())};
}

std::vector<int> hitPitches(const Chord& chord, char c, int center) {
    if (c != 'x')
        throw std::invalid_argument(std::string("chord pattern: unknown step '") + c + "'");
    return voicing(chord, center);
}

} // namespace

Melody parseMelody(std::string_view text, double startBeat, int beatsPerBar) {
    return MelodyReader(text, startBeat, beatsPerBar).read();
}

bool Chord::contains(int pitchClass) const {
    for (int interval : intervals)
        if (mod12(root + interval) == mod12(pitchClass))
            return true;
    // A slash chord's bass note counts as part of the chord.
    return mod12(bass) == mod12(pitchClass);
}

int Chord::tone(int index) const {
    const int n = static_cast<int>(intervals.size());
    // Steps up through the chord tones and adds an octave each time they run out: for C major,
    // index 4 is 4 + 12 = 16.
    return intervals[static_cast<std::size_t>(index % n)] + 12 * (index / n);
}

std::vector<Chord> parseChords(std::string_view text, double startBeat, int beatsPerBar) {
    std::vector<Chord> chords;
    double beat = startBeat;
    std::istringstream words{std::string(text)};
    std::string token;
    // Tokens are split on whitespace, so a bar line must stand apart; "Bb|" is read as a chord and
    // rejected.
    while (words >> token) {
        if (token == "|") {
            if (!onBarLine(beat, startBeat, beatsPerBar))
                throw std::invalid_argument("chords: bar line off the bar, at " +
                                            beatText(beat, startBeat, beatsPerBar) + " in \"" +
                                            std::string(text) + "\"");
            continue;
        }
        Chord chord = parseChordToken(token, beatsPerBar);
        chord.beat = beat;
        // Chords follow end to end, each starting where the previous one ended.
        beat += chord.length;
        chords.push_back(std::move(chord));
    }
    return chords;
}

std::vector<int> voicing(const Chord& chord, int center) {
    // Each tone is placed in the 12-semitone window from center - 6 to center + 5, so C around 84
    // gives 84, 88 and 79, sorted to {79, 84, 88}. The slash bass is not included, and tones of
    // the same pitch class collapse into one.
    const int low = center - 6;
    std::vector<int> notes;
    for (int interval : chord.intervals)
        notes.push_back(low + mod12(chord.root + interval - low));
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

std::vector<Note> bassLine(const std::vector<Chord>& chords, std::string_view pattern,
                           int stepsPerBeat, int floor) {
    return stepNotes(chords, pattern, stepsPerBeat, floor, bassPitches);
}

std::vector<Note> arpeggio(const std::vector<Chord>& chords, std::string_view pattern,
                           int stepsPerBeat, int center) {
    return stepNotes(chords, pattern, stepsPerBeat, center, arpPitches);
}

std::vector<Note> chordHits(const std::vector<Chord>& chords, std::string_view pattern,
                            int stepsPerBeat, int center) {
    return stepNotes(chords, pattern, stepsPerBeat, center, hitPitches);
}

std::vector<Note> padChords(const std::vector<Chord>& chords, int center) {
    std::vector<Note> out;
    // Each voicing pitch is held for the whole chord at full velocity.
    for (const Chord& chord : chords)
        for (int midi : voicing(chord, center))
            out.push_back(Note{chord.beat, chord.length, midi, 1.0});
    return out;
}

const Chord* chordAt(const std::vector<Chord>& chords, double beat) {
    // Linear scan over half-open spans [beat, beat + length), so a boundary beat belongs to the
    // later chord; returns nullptr when no chord covers the beat.
    for (const Chord& chord : chords)
        if (beat >= chord.beat && beat < chord.beat + chord.length)
            return &chord;
    return nullptr;
}

} // namespace soundgen
