/*
 * Defines the two title tunes, built like the other tune files. Tune-wide sounds, part levels and
 * ranges come first. Sections from makeSection follow, and their lead, counter and pattern strings
 * are checked against their chords and bar counts when arranged. titleTheme runs fanfare, verse,
 * bridge, reprise and a four-bar finale. titleReprise uses its seven-bar theme both in the verse,
 * extended by one bar, and in the seven-bar reprise. Patterns longer than one bar, as in the
 * finale, span several bars before they repeat.
 */
#include "Grooves.h"
#include "Tunes.h"

// The two title pieces: the game's theme as a heroic fanfare, and the same melody
// turned to the minor, slow and wistful.
namespace soundgen {

// C major, 126 bpm: a brass fanfare with the flat-six, flat-seven cadence of a hero's
// entrance, the theme, and a last fanfare that rings out on the tonic.
Tune titleTheme() {
    Tune tune;
    tune.name = "Scorchvale Theme (title)";
    tune.bpm = 126.0;
    tune.leadSound = sounds::brassLead();
    tune.counterSound = sounds::brassLead();
    tune.counterSound.cutoff = 1000.0;
    tune.counterSound.cutoffEnv = 1500.0;
    tune.bassSound = sounds::chipBass();
    tune.padSound = sounds::softPad();
    // Role values for the lead. arrange copies each Role's gain, pan, echo, reverb and spread into
    // the matching Part.
    tune.lead = {0.32, 0.0, 0.2, 0.22};
    tune.counter = {0.2, -0.4, 0.0, 0.25};
    tune.pad.gain = 0.08;
    tune.bassFloor = 36;
    tune.room = 0.65;
    tune.seed = 117;

    const std::string theme = "o5 e4. d8 c4 g4 | g4. f8 d4 < b4 > | c4. d8 e4 a4 | a4 g4 f4 c4 |"
                              "e4. d8 c4 > c4 < | b4. a8 g4 d4 | f4 a4 g4 b4 | > c2. < g4 |";
    const std::string progression = "C | G | Am | F | C | G | F:2 G:2 | C |";

    // "Ab:2 Bb:2" splits the second bar into two two-beat chords, so the four chord entries still
    // fill exactly four bars.
    Section fanfare = makeSection(4, "C | Ab:2 Bb:2 | C | G |");
    fanfare.lead =
        "o5 c8. c16 c8 g8 > c2 < | a-4 > c4 < b-4 > d4 < | g8. g16 g8 > c8 e2 < | > d2 < b4 g4 |";
    // A root on the first beat, then on steps 12 and 14 (beats 4 and 4.5). The stabs and the kit
    // pattern below use the same rhythm.
    fanfare.bass = "1...........1.1.";
    fanfare.stabs = "x...........x.x.";
    fanfare.pad = true;
    fanfare.groove =
        grooves::kit("x...........x.x.", "", "", "", "....x.x.........", "........x.x.x.x.");
    fanfare.fill = grooves::rollFill();
    fanfare.crash = true;

    Section verse = makeSection(8, progression);
    verse.lead = theme;
    // Eighth-note roots, with the fifth on steps 4 and 12 and the octave on step 14.
    verse.bass = "1.1.5.1.1.1.5.8.";
    verse.arp = "0123";
    verse.groove = grooves::rock();
    verse.fill = grooves::snareFill();
    verse.crash = true;

    Section bridge = makeSection(8, "Am | F | C | G | Am | F | D | G |");
    bridge.lead = "o5 a4. b8 > c4 < a4 | a4 g8 f8 c2 | e4. f8 g4 > c4 < | b2 g2 |"
                  "a4. b8 > c4 e4 | f4 e8 d8 c4 < a4 | f#4. e8 d4 a4 | b2 > d2 < |";
    // Roots on steps 0, 3, 6, 8 and 11, with the octave on step 14.
    bridge.bass = "1..1..1.1..1..8.";
    bridge.stabs = "..x...x...x...x.";
    bridge.pad = true;
    bridge.groove = grooves::drive();
    bridge.fill = grooves::tomFill();
    bridge.crash = true;

    Section reprise = makeSection(8, progression);
    reprise.lead = theme;
    reprise.counter = "o4 g2 e2 | d2 g2 | e2 c2 | c2 a2 | g2 e2 | d2 b2 | a2 b2 | g1 |";
    // Root and octave alternate on every eighth note.
    reprise.bass = "1.8.1.8.1.8.1.8.";
    reprise.arp = "0123";
    reprise.pad = true;
    reprise.groove = grooves::drive();
    reprise.fill = grooves::rollFill();
    reprise.crash = true;

    // There is no fill here, so the finale's groove covers all four bars. The last two bars both
    // sit on C.
    Section finale = makeSection(4, "F:2 G:2 | Ab:2 Bb:2 | C | C |");
    finale.lead = "o5 a4 > c4 < b4 > d4 < | > c4 e-4 d4 f4 < | > c1 < | r1 |";
    finale.counter = "o4 f2 g2 | a-2 b-2 | g1 | r1 |";
    // A 64-step pattern that spans the whole finale. Eighth-note roots fill the first two bars.
    // One root at step 32 is held through bar three. The sixteen '-' steps then silence it for the
    // last bar.
    finale.bass = "1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1...............----------------";
    finale.stabs = "x...x...x...x...x...x...x...x...x...............................";
    finale.pad = true;
    finale.groove =
        grooves::kit("x...x...x...x...x...x...x...x...X...............................",
                     "....x.......x.......x...x.xxXXXX................................");
    finale.crash = true;

    // Five sections in order; the finale is the only one with no fill.
    tune.sections = {fanfare, verse, bridge, reprise, finale};
    return tune;
}

// A minor, 96 bpm: the theme's shape on a bell over pads and slow arpeggios.
Tune titleReprise() {
    Tune tune;
    tune.name = "Scorchvale Reprise (second title, wistful)";
    tune.bpm = 96.0;
    tune.leadSound = sounds::bellLead();
    tune.counterSound = sounds::fluteLead();
    tune.bassSound = sounds::triangleBass();
    tune.arpSound = sounds::arpPluck(0.5);
    tune.padSound = sounds::softPad();
    tune.lead = {0.36, 0.0, 0.35, 0.25};
    tune.counter = {0.16, -0.4, 0.1, 0.3};
    tune.arp = {0.08, 0.4, 0.3, 0.25};
    tune.bass.gain = 0.32;
    tune.pad.gain = 0.09;
    // Arpeggio voicings are placed within six semitones of MIDI 76, well above the bass.
    tune.arpCenter = 76;
    // The bass pattern's roots fall in [33, 45).
    tune.bassFloor = 33;
    tune.room = 0.8;
    tune.seed = 118;

    // Only seven bars. The verse appends "a1 |" to reach its eight, while the reprise uses the
    // theme as it stands in a seven-bar section.
    const std::string theme = "o5 e4. d8 c4 e4 | b4. a8 g4 e4 | a4. g8 f4 c4 | e2 g2 |"
                              "f4. e8 d4 a4 | > c4. < b8 a4 e4 | g#4. a8 b4 e4 |";
    const std::string bass = "1.......5.......";
    const Groove soft = grooves::kit("x.......x.......", "....g.......g...", "..g...g...g...g.");

    Section intro = makeSection(2, "Am | F |");
    intro.bass = "1...............";
    intro.arp = "0123";
    intro.pad = true;

    Section verse = makeSection(8, "Am | Em | F | C | Dm | Am | E | Am |");
    verse.lead = theme + "a1 |";
    verse.bass = bass;
    verse.arp = "0123";
    verse.pad = true;

    Section bridge = makeSection(8, "F | G | Em | Am | F | G | E | E |");
    bridge.lead = "o5 a4. b8 > c4 < a4 | b4. a8 g4 d4 | e4. f#8 g4 b4 | a2 e2 |"
                  "a4 > c4 f4 e4 | d2 < b4 g4 | g#4 b4 > e4 d4 < | b1 |";
    bridge.bass = bass;
    bridge.arp = "0123";
    bridge.pad = true;
    bridge.groove = soft;

    // Seven chords, which matches the seven-bar theme without an extra bar.
    Section reprise = makeSection(7, "Am | Em | F | C | Dm | Am | E |");
    reprise.lead = theme;
    reprise.counter = "o4 c2 e2 | e2 g2 | f2 a2 | g2 e2 | f2 d2 | e2 c2 | e2 g#2 |";
    reprise.bass = bass;
    reprise.arp = "0123";
    reprise.pad = true;
    reprise.groove = soft;

    Section last = makeSection(1, "Am");
    last.lead = "o5 a2. r4 |";
    last.counter = "o4 c2. r4 |";
    // The root is held for twelve steps, three beats, and then '-' silences it for the last beat.
    last.bass = "1...........----";
    last.pad = true;

    tune.sections = {intro, verse, bridge, reprise, last};
    return tune;
}

} // namespace soundgen
