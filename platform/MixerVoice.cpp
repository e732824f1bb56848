/*
 * Plays a WAV effect on a mixer channel that the voice holds from construction to destruction. The
 * file is decoded once into a whole chunk. Each play cuts its stretch out of that chunk as a
 * second chunk pointing into the whole one's samples, and replaying the same stretch reuses it.
 */
#include "platform/MixerVoice.h"

#include "platform/MediaFile.h"
#include "platform/MixerOutput.h"

#include "platform/SoundLibrary.h"

#include <algorithm>
#include <cmath>

void MixerVoice::ChunkFree::operator()(Mix_Chunk* chunk) const {
    if (const SoundLibrary* sdl = SoundLibrary::get())
        sdl->Mix_FreeChunk(chunk);
}

MixerVoice::MixerVoice(MixerOutput& output, MediaFile& file)
    : output_(output), channel_(output.takeChannel()), file_(file) {}

MixerVoice::~MixerVoice() {
    output_.release(channel_);
    // The stretch points into whole_'s buffer, so it is freed first.
    stretch_.reset();
    whole_.reset();
}

void MixerVoice::prepare() {
    // A failed decode is remembered so that it is not retried on every play.
    if (whole_ || undecodable_)
        return;
    const QByteArray bytes = file_.bytes();
    SDL_RWops* source =
        output_.sdl().SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    // The loader frees the source (the 1). The local copy of the bytes keeps them alive while it
    // decodes.
    whole_.reset(source ? output_.sdl().Mix_LoadWAV_RW(source, 1) : nullptr);
    // The file's bytes are not needed once decoded, nor when they never will be.
    file_.forget();
    undecodable_ = !whole_;
}

bool MixerVoice::play(double fromMs, double toMs) {
    halt();
    prepare();
    if (!whole_)
        return false;
    const auto offset = [this](double ms) {
        // Milliseconds become a byte offset on frame boundaries: 500 ms at 44100 Hz is 22050
        // frames, or 88200 bytes with 4-byte frames. The offset is capped at the decoded length so
        // neither bound runs past the samples.
        const double frames = std::round(ms * output_.frequency() / 1000.0);
        const double bytes = std::max(0.0, frames) * output_.bytesPerFrame();
        return static_cast<Uint32>(std::min<double>(bytes, whole_->alen));
    };
    const Uint32 from = offset(fromMs);
    const Uint32 to = offset(toMs);
    if (to <= from)
        return false;
    // An effect played from its start time after time plays the same stretch again.
    if (!stretch_ || stretchFrom_ != from || stretchTo_ != to) {
        stretch_.reset(output_.sdl().Mix_QuickLoad_RAW(whole_->abuf + from, to - from));
        stretchFrom_ = from;
        stretchTo_ = to;
    }
    if (!stretch_)
        return false;
    // Plays with no loops and no time limit; the mixer answers with the channel it played on,
    // which confirms the start.
    return output_.sdl().Mix_PlayChannelTimed(channel_, stretch_.get(), 0, -1) == channel_;
}

void MixerVoice::pause() {
    output_.sdl().Mix_Pause(channel_);
}

void MixerVoice::resume() {
    output_.sdl().Mix_Resume(channel_);
}

void MixerVoice::halt() {
    output_.sdl().Mix_HaltChannel(channel_);
}

bool MixerVoice::sounding() {
    return output_.sdl().Mix_Playing(channel_) != 0;
}

void MixerVoice::setVolume(int volume) {
    output_.sdl().Mix_Volume(channel_, std::clamp(volume, 0, MIX_MAX_VOLUME));
}
