/*
 * Loads SDL2_mixer with dlopen the first time SoundLibrary::get is called, and fills the
 * SoundLibrary table with function pointers looked up by name. load builds the table and records
 * either the dlopen error or the first function name that could not be found. get keeps that
 * single outcome in a function-local static, so every later call on any thread sees the same table
 * or the same error. If any one function is missing, the whole library counts as absent, rather
 * than being handed out with some pointers null.
 */
#include "platform/SoundLibrary.h"

#include <dlfcn.h>
#include <optional>
#include <type_traits>

namespace {
// The mixer's library by its versioned name, as the program would have been linked against
// it; it brings SDL2 itself, whose functions are found through it as well.
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

// The outcome of one load attempt: either a filled table, or no table and the reason why.
struct Loading {
    std::optional<SoundLibrary> library;
    QString error;
};

Loading load() {
    // Never unloaded: the mixer's threads and the sound servers' libraries stay to the end.
    void* handle = dlopen(MixerLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return {std::nullopt, QString::fromLocal8Bit(dlerror())};
    SoundLibrary library;
    QString missing;
    // Casts dlsym's result to the member's own pointer type. Only the first name that fails is
    // remembered, so the error names exactly one function.
    const auto bind = [&](const char* name, auto& function) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && missing.isEmpty())
            missing = QString::fromLatin1(name);
    };
#define SCV_BIND(name) bind(#name, library.name)
    SCV_BIND(SDL_SetHint);
    SCV_BIND(SDL_InitSubSystem);
    SCV_BIND(SDL_QuitSubSystem);
    SCV_BIND(SDL_WasInit);
    SCV_BIND(SDL_GetError);
    SCV_BIND(SDL_TLSCleanup);
    SCV_BIND(SDL_RWFromConstMem);
    SCV_BIND(SDL_AllocRW);
    SCV_BIND(SDL_FreeRW);
    SCV_BIND(Mix_Init);
    SCV_BIND(Mix_Quit);
    SCV_BIND(Mix_OpenAudio);
    SCV_BIND(Mix_CloseAudio);
    SCV_BIND(Mix_QuerySpec);
    SCV_BIND(Mix_AllocateChannels);
    SCV_BIND(Mix_HaltChannel);
    SCV_BIND(Mix_FreeChunk);
    SCV_BIND(Mix_LoadWAV_RW);
    SCV_BIND(Mix_QuickLoad_RAW);
    SCV_BIND(Mix_PlayChannelTimed);
    SCV_BIND(Mix_Pause);
    SCV_BIND(Mix_Resume);
    SCV_BIND(Mix_Playing);
    SCV_BIND(Mix_Volume);
    SCV_BIND(Mix_FreeMusic);
    SCV_BIND(Mix_LoadMUS_RW);
    SCV_BIND(Mix_FadeInMusicPos);
    SCV_BIND(Mix_VolumeMusic);
    SCV_BIND(Mix_PauseMusic);
    SCV_BIND(Mix_ResumeMusic);
    SCV_BIND(Mix_HaltMusic);
    SCV_BIND(Mix_PlayingMusic);
    SCV_BIND(Mix_GetMusicPosition);
#undef SCV_BIND
    if (!missing.isEmpty())
        return {std::nullopt,
                QStringLiteral("%1 has no %2").arg(QLatin1String(MixerLibrary), missing)};
    return {library, QString()};
}
} // namespace

const SoundLibrary* SoundLibrary::get(QString* error) {
    // A function-local static is initialised once; threads that call get during the first load
    // wait for it to finish, and all of them share its result.
    static const Loading loaded = load();
    if (!loaded.library && error)
        *error = loaded.error;
    return loaded.library ? &*loaded.library : nullptr;
}
