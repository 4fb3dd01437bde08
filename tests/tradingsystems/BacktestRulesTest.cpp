/*
 * Checks the backtest's exit and filter rules on short hand-made shares: the stop-loss types, the
 * time exit, second buy and sell conditions, the equal sell rule, the cap on the analysis period,
 * and that no condition reads prices after its trade. The helpers build a system that buys on a
 * cross from below and never sells by its own rule, add a stop to it, and run it on a fresh
 * ShareRun. The trades come back as "buy>sale" dates, with weekday index 0 on kMonday.
 */
#include <gtest/gtest.h>

#include "BacktestFixture.h"
#include "marketdata/PriceFiles.h"
#include "support/TestSupport.h"
#include "tradingsystems/SimulationLists.h"

using namespace tradingsystems;
using tstest::ShareRun;

namespace {

const QDate kMonday{2010, 3, 1};

// Buys when CLOSE crosses `level` from below; the sell rule never sells.
SimulationRecord buyAbove(const char* level) {
    // CLOSE below −100 never holds on positive prices, so only a stop or a time exit can end a
    // trade; an analysis period of 100 is cut down to the days loaded.
    SimulationRecord r = tstest::handFixtureSystem();
    r.Combo_Kauf_Parameter[0] = level;
    r.Combo_Verkauf_Bedingung[0] = "<";
    r.Combo_Verkauf_Parameter[0] = "-100";
    r.Text_Analyse_Zeitraum = "100";
    return r;
}

// Takes the record by value and returns the changed copy, so withStop(buyAbove(...)) needs no
// variable; the type is the stop's display text, read as UTF-8 for its umlauts.
SimulationRecord withStop(SimulationRecord r, const char* type, const char* value) {
    r.Check_ADD_STOP_LOSS = true;
    r.Combo_Stop_Loss_Typ = QString::fromUtf8(type);
    r.Combo_STOPLOSS_PCT = value;
    return r;
}

// A new ShareRun for each call, so nothing of an earlier run's prices or workspace reaches this
// one.
std::vector<std::string> tradesOn(const std::vector<double>& closes, const SimulationRecord& record,
                                  QDate first = kMonday) {
    ShareRun share;
    share.share(first, closes);
    return tstest::tradeDates(share.run(record));
}

// Index 0 is the first weekday: date(5) from Monday 2010/03/01 is Monday 2010/03/08.
std::string date(int weekdayIndex, QDate first = kMonday) {
    return tstest::weekdays(first, weekdayIndex + 1)[static_cast<std::size_t>(weekdayIndex)];
}
std::string trade(int buy, int sale, QDate first = kMonday) { return date(buy, first) + ">" + date(sale, first); }

}  // namespace

TEST(StopLoss, ThePercentageStopHoldsAtOrBelowItsLevelAndSellsTwoDaysLater) {
    const SimulationRecord system = withStop(buyAbove("99"), "x% unter Einstiegskurs", "5");
    // Bought at 100 (weekday 3); 95 on weekday 5 is 5 % below: sold at the close of weekday 7.
    ShareRun share;
    // Weekday 3 is Thursday 2010/03/04, where 40 → 100 crosses 99, and weekday 7 is Wednesday
    // 2010/03/10.
    share.share(kMonday, {40, 40, 40, 100, 97, 95, 96, 98, 99, 99, 99, 99, 99});
    const BacktestResult result = share.run(system);
    EXPECT_EQ(tstest::tradeDates(result), std::vector<std::string>{trade(3, 7)});
    EXPECT_EQ(result.trades.HS_Sell_Price[1], 98.0f);
    // 95.01 stays above the level 95 and nothing else sells; a trade never sold is not listed, so
    // the list is empty.
    EXPECT_TRUE(tradesOn({40, 40, 40, 100, 97, 95.01, 96, 98, 99, 99, 99, 99, 99}, system).empty());
}

TEST(StopLoss, TheStopIsNotTestedOnACloseFromBeforeTheBuyDay) {
    // The evaluation that buys at 100 looks at the day before, 40: far below the level.
    const SimulationRecord system = withStop(buyAbove("99"), "x% unter Einstiegskurs", "5");
    // 40 is 60 % below 100, so a stop tested on it would have sold, while every close after the
    // buy stays at 100.
    EXPECT_TRUE(tradesOn({40, 40, 40, 100, 100, 100, 100, 100, 100, 100, 100, 100}, system).empty());
}

TEST(StopLoss, TheTrueRangeStopTakesTheTrueRangeOfTheBuyDay) {
    const SimulationRecord system =
        withStop(buyAbove("99.5"), "Close unter Einstiegskurs minus x-facher True-Range", "2");
    const std::vector<double> closes{99, 99, 99, 100, 99, 97, 96.5, 96, 95, 94, 93, 92, 91, 90, 89};
    std::vector<double> highs, lows;
    for (double c : closes) {
        highs.push_back(c + 1);
        lows.push_back(c - 1);
    }
    ShareRun share;
    share.share(kMonday, closes, highs, lows);
    const BacktestResult result = share.run(system);
    // The buy day's true range is 2 (high 101, low 99, close before 99): level 100 − 2·2.
    EXPECT_FLOAT_EQ(
        share.worker.workspace.Stop_Level_Series[static_cast<std::size_t>(result.trades.HS_Buy_Day_Index[1])], 2.0f);
    // The stop series holds the buy day's true range, 2, from which the level 96 follows. Weekday
    // 7 closes at 96, the level itself, which is enough, and the sale comes two weekdays later, on
    // weekday 9.
    EXPECT_EQ(tstest::tradeDates(result), std::vector<std::string>{trade(3, 9)});

    std::vector<double> later = closes;
    // At 96.01 the level is first reached by 95 on weekday 8, and the sale moves to weekday 10.
    later[7] = 96.01;
    share.share(kMonday, later, highs, lows);
    EXPECT_EQ(tstest::tradeDates(share.run(system)), std::vector<std::string>{trade(3, 10)});
}

TEST(StopLoss, ThePivotStopsHoldOnlyBelowTheSupport) {
    for (const char* type :
         {"Close unter Unterstützung Pivot1", "Close unter Unterstützung Pivot2", "Close unter Unterstützung Pivot3"}) {
        SimulationRecord system = withStop(buyAbove("0"), type, "5");
        // The buy becomes CLOSE equal to 100, which holds on every day of the flat share;
        // buyAbove's level no longer counts.
        system.Combo_Kauf_Bedingung[0] = "=";
        system.Combo_Kauf_Parameter[0] = "100";
        // Constant prices: the supports are the price itself, and the stop is strict.
        std::vector<double> closes(40, 100.0);
        EXPECT_EQ(tradesOn(closes, system).size(), 0u) << type;
        // Weekday 30 drops to 99.99, below the support of 100, and the sale comes two weekdays
        // later, on weekday 32, as with the other stop types.
        closes[30] = 99.99;
        EXPECT_EQ(tradesOn(closes, system), std::vector<std::string>{trade(2, 32)}) << type;
    }
}

TEST(StopLoss, TheTwoRulesWithoutATestNeverHoldAndAnUnknownRuleIsAProblem) {
    std::vector<double> closes{40, 40, 40, 100, 50, 40, 30, 20, 10, 10, 10, 10};
    for (const char* type : {"x% unter Einstiegskurs (nachziehend)", "Neues x-Tages-Tief nach Kauf", "5% drunter"}) {
        const SimulationRecord system = withStop(buyAbove("99"), type, "5");
        // The share falls from 100 to 10 after the buy, so a stop that tested anything would sell;
        // the empty list shows that none of the three types sells, the unknown one included.
        EXPECT_TRUE(tradesOn(closes, system).empty()) << type;
        const bool unknown = QString::fromUtf8(type) == "5% drunter";
        // Only the unknown text is reported as a problem when compiling; the two known rules
        // compile without one.
        EXPECT_EQ(Compile_Trading_System(system).problems.size(), unknown ? 1u : 0u) << type;
    }
    // A rule with blanks around it names no rule; with the stop switched off nothing is read.
    SimulationRecord blanks = withStop(buyAbove("99"), " x% unter Einstiegskurs", "5");
    // Blanks around a stop type are not trimmed, unlike condition texts, which Condition_Index
    // trims.
    EXPECT_EQ(Compile_Trading_System(blanks).stopType, StopLossType::Unknown);
    blanks.Check_ADD_STOP_LOSS = false;
    EXPECT_TRUE(Compile_Trading_System(blanks).problems.empty());
}

TEST(TimeExit, SellsTwoTradingDaysAfterTheFirstEvaluationDaysAfterTheBuy) {
    // Thursday 2010/02/25 and Friday close at 40; the buy falls on Monday 2010/03/01.
    const QDate thursday{2010, 2, 25};
    // Thursday and Friday close at 40, then 60, 61, … 75 from Monday 03/01, so the close crosses
    // 50 from below on 03/01.
    std::vector<double> closes{40, 40};
    for (int i = 0; i < 16; ++i) closes.push_back(60 + i);
    SimulationRecord system = buyAbove("50");
    // The time exit is chosen here, and Combo_EXIT_Zeitlich gives its count of calendar days.
    system.Option_EXIT_TYP = 1;
    system.Combo_Verkauf_Indikator[0] = "NO SUCH OPERAND";  // not looked at with the time exit
    system.Combo_EXIT_Zeitlich = "5";
    ShareRun share;
    share.share(thursday, closes);
    BacktestResult result = share.run(system);
    // 2010/03/08 is the first evaluation day 5 or more calendar days after the buy.
    EXPECT_EQ(tstest::tradeDates(result), std::vector<std::string>{"2010/03/01>2010/03/10"});
    EXPECT_TRUE(Compile_Trading_System(system).problems.empty());

    // With 0 days the buy day 03/01 itself is the first evaluation day, and the sale comes two
    // trading days later, on 03/03.
    system.Combo_EXIT_Zeitlich = "0";
    result = share.run(system);
    EXPECT_EQ(tstest::tradeDates(result), std::vector<std::string>{"2010/03/01>2010/03/03"});
}

TEST(SecondConditions, TheSecondBuyConditionMustHoldOnTheDayTheFirstFires) {
    SimulationRecord system = buyAbove("50");
    system.Check_2te_KAUF_Bedingung = true;
    system.Combo_Kauf_Indikator[1] = "CLOSE";
    system.Combo_Kauf_Bedingung[1] = "<";
    system.Combo_Kauf_Parameter[1] = "45";
    ShareRun share;
    // The close crosses 50 from below on weekdays 2 and 6. The second "<" rule reads the day
    // before the buy: 48 before weekday 2 and 40 before weekday 6, so only the second buy passes
    // CLOSE < 45.
    share.share(kMonday, {48, 48, 52, 52, 48, 40, 52, 52, 52, 52, 52, 52});
    BacktestResult result = share.run(system);
    ASSERT_EQ(result.trades.HS_Buy_Count, 1);
    EXPECT_EQ(result.trades.HS_Buy_Date[1], date(6));

    system.Check_2te_KAUF_Bedingung = false;
    result = share.run(system);
    // Without the second condition the first cross, on weekday 2, buys.
    EXPECT_EQ(result.trades.HS_Buy_Date[1], date(2));
    // A second condition that names no condition does not filter.
    system.Check_2te_KAUF_Bedingung = true;
    // "kleiner" is no condition text, so the second condition is left out rather than blocking the
    // buy.
    system.Combo_Kauf_Bedingung[1] = "kleiner";
    result = share.run(system);
    EXPECT_EQ(result.trades.HS_Buy_Date[1], date(2));
    // One over an operand that names nothing never holds.
    system.Combo_Kauf_Bedingung[1] = "<";
    system.Combo_Kauf_Parameter[1] = "FORTY-FIVE";
    EXPECT_EQ(share.run(system).trades.HS_Buy_Count, 0);
}

TEST(SecondConditions, TheSecondSellConditionMustHoldOnTheDayTheFirstFires) {
    SimulationRecord system = tstest::handFixtureSystem();
    system.Text_Analyse_Zeitraum = "100";
    system.Check_2te_VERKAUF_Bedingung = true;
    system.Combo_Verkauf_Indikator[1] = "CLOSE";
    system.Combo_Verkauf_Bedingung[1] = ">";
    system.Combo_Verkauf_Parameter[1] = "30";
    // Bought at 52 (weekday 2); the first fall through 55 ends at 20: vetoed; the second at 50.
    const std::vector<double> closes{45, 45, 52, 60, 20, 25, 60, 50, 50, 50, 50, 50, 50};
    // Crosses of 55 from above come on weekday 4 (60 → 20) and weekday 7 (60 → 50). The second
    // sell condition reads the sale day, so 20 fails CLOSE > 30 and 50 passes. Without it the sale
    // is on weekday 4, and 25 → 60 on weekday 6 crosses 50 for a second buy, sold on weekday 7.
    EXPECT_EQ(tradesOn(closes, system), std::vector<std::string>{trade(2, 7)});
    system.Check_2te_VERKAUF_Bedingung = false;
    EXPECT_EQ(tradesOn(closes, system), (std::vector<std::string>{trade(2, 4), trade(6, 7)}));
}

TEST(SellRule, EqualSellsOneDayEarlierSoABuyCanBeSoldOnItsOwnDay) {
    SimulationRecord system = buyAbove("50");
    // CLOSE = CLOSE holds on every day. The "=" sell trades one day after its evaluation day where
    // the others trade two, so the sale falls on the buy day, weekday 2, and the trade lasts 0
    // days.
    system.Combo_Verkauf_Bedingung[0] = "=";
    system.Combo_Verkauf_Parameter[0] = "CLOSE";
    ShareRun share;
    share.share(kMonday, {45, 45, 52, 52, 52, 52, 52, 52, 52, 52});
    const BacktestResult result = share.run(system);
    EXPECT_EQ(tstest::tradeDates(result), std::vector<std::string>{trade(2, 2)});
    EXPECT_EQ(result.statistics.HS_Trade_Days[1], 0);
}

TEST(Backtest, TheAnalysisPeriodIsAtMostTheDaysLoaded) {
    SimulationRecord system = tstest::handFixtureSystem();
    // 1500 days are asked for on a share of 20. Both the result and the worker's prices record 20,
    // and the run gives the same two trades as the hand fixture.
    system.Text_Analyse_Zeitraum = "1500";
    ShareRun share;
    share.share(tstest::kFixtureStart, tstest::handFixtureCloses());
    const BacktestResult result = share.run(system);
    EXPECT_EQ(result.HS_Analysis_Days, 20);
    EXPECT_EQ(share.worker.prices.Analysis_Days, 20);
    EXPECT_EQ(result.trades.HS_Sell_Count, 2);
    // Seven days are the fewest with an evaluation (day 6, a buy on day 5 at the latest).
    system.Text_Analyse_Zeitraum = "6";
    EXPECT_EQ(share.run(system).trades.HS_Buy_Count, 0);
}

TEST(Backtest, NoConditionLooksAhead) {
    // Two price series identical up to a sale day and different after it give the same
    // trades up to that sale, for every sell condition and every buy condition.
    ShareRun a;
    // The whole history of a real share is loaded once and kept in 'original' as a copy.
    marketdata::loadWholeHistory(testsupport::testDataPath("DATA/Kurse/AAPL.csv"), a.worker.prices, a.worker.bytes);
    const PriceSeries original = a.worker.prices;
    int compared = 0;
    // Each of the 21 conditions serves as the sell rule of a 5-day against a 20-day average. At
    // index 2 the 5-day average is set against itself, and the buy takes condition 3 in place of
    // 2.
    for (int c = 0; c < 21; ++c) {
        SimulationRecord system;
        system.TXT_Startkapital = "10000";
        system.Text_Analyse_Zeitraum = "3000";
        system.Combo_Kauf_Indikator[0] = "CLOSE";
        system.Combo_Kauf_Bedingung[0] = Condition_List()[c == 2 ? 3 : c];
        system.Combo_Kauf_Parameter[0] = "GD(EINFACH)";
        system.Combo_Kauf_Parameter_Periode[0] = "20";
        system.Combo_Verkauf_Indikator[0] = "GD(EINFACH)";
        system.Combo_Verkauf_Indikator_Periode[0] = "5";
        system.Combo_Verkauf_Bedingung[0] = Condition_List()[c];
        system.Combo_Verkauf_Parameter[0] = c == 2 ? "GD(EINFACH)" : "GD(EXPONENTIELL)";
        system.Combo_Verkauf_Parameter_Periode[0] = c == 2 ? "5" : "20";
        // A run writes into the worker's prices (Analysis_Days among them), so each case starts
        // again from the loaded copy.
        a.worker.prices = original;
        const BacktestResult first = a.run(system);
        // At least two sales are needed so that k, half the sales count, is one or more: with 7
        // sales the first 3 trades are compared.
        if (first.trades.HS_Sell_Count < 2) continue;
        const int k = first.trades.HS_Sell_Count / 2;
        const int saleDay = first.trades.HS_Sell_Day_Index[static_cast<std::size_t>(k)];
        // The days after the sale move up and down by up to 30 %.
        ShareRun b;
        b.worker.prices = original;
        PriceSeries& p = b.worker.prices;
        // Days 1 to saleDay − 1 are newer than the sale. Each is scaled by 0.7 + 0.6·((d·7919) mod
        // 13)/12, a factor between 0.7 and 1.3; for d = 1, 7919 mod 13 = 2, so the factor is 0.8.
        // The sale day, all older days, the dates and the volumes stay as loaded.
        for (int d = 1; d < saleDay; ++d) {
            const double f = 0.7 + 0.6 * ((d * 7919) % 13) / 12.0;
            p.Open_Series.write()[d] *= f;
            p.High_Series.write()[d] *= f;
            p.Low_Series.write()[d] *= f;
            p.Close_Series.write()[d] *= f;
        }
        const BacktestResult second = b.run(system);
        // The changed days may add or drop later trades, but each of the first k must come out the
        // same, down to its sale price.
        ASSERT_GE(second.trades.HS_Sell_Count, k) << Condition_List()[c].toStdString();
        const std::vector<std::string> before = tstest::tradeDates(first), after = tstest::tradeDates(second);
        for (int i = 0; i < k; ++i) {
            const std::size_t t = static_cast<std::size_t>(i);
            EXPECT_EQ(before[t], after[t]) << Condition_List()[c].toStdString() << " trade " << i + 1;
            EXPECT_EQ(first.trades.HS_Sell_Price[t + 1], second.trades.HS_Sell_Price[t + 1]);
        }
        ++compared;
    }
    // At most three of the 21 conditions may fall short of two sales on this share and be skipped.
    EXPECT_GE(compared, 18);
}
