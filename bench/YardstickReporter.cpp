/*
 * Wraps another benchmark reporter and adds the "x_memcpy" counter to the runs it passes on.
 * ReportRuns takes the yardstick's CPU time per iteration the first time it sees it, adds the
 * ratio to every later time run, then either passes the runs on or keeps them in held_ while
 * holding back. ReportContext, once not holding back, describes the machine to the wrapped
 * reporter a single time and then flushes the held runs. Finalize reaches the wrapped reporter
 * only after startLastPass.
 */
#include "bench/YardstickReporter.h"

#include <algorithm>

namespace {
double cpuSecondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
    // The adjusted time is in the run's own unit, so dividing by the unit's multiplier gives
    // seconds: 250 in microseconds becomes 250 / 1e6 = 0.00025 s.
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// The runs whose times are times of one iteration: the runs themselves, their mean and their
// median (not their spread).
bool isTime(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration ||
           run.aggregate_name == "mean" || run.aggregate_name == "median";
}
} // namespace

YardstickReporter::YardstickReporter(std::unique_ptr<benchmark::BenchmarkReporter> shown,
                                     Output output)
    : shown_(std::move(shown)), output_(output) {}

bool YardstickReporter::ReportContext(const Context& context) {
    if (holdsBack()) {
        heldNameWidth_ = context.name_field_width;
        return true;
    }
    // The machine is described once, before the yardstick.
    if (contextShown_)
        return true;
    contextShown_ = true;
    shown_->SetOutputStream(&GetOutputStream());
    shown_->SetErrorStream(&GetErrorStream());
    Context wide = context;
    // The header must fit names from both passes: a held width of 20 and a current one of 14 give
    // 20.
    wide.name_field_width = std::max(context.name_field_width, heldNameWidth_);
    if (!shown_->ReportContext(wide))
        return false;
    for (const std::vector<Run>& runs : held_)
        shown_->ReportRuns(runs);
    held_.clear();
    return true;
}

void YardstickReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown = runs;
    for (const Run& run : runs) {
        if (run.error_occurred)
            failed_ = true;
        // With repetitions, only the median counts, not the single repetitions or the mean. A
        // report of a single run counts when it is an iteration, mean or median.
        if (!yardstick_ && !run.error_occurred && run.run_name.function_name == Yardstick &&
            (run.aggregate_name == "median" || (runs.size() == 1 && isTime(run))))
            yardstick_ = cpuSecondsPerIteration(run);
    }
    if (yardstick_)
        for (Run& run : shown)
            if (!run.error_occurred && isTime(run))
                run.counters["x_memcpy"] = cpuSecondsPerIteration(run) / *yardstick_;
    if (holdsBack())
        held_.push_back(std::move(shown));
    else
        shown_->ReportRuns(shown);
}

void YardstickReporter::Finalize() {
    // Earlier passes leave the wrapped output open for the last pass.
    if (lastPass_)
        shown_->Finalize();
}
