#pragma once

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

// The file that --benchmark_out names and the reporter of the format --benchmark_out_format
// asks for, read from the command line or else from the environment (BENCHMARK_OUT,
// BENCHMARK_OUT_FORMAT) as the library reads them. Read before benchmark::Initialize, which
// takes the flags off the command line.
struct SavedRun {
    bool named = false; // a file is named
    // json (the default) or console; empty for any other format, with the reason in `error`.
    std::unique_ptr<benchmark::BenchmarkReporter> format;
    std::string error;
};
SavedRun savedRun(int argc, char* argv[]);
