#pragma once
// The two-level rule over the work series: buy when the indicator rises through the buy
// level, sell when it falls through the sell level; long only, one position at a time,
// one share per trade. Day 1 is the newest day; the walk runs from old to new.
#include <string>

#include "analyses/OptimiserRecords.h"

struct PriceSeries;

namespace analyses {

// The work series a run walks: values by day (element 0 is never read: the last step
// compares day 1 with 0, whatever the series holds there) and the days it covers.
struct WorkSeriesView {
    const float* values = nullptr;
    int days = 0;  // Analysis_Days, within the series' capacity
    const PriceSeries* prices = nullptr;

    // The value the walk compares for element i.
    float at(int i) const { return i <= 0 ? 0.0f : values[i]; }
    // The close a trade at day t is made at, as the trade lists keep it.
    float closeOf(int t) const;
    // The number of steps of the walk (N - 2 when N days are covered, at least 0); step s
    // compares day N - 2 - s with the next newer day.
    int steps() const { return days > 2 ? days - 2 : 0; }
};

// The trade day of the step that compares day j with day j - 1: day j - 1, and day 1 at
// the last step (whose newer value is the one before day 1).
inline int tradeDayOf(int j) { return j > 1 ? j - 1 : 1; }

// The run's result in per cent, the optimiser's score: the sum of the closed trades'
// profits per share over the buy price of the last closed trade, times 100; 0 when that
// price is 0. One rule for the backtest and for the grid's fast scoring.
inline float thresholdScore(float cumProfit, float lastBuyPrice) {
    return lastBuyPrice != 0.0f ? cumProfit / lastBuyPrice * 100.0f : 0.0f;
}

// Runs the rule with the buy level and the sell level and fills `out` (its trade lists are
// rewritten to hold exactly this run's trades). Without `history` the trade lines are not
// written.
void runThresholdBacktest(const WorkSeriesView& series, int buyLevel, int sellLevel, BacktestResult& out,
                          bool history = true);

// One line of the trade history, without its line end:
// " 3,2009/03/12, 23.45,2009/04/20, 25.1,1.65,7.04%, 39".
std::string Trade_History_Line(int k, const std::string& buyDate, float buyPrice, const std::string& sellDate,
                               float sellPrice, float profit, float tradePct, long days);

}  // namespace analyses
