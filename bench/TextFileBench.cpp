#include "platform/SafeFile.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

// The reader of the game's text files over the largest file it reads (1 MiB): a run of CRs
// with no LF, bare LFs, doubled line ends, commas, and the ordinary lines of a table. Every
// one reads in time in step with its size, as fast as the ordinary lines or faster.
namespace {
QByteArray largestFileOf(const QByteArray& repeated) {
    return repeated.repeated(SafeFile::TextCap / repeated.size() + 1).left(SafeFile::TextCap);
}

// Field by field to the end, as the start reads the marker ws.txt.
void BM_ReadFields(benchmark::State& state, const char* repeated) {
    const QByteArray bytes = largestFileOf(repeated);
    qsizetype fields = 0;
    for (auto _ : state) {
        FieldReader reader(bytes);
        for (fields = 0; !reader.atEnd(); ++fields)
            benchmark::DoNotOptimize(reader.next());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["fields"] = double(fields);
}
BENCHMARK_CAPTURE(BM_ReadFields, crs, "\r")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFields, lfs, "\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFields, cr_cr_lf, "\r\r\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFields, commas, ",")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFields, lines, "Tavish\r\n50000\r\n100\r\n")
    ->Unit(benchmark::kMillisecond);

// The look a game over or a save takes at the old table or save file before it writes over
// it: is it as the game writes it, or must it be kept in a copy first? Over the largest files,
// and over a table of the game's own thirty lines.
void BM_AsWritten(benchmark::State& state, const char* repeated, int times) {
    const QByteArray bytes =
        times > 0 ? QByteArray(repeated).repeated(times) : largestFileOf(repeated);
    for (auto _ : state)
        benchmark::DoNotOptimize(LineWriter::asWritten(bytes, 30));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK_CAPTURE(BM_AsWritten, crs, "\r", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AsWritten, commas, ",", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AsWritten, lines, "Tavish\r\n50000\r\n100\r\n", 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AsWritten, table, "Tavish\r\n50000\r\n100\r\n", 10)
    ->Unit(benchmark::kMicrosecond);
} // namespace
