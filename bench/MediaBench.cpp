#include "bench/BenchGame.h"
#include "forms/Form.h"
#include "media/Sound.h"
#include "platform/Mci.h"
#include "platform/Resources.h"
#include "shell/MediaTable.h"
#include "shell/ff.h"
#include "state/modSCV.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The media player on SDL's dummy sound driver: writing the media out, opening them, the
// first play of a file and the commands the game sends while it plays. A benchmark whose file
// would not open, or whose sound would not reach the mixer, fails.
namespace {
// The first run: every embedded medium written out as a file.
void BM_FirstRunExtraction(benchmark::State& state) {
    QTemporaryDir folder;
    ff& start = FormRegistry::get<ff>();
    int64_t bytes = 0;
    for (const MediaEntry& entry : MediaTable()) {
        const std::optional<QByteArray> data =
            Resources::read(entry.resource, QStringLiteral("CUSTOM"));
        if (!data) {
            state.SkipWithError("the media are not in assets/media yet");
            return;
        }
        bytes += data->size();
    }
    for (auto _ : state)
        for (const MediaEntry& entry : MediaTable())
            start.ResToFile(folder.path() + '/' + QLatin1String(entry.file), entry.resource,
                            QStringLiteral("CUSTOM"), true);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_FirstRunExtraction)->Unit(benchmark::kMillisecond);

// A new game opens ten tracks and six effects.
void BM_OpenNewGameMedia(benchmark::State& state) {
    modSCV = SharedState{};
    if (!useGameMedia()) {
        state.SkipWithError("the media are not in assets/media yet");
        return;
    }
    SharedState& s = modSCV;
    std::vector<std::pair<Sound*, QString>> opened;
    for (std::size_t i = 0; i < s.SndBgm.size(); ++i)
        opened.emplace_back(&s.SndBgm[i], s.PathBgm[i]);
    opened.emplace_back(&s.SndExplosion, s.PathExplosion);
    opened.emplace_back(&s.SndPlayerShot, s.PathPlayerShot);
    opened.emplace_back(&s.SndTankShot, s.PathTankShot);
    opened.emplace_back(&s.SndEnemyShot, s.PathEnemyShot);
    opened.emplace_back(&s.SndExtraLife, s.PathExtraLife);
    opened.emplace_back(&s.SndMenuMove, s.PathMenuMove);
    for (auto& [sound, path] : opened) {
        sound->FileOpen(path);
        const bool ready = soundReady(state, *sound);
        sound->FileClose();
        if (!ready)
            return;
    }
    for (auto _ : state) {
        for (auto& [sound, path] : opened)
            sound->FileOpen(path);
        state.PauseTiming();
        for (auto& [sound, path] : opened)
            sound->FileClose();
        state.ResumeTiming();
    }
    Mci::instance().shutdown();
}
BENCHMARK(BM_OpenNewGameMedia)->Unit(benchmark::kMillisecond);

// The first play of a file, which the mixer decodes: a track (bgm6.mp3, the game's first)
// and an effect (ex.wav). The time is what the caller waits for.
void BM_FirstPlay(benchmark::State& state) {
    modSCV = SharedState{};
    if (!useGameMedia()) {
        state.SkipWithError("the media are not in assets/media yet");
        return;
    }
    const QString path = state.range(0) == 0 ? modSCV.PathBgm[5] : modSCV.PathExplosion;
    Sound sound;
    sound.FileOpen(path);
    const bool ready = soundReady(state, sound);
    sound.FileClose();
    if (!ready)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        sound.FileOpen(path);
        state.ResumeTiming();
        sound.SoundPlay();
        state.PauseTiming();
        sound.FileClose();
        state.ResumeTiming();
    }
    Mci::instance().shutdown();
}
BENCHMARK(BM_FirstPlay)->ArgName("effect")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An effect played again and again, as the enemy's shots play it, and the music keeper's
// status query.
void BM_SoundPlay(benchmark::State& state) {
    modSCV = SharedState{};
    if (!useGameMedia()) {
        state.SkipWithError("the media are not in assets/media yet");
        return;
    }
    Sound& shot = modSCV.SndEnemyShot;
    shot.FileOpen(modSCV.PathEnemyShot);
    if (!soundReady(state, shot)) {
        shot.FileClose();
        return;
    }
    shot.SoundPlay();
    for (auto _ : state)
        shot.SoundPlay();
    shot.FileClose();
    Mci::instance().shutdown();
}
BENCHMARK(BM_SoundPlay);

void BM_SoundStatus(benchmark::State& state) {
    modSCV = SharedState{};
    if (!useGameMedia()) {
        state.SkipWithError("the media are not in assets/media yet");
        return;
    }
    Sound& track = modSCV.SndBgm[5];
    track.FileOpen(modSCV.PathBgm[5]);
    if (!soundReady(state, track)) {
        track.FileClose();
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(track.Status());
    track.FileClose();
    Mci::instance().shutdown();
}
BENCHMARK(BM_SoundStatus);
} // namespace
