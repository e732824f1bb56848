/*
 * Mixes rendered notes and drum hits into a stereo buffer. mixParts renders each note or hit,
 * places it by beat, pans it, and adds it to the dry bus and to the echo and reverb send buses.
 * The processed sends are then added back into the dry bus, DC is removed, and the mix is scaled
 * and faded. The helpers convert beats to frames, work out a length when none is given, and do the
 * panning arithmetic.
 */
#include "Mixer.h"

#include "Space.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

struct Gains {
    double left;
    double right;
};

Gains panGains(double pan) {
    // Equal-power pan. At -1 the angle is 0 (left √2, right 0); at 0 it is π/4, where both gains
    // are 1, so a centred sound keeps its level.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * Pi / 4.0;
    return {std::cos(angle) * std::sqrt(2.0), std::sin(angle) * std::sqrt(2.0)};
}

void addInto(Stereo& bus, const Samples& sound, std::size_t at, Gains gains, double level) {
    // Any part of the sound that would reach past the end of the bus is dropped.
    const std::size_t end = std::min(bus.frames(), at + sound.size());
    for (std::size_t i = at; i < end; ++i) {
        const double s = sound[i - at] * level;
        bus.left[i] += static_cast<float>(s * gains.left);
        bus.right[i] += static_cast<float>(s * gains.right);
    }
}

void addBus(Stereo& into, const Stereo& from, double level) {
    for (std::size_t i = 0; i < into.frames(); ++i) {
        into.left[i] += static_cast<float>(from.left[i] * level);
        into.right[i] += static_cast<float>(from.right[i] * level);
    }
}

std::size_t frameAt(double beat, double bpm) {
    return secondsToFrames(beat * 60.0 / bpm);
}

std::size_t naturalLength(const std::vector<Part>& parts, const DrumPart& drums,
                          const MixSettings& settings) {
    // The length runs to the latest note end or drum hit start; hits carry no length here, and the
    // fixed 2.5 s below covers their ring.
    double lastBeat = 0.0;
    for (const Part& part : parts)
        for (const Note& note : part.notes)
            lastBeat = std::max(lastBeat, note.beat + note.length);
    for (const Hit& hit : drums.hits)
        lastBeat = std::max(lastBeat, hit.beat);
    // Room for the longest release, the echo and the reverb to die away.
    return frameAt(lastBeat, settings.bpm) + secondsToFrames(2.5);
}

} // namespace

Stereo mixParts(const std::vector<Part>& parts, const DrumPart& drums,
                const MixSettings& settings) {
    const std::size_t frames = settings.lengthBeats > 0.0
                                   ? frameAt(settings.lengthBeats, settings.bpm)
                                   : naturalLength(parts, drums, settings);
    const double secondsPerBeat = 60.0 / settings.bpm;
    Stereo dry(frames);
    Stereo echoSend(frames);
    Stereo reverbSend(frames);
    // Each note and hit takes the next seed from one running count through the parts and then the
    // drums.
    std::uint64_t seed = settings.seed * 7919u;

    for (const Part& part : parts) {
        for (std::size_t n = 0; n < part.notes.size(); ++n) {
            const Note& note = part.notes[n];
            const Samples sound = renderNote(part.instrument, note.midi,
                                             note.length * secondsPerBeat, note.velocity, ++seed);
            // Even-numbered notes sit `spread` left of pan and odd ones right; panGains clamps the
            // sum to -1..1.
            const double pan = part.pan + (n % 2 == 0 ? -part.spread : part.spread);
            const Gains gains = panGains(pan);
            const std::size_t at = frameAt(note.beat, settings.bpm);
            addInto(dry, sound, at, gains, part.gain);
            if (part.echo > 0.0)
                addInto(echoSend, sound, at, gains, part.gain * part.echo);
            if (part.reverb > 0.0)
                addInto(reverbSend, sound, at, gains, part.gain * part.reverb);
        }
    }
    for (const Hit& hit : drums.hits) {
        const Samples sound = renderDrum(hit.drum, hit.velocity, ++seed);
        const Gains gains = panGains(drumPan(hit.drum));
        const std::size_t at = frameAt(hit.beat, settings.bpm);
        addInto(dry, sound, at, gains, drums.gain);
        // Drums always feed the reverb at their own reverb level, but never the echo.
        addInto(reverbSend, sound, at, gains, drums.gain * drums.reverb);
    }

    addBus(
        dry,
        pingPongEcho(echoSend, settings.echoBeats * secondsPerBeat, settings.echoFeedback, 3500.0),
        1.0);
    // The reverb return is added at three times the level of the dry bus.
    addBus(dry, reverb(reverbSend, settings.room, 0.35), 3.0);

    // Clear any DC the pulse waves left behind before measuring the level.
    for (Samples* channel : {&dry.left, &dry.right}) {
        // Each channel gets a fresh filter, so the left channel's state does not carry into the
        // right.
        OnePole dc;
        dc.set(18.0);
        for (float& s : *channel)
            s = static_cast<float>(dc.highpass(s));
    }

    const double peak = std::max(peakOf(dry.left), peakOf(dry.right));
    // RMS of both channels together: the root of their mean square.
    const double rms =
        std::sqrt(0.5 * (std::pow(rmsOf(dry.left), 2) + std::pow(rmsOf(dry.right), 2)));
    if (settings.peak > 0.0 && peak > 0.0) {
        // The gain is the smaller of the peak target and the RMS limit. With the defaults, a peak
        // of 0.2 and an RMS of 0.08 give min(3.0, 1.25) = 1.25, so the RMS limit wins. A silent
        // mix is left unscaled.
        const double gain = std::min(settings.peak / peak, rms > 0.0 ? settings.maxRms / rms : 1e9);
        scale(dry.left, gain);
        scale(dry.right, gain);
    }
    fadeEdges(dry.left, settings.fadeIn, settings.fadeOut);
    fadeEdges(dry.right, settings.fadeIn, settings.fadeOut);
    return dry;
}

} // namespace soundgen
