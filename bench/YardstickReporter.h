#pragma once

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Shows every figure also against the yardstick, one plain copy of a full-HD frame
// (BM_Memcpy1080p) measured in the same run: the counter "x_memcpy" is a run's CPU time per
// iteration divided by the yardstick's (its median over repetitions). The yardstick has to be
// reported first. The figures themselves go to the display that --benchmark_format asks for.
// Remembers whether any benchmark failed.
class YardstickReporter : public benchmark::BenchmarkReporter {
  public:
    static constexpr const char* Yardstick = "BM_Memcpy1080p";

    YardstickReporter();
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // The run comes in two passes; the display is closed after the second only.
    void startLastPass() { lastPass_ = true; }
    bool anyFailed() const { return failed_; }
    bool measured() const { return yardstick_.has_value(); }

  private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    bool contextShown_ = false;
    bool lastPass_ = false;
    std::optional<double> yardstick_; // seconds of CPU time per copy
    bool failed_ = false;
};
