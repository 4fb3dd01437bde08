/*
 * Books each closed trade of a TradeRecord against one capital account and derives the system's
 * statistics from the bookkeeping. Calc_HS_Trade_Statistics walks trades 1..HS_Sell_Count in
 * order, each buying whole shares with the account the previous sale left. Along the way it fills
 * the per-trade series and keeps running sums, counts, winner and loser runs and the drawdown.
 * summarise then turns those sums into averages, ratios and comparisons. holdingDays may rewrite a
 * trade's sale, so the record is taken by non-const reference.
 */
#include "tradingsystems/TradeStatistics.h"

#include <algorithm>
#include <cmath>

#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"
#include "tradingsystems/CalendarDays.h"
#include "tradingsystems/ListStatistics.h"

namespace tradingsystems {

namespace {

// This is the guard against a zero divisor in these statistics: a divisor of exactly 0 gives 0, so
// a system with no losers gets loss averages of 0, not NaN or infinity.
double ratio(double numerator, double denominator) { return denominator != 0.0 ? numerator / denominator : 0.0; }

// Holding days of trade i; a sale dated before its buy is moved to the newest day.
int holdingDays(TradeRecord& t, int i, const PriceSeries& prices) {
    int days = Calendar_Days(t.HS_Buy_Date[i], t.HS_Sell_Date[i]);
    // A negative count means the sale is dated before the buy. The sale's date, close and day
    // index are replaced by the newest day (index 1), and the days are counted again up to that
    // day.
    if (days < 0) {
        t.HS_Sell_Date[i] = prices.Date_Series[1];
        t.HS_Sell_Price[i] = static_cast<float>(prices.Close_Series[1]);
        t.HS_Sell_Day_Index[i] = 1;
        days = Calendar_Days(t.HS_Buy_Date[i], t.HS_Sell_Date[i]);
    }
    return days;
}

void summarise(HS_Statistics& s, const BookkeepingInputs& in, const TradeRecord& t, const PriceSeries& prices) {
    const double cap1 = s.Start_Capital;
    // This equals HS_Sell_Count, since every booked trade is counted either as a winner or as a
    // loser.
    s.HS_Trade_Count = s.HS_Winner_Count + s.HS_Loser_Count;
    s.HS_Winner_Pct = ratio(s.HS_Winner_Count, s.HS_Trade_Count) * 100.0;
    s.HS_Total_Result = s.HS_Gross_Profit + s.HS_Gross_Loss;
    s.HS_Total_Result_Pct = ratio(s.HS_Total_Result, cap1) * 100.0;
    s.Profit_Pct = ratio(s.HS_Gross_Profit, cap1) * 100.0;
    s.Loss_Pct = ratio(s.HS_Gross_Loss, cap1) * 100.0;

    s.HS_Avg_Win = ratio(s.HS_Gross_Profit, s.HS_Winner_Count);
    s.Avg_Win_Pct = ratio(s.Profit_Pct, s.HS_Winner_Count);
    s.Avg_Winner_Days = ratio(s.Winner_Days, s.HS_Winner_Count);
    s.Profit_Per_Winner_Day = ratio(s.HS_Gross_Profit, s.Winner_Days);
    s.Profit_Pct_Per_Winner_Day = ratio(s.Profit_Pct, s.Winner_Days);
    s.HS_Avg_Loss = ratio(s.HS_Gross_Loss, s.HS_Loser_Count);
    s.Avg_Loss_Pct = ratio(s.Loss_Pct, s.HS_Loser_Count);
    s.Avg_Loser_Days = ratio(s.Loser_Days, s.HS_Loser_Count);
    s.Loss_Per_Loser_Day = ratio(s.HS_Gross_Loss, s.Loser_Days);
    s.Loss_Pct_Per_Loser_Day = ratio(s.Loss_Pct, s.Loser_Days);

    // With p the winner share, Kelly is p − (1 − p) / (avg win / |avg loss|). For example, p =
    // 0.6, avg win 200 and avg loss −100 give 0.6 − 0.4 / 2 = 0.4. Without a loss it divides by
    // the average win itself; with no average win it stays 0.
    const double p = s.HS_Winner_Pct / 100.0;
    if (std::fabs(s.HS_Avg_Loss) > 0.0 && s.HS_Avg_Win > 0.0)
        s.HS_Kelly_Value = p - (1.0 - p) / (s.HS_Avg_Win / std::fabs(s.HS_Avg_Loss));
    else if (s.HS_Avg_Win != 0.0)
        s.HS_Kelly_Value = p - (1.0 - p) / s.HS_Avg_Win;

    // The sample deviation is taken over the HS_Trade_Count results, starting at element 1. A zero
    // spread makes the next ratio fall back to the total result.
    s.HS_Result_StdDev =
        s.HS_Trade_Count > 0
            ? Mean_And_Sample_StdDev(&s.HS_Trade_Result_Series[1], static_cast<std::size_t>(s.HS_Trade_Count)).stdDev
            : 0.0;
    s.HS_Result_To_StdDev = s.HS_Result_StdDev != 0.0 ? s.HS_Total_Result / s.HS_Result_StdDev : s.HS_Total_Result;
    // Without a loss the factor has no finite value (with no profit either, it is 0).
    const bool lost = s.HS_Gross_Loss != 0.0 && s.HS_Loser_Count > 0;
    s.Profit_Factor_Unbounded = !lost && s.HS_Gross_Profit > 0.0;
    s.HS_Profit_Factor = lost ? std::fabs(s.HS_Gross_Profit / s.HS_Gross_Loss) : 0.0;

    s.Trade_Days = s.Winner_Days + s.Loser_Days;
    s.Market_Time_Pct = ratio(s.Trade_Days * 100.0, in.analysisDays);
    s.Winner_Time_Pct = ratio(s.Winner_Days * 100.0, in.analysisDays);
    s.Loser_Time_Pct = ratio(s.Loser_Days * 100.0, in.analysisDays);
    s.HS_Avg_Trade_Days = ratio(s.Trade_Days, s.HS_Trade_Count);
    s.Result_Per_Day = ratio(s.HS_Total_Result, s.Trade_Days);
    s.HS_Result_Pct_Per_Trade_Day = ratio(s.HS_Total_Result_Pct, s.Trade_Days);
    s.HS_Gain_Risk_Ratio = s.HS_Result_Pct_Per_Trade_Day * s.HS_Winner_Pct * 100.0;
    s.HS_Expectancy = s.HS_Avg_Win * s.HS_Winner_Pct / 100.0 + s.HS_Avg_Loss * (100.0 - s.HS_Winner_Pct) / 100.0;
    s.Trades_Per_Year = s.HS_Avg_Trade_Days > 0.0 ? 252.0 / s.HS_Avg_Trade_Days : 0.0;
    s.HS_Opportunity_Factor = s.Trades_Per_Year * s.HS_Expectancy;
    s.HS_Result_To_Drawdown = s.HS_Max_Drawdown != 0.0 ? s.HS_Total_Result / s.HS_Max_Drawdown : s.HS_Total_Result;

    // Buy and hold keeps the first trade's share count from the first buy price to the newest
    // close (day 1). With no shares bought, ratio gives 0 percent.
    const double firstShares = s.HS_Shares_Series[1];
    s.Buy_And_Hold_Result = (prices.Close_Series[1] - t.HS_First_Buy_Price) * firstShares;
    s.HS_Buy_And_Hold_Pct = ratio(s.Buy_And_Hold_Result, firstShares * t.HS_First_Buy_Price) * 100.0;
    // The best result is never below 0 and the worst never above 0, since both start at 0 in the
    // loop. A worst of 0 leaves the best result itself.
    s.HS_Best_To_Worst_Ratio = s.HS_Worst_Trade_Result != 0.0
                                   ? s.HS_Best_Trade_Result / std::fabs(s.HS_Worst_Trade_Result)
                                   : s.HS_Best_Trade_Result;
    s.HS_Total_Fees = s.HS_Trade_Count * (in.feeBuy + in.feeSell);
    s.HS_Annual_Performance_Pct = s.HS_Result_Pct_Per_Trade_Day * 254.0;
}

}  // namespace

HS_Statistics Calc_HS_Trade_Statistics(TradeRecord& t, const BookkeepingInputs& in, const PriceSeries& prices) {
    HS_Statistics s;
    const int n = t.HS_Sell_Count;
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    // The capital series has one extra element: element k is the account before trade k and k + 1
    // the account after it. So n trades use indices 1..n + 1.
    s.HS_Capital_Series.assign(size + 1, 0.0);
    s.HS_Shares_Series.assign(size, 0.0);
    s.HS_Cash_Rest_Series.assign(size, 0.0);
    s.HS_Trade_Result_Series.assign(size, 0.0);
    s.HS_Equity_Series.assign(size, 0.0);
    s.HS_Drawdown_Series.assign(size, 0.0);
    s.HS_Trade_Days.assign(size, 0);
    s.HS_Trade_Pct.assign(size, 0.0);
    s.HS_Fee_Buy = in.feeBuy;
    s.HS_Fee_Sell = in.feeSell;
    s.Start_Capital = in.startCapital;
    s.End_Capital = in.startCapital;
    s.HS_Capital_Series[1] = in.startCapital;

    double peak = in.startCapital;
    int winnerRun = 0, loserRun = 0;
    bool previousWon = false;
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int days = holdingDays(t, i, prices);
        const double b = t.HS_Buy_Price[k];
        const double sale = t.HS_Sell_Price[k];
        const double capital = s.HS_Capital_Series[k];
        const double invest = capital - in.feeBuy;
        // An account that cannot pay the buy fee buys nothing: a negative count would sell
        // short and turn every later loss into a gain.
        const double shares = b > 0.0 && invest > 0.0 ? static_cast<double>(platform::roundHalfEven(invest / b)) : 0.0;
        // Rounding to the nearest share can spend more than the account, leaving a negative rest.
        // For example, account 10000, buy fee 10 and price 33 give 9990 / 33 = 302.73, so 303
        // shares and a rest of −9. A sale at 35 with a fee of 10 then gives 10605 − 9 − 10 =
        // 10586, a result of 586. Both fees are charged even when no shares are bought.
        const double rest = invest - shares * b;
        const double after = sale * shares + rest - in.feeSell;
        const double result = after - capital;
        s.HS_Shares_Series[k] = shares;
        s.HS_Cash_Rest_Series[k] = rest;
        s.HS_Capital_Series[k + 1] = after;
        s.HS_Trade_Result_Series[k] = result;
        s.HS_Equity_Series[k] = after;
        s.HS_Trade_Days[k] = days;

        // A result down to −0.0001 still counts as a winner, so a trade that breaks even after
        // rounding is a win.
        const bool won = result > -0.0001;
        if (won) {
            ++s.HS_Winner_Count;
            s.HS_Gross_Profit += result;
            s.Winner_Days += days;
            // A run restarts at 1 whenever the side changes. For example, W W L W W W gives 3
            // consecutive winners and 1 loser.
            winnerRun = i > 1 && previousWon ? winnerRun + 1 : 1;
            s.HS_Max_Consecutive_Winners = std::max(s.HS_Max_Consecutive_Winners, winnerRun);
        } else {
            ++s.HS_Loser_Count;
            s.HS_Gross_Loss += result;
            s.Loser_Days += days;
            loserRun = i > 1 && !previousWon ? loserRun + 1 : 1;
            s.HS_Max_Consecutive_Losers = std::max(s.HS_Max_Consecutive_Losers, loserRun);
        }
        previousWon = won;

        // In percent of the account, so only of an account above zero.
        s.HS_Trade_Pct[k] = b != 0.0 && capital > 0.0 ? ratio(result, capital) * 100.0 : 0.0;
        // Both extremes start at 0, so Largest_Trade_Pct stays at least 0 and Smallest_Trade_Pct
        // at most 0, even when every trade lies on one side.
        s.Largest_Trade_Pct = std::max(s.Largest_Trade_Pct, s.HS_Trade_Pct[k]);
        s.Smallest_Trade_Pct = std::min(s.Smallest_Trade_Pct, s.HS_Trade_Pct[k]);
        s.HS_Best_Trade_Result = std::max(s.HS_Best_Trade_Result, result);
        s.HS_Worst_Trade_Result = std::min(s.HS_Worst_Trade_Result, result);

        // The drawdown is measured on the account after each sale.
        peak = std::max(peak, after);
        // The peak starts at the start capital, so a first losing trade already counts as
        // drawdown. For example, 10000 → 10586 → 10100 gives −486.
        s.HS_Drawdown_Series[k] = after - peak;
        s.HS_Max_Drawdown = std::min(s.HS_Max_Drawdown, s.HS_Drawdown_Series[k]);
        s.End_Capital = after;
    }
    // No closed trade: every statistic stays 0 but the fees as read.
    if (n < 1) return s;
    // The drawdown is kept negative in the loop and turned positive only here, before its percent
    // of the start capital is taken.
    s.HS_Max_Drawdown = std::fabs(s.HS_Max_Drawdown);
    s.HS_Max_Drawdown_Pct = ratio(s.HS_Max_Drawdown, s.Start_Capital) * 100.0;
    summarise(s, in, t, prices);
    return s;
}

}  // namespace tradingsystems
