#pragma once
// What a screener run leaves: the working list of the shares still in the race and, for
// every criterion, the shares that passed it with the value that decided. The lists stay
// until the next run overwrites them, also when the screener window is closed; the
// criterion result lists show them on a click.
#include <QString>
#include <QStringList>

namespace screener {

// One criterion's list: the symbols in the order of the working list and, at the same
// position, the deciding value as text.
struct PassList {
    QStringList Symbols;
    QStringList Values;

    int count() const { return static_cast<int>(Symbols.size()); }
    void clear() {
        Symbols.clear();
        Values.clear();
    }
    void append(const QString& symbol, const QString& value) {
        Symbols.append(symbol);
        Values.append(value);
    }
};

struct FilterResults {
    // The shares that passed every switched-on criterion of the last run, in the order in
    // which they entered it; empty before the first run and after a run that stopped.
    QStringList Filter_Working_List;
    int Filter_Survivor_Count() const { return static_cast<int>(Filter_Working_List.size()); }
    // True after a run that went through every stage; false before the first run and
    // after a run stopped by its checks or by the user.
    bool Last_Run_Complete = false;

    // The input list as the input option chose it, and (index and sector options) its
    // shares with and without a price file.
    QStringList Input_Share_List;
    QStringList Index_Kurse_Symbols;
    QStringList Index_Missing_Kurse_Symbols;

    // Age: the shares too old (value: the age in days) and those that passed.
    PassList Age_Failed;
    PassList Age_Passed;
    // Fundamentals (values as the share's file holds them).
    PassList Marktkapital_Pass, EPS_Pass, KGV_Pass, EBITA_Pass;
    // Indicators (values of the newest day; BB-Ausreisser: the side, BB-Engpass: the day
    // and the width of the recent minimum). BB-Trends: the shares that passed the upper
    // band's test and, of those, the ones that passed the lower band's test as well.
    PassList ADX_Pass, CCI_Pass, DM_Plus_Minus_Pass, DMI_Pass, VELTRAKE_Pass, KAMA_Pass, K_PCT_D_Pass, MFI_Pass,
        Momentum_Pass, ROC_Pass, RSI_Pass, RVI_Pass, TBI_Pass, Williams_Pass, BB_Volatility_Pass, BB_Ausreisser_Pass,
        BB_Trend_Upper_Pass, BB_Trend_Lower_Pass, BB_Engpass_Pass, BB_Indikator_Pass, GD1_Pass;
    // Volatility (changes in per cent).
    PassList Kurs_Swing_Pass, Kurs_Range_Pass, Volumen_Swing_Pass;
    // Candlestick hits: one per share and pattern; value: the pattern's name, "," and the
    // date of its newest occurrence.
    PassList CS_Hit;
};

}  // namespace screener
