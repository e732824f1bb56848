#include "forms/Form.h"
#include "platform/AppFolder.h"
#include "screens/HighScoreFile.h"
#include "screens/frmHighScores.h"
#include "state/modSCV.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The high-score table's tick and its load, with names of a usual length and with one name
// that almost fills the largest file the game reads (nearly a million characters): only what
// shows is drawn, so the long name costs the tick no more than a short one.
namespace {
void tableWithName(const QString& folder, qsizetype nameLength) {
    QByteArray bytes;
    const HighScoreTable rows = HighScoreFile::defaultTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        const QByteArray name = i == 0 ? QByteArray(nameLength, 'W') : rows[i].Name.toUtf8();
        bytes += name + "\r\n" + rows[i].Score.toUtf8() + "\r\n" + rows[i].Level.toUtf8() + "\r\n";
    }
    QFile file(folder + "/scvhs.txt");
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

frmHighScores& openTable(const QString& folder, qsizetype nameLength) {
    Form::destroyAll();
    modSCV = SharedState{};
    AppFolder::setOverride(QFile::encodeName(folder));
    tableWithName(folder, nameLength);
    auto& table = frmHighScores::instance();
    table.show();
    return table;
}

void BM_HighScoresTick(benchmark::State& state) {
    QTemporaryDir folder;
    auto& table = openTable(folder.path(), state.range(0));
    for (auto _ : state)
        table.Timer1_Timer();
    Form::destroyAll();
    AppFolder::setOverride({});
}
BENCHMARK(BM_HighScoresTick)->Arg(6)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Reading, entering, rewriting and the first print, as a game over does.
void BM_HighScoresLoad(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        Form::destroyAll();
        modSCV = SharedState{};
        modSCV.Score = 60000;
        AppFolder::setOverride(QFile::encodeName(folder.path()));
        tableWithName(folder.path(), state.range(0));
        state.ResumeTiming();
        frmHighScores::instance().EntersResult = true;
        frmHighScores::instance().show();
    }
    Form::destroyAll();
    AppFolder::setOverride({});
}
BENCHMARK(BM_HighScoresLoad)->Arg(6)->Arg(1000000)->Unit(benchmark::kMillisecond);
} // namespace
