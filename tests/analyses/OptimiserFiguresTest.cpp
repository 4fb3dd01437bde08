/*
 * Checks how an optimiser's best result becomes star ratings, formatted labels and a buy, sell or
 * hold signal, how the period and trade histories get their German header lines, and how the
 * per-period summary chart draws its bars. Most tests call the functions directly; the chart test
 * fills the optimiser fixture's opt record.
 */
#include <gtest/gtest.h>

#include "OptimiserTestSupport.h"
#include "analyses/OptimiserFigures.h"

namespace a = analyses;

// Each row feeds one value to all three ratings: profit 20 still gets 1 star and 20.5 gets 2, per
// day 0.4 gets 4 and 0.41 gets 5, and -0.5 gets 5 from each.
TEST(OptimiserFigures, StarRatingsIncludeTheUpperBoundOfEachBand) {
    struct Case {
        float value;
        int profit, perDay, hitRate;
    };
    const Case cases[] = {
        {0.0f, 1, 1, 1},  {20.0f, 1, 5, 1},  {20.5f, 2, 5, 2}, {40.0f, 2, 5, 2}, {60.01f, 4, 5, 4},
        {85.0f, 5, 5, 5}, {-0.5f, 5, 5, 5},  {0.1f, 1, 1, 1},  {0.15f, 1, 2, 1}, {0.4f, 1, 4, 1},
        {0.41f, 1, 5, 1}, {100.0f, 5, 5, 5}, {0.3f, 1, 3, 1},  {0.2f, 1, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a::Profit_Stars(c.value), c.profit) << c.value;
        EXPECT_EQ(a::Profit_Per_Day_Stars(c.value), c.perDay) << c.value;
        EXPECT_EQ(a::Hit_Rate_Stars(c.value), c.hitRate) << c.value;
    }
}

// Results get two decimals and a percent sign, 3.125 giving 3.13; the hit rate is wins over all
// trades, 3 of 4 = 75.00%, rated 4 stars; levels and period get a leading space where no minus
// sign stands.
TEST(OptimiserFigures, TheLabelsOfABestResult) {
    a::OverallBestRecord best;
    best.Opt_Best_Profit_Pct = 12.5f;
    best.Opt_Best_Profit_Per_Day = 0.0812f;
    best.Opt_Best_Avg_Profit_Pct = 3.125f;
    best.Opt_Best_Avg_Days = 38.25f;
    best.Opt_Best_Wins = 3;
    best.Opt_Best_Losses = 1;
    best.Opt_Best_Max_Drawdown = -2.4f;
    best.Opt_Best_Buy_Level = 30;
    best.Opt_Best_Sell_Level = -20;
    best.Opt_Best_Period = 14;
    best.Opt_Best_Last_Indicator_Value = 45.2123f;
    const a::OptimiserFigures f = a::Optimiser_Figures(best);
    EXPECT_EQ(f.totalResult, "12.50%");
    EXPECT_EQ(f.resultPerDay, "0.08%");
    EXPECT_EQ(f.resultPerTrade, "3.13%");
    EXPECT_EQ(f.meanDays, "38.25");
    EXPECT_EQ(f.hitRate, "75.00%");
    EXPECT_EQ(f.hitRateStars, 4);
    EXPECT_EQ(f.winsLosses, "(3,1)");
    EXPECT_EQ(f.drawdown, "-2.40");
    EXPECT_EQ(f.buyLevel, " 30");
    EXPECT_EQ(f.sellLevel, "-20");
    EXPECT_EQ(f.period, " 14");
    EXPECT_EQ(f.lastValue, "45.21");
    EXPECT_EQ(f.profitStars, 1);
    EXPECT_EQ(f.profitPerDayStars, 1);
}

// With no losses the hit rate is 100%, even when no trade was made at all.
TEST(OptimiserFigures, NoLossMeansAFullHitRateAlsoWithoutAnyTrade) {
    a::OverallBestRecord sevenWins;
    sevenWins.Opt_Best_Wins = 7;
    EXPECT_EQ(a::Optimiser_Figures(sevenWins).winsLosses, "(7,0)");
    EXPECT_EQ(a::Optimiser_Figures(sevenWins).hitRate, "100.00%");
    const a::OptimiserFigures none = a::Optimiser_Figures(a::OverallBestRecord{});
    EXPECT_EQ(none.hitRate, "100.00%");
    EXPECT_EQ(none.hitRateStars, 5);
    EXPECT_EQ(none.totalResult, "0.00%");
    EXPECT_EQ(none.buyLevel, " 0");
}

// The tolerance is a tenth of sell minus buy: 4 for 30 and 70, so 68 sells, 33 buys and 34,
// exactly 4 away, holds; equal levels give tolerance 0 and hold even at the level.
TEST(OptimiserFigures, TheSignalLooksATenthOfTheBandAroundEachLevel) {
    EXPECT_EQ(a::Optimiser_Signal(30, 70, 68.0f), a::OptimiserSignal::Sell);
    EXPECT_EQ(a::Optimiser_Signal(30, 70, 33.0f), a::OptimiserSignal::Buy);
    EXPECT_EQ(a::Optimiser_Signal(30, 70, 50.0f), a::OptimiserSignal::Hold);
    EXPECT_EQ(a::Optimiser_Signal(30, 70, 34.0f), a::OptimiserSignal::Hold);  // exactly the tolerance away
    EXPECT_EQ(a::Optimiser_Signal(40, 40, 40.0f), a::OptimiserSignal::Hold);
    EXPECT_EQ(a::Optimiser_Signal(30, 32, 31.0f), a::OptimiserSignal::Hold);  // tolerance 0.2
    EXPECT_EQ(a::Optimiser_Signal(30, 32, 30.1f), a::OptimiserSignal::Buy);
}

// The period text is its header line with CRLF followed by the history unchanged; an empty trade
// history still gets its header.
TEST(OptimiserFigures, TheHistoriesGoToTheResultListUnderTheirHeaders) {
    EXPECT_EQ(a::Period_History_List_Text("14,12.50,0.08,30,70,45.21,3/1,38.25\r\n"),
              "Periode,Ergebnis (%),Ergebnis/Tag (%),Kauf,Verkauf,Indikator-Wert,Trades (+/-),Mittlere Dauer\r\n"
              "14,12.50,0.08,30,70,45.21,3/1,38.25\r\n");
    EXPECT_TRUE(a::Trade_History_List_Text("").startsWith(
        "Trade-Nr.,Kauf-Datum,Kauf-Kurs,Verkaufs-Datum,Verkaufs-Kurs,Trade-Ergebnis,Trade-Erg in %,Trade-Tage\r\n"));
}

using PeriodSummaryChart = optimisertest::OptimiserFixture;

// 49 pixels split into three bars of 16, leaving column 48 grey; a result of 20 fills the bottom
// 20 rows, 85 to 104, a zero result draws nothing, and 300 is cut off at the top.
TEST_F(PeriodSummaryChart, OneOliveBarPerPeriodRisesByItsResult) {
    opt.Opt_Period_From = 10;
    opt.Opt_Period_To = 12;
    opt.Opt_Period_Profit_Pct = {{10, 20.0f}, {11, 0.0f}, {12, 300.0f}};
    charts::PixelSurface surface(49, 105);
    surface.setBackColor(charts::RGB(192, 192, 192));
    a::Draw_Period_Summary(surface, opt);
    const charts::Colour olive = charts::RGB(128, 128, 0), grey = charts::RGB(192, 192, 192);
    // Three bars of 16 pixels.
    EXPECT_EQ(surface.pixel(0, 104), olive);
    EXPECT_EQ(surface.pixel(15, 85), olive);
    EXPECT_EQ(surface.pixel(15, 84), grey);
    EXPECT_EQ(surface.pixel(16, 104), grey);  // no result, no bar
    EXPECT_EQ(surface.pixel(40, 0), olive);   // beyond the top: the whole height
    EXPECT_EQ(surface.pixel(48, 50), grey);
}
