/*
 * Runs the two-level threshold rule over a work series and fills a BacktestResult.
 * runThresholdBacktest clears the result, then walks j down to 1. A position opens when a value
 * below the buy level is followed by one above it, and closes when a value above the sell level is
 * followed by one below it. openTrade and closeTrade keep the six trade lists in step. A second
 * pass over the closed trades totals profit, wins, losses, drawdown and days, and can also write
 * one history line per trade.
 */
#include "analyses/ThresholdBacktest.h"

#include "analyses/TradeDates.h"
#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace analyses {
namespace {

std::string plain(float value) { return platform::Plain_Number_Text(value).toStdString(); }

void openTrade(const WorkSeriesView& series, int t, BacktestResult& r) {
    const float price = series.closeOf(t);
    ++r.Bt_Buy_Count;
    r.Bt_Buy_Prices.push_back(price);
    r.Bt_Buy_Dates.push_back(series.prices->Date_Series[static_cast<std::size_t>(t)]);
    r.Bt_Buy_Day_Index.push_back(t);
    // Each buy also appends placeholder sell entries, so every list keeps one element per trade
    // and closeTrade can fill the open trade's entries in place.
    r.Bt_Sell_Prices.push_back(0.0f);
    r.Bt_Sell_Dates.emplace_back("0");
    r.Bt_Sell_Day_Index.push_back(0);
    if (r.Bt_Buy_Count == 1) r.Bt_First_Buy_Price_Text = platform::Plain_Number_Text(price).trimmed().toStdString();
}

void closeTrade(const WorkSeriesView& series, int t, BacktestResult& r) {
    // The open trade's element is the one after the closed trades, which is the sell count before
    // the increment.
    const std::size_t k = static_cast<std::size_t>(r.Bt_Sell_Count);
    ++r.Bt_Sell_Count;
    r.Bt_Sell_Prices[k] = series.closeOf(t);
    r.Bt_Sell_Dates[k] = series.prices->Date_Series[static_cast<std::size_t>(t)];
    r.Bt_Sell_Day_Index[k] = t;
}

void resetRun(BacktestResult& r) {
    r.Bt_Buy_Prices.clear();
    r.Bt_Sell_Prices.clear();
    r.Bt_Buy_Dates.clear();
    r.Bt_Sell_Dates.clear();
    r.Bt_Buy_Day_Index.clear();
    r.Bt_Sell_Day_Index.clear();
    r.Bt_Buy_Count = r.Bt_Sell_Count = 0;
    r.Bt_Cum_Profit = r.Bt_Profit_Pct = r.Bt_Wins = r.Bt_Losses = 0.0f;
    r.Bt_Avg_Days = r.Bt_Profit_Per_Day = r.Bt_Avg_Profit_Pct = r.Bt_Max_Drawdown = 0.0f;
    r.Bt_Trade_History.clear();
    // A run without trades has no first buy; what an earlier run left is not kept.
    r.Bt_First_Buy_Price_Text.assign(1, '0');  // not = "0": GCC 12 warns falsely at -O3 (-Wrestrict)
}

}  // namespace

float WorkSeriesView::closeOf(int t) const {
    return static_cast<float>(prices->Close_Series[static_cast<std::size_t>(t)]);
}

void runThresholdBacktest(const WorkSeriesView& series, int buyLevel, int sellLevel, BacktestResult& r, bool history) {
    resetRun(r);
    const float buy = static_cast<float>(buyLevel);
    const float sell = static_cast<float>(sellLevel);
    // Both tests are strict, so a value equal to a level neither opens nor closes a position.
    for (int j = series.days - 2; j >= 1; --j) {
        const float a = series.at(j);
        const float b = series.at(j - 1);
        const int t = tradeDayOf(j);
        // A buy needs no open position and a sell needs one, so trades alternate and at most one
        // is open at a time.
        if (a < buy && b > buy && r.Bt_Buy_Count == r.Bt_Sell_Count) openTrade(series, t, r);
        if (a > sell && b < sell && r.positionOpen()) closeTrade(series, t, r);
    }

    long totalDays = 0;
    // Only closed trades are scored; a position still open at the end adds nothing.
    for (int i = 0; i < r.Bt_Sell_Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const long days = r.Bt_Sell_Dates[k].empty() ? 0 : calendarDaysBetween(r.Bt_Buy_Dates[k], r.Bt_Sell_Dates[k]);
        totalDays += days;
        const float bought = r.Bt_Buy_Prices[k];
        const float profit = r.Bt_Sell_Prices[k] - bought;
        r.Bt_Cum_Profit = r.Bt_Cum_Profit + profit;
        const float tradePct = bought != 0.0f ? profit / bought * 100.0f : 0.0f;
        // Recomputed for each trade with that trade's buy price, so the final score uses the last
        // closed trade's buy price.
        r.Bt_Profit_Pct = thresholdScore(r.Bt_Cum_Profit, bought);
        // Drawdown is the lowest cumulative profit and never rises above 0. Trade profits +2, -5
        // and +1 give totals 2, -3 and -2, so the drawdown is -3.
        if (r.Bt_Cum_Profit < r.Bt_Max_Drawdown) r.Bt_Max_Drawdown = r.Bt_Cum_Profit;
        // A profit of exactly 0 counts as a loss.
        if (profit > 0.0f)
            r.Bt_Wins += 1.0f;
        else
            r.Bt_Losses += 1.0f;
        if (history) {
            r.Bt_Trade_History += Trade_History_Line(i + 1, r.Bt_Buy_Dates[k], bought, r.Bt_Sell_Dates[k],
                                                     r.Bt_Sell_Prices[k], profit, tradePct, days);
            r.Bt_Trade_History += "\r\n";
        }
    }
    if (r.Bt_Sell_Count > 0) {
        const float count = static_cast<float>(r.Bt_Sell_Count);
        r.Bt_Avg_Profit_Pct = r.Bt_Profit_Pct / count;
        r.Bt_Avg_Days = static_cast<float>(totalDays) / count;
    }
    // Without closed trades the averages stay 0; the per-day profit also needs a positive day
    // total.
    if (totalDays > 0) r.Bt_Profit_Per_Day = r.Bt_Profit_Pct / static_cast<float>(totalDays);
}

std::string Trade_History_Line(int k, const std::string& buyDate, float buyPrice, const std::string& sellDate,
                               float sellPrice, float profit, float tradePct, long days) {
    // Fields are joined by commas in this order: number, buy date, buy price, sell date, sell
    // price, profit, percent followed by %, days.
    std::string line = platform::Plain_Number_Text(k).toStdString();
    line += ',';
    line += buyDate;
    line += ',';
    line += plain(buyPrice);
    line += ',';
    line += sellDate;
    line += ',';
    line += plain(sellPrice);
    line += ',';
    line += platform::formatPatternSingle(profit, "##0.00");
    line += ',';
    line += platform::formatPatternSingle(tradePct, "##0.00");
    line += "%,";
    line += plain(static_cast<float>(days));
    return line;
}

}  // namespace analyses
