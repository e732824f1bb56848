/*
 * Defines three minor-key tension tunes, each built the same way. Tempo, sounds and ranges are set
 * on a Tune. A theme, a progression and a shared bass or drum pattern are written once. Sections
 * made by makeSection are then filled and reuse those pieces across intro, verse, bridge,
 * breakdown and reprise. Every tune closes on a one-bar section from ending() on its tonic chord.
 * arrange checks, when the tune is rendered, that each section's chords fill exactly its bar count
 * and that its melodies fit inside it. Every bar of the melodies here adds up to four beats.
 */
#include "Grooves.h"
#include "Tunes.h"

// The dark tracks: minor keys with a flat second or a leading tone that will not
// resolve, ostinato basses and heavy drums, for the fights against the big tank.
namespace soundgen {

namespace {

// One bar on a single chord with a pad and a crash on the downbeat. The bass holds the root for
// eight steps, which is two beats at the four bass steps per beat arrange uses, and the '-' steps
// silence it for the rest of the bar.
Section ending(std::string chord, std::string lead, std::string counter) {
    Section s = makeSection(1, std::move(chord));
    s.lead = std::move(lead);
    s.counter = std::move(counter);
    s.bass = "1.......--------";
    s.pad = true;
    s.groove = grooves::kit("X...............", "............xxXX", "", "", "", "X.......x...x...");
    s.crash = true;
    return s;
}

// The brass lead with a lower cutoff and vibrato added, for the wailing line.
Instrument sirenLead() {
    Instrument lead = sounds::brassLead();
    lead.cutoff = 1300.0;
    lead.vibratoDepth = 0.3;
    lead.vibratoRate = 4.5;
    return lead;
}

} // namespace

// C minor with the flat second, 116 bpm: slow, heavy steps and a wailing lead.
Tune ironColumn() {
    Tune tune;
    tune.name = "Iron Column (tension)";
    tune.bpm = 116.0;
    tune.leadSound = sirenLead();
    tune.bassSound = sounds::sawBass();
    tune.arpCenter = 60;
    tune.arp.gain = 0.12;
    tune.bassFloor = 36;
    tune.seed = 103;

    // Roots fall on every eighth note, with the octave on the last one, and '.' holds the note
    // between strikes. The 16 steps fill one bar at four bass steps per beat and repeat over every
    // chord.
    const std::string pulse = "1.1.1.1.1.1.1.8.";
    // Eight bars to match the eight chords of progression. A bar such as "c2. d-8 c8" adds 3 + 0.5
    // + 0.5 = 4 beats. "> d4 <" lifts a single note an octave and then steps back down.
    const std::string theme = "o5 c2. d-8 c8 | d-2 f4 a-4 | g2. a-8 g8 | f2 e-4 d-4 |"
                              "c2 e-4 a-4 | g2 b4 > d4 < | > c2 < g4 e-4 | d1 |";
    const std::string progression = "Cm | Db | Cm | Db | Ab | G | Cm | G |";
    const Groove stomp = grooves::kit("x..x..x.x..x..x.", "....X.......X...", "x.x.x.x.x.x.x.x.");

    Section intro = makeSection(4, "Cm | Db | Cm | Db |");
    intro.bass = pulse;
    intro.arp = "0120";
    intro.groove = grooves::kit("x.......x.......", "", "x.g.x.g.x.g.x.g.");
    intro.fill = grooves::tomFill();
    intro.crash = true;

    // The bar count passed to makeSection must equal what the chord string lasts, here eight
    // one-bar chords.
    Section verse = makeSection(8, progression);
    verse.lead = theme;
    verse.bass = pulse;
    verse.arp = "0120";
    verse.pad = true;
    verse.groove = grooves::halftime();
    verse.fill = grooves::tomFill();
    verse.crash = true;

    Section push = makeSection(8, "Fm | Cm | Fm | G | Ab | Fm | G | G |");
    push.lead =
        "o5 c8 c8 c8 a-8 g4 f4 | e-8 e-8 e-8 g8 f4 e-4 | c8 c8 c8 a-8 > c4 < a-4 | b2 g4 d4 |"
        "c8 c8 c8 e-8 a-4 g4 | a-4. g8 f4 c4 | d2 g4 b4 | > d2. < b4 |";
    push.bass = "1.111.111.111.11";
    // Chord hits on steps 0, 6 and 12, which are beats 1, 2.5 and 4 of each bar.
    push.stabs = "x.....x.....x...";
    push.groove = stomp;
    // Because a fill is set, arrange plays stomp for the first seven bars and the roll fill in the
    // eighth.
    push.fill = grooves::rollFill();
    push.crash = true;

    Section reprise = makeSection(8, progression);
    reprise.lead = theme;
    // A half-note counter line under the theme, also eight bars long, so it passes the same length
    // check.
    reprise.counter = "o4 g2 g2 | a-2 a-2 | g2 g2 | a-2 f2 | e-2 e-2 | d2 d2 | e-2 c2 | b1 |";
    reprise.bass = pulse;
    reprise.arp = "0120";
    reprise.pad = true;
    reprise.groove = stomp;
    reprise.fill = grooves::tomFill();
    reprise.crash = true;

    // Sections play in this order, each starting on the beat where the previous one ends.
    tune.sections = {intro, verse, push, reprise, ending("Cm", "o5 c2. r4 |", "o4 g2. r4 |")};
    return tune;
}

// D minor, 132 bpm: a marching snare and a galloping bass, like tanks rolling in line.
Tune tankLine() {
    Tune tune;
    tune.name = "Tank Line (tension)";
    tune.bpm = 132.0;
    tune.leadSound = sounds::pulseLead(0.25);
    tune.leadSound.slideFrom = -0.5;
    tune.counterSound = sounds::brassLead();
    tune.counterSound.cutoff = 900.0;
    tune.bassSound = sounds::chipBass();
    tune.bassFloor = 38;
    tune.seed = 107;

    // Each group of four steps is "1.11": a held eighth-note root, then two sixteenths, repeated
    // on every beat.
    const std::string gallop = "1.111.111.111.11";
    const std::string theme =
        "o5 d4 a4 f4 e8 d8 | c#8 d8 e8 f8 e4 a4 | b-4. a8 f4 d4 | e4. f8 e4 c#4 |"
        "d4 a4 > d4 c8 < a8 | b-8 a8 g8 f8 e4 d4 | g4. a8 b-4 d4 | c#2 e4 a4 |";
    const std::string progression = "Dm | Dm | Bb | A | Dm | Dm | Gm | A |";
    const Groove marching =
        grooves::kit("x.......x.x.....", "....X..g....X.gg", "x.x.x.x.x.x.x.x.");

    Section intro = makeSection(4, "Dm | Dm | Bb | A |");
    intro.bass = gallop;
    intro.groove = grooves::march();
    intro.fill = grooves::rollFill();
    intro.crash = true;

    Section verse = makeSection(8, progression);
    verse.lead = theme;
    verse.bass = gallop;
    // Hits on steps 0 and 8, the first and third beats of each bar.
    verse.stabs = "x.......x.......";
    verse.groove = marching;
    verse.fill = grooves::rollFill();
    verse.crash = true;

    Section bridge = makeSection(8, "Gm | Dm | Gm | A | Bb | Gm | A | A |");
    bridge.lead = "o5 b-4 a8 g8 d4 g4 | a4 g8 f8 d4 a4 | b-4 > d4 c8 < b-8 a8 g8 | a2 e4 c#4 |"
                  "d4 f4 b-4 > d4 < | > d4 c8 < b-8 a4 g4 | e4. f8 g4 e4 | c#2. < a4 > |";
    // Plain eighth-note roots for the bridge, in place of the gallop.
    bridge.bass = "1.1.1.1.1.1.1.1.";
    bridge.arp = "0123";
    bridge.pad = true;
    bridge.groove = grooves::drive();
    bridge.fill = grooves::tomFill();
    bridge.crash = true;

    Section breakdown = makeSection(4, "Dm | Bb | Gm | A |");
    breakdown.bass = gallop;
    // Hits on steps 0, 3, 6, 8, 11 and 14, a three-three-two grouping in each half bar.
    breakdown.stabs = "x..x..x.x..x..x.";
    breakdown.groove = grooves::march();
    breakdown.fill = grooves::tomFill();
    breakdown.crash = true;

    Section reprise = makeSection(8, progression);
    reprise.lead = theme;
    reprise.counter = "o4 f2 a2 | f2 d2 | f2 d2 | e2 c#2 | f2 a2 | a2 f2 | g2 b-2 | a1 |";
    reprise.bass = gallop;
    reprise.stabs = "x.......x.......";
    reprise.groove = marching;
    reprise.fill = grooves::rollFill();
    reprise.crash = true;

    // The six sections are laid end to end: intro, verse, bridge, breakdown, reprise and the
    // one-bar ending.
    tune.sections = {intro,     verse,   bridge,
                     breakdown, reprise, ending("Dm", "o5 d2. r4 |", "o4 a2. r4 |")};
    return tune;
}

// E minor with a phrygian flat second, 138 bpm: double kick and a relentless bass,
// the showdown.
Tune lastStand() {
    Tune tune;
    tune.name = "Last Stand (tension, showdown)";
    tune.bpm = 138.0;
    tune.leadSound = sounds::brassLead();
    tune.leadSound.cutoff = 2000.0;
    tune.bassSound = sounds::sawBass();
    tune.bassFloor = 40;
    tune.seed = 110;

    // A root on all sixteen steps, so the bass restrikes on every sixteenth note.
    const std::string machine = "1111111111111111";
    const std::string theme =
        "o5 e4 f8 e8 b4 e4 | f4 a8 f8 > c4 < a4 | g4 f#8 g8 b4 e4 | d#4 f#4 b4 a4 |"
        "e4 f8 e8 b4 > e4 < | > f4 e8 c8 < a4 f4 | g4 e8 g8 > c4 < b4 | b2 f#4 d#4 |";
    // The B7 bars carry the D sharp that the theme's "d#4" and the bridge's "d#" notes sound
    // against.
    const std::string progression = "Em | F | Em | B7 | Em | F | C | B7 |";
    const Groove doubleKick =
        grooves::kit("x.xxx.x.x.xxx.x.", "....X.......X...", "x.x.x.x.x.x.x.x.");

    Section intro = makeSection(4, "Em | F | Em | B7 |");
    intro.bass = machine;
    intro.groove = grooves::halftime();
    intro.fill = grooves::snareFill();
    intro.crash = true;

    Section verse = makeSection(8, progression);
    verse.lead = theme;
    verse.bass = machine;
    verse.arp = "0123";
    verse.groove = doubleKick;
    verse.fill = grooves::snareFill();
    verse.crash = true;

    Section bridge = makeSection(8, "Am | Em | Am | B7 | C | Am | F | B7 |");
    bridge.lead =
        "o5 e8 e8 a8 e8 > c4 < b4 | g8 g8 b8 g8 > e4 < b4 | a8 a8 > c8 < a8 > e4 d4 |"
        "d#4 < b4 f#4 b4 | c8 c8 e8 g8 > c4 < g4 | a4. g8 e4 c4 | a4 f4 c4 f4 | d#2 f#4 a4 |";
    // The same eighth-plus-two-sixteenths rhythm per beat as the gallop in tankLine.
    bridge.bass = "1.111.111.111.11";
    bridge.stabs = "x..x..x...x..x..";
    bridge.pad = true;
    bridge.groove = grooves::drive();
    bridge.fill = grooves::tomFill();
    bridge.crash = true;

    Section breakdown = makeSection(4, "Em | C | Am | B7 |");
    // Two half-note roots per bar: one on step 0, one on step 8.
    breakdown.bass = "1.......1.......";
    breakdown.arp = "0123";
    breakdown.pad = true;
    breakdown.groove = grooves::halftime();
    breakdown.fill = grooves::rollFill();
    breakdown.crash = true;

    Section reprise = makeSection(8, progression);
    reprise.lead = theme;
    // A counter line in half notes, ending on the F sharp of the final B7 bar.
    reprise.counter = "o4 b2 g2 | a2 f2 | b2 g2 | b2 f#2 | b2 e2 | a2 c2 | g2 e2 | f#1 |";
    reprise.bass = machine;
    reprise.arp = "0123";
    reprise.groove = doubleKick;
    reprise.fill = grooves::snareFill();
    reprise.crash = true;

    tune.sections = {intro,     verse,   bridge,
                     breakdown, reprise, ending("Em", "o5 e2. r4 |", "o4 b2. r4 |")};
    return tune;
}

} // namespace soundgen
