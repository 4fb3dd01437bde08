#pragma once
// The backtest of one trading system on one share (Run_HS_Backtest): the rule operands
// built as day series, the day loop from the oldest to the newest evaluated day with the
// buy rule, the stop-loss and the sell rule or time exit, and the bookkeeping of the
// closed trades. Plain C++ over a price series and an indicator engine of the caller's,
// so batch workers run it on their own.
#include <array>
#include <vector>

#include "tradingsystems/TradeStatistics.h"
#include "tradingsystems/TradingSystemSetup.h"

class IndicatorEngine;
struct PriceSeries;

namespace tradingsystems {

// The memory of a backtest, kept from one backtest to the next so a run allocates it once.
struct BacktestWorkspace {
    // The rule operands, days 1..N: buy indicator, buy parameter, sell indicator, sell
    // parameter of the first condition (index 0) and of the second (index 1).
    std::array<std::vector<float>, 2> HS_Buy_Ind_Series;
    std::array<std::vector<float>, 2> HS_Buy_Par_Series;
    std::array<std::vector<float>, 2> HS_Sell_Ind_Series;
    std::array<std::vector<float>, 2> HS_Sell_Par_Series;
    // What the stop-loss compares with: the true range (period 14) or a pivot support.
    std::vector<float> Stop_Level_Series;
};

struct BacktestResult {
    int HS_Analysis_Days = 0;  // N: the analysis period, at most the days loaded
    TradeRecord trades;
    HS_Statistics statistics;
};

// Runs the system on the share of `prices` (the series `engine` reads) over the last
// N = min(setup.analysisDays, Days_Loaded) days; sets prices.Analysis_Days to N. The
// evaluation days run from N − 1 down to 6; on each, in this order: the buy rule (buy at
// the close of day a − 1 when flat), the stop-loss (when switched on, on the close of day
// a from the buy day on) and, unless the stop held, the sell rule or the time exit (sale
// at the close of day a − 2, for "=" a − 1). A position still open at the end stays open
// and is not booked. A condition does not hold on a day whose indicator value would
// reach before the share's first price (an indicator of period P: the P oldest days of
// the history). The engine's user parameters give the operands' further periods and
// the pivot period of the pivot stops.
BacktestResult Run_HS_Backtest(const TradingSystemSetup& setup, PriceSeries& prices, IndicatorEngine& engine,
                               BacktestWorkspace& workspace);

}  // namespace tradingsystems
