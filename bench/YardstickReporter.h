#pragma once

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Shows every figure also against the yardstick, one plain copy of a full-HD frame
// (BM_Memcpy1080p) measured in the same run: the counter "x_memcpy" is a run's CPU time per
// iteration divided by the yardstick's (its median over repetitions). The yardstick has to be
// reported first. The figures themselves go to the reporter it is given: the display that
// --benchmark_format asks for, or the format of the file that --benchmark_out names.
// Remembers whether any benchmark failed.
class YardstickReporter : public benchmark::BenchmarkReporter {
  public:
    static constexpr const char* Yardstick = "BM_Memcpy1080p";

    // The display stays open for the whole run; the library opens the file anew, empty, at
    // every pass, so what the first pass brings is held back and written at the start of the
    // last, and the file holds what the display shows.
    enum class Output { Display, FileOpenedEachPass };

    YardstickReporter(std::unique_ptr<benchmark::BenchmarkReporter> shown, Output output);
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // The run comes in two passes; the output is closed after the second only.
    void startLastPass() { lastPass_ = true; }
    bool anyFailed() const { return failed_; }
    bool measured() const { return yardstick_.has_value(); }

  private:
    bool holdsBack() const { return output_ == Output::FileOpenedEachPass && !lastPass_; }
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    Output output_;
    bool contextShown_ = false;
    bool lastPass_ = false;
    size_t heldNameWidth_ = 0;
    std::vector<std::vector<Run>> held_;
    std::optional<double> yardstick_; // seconds of CPU time per copy
    bool failed_ = false;
};
