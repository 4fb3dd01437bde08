/*
 * Holds the optimizer window's slot table and turns slot actions into optimiser runs.
 * Optimize_And_Show_HS looks up the level range for the slot and name, runs the period search, and
 * builds labels, figures, signal and level lines from the optimiser's overall-best record. Only
 * when a period earned something does it recompute the indicator and backtest the best pair, so
 * the chart has data. The two slider handlers work on the same optimiser object, which carries
 * state from one call to the next.
 */
#include "analyses/OptimizerSlots.h"

#include <cstdlib>

#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace analyses {
namespace {

// Shared by both trend slots and by Optimizer_Level_Bounds, so a name added here is both offered
// and given the 0..100 range.
const QStringList kTrendNames = {"ADX", "ADXR", "AROON", "DMI", "DM+", "DM-", "TDI"};

// "###": whole numbers, 0 written as nothing.
QString wholeOrNothing(int value) {
    return value == 0 ? QString() : QString::fromStdString(platform::formatPattern(value, "###"));
}

QString bandToolTip(int height) {
    return QStringLiteral("Bandbreite (Investitions-Korridor)=") + platform::Plain_Number_Text(height);
}

}  // namespace

const std::array<OptimizerSlot, 4>& Optimizer_Slots() {
    // Built once, on the first call. Slot 3 uses line base 50, which puts its level 0 in the
    // middle of the chart.
    static const std::array<OptimizerSlot, 4> table = {{
        {"Trendbestimmer", kTrendNames, 0, "Veltrake", true, 100},
        {"Trendbestimmer", kTrendNames, 3, "MFI", false, 100},
        {"Oszillator", {"BOP", "CMO", "VELTRAKE", "ROC"}, 2, "ROC", false, 50},
        {"Oszillator", {"IBSI", "MFI", "RSI"}, 1, "RSI", false, 100},
    }};
    return table;
}

LevelBounds Optimizer_Level_Bounds(int slot, const QString& name) {
    // Slots 1 and 2, and any slot below 1, accept only the trend names. Every other slot checks
    // all the oscillator lists, whichever slot offers the name. An unknown name gets 0..0.
    if (slot <= 2) return kTrendNames.contains(name) ? LevelBounds{0, 100} : LevelBounds{};
    if (QStringList{"BOP", "CMO", "VELTRAKE", "ROC"}.contains(name)) return {-50, 50};
    if (QStringList{"IBSI", "MFI", "RSI"}.contains(name)) return {0, 100};
    if (name == QStringLiteral("MOMENTUM")) return {50, 150};
    return {};
}

SlotLevelLines Slot_Level_Lines(int base, int buyLevel, int sellLevel) {
    SlotLevelLines lines;
    lines.buyY = base - buyLevel;
    lines.sellY = base - sellLevel;
    // With base 100, buy 30 and sell 70 give lines at y 70 and 30, a band 40 high and a band top
    // at 31.
    lines.bandHeight = std::abs(buyLevel - sellLevel);
    lines.bandTop = lines.sellY + 1;
    lines.bandToolTip = bandToolTip(lines.bandHeight);
    return lines;
}

SlotRun Optimize_And_Show_HS(Optimierung_Berechnung& opt, int slot, const QString& comboText,
                             const BatchProgress& progress) {
    // The table entry uses the slot clamped to 1..4, but the level bounds below receive the slot
    // unclamped.
    const OptimizerSlot& design = Optimizer_Slots()[static_cast<std::size_t>(std::clamp(slot, 1, 4) - 1)];
    SlotRun run;
    run.indicatorName = comboText.trimmed();
    const std::string name = run.indicatorName.toStdString();
    const LevelBounds bounds = Optimizer_Level_Bounds(slot, run.indicatorName);
    run.outcome = opt.Optimize_Indicator(1, name, kOptimizerPeriodFrom, kOptimizerPeriodTo, bounds.from, bounds.to,
                                         bounds.from, bounds.to, progress);
    // A cancelled search returns with only the name and the outcome set.
    if (run.outcome.cancelled) return run;
    run.groupTitle = design.title + QStringLiteral(" (") + run.indicatorName + u')';
    // A share too short for the indicator has no best period.
    run.nameLabel = run.indicatorName + u'(' +
                    (opt.shareTooShort ? QStringLiteral("N/A") : QString::number(opt.Opt_Best_Period)) + u')';
    run.figures = Optimiser_Figures(opt);
    run.signal = Optimiser_Signal(opt);
    run.lines = Slot_Level_Lines(design.lineBase, opt.Opt_Best_Buy_Level, opt.Opt_Best_Sell_Level);
    run.tradeHistory = opt.Opt_Best_Trade_History;
    // Without a period that earned anything there is no best period to draw.
    if (run.outcome.known && opt.Opt_Best_Period > 0) {
        // The indicator is computed first, so the backtest of the best pair runs on the values of
        // the best period.
        opt.Calc_Opt_Indicator(name, opt.Opt_Best_Period);
        opt.Backtest_Threshold_System(opt.Opt_Best_Buy_Level, opt.Opt_Best_Sell_Level);
        run.chartReady = true;
    }
    return run;
}

SliderPeriodRun Slider_HS1_Change(Optimierung_Berechnung& opt, const QString& comboText, int period) {
    SliderPeriodRun run;
    run.indicatorName = comboText.trimmed();
    run.nameLabel = run.indicatorName + u'(' + QString::number(period) + u')';
    // The period is not range-checked here. The levels used are whatever the overall-best record
    // last held.
    opt.Calc_Opt_Indicator(run.indicatorName.toStdString(), period);
    // The chart shows how the levels of the slot's latest run trade at this period; the
    // level lines on the chart are those levels.
    opt.Backtest_Threshold_System(opt.Opt_Best_Buy_Level, opt.Opt_Best_Sell_Level);
    return run;
}

ManualSearchRun Slider_HS1_old_Click(Optimierung_Berechnung& opt, int period) {
    ManualSearchRun run;
    run.nameLabel = QStringLiteral("Veltrake (") + QString::number(period) + u')';
    opt.Calc_Opt_Indicator("VELTRAKE", period);
    // Searches buy levels -60 to 0 and sell levels 0 to 60, both in steps of 4.
    const GridOutcome best = opt.Score_Level_Grid({{-60, 0, 4}, {0, 60, 4}});
    run.Old_Opt_Buy_Level_HS1 = best.best.Thr_Best_Buy_Level;
    run.Old_Opt_Sell_Level_HS1 = best.best.Thr_Best_Sell_Level;
    run.Old_Opt_Profit_Ratio_HS1 = best.best.Thr_Best_Profit_Pct;
    opt.Backtest_Threshold_System(run.Old_Opt_Buy_Level_HS1, run.Old_Opt_Sell_Level_HS1);
    run.resultLabel = QString::fromStdString(platform::formatPatternSingle(run.Old_Opt_Profit_Ratio_HS1, "##0.00")) +
                      QStringLiteral("% bei \r\n") + wholeOrNothing(run.Old_Opt_Buy_Level_HS1) + u' ' +
                      wholeOrNothing(run.Old_Opt_Sell_Level_HS1);
    // Uses a fixed base of 50. Buy -40 and sell 28 give a buy line at 90, a sell line at 22, a
    // band 68 high (sell minus buy) and a band top at 23.
    run.lines.buyY = 50 - run.Old_Opt_Buy_Level_HS1;
    run.lines.sellY = 50 - std::abs(run.Old_Opt_Sell_Level_HS1);
    run.lines.bandHeight = run.Old_Opt_Sell_Level_HS1 - run.Old_Opt_Buy_Level_HS1;
    run.lines.bandTop = run.lines.sellY + 1;
    run.lines.bandToolTip = bandToolTip(run.lines.bandHeight);
    return run;
}

OptimizerDateItems Optimizer_Date_Items(const PriceSeries& prices) {
    static const QStringList fixed = {"2000-01-02", "2001-01-02", "2002-01-02", "2003-01-02",
                                      "2004-01-02", "2005-01-02", "2006-01-02"};
    const auto dateOf = [&prices](int day) {
        // Days outside 0..kMaxDays give an empty date.
        return day >= 0 && day <= kMaxDays ? QString::fromStdString(prices.Date_Series[static_cast<std::size_t>(day)])
                                           : QString();
    };
    const int loaded = prices.Days_Loaded;
    OptimizerDateItems items;
    items.Combo_HS_Ende = QStringList{dateOf(1)} + fixed;
    // With 1000 days loaded, the start combo begins with day 700. With 300 or fewer loaded, it
    // begins with the oldest loaded day itself.
    items.Combo_HS_Start = QStringList{dateOf(loaded > 300 ? loaded - 300 : loaded)} + fixed;
    return items;
}

}  // namespace analyses
