/*
 * Opens the sound card through the loaded sound library and hands out mixer channels. open() asks
 * for 44.1 kHz stereo 16-bit and then records what the device actually gave. Channels start at
 * zero and grow one at a time as voices take them, with a vector of flags marking which are in
 * use.
 */
#include "platform/MixerOutput.h"

#include "platform/SoundLibrary.h"

namespace {
constexpr int Frequency = 44100;
constexpr int Channels = 2;
// About 23 ms at 44.1 kHz: effects start with the shot, not after it.
constexpr int BufferFrames = 1024;
} // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(QString* error) {
    const SoundLibrary* sdl = SoundLibrary::get(error);
    if (!sdl)
        return nullptr;
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the game could
    // no longer be stopped from outside.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = QString::fromUtf8(sdl->SDL_GetError());
        return nullptr;
    }
    sdl->Mix_Init(MIX_INIT_MP3);
    if (sdl->Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, BufferFrames) != 0) {
        if (error)
            *error = QString::fromUtf8(sdl->SDL_GetError());
        return nullptr;
    }
    int frequency = Frequency;
    Uint16 format = AUDIO_S16SYS;
    int channels = Channels;
    // The device may differ from the request. With 16-bit stereo a frame is 2 * 16 / 8 = 4 bytes,
    // which voices use to turn milliseconds into byte offsets.
    sdl->Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    // No channels exist until takeChannel asks for them.
    sdl->Mix_AllocateChannels(0);
    return std::unique_ptr<MixerOutput>(new MixerOutput(*sdl, frequency, bytesPerFrame));
}

void MixerOutput::giveUp() {
    const SoundLibrary* sdl = SoundLibrary::get();
    if (!sdl || sdl->SDL_WasInit(SDL_INIT_AUDIO) == 0)
        return;
    sdl->Mix_Quit();
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::leaveThread() {
    if (const SoundLibrary* sdl = SoundLibrary::get())
        sdl->SDL_TLSCleanup();
}

MixerOutput::MixerOutput(const SoundLibrary& sdl, int frequency, int bytesPerFrame)
    : sdl_(sdl), frequency_(frequency), bytesPerFrame_(bytesPerFrame) {}

MixerOutput::~MixerOutput() {
    sdl_.Mix_HaltChannel(-1);
    sdl_.Mix_CloseAudio();
    sdl_.Mix_Quit();
    sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The lowest free channel is reused first: with {taken, free, taken} this returns 1. Only when all
// channels are taken does the mixer get one more.
int MixerOutput::takeChannel() {
    for (std::size_t i = 0; i < taken_.size(); ++i)
        if (!taken_[i]) {
            taken_[i] = true;
            return static_cast<int>(i);
        }
    taken_.push_back(true);
    sdl_.Mix_AllocateChannels(static_cast<int>(taken_.size()));
    return static_cast<int>(taken_.size()) - 1;
}

void MixerOutput::release(int channel) {
    if (channel < 0 || channel >= static_cast<int>(taken_.size()))
        return;
    // The channel is halted before it is marked free, so the next voice to take it starts on a
    // silent channel.
    sdl_.Mix_HaltChannel(channel);
    taken_[static_cast<std::size_t>(channel)] = false;
}
