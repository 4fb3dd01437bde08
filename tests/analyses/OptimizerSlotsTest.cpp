/*
 * Tests the optimiser's four slots. The parts checked are the static slot table, the level bounds
 * per slot and name, the geometry of the level lines, and the functions a slot run calls:
 * Optimize_And_Show_HS, the two HS1 slider handlers and the hidden date lists. The run tests use
 * real shares loaded into the fixture, then recompute the engine series or backtest to confirm
 * what each run leaves behind.
 */
#include <gtest/gtest.h>

#include "OptimiserTestSupport.h"
#include "analyses/OptimizerSlots.h"
#include "platform/NumberText.h"

using optimisertest::OptimiserFixture;
namespace a = analyses;

TEST(OptimizerSlots, TheFourSlotsAsTheWindowLoadsThem) {
    const auto& table = a::Optimizer_Slots();
    // Slot 1 offers the trend indicators, with ADX chosen and its check box checked at load.
    EXPECT_EQ(table[0].indicatorNames, QStringList({"ADX", "ADXR", "AROON", "DMI", "DM+", "DM-", "TDI"}));
    EXPECT_EQ(table[0].indicatorNames[table[0].chosenAtLoad], "ADX");
    EXPECT_EQ(table[0].checkCaption, "Veltrake");
    EXPECT_TRUE(table[0].checkedAtLoad);
    EXPECT_EQ(table[1].indicatorNames[table[1].chosenAtLoad], "DMI");
    EXPECT_EQ(table[2].indicatorNames[table[2].chosenAtLoad], "VELTRAKE");
    EXPECT_EQ(table[3].indicatorNames[table[3].chosenAtLoad], "MFI");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(table[i].checkedAtLoad);
    EXPECT_EQ(table[2].lineBase, 50);
    // Every name a slot offers must resolve to a computable optimiser row.
    for (const a::OptimizerSlot& slot : table)
        for (const QString& name : slot.indicatorNames)
            EXPECT_TRUE(a::isComputable(a::findOptimiserIndicator(name.toStdString()))) << name.toStdString();
}

TEST(OptimizerSlots, TheLevelRangesPassedByName) {
    struct Case {
        int slot;
        const char* name;
        int from, to;
    };
    // A name the slot does not offer gives the range 0 to 0, as for RSI in slot 1 and CCI in slot
    // 4. The same name can have different ranges in different slots: RSI is 0 to 100 in slot 3.
    const Case cases[] = {{1, "ADX", 0, 100},  {2, "TDI", 0, 100}, {1, "RSI", 0, 0},         {3, "CMO", -50, 50},
                          {4, "ROC", -50, 50}, {3, "RSI", 0, 100}, {4, "MOMENTUM", 50, 150}, {4, "CCI", 0, 0}};
    for (const Case& c : cases) {
        const a::LevelBounds b = a::Optimizer_Level_Bounds(c.slot, c.name);
        EXPECT_EQ(b.from, c.from) << c.slot << c.name;
        EXPECT_EQ(b.to, c.to) << c.slot << c.name;
    }
}

TEST(OptimizerSlots, TheLevelLinesAndTheBandBesideTheChart) {
    // With base 100 and levels 30 and 70, each y is the base minus the other level. The band is 70
    // - 30 = 40 high and starts at row 31, one below the sell line.
    const a::SlotLevelLines lines = a::Slot_Level_Lines(100, 30, 70);
    EXPECT_EQ(lines.buyY, 70);
    EXPECT_EQ(lines.sellY, 30);
    EXPECT_EQ(lines.bandHeight, 40);
    EXPECT_EQ(lines.bandTop, 31);
    EXPECT_EQ(lines.bandToolTip, "Bandbreite (Investitions-Korridor)= 40");
    // Equal levels give a band of height 0 with the buy line at the base.
    const a::SlotLevelLines equal = a::Slot_Level_Lines(50, 0, 0);
    EXPECT_EQ(equal.buyY, 50);
    EXPECT_EQ(equal.bandHeight, 0);
}

using OptimizerSlotRun = OptimiserFixture;

TEST_F(OptimizerSlotRun, ASlotRunLeavesTheBestPeriodsIndicatorAndTradesForItsChart) {
    loadShare("XOM", 1500);
    // The name is trimmed, so "  MFI " runs as MFI.
    const a::SlotRun run = a::Optimize_And_Show_HS(opt, 4, "  MFI ");
    ASSERT_TRUE(run.chartReady);
    EXPECT_EQ(run.indicatorName, "MFI");
    EXPECT_EQ(run.groupTitle, "Oszillator (MFI)");
    EXPECT_EQ(run.nameLabel, "MFI(" + QString::number(opt.Opt_Best_Period) + ")");
    EXPECT_GE(opt.Opt_Best_Period, 10);
    EXPECT_LE(opt.Opt_Best_Period, 35);
    // The period search covers 10 to 35, and the best period lies within it.
    EXPECT_EQ(opt.Opt_Period_From, 10);
    EXPECT_EQ(opt.Opt_Period_To, 35);
    EXPECT_EQ(run.tradeHistory, opt.Opt_Best_Trade_History);
    // After the run, the module's current trade history is the best pair's trades.
    EXPECT_EQ(opt.Bt_Trade_History, opt.Opt_Best_Trade_History);  // the best pair's trades
    engine.Calc_MFI(opt.Opt_Best_Period);
    // The work series holds MFI at the best period.
    EXPECT_EQ(engine.Selected_Indicator_Series[5], engine.MFI_Series[5]);
    // Slot 4 draws against base 100, so the buy line sits at 100 minus the best buy level.
    EXPECT_EQ(run.lines.buyY, 100 - opt.Opt_Best_Buy_Level);
    EXPECT_EQ(run.figures.totalResult.toStdString(),
              platform::formatPatternSingle(opt.Opt_Best_Profit_Pct, "##0.00") + "%");
}

TEST_F(OptimizerSlotRun, AnUnknownNameShowsTheResetRecordAfterOneMessage) {
    loadShare("XOM", 800);
    // An unknown name counts one message and returns the reset record: no figures, Hold, an empty
    // history and the default star and hit-rate texts.
    const a::SlotRun run = a::Optimize_And_Show_HS(opt, 1, "NO SUCH");
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(run.outcome.known);
    EXPECT_FALSE(run.chartReady);
    EXPECT_EQ(run.nameLabel, "NO SUCH(0)");
    EXPECT_EQ(run.figures.totalResult, "0.00%");
    EXPECT_EQ(run.figures.hitRate, "100.00%");
    EXPECT_EQ(run.figures.hitRateStars, 5);
    EXPECT_EQ(run.signal, a::OptimiserSignal::Hold);
    EXPECT_EQ(run.lines.buyY, 100);
    EXPECT_EQ(run.lines.bandHeight, 0);
    EXPECT_TRUE(run.tradeHistory.empty());
}

TEST_F(OptimizerSlotRun, TheSlidersComputeWithTheirOwnPeriod) {
    loadShare("XOM", 1200);
    a::Optimize_And_Show_HS(opt, 1, "ADX");
    const int buy = opt.Opt_Best_Buy_Level, sell = opt.Opt_Best_Sell_Level;

    // The slider recomputes ADX at its own period 20 and backtests it with the levels of the run
    // before.
    const a::SliderPeriodRun slider = a::Slider_HS1_Change(opt, " ADX ", 20);
    EXPECT_EQ(slider.nameLabel, "ADX(20)");
    engine.Calc_ADX_ADXR(20);
    EXPECT_EQ(engine.Selected_Indicator_Series[7], engine.ADX_Series[7]);
    const std::string trades = opt.Bt_Trade_History;
    // Backtesting again with the run's best levels reproduces the slider's trades, which shows the
    // slider used those levels.
    opt.Backtest_Threshold_System(buy, sell);
    EXPECT_EQ(opt.Bt_Trade_History, trades);

    // The manual search must leave the user's Veltrake period unchanged.
    const std::int16_t userPeriod = engine.VELTRAKE_Period_User;
    const a::ManualSearchRun manual = a::Slider_HS1_old_Click(opt, 9);
    EXPECT_EQ(engine.VELTRAKE_Period_User, userPeriod);
    EXPECT_EQ(manual.nameLabel, "Veltrake (9)");
    engine.Calc_VELTRAKE(9);
    EXPECT_EQ(engine.Selected_Indicator_Series[3], engine.VELTRAKE_Series[3]);
    // The manual search's levels lie on a grid of step 4, buy in -60 to 0 and sell in 0 to 60,
    // which is the grid searched below.
    EXPECT_EQ(manual.Old_Opt_Buy_Level_HS1 % 4, 0);
    EXPECT_LE(manual.Old_Opt_Buy_Level_HS1, 0);
    EXPECT_GE(manual.Old_Opt_Sell_Level_HS1, 0);
    // The pair found is the best of its grid.
    opt.Backtest_Threshold_System(manual.Old_Opt_Buy_Level_HS1, manual.Old_Opt_Sell_Level_HS1);
    EXPECT_EQ(opt.Bt_Profit_Pct, manual.Old_Opt_Profit_Ratio_HS1);
    // No pair on the grid beats the pair found.
    for (int b = -60; b <= 0; b += 4)
        for (int s = 0; s <= 60; s += 4) {
            opt.Backtest_Threshold_System(b, s);
            EXPECT_LE(opt.Bt_Profit_Pct, manual.Old_Opt_Profit_Ratio_HS1);
        }
    // The manual search draws against base 50.
    EXPECT_EQ(manual.lines.buyY, 50 - manual.Old_Opt_Buy_Level_HS1);
    EXPECT_EQ(manual.lines.bandHeight, manual.Old_Opt_Sell_Level_HS1 - manual.Old_Opt_Buy_Level_HS1);
}

TEST(OptimizerSlots, TheManualSearchLabelWritesZeroLevelsAsNothing) {
    PriceSeries prices;
    IndicatorEngine engine(prices);
    a::Optimierung_Berechnung opt(engine);
    // No share: nothing earns anything.
    const a::ManualSearchRun manual = a::Slider_HS1_old_Click(opt, 5);
    // Zero levels print as nothing after "bei".
    EXPECT_EQ(manual.resultLabel, "0.00% bei \r\n ");
    EXPECT_EQ(manual.lines.bandToolTip, "Bandbreite (Investitions-Korridor)= 0");
}

TEST(OptimizerSlots, TheHiddenDateCombos) {
    PriceSeries prices;
    // The start list begins Days_Loaded - 300 days back: 400 - 300 gives day 100.
    prices.Days_Loaded = 400;
    prices.Date_Series[1] = "2021/04/21";
    prices.Date_Series[100] = "2019/11/27";
    const a::OptimizerDateItems items = a::Optimizer_Date_Items(prices);
    // The end list has eight items, starting with the newest date and ending with a fixed date.
    EXPECT_EQ(items.Combo_HS_Ende.size(), 8);
    EXPECT_EQ(items.Combo_HS_Ende.front(), "2021/04/21");
    EXPECT_EQ(items.Combo_HS_Ende.back(), "2006-01-02");
    EXPECT_EQ(items.Combo_HS_Start.front(), "2019/11/27");
    // 250 - 300 falls below day 1, so the start list begins on day 250, the oldest day loaded.
    prices.Days_Loaded = 250;
    prices.Date_Series[250] = "2020/04/01";
    EXPECT_EQ(a::Optimizer_Date_Items(prices).Combo_HS_Start.front(), "2020/04/01");
}
