/*
 * Lists each media file once, pairing its resource number and file name with accessors that pick
 * its path and player out of the shared state. The ten music tracks come from one template, which
 * fixes both the number and the array slot from the track index. The nine sound effects use
 * capture-free lambdas, which convert to the entry's function pointers.
 */
#include "shell/MediaTable.h"

#include "state/modSCV.h"

namespace {
template <std::size_t Track> QString& bgmPath(SharedState& s) {
    return s.PathBgm[Track];
}
template <std::size_t Track> Sound& bgmSound(SharedState& s) {
    return s.SndBgm[Track];
}

// The number follows the slot: bgm<0> is 101 and bgm<9> is 110, so the effects go on from 111 and
// the table stays ordered 101 to 119.
template <std::size_t Track> constexpr MediaEntry bgm(const char* file) {
    return {101 + static_cast<int>(Track), file, &bgmPath<Track>, &bgmSound<Track>};
}
} // namespace

const std::array<MediaEntry, 19>& MediaTable() {
    // Built on the first call and shared by every later one.
    static const std::array<MediaEntry, 19> table = {{
        bgm<0>("bgm1.mp3"),
        bgm<1>("bgm2.mp3"),
        bgm<2>("bgm3.mp3"),
        bgm<3>("bgm4.mp3"),
        bgm<4>("bgm5.mp3"),
        bgm<5>("bgm6.mp3"),
        bgm<6>("bgm7.mp3"),
        bgm<7>("bgm8.mp3"),
        bgm<8>("bgm9.mp3"),
        bgm<9>("bgm10.mp3"),
        {111, "es3.wav", [](SharedState& s) -> QString& { return s.PathEnemyShot; },
         [](SharedState& s) -> Sound& { return s.SndEnemyShot; }},
        {112, "ex.wav", [](SharedState& s) -> QString& { return s.PathExplosion; },
         [](SharedState& s) -> Sound& { return s.SndExplosion; }},
        {113, "hs.wav", [](SharedState& s) -> QString& { return s.PathHighScores; },
         [](SharedState& s) -> Sound& { return s.SndHighScores; }},
        {114, "lvlup.wav", [](SharedState& s) -> QString& { return s.PathExtraLife; },
         [](SharedState& s) -> Sound& { return s.SndExtraLife; }},
        {115, "mms.wav", [](SharedState& s) -> QString& { return s.PathMenuMove; },
         [](SharedState& s) -> Sound& { return s.SndMenuMove; }},
        {116, "ps2.wav", [](SharedState& s) -> QString& { return s.PathPlayerShot; },
         [](SharedState& s) -> Sound& { return s.SndPlayerShot; }},
        {117, "ts1.mp3", [](SharedState& s) -> QString& { return s.PathTitleIntro; },
         [](SharedState& s) -> Sound& { return s.SndTitleIntro; }},
        {118, "ts2.mp3", [](SharedState& s) -> QString& { return s.PathTitleLoop; },
         [](SharedState& s) -> Sound& { return s.SndTitleLoop; }},
        {119, "ts.wav", [](SharedState& s) -> QString& { return s.PathTankShot; },
         [](SharedState& s) -> Sound& { return s.SndTankShot; }},
    }};
    return table;
}

void releaseAllMedia(SharedState& state) {
    // Goes through every entry, so each music track and effect is released.
    for (const MediaEntry& entry : MediaTable())
        entry.sound(state).Release();
}
