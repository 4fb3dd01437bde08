/*
 * Tests the period search of Optimize_Indicator. It runs a threshold grid for each indicator
 * period in a range, keeps the best period overall in the OverallBestRecord, leaves the last
 * period's grid in the BestPairRecord, fills Opt_Period_Profit_Pct per period and writes one
 * CRLF-ended summary line per period. Tests either load a share or replace opt.runner with a
 * lambda that writes a chosen series into the engine, so each period's indicator is fixed. They
 * compare thread counts, a run period by period, unknown names and a cancelled search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "OptimiserTestSupport.h"

using optimisertest::OptimiserFixture;
namespace a = analyses;

namespace {

// The overall result of a search, for comparing two searches whole.
struct SearchResult {
    a::OverallBestRecord best;
    a::BestPairRecord lastPeriod;
    std::map<int, float> periods;
    std::string summary;
};

// Both records are copied out of opt through its two record types, so the snapshot stays unchanged
// when the next search rewrites opt.
SearchResult resultOf(const a::Optimierung_Berechnung& opt) {
    return {opt, opt, opt.Opt_Period_Profit_Pct, opt.Opt_Period_Summary_Text};
}

// Floats are compared exactly, not with a tolerance, because the same search must give
// bit-identical figures whatever the thread count. The 'what' text names the failing case.
void expectSame(const SearchResult& x, const SearchResult& y, const std::string& what) {
    EXPECT_EQ(x.best.Opt_Best_Period, y.best.Opt_Best_Period) << what;
    EXPECT_EQ(x.best.Opt_Best_Buy_Level, y.best.Opt_Best_Buy_Level) << what;
    EXPECT_EQ(x.best.Opt_Best_Sell_Level, y.best.Opt_Best_Sell_Level) << what;
    EXPECT_EQ(x.best.Opt_Best_Profit_Pct, y.best.Opt_Best_Profit_Pct) << what;
    EXPECT_EQ(x.best.Opt_Best_Trade_History, y.best.Opt_Best_Trade_History) << what;
    EXPECT_EQ(x.best.Opt_Best_Max_Drawdown, y.best.Opt_Best_Max_Drawdown) << what;
    EXPECT_EQ(x.lastPeriod.Thr_Best_Trade_History, y.lastPeriod.Thr_Best_Trade_History) << what;
    EXPECT_EQ(x.periods, y.periods) << what;
    EXPECT_EQ(x.summary, y.summary) << what;
}

}  // namespace

using PeriodSearch = OptimiserFixture;

// Fields in order: period, profit %, profit per day, buy level, sell level, last indicator value,
// wins/losses and average days. Floats get two decimals, so 0.0812 gives "0.08" and 45.2123 gives
// "45.21". Levels are plain integers and keep a minus sign, and a default record prints as all
// zeros.
TEST(PeriodSummary, TheLineFormatOfAPeriod) {
    a::BestPairRecord best;
    best.Thr_Best_Profit_Pct = 12.5f;
    best.Thr_Best_Profit_Per_Day = 0.0812f;
    best.Thr_Best_Buy_Level = 30;
    best.Thr_Best_Sell_Level = 70;
    best.Thr_Best_Last_Indicator_Value = 45.2123f;
    best.Thr_Best_Wins = 3;
    best.Thr_Best_Losses = 1;
    best.Thr_Best_Avg_Days = 38.25f;
    EXPECT_EQ(a::Period_Summary_Line(14, best), "14,12.50,0.08,30,70,45.21,3/1,38.25");
    best.Thr_Best_Buy_Level = -20;
    EXPECT_EQ(a::Period_Summary_Line(9, best), "9,12.50,0.08,-20,70,45.21,3/1,38.25");
    EXPECT_EQ(a::Period_Summary_Line(31, a::BestPairRecord{}), "31,0.00,0.00,0,0,0.00,0/0,0.00");
}

TEST_F(PeriodSearch, OfEqualBestPeriodsTheLowerWins) {
    // Periods 12 and 15 give the same indicator, which earns 100 %; the others earn 50 %.
    walk({20, 40, 80, 60, 35}, {10, 10, 11, 20, 15});
    // A copy of the walked indicator series. Every period gets this series, and periods other than
    // 12 and 15 get one day changed.
    const std::vector<float> best(engine.Selected_Indicator_Series.begin(), engine.Selected_Indicator_Series.end());
    opt.runner = [&best](IndicatorEngine& e, const a::EngineCall& call) {
        const int period = static_cast<int>(call.arguments.at(0));
        std::copy(best.begin(), best.end(), e.RSI_Series.begin());
        if (period != 12 && period != 15) e.RSI_Series[2] = 80;  // sells a day later, at 15
    };
    // Each thread count must pick 12 over the equally good 15. Ties are settled by the lower
    // period, not by which worker finishes first.
    for (int threads : {1, 8}) {
        opt.batchOptions.threads = threads;
        const a::CommandOutcome outcome = opt.Optimize_Indicator(0, "RSI", 10, 16, 0, 100, 0, 100);
        EXPECT_TRUE(outcome.known);
        EXPECT_EQ(opt.Opt_Best_Period, 12) << threads;
        EXPECT_FLOAT_EQ(opt.Opt_Best_Profit_Pct, 100.0f);
        EXPECT_EQ(opt.Opt_Best_Buy_Level, 21);
        EXPECT_EQ(opt.Opt_Best_Sell_Level, 61);
        EXPECT_FLOAT_EQ(opt.periodProfitPct(15), 100.0f);
        EXPECT_FLOAT_EQ(opt.periodProfitPct(16), 50.0f);
        EXPECT_EQ(opt.Opt_Period_From, 10);
        EXPECT_EQ(opt.Opt_Period_To, 16);
    }
    // The first summary line is period 10, one of the 50 % periods, with one win and no loss.
    EXPECT_EQ(opt.Opt_Period_Summary_Text.substr(0, opt.Opt_Period_Summary_Text.find("\r\n")),
              "10,50.00,16.67,21,1,35.00,1/0,3.00");
    // One line for each of the seven periods from 10 to 16.
    EXPECT_EQ(std::count(opt.Opt_Period_Summary_Text.begin(), opt.Opt_Period_Summary_Text.end(), '\n'), 7);
    // The best-pair record is the last period's.
    EXPECT_EQ(opt.Thr_Best_Sell_Level, 1);
}

TEST_F(PeriodSearch, NoProfitablePeriodLeavesTheRecordResetButListsEveryPeriod) {
    // Closing prices fall after the first days, so no threshold pair earns anything.
    walk({20, 40, 80, 60, 35}, {10, 10, 9, 8, 7});
    opt.runner = [](IndicatorEngine& e, const a::EngineCall&) { e.RSI_Series = e.Selected_Indicator_Series; };
    opt.Optimize_Indicator(1, "RSI", 10, 12, 0, 100, 0, 100);
    EXPECT_EQ(opt.Opt_Best_Period, 0);
    EXPECT_EQ(opt.Opt_Best_Profit_Pct, 0.0f);
    EXPECT_EQ(opt.Opt_Best_First_Buy_Price_Text, "0");
    // Every period still gets a line, each of zeros.
    EXPECT_EQ(opt.Opt_Period_Summary_Text,
              "10,0.00,0.00,0,0,0.00,0/0,0.00\r\n11,0.00,0.00,0,0,0.00,0/0,0.00\r\n12,0.00,0.00,0,0,0.00,0/0,0.00\r\n");
}

TEST_F(PeriodSearch, AnUnknownNameIsReportedOncePerSearch) {
    loadShare("AAPL", 600);
    // A profitable search first, so the reset by the unknown name below can be seen.
    opt.Optimize_Indicator(1, "RSI", 10, 12, 0, 100, 0, 100);
    ASSERT_GT(opt.Opt_Best_Profit_Pct, 0.0f);
    for (const char* name : {"NO SUCH INDICATOR", "INVERS FISHER TRANSFORMATION"}) {
        messages = 0;
        const a::CommandOutcome outcome = opt.Optimize_Indicator(1, name, 10, 35, 0, 100, 0, 100);
        EXPECT_FALSE(outcome.known);
        // One message per search, not one per period.
        EXPECT_EQ(messages, 1) << name;
        EXPECT_EQ(opt.Opt_Best_Period, 0);
        // Twenty-six lines, one for each period from 10 to 35, even though nothing was computed.
        EXPECT_EQ(std::count(opt.Opt_Period_Summary_Text.begin(), opt.Opt_Period_Summary_Text.end(), '\n'), 26);
        EXPECT_EQ(opt.periodProfitPct(14), 0.0f);
    }
}

TEST_F(PeriodSearch, TheSearchOnTheWorkerPoolEqualsTheGridsRunOneByOneOnTheDisplayEngine) {
    loadShare("AAPL", 1500);
    opt.Optimize_Indicator(1, "MFI", 10, 14, 0, 100, 0, 100);
    // Snapshot the search before Optimize_Thresholds rewrites the same optimiser.
    const SearchResult batch = resultOf(opt);
    const float min = opt.Opt_Indicator_Min, max = opt.Opt_Indicator_Max;
    // The display's work series was not touched by the workers.
    EXPECT_EQ(engine.Selected_Indicator_Series[1], 0.0f);

    // Starts at 0 and updates only on a strictly greater profit. A later period with an equal
    // profit does not replace an earlier one, and an unprofitable range leaves period 0, as the
    // search does.
    float bestPct = 0;
    int bestPeriod = 0;
    for (int p = 10; p <= 14; ++p) {
        opt.Optimize_Thresholds(1, "MFI", p, 0, 100, 0, 100);
        // Exact equality: each worker must get the same figure as the display engine for the same
        // period.
        EXPECT_EQ(opt.Thr_Best_Profit_Pct, batch.periods.at(p)) << p;
        if (opt.Thr_Best_Profit_Pct > bestPct) {
            bestPct = opt.Thr_Best_Profit_Pct;
            bestPeriod = p;
        }
    }
    EXPECT_EQ(batch.best.Opt_Best_Period, bestPeriod);
    EXPECT_EQ(batch.best.Opt_Best_Profit_Pct, bestPct);
    // After period 14 the display's grid holds what the search left as the last period's.
    EXPECT_EQ(opt.Thr_Best_Trade_History, batch.lastPeriod.Thr_Best_Trade_History);
    EXPECT_EQ(opt.Opt_Indicator_Min, min);
    EXPECT_EQ(opt.Opt_Indicator_Max, max);
}

TEST_F(PeriodSearch, ResultsAreTheSameOnOneAndOnEightThreads) {
    loadShare("XOM", 2500);
    for (const char* name : {"RSI", "ROC", "MACD", "K%D"}) {
        opt.batchOptions.threads = 1;
        // Periods 8 to 20 on one thread, then the same on eight threads.
        opt.Optimize_Indicator(1, name, 8, 20, 0, 100, 0, 100);
        const SearchResult one = resultOf(opt);
        opt.batchOptions.threads = 8;
        opt.Optimize_Indicator(1, name, 8, 20, 0, 100, 0, 100);
        expectSame(one, resultOf(opt), name);
        // A nonzero best period shows that the two compared records are not both merely reset.
        EXPECT_GT(one.best.Opt_Best_Period, 0) << name;
    }
}

TEST_F(PeriodSearch, ACancelledSearchLeavesTheRecordResetAndTheTablesAsTheyWere) {
    loadShare("AAPL", 800);
    opt.Optimize_Indicator(1, "RSI", 10, 12, 0, 100, 0, 100);
    // The per-period table of the finished search, which the cancelled one must leave as it is.
    const std::map<int, float> before = opt.Opt_Period_Profit_Pct;
    opt.batchOptions.threads = 2;
    // No period is computed before the search has asked whether to go on, so the cancel
    // comes while periods are left, however fast the machine.
    std::atomic<bool> asked{false};
    // Each period's computation blocks until the progress callback has run once, so the cancel
    // arrives while periods remain.
    opt.runner = [&asked](IndicatorEngine& e, const a::EngineCall& call) {
        asked.wait(false);
        a::runEngineCall(e, call);
    };
    const a::CommandOutcome outcome =
        opt.Optimize_Indicator(1, "RSI", 5, 60, 0, 100, 0, 100, [&asked](std::size_t, std::size_t) {
            asked = true;
            asked.notify_all();
            return false;
        });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(opt.Opt_Best_Period, 0);
    EXPECT_TRUE(opt.Opt_Period_Summary_Text.empty());
    EXPECT_EQ(opt.Opt_Period_Profit_Pct, before);
}
