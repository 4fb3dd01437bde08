/*
 * Maps each key of the [FRM_SIMULATION] section of the language file to the controls of the
 * trading-system window that show its text, then applies that table to a window. Most keys point
 * at one named control's caption. The five tab keys point at captions of the tab widget SSTab_HS
 * by index. A few keys reach indexed controls, a tool tip or the window's own caption. The table
 * is built once and handed to localisation::applyWindowTexts, after which the apply function may
 * bring the tab widget back to its first page.
 */
#include "tradingsystems/gui/Frm_SIMULATION_Texts.h"

#include <QTabWidget>

#include "localisation/gui/WidgetTexts.h"

using localisation::TextTarget;
using localisation::WindowTextKey;

namespace {

// Pairs a key with the caption of one control, found by its object name. Both strings are read as
// UTF-8, so a key or name literal may hold any character the source file holds.
WindowTextKey caption(const char* key, const char* control) {
    return {QString::fromUtf8(key), {TextTarget::caption(QString::fromUtf8(control))}};
}

// Pairs a key with the caption of the tab at index on SSTab_HS. Every tab key of the table aims at
// that one widget, so indexes 0 to 4 are its first to fifth pages, in the order general, buy,
// sell, results, protocol.
WindowTextKey tab(const char* key, int index) {
    return {QString::fromUtf8(key), {TextTarget::tabCaption(QStringLiteral("SSTab_HS"), index)}};
}

}  // namespace

// The function-local static is built on the first call only and lives until the program ends, so
// every call returns the same table and a repeated apply builds nothing. One key may list several
// targets: FRM_SIMULATION_ID_DUM_PERIODE gives one text to the captions of Label_DUM_PERIODE at
// indexes 0 to 3, while the two Option_TIMEFRAME indexes get keys of their own.
const localisation::WindowTextTable& Frm_SIMULATION_Text_Table() {
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_SIMULATION]"),
        {
            {QStringLiteral("FRM_SIMULATION_ID_FORM_HEADER="), {TextTarget::windowCaption()}},
            tab("FRM_SIMULATION_ID_TAB_GENERELL=", 0),
            tab("FRM_SIMULATION_ID_TAB_BUY=", 1),
            tab("FRM_SIMULATION_ID_TAB_SELL=", 2),
            tab("FRM_SIMULATION_ID_TAB_RESULTS=", 3),
            tab("FRM_SIMULATION_ID_TAB_PROTOKOLL=", 4),
            caption("FRM_SIMULATION_ID_MENU_FILE=", "MENU_FILE"),
            caption("FRM_SIMULATION_ID_MENU_FILE_LOAD=", "MENU_SIM_LADEN"),
            caption("FRM_SIMULATION_ID_MENU_FILE_SAVE=", "MENU_SIM_SPEICHERN"),
            caption("FRM_SIMULATION_ID_MENU_OPT=", "MENU_OPTIMIERUNG"),
            caption("FRM_SIMULATION_ID_MENU_OPT_OPTIMIZE=", "MENU_HS_OPTIMIERUNG"),
            caption("FRM_SIMULATION_ID_FRAME_SIM_PARAMETER=", "Frame_SIM_PARAMETER"),
            caption("FRM_SIMULATION_ID_FRAME_KAUFBEDINGUNGEN=", "Frame_Kauf"),
            caption("FRM_SIMULATION_ID_FRAME_MARKTPHASEN=", "Frame_Marktphase"),
            caption("FRM_SIMULATION_ID_FRAME_VERKAUFBEDINGUNGEN=", "Frame_Verkauf"),
            caption("FRM_SIMULATION_ID_FRAME_VERKAUFBEDINGUNGEN_TIME=", "Frame_Zeit_Nach_Einstieg"),
            caption("FRM_SIMULATION_ID_FRAME_AUSWERTUNG=", "Frame_Auswertung"),
            caption("FRM_SIMULATION_ID_DUM_INITIAL_INVEST=", "Label_DUM_INITIAL_INVEST"),
            caption("FRM_SIMULATION_ID_DUM_STARTKAPITAL=", "Label_DUM_STARTKAPITAL"),
            caption("FRM_SIMULATION_ID_DUM_ENDKAPITAL=", "Label_DUM_ENDKAPITAL"),
            caption("FRM_SIMULATION_ID_DUM_TRADINGFEE=", "Label_DUM_TRADING_FEE_PER_TRADE"),
            caption("FRM_SIMULATION_ID_DUM_PRO_KAUF=", "Label_FEE_PER_BUY_TRADE"),
            caption("FRM_SIMULATION_ID_DUM_PRO_VERKAUF=", "Label_FEE_PER_SELL_TRADE"),
            caption("FRM_SIMULATION_ID_DUM_ANALYSE_ZEITRAUM=", "Label_Analyse_Zeitraum"),
            caption("FRM_SIMULATION_ID_DUM_TAGE=", "Label_Tage"),
            caption("FRM_SIMULATION_ID_DUM_START=", "Label_DUM_TIMEFRAME_START"),
            caption("FRM_SIMULATION_ID_DUM_END=", "Label_DUM_TIMEFRAME_END"),
            caption("FRM_SIMULATION_ID_CHECK_SIMULATION=", "Check_RUN_ALL_STOCKS"),
            caption("FRM_SIMULATION_ID_CHECK_TRENDPHASEN=", "Check_Trendphasen"),
            caption("FRM_SIMULATION_ID_CHECK_TRENDPHASEN_AUF=", "Check_TREND_AUF"),
            caption("FRM_SIMULATION_ID_CHECK_TRENDPHASEN_AB=", "Check_TREND_AB"),
            caption("FRM_SIMULATION_ID_CHECK_TRENDPHASEN_SEITE=", "Check_TREND_SEITE"),
            caption("FRM_SIMULATION_ID_CHECK_HS_TYP=", "Check_RUN_ALL_HS"),
            caption("FRM_SIMULATION_ID_CHECK_HS_TYP_BANDS=", "Check_RUN_BANDS"),
            caption("FRM_SIMULATION_ID_CHECK_HS_TYP_OSCILLATOR=", "Check_RUN_Oszillatoren"),
            caption("FRM_SIMULATION_ID_CHECK_HS_TYP_TRENDFOLLOWING=", "Check_RUN_Trendfolger"),
            caption("FRM_SIMULATION_ID_CHECK_HS_TYP_PIVOT=", "Check_RUN_PIVOTPOINTS"),
            caption("FRM_SIMULATION_ID_CHECK_HS_TYP_OTHER=", "Check_RUN_Sonstige"),
            caption("FRM_SIMULATION_ID_DUM_DESCRIPTION=", "Label_DUM_DESCRIPTION"),
            {QStringLiteral("FRM_SIMULATION_ID_DUM_PERIODE="),
             {TextTarget::caption(QStringLiteral("Label_DUM_PERIODE"), 0),
              TextTarget::caption(QStringLiteral("Label_DUM_PERIODE"), 1),
              TextTarget::caption(QStringLiteral("Label_DUM_PERIODE"), 2),
              TextTarget::caption(QStringLiteral("Label_DUM_PERIODE"), 3)}},
            caption("FRM_SIMULATION_ID_CHECK_2TE_KAUFBEDINGUNG=", "Check_2te_KAUF_Bedingung"),
            caption("FRM_SIMULATION_ID_CHECK_USE_MARKTFILTER=", "Check_Marktfilter_Kauf_an"),
            caption("FRM_SIMULATION_ID_CHECK_STOP_LOSS=", "Check_ADD_STOP_LOSS"),
            caption("FRM_SIMULATION_ID_DUM_DAYS_AFTER_BUY=", "Label_DUM_DAYS_AFTER_BUY"),
            caption("FRM_SIMULATION_ID_CHECK_2TE_VERKAUFBEDINGUNG=", "Check_2te_VERKAUF_Bedingung"),
            caption("FRM_SIMULATION_ID_DUM_GESAMT=", "Label_HEADER_GESAMT"),
            caption("FRM_SIMULATION_ID_DUM_WINNER=", "Label_HEADER_WINNER"),
            caption("FRM_SIMULATION_ID_DUM_LOSER=", "Label_HEADER_LOOSER"),
            caption("FRM_SIMULATION_ID_DUM_AUSWERTUNGSPARAMETER=", "Label_DUM_AUSWERTUNGS_PARAMETER"),
            caption("FRM_SIMULATION_ID_DUM_ERGEBNIS=", "Label_DUM_RESULT"),
            caption("FRM_SIMULATION_ID_DUM_ERGEBNIS_PRO_TRADE=", "Label_DUM_RESULT_PER_TRADE"),
            caption("FRM_SIMULATION_ID_DUM_SA=", "Label_DUM_SA_RESULT"),
            caption("FRM_SIMULATION_ID_DUM_ERGEBNIS_PRO_SA=", "Label_RESULT_ZU_SA"),
            caption("FRM_SIMULATION_ID_DUM_ERGEBNIS_PRO_TRADETAG=", "Label_RESULT_PER_TRADINGDAY"),
            caption("FRM_SIMULATION_ID_DUM_ANNUAL_PERFORMANCE=", "Label_DUM_ANNUAL_PERFORMANCE"),
            caption("FRM_SIMULATION_ID_DUM_TRADES=", "Label_DUM_Trades"),
            caption("FRM_SIMULATION_ID_DUM_TRADING_DURATION=", "Label_DUM_TRADING_DURATION"),
            caption("FRM_SIMULATION_ID_DUM_TRADING_DURATION_AVG=", "Label_DUM_TRADING_DURATION_AVG"),
            caption("FRM_SIMULATION_ID_DUM_MAX_DRAWDOWN=", "Label_DUM_DRAWDOWN"),
            caption("FRM_SIMULATION_ID_DUM_ERGEBIS_PRO_DRAWDOWN=", "Label_RESULT_TO_DRAWDOWN"),
            caption("FRM_SIMULATION_ID_DUM_PROFITFACTOR=", "Label_DUM_PROFITFACTOR"),
            caption("FRM_SIMULATION_ID_DUM_MAX_CONS_TRADES=", "Label_DUM_MAX_CONS_TRADES"),
            caption("FRM_SIMULATION_ID_DUM_EXTREM_SINGLETRADE_PCT=", "Label_DUM_EXTREMST_SINGLETRADE_PCT"),
            caption("FRM_SIMULATION_ID_DUM_EXTREM_SINGLETRADE=", "Label_DUM_EXTREMST_SINGLETRADE"),
            caption("FRM_SIMULATION_ID_DUM_BIGGEST_WINNER_TO_BIGGEST_LOSER=",
                    "Label_DUM_BIGGEST_WINNER_TO_BIGGEST_LOOSER"),
            caption("FRM_SIMULATION_ID_DUM_FEES_ALL=", "Label_DUM_TRADING_FEES"),
            caption("FRM_SIMULATION_ID_DUM_BUY_AND_HOLD=", "Label_DUM_BUY_AND_HOLD"),
            caption("FRM_SIMULATION_ID_DUM_GEWINNERWARTUNG=", "Label_DUM_GEWINNERWARTUNG"),
            caption("FRM_SIMULATION_ID_DUM_GEWINNRISK=", "Label_DUM_GEWINN_RISIKO"),
            caption("FRM_SIMULATION_ID_DUM_TRADING_HISTORY=", "Label_DUM_TRADING_HISTORY"),
            caption("FRM_SIMULATION_ID_CHECK_SHOW_TRADES_IN_CHART=", "Check_SHOW_IN_CHART"),
            caption("FRM_SIMULATION_ID_CMD_SIMULATION=", "CMD_Start"),
            caption("FRM_SIMULATION_ID_CMD_CANCEL=", "CMD_Cancel"),
            caption("FRM_SIMULATION_ID_CMD_EQUITY_CURVE=", "CMD_TRADING_ERGEBNISSE_CHART"),
            {QStringLiteral("FRM_SIMULATION_ID_IMG_EXCEL_EXPORT_TOOLTIP="),
             {TextTarget::toolTip(QStringLiteral("BTN_Export_to_Excel"))}},
            {QStringLiteral("FRM_SIMULATION_ID_OPTION_TIMEFRAME_LAST_DAYS="),
             {TextTarget::caption(QStringLiteral("Option_TIMEFRAME"), 0)}},
            {QStringLiteral("FRM_SIMULATION_ID_OPTION_TIMEFRAME_PERIODE="),
             {TextTarget::caption(QStringLiteral("Option_TIMEFRAME"), 1)}},
        }};
    // Returned by reference to the static, so a caller may keep the reference for as long as the
    // program runs.
    return table;
}

// Returns the result of applyWindowTexts unchanged; the tab reset below adds nothing to it.
localisation::ApplyResult Apply_Language_Texts_Frm_SIMULATION(const FileServices& files,
                                                              const QString& languageFilePath, QWidget& window) {
    const localisation::ApplyResult result =
        localisation::applyWindowTexts(files, languageFilePath, Frm_SIMULATION_Text_Table(), window);
    // Only NoPath leaves the current tab as it is. Any other result, including one where the file
    // could not be read, brings the first tab (index 0) to the front. A window with no QTabWidget
    // named SSTab_HS is skipped, because findChild then returns null.
    if (result != localisation::ApplyResult::NoPath)
        if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab_HS"))) tabs->setCurrentIndex(0);
    return result;
}
