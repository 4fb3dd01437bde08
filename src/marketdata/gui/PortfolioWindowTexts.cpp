/*
 * Builds the language-text tables of the five portfolio windows. Each table is a section name plus
 * WindowTextKey entries. Each entry pairs a language-file key with the targets its text goes to:
 * the window caption, a control's caption or tool tip, its accessible name, or a QString variable.
 * Controls are named by string, so the compiler does not check them against the window's members,
 * and a key need not match its control's name. Only Frm_PORTFOLIO_LISTE_Text_Table writes into
 * variables, those of the PortfolioColumnTitles it is given.
 */
#include "marketdata/gui/PortfolioWindowTexts.h"

#include "marketdata/PortfolioTableRows.h"

using localisation::TextTarget;
using localisation::WindowTextKey;

namespace {

// header aims at the window's own caption, so it takes no control name. Every helper passes the
// key on as given, trailing '=' included.
WindowTextKey header(const char* key) { return {QLatin1String(key), {TextTarget::windowCaption()}}; }
WindowTextKey caption(const char* key, const char* control) {
    return {QLatin1String(key), {TextTarget::caption(QLatin1String(control))}};
}
WindowTextKey toolTip(const char* key, const char* control) {
    return {QLatin1String(key), {TextTarget::toolTip(QLatin1String(control))}};
}
// A picture button's tool tip is also the name a screen reader says for it: it has no
// caption.
WindowTextKey pictureButton(const char* key, const char* control) {
    return {QLatin1String(key),
            {TextTarget::toolTip(QLatin1String(control)), TextTarget::accessibleName(QLatin1String(control))}};
}
// TextTarget::textVariable receives the QString by reference, so this entry is tied to that
// variable and not to any control.
WindowTextKey variable(const char* key, QString& text) {
    return {QLatin1String(key), {TextTarget::textVariable(text)}};
}

}  // namespace

// Here the two share-info pictures get only a tool tip, while the command pictures go through
// pictureButton and also get an accessible name. Some keys differ from their controls:
// ..._LABEL_DUM_PORTFOLIO goes to Label_INDEX and ..._CMD_PORTFOLIO_LADEN goes to CMD_OK.
localisation::WindowTextTable Frm_PORTFOLIO_AUSWAHL_Text_Table() {
    return {
        QStringLiteral("[FRM_PORTFOLIO_AUSWAHL]"),
        {
            header("FRM_PORTFOLIO_AUSWAHL_ID_FORM_HEADER="),
            caption("FRM_PORTFOLIO_AUSWAHL_ID_LABEL_BESCHREIBUNG=", "Label_Beschreibung"),
            caption("FRM_PORTFOLIO_AUSWAHL_ID_LABEL_DUM_PORTFOLIO=", "Label_INDEX"),
            caption("FRM_PORTFOLIO_AUSWAHL_ID_LABEL_DUM_VERF_AKTIEN=", "Label_DUM_verf_Aktien"),
            caption("FRM_PORTFOLIO_AUSWAHL_ID_LABEL_DUM_PORTFOLIO_AKTIEN=", "Label_DUM_PORTFOLIO_AKTIEN"),
            caption("FRM_PORTFOLIO_AUSWAHL_ID_CMD_PORTFOLIO_LADEN=", "CMD_OK"),
            caption("FRM_PORTFOLIO_AUSWAHL_ID_CMD_CANCEL=", "CMD_CANCEL"),
            toolTip("FRM_PORTFOLIO_AUSWAHL_ID_STOCKINFO1_TOOLTIP=", "IMG_Info_zur_Aktie1"),
            toolTip("FRM_PORTFOLIO_AUSWAHL_ID_STOCKINFO2_TOOLTIP=", "IMG_Info_zur_Aktie2"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_PORTFOLIO_ADD_STOCK_TOOLTIP=", "CMD_Portfolio_Add_Stock"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_PORTFOLIO_DELETE_STOCK_TOOLTIP=", "CMD_Portfolio_Delete_Stock"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_PORTFOLIO_AUTOUPDATE_TOOLTIP=", "CMD_PORTFOLIO_AUTOUPDATE"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_PORTFOLIO_DELETE_TOOLTIP=", "CMD_PORTFOLIO_DELETE"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_PORTFOLIO_RENAME_TOOLTIP=", "CMD_PORTFOLIO_RENAME"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_PORTFOLIO_NEW_TOOLTIP=", "CMD_PORTFOLIO_NEW"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_SEARCH_NEW_TOOLTIP=", "CMD_SEARCH_NEW"),
            pictureButton("FRM_PORTFOLIO_AUSWAHL_ID_CMD_STOCK_DELETE_TOOLTIP=", "CMD_STOCK_DELETE"),
        }};
}

// The fifteen variable entries refer to the fields of t, so applying this table fills t's
// Txt_Portfolio_Column_* texts. The menu and label entries before them are captions of controls.
localisation::WindowTextTable Frm_PORTFOLIO_LISTE_Text_Table(marketdata::PortfolioColumnTitles& t) {
    return {QStringLiteral("[FRM_PORTFOLIO_LISTE]"),
            {
                header("FRM_PORTFOLIO_LISTE_ID_FORM_HEADER="),
                caption("FRM_PORTFOLIO_LISTE_ID_MENU_FILE=", "MENU_FILE"),
                caption("FRM_PORTFOLIO_LISTE_ID_MENU_EXPORT_TO_EXCEL=", "MENU_EXPORT_TO_EXCEL"),
                caption("FRM_PORTFOLIO_LISTE_ID_MENU_UPDATE=", "MENU_UPDATE"),
                caption("FRM_PORTFOLIO_LISTE_ID_MENU_FUNDAMENTAL_UPDATE=", "MENU_FUNDAMENTAL_UPDATE"),
                caption("FRM_PORTFOLIO_LISTE_ID_MENU_UPDATE_STOCKQUOTES=", "MENU_UPDATE_STOCKQUOTES"),
                caption("FRM_PORTFOLIO_LISTE_ID_LABEL_HEADER=", "Label_HEADER"),
                caption("FRM_PORTFOLIO_LISTE_ID_LABEL_DUM_PORTFOLIO_AUSWAHL=", "Label_DUM_Portfolio_Auswahl"),
                caption("FRM_PORTFOLIO_LISTE_ID_CHECK_SHOW_VALUES=", "Check_Indikator_Stand_anzeigen"),
                caption("FRM_PORTFOLIO_LISTE_ID_CMD_OK=", "CMD_OK"),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_NAME=", t.Txt_Portfolio_Column_Name),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_SYMBOL=", t.Txt_Portfolio_Column_Symbol),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_INDUSTRY=", t.Txt_Portfolio_Column_Industry),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_CAPITAL=", t.Txt_Portfolio_Column_Capital),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_EBITA=", t.Txt_Portfolio_Column_Ebita),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_KGV=", t.Txt_Portfolio_Column_KGV),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_EPS=", t.Txt_Portfolio_Column_EPS),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_TARGET=", t.Txt_Portfolio_Column_Target),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_PCT_TO_TARGET=", t.Txt_Portfolio_Column_PCT_To_Target),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_LAST_DATE=", t.Txt_Portfolio_Column_Last_Date),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_QUOTE=", t.Txt_Portfolio_Column_Quote),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_PM=", t.Txt_Portfolio_Column_PM),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_PCT=", t.Txt_Portfolio_Column_PCT),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_PCT_LASTWEEK=", t.Txt_Portfolio_Column_PCT_Lastweek),
                variable("FRM_PORTFOLIO_LISTE_ID_TABLE_PCT_LASTYEAR=", t.Txt_Portfolio_Column_PCT_Lastyear),
            }};
}

// The tile map's table holds only the window caption and three control captions.
localisation::WindowTextTable Frm_Portfolio_Heatmap_Text_Table() {
    return {QStringLiteral("[FRM_PORTFOLIO_HEATMAP]"),
            {
                header("FRM_PORTFOLIO_HEATMAP_ID_FORM_HEADER="),
                caption("FRM_PORTFOLIO_HEATMAP_ID_DUM_PORTFOLIO=", "Label_DUM_Portfolio"),
                caption("FRM_PORTFOLIO_HEATMAP_ID_CMD_SHOW=", "CMD_SHOW"),
                caption("FRM_PORTFOLIO_HEATMAP_ID_CMD_CLOSE=", "CMD_Close"),
            }};
}

// The change column's key is ..._ID_PM, but its header label is Label_HEADER_CHANGE. IMG_Portfolio
// gets a tool tip only, without the accessible name that pictureButton would add.
localisation::WindowTextTable Frm_REALTIME_Text_Table() {
    return {QStringLiteral("[FRM_REALTIME]"),
            {
                header("FRM_REALTIME_ID_FORM_HEADER="),
                toolTip("FRM_REALTIME_ID_IMG_PORTFOLIO_TOOLTIP=", "IMG_Portfolio"),
                caption("FRM_REALTIME_ID_NAME=", "Label_HEADER_NAME"),
                caption("FRM_REALTIME_ID_SYMBOL=", "Label_HEADER_SYMBOL"),
                caption("FRM_REALTIME_ID_QUOTE=", "Label_HEADER_QUOTE"),
                caption("FRM_REALTIME_ID_PM=", "Label_HEADER_CHANGE"),
                caption("FRM_REALTIME_ID_TIME=", "Label_HEADER_TIME"),
                caption("FRM_REALTIME_ID_BID=", "Label_HEADER_BID"),
                caption("FRM_REALTIME_ID_ASK=", "Label_HEADER_ASK"),
                caption("FRM_REALTIME_ID_RANGE=", "Label_HEADER_RANGE"),
                caption("FRM_REALTIME_ID_LABEL_NO_INTERNET=", "Label_NO_INTERNET"),
                caption("FRM_REALTIME_ID_CMD_REALTIME=", "CMD_REALTIME"),
                caption("FRM_REALTIME_ID_CMD_CLOSE=", "CMD_Close"),
            }};
}

// Apart from the window caption, every entry is a control caption, CMD_Close included, so this
// table fills no variables.
localisation::WindowTextTable Frm_RT_SINGLE_STOCK_Text_Table() {
    return {QStringLiteral("[FRM_RT_SINGLE_STOCK]"),
            {
                header("FRM_RT_SINGLE_STOCK_ID_FORM_HEADER="),
                caption("FRM_RT_SINGLE_STOCK_ID_SYMBOL=", "Label_TICKER"),
                caption("FRM_RT_SINGLE_STOCK_ID_FULLNAME=", "Label_FULLNAME"),
                caption("FRM_RT_SINGLE_STOCK_ID_ASK=", "Label_RT_ASK"),
                caption("FRM_RT_SINGLE_STOCK_ID_BID=", "Label_RT_BID"),
                caption("FRM_RT_SINGLE_STOCK_ID_VOLUME=", "Label_RT_VOLUME"),
                caption("FRM_RT_SINGLE_STOCK_ID_TREND=", "Label_RT_TREND"),
                caption("FRM_RT_SINGLE_STOCK_ID_TIME=", "Label_RT_TIME"),
                caption("FRM_RT_SINGLE_STOCK_ID_CMD_CLOSE=", "CMD_Close"),
            }};
}
