#include "forms/Form.h"
#include "platform/Mci.h"
#include "platform/Resources.h"
#include "shell/MediaTable.h"
#include "shell/ff.h"
#include "state/modSCV.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
bool mediaEmbedded() {
    for (const MediaEntry& entry : MediaTable())
        if (!Resources::read(entry.resource, QStringLiteral("CUSTOM")))
            return false;
    return true;
}

// Writes the 19 media into `folder` and points the shared paths at them.
void extractInto(const QString& folder) {
    ff& start = FormRegistry::get<ff>();
    for (const MediaEntry& entry : MediaTable()) {
        entry.path(modSCV) = folder + '/' + QLatin1String(entry.file);
        start.ResToFile(entry.path(modSCV), entry.resource, QStringLiteral("CUSTOM"), true);
    }
}

// The first run: every embedded medium written out as a file.
void BM_FirstRunExtraction(benchmark::State& state) {
    if (!mediaEmbedded()) {
        state.SkipWithError("the media are not in assets/media yet");
        return;
    }
    QTemporaryDir folder;
    int64_t bytes = 0;
    for (const MediaEntry& entry : MediaTable())
        bytes += Resources::read(entry.resource, QStringLiteral("CUSTOM"))->size();
    for (auto _ : state)
        extractInto(folder.path());
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_FirstRunExtraction)->Unit(benchmark::kMillisecond);

// A new game opens ten tracks and six effects (on SDL's dummy driver here).
void BM_OpenNewGameMedia(benchmark::State& state) {
    if (!mediaEmbedded()) {
        state.SkipWithError("the media are not in assets/media yet");
        return;
    }
    QTemporaryDir folder;
    extractInto(folder.path());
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
    state.counters["audible"] = Mci::instance().audible() ? 1 : 0;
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

// The first play of a file decodes it: a track (bgm6.mp3, the game's first) and an effect
// (ex.wav).
void BM_FirstPlay(benchmark::State& state) {
    if (!mediaEmbedded()) {
        state.SkipWithError("the media are not in assets/media yet");
        return;
    }
    QTemporaryDir folder;
    extractInto(folder.path());
    const QString path = state.range(0) == 0 ? modSCV.PathBgm[5] : modSCV.PathExplosion;
    Sound sound;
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
} // namespace
