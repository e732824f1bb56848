#pragma once

#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>

// The sound library, SDL2 with SDL2_mixer, loaded while the program runs rather than when it
// starts: it and the many codec and sound-server libraries it brings are loaded by the thread
// that opens the sound device, so the first window does not wait for them. Its functions are
// reached through this table; a machine without the library plays silently.
class SoundLibrary {
  public:
    // Loads the library, the first time it is asked for on any thread, and keeps it to the end
    // of the program; null (with the reason in `error`) when it cannot be loaded.
    static const SoundLibrary* get(QString* error = nullptr);

    decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
    decltype(&::SDL_WasInit) SDL_WasInit = nullptr;
    decltype(&::SDL_GetError) SDL_GetError = nullptr;
    decltype(&::SDL_TLSCleanup) SDL_TLSCleanup = nullptr;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem = nullptr;
    decltype(&::SDL_AllocRW) SDL_AllocRW = nullptr;
    decltype(&::SDL_FreeRW) SDL_FreeRW = nullptr;
    decltype(&::Mix_Init) Mix_Init = nullptr;
    decltype(&::Mix_Quit) Mix_Quit = nullptr;
    decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) Mix_QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW = nullptr;
    decltype(&::Mix_QuickLoad_RAW) Mix_QuickLoad_RAW = nullptr;
    decltype(&::Mix_PlayChannelTimed) Mix_PlayChannelTimed = nullptr;
    decltype(&::Mix_Pause) Mix_Pause = nullptr;
    decltype(&::Mix_Resume) Mix_Resume = nullptr;
    decltype(&::Mix_Playing) Mix_Playing = nullptr;
    decltype(&::Mix_Volume) Mix_Volume = nullptr;
    decltype(&::Mix_FreeMusic) Mix_FreeMusic = nullptr;
    decltype(&::Mix_LoadMUS_RW) Mix_LoadMUS_RW = nullptr;
    decltype(&::Mix_FadeInMusicPos) Mix_FadeInMusicPos = nullptr;
    decltype(&::Mix_VolumeMusic) Mix_VolumeMusic = nullptr;
    decltype(&::Mix_PauseMusic) Mix_PauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) Mix_ResumeMusic = nullptr;
    decltype(&::Mix_HaltMusic) Mix_HaltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) Mix_PlayingMusic = nullptr;
    decltype(&::Mix_GetMusicPosition) Mix_GetMusicPosition = nullptr;
};
