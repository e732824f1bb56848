/*
 * Builds the two short music pieces. The high-score fanfare is described as a Tune and rendered by
 * renderTune. The extra-life jingle sets up its Parts and drum hits directly and goes through
 * mixParts. Both end in fitTo, which forces the exact requested length.
 */
#include "Jingles.h"

#include "Grooves.h"

namespace soundgen {

namespace {

void fitTo(Stereo& sound, double seconds) {
    const std::size_t frames = secondsToFrames(seconds);
    // resize pads with silence or trims; the short fades then remove any click a trim would leave.
    sound.left.resize(frames, 0.0f);
    sound.right.resize(frames, 0.0f);
    fadeEdges(sound.left, 0.002, 0.01);
    fadeEdges(sound.right, 0.002, 0.01);
}

} // namespace

// A proud march in B flat: brass over a snare roll, ending on a held tonic.
Tune highScoreTune() {
    Tune tune;
    tune.name = "high scores";
    tune.bpm = 120.0;
    tune.leadSound = sounds::brassLead();
    tune.counterSound = sounds::brassLead();
    // The counter melody reuses the brass with a lower cutoff, so it is darker than the lead.
    tune.counterSound.cutoff = 1100.0;
    tune.bassSound = sounds::chipBass();
    tune.padSound = sounds::softPad();
    tune.stabSound = sounds::stab();
    tune.lead = {0.3, 0.1, 0.15, 0.2};
    tune.counter = {0.2, -0.35, 0.0, 0.25};
    tune.pad.gain = 0.06;
    tune.bassFloor = 34;
    tune.drumGain = 0.5;
    tune.room = 0.6;
    tune.seed = 113;

    // A final bar with only the kick and the low tom on the downbeat.
    const Groove last = grooves::kit("X...............", "", "", "", "", "X...............");

    Section body;
    body.bars = 7;
    // Seven bars of four beats; the last bar holds two chords of two beats each, because ":2" sets
    // a length in beats.
    body.chords = "Bb | F | Gm | Eb | Bb | F | Eb:2 F:2 |";
    // "b-" is B flat, and ">" or "<" shift the octave until shifted back, so each trailing "<"
    // restores octave 5 for the next bar.
    body.lead = "o5 d4 f4 b-4. a8 | a4 f4 c4 f4 | g4. a8 b-4 g4 | g4 f8 e-8 b-2 |"
                "d4 f4 b-4 > d4 < | > c4. < a8 f4 a4 | g4 b-4 a4 > c4 < |";
    body.counter = "o4 f2 b-2 | a2 f2 | g2 d2 | e-2 g2 | f2 b-2 | a2 > c2 < | b-2 > c2 < |";
    body.bass = "1...5...8...5...";
    body.stabs = "x.......x.......";
    body.pad = true;
    body.groove = grooves::march();
    body.fill = grooves::rollFill();
    body.crash = true;

    Section ending;
    ending.bars = 1;
    ending.chords = "Bb";
    ending.lead = "o5 b-2. r4 |";
    ending.counter = "o5 d2. r4 |";
    ending.bass = "1.........------";
    ending.stabs = "x...............";
    ending.pad = true;
    ending.groove = last;
    ending.crash = true;

    tune.sections = {body, ending};
    return tune;
}

Stereo highScoreMusic(double seconds) {
    MixSettings levels;
    levels.fadeOut = 0.3;
    // fitTo then pads or trims the rendered tune to `seconds`.
    Stereo music = renderTune(highScoreTune(), levels);
    fitTo(music, seconds);
    return music;
}

// A quick climb up the C major chord, a bright "ta-da" and a sparkle that rings out.
Stereo extraLifeJingle(double seconds) {
    constexpr double bpm = 150.0;
    constexpr int bar = 4;
    Part run;
    run.instrument = sounds::pulseLead(0.25);
    run.instrument.vibratoDepth = 0.25;
    run.instrument.vibratoDelay = 0.12;
    // Six sixteenths climb from C4 to G5 over 1.5 beats, then eighths on C6 and G5 bring the held
    // C6 in on beat 2.5.
    run.notes = parseMelody("o4 l16 c e g > c e g > c8 < g8 > c2", 0.0, bar).notes;
    run.gain = 0.4;
    run.echo = 0.3;
    run.reverb = 0.15;

    Part harmony;
    harmony.instrument = sounds::pulseLead(0.5);
    // A dotted-quarter rest (1.5 beats) lines the harmony up with the run, so its G lands on beat
    // 2.5 with the held C.
    harmony.notes = parseMelody("o5 r4. e8 e8 g2", 0.0, bar).notes;
    harmony.gain = 0.22;
    harmony.pan = -0.4;
    harmony.reverb = 0.2;

    // The C chord starts at beat 2.5 and lasts 2 beats, together with the kick and crash below.
    const std::vector<Chord> tonic = parseChords("C:2", 2.5, bar);
    Part sparkle;
    sparkle.instrument = sounds::arpPluck(0.125);
    // 16 steps at 8 per beat fill the 2-beat chord exactly. Around 84 the C voicing is {79, 84,
    // 88}, so '3' gives 91 and '6' gives 103.
    sparkle.notes = arpeggio(tonic, "0123456543210123", 8, 84);
    sparkle.gain = 0.12;
    sparkle.pan = 0.45;
    sparkle.echo = 0.3;
    sparkle.reverb = 0.3;

    Part chord;
    chord.instrument = sounds::softPad();
    chord.instrument.env.attack = 0.02;
    chord.notes = padChords(tonic, 64);
    chord.gain = 0.12;
    chord.spread = 0.5;
    chord.reverb = 0.3;

    DrumPart drums;
    drums.hits = {Hit{2.5, Drum::Kick, 0.8}, Hit{2.5, Drum::Crash, 0.6}};
    drums.gain = 0.45;

    MixSettings settings;
    settings.bpm = bpm;
    // Length in beats from seconds: 3 s at 150 bpm is 7.5 beats.
    settings.lengthBeats = seconds * bpm / 60.0;
    settings.echoBeats = 0.5;
    settings.peak = 0.7;
    settings.maxRms = 0.2;
    settings.fadeOut = 0.25;
    settings.seed = 114;
    Stereo jingle = mixParts({run, harmony, sparkle, chord}, drums, settings);
    fitTo(jingle, seconds);
    return jingle;
}

} // namespace soundgen
