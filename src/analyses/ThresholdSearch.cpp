#include "analyses/ThresholdSearch.h"

#include <algorithm>

#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"

namespace analyses {
namespace {

int analysisDaysOf(const IndicatorEngine& engine) { return std::clamp(engine.prices().Analysis_Days, 0, kMaxDays); }

// A range bound as a whole level; far beyond any searchable grid it is held where the
// rounding stays exact.
int roundedLevel(float value) {
    const double held = std::clamp(static_cast<double>(value), -1.0e9, 1.0e9);
    return static_cast<int>(platform::roundHalfEven(held));
}

}  // namespace

GridLevels gridLevelsFor(int mode, const IndicatorRange& range, int buyFrom, int buyTo, int sellFrom, int sellTo) {
    if (mode == 1) {
        buyFrom = sellFrom = roundedLevel(range.min);
        buyTo = sellTo = roundedLevel(range.max);
    }
    return {{buyFrom, buyTo, 1}, {sellFrom, sellTo, 1}};
}

ThresholdSearch::ThresholdSearch(IndicatorEngine& engine, const CalculationRunner& runner)
    : engine_(engine), runner_(runner) {}

WorkSeriesView ThresholdSearch::workSeries() const {
    return {engine_.Selected_Indicator_Series.data(), analysisDaysOf(engine_), &engine_.prices()};
}

IndicatorRange ThresholdSearch::computeIndicator(const OptimiserIndicator& row, int period) {
    runner_(engine_, callFor(row, engine_, period));
    const int days = analysisDaysOf(engine_);
    SingleSeries& work = engine_.Selected_Indicator_Series;
    work[0] = 0.0f;
    for (int d = 1; d <= days; ++d)
        work[static_cast<std::size_t>(d)] = static_cast<float>(row.series.value(engine_, d));
    return workSeriesRange();
}

IndicatorRange ThresholdSearch::workSeriesRange() const {
    const int days = analysisDaysOf(engine_);
    if (days < 1) return {};
    const SingleSeries& work = engine_.Selected_Indicator_Series;
    IndicatorRange range{work[1], work[1]};
    for (int d = 2; d <= days; ++d) {
        const float v = work[static_cast<std::size_t>(d)];
        if (v < range.min) range.min = v;
        if (v > range.max) range.max = v;
    }
    return range;
}

GridOutcome ThresholdSearch::runGrid(const GridLevels& levels, ProfitMatrix* matrix) {
    GridOutcome outcome;
    const WorkSeriesView series = workSeries();
    outcome.newestValue = engine_.Selected_Indicator_Series[1];
    if (!levels.searchable()) {
        outcome.searched = false;
        if (matrix) matrix->reset(0, 0);
        return outcome;
    }
    index_.build(series, levels.buy, levels.sell);
    const GridBest best = runLevelGrid(index_, levels.buy, levels.sell, matrix);
    if (best.found) {
        runThresholdBacktest(series, best.buyLevel, best.sellLevel, bestRun_);
        outcome.best = bestPairOf(bestRun_, best.buyLevel, best.sellLevel, outcome.newestValue);
    }
    return outcome;
}

}  // namespace analyses
