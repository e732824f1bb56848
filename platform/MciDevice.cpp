/*
 * Keeps an open media file's position on a PlayClock and, when a mixer output exists, passes each
 * play, pause, resume, stop and seek on to a voice. settle() runs before mode or position is read:
 * with a voice the mixer says when the sound has ended, without one the clock's run-out does. A
 * device that opened silently can get a voice later through sound(), which carries over its clock
 * state and volume.
 */
#include "platform/MciDevice.h"

#include "platform/MediaFile.h"
#include "platform/MixerVoice.h"
#include "platform/MusicVoice.h"

MciDevice::MciDevice(MixerOutput* output, std::unique_ptr<MediaFile> file)
    : file_(std::move(file)), length_(file_->lengthMs()) {
    if (output)
        makeVoice(*output);
}

void MciDevice::makeVoice(MixerOutput& output) {
    // Effects are WAVs; tracks, streamed as they play, are everything else.
    if (file_->isWav())
        voice_ = std::make_unique<MixerVoice>(output, *file_);
    else
        voice_ = std::make_unique<MusicVoice>(output, *file_);
}

void MciDevice::sound(MixerOutput& output, int64_t now) {
    if (voice_)
        return;
    // What has played out on the silent clock stays played.
    settle(now);
    makeVoice(output);
    if (volume_)
        voice_->setVolume(*volume_);
    const PlayClock::State state = clock_.state();
    // A stopped device gets its voice but has nothing to play.
    if (state == PlayClock::State::Stopped)
        return;
    clock_.countFrom(now);
    voice_->prepare();
    // The voice starts where the clock stands; a voice that will not play ends the play, and a
    // paused device's voice is paused at once.
    if (!voice_->play(clock_.position(now), clock_.end()))
        clock_.finish();
    else if (state == PlayClock::State::Paused)
        voice_->pause();
}

MciDevice::~MciDevice() = default;

void MciDevice::settle(int64_t now) {
    if (clock_.state() != PlayClock::State::Running)
        return;
    // Only a running clock can end: with a voice, it ends once the mixer no longer sounds; without
    // one, once the clock runs out.
    const bool ended = voice_ ? !voice_->sounding() : clock_.ranOut(now);
    if (ended)
        clock_.finish();
}

MciMode MciDevice::mode(int64_t now) {
    settle(now);
    switch (clock_.state()) {
    case PlayClock::State::Running:
        return MciMode::Playing;
    case PlayClock::State::Paused:
        return MciMode::Paused;
    case PlayClock::State::Stopped:
        break;
    }
    return MciMode::Stopped;
}

double MciDevice::position(int64_t now) {
    settle(now);
    return clock_.position(now);
}

void MciDevice::prepare() {
    if (voice_)
        voice_->prepare();
}

void MciDevice::play(double from, double to, int64_t now) {
    clock_.start(from, to, now);
    // The clock starts first; a voice that refuses to play, or an empty range such as 3000 to
    // 3000, ends the play at once.
    if (voice_ && !voice_->play(from, to))
        clock_.finish();
    else if (to <= from)
        clock_.finish();
}

void MciDevice::pause(int64_t now) {
    // mode() settles first, so a play that has just ended is not paused.
    if (mode(now) != MciMode::Playing)
        return;
    clock_.pause(now);
    if (voice_)
        voice_->pause();
}

void MciDevice::resume(int64_t now) {
    if (mode(now) != MciMode::Paused)
        return;
    clock_.resume(now);
    if (voice_)
        voice_->resume();
}

void MciDevice::stop(int64_t now) {
    settle(now);
    clock_.stop(now);
    if (voice_)
        voice_->halt();
}

void MciDevice::seek(double position) {
    clock_.seek(position);
    // The voice is halted, so the device stays still at the new position until played again.
    if (voice_)
        voice_->halt();
}

void MciDevice::finish() {
    clock_.finish();
    if (voice_)
        voice_->halt();
}

void MciDevice::setVolume(int volume) {
    // Scales 0 to 1000 onto 0 to 128, rounding: 500 gives (64000 + 500) / 1000 = 64, and 1000
    // gives 128. The value is kept for a voice that sound() makes later.
    volume_ = (volume * 128 + 500) / 1000;
    if (voice_)
        voice_->setVolume(*volume_);
}
