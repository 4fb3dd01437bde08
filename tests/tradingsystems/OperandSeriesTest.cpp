#include <gtest/gtest.h>

#include <cmath>

#include "BacktestFixture.h"
#include "marketdata/PriceFiles.h"
#include "support/TestSupport.h"
#include "tradingsystems/OperandTable.h"

using namespace tradingsystems;

namespace {

struct OperandSeries : ::testing::Test {
    BacktestWorker worker{tstest::defaultParameters()};
    static constexpr int kDays = 1500;
    std::vector<float> out = std::vector<float>(kSeriesSize, -1.0f);

    OperandSeries() {
        marketdata::loadWholeHistory(testsupport::testDataPath("DATA/Kurse/AAPL.csv"), worker.prices, worker.bytes);
        worker.prices.Analysis_Days = kDays;
    }
    const std::vector<float>& build(const char* name, int period) {
        const int row = Operand_Row(QString::fromUtf8(name));
        EXPECT_GE(row, 0) << name;
        Operand_Table()[static_cast<std::size_t>(row)].build(worker.engine, period, kDays, out.data());
        return out;
    }
};

}  // namespace

TEST_F(OperandSeries, EveryOperandGivesFiniteValuesForDaysOneToN) {
    for (const OperandRow& row : Operand_Table()) {
        std::fill(out.begin(), out.end(), -1.0f);
        row.build(worker.engine, 14, kDays, out.data());
        bool moves = false;
        for (int d = 1; d <= kDays; ++d) {
            ASSERT_TRUE(std::isfinite(out[d])) << row.name.toStdString() << " day " << d;
            moves = moves || out[d] != out[1];
        }
        EXPECT_TRUE(moves) << row.name.toStdString();
        // Day 0 and the days after N are not written.
        EXPECT_EQ(out[0], -1.0f) << row.name.toStdString();
        EXPECT_EQ(out[kDays + 1], -1.0f) << row.name.toStdString();
    }
}

TEST_F(OperandSeries, ANameIsUpperCasedButNotTrimmed) {
    EXPECT_EQ(Operand_Row("rsi"), Operand_Row("RSI"));
    EXPECT_EQ(Operand_Row("RSI "), -1);
    EXPECT_EQ(Operand_Row(QString::fromUtf8("chaikin volatilität")),
              Operand_Row(QString::fromUtf8("CHAIKIN VOLATILITÄT")));
    EXPECT_GE(Operand_Row("GAPO"), 0);
    EXPECT_EQ(Operand_Row("70"), -1);
}

TEST_F(OperandSeries, PricesAreCopiedAndTheTypicalPriceIsTheMeanOfHighLowAndClose) {
    const std::vector<float>& close = build("CLOSE", 14);
    for (int d = 1; d <= kDays; ++d) ASSERT_EQ(close[d], static_cast<float>(worker.prices.Close_Series[d]));
    worker.prices.High_Series.write()[3] = 12;
    worker.prices.Low_Series.write()[3] = 9;
    worker.prices.Close_Series.write()[3] = 10.5;
    EXPECT_EQ(build("TYPICAL PRICE", 14)[3], 10.5f);
}

TEST_F(OperandSeries, EachOperandRunsItsCalculationWithThePeriodInItsPlace) {
    IndicatorEngine& e = worker.engine;
    std::vector<float> k = build("K%D(K)", 10);
    e.Calc_Stochastic_KD(10, e.Stoch_Slow_User);
    for (int d = 1; d <= kDays; ++d) ASSERT_EQ(k[d], e.Stoch_K_Series[d]);
    std::vector<float> dLine = build("K%D(D)", 10);
    e.Calc_Stochastic_KD(e.Stoch_Fast_User, 10);
    for (int d = 1; d <= kDays; ++d) ASSERT_EQ(dLine[d], e.Stoch_D_Series[d]);
    std::vector<float> ao = build("AWESOME OSCILLATOR (AO)", 5);
    e.Calc_Awesome_Oscillator(5, 34);
    for (int d = 1; d <= kDays; ++d) ASSERT_EQ(ao[d], e.AO_Series[d]);
    std::vector<float> slope = build("LINEARE REGRESSION", 20);
    e.Calc_Linear_Regression(20);
    for (int d = 1; d <= kDays; ++d) ASSERT_EQ(slope[d], static_cast<float>(e.LinReg_Slope_Series[d]));
    // The same indicator with two periods: each operand keeps its own.
    const std::vector<float> fast = build("GD(EINFACH)", 10);
    const std::vector<float> slow = build("GD(EINFACH)", 30);
    EXPECT_NE(fast[100], slow[100]);
    e.Calc_GD(10, 0);
    EXPECT_EQ(fast[100], e.GD_SMA_Series[100]);
}

TEST_F(OperandSeries, HighestHighAndLowestLowLookAtThePastDaysOnly) {
    // Closes 1..20 from the newest day back, then the windows of the three days before.
    for (int d = 1; d <= 20; ++d) worker.prices.Close_Series.write()[d] = d % 2 ? 10.0 + d : 30.0 - d;
    const std::vector<float> highest = build("HIGHEST HIGH", 3);
    const std::vector<float> lowest = build("LOWEST LOW", 3);
    for (int d = 1; d <= 17; ++d) {
        const auto& c = worker.prices.Close_Series;
        EXPECT_EQ(highest[d], static_cast<float>(std::max({c[d + 1], c[d + 2], c[d + 3]}))) << d;
        EXPECT_EQ(lowest[d], static_cast<float>(std::min({c[d + 1], c[d + 2], c[d + 3]}))) << d;
    }
    // The oldest day has no day before it and takes its own close; the window ends there.
    worker.prices.Days_Loaded = kDays;
    EXPECT_EQ(build("HIGHEST HIGH", 3)[kDays], static_cast<float>(worker.prices.Close_Series[kDays]));
    EXPECT_EQ(build("LOWEST LOW", 5)[kDays - 1], static_cast<float>(worker.prices.Close_Series[kDays]));
}

TEST(RuleOperands, NumbersOnTheParameterSideAndWholePeriods) {
    struct Case {
        const char* text;
        bool number;
        float value;
    } cases[] = {{"70", true, 70},   {"-20", true, -20},  {"0.5", true, 0.5f}, {" 5.5 ", true, 5.5f},
                 {"1,0000", true, 1}, {"CLOSE", false, 0}, {"", false, 0},      {"7O", false, 0},
                 // 1000 or 1: no number of its own (the window's check names the box with both)
                 {"1,000", false, 0}, {"1.000", false, 0},
                 // A decimal comma is the decimal point, never dropped with what follows it;
                 // grouped thousands are read whole, never cut at the group mark.
                 {"2,5", true, 2.5f}, {"-0,5", true, -0.5f}, {"50.000,5", true, 50000.5f}, {"1,000.5", true, 1000.5f},
                 // No exponent, letters or other grouping: no number (and no operand).
                 {"1e3", false, 0}, {"12a3", false, 0}, {"1.000.5", false, 0}};
    for (const Case& c : cases) {
        SimulationRecord r = tstest::handFixtureSystem();
        r.Combo_Kauf_Parameter[0] = c.text;
        const TradingSystemSetup s = Compile_Trading_System(r);
        EXPECT_EQ(s.buy[0].parameter.isNumber, c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(s.buy[0].parameter.number, c.value) << c.text;
        }
    }
    // A period is a whole number of days: a fraction, a sign or any other text is none; a
    // period below 1 is taken as 1, one beyond the day capacity as the capacity.
    EXPECT_EQ(Rule_Period("14"), 14);
    EXPECT_EQ(Rule_Period(" 14 "), 14);
    EXPECT_EQ(Rule_Period("0"), 1);
    EXPECT_EQ(Rule_Period("99999"), kMaxDays);
    EXPECT_EQ(Rule_Period("1.000.000"), kMaxDays);
    for (const char* none : {"14.5", "10,5", "", "-3", "14a", "1e3"}) EXPECT_EQ(Rule_Period(none), std::nullopt) << none;
}

TEST(RuleOperands, WhatNamesNothingIsAProblemOnlyWhereTheBacktestReadsIt) {
    SimulationRecord r = tstest::handFixtureSystem();
    r.Combo_Kauf_Indikator[0] = "70";  // numbers only on the parameter side
    r.Combo_Verkauf_Parameter[0] = "RSI ";
    std::vector<SetupProblem> problems = Compile_Trading_System(r).problems;
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text, "70");
    EXPECT_EQ(problems[1].text, "RSI ");
    // A trend condition reads no parameter; the time exit reads no sell operand.
    r.Combo_Kauf_Indikator[0] = "CLOSE";
    r.Combo_Verkauf_Bedingung[0] = "Steigend";
    EXPECT_TRUE(Compile_Trading_System(r).problems.empty());
    r.Combo_Verkauf_Bedingung[0] = "<";
    r.Option_EXIT_TYP = 1;
    EXPECT_TRUE(Compile_Trading_System(r).problems.empty());
    // The second rows count only while their boxes are ticked; an unknown condition is
    // reported with its text.
    r.Combo_Kauf_Indikator[1] = "NOTHING";
    r.Combo_Kauf_Parameter[1] = "50";
    r.Combo_Verkauf_Bedingung[1] = "kleiner";
    EXPECT_TRUE(Compile_Trading_System(r).problems.empty());
    r.Check_2te_KAUF_Bedingung = true;
    r.Check_2te_VERKAUF_Bedingung = true;
    r.Option_EXIT_TYP = 0;
    problems = Compile_Trading_System(r).problems;
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].text, "NOTHING");
    EXPECT_EQ(problems[1].text, "RSI ");
    EXPECT_EQ(problems[2].kind, SetupProblem::Kind::UnknownCondition);
    EXPECT_EQ(problems[2].text, "kleiner");
}

// A stored system (an all-systems run reads its file, not the window's boxes) whose period or
// stop-loss value is no number of its box: each text is a problem said once, and the
// operand or the stop never holds; before, "10,5" ran as the period 10.
TEST(RuleOperands, AStoredPeriodOrStopValueThatIsNoNumberIsAProblemAndNeverHolds) {
    SimulationRecord r = tstest::handFixtureSystem();
    r.Combo_Kauf_Indikator[0] = "RSI";
    r.Combo_Kauf_Indikator_Periode[0] = "10,5";
    r.Check_ADD_STOP_LOSS = true;
    r.Combo_STOPLOSS_PCT = "5%";
    const TradingSystemSetup s = Compile_Trading_System(r);
    ASSERT_EQ(s.problems.size(), 2u);
    EXPECT_EQ(s.problems[0], (SetupProblem{SetupProblem::Kind::NotANumber, "10,5"}));
    EXPECT_EQ(s.problems[1], (SetupProblem{SetupProblem::Kind::NotANumber, "5%"}));
    EXPECT_FALSE(s.buy[0].indicator.known());
    EXPECT_EQ(s.stopType, StopLossType::Unknown);
    // A stop-loss value "2,5" is 2.5 per cent; the pivot rules read no value at all.
    r.Combo_Kauf_Indikator_Periode[0] = "14";
    r.Combo_STOPLOSS_PCT = "2,5";
    EXPECT_EQ(Compile_Trading_System(r).stopValue, 2.5f);
    r.Combo_Stop_Loss_Typ = "Close unter Unterstützung Pivot1";
    r.Combo_STOPLOSS_PCT = "NA";
    EXPECT_TRUE(Compile_Trading_System(r).problems.empty());
}
