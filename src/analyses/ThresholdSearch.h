#pragma once
// The optimiser's work on one engine: the indicator into the engine's work series
// (Selected_Indicator_Series), its range, and the level grid over it. The display's
// optimiser module runs it on the application's engine; every batch worker runs one on
// its own engine.
#include <optional>
#include <string_view>

#include "analyses/OptimiserIndicators.h"
#include "analyses/OptimiserRecords.h"
#include "analyses/ThresholdBacktest.h"
#include "analyses/ThresholdGrid.h"

class IndicatorEngine;

namespace analyses {

// Lowest and highest value of the work series over days 1..Analysis_Days. Over no day the
// search's starting values stay: 100000 and -100000.
struct IndicatorRange {
    float min = 100000.0f;
    float max = -100000.0f;
};

// Levels of one side of a grid are limited: a grid of more levels a side than this is
// not searched (its record stays reset) rather than run for hours.
inline constexpr int kMaxGridLevels = 4001;

// The two level ranges of a grid: mode 1 takes the work series' own range, rounded halves
// to even, for both sides; any other mode the bounds given.
struct GridLevels {
    LevelRange buy;
    LevelRange sell;
    bool searchable() const { return buy.count() <= kMaxGridLevels && sell.count() <= kMaxGridLevels; }
};
GridLevels gridLevelsFor(int mode, const IndicatorRange& range, int buyFrom, int buyTo, int sellFrom, int sellTo);

// What one grid gives.
struct GridOutcome {
    BestPairRecord best;               // reset when no pair earns more than 0 %
    std::optional<float> newestValue;  // the work series at day 1; none on a share too short for it
    bool searched = true;              // false: the grid was too wide to search
};

class ThresholdSearch {
public:
    ThresholdSearch(IndicatorEngine& engine, const CalculationRunner& runner);

    // Computes the row's indicator at the period and copies its series into the work
    // series for days 1..Analysis_Days, as far as their values read loaded days only (the
    // engine's reach rule): the days beyond, and element 0, are set to 0 and no walk, range
    // or newest value reads them. Returns the new range.
    IndicatorRange computeIndicator(const OptimiserIndicator& row, int period);
    // The range of the work series as it stands.
    IndicatorRange workSeriesRange() const;
    WorkSeriesView workSeries() const;
    // The days of the work series that hold values: those of the last computed indicator,
    // Analysis_Days before the first.
    int workSeriesDays() const;

    // Scores every pair of the levels over the work series as it stands (into the matrix
    // when one is given) and returns the best pair's record, its trade history included.
    GridOutcome runGrid(const GridLevels& levels, ProfitMatrix* matrix);

private:
    IndicatorEngine& engine_;
    const CalculationRunner& runner_;
    CrossingIndex index_;
    BacktestResult bestRun_;
    int valueDays_ = -1;  // -1: no indicator computed yet
};

}  // namespace analyses
