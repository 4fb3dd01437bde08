/*
 * Builds the main window's text table for the language file section "[FRM_MAIN]" and passes it to
 * the shared window-text applier. Each entry pairs a key with the controls it sets, named by their
 * object names. A target is either a caption or a tool tip, or there is none at all. The table is
 * built once, on first use, and the same object serves every later language load.
 */
#include "shell/gui/Frm_MAIN_Texts.h"

#include "localisation/gui/WidgetTexts.h"
#include "shell/gui/Frm_MAIN.h"

using localisation::TextTarget;

namespace {

// Makes an entry whose text becomes the caption of the control with this object name. Both strings
// are read as Latin-1 literals, so keys and control names must stay within that range.
localisation::WindowTextKey caption(const char* key, const char* control) {
    return {QLatin1String(key), {TextTarget::caption(QLatin1String(control))}};
}

// Works like caption, but the text becomes the named control's tool tip and the caption is left
// alone.
localisation::WindowTextKey toolTip(const char* key, const char* control) {
    return {QLatin1String(key), {TextTarget::toolTip(QLatin1String(control))}};
}

// Makes an entry with an empty target list. The key belongs to the table, but its text is put on
// no control; the three watchlist band keys use this.
localisation::WindowTextKey nothing(const char* key) { return {QLatin1String(key), {}}; }

}  // namespace

// The table is a function-local static. It is initialised once, thread-safely under C++11, on the
// first call, and the same reference is returned after that, so callers may keep it.
const localisation::WindowTextTable& Frm_MAIN_Text_Table() {
    // The section name keeps its square brackets and every key keeps its trailing '='. New entries
    // should be written in the same form as these.
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_MAIN]"),
        {
            caption("FRM_MAIN_ID_MENU_PROGRAM=", "MENU_Programm"),
            caption("FRM_MAIN_ID_MENU_PROGRAM_END=", "MENU_prog_quit"),
            caption("FRM_MAIN_ID_MENU_PORTFOLIO=", "MENU_PORTFOLIO"),
            caption("FRM_MAIN_ID_MENU_PORTFOLIO_EDIT=", "MENU_PORTFOLIO_bearbeiten"),
            caption("FRM_MAIN_ID_MENU_PORTFOLIO_SHOW=", "MENU_PORTFOLIO_anzeigen"),
            caption("FRM_MAIN_ID_MENU_STOCK=", "MENU_AKTIE"),
            caption("FRM_MAIN_ID_MENU_STOCK_SEARCH=", "MENU_Suchen_nach"),
            caption("FRM_MAIN_ID_MENU_STOCKQUOTE_SHOW=", "MENU_Aktienkurse_anzeigen"),
            caption("FRM_MAIN_ID_MENU_FILTER=", "MENU_FILTER"),
            caption("FRM_MAIN_ID_MENU_FILTER_EDIT=", "MENU_FILTER_EDIT"),
            caption("FRM_MAIN_ID_MENU_WATCHLIST=", "MENU_Watchliste"),
            caption("FRM_MAIN_ID_MENU_WATCHLIST_EDIT=", "MENU_WATCHLIST_EDIT"),
            caption("FRM_MAIN_ID_MENU_DEPOT=", "MENU_Depot"),
            caption("FRM_MAIN_ID_MENU_DEPOT_LIST_SHOW=", "MENU_Depot_Liste_anzeigen"),
            caption("FRM_MAIN_ID_MENU_DEPOT_ADD_STOCK=", "MENU_Aktie_ins_Depot"),
            caption("FRM_MAIN_ID_MENU_ANALYSIS=", "MENU_ANALYSEN"),
            caption("FRM_MAIN_ID_MENU_ANALYSIS_INDICATOR_DASHBOARD=", "MENU_Analysen_Indikatoren_DASHBOARD"),
            caption("FRM_MAIN_ID_MENU_ANALYSIS_HTML_REPORT_01=", "MENU_Analysen_HTML_REPORT_WITH_CHARTS"),
            caption("FRM_MAIN_ID_MENU_UPDATE=", "MENU_AKTUALISIERUNGEN"),
            caption("FRM_MAIN_ID_MENU_UPDATE_PRG_UPDATE=", "MENU_PRG_aktualisieren"),
            caption("FRM_MAIN_ID_MENU_UPDATE_FUNDAMENTALDATA=", "MENU_Update_ALL_Fundamentaldaten"),
            caption("FRM_MAIN_ID_MENU_UPDATE_QUOTES_ALL_STOCKS=", "MENU_STOCKS_ALL_UPDATE"),
            caption("FRM_MAIN_ID_MENU_UPDATE_QUOTES_PORTFOLIO=", "MENU_Aktienkurse_PORTFOLIO_aktualisieren"),
            caption("FRM_MAIN_ID_MENU_SETTINGS=", "MENU_EINSTELLUNGEN"),
            caption("FRM_MAIN_ID_MENU_SETTINGS_PROGRAM=", "MENU_Programm_Einstellungen"),
            caption("FRM_MAIN_ID_MENU_HELP=", "MENU_HILFE"),
            caption("FRM_MAIN_ID_MENU_HELP_HOMEPAGE=", "MENU_Homepage"),
            caption("FRM_MAIN_ID_MENU_HELP_INDICATORS=", "MENU_HOMEPAGE_Indikatoren"),
            caption("FRM_MAIN_ID_MENU_HELP_ABOUT=", "MENU_About"),
            caption("FRM_MAIN_ID_FUNCTIONS_HEADER=", "Label_HEADER_Funktionen"),
            caption("FRM_MAIN_ID_FUNCTIONS_LABEL=", "Label_Funktionsliste"),
            caption("FRM_MAIN_ID_PORTFOLIO_HEADER=", "Label_HEADER_Portfolios"),
            caption("FRM_MAIN_ID_PORTFOLIO_NAME=", "Label_dum_PortfolioName"),
            caption("FRM_MAIN_ID_HS_HEADER=", "Label_HEADER_HS"),
            caption("FRM_MAIN_ID_HS_DRAWDOWN=", "Label_Drawdown"),
            caption("FRM_MAIN_ID_HS_PROFITFACTOR=", "Label_Profitfaktor"),
            caption("FRM_MAIN_ID_HS_RESULT=", "Label_Ergebnis"),
            caption("FRM_MAIN_ID_HS_RATING=", "Label_Bewertung"),
            caption("FRM_MAIN_ID_WATCHLIST_HEADER=", "Label_HEADER_Watchlisten"),
            nothing("FRM_MAIN_ID_WATCHLIST_BELOW="),
            nothing("FRM_MAIN_ID_WATCHLIST_ABOVE="),
            nothing("FRM_MAIN_ID_WATCHLIST_WITHIN="),
            toolTip("FRM_MAIN_ID_FUNCTION_PORTFOLIO_TOOLTIP=", "IMG_PORTFOLIO_SHOW"),
            toolTip("FRM_MAIN_ID_FUNCTION_SIMULATION_TOOLTIP=", "IMG_SIMULATION"),
            toolTip("FRM_MAIN_ID_FUNCTION_OPTIMIZER_TOOLTIP=", "IMG_Analyse"),
            toolTip("FRM_MAIN_ID_FUNCTION_FILTER_TOOLTIP=", "IMG_FILTER"),
            toolTip("FRM_MAIN_ID_FUNCTION_WATCHLIST_TOOLTIP=", "IMG_WATCHLISTE_SHOW"),
            toolTip("FRM_MAIN_ID_FUNCTION_STOCK_TO_DEPOT_TOOLTIP=", "IMG_AKTIE_TO_DEPOT"),
            toolTip("FRM_MAIN_ID_FUNCTION_DEPOT_TOOLTIP=", "IMG_DEPOT"),
            toolTip("FRM_MAIN_ID_PORTFOLIO_LIST_TOOLTIP=", "IMG_Portfolio"),
            toolTip("FRM_MAIN_ID_PORTFOLIO_UPDATE_ALL_TOOLTIP=", "CMD_UPDATE_ALL"),
            toolTip("FRM_MAIN_ID_PORTFOLIO_UPDATE_PORTFOLIO_TOOLTIP=", "CMD_Update_PORTFOLIO"),
            toolTip("FRM_MAIN_ID_PORTFOLIO_SEARCH_TOOLTIP=", "CMD_SEARCH"),
            toolTip("FRM_MAIN_ID_PORTFOLIO_HEATMAP_TOOLTIP=", "CMD_Portfolio_HeatMap"),
            toolTip("FRM_MAIN_ID_PORTFOLIO_REALTIME_TOOLTIP=", "CMD_REALTIME"),
            caption("FRM_MAIN_ID_MENU_ANALYSIS_TRADING_SYSTEMS=", "MENU_ANALYSEN_TRADING_SYSTEMS"),
            caption("FRM_MAIN_ID_MENU_ANALYSIS_INDICATOR_HEATMAP=", "MENU_Analysen_Indikatoren_HEATMAP"),
            caption("FRM_MAIN_ID_MENU_ANALYSIS_INDICATOR_OPTIMIZER=", "MENU_Analysen_Indikatoren_OPTIMIZER"),
        }};
    return table;
}

// The window arrives as a function that returns it and is passed on unchanged. The applier decides
// when, and whether, to call it.
void Apply_Language_Texts_Frm_MAIN(const FileServices& files, const QString& languageFilePath,
                                   const std::function<QWidget&()>& window) {
    // Adds only this window's table. The file services, the path and the window callback go
    // through as given.
    localisation::applyWindowTexts(files, languageFilePath, Frm_MAIN_Text_Table(), window);
}
