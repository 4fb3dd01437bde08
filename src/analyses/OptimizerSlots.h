#pragma once
// The optimizer window (Frm_OPTIMIERUNG) compares up to four indicators of the loaded share:
// two trend slots (HS1, HS2) and two oscillator slots (HS3, HS4). What each slot offers, what
// its run computes and shows (the period search over periods 10..35, the figures, the
// signal, the level lines and the chart's work series and trades), and what its two
// sliders compute.
#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "analyses/OptimiserFigures.h"
#include "analyses/Optimierung_Berechnung.h"

struct PriceSeries;

namespace analyses {

struct OptimizerSlot {
    QString title;               // the group's designed title: "Trendbestimmer" or "Oszillator"
    QStringList indicatorNames;  // Combo_HSn_INDI_TYP, in order
    int chosenAtLoad = 0;        // the combo's index at load
    QString checkCaption;        // Check_HSn (fixed, it does not follow the combo)
    bool checkedAtLoad = false;
    int lineBase = 100;  // the level lines sit at y = base - level
};
// HS1 ... HS4 (index 0 ... 3).
const std::array<OptimizerSlot, 4>& Optimizer_Slots();

// The periods every slot searches.
inline constexpr int kOptimizerPeriodFrom = 10;
inline constexpr int kOptimizerPeriodTo = 35;

// The level range a slot passes for a name (mode 1 replaces it by the indicator's range).
struct LevelBounds {
    int from = 0;
    int to = 0;
};
LevelBounds Optimizer_Level_Bounds(int slot, const QString& name);

// The level lines Line_HSn_Buy / Line_HSn_Sell on a chart and the band picture
// IMG_Farbverlauf_HSn beside it (its top relative to the chart's top).
struct SlotLevelLines {
    int buyY = 0;
    int sellY = 0;
    int bandHeight = 0;
    int bandTop = 0;
    QString bandToolTip;  // "Bandbreite (Investitions-Korridor)= 40"
};
SlotLevelLines Slot_Level_Lines(int base, int buyLevel, int sellLevel);

// Optimize_And_Show_HSn and the steps of the start button after it: the period search
// over periods 10..35 with the slot's level range, then, for a period that earned
// something, the indicator at the best period in the work series and the best pair's
// trades in the trade lists, ready for Draw_Opt_Chart.
struct SlotRun {
    CommandOutcome outcome;
    QString indicatorName;  // HSn_Indicator_Name: the combo text without surrounding blanks
    QString groupTitle;     // Label_HSn: "Trendbestimmer (ADX)"
    QString nameLabel;      // Label_NAME_HSn: "ADX(14)"; "ADX(N/A)" on a share too short
    OptimiserFigures figures;
    OptimiserSignal signal = OptimiserSignal::Hold;
    SlotLevelLines lines;
    std::string tradeHistory;  // HSn_Opt_Trade_History
    bool chartReady = false;   // false: no period earned anything (or the name is unknown),
                               // the chart stays clear
};
SlotRun Optimize_And_Show_HS(Optimierung_Berechnung& opt, int slot, const QString& comboText,
                             const BatchProgress& progress = {});

// Slider_HS1 (periods 5..40): the slot's indicator at the chosen period in the work series
// and the trades of the slot's best levels at that period in the trade lists, for
// Draw_Opt_Chart(1, ...).
struct SliderPeriodRun {
    QString indicatorName;  // HS1_Indicator_Name
    QString nameLabel;      // Label_NAME_HS1: "ADX(20)"
};
SliderPeriodRun Slider_HS1_Change(Optimierung_Berechnung& opt, const QString& comboText, int period);

// Slider_HS1_old (the manual search, periods 1..60): VELTRAKE at the slider's period (the
// user's VELTRAKE period is left alone) and the best pair of buy levels -60, -56 ... 0 and
// sell levels 0, 4 ... 60 (the first of the highest result above 0); the work series and
// the trade lists then hold that indicator and that pair's trades for the chart.
struct ManualSearchRun {
    int Old_Opt_Buy_Level_HS1 = 0;
    int Old_Opt_Sell_Level_HS1 = 0;
    float Old_Opt_Profit_Ratio_HS1 = 0.0f;
    QString nameLabel;     // Label_NAME_HS1: "Veltrake (14)"
    QString resultLabel;   // Label_OPT_MAX_GEWINN_HS1: "12.50% bei \r\n-40 28"
    SlotLevelLines lines;  // buy line at 50 - buy level, sell line at 50 - |sell level|
};
ManualSearchRun Slider_HS1_old_Click(Optimierung_Berechnung& opt, int period);

// The hidden date combos of Form_Load: Combo_HS_Ende (the newest date first) and
// Combo_HS_Start (the date 300 days before the oldest loaded day, or that day), each
// followed by seven fixed dates.
struct OptimizerDateItems {
    QStringList Combo_HS_Ende;
    QStringList Combo_HS_Start;
};
OptimizerDateItems Optimizer_Date_Items(const PriceSeries& prices);

}  // namespace analyses
