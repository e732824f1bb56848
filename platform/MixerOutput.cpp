#include "platform/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
constexpr int Frequency = 44100;
constexpr int Channels = 2;
// About 23 ms at 44.1 kHz: effects start with the shot, not after it.
constexpr int BufferFrames = 1024;
} // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(QString* error) {
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the game could
    // no longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = QString::fromUtf8(SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, BufferFrames) != 0) {
        if (error)
            *error = QString::fromUtf8(Mix_GetError());
        return nullptr;
    }
    int frequency = Frequency;
    Uint16 format = AUDIO_S16SYS;
    int channels = Channels;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(0);
    return std::unique_ptr<MixerOutput>(new MixerOutput(frequency, bytesPerFrame));
}

void MixerOutput::giveUp() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
        return;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::leaveThread() {
    SDL_TLSCleanup();
}

MixerOutput::MixerOutput(int frequency, int bytesPerFrame)
    : frequency_(frequency), bytesPerFrame_(bytesPerFrame) {}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::takeChannel() {
    for (std::size_t i = 0; i < taken_.size(); ++i)
        if (!taken_[i]) {
            taken_[i] = true;
            return static_cast<int>(i);
        }
    taken_.push_back(true);
    Mix_AllocateChannels(static_cast<int>(taken_.size()));
    return static_cast<int>(taken_.size()) - 1;
}

void MixerOutput::release(int channel) {
    if (channel < 0 || channel >= static_cast<int>(taken_.size()))
        return;
    Mix_HaltChannel(channel);
    taken_[static_cast<std::size_t>(channel)] = false;
}
