#pragma once
// The optimiser's batch work (the period search, the trading map over many periods): one
// item per period, spread over worker threads. Each worker has its own copy of the share
// and its own engine, made from a snapshot the caller takes before the run, so the
// display's series and engine are never read or written while the workers run, and every
// period's result is the same on any number of threads.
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

struct OptimiserWorker {
    OptimiserWorker(const PriceSeries& share, const IndicatorParameters& user, const CalculationRunner& runner);
    PriceSeries prices;
    IndicatorEngine engine;
    ThresholdSearch search;
};

// The share and the user parameters a batch computes with, copied from the display's
// engine before the run.
struct OptimiserSnapshot {
    explicit OptimiserSnapshot(const IndicatorEngine& engine) : prices(engine.prices()), user(engine) {}
    PriceSeries prices;
    IndicatorParameters user;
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
using PeriodOutcome = typename platform::BatchRun<std::unique_ptr<OptimiserWorker>, Result>::Outcome;

// Runs work(worker, p) for p = from..to; result i belongs to period from + i.
template <class Result>
PeriodOutcome<Result> runOverPeriods(const OptimiserSnapshot& snapshot, const CalculationRunner& runner, int from,
                                     int to, const std::function<Result(OptimiserWorker&, int period)>& work,
                                     const BatchProgress& progress, platform::BatchOptions options) {
    using Run = platform::BatchRun<std::unique_ptr<OptimiserWorker>, Result>;
    const std::size_t count = from <= to ? static_cast<std::size_t>(to - from) + 1 : 0;
    return Run::run(
        count, [&] { return std::make_unique<OptimiserWorker>(snapshot.prices, snapshot.user, runner); },
        [&](std::unique_ptr<OptimiserWorker>& worker, std::size_t i) {
            return work(*worker, from + static_cast<int>(i));
        },
        progress, options);
}

}  // namespace analyses
