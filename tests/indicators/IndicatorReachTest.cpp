// The engine's reach rule (indicators/IndicatorReach.h) against the calculations
// themselves, for series and arguments the batch readers use besides the watchlist's
// defaults (tests/depot/WatchReachTest holds those): on the newest `reach` days of a real
// share a value made of windows is, on day 1, that of the whole history, and where a day
// less lets a price of 0 into it, it is not (unless the data happen to give the same).
#include <gtest/gtest.h>

#include <functional>

#include "CandleTestPrices.h"
#include "EngineTestSupport.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorReach.h"
#include "support/TestSupport.h"

namespace {

using E = IndicatorEngine;

struct Case {
    const char* what;
    std::function<void(E&)> calculate;
    SeriesRef series;
    std::vector<int> arguments;
    int reach;
    bool window;  // on `reach` days, the whole history's value
    bool tight;   // on a day less, another value
};

struct IndicatorReach : ::testing::Test {
    PriceSeries whole;
    PriceSeries cut;
    IndicatorEngine engine{cut};

    IndicatorReach() {
        candletest::loadPriceFile(whole, testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        enginetest::setDefaultParameters(engine);
    }

    // The newest `days` days of the share, every one of them analysed.
    double valueOn(int days, const Case& c) {
        cut = PriceSeries{};
        for (int d = 0; d <= days; ++d) {
            const auto i = static_cast<std::size_t>(d);
            cut.Date_Series[i] = whole.Date_Series[i];
            cut.Open_Series.write()[i] = whole.Open_Series[i];
            cut.High_Series.write()[i] = whole.High_Series[i];
            cut.Low_Series.write()[i] = whole.Low_Series[i];
            cut.Close_Series.write()[i] = whole.Close_Series[i];
            cut.Volume_Series.write()[i] = whole.Volume_Series[i];
        }
        cut.Days_Loaded = cut.Analysis_Days = days;
        c.calculate(engine);
        return c.series.value(engine, 1);
    }
};

}  // namespace

TEST_F(IndicatorReach, AValueOnItsReachIsTheWholeHistorys) {
    const std::vector<Case> cases{
        {"Aroon up 14", [](E& e) { e.Calc_Aroon(14); }, &E::Aroon_Up_Series, {14}, 14, true, false},
        // The window's lowest close lies on its oldest day, as a price of 0 would.
        {"Aroon down 14", [](E& e) { e.Calc_Aroon(14); }, &E::Aroon_Down_Series, {14}, 14, true, false},
        {"Bollinger upper band 20",
         [](E& e) { e.Calc_Bollinger(20); },
         &E::Bollinger_Upper_Series,
         {20},
         20,
         true,
         true},
        {"Bollinger band width 20",
         [](E& e) { e.Calc_Bollinger(20); },
         &E::Bollinger_Volatility_Series,
         {20},
         20,
         true,
         true},
        {"ATR band position 14", [](E& e) { e.Calc_ATR_Bands(14); }, &E::ATR_Position_Series, {14}, 15, true, true},
        {"pivot position 5", [](E& e) { e.Calc_Pivot_Points(5); }, &E::Pivot_Position_Series, {5}, 1, true, false},
        {"DM+ line 14", [](E& e) { e.Calc_ADX_ADXR(14); }, &E::DM_Plus_Series, {14}, 15, true, true},
        {"%D of 10 and 5", [](E& e) { e.Calc_Stochastic_KD(10, 5); }, &E::Stoch_D_Series, {10, 5}, 23, true, true},
        // Day 10 closes at its window's highest: 100 whatever its lowest.
        {"%K of 10 and 5", [](E& e) { e.Calc_Stochastic_KD(10, 5); }, &E::Stoch_K_Series, {10, 5}, 19, true, false},
        {"Coppock 11, 14, 10",
         [](E& e) { e.Calc_Coppock(11, 14, 10); },
         &E::Coppock_Series,
         {11, 14, 10},
         24,
         true,
         true},
        {"TII 30, 60", [](E& e) { e.Calc_TII(30, 60); }, &E::TII_Series, {30, 60}, 89, true, true},
        {"AO 5, 34", [](E& e) { e.Calc_Awesome_Oscillator(5, 34); }, &E::AO_Series, {5, 34}, 34, true, true},
        {"RAVI 7, 65", [](E& e) { e.Calc_RAVI(7, 65); }, &E::RAVI_Series, {7, 65}, 65, true, true},
        {"WMA 20", [](E& e) { e.Calc_GD(20, 1); }, &E::GD_WMA_Series, {20, 1}, 20, true, true},
        {"CCI 20", [](E& e) { e.Calc_CCI(20); }, &E::CCI_Series, {20}, 20, true, true},
        {"GAPO 10", [](E& e) { e.Calc_GAPO(10); }, &E::GAPO_Series, {10}, 10, true, true},
        {"MFI 10", [](E& e) { e.Calc_MFI(10); }, &E::MFI_Series, {10}, 20, true, true},
        {"RSI 10", [](E& e) { e.Calc_RSI_SRSI(10); }, &E::RSI_Series, {10}, 20, true, true},
        {"RVI 14", [](E& e) { e.Calc_RVI(14); }, &E::RVI_Series, {14}, 17, true, true},
        {"Chaikin volatility 10",
         [](E& e) { e.Calc_Chaikin_Volatility(10); },
         &E::Chaikin_Volatility_Series,
         {10},
         29,
         true,
         true},
        {"TCF+ 10", [](E& e) { e.Calc_TCF(10); }, &E::TCF_Plus_Series, {10}, 21, false, false},
        {"Mass index 9, 25", [](E& e) { e.Calc_Mass_Index(9, 25); }, &E::Mass_Index_Series, {9, 25}, 41, false, false},
        {"TRIX 5, 6, 7", [](E& e) { e.Calc_TRIX(5, 6, 7, 3); }, &E::TRIX_Series, {5, 6, 7, 3}, 17, false, false},
        {"KAMA 10", [](E& e) { e.Calc_KAMA(10); }, &E::KAMA_Series, {10}, 11, false, false},
    };
    ASSERT_GT(whole.Days_Loaded, 500);
    for (const Case& c : cases) {
        EXPECT_EQ(Series_Reach(c.series, c.arguments), c.reach) << c.what;
        const double history = valueOn(whole.Days_Loaded, c);
        const double onReach = valueOn(c.reach, c);
        EXPECT_TRUE(Has_Value(cut, c.reach)) << c.what;
        if (c.window) {
            EXPECT_EQ(onReach, history) << c.what;
        }
        if (c.tight) {
            EXPECT_NE(valueOn(c.reach - 1, c), history) << c.what;
            EXPECT_FALSE(Has_Value(cut, c.reach)) << c.what;
        }
    }
}

// Periods as the engine takes them, the days that have a value, and a series the rule
// does not know.
TEST(IndicatorReachRule, PeriodsDaysAndUnknownSeries) {
    EXPECT_EQ(Series_Reach(&E::RSI_Series, {0}), 2) << "a period below 1 is 1";
    EXPECT_EQ(Series_Reach(&E::RSI_Series, {}), 2) << "a missing argument is 1";
    EXPECT_EQ(Series_Reach(&E::GD_SMA_Series, {40000, 0}), kMaxDays);
    EXPECT_FALSE(Has_Series_Reach(&E::Raw_Indicator_Series));
    EXPECT_GT(Series_Reach(&E::Raw_Indicator_Series, {14}), kMaxDays) << "no value on any share";
    PriceSeries prices;
    prices.Days_Loaded = 20;
    EXPECT_EQ(Days_With_Value(prices, 20), 1);
    EXPECT_EQ(Days_With_Value(prices, 5), 16);
    EXPECT_EQ(Days_With_Value(prices, 21), 0);
    EXPECT_TRUE(Has_Value(prices, 5, 16));
    EXPECT_FALSE(Has_Value(prices, 5, 17));
    EXPECT_EQ(Window_Reach(19, kChangeReach), 20);
}
