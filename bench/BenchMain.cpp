// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks on Qt's offscreen platform (QBitmap needs a GUI application) and
// ends with how many times faster the engine is than each Qt way.

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct Comparison {
    const char* ours;
    const char* theirs;
};

constexpr Comparison Comparisons[] = {
    { "RotateBitmapParallelogram", "QtTransformedParallelogram" },
    { "RegionFromBitmapParallelogram", "QtRegionFromMaskParallelogram" },
    { "RegionFromBitmapParallelogram", "QtRegionFromReadyMaskParallelogram" },
};

// Prints as usual and remembers each benchmark's time per iteration: the median when
// repetitions are asked for, else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            if (median || !medians_.contains(run.run_name.function_name))
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (median)
                medians_[run.run_name.function_name] = true;
        }
    }

    void PrintRatios() const
    {
        for (const Comparison& comparison : Comparisons) {
            const auto ours = times_.find(comparison.ours);
            const auto theirs = times_.find(comparison.theirs);
            if (ours == times_.end() || theirs == times_.end() || ours->second <= 0)
                continue;
            std::printf("%s is %.1f times faster than %s\n", comparison.ours,
                theirs->second / ours->second, comparison.theirs);
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
