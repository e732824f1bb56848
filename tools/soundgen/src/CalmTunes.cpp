/*
 * Builds three calm Tune values. Each one sets instrument sounds, mix levels, tempo and seed on a
 * fresh Tune, then assembles Sections made with makeSection and fills in their lead, counter,
 * bass, arp, pad and groove fields. Bar counts are chosen so each melody and its chord list agree:
 * a seven-bar reprise plus the one-bar ending makes eight. Drum patterns hold one character per
 * sixteenth, so a one-bar 4/4 pattern is 16 characters and a waltz bar is 12. The shared ending
 * helper closes every tune, and softBell gives two of them the same arp sound.
 */
#include "Grooves.h"
#include "Tunes.h"

// The quiet tracks: slower, a soft lead with plenty of echo, pads and light drums, for
// the stretches between waves.
namespace soundgen {

namespace {

// A last bar that settles on the tonic and dies away; `bass` and `kick` are one bar long.
Section ending(std::string chord, std::string lead, std::string counter, std::string bass,
               std::string kick) {
    // A single bar on the given chord, so each caller passes a lead, counter and bass of one
    // bar-terminated phrase.
    Section s = makeSection(1, std::move(chord));
    s.lead = std::move(lead);
    s.counter = std::move(counter);
    s.bass = std::move(bass);
    s.pad = true;
    // The only drums here come from the `kick` pattern passed first to grooves::kit, with an empty
    // string after it.
    s.groove = grooves::kit(std::move(kick), "");
    return s;
}

Instrument softBell() {
    // Starts from the bell lead and replaces only its envelope, so every other setting stays as
    // sounds::bellLead() returns it.
    Instrument bell = sounds::bellLead();
    bell.env = {0.003, 0.5, 0.0, 0.3};
    return bell;
}

} // namespace

// F major, 92 bpm: a flute over a bell arpeggio, sunny and unhurried.
Tune sunlitMeadow() {
    Tune tune;
    tune.name = "Sunlit Meadow (calm)";
    tune.bpm = 92.0;
    tune.leadSound = sounds::fluteLead();
    tune.counterSound = sounds::pulseCounter();
    // Only the counter's cutoff differs from the preset; in this tune the counter plays only in
    // the reprise and the ending.
    tune.counterSound.cutoff = 1800.0;
    tune.bassSound = sounds::triangleBass();
    tune.arpSound = softBell();
    tune.lead = {0.34, 0.0, 0.3, 0.2};
    tune.arp = {0.12, 0.3, 0.2, 0.25};
    tune.bass.gain = 0.32;
    tune.pad.gain = 0.08;
    tune.arpCenter = 72;
    tune.bassFloor = 38;
    tune.echoBeats = 0.75;
    tune.room = 0.7;
    tune.seed = 102;

    // One-bar bass pattern shared by intro, verse and reprise; it is 16 characters, the same
    // length as the 4/4 kick patterns below.
    const std::string walk = "1.......5.......";
    // Seven bars, counted by the bar marks. The verse appends "f1 |" to make its eighth, while the
    // reprise plays the seven alone and the one-bar ending completes the phrase.
    const std::string theme = "o5 c4 a4 g4 f4 | e2 c4 e4 | d2 f4 b-4 | a4 g4 e4 c4 |"
                              "c4 a4 > c4 < a4 | g4 e4 c4 e4 | d4 f4 e4 g4 |";

    Section intro = makeSection(4, "F | Am | Bb | C |");
    intro.bass = walk;
    intro.arp = "0121";
    intro.arpSteps = 2;
    intro.pad = true;
    intro.groove = grooves::kit("x.......x.......", "");

    // Eight bar marks, matching the count of 8 and the eight bars of verse.lead.
    Section verse = makeSection(8, "F | Am | Bb | C | F | Am | Bb:2 C:2 | F |");
    verse.lead = theme + "f1 |";
    verse.bass = walk;
    verse.arp = "0121";
    verse.arpSteps = 2;
    verse.pad = true;
    verse.groove = grooves::gentle();

    Section bridge = makeSection(8, "Dm | Bb | F | C | Dm | Bb | Gm | C |");
    bridge.lead = "o5 a4. g8 f4 d4 | f4. e8 d4 < b-4 > | c2 f4 a4 | g2. e4 |"
                  "f4. e8 d4 f4 | b-4 a4 f4 d4 | g2 b-4 d4 | e2 g2 |";
    bridge.bass = "1.....5.1.......";
    bridge.arp = "0123";
    bridge.arpSteps = 2;
    bridge.pad = true;
    bridge.groove = grooves::gentle();
    // Only the bridge sets a fill in this tune.
    bridge.fill = grooves::kit("x.......x.......", "....g.......g.gg", "..g...g...g...g.");

    Section reprise = makeSection(7, "F | Am | Bb | C | F | Am | Bb:2 C:2 |");
    reprise.lead = theme;
    reprise.counter = "o4 a2 f2 | a2 e2 | f2 d2 | e2 g2 | a2 f2 | e2 c2 | d2 e2 |";
    reprise.bass = walk;
    reprise.arp = "0121";
    reprise.arpSteps = 2;
    reprise.pad = true;
    reprise.groove = grooves::gentle();

    // Played in list order; the ending supplies the final bar after the seven-bar reprise.
    tune.sections = {
        intro, verse, bridge, reprise,
        ending("F", "o5 f2. r4 |", "o4 a2. r4 |", "1...........----", "x...............")};
    return tune;
}

// G major waltz, 84 bpm in three: a lilting tune for a quiet evening.
Tune eveningFields() {
    Tune tune;
    tune.name = "Evening Fields (calm waltz)";
    tune.bpm = 84.0;
    // Three beats per bar, so every drum pattern in this tune is 12 characters: 3 beats times 4
    // sixteenths, matching the step count grooveHits uses.
    tune.beatsPerBar = 3;
    tune.leadSound = sounds::pulseLead(0.5);
    tune.leadSound.cutoff = 2600.0;
    tune.leadSound.env = {0.02, 0.4, 0.7, 0.15};
    tune.counterSound = sounds::fluteLead();
    tune.bassSound = sounds::triangleBass();
    tune.arpSound = softBell();
    tune.lead = {0.3, 0.05, 0.3, 0.2};
    tune.counter = {0.16, -0.4, 0.0, 0.25};
    tune.arp = {0.11, 0.35, 0.2, 0.25};
    tune.bass.gain = 0.32;
    tune.arpCenter = 74;
    tune.bassFloor = 38;
    tune.echoBeats = 1.0;
    tune.room = 0.75;
    tune.seed = 105;

    const std::string waltz = "1...5...5...";
    // Shared by the verse, both refrains and, through the copy below, the reprise.
    const Groove lilt = grooves::kit("x...........", "....g...g...", "..g...g...g.");
    const std::string theme =
        "o5 d2 b4 | g2 e4 | e4 g4 > c4 < | b2 a4 | d2 b4 | > e4 d4 < b4 | > c2 < a4 | f#2. |";
    const std::string refrain =
        "o5 e4 g4 > e4 < | > d2 < a4 | b4 > d4 f#4 < | > e2. < | > c4 < b4 g4 | a2 f#4 | g2 d4 |";

    // The intro sets no groove, so unlike the other sections it keeps whatever makeSection gives.
    Section intro = makeSection(2, "G | Em |");
    intro.bass = waltz;
    intro.arp = "012321";
    intro.arpSteps = 2;
    intro.pad = true;

    Section verse = makeSection(8, "G | Em | C | D | G | Em | Am | D |");
    verse.lead = theme;
    verse.bass = waltz;
    verse.arp = "012321";
    verse.arpSteps = 2;
    verse.pad = true;
    verse.groove = lilt;

    Section refrainFirst = makeSection(8, "C | D | Bm | Em | C | D | G | G |");
    // The refrain has seven bars; the extra bar brings refrainFirst to the eight its chord list
    // holds.
    refrainFirst.lead = refrain + "g2. |";
    refrainFirst.bass = waltz;
    refrainFirst.arp = "012321";
    refrainFirst.arpSteps = 2;
    refrainFirst.pad = true;
    refrainFirst.groove = lilt;

    // Copied from verse, so the lead, bass, arp, pad and groove are the verse's; only a counter
    // line is added.
    Section reprise = verse;
    reprise.counter = "o4 b2 g4 | b2 g4 | g2 e4 | f#2 d4 | b2 > d4 < | g2 b4 | a2 > c4 < | a2. |";

    // Seven bars, like the unextended refrain, which leaves the final bar to the ending.
    Section refrainLast = makeSection(7, "C | D | Bm | Em | C | D | G |");
    refrainLast.lead = refrain;
    refrainLast.counter = "o4 g2 e4 | f#2 a4 | f#2 d4 | g2 b4 | e2 g4 | f#2 d4 | g2 b4 |";
    refrainLast.bass = waltz;
    refrainLast.arp = "012321";
    refrainLast.arpSteps = 2;
    refrainLast.pad = true;
    refrainLast.groove = lilt;

    // Order is intro, verse, then two refrain and verse pairs, closing with one bar on G.
    tune.sections = {
        intro,        verse,
        refrainFirst, reprise,
        refrainLast,  ending("G", "o5 g2 r4 |", "o4 b2 r4 |", "1.......----", "x...........")};
    return tune;
}

// A dorian, 100 bpm: a mellow lead drifting over seventh chords, a night flight.
Tune nightPatrol() {
    Tune tune;
    tune.name = "Night Patrol (calm, mysterious)";
    tune.bpm = 100.0;
    tune.leadSound = sounds::pulseLead(0.5);
    tune.leadSound.cutoff = 3000.0;
    tune.leadSound.env = {0.01, 0.4, 0.7, 0.2};
    tune.counterSound = sounds::bellLead();
    tune.bassSound = sounds::triangleBass();
    tune.arpSound = sounds::arpPluck(0.25);
    tune.padSound = sounds::pulsePad();
    tune.lead = {0.3, 0.0, 0.35, 0.2};
    tune.counter = {0.22, -0.4, 0.2, 0.3};
    tune.arp = {0.1, 0.4, 0.3, 0.2};
    tune.bass.gain = 0.34;
    tune.arpCenter = 67;
    tune.bassFloor = 33;
    tune.room = 0.7;
    tune.seed = 109;

    // Bass pattern shared by all four main sections.
    const std::string bass = "1.....1...5.....";
    const Groove laidBack =
        grooves::kit("x......x..x.....", "....g.......g...", "x.g.x.g.x.g.x.g.");
    const std::string theme = "o5 e4. g8 a4 e4 | f#4. e8 d4 a4 | g4. e8 c4 e4 | d2. r4 |"
                              "e4. g8 > c4 < b4 | b4. a8 g4 d4 | f#4 a4 > d4 < a4 |";

    Section intro = makeSection(4, "Am7 | D | Am7 | D |");
    intro.bass = bass;
    intro.arp = "02130213";
    intro.arpSteps = 2;
    intro.pad = true;
    // Only the third pattern argument is set, so the intro's drums come from that one pattern
    // alone.
    intro.groove = grooves::kit("", "", "x.g.x.g.x.g.x.g.");

    Section verse = makeSection(8, "Am7 | D | Am7 | D | C | G | D | Am7 |");
    // The theme is seven bars; this extra bar makes the verse's eight, while the reprise plays the
    // theme alone before the ending.
    verse.lead = theme + "a2. r4 |";
    verse.bass = bass;
    verse.arp = "02130213";
    verse.arpSteps = 2;
    verse.pad = true;
    verse.groove = laidBack;

    Section bridge = makeSection(8, "Cmaj7 | Bm7 | Cmaj7 | D | Cmaj7 | Bm7 | Em7 | D |");
    bridge.lead = "o5 g4. e8 b4 g4 | f#4. d8 a4 f#4 | e4. g8 b4 > c4 < | > d2 < a2 |"
                  "g4 e4 c4 e4 | f#4 d4 < b4 > d4 | e2 g4 b4 | a2 f#2 |";
    bridge.bass = bass;
    bridge.arp = "0123";
    // The bridge steps the arp at 4 where the other sections use 2, and uses the plain 0123
    // pattern rather than 02130213.
    bridge.arpSteps = 4;
    bridge.pad = true;
    bridge.groove = laidBack;
    bridge.fill = grooves::kit("x......x..x.....", "....g.......g.gg", "x.g.x.g.x.g.x.g.");

    Section reprise = makeSection(7, "Am7 | D | Am7 | D | C | G | D |");
    reprise.lead = theme;
    reprise.counter = "o4 c2 e2 | d2 f#2 | e2 c2 | f#1 | e2 g2 | d2 b2 | a2 f#2 |";
    reprise.bass = bass;
    reprise.arp = "02130213";
    reprise.arpSteps = 2;
    reprise.pad = true;
    reprise.groove = laidBack;

    tune.sections = {
        intro, verse, bridge, reprise,
        ending("Am7", "o5 a2. r4 |", "o4 e2. r4 |", "1...........----", "x...............")};
    return tune;
}

} // namespace soundgen
