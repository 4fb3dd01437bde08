/*
 * Finds the preset for an indicator name and writes it into a simulation record. A constant table
 * of 40 presets is scanned in order, and the name is compared after upper-casing. The first exact
 * match writes its buy and sell operand texts into entries 0 and 1 of the record's condition
 * boxes. Two of the presets also write fixed period texts.
 */
#include "tradingsystems/IndicatorPresets.h"

#include "tradingsystems/SimulationRecord.h"

namespace tradingsystems {

namespace {

// Which period boxes a preset sets besides the operands.
enum class PresetPeriods { None, SellPeriods25, AllPeriods10 };

// One preset row. The parameter texts name either another operand (e.g. "ADXR") or a fixed level
// kept as text. For example, "BOLLINGER%B" makes both rows buy on BOLLINGER-POSITION against 68
// and sell on BOLLINGER-POSITION against 80.
struct Preset {
    const char* indicator;
    const char* buyIndicator;
    const char* buyParameter;
    const char* sellIndicator;
    const char* sellParameter;
    // The default lets the rows that set no period leave this field out of their initialiser.
    PresetPeriods periods = PresetPeriods::None;
};

// Most presets compare an indicator with its trigger line or a fixed level on both sides.
constexpr Preset kPresets[] = {
    {"ADX UND ADXR", "ADX", "ADXR", "ADX", "ADXR"},
    {"AROON", "AROON", "0", "AROON", "0", PresetPeriods::SellPeriods25},
    {"AWESOME OSCILLATOR (AO)", "AWESOME OSCILLATOR (AO)", "0", "AWESOME OSCILLATOR (AO)", "0",
     PresetPeriods::AllPeriods10},
    {"BOLLINGER%B", "BOLLINGER-POSITION", "68", "BOLLINGER-POSITION", "80"},
    {"BOP", "BOP", "BOP-TRIGGER", "BOP", "BOP-TRIGGER"},
    {"CCI", "CCI", "CCI-TRIGGER", "CCI", "CCI-TRIGGER"},
    {"CG OSZILLATOR", "CG OSZILLATOR", "5.5", "CG OSZILLATOR", "5.5"},
    {"CHAIKIN VOLATILITÄT", "CHAIKIN VOLATILITÄT", "CHAIKIN VOLATILITÄT-TRIGGER", "CHAIKIN VOLATILITÄT",
     "CHAIKIN VOLATILITÄT-TRIGGER"},
    {"CMF", "CMF", "0", "CMF", "0"},
    {"CMO", "CMO", "CMO-TRIGGER", "CMO", "CMO-TRIGGER"},
    {"COPPOCK", "COPPOCK", "0", "COPPOCK", "0"},
    {"DEM", "DEM", "50", "DEM", "50"},
    {"DMI", "DMI", "ADX", "DMI", "ADX"},
    {"DM+ UND DM-", "DM+", "DM-", "DM+", "DM-"},
    {"DSS(BRESSERT)", "DSS(BRESSERT)", "100", "DSS(BRESSERT)", "0"},
    {"ELDER RAY", "ELDER RAY BULL", "ELDER RAY BEAR", "ELDER RAY BULL", "ELDER RAY BEAR"},
    {"GAPO", "GAPO", "0", "GAPO", "0"},
    {"VELTRAKE", "VELTRAKE", "VELTRAKE-TRIGGER", "VELTRAKE", "VELTRAKE-TRIGGER"},
    {"IBSI", "IBSI", "50", "IBSI", "50"},
    {"IMI", "IMI", "50", "IMI", "50"},
    {"K%D", "K%D(D)", "K%D(K)", "K%D(D)", "K%D(K)"},
    {"LINEARE REGRESSION", "LINEARE REGRESSION", "0", "LINEARE REGRESSION", "0"},
    {"MACD", "MACD", "MACD-TRIGGER", "MACD", "MACD-TRIGGER"},
    {"MFI", "MFI", "MFI-TRIGGER", "MFI", "MFI-TRIGGER"},
    {"MOMENTUM", "MOMENTUM", "MOMENTUM-TRIGGER", "MOMENTUM", "MOMENTUM-TRIGGER"},
    {"PPO", "PPO", "0", "PPO", "0"},
    {"QSTICK", "QSTICK", "50", "QSTICK", "50"},
    {"RAVI", "RAVI", "RAVI-TRIGGER", "RAVI", "RAVI-TRIGGER"},
    {"ROC", "ROC", "ROC-TRIGGER", "ROC", "ROC-TRIGGER"},
    {"RSI", "SRSI", "RSI", "SRSI", "RSI"},
    {"RVI", "RVI", "RVI-TRIGGER", "RVI", "RVI-TRIGGER"},
    {"SHO", "SHO", "50", "SHO", "50"},
    {"STC", "ST", "STC", "ST", "STC"},
    {"TBI", "TBI", "100", "TBI", "100"},
    {"TCF", "TCF+", "0", "TCF+", "0"},
    {"TDI", "TDI", "50", "TDI", "50"},
    {"TII", "TII", "20", "TII", "80"},
    {"TSI", "TSI", "0", "TSI", "0"},
    {"TRIX", "TRIX", "20", "TRIX", "80"},
    {"WILLIAMS%R", "WILLIAMS%R", "WILLIAMS%R-TRIGGER", "WILLIAMS%R", "WILLIAMS%R-TRIGGER"},
};

}  // namespace

bool Apply_Indicator_Preset(SimulationRecord& record, const QString& indicatorName) {
    // Only the argument is upper-cased, so the table's names must already be upper case. For
    // example, "rsi" finds the "RSI" row. The name is not trimmed, so " RSI" finds nothing.
    const QString name = indicatorName.toUpper();
    for (const Preset& preset : kPresets) {
        // The table holds narrow literals, and each row is decoded as UTF-8 before the comparison.
        if (name != QString::fromUtf8(preset.indicator)) continue;
        // Both condition rows, entries 0 and 1, start with identical operands.
        for (int i = 0; i < 2; ++i) {
            record.Combo_Kauf_Indikator[i] = QString::fromUtf8(preset.buyIndicator);
            record.Combo_Kauf_Parameter[i] = QString::fromUtf8(preset.buyParameter);
            record.Combo_Verkauf_Indikator[i] = QString::fromUtf8(preset.sellIndicator);
            record.Combo_Verkauf_Parameter[i] = QString::fromUtf8(preset.sellParameter);
            // Period boxes the preset does not name keep what the record already had. AROON sets
            // only the two sell periods to 25 and leaves the buy periods alone.
            if (preset.periods == PresetPeriods::SellPeriods25) {
                record.Combo_Verkauf_Indikator_Periode[i] = QStringLiteral("25");
                record.Combo_Verkauf_Parameter_Periode[i] = QStringLiteral("25");
            } else if (preset.periods == PresetPeriods::AllPeriods10) {
                record.Combo_Kauf_Indikator_Periode[i] = QStringLiteral("10");
                record.Combo_Kauf_Parameter_Periode[i] = QStringLiteral("10");
                record.Combo_Verkauf_Indikator_Periode[i] = QStringLiteral("10");
                record.Combo_Verkauf_Parameter_Periode[i] = QStringLiteral("10");
            }
        }
        // The table's names are distinct, so stopping at the first match skips nothing.
        return true;
    }
    return false;
}

}  // namespace tradingsystems
