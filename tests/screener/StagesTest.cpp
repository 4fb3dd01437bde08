// The tests of the single criteria: age, key figures, indicators, volatility and
// candlesticks, on hand-made prices and on fixture shares.
#include <gtest/gtest.h>

#include <atomic>

#include "indicators/CandleTestPrices.h"
#include "marketdata/PriceFiles.h"
#include "screener/AgeStage.h"
#include "screener/CandlestickStage.h"
#include "screener/FundamentalStage.h"
#include "screener/IndicatorStage.h"
#include "screener/ScreenerFixture.h"
#include "screener/ShareScreening.h"
#include "screener/VolatilityStage.h"

namespace {

using screener::Criterion;

// A share whose days are the given closes, newest first, dated one calendar day apart.
void loadCloses(PriceSeries& prices, const std::vector<double>& newestFirst) {
    std::vector<candletest::Candle> candles;
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) candles.push_back({*it, *it, *it, *it});
    candletest::loadCandles(prices, candles);
}

}  // namespace

TEST(AgeStage, AnAgeEqualToTheLimitPasses) {
    PriceSeries prices;
    loadCloses(prices, {10, 10});
    const QDate newest = screener::Price_File_Date(QString::fromStdString(prices.Date_Series[1]));
    screener::AgePlan plan;
    plan.on = true;
    plan.limitDays = 10;
    plan.today = newest.addDays(10);
    EXPECT_EQ(screener::Test_Age(plan, prices).verdict, screener::AgeVerdict::Passed);
    plan.today = newest.addDays(11);
    const screener::AgeResult old = screener::Test_Age(plan, prices);
    EXPECT_EQ(old.verdict, screener::AgeVerdict::TooOld);
    EXPECT_EQ(old.days, 11);

    plan.absolute = true;
    plan.limitDate = newest;
    EXPECT_EQ(screener::Test_Age(plan, prices).verdict, screener::AgeVerdict::Passed);
    plan.limitDate = newest.addDays(1);
    EXPECT_EQ(screener::Test_Age(plan, prices).verdict, screener::AgeVerdict::TooOld);
    EXPECT_EQ(screener::Test_Age(plan, prices).days, 1);

    PriceSeries none;
    EXPECT_EQ(screener::Test_Age(plan, none).verdict, screener::AgeVerdict::NoPrices);
}

TEST(AgeStage, TheAbsoluteLimitIsADateOfTenCharacters) {
    EXPECT_TRUE(screener::Is_Valid_Age_Limit_Date("2025/03/05"));
    EXPECT_FALSE(screener::Is_Valid_Age_Limit_Date("2025/3/05"));
    EXPECT_FALSE(screener::Is_Valid_Age_Limit_Date("2025/02/30"));
    EXPECT_FALSE(screener::Is_Valid_Age_Limit_Date("05.03.2025"));
}

TEST(FundamentalStage, FiguresCompareWithTheirUnitsAndMissingOnesFail) {
    using screener::Comparison;
    const struct {
        Comparison comparison;
        const char* bound;
        const char* figure;
        bool passes;
    } cases[] = {
        {Comparison::Greater, "20B", "2.1T", true},
        {Comparison::Greater, "20B", "500M", false},   // without units 500 > 20
        {Comparison::Less, "1B", "500M", true},
        {Comparison::Less, "100M", "1B", false},       // without units 1 < 100
        {Comparison::Less, "1B", "N/A", false},        // no figure is no figure, not 0
        {Comparison::Less, "1B", "", false},
        {Comparison::Less, "20", "15.3", true},
        {Comparison::Less, "20", "20", false},         // strict
        {Comparison::Less, "1", "-0.45", true},
        {Comparison::Less, "1", "N/A", false},
        {Comparison::None, "1", "0.5", false},
        {Comparison::Greater, "10B", "12.3 B", true},
        {Comparison::Greater, "1", "3x", false},
    };
    for (const auto& c : cases) {
        screener::FigureTest test{true, c.comparison, screener::Scaled_Figure(c.bound).value_or(0)};
        EXPECT_EQ(screener::Figure_Passes(test, c.figure), c.passes) << c.bound << " " << c.figure;
    }
    EXPECT_EQ(screener::Comparison_Of("kleiner"), Comparison::Less);
    EXPECT_EQ(screener::Comparison_Of("größer"), Comparison::Greater);
    EXPECT_EQ(screener::Comparison_Of("="), Comparison::None);
}

// N days hold N - 2 changes: the pairs (1, 2) to (N - 2, N - 1), which read N - 1 days.
// Each case has one change above the bound, at the pair (jump, jump + 1), in eight days of
// 100 (a fall from 150 to 100: a change of +50 % against the newer day).
TEST(VolatilityStage, NDaysTestThePairsUpToNMinusTwo) {
    const struct {
        double days;  // N
        int jump;
        int loaded;
        bool passes;
    } cases[] = {
        {1, 1, 8, false},     // no change tested
        {2, 1, 8, false},     // nor here
        {3, 1, 8, true},      // only the pair (1, 2)
        {3, 2, 8, false},     // (2, 3) lies outside
        {5, 3, 8, true},      // the last pair of the window, (3, 4)
        {5, 4, 8, false},     // (4, 5) lies outside it
        {5, 3, 4, true},      // the window's 4 days are loaded
        {5, 1, 3, false},     // a share shorter than them has no swing, whatever its pairs
        {4.5, 2, 8, true},    // 4 days
        {4.5, 3, 8, false},   // and their last pair is (2, 3)
        {1e12, 1, 8, false},  // more days than any share has
    };
    for (const auto& c : cases) {
        std::vector<double> closes(9, 100.0);
        closes[0] = 0;
        closes[static_cast<std::size_t>(c.jump + 1)] = 150;
        const screener::SwingTest test{true, -7, c.days};  // the bound's sign plays no part
        const std::optional<double> change = screener::Swing_Change(closes, c.loaded, test);
        EXPECT_EQ(change.has_value(), c.passes) << "N " << c.days << ", jump " << c.jump << ", " << c.loaded << " days";
        if (change && c.passes) {
            EXPECT_DOUBLE_EQ(*change, 50.0);
        }
    }
    // The first change beyond the bound, newest first, with its sign: the fall from 100 to
    // 94 is +6.38 %, the rise from 90 to 100 before it -10 %.
    const std::vector<double> closes{0, 94, 100, 90, 90};
    EXPECT_NEAR(screener::Swing_Change(closes, 4, {true, 5, 4}).value_or(0), 600.0 / 94.0, 1e-9);
    EXPECT_NEAR(screener::Swing_Change(closes, 4, {true, 6.5, 4}).value_or(0), -10.0, 1e-9);
}

TEST(VolatilityStage, ARangeNeedsBothDatesOfTheShare) {
    PriceSeries prices;
    loadCloses(prices, {120, 110, 100});
    screener::RangeTest test{true, prices.Date_Series[3], prices.Date_Series[1], 15};
    EXPECT_DOUBLE_EQ(screener::Range_Change(prices, test), 20.0);
    test.start = "1999/01/02";
    EXPECT_DOUBLE_EQ(screener::Range_Change(prices, test), 0.0);
}

TEST(IndicatorStage, KamaChoices) {
    SingleSeries kama;
    const auto passes = [&](const char* choice, float k1, float k2, float k3, int days = 3, float close = 10) {
        kama[1] = k1;
        kama[2] = k2;
        kama[3] = k3;
        return screener::Kama_Passes(choice, kama, days, close);
    };
    EXPECT_TRUE(passes("Steigend", 3, 2, 1));
    EXPECT_FALSE(passes("Steigend", 3, 2, 2));
    EXPECT_TRUE(passes("Fallend", 1, 2, 3));
    EXPECT_TRUE(passes("Seitwärts", 1, 2, 1));
    EXPECT_TRUE(passes("Seitwärts", 2, 1, 2));
    EXPECT_FALSE(passes("Seitwärts", 2, 2, 1));
    EXPECT_FALSE(passes("Steigend", 3, 2, 1, 2));  // the third day is not loaded
    EXPECT_TRUE(passes("kleiner Schluss", 9, 0, 0, 1));
    EXPECT_FALSE(passes("kleiner Schluss", 10, 0, 0, 1));
    EXPECT_TRUE(passes("größer Schluss", 11, 0, 0, 1));
    EXPECT_FALSE(passes("aufwärts", 3, 2, 1));
}

TEST(IndicatorStage, BandTrendThresholds) {
    const struct {
        const char* choice;
        float ratio;
        float threshold;
        bool passes;
    } cases[] = {
        {"Steigend", 97.9f, 98, true}, {"Steigend", 98, 98, false},  {"Steigend", 0, 98, true},
        {"Seitwärts", 99, 98, true},   {"Seitwärts", 100, 98, false}, {"Seitwärts", 98, 98, false},
        {"Fallend", 100, 98, false},   {"Fallend", 100.5f, 98, true}, {"Seitwärts", 97.5f, 97, true},
        {"Steigend", 97, 97, false},   {"quer", 99, 98, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screener::Band_Trend_Passes(c.choice, c.ratio, c.threshold), c.passes) << c.choice << c.ratio;
}

TEST(IndicatorStage, SqueezeReadsOnlyLoadedDays) {
    SingleSeries width;
    for (int d = 1; d <= 200; ++d) width[static_cast<std::size_t>(d)] = 10;
    width[7] = 4;
    width[150] = 4;  // an equal older width does not spoil the minimum
    auto squeeze = screener::Band_Squeeze(width, 200, 15, 180);
    ASSERT_TRUE(squeeze);
    EXPECT_EQ(squeeze->day, 7);
    EXPECT_FLOAT_EQ(squeeze->width, 4);
    width[150] = 3.9f;
    EXPECT_FALSE(screener::Band_Squeeze(width, 200, 15, 180));
    // Day 150 is beyond a share of 100 days: only its days count.
    EXPECT_TRUE(screener::Band_Squeeze(width, 100, 15, 180));
    // A recent span longer than the look-back compares nothing.
    EXPECT_TRUE(screener::Band_Squeeze(width, 200, 30, 20));
    EXPECT_FALSE(screener::Band_Squeeze(width, 0, 15, 180));
}

TEST(IndicatorStage, BandCriteriaAreStrictOnTheNewestDay) {
    PriceSeries prices;
    candletest::loadPriceFile(prices, testsupport::testDataPath("SCREENER/Kurse/IBM.csv"));
    IndicatorEngine engine(prices);
    engine.Calc_RSI_SRSI(14);
    const float rsi = engine.RSI_Series[1];
    screener::IndicatorScreen screen(engine);
    screener::IndicatorTest test;
    test.on = true;
    test.period = 14;
    const struct {
        float lower, upper;
        bool passes;
    } cases[] = {{rsi - 1, rsi + 1, true}, {rsi, rsi + 1, false}, {rsi - 1, rsi, false}, {rsi + 1, rsi - 1, false}};
    for (const auto& c : cases) {
        test.lower = c.lower;
        test.upper = c.upper;
        EXPECT_EQ(screen.Test(Criterion::RSI, test).has_value(), c.passes) << c.lower << " " << c.upper;
    }
    test.lower = 0;
    test.upper = 100;
    EXPECT_EQ(screen.Test(Criterion::RSI, test), QString::number(rsi, 'g', 7));
}

TEST(IndicatorStage, ASharelessWorkspaceFailsEveryIndicator) {
    PriceSeries prices;
    IndicatorEngine engine(prices);
    screener::IndicatorScreen screen(engine);
    screener::IndicatorTest test;
    test.on = true;
    test.lower = -1e9f;
    test.upper = 1e9f;
    for (int c = screener::kFirstIndicatorCriterion; c < screener::kFirstVolatilityCriterion; ++c) {
        if (c != static_cast<int>(Criterion::BB_Trends)) {
            EXPECT_FALSE(screen.Test(static_cast<Criterion>(c), test)) << c;
        }
    }
    EXPECT_FALSE(screen.Test_BB_Trends(test).upper);
}

TEST(CandlestickStage, AHitIsANewestOccurrenceWithinTheDays) {
    // A bullish engulfing pattern at day `at` among small white candles.
    const auto pricesWithEngulfingAt = [](PriceSeries& prices, int at) {
        std::vector<candletest::Candle> candles(30, {10, 10.2, 9.9, 10.1});
        const std::size_t day1 = candles.size() - 1;
        candles[day1 - static_cast<std::size_t>(at)] = {11, 11.5, 9.5, 10};       // the black day before
        candles[day1 - static_cast<std::size_t>(at) + 1] = {9.8, 11.8, 9.7, 11.5};  // the white one
        candletest::loadCandles(prices, candles);
    };
    screener::CandlePlan plan;
    plan.on = true;
    plan.days = 10;
    plan.patterns = {{"BULL Engulfing", CandleFinder::Find_CDL_Bull_Engulfing},
                     {"BEAR Tweezer Top", std::nullopt},
                     {"BULL Harami", CandleFinder::Find_CDL_Bull_Harami}};
    const struct {
        int at;  // day index of the pattern's white candle
        bool hit;
    } cases[] = {{1, true}, {11, true}, {12, false}};
    for (const auto& c : cases) {
        PriceSeries prices;
        pricesWithEngulfingAt(prices, c.at);
        Indikatoren_CDL candles(prices);
        const QStringList hits = screener::Find_Candle_Hits(candles, prices, plan);
        if (c.hit) {
            ASSERT_EQ(hits.size(), 1) << c.at;
            EXPECT_EQ(hits[0], "BULL Engulfing," + QString::fromStdString(prices.Date_Series[static_cast<std::size_t>(c.at)]));
        } else {
            EXPECT_TRUE(hits.isEmpty()) << c.at;
        }
    }
    EXPECT_FALSE(screener::Candle_Finder_Of("BEAR Tweezer Top"));
    EXPECT_EQ(screener::Candle_Finder_Of("BULL Homing Pideon"), CandleFinder::Find_CDL_Bull_Homing_Pigeon);
    EXPECT_FALSE(screener::Candle_Finder_Of("bull harami"));
}

TEST(ShareScreening, AShareLeavesAtItsFirstFailedCriterionAndReadsItsPricesOnce) {
    screenertest::ScreenerFixture f;
    f.copyShare("MSFT");
    screener::FilterSettings s = screenertest::allOff(f.today());
    s.set("Check_RSI", "1");
    s.set("Combo_RSI_Größer_als", "0");
    s.set("Combo_RSI_Kleiner_als", "100");
    s.set("Check_TBI", "1");
    s.set("Combo_TBI_Größer_als", "1000");  // nothing passes
    s.set("Combo_TBI_Kleiner_als", "2000");
    s.set("Check_GD1", "1");
    const screener::ScreenerPlan plan = screener::Screener_Plan(s, f.program->engine, f.today());
    screener::ScreenerWorkspace workspace;
    const std::atomic<bool> running{false};
    const screener::ShareFiles files{f.program->priceFiles.Price_File_Path_For("MSFT"), QString()};
    const screener::ShareOutcome outcome = screener::Screen_Share(workspace, plan, files, f.program->files, running);
    EXPECT_EQ(outcome.failedAt, static_cast<int>(Criterion::TBI));
    EXPECT_TRUE(outcome.passed(Criterion::RSI));
    EXPECT_FALSE(outcome.values[static_cast<std::size_t>(Criterion::RSI)].isEmpty());
    EXPECT_EQ(workspace.prices.Days_Loaded, 400);
    EXPECT_EQ(workspace.prices.Analysis_Days, 400);
    // The program's own series stayed as they were.
    EXPECT_EQ(f.program->prices.Days_Loaded, 0);
}
