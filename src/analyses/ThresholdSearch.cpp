/*
 * Fills the engine's work series with one indicator and searches the level grid over it.
 * computeIndicator runs the indicator through the runner, stores in valueDays_ how many days hold
 * usable values, copies those into Selected_Indicator_Series and zeroes the rest. workSeriesDays,
 * workSeries and workSeriesRange all read that count, and fall back to Analysis_Days until an
 * indicator has been computed. runGrid builds the crossing index over the series as it stands and
 * scores every pair with it. Only the best pair is then walked day by day, so bestRun_ holds that
 * pair's trades.
 */
#include "analyses/ThresholdSearch.h"

#include <algorithm>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorReach.h"
#include "platform/NumberText.h"

namespace analyses {
namespace {

// A negative Analysis_Days counts as 0, and no count exceeds kMaxDays.
int analysisDaysOf(const IndicatorEngine& engine) { return std::clamp(engine.prices().Analysis_Days, 0, kMaxDays); }

// A range bound as a whole level; far beyond any searchable grid it is held where the
// rounding stays exact.
int roundedLevel(float value) {
    // The clamp keeps the int cast in range: 3.5e10 becomes 1e9 before rounding.
    const double held = std::clamp(static_cast<double>(value), -1.0e9, 1.0e9);
    return static_cast<int>(platform::roundHalfEven(held));
}

}  // namespace

GridLevels gridLevelsFor(int mode, const IndicatorRange& range, int buyFrom, int buyTo, int sellFrom, int sellTo) {
    // In mode 1 both sides share the rounded range. A range of 12.5..87.5 gives levels 12..88 on
    // each side, because halves round to even.
    if (mode == 1) {
        buyFrom = sellFrom = roundedLevel(range.min);
        buyTo = sellTo = roundedLevel(range.max);
    }
    // Before any day has a value, the range is 100000..-100000. Then from > to, count() is 0, and
    // the grid has no pair to find.
    return {{buyFrom, buyTo, 1}, {sellFrom, sellTo, 1}};
}

ThresholdSearch::ThresholdSearch(IndicatorEngine& engine, const CalculationRunner& runner)
    : engine_(engine), runner_(runner) {}

// valueDays_ is -1 only before the first computeIndicator.
int ThresholdSearch::workSeriesDays() const { return valueDays_ < 0 ? analysisDaysOf(engine_) : valueDays_; }

WorkSeriesView ThresholdSearch::workSeries() const {
    return {engine_.Selected_Indicator_Series.data(), workSeriesDays(), &engine_.prices()};
}

IndicatorRange ThresholdSearch::computeIndicator(const OptimiserIndicator& row, int period) {
    const EngineCall call = callFor(row, engine_, period);
    runner_(engine_, call);
    std::vector<int> arguments;
    // Series_Reach takes whole-number arguments, so the engine call's arguments are truncated to
    // int.
    for (double a : call.arguments) arguments.push_back(static_cast<int>(a));
    const int analysed = analysisDaysOf(engine_);
    // Days whose values would read before the first loaded price are cut off here.
    valueDays_ = std::min(analysed, Days_With_Value(engine_.prices(), Series_Reach(row.series, arguments)));
    SingleSeries& work = engine_.Selected_Indicator_Series;
    // Element 0 is never read by the walk, but it is zeroed so the buffer holds no stale value
    // there.
    work[0] = 0.0f;
    for (int d = 1; d <= valueDays_; ++d)
        work[static_cast<std::size_t>(d)] = static_cast<float>(row.series.value(engine_, d));
    // Days valueDays_+1..Analysis_Days are zeroed. The range is empty when every analysed day
    // holds a value.
    std::fill(work.begin() + valueDays_ + 1, work.begin() + analysed + 1, 0.0f);
    return workSeriesRange();
}

IndicatorRange ThresholdSearch::workSeriesRange() const {
    const int days = workSeriesDays();
    // With no day, the default 100000/-100000 range is returned unchanged.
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
    // newestValue stays empty on a share too short for even one value.
    if (series.days >= 1) outcome.newestValue = engine_.Selected_Indicator_Series[1];
    // A grid too wide to search leaves the index unbuilt and the matrix 0×0.
    if (!levels.searchable()) {
        outcome.searched = false;
        if (matrix) matrix->reset(0, 0);
        return outcome;
    }
    // The index is rebuilt on every call, because the work series or the levels may have changed
    // since the last one.
    index_.build(series, levels.buy, levels.sell);
    const GridBest best = runLevelGrid(index_, levels.buy, levels.sell, matrix);
    if (best.found) {
        // Only the best pair is walked day by day with history on, so its trade lines end up in
        // bestRun_.
        runThresholdBacktest(series, best.buyLevel, best.sellLevel, bestRun_);
        outcome.best = bestPairOf(bestRun_, best.buyLevel, best.sellLevel, outcome.newestValue.value_or(0.0f));
    }
    return outcome;
}

}  // namespace analyses
