/*
 * Runs the hand fixture's system on its 20 closes and checks the two trades, the account, the
 * result tab's captions in their order, the trade list text and the tree labels. Further tests
 * cover the all-zero captions of a run without a trade and an indicator that has too few days on a
 * short history. HandFixture builds and runs the share in its constructor, so each TEST_F starts
 * from a fresh result.
 */
#include <gtest/gtest.h>

#include "BacktestFixture.h"
#include "tradingsystems/ResultLabels.h"
#include "tradingsystems/SimulationResults.h"

using namespace tradingsystems;
using tstest::ShareRun;

namespace {

struct HandFixture : ::testing::Test {
    ShareRun share;
    BacktestResult result;
    HandFixture() {
        share.share(tstest::kFixtureStart, tstest::handFixtureCloses());
        result = share.run(tstest::handFixtureSystem());
    }
};

}  // namespace

TEST_F(HandFixture, TwoTradesWithTheirResultsAndTheAccountAtTheEnd) {
    const TradeRecord& t = result.trades;
    EXPECT_EQ(result.HS_Analysis_Days, 20);
    ASSERT_EQ(t.HS_Buy_Count, 2);
    ASSERT_EQ(t.HS_Sell_Count, 2);
    // The first buy is on weekday 3 (48 → 52 across 50) and its sale on weekday 6 (57 → 54 across
    // 55); with day = 20 − weekday index, these are days 17 and 14. The second trade crosses on
    // weekdays 9 and 12.
    EXPECT_EQ(tstest::tradeDates(result), (std::vector<std::string>{"2010/03/04>2010/03/09", "2010/03/12>2010/03/17"}));
    EXPECT_EQ(t.HS_Buy_Price[1], 52.0f);
    EXPECT_EQ(t.HS_Sell_Price[1], 54.0f);
    EXPECT_EQ(t.HS_Buy_Price[2], 51.0f);
    EXPECT_EQ(t.HS_Sell_Price[2], 48.0f);
    EXPECT_EQ(t.HS_Buy_Day_Index[1], 17);
    EXPECT_EQ(t.HS_Sell_Day_Index[1], 14);

    const HS_Statistics& s = result.statistics;
    EXPECT_EQ(s.HS_Shares_Series[1], 192);  // 9995 / 52 = 192.2
    EXPECT_EQ(s.HS_Shares_Series[2], 203);  // 10369 / 51 = 203.3
    // 192 shares × (54 − 52) = 384, less the two fees of 5, is 374, leaving 10374. Then 203 × (48
    // − 51) = −609, less 10, is −619.
    EXPECT_DOUBLE_EQ(s.HS_Trade_Result_Series[1], 374.0);
    EXPECT_DOUBLE_EQ(s.HS_Trade_Result_Series[2], -619.0);
    EXPECT_DOUBLE_EQ(s.HS_Total_Result, -245.0);
    EXPECT_DOUBLE_EQ(s.End_Capital, 9755.0);
    // Both series reach 9755 after the second trade, the capital series one index later than the
    // equity series.
    EXPECT_DOUBLE_EQ(s.HS_Capital_Series[3], 9755.0);
    EXPECT_DOUBLE_EQ(s.HS_Equity_Series[2], 9755.0);
}

TEST_F(HandFixture, TheResultTabShowsTheStatisticsOfTheTwoTrades) {
    const std::vector<ResultLabel> labels = Result_Label_Captions(result, "10000");
    // Captions are compared by position, so this list also fixes the order of
    // Result_Label_Captions. For example, −245 / 10000 is −2.45 %. The results 374 and −619 lie
    // 496.5 from their mean −122.5, so their deviation is 496.5·√2 = 702.16, and −245 / 702.16
    // gives −0.35. 374 over 5 trade days is 74.80 a day, the profit factor is 374 / 619 = 0.60,
    // and the fees are four of 5.
    const std::vector<std::pair<const char*, const char*>> expected{
        {"Label_HS_STARTKAPITAL", "10000 (2010/03/04)"},
        {"Label_HS_ENDEKAPITAL", "9755.00 (2010/03/17)"},
        {"Label_HS_Ergebnis_ALL", "-245.00 (-2.45 %)"},
        {"Label_HS_Gewinn_ALL", "374.00 (3.74 %)"},
        {"Label_HS_Verlust_ALL", "-619.00 (-6.19 %)"},
        {"Label_HS_Durchschnitt_ALL", "-122.50 (-1.23 %)"},
        {"Label_HS_Durchschnitt_GEWINNER", "374.00 (3.74 %)"},
        {"Label_HS_Durchschnitt_VERLIERER", "-619.00 (-6.19 %)"},
        {"Label_HS_SA_ALL", "702.16"},
        {"Label_HS_ERG_SA_RATIO", "-0.35"},
        {"Label_HS_TRADE_TAGE_ALL_PRO_TAG", "-24.50 (-0.25 %)"},
        {"Label_HS_TRADE_TAGE_GEWINN_PRO_TAG", "74.80 (0.75 %)"},
        {"Label_HS_TRADE_TAGE_VERLUST_PRO_TAG", "-123.80 (-1.24 %)"},
        {"Label_HS_ANNUAL_PERFORMANCE", "-62.23 %"},
        {"Label_HS_Transaktionen_ALL", " 2 (100%)"},
        {"Label_HS_Transaktionen_GEWINNER", " 1 (50.00%)"},
        {"Label_HS_Transaktionen_VERLIERER", " 1 (50.00%)"},
        {"Label_HS_TradingDauer_ALL", " 10 (50.00 %)"},
        {"Label_HS_TradingDauer_Gewinner", " 5 (25.00 %)"},
        {"Label_HS_TradingDauer_Verlierer", " 5 (25.00 %)"},
        {"Label_HS_TRADE_TAGE_ALL", "5.00"},
        {"Label_HS_TRADE_TAGE_GEWINN", "5.00"},
        {"Label_HS_TRADE_TAGE_VERLUST", "5.00"},
        {"Label_HS_DRAWDOWN_MAX", "619.00"},
        {"Label_HS_ERG_DRAWDOWN_RATIO", "-0.40"},
        {"Label_HS_DRAWDOWN_TO_STARTINVEST_PCT", "6.19 %"},
        {"Label_HS_TRADE_PROFITFAKTOR", "0.60"},
        {"Label_Consecutive_Winner", "1"},
        {"Label_Consecutive_Looser", "1"},
        {"Label_HS_Extremste_Einzelne_Abweichung_Gewinner", "3.74 %"},
        {"Label_HS_Extremste_Einzelne_Abweichung_Verlierer", "-5.97 %"},
        {"Label_HS_Best_Single_Trade", "374.00"},
        {"Label_HS_Worst_Single_Trade", "-619.00"},
        {"Label_HS_BEST_WORST_Trade", "0.60"},
        {"Label_HS_TRADE_FEES", "20.00"},
        {"Label_BUY_AND_HOLD", "-384.00 (-3.85%)"},
        {"Label_HS_TRADE_GEWINNERWARTUNG", "-122.50"},
        {"Label_HS_TRADE_OPPORTUNITÄTSFAKTOR", "-6174.00"},
        {"Label_HS_TRADE_KELLY", "-0.33"},
        {"Label_GAIN_RISK_RATIO", "-1225.00"},
    };
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(labels[i].objectName, QString::fromUtf8(expected[i].first));
        EXPECT_EQ(labels[i].caption, QString::fromUtf8(expected[i].second)) << expected[i].first;
    }
}

TEST_F(HandFixture, TheTradeListAndTheFourTreeLabels) {
    // Erg (%) is a trade's result over the capital it started with: 374 / 10000 = 3.74 and −619 /
    // 10374 = −5.97.
    EXPECT_EQ(Trade_List_Text(result),
              "K-Datum  ,VK-Datum  ,Tage ,Kauf-Kurs,VK-Kurs ,Erg/Aktie,Stk. ,Erg/Trade,Erg (%),Kap-Anfang,Kap-Ende\r\n"
              "2010/03/04,2010/03/09, 5,52.00,54.00,2.00, 192,374.00,3.74,10000.00,10374.00\r\n"
              "2010/03/12,2010/03/17, 5,51.00,48.00,-3.00, 203,-619.00,-5.97,10374.00,9755.00\r\n");
    const TreeResultLabels tree = Tree_Result_Labels(result.statistics);
    // The drawdown is the single loss, 619, and Result/Drawdown is −245 / 619 = −0.40.
    EXPECT_EQ(tree.Label_Drawdown, "Drawdown:  619.00");
    EXPECT_EQ(tree.Label_Profitfaktor, "Profitfactor: 0.60");
    EXPECT_EQ(tree.Label_Ergebnis, "Result:   -245.00");
    EXPECT_EQ(tree.Label_Bewertung, "Result/Drawdown: -0.40");
}

TEST(Backtest, WithoutAClosedTradeEveryLabelShowsZero) {
    ShareRun share;
    // A flat 40 never crosses 50, so nothing is bought; every caption then reads "0" and the trade
    // list holds only its header.
    share.share(tstest::kFixtureStart, std::vector<double>(20, 40.0));
    const BacktestResult result = share.run(tstest::handFixtureSystem());
    EXPECT_EQ(result.trades.HS_Buy_Count, 0);
    for (const ResultLabel& label : Result_Label_Captions(result, "10000"))
        EXPECT_EQ(label.caption, "0") << label.objectName.toStdString();
    EXPECT_EQ(Trade_List_Text(result), Trade_List_Header() + "\r\n");
    // The buy fee is still read from the record when no trade uses it.
    EXPECT_EQ(result.statistics.HS_Fee_Buy, 5.0);
}

TEST(Backtest, OnAShortHistoryAnIndicatorTakesNoSignalFromDaysBeforeTheFirstPrice) {
    // Forty flat days of 50: a 10-day average of the oldest days would count the days before
    // the first price as 0 and seem to cross 47 from below, where the share never moved.
    SimulationRecord r = tstest::handFixtureSystem();
    r.Combo_Kauf_Indikator[0] = "GD(EINFACH)";
    r.Combo_Kauf_Indikator_Periode[0] = "10";
    r.Combo_Kauf_Parameter[0] = "47";
    r.Text_Analyse_Zeitraum = "40";
    ShareRun flat;
    flat.share(tstest::kFixtureStart, std::vector<double>(40, 50.0));
    EXPECT_EQ(flat.run(r).trades.HS_Buy_Count, 0);
    // A real crossing on the days whose average has its ten prices still buys.
    std::vector<double> closes(40, 40.0);
    // The close is 40 up to index 29 and 60 from index 30; with day = 40 − index, the 60s are days
    // 10 to 1.
    for (std::size_t i = 30; i < closes.size(); ++i) closes[i] = 60.0;
    ShareRun rising;
    rising.share(tstest::kFixtureStart, closes);
    const BacktestResult result = rising.run(r);
    ASSERT_EQ(result.trades.HS_Buy_Count, 1);
    // The average is 46 on day 8 (three closes of 60) and 48 on day 7 (four), the buy day.
    EXPECT_EQ(result.trades.HS_Buy_Day_Index[1], 7);
}
