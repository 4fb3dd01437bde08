#pragma once
// The optimiser's batch work (the period search, the trading map over many periods): one
// item per period, spread over worker threads. Each worker has its own engine over a copy
// of the share the caller takes before the run (BatchShare), so the display's series and
// engine are never read or written while the workers run, and every period's result is
// the same on any number of threads. The copy and the workers are kept for the next run
// (an engine holds only the days it computed, a few megabytes).
#include <cstddef>
#include <functional>
#include <memory>

#include "analyses/OptimiserIndicators.h"
#include "analyses/ThresholdSearch.h"
#include "indicators/IndicatorEngine.h"
#include "platform/BatchRun.h"

namespace analyses {

// Called on the caller's thread about every 50 ms with the periods done and their number;
// false cancels the run.
using BatchProgress = std::function<bool(std::size_t done, std::size_t total)>;

// A worker's engine over the batch's share (which it only reads) and its search.
struct OptimiserWorker {
    OptimiserWorker(const PriceSeries& share, const CalculationRunner& runner);
    IndicatorEngine engine;
    ThresholdSearch search;
};

// The share the workers compute with and the workers, kept from run to run. Before each
// run the caller copies the display's share and user parameters in (take()).
class BatchShare {
public:
    explicit BatchShare(const CalculationRunner& runner) : runner_(runner) {}
    // The display's share and parameters for the next run.
    void take(const IndicatorEngine& display);
    // The worker of a run's thread t, with the run's user parameters.
    OptimiserWorker& worker(std::size_t t);
    // Gives back the workers' memory (the next run makes them anew).
    void release() { workers_.release(); }

private:
    const CalculationRunner& runner_;
    PriceSeries prices_;
    IndicatorParameters user_;
    platform::KeptWorkers<OptimiserWorker> workers_;
};

// What the level grid of one period gives: its range, its best pair and, when kept, its
// result table.
struct PeriodGrid {
    IndicatorRange range;
    GridOutcome grid;
    ProfitMatrix table;
};

// The grid of one period on a worker: the indicator at the period, then its levels (mode
// 1: its own range) scored; with `keepTable` the table is kept.
PeriodGrid gridOfPeriod(ThresholdSearch& search, const OptimiserIndicator& row, int period, int mode,
                        const GridLevels& given, bool keepTable);

template <class Result>
using PeriodOutcome = typename platform::BatchRun<OptimiserWorker*, Result>::Outcome;

// Runs work(worker, p) for p = from..to on the share the batch took; result i belongs to
// period from + i.
template <class Result>
PeriodOutcome<Result> runOverPeriods(BatchShare& share, int from, int to,
                                     const std::function<Result(OptimiserWorker&, int period)>& work,
                                     const BatchProgress& progress, platform::BatchOptions options) {
    using Run = platform::BatchRun<OptimiserWorker*, Result>;
    const std::size_t count = from <= to ? static_cast<std::size_t>(to - from) + 1 : 0;
    return Run::run(
        count, [&](std::size_t t) { return &share.worker(t); },
        [&](OptimiserWorker* worker, std::size_t i) { return work(*worker, from + static_cast<int>(i)); }, progress,
        options);
}

}  // namespace analyses
