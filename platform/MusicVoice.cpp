/*
 * Plays a track by giving the mixer's single music stream a custom SDL_RWops that reads the
 * MediaFile's open device as it plays. A voice owns the stream only while the output names it as
 * its music voice, so pause, resume, halt and volume reach the stream only then. sounding()
 * enforces the end of a stretch by polling the stream's position.
 */
#include "platform/MusicVoice.h"

#include "platform/MediaFile.h"
#include "platform/MixerOutput.h"

#include "platform/SoundLibrary.h"

#include <algorithm>

void MusicVoice::MusicFree::operator()(_Mix_Music* music) const {
    if (const SoundLibrary* sdl = SoundLibrary::get())
        sdl->Mix_FreeMusic(music);
}

namespace {
// The file as the mixer's stream reads it. The stream reads it on the mixer's thread, and
// only the stream reads it once it is open.
SDL_RWops* streamOf(const SoundLibrary& sdl, QIODevice& file) {
    // The stream starts from the file's beginning, wherever earlier reads left it.
    if (!file.seek(0))
        return nullptr;
    SDL_RWops* stream = sdl.SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &file;
    static const auto fileOf = [](SDL_RWops* s) {
        return static_cast<QIODevice*>(s->hidden.unknown.data1);
    };
    stream->size = [](SDL_RWops* s) -> Sint64 { return fileOf(s)->size(); };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        QIODevice* f = fileOf(s);
        const qint64 from = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? f->pos()
                                                    : f->size();
        return f->seek(from + offset) ? f->pos() : -1;
    };
    stream->read = [](SDL_RWops* s, void* into, size_t size, size_t count) -> size_t {
        if (size == 0)
            return 0;
        const qint64 got =
            fileOf(s)->read(static_cast<char*>(into), static_cast<qint64>(size * count));
        // Only whole items are reported: with 4-byte items and 38 bytes read, 9 come back. An
        // error or the end of the file reads as 0.
        return got > 0 ? static_cast<size_t>(got) / size : 0;
    };
    // The stream is read-only, so writes store nothing.
    stream->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    // Only the RWops is freed; the file stays open and is owned by the MediaFile.
    stream->close = [](SDL_RWops* s) -> int {
        SoundLibrary::get()->SDL_FreeRW(s);
        return 0;
    };
    return stream;
}
} // namespace

MusicVoice::MusicVoice(MixerOutput& output, MediaFile& file) : output_(output), file_(file) {}

MusicVoice::~MusicVoice() {
    halt();
    // The output's pointer is cleared only when it still names this voice, so a voice that lost
    // the stream leaves the new owner in place.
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
    const SoundLibrary& sdl = output_.sdl();
    SDL_RWops* source = streamOf(sdl, file_.device());
    // The loader takes the source (the 1), and it is closed when the music is freed.
    music_.reset(source ? sdl.Mix_LoadMUS_RW(source, 1) : nullptr);
    unplayable_ = !music_;
}

bool MusicVoice::play(double fromMs, double toMs) {
    halt();
    prepare();
    if (!music_ || toMs <= fromMs)
        return false;
    // Whatever track is on the stream gives way to this one.
    if (output_.sdl().Mix_FadeInMusicPos(music_.get(), 0, 0, fromMs / 1000.0) != 0)
        return false;
    output_.setMusicVoice(this);
    // The music volume belongs to the stream rather than the track, so this voice's level is set
    // again each time it takes over.
    output_.sdl().Mix_VolumeMusic(volume_);
    toMs_ = toMs;
    return true;
}

void MusicVoice::pause() {
    if (onStream())
        output_.sdl().Mix_PauseMusic();
}

void MusicVoice::resume() {
    if (onStream())
        output_.sdl().Mix_ResumeMusic();
}

void MusicVoice::halt() {
    if (onStream())
        output_.sdl().Mix_HaltMusic();
}

bool MusicVoice::sounding() {
    if (!onStream() || !output_.sdl().Mix_PlayingMusic())
        return false;
    const double at = output_.sdl().Mix_GetMusicPosition(music_.get());
    // A negative position means the mixer cannot report one, and the track plays on. With toMs_ at
    // 30000, a position of 30.01 s halts the stream.
    if (at >= 0 && at * 1000 >= toMs_) {
        output_.sdl().Mix_HaltMusic();
        return false;
    }
    return true;
}

void MusicVoice::setVolume(int volume) {
    // The volume is stored even when this voice is off the stream, so that play() can apply it
    // later.
    volume_ = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (onStream())
        output_.sdl().Mix_VolumeMusic(volume_);
}
