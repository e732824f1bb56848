/*
 * Builds four action tunes. Each one fills a Tune with its name, tempo, instrument sounds,
 * bassFloor and seed, then lists Sections that play in order: intro, verse, a middle section, an
 * optional breakdown, a reprise and the one-bar ending. A Section starts from makeSection with a
 * bar count and one chord per '|'-ended bar. Its lead, counter, bass, stab, arp and drum fields
 * are then set as text patterns or grooves. Each lead and counter string here has as many
 * '|'-ended bars as its section.
 */
#include "Grooves.h"
#include "Tunes.h"

// The fast tracks for the thick of the fight: driving drums, octave-jumping bass and a
// lead that carries a hook. Each ends on its tonic with a drum fill back into the top.
namespace soundgen {

namespace {

// A last bar: the tonic struck once and left to ring while the drums lead back round.
Section ending(std::string chord, std::string lead, std::string counter) {
    // A single bar, so the lead and counter handed in fill just one: 'o6 d2. r4' is a dotted half
    // of three beats plus a quarter rest.
    Section s = makeSection(1, std::move(chord));
    s.lead = std::move(lead);
    s.counter = std::move(counter);
    s.bass = "1.......--------";
    s.stabs = "x...............";
    s.groove = grooves::endFill();
    s.crash = true;
    return s;
}

} // namespace

// D major, 150 bpm: bright and bouncy, the track a game opens with.
Tune hiveRush() {
    Tune tune;
    tune.name = "Hive Rush (upbeat action)";
    tune.bpm = 150.0;
    tune.leadSound = sounds::pulseLead(0.25);
    tune.counterSound = sounds::pulseCounter();
    tune.bassSound = sounds::chipBass();
    tune.arpSound = sounds::arpPluck(0.125);
    tune.padSound = sounds::pulsePad();
    tune.stabSound = sounds::stab();
    tune.bassFloor = 38;
    tune.seed = 106;

    // One string feeds the bass of intro, verse, chorus and reprise, so editing it changes all
    // four.
    const std::string octaves = "1.8.1.8.1.8.1.8.";
    // Six bars in which the '<' before b4 is undone by the next '>', so the hook ends in the
    // octave it began in; the verse adds two bars to make eight, and the reprise adds one to make
    // seven.
    const std::string hookStart =
        "o5 d8 d8 a4 f#8 e8 d4 | c#8 d8 e4 a8 g8 f#8 e8 | f#8 f#8 b4 a8 f#8 d4 |"
        "e8 d8 < b4 > d4 g4 | d8 d8 a4 f#8 e8 d8 f#8 | e4 c#8 e8 a4 b8 a8 |";

    // Fields left unset here, such as the lead and counter, keep whatever makeSection returns.
    Section intro = makeSection(4, "D | A | Bm | G |");
    intro.bass = octaves;
    intro.arp = "0123";
    intro.groove = grooves::pulse();
    intro.fill = grooves::snareFill();
    intro.crash = true;

    Section verse = makeSection(8, "D | A | Bm | G | D | A | G | A |");
    verse.lead = hookStart + "g4 f#8 e8 d4 < b8 > d8 | e4. d8 c#4 r4 |";
    verse.bass = octaves;
    verse.arp = "0123";
    verse.groove = grooves::drive();
    verse.fill = grooves::snareFill();
    verse.crash = true;

    Section climb = makeSection(8, "Bm | G | D | A | Bm | G | Em | A |");
    climb.lead = "o5 f#4. e8 d4 c#8 d8 | b4. a8 g4 f#8 g8 | a4. g8 f#4 e8 f#8 | e2 c#4 e4 |"
                 "f#4. e8 d4 c#8 d8 | b4. > c#8 d4 < b4 | > e4. d8 < b4 g4 | a4 b4 > c#4 e4 < |";
    // The bass hits fall on steps 0, 3, 6, 8, 11 and 14, a 3-3-2 split of each half, against the
    // stabs on steps 2, 6, 10 and 14.
    climb.bass = "1..1..1.1..1..8.";
    climb.stabs = "..x...x...x...x.";
    climb.groove = grooves::rock();
    climb.fill = grooves::tomFill();
    climb.crash = true;

    Section chorus = makeSection(8, "G | A | F#m | Bm | G | A | D | D |");
    chorus.lead = "o5 b4 > d4 d4. < b8 | > c#4 e4 e4. c#8 | c#4 < a4 a4. f#8 | b4 a8 f#8 d4 f#4 |"
                  "b4 > d4 g4. f#8 | e4 c#4 < a4 > c#4 | d2. < a4 | > d4 < a8 f#8 d4 r4 |";
    // The counter runs in half and whole notes, eight bars under the chorus lead.
    chorus.counter = "o4 g2 b2 | a2 > c#2 < | a2 f#2 | f#2 b2 | b2 > d2 | c#2 e2 | d1 | < a2 f#2 |";
    chorus.bass = octaves;
    chorus.arp = "0123";
    // This is the only section of this tune with pad on.
    chorus.pad = true;
    chorus.groove = grooves::drive();
    chorus.fill = grooves::snareFill();
    chorus.crash = true;

    // The last bar holds two chords, G:2 A:2, and the lead's seventh bar is the one bar added to
    // hookStart.
    Section reprise = makeSection(7, "D | A | Bm | G | D | A | G:2 A:2 |");
    reprise.lead = hookStart + "g4 f#8 g8 a4 b8 > c#8 |";
    reprise.counter = "o4 f#2 a2 | e2 c#2 | d2 f#2 | g2 b2 | f#2 a2 | e2 c#2 | d2 e2 |";
    reprise.bass = octaves;
    reprise.arp = "0123";
    reprise.groove = grooves::drive();
    reprise.fill = grooves::snareFill();
    reprise.crash = true;

    // The list takes copies of the Section locals, so changes made to them after this line would
    // not reach the tune.
    tune.sections = {intro,  verse,   climb,
                     chorus, reprise, ending("D", "o6 d2. r4 |", "o4 f#2. r4 |")};
    return tune;
}

// E minor, 160 bpm: a minor-key charge over a saw bass.
Tune stingerSquadron() {
    Tune tune;
    tune.name = "Stinger Squadron (action)";
    tune.bpm = 160.0;
    tune.leadSound = sounds::pulseLead(0.5);
    // Set after the preset is assigned, because assigning the preset afterwards would overwrite
    // it.
    tune.leadSound.cutoff = 4500.0;
    tune.counterSound = sounds::pulseCounter();
    tune.bassSound = sounds::sawBass();
    tune.arpSound = sounds::arpPluck(0.25);
    tune.bassFloor = 40;
    tune.seed = 101;

    const std::string drive = "1.1.8.1.1.1.8.1.";
    const std::string theme =
        "o5 e4 b4 a8 g8 f#8 g8 | e4 g4 > c4. < b8 | a4 f#4 d4 f#8 a8 | b2 a4 f#4 |"
        "e4 b4 a8 g8 f#8 g8 | e4 g4 > c4 d4 | d4. c8 < b4 a4 | b4 f#4 d#2 |";
    // Verse and reprise share this progression and theme, so the two differ only in the reprise's
    // counter line.
    const std::string progression = "Em | C | D | B7 | Em | C | D | B7 |";

    Section intro = makeSection(4, "Em | C | D | B7 |");
    intro.bass = drive;
    intro.arp = "0212";
    intro.groove = grooves::pulse();
    intro.fill = grooves::snareFill();
    intro.crash = true;

    Section verse = makeSection(8, progression);
    verse.lead = theme;
    verse.bass = drive;
    verse.arp = "0212";
    verse.groove = grooves::drive();
    verse.fill = grooves::snareFill();
    verse.crash = true;

    // Two chords share the seventh bar, while the lead still spans eight bars.
    Section bridge = makeSection(8, "Am | Em | C | D | Am | Em | C:2 D:2 | B7 |");
    bridge.lead = "o5 e4. a8 a4 b8 > c8 < | b4 g4 e2 | e4. g8 > c4 < g4 | a4. g8 f#2 |"
                  "e4. a8 a4 b8 > c8 | d4 < b4 g4 b4 | > c4 e4 d4 f#4 | f#2 d#4 < b4 |";
    bridge.bass = "1..1..1.1..1..8.";
    bridge.arp = "0123";
    bridge.groove = grooves::rock();
    bridge.fill = grooves::tomFill();
    bridge.crash = true;

    // No lead or counter: four bars of chords, arp and halftime drums between bridge and reprise.
    Section breakdown = makeSection(4, "Em | C | D | B7 |");
    breakdown.bass = "1.1.1.1.1.1.1.1.";
    breakdown.arp = "0123";
    breakdown.groove = grooves::halftime();
    breakdown.fill = grooves::tomFill();
    breakdown.crash = true;

    Section reprise = makeSection(8, progression);
    reprise.lead = theme;
    reprise.counter =
        "o4 g2 b2 | g2 > c2 < | a2 f#2 | f#2 d#2 | g2 b2 | g2 > c2 < | a2 f#2 | f#2 d#2 |";
    reprise.bass = drive;
    reprise.arp = "0212";
    reprise.groove = grooves::drive();
    reprise.fill = grooves::snareFill();
    reprise.crash = true;

    tune.sections = {intro,     verse,   bridge,
                     breakdown, reprise, ending("Em", "o5 e2. r4 |", "o4 b2. r4 |")};
    return tune;
}

// A minor, 144 bpm: rock drums under a saw lead, with a stabbing breakdown.
Tune skySkirmish() {
    Tune tune;
    tune.name = "Sky Skirmish (action)";
    tune.bpm = 144.0;
    tune.leadSound = sounds::brassLead();
    tune.leadSound.cutoff = 2200.0;
    tune.leadSound.cutoffEnv = 3000.0;
    tune.leadSound.slideFrom = -0.3;
    tune.counterSound = sounds::pulseCounter();
    tune.bassSound = sounds::chipBass();
    tune.arpSound = sounds::arpPluck(0.25);
    tune.stabSound = sounds::stab();
    tune.bassFloor = 40;
    tune.seed = 104;

    // One string serves as the bass of intro, verse and reprise.
    const std::string eighths = "1.1.1.1.1.1.1.1.";
    // Each bar sums to four beats; for example, a4 e8 a8 > c4 < b8 a8 is 1 + 0.5 + 0.5 + 1 + 0.5 +
    // 0.5.
    const std::string theme =
        "o5 a4 e8 a8 > c4 < b8 a8 | a4 g8 f8 c4 f4 | g4 b8 > d8 < b4 g4 | e4. d8 e4 g4 |"
        "a4 e8 a8 > c4 d8 e8 | f4 e8 c8 < a4 f4 | g4 a8 b8 > d4 < b4 | > e2 < g#4 b4 |";
    const std::string progression = "Am | F | G | Em | Am | F | G | E |";

    Section intro = makeSection(4, "Am | F | G | E |");
    intro.bass = eighths;
    intro.arp = "0123";
    intro.groove = grooves::pulse();
    intro.fill = grooves::snareFill();
    intro.crash = true;

    Section verse = makeSection(8, progression);
    verse.lead = theme;
    verse.bass = eighths;
    verse.arp = "0123";
    verse.groove = grooves::rock();
    verse.fill = grooves::snareFill();
    verse.crash = true;

    Section bridge = makeSection(8, "Dm | Am | Dm | E | F | G | Am | E |");
    bridge.lead = "o5 f4. e8 d4 a4 | > c4. < b8 a2 | f4. g8 a4 > d4 < | b4 > d4 < b4 g#4 |"
                  "a4. g8 f4 c4 | b4. a8 g4 d4 | e4 a4 > c4 e4 < | > d4 c8 < b8 g#4 e4 |";
    bridge.bass = "1..1..1.1..1..8.";
    bridge.stabs = "..x...x...x...x.";
    bridge.groove = grooves::drive();
    bridge.fill = grooves::tomFill();
    bridge.crash = true;

    Section breakdown = makeSection(4, "Dm | Am | F | E |");
    breakdown.bass = "1.......1.1.....";
    // Stabs fall on steps 0, 3, 6, 10 and 13, against a bass that plays only on 0, 8 and 10.
    breakdown.stabs = "x..x..x...x..x..";
    breakdown.arp = "0123";
    breakdown.groove = grooves::halftime();
    breakdown.fill = grooves::tomFill();
    breakdown.crash = true;

    Section reprise = makeSection(8, progression);
    reprise.lead = theme;
    // It ends on g#1, a whole-bar note on the third of the E chord beneath it.
    reprise.counter = "o4 e2 a2 | a2 f2 | g2 b2 | g2 e2 | e2 a2 | a2 > c2 < | b2 g2 | g#1 |";
    reprise.bass = eighths;
    reprise.arp = "0123";
    reprise.groove = grooves::rock();
    reprise.fill = grooves::snareFill();
    reprise.crash = true;

    // The ending's counter e2. is the fifth over the tonic A.
    tune.sections = {intro,     verse,   bridge,
                     breakdown, reprise, ending("Am", "o5 a2. r4 |", "o4 e2. r4 |")};
    return tune;
}

// B minor, 172 bpm: the fastest, a repeated-note riff over shimmering 32nd arpeggios.
Tune honeyDash() {
    Tune tune;
    tune.name = "Honey Dash (frantic action)";
    tune.bpm = 172.0;
    tune.leadSound = sounds::pulseLead(0.125);
    tune.counterSound = sounds::pulseCounter();
    tune.bassSound = sounds::chipBass();
    tune.arpSound = sounds::arpPluck(0.5);
    tune.arp.gain = 0.11;
    tune.padSound = sounds::pulsePad();
    tune.bassFloor = 35;
    tune.seed = 108;

    const std::string octaves = "1.8.1.8.1.8.1.8.";
    // The literals join with no added space, so each piece ends at a '|' or a space; the seventh
    // bar's closing '|' opens the final literal.
    const std::string riff = "o5 f#8 f#8 f#8 d8 f#8 f#8 b8 a8 | f#4 e8 d8 c#8 d8 e4 |"
                             "d8 d8 d8 < b8 > d8 d8 g8 f#8 | e4 c#8 < a8 > c#4 e4 |"
                             "f#8 f#8 f#8 d8 f#8 f#8 b8 a8 | b4 a8 f#8 d8 e8 f#4 | g4 f#8 e8 b4 e4 "
                             "| f#4 a#4 > c#4 < a#4 |";
    // Two bars of Bm open each half, and the F# at the end leads back to Bm.
    const std::string progression = "Bm | Bm | G | A | Bm | Bm | Em | F# |";

    Section intro = makeSection(4, "Bm | Bm | G | A |");
    intro.bass = octaves;
    // arpSteps 8 goes with the eight-digit arp pattern, and every section of this tune that has an
    // arp sets both.
    intro.arp = "01230123";
    intro.arpSteps = 8;
    intro.groove = grooves::pulse();
    intro.fill = grooves::snareFill();
    intro.crash = true;

    Section verse = makeSection(8, progression);
    verse.lead = riff;
    verse.bass = octaves;
    verse.arp = "01230123";
    verse.arpSteps = 8;
    verse.groove = grooves::drive();
    verse.fill = grooves::snareFill();
    verse.crash = true;

    Section bridge = makeSection(8, "D | A | G | F# | D | A | Em | F# |");
    bridge.lead = "o5 a4. f#8 d4 a4 | > c#4. < a8 e4 c#4 | d4. g8 b4 a8 g8 | a#4. f#8 c#4 f#4 |"
                  "a4. > d8 f#4 d4 | e4. c#8 < a4 e4 | g4 b4 > e4 d8 c#8 | c#2 < a#4 f#4 |";
    // The bass plays on every step except 1, 5, 9 and 13.
    bridge.bass = "1.111.111.111.11";
    bridge.stabs = "..x...x...x...x.";
    bridge.pad = true;
    bridge.groove = grooves::rock();
    bridge.fill = grooves::tomFill();
    bridge.crash = true;

    Section breakdown = makeSection(4, "Bm | G | A | F# |");
    breakdown.bass = "1.......1.......";
    breakdown.arp = "01230123";
    breakdown.arpSteps = 8;
    breakdown.groove = grooves::halftime();
    // This is the only rollFill in the file; the other sections use snareFill or tomFill.
    breakdown.fill = grooves::rollFill();
    breakdown.crash = true;

    Section reprise = makeSection(8, progression);
    reprise.lead = riff;
    reprise.counter = "o4 d2 f#2 | b2 f#2 | g2 b2 | a2 e2 | f#2 d2 | d2 f#2 | e2 g2 | f#2 a#2 |";
    reprise.bass = octaves;
    reprise.arp = "01230123";
    reprise.arpSteps = 8;
    reprise.groove = grooves::drive();
    reprise.fill = grooves::snareFill();
    reprise.crash = true;

    tune.sections = {intro,     verse,   bridge,
                     breakdown, reprise, ending("Bm", "o5 b2. r4 |", "o4 f#2. r4 |")};
    return tune;
}

} // namespace soundgen
