/*
 * Gives each batch thread its own engine over a private copy of the share: take() copies the
 * display's prices and parameters, worker() makes or reuses a thread's worker, and gridOfPeriod()
 * computes and scores one period on it.
 */
#include "analyses/OptimiserBatch.h"

namespace analyses {

OptimiserWorker::OptimiserWorker(const PriceSeries& share, const CalculationRunner& runner)
    : engine(share), search(engine, runner) {}

void BatchShare::take(const IndicatorEngine& display) {
    prices_.copyShareFrom(display.prices());
    user_ = display;
}

OptimiserWorker& BatchShare::worker(std::size_t t) {
    OptimiserWorker& w = workers_.of(t, [this] { return std::make_unique<OptimiserWorker>(prices_, runner_); });
    // Reset on each call, so a worker kept from an earlier run computes with this run's user
    // parameters and not the ones it was made with.
    static_cast<IndicatorParameters&>(w.engine) = user_;
    return w;
}

PeriodGrid gridOfPeriod(ThresholdSearch& search, const OptimiserIndicator& row, int period, int mode,
                        const GridLevels& given, bool keepTable) {
    PeriodGrid result;
    result.range = search.computeIndicator(row, period);
    const GridLevels levels =
        gridLevelsFor(mode, result.range, given.buy.from, given.buy.to, given.sell.from, given.sell.to);
    result.grid = search.runGrid(levels, keepTable ? &result.table : nullptr);
    return result;
}

}  // namespace analyses
