#include "analyses/OptimiserBatch.h"

namespace analyses {

OptimiserWorker::OptimiserWorker(const PriceSeries& share, const IndicatorParameters& user,
                                 const CalculationRunner& runner)
    : prices(share), engine(prices), search(engine, runner) {
    static_cast<IndicatorParameters&>(engine) = user;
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
