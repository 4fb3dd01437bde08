/*
 * Turns one backtest run into the optimiser's result records. bestPairOf copies the run's figures
 * and the tried level pair into a best-pair record. overallBestOf carries that record over with
 * its period. ProfitMatrix::reset prepares the grid that holds each pair's result.
 */
#include "analyses/OptimiserRecords.h"

#include <cmath>

namespace analyses {

BestPairRecord bestPairOf(const BacktestResult& run, int buyLevel, int sellLevel, float lastIndicatorValue) {
    BestPairRecord best;
    best.Thr_Best_Profit_Pct = run.Bt_Profit_Pct;
    best.Thr_Best_Buy_Level = buyLevel;
    best.Thr_Best_Sell_Level = sellLevel;
    best.Thr_Best_First_Buy_Price_Text = run.Bt_First_Buy_Price_Text;
    best.Thr_Best_Wins = run.Bt_Wins;
    best.Thr_Best_Losses = run.Bt_Losses;
    best.Thr_Best_Trade_History = run.Bt_Trade_History;
    // Counts closed trades only: an open position raised Bt_Buy_Count but not Bt_Sell_Count.
    best.Thr_Best_Trade_Count = run.Bt_Sell_Count;
    best.Thr_Best_Last_Indicator_Value = lastIndicatorValue;
    best.Thr_Best_Avg_Days = run.Bt_Avg_Days;
    best.Thr_Best_Profit_Per_Day = run.Bt_Profit_Per_Day;
    best.Thr_Best_Avg_Profit_Pct = run.Bt_Avg_Profit_Pct;
    best.Thr_Best_Max_Drawdown = run.Bt_Max_Drawdown;
    best.Thr_Best_Cum_Profit = run.Bt_Cum_Profit;
    // Distances from the last indicator value to each level, never negative. With levels 30 and 70
    // and a last value of 45 they are 15 and 25.
    best.Thr_Best_Buy_Distance = std::fabs(static_cast<float>(buyLevel) - lastIndicatorValue);
    best.Thr_Best_Sell_Distance = std::fabs(lastIndicatorValue - static_cast<float>(sellLevel));
    return best;
}

OverallBestRecord overallBestOf(const BestPairRecord& best, int period) {
    OverallBestRecord o;
    o.Opt_Best_Period = period;
    o.Opt_Best_Buy_Level = best.Thr_Best_Buy_Level;
    o.Opt_Best_Sell_Level = best.Thr_Best_Sell_Level;
    o.Opt_Best_First_Buy_Price_Text = best.Thr_Best_First_Buy_Price_Text;
    // The absolute profit is the run's cumulative profit. shareTooShort is not set here and keeps
    // its default false.
    o.Opt_Best_Abs_Profit = best.Thr_Best_Cum_Profit;
    o.Opt_Best_Profit_Pct = best.Thr_Best_Profit_Pct;
    o.Opt_Best_Wins = best.Thr_Best_Wins;
    o.Opt_Best_Losses = best.Thr_Best_Losses;
    o.Opt_Best_Trade_History = best.Thr_Best_Trade_History;
    o.Opt_Best_Trade_Count = best.Thr_Best_Trade_Count;
    o.Opt_Best_Last_Indicator_Value = best.Thr_Best_Last_Indicator_Value;
    o.Opt_Best_Avg_Days = best.Thr_Best_Avg_Days;
    o.Opt_Best_Profit_Per_Day = best.Thr_Best_Profit_Per_Day;
    o.Opt_Best_Avg_Profit_Pct = best.Thr_Best_Avg_Profit_Pct;
    o.Opt_Best_Buy_Distance = best.Thr_Best_Buy_Distance;
    o.Opt_Best_Sell_Distance = best.Thr_Best_Sell_Distance;
    o.Opt_Best_Max_Drawdown = best.Thr_Best_Max_Drawdown;
    return o;
}

void ProfitMatrix::reset(int buySteps, int sellSteps) {
    // Step counts at or below 0 become 0, which gives an empty grid whose reads all return 0. The
    // product is formed in size_t, and assign zeroes every cell, so reset(26, 26) leaves 676
    // zeros.
    buySteps_ = buySteps > 0 ? buySteps : 0;
    sellSteps_ = sellSteps > 0 ? sellSteps : 0;
    cells_.assign(static_cast<std::size_t>(buySteps_) * static_cast<std::size_t>(sellSteps_), 0.0f);
}

}  // namespace analyses
