#include "bench/SavedRun.h"

#include <cstdlib>
#include <cstring>

namespace {
// The last `--name=value` on the command line, else the variable NAME, else the default.
std::string flag(int argc, char* argv[], const std::string& name, const std::string& envName,
                 std::string value) {
    if (const char* env = std::getenv(envName.c_str()))
        value = env;
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = argv[i] + prefix.size();
    return value;
}
} // namespace

SavedRun savedRun(int argc, char* argv[]) {
    SavedRun saved;
    saved.named = !flag(argc, argv, "benchmark_out", "BENCHMARK_OUT", "").empty();
    if (!saved.named)
        return saved;
    const std::string format =
        flag(argc, argv, "benchmark_out_format", "BENCHMARK_OUT_FORMAT", "json");
    if (format == "json")
        saved.format = std::make_unique<benchmark::JSONReporter>();
    else if (format == "console")
        saved.format =
            std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
    else if (format == "csv")
        // Its columns are those of the first row, and every figure here carries other counters
        // than the yardstick.
        saved.error = "--benchmark_out_format=csv cannot hold these runs, whose counters differ "
                      "from one benchmark to the next: use json or console";
    else
        saved.error = "unknown --benchmark_out_format '" + format + "': use json or console";
    return saved;
}
