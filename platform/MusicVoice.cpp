#include "platform/MusicVoice.h"

#include "platform/MixerOutput.h"

#include <SDL_mixer.h>
#include <algorithm>

void MusicVoice::MusicFree::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

MusicVoice::MusicVoice(MixerOutput& output, QByteArray fileBytes)
    : output_(output), fileBytes_(std::move(fileBytes)) {}

MusicVoice::~MusicVoice() {
    halt();
    if (onStream())
        output_.setMusicVoice(nullptr);
    music_.reset();
}

bool MusicVoice::onStream() const {
    return music_ && output_.musicVoice() == this;
}

void MusicVoice::prepare() {
    if (music_ || unplayable_)
        return;
    SDL_RWops* source =
        SDL_RWFromConstMem(fileBytes_.constData(), static_cast<int>(fileBytes_.size()));
    music_.reset(source ? Mix_LoadMUS_RW(source, 1) : nullptr);
    unplayable_ = !music_;
}

bool MusicVoice::play(double fromMs, double toMs) {
    halt();
    prepare();
    if (!music_ || toMs <= fromMs)
        return false;
    // Whatever track is on the stream gives way to this one.
    if (Mix_FadeInMusicPos(music_.get(), 0, 0, fromMs / 1000.0) != 0)
        return false;
    output_.setMusicVoice(this);
    Mix_VolumeMusic(volume_);
    toMs_ = toMs;
    return true;
}

void MusicVoice::pause() {
    if (onStream())
        Mix_PauseMusic();
}

void MusicVoice::resume() {
    if (onStream())
        Mix_ResumeMusic();
}

void MusicVoice::halt() {
    if (onStream())
        Mix_HaltMusic();
}

bool MusicVoice::sounding() {
    if (!onStream() || !Mix_PlayingMusic())
        return false;
    const double at = Mix_GetMusicPosition(music_.get());
    if (at >= 0 && at * 1000 >= toMs_) {
        Mix_HaltMusic();
        return false;
    }
    return true;
}

void MusicVoice::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (onStream())
        Mix_VolumeMusic(volume_);
}
