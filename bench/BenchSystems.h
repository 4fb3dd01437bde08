#pragma once
// What several benchmarks run: the moving-average crossing trading system and the
// screener's settings of five indicator criteria every share passes.
#include <QDate>
#include <QString>

#include "screener/CandlestickStage.h"
#include "screener/FilterFile.h"
#include "screener/FilterSetup.h"
#include "tradingsystems/SimulationRecord.h"

namespace benchsystems {

// Buy when the 10-day average crosses the 30-day average from below, sell on the reverse;
// 10,000 start capital, fees of 5, the whole history.
inline tradingsystems::SimulationRecord movingAverageCrossing() {
    tradingsystems::SimulationRecord r;
    for (auto* side :
         {&r.Combo_Kauf_Indikator, &r.Combo_Kauf_Parameter, &r.Combo_Verkauf_Indikator, &r.Combo_Verkauf_Parameter})
        (*side)[0] = QStringLiteral("GD(EINFACH)");
    r.Combo_Kauf_Indikator_Periode[0] = r.Combo_Verkauf_Indikator_Periode[0] = QStringLiteral("10");
    r.Combo_Kauf_Parameter_Periode[0] = r.Combo_Verkauf_Parameter_Periode[0] = QStringLiteral("30");
    r.Combo_Kauf_Bedingung[0] = QStringLiteral("Durchstösst von unten");
    r.Combo_Verkauf_Bedingung[0] = QStringLiteral("Durchstösst von oben");
    r.TXT_Startkapital = QStringLiteral("10000");
    r.Text_HS_KAUFGebühr = r.Text_HS_VERKAUFGebühr = QStringLiteral("5");
    r.Text_Analyse_Zeitraum = QStringLiteral("30000");
    return r;
}

// The screener window's starting values, then everything off but five indicator criteria
// (bounds every share passes, so every share is computed through all of them) and the
// candlestick stage with the first `patterns` patterns, over the list ^BENCH.
inline screener::FilterSettings fiveIndicatorsEveryShare(int patterns) {
    screener::FilterSettings settings;
    for (const screener::ComboSetup& combo : screener::Filter_Combo_Setup(QDate::currentDate()))
        settings.set(QString::fromUtf8(combo.control), combo.selected);
    for (const screener::FilterFileKey& key : screener::Filter_File_Keys()) {
        if (key.kind == screener::FilterValueKind::State) settings.set(QString::fromUtf8(key.control), "0");
        if (key.kind == screener::FilterValueKind::Position) settings.set(QString::fromUtf8(key.control), "14");
    }
    settings.set("Option_INPUT", "0");
    settings.set("Combo_Index", "^BENCH");
    for (const char* check : {"Check_RSI", "Check_ADX", "Check_MFI", "Check_ROC", "Check_Bollinger_VOLATILITÄT",
                              "Check_CS_ANALYSE"})
        settings.set(QString::fromUtf8(check), "1");
    for (const char* lower : {"Combo_RSI_Größer_als", "Combo_ADX_Größer_als", "Combo_MFI_Größer_als"})
        settings.set(QString::fromUtf8(lower), "-1");
    for (const char* upper : {"Combo_RSI_Kleiner_als", "Combo_ADX_Kleiner_als", "Combo_MFI_Kleiner_als"})
        settings.set(QString::fromUtf8(upper), "101");
    settings.set("Combo_ROC_Größer_als", "-100000");
    settings.set("Combo_ROC_Kleiner_als", "100000");
    settings.set("Combo_Bollinger_Größer_als", "-1");
    settings.set("Combo_Bollinger_Kleiner_als", "100000");
    settings.set("Combo_Candle_Periode", "10");
    for (int k = 0; k < patterns && k < screener::kCandlePoolSize; ++k)
        settings.List_CANDLE_AUSWAHL << QString::fromUtf8(screener::Candle_Pool()[static_cast<std::size_t>(k)].name);
    return settings;
}

}  // namespace benchsystems
