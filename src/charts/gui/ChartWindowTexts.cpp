/*
 * Maps the chart window's language-file keys to the texts they set and applies them.
 * FRM_CHART_Text_Table builds the table once and returns the same object on every call.
 * Apply_Language_Texts_FRM_CHART hands the table, the language file's path and a window getter to
 * localisation::applyWindowTexts, which does the reading and assigning. The table holds a section
 * name and a list of entries. Each entry pairs a key with one or more targets: the window caption,
 * a named control's caption or a named control's tooltip.
 */
#include "charts/gui/ChartWindowTexts.h"

#include "charts/gui/FRM_CHART.h"
#include "localisation/gui/WidgetTexts.h"

using namespace Qt::Literals::StringLiterals;

// A function-local static is built on the first call. Since C++11 that initialisation is
// thread-safe. The table lives until the program ends, so the returned reference stays valid.
const localisation::WindowTextTable& FRM_CHART_Text_Table() {
    using T = localisation::TextTarget;
    // The section is "[FRM_CHART]", and each key keeps its trailing "=". The six price-field keys
    // (date, close, high, low, open, volume) each fill two labels, the plain one and its "2" twin,
    // so one translated text serves both. Check_PLUS_Another_Stock is reached by two keys, one
    // setting its caption and one its tooltip. The keys and names with umlauts are UTF-16 literals
    // that _s turns into QString, so those characters are kept as written.
    static const localisation::WindowTextTable table{u"[FRM_CHART]"_s, {
        {u"FRM_CHART_ID_FORM_HEADER="_s, {T::windowCaption()}},
        {u"FRM_CHART_ID_STOCKNAME="_s, {T::caption(u"Label_DUM_STOCK"_s)}},
        {u"FRM_CHART_ID_SECTOR="_s, {T::caption(u"Label_DUM_BRANCHE"_s)}},
        {u"FRM_CHART_ID_EBITA="_s, {T::caption(u"Label_DUM_EBITA"_s)}},
        {u"FRM_CHART_ID_KAPITAL="_s, {T::caption(u"Label_DUM_KAPITALISIERUNG"_s)}},
        {u"FRM_CHART_ID_KGV="_s, {T::caption(u"Label_DUM_KGV"_s)}},
        {u"FRM_CHART_ID_TARGET="_s, {T::caption(u"Label_DUM_TARGET"_s)}},
        {u"FRM_CHART_ID_CHART_VOLUMEN_LABEL="_s, {T::caption(u"Label_Volumen_Header"_s)}},
        {u"FRM_CHART_ID_DATE="_s, {T::caption(u"Label_DUM_DATE"_s), T::caption(u"Label_DUM_DATE2"_s)}},
        {u"FRM_CHART_ID_CLOSE="_s, {T::caption(u"Label_DUM_CLOSE"_s), T::caption(u"Label_DUM_CLOSE2"_s)}},
        {u"FRM_CHART_ID_HIGH="_s, {T::caption(u"Label_DUM_HIGH"_s), T::caption(u"Label_DUM_HIGH2"_s)}},
        {u"FRM_CHART_ID_LOW="_s, {T::caption(u"Label_DUM_LOW"_s), T::caption(u"Label_DUM_LOW2"_s)}},
        {u"FRM_CHART_ID_OPEN="_s, {T::caption(u"Label_DUM_OPEN"_s), T::caption(u"Label_DUM_OPEN2"_s)}},
        {u"FRM_CHART_ID_VOLUME="_s, {T::caption(u"Label_DUM_VOLUME"_s), T::caption(u"Label_DUM_VOLUME2"_s)}},
        {u"FRM_CHART_ID_OBEN="_s, {T::caption(u"Label_DUM_OBEN"_s)}},
        {u"FRM_CHART_ID_UNTEN="_s, {T::caption(u"Label_DUM_UNTEN"_s)}},
        {u"FRM_CHART_ID_ADD_FLAG="_s, {T::caption(u"Check_PLUS_Another_Stock"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_INFO="_s, {T::toolTip(u"IMG_SHOW_BUSINESS_DATA"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_FUNDAMENTAL="_s, {T::toolTip(u"IMG_FUNDAMENTAL_UPDATE"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_QUOTE_UPDATE="_s, {T::toolTip(u"CMD_Update_ONE_STOCK"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_YAHOO_WEBSITE="_s, {T::toolTip(u"CMD_YAHOO"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_SHOWQUOTES="_s, {T::toolTip(u"CMD_MONTHVIEW"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_CHART_SETTINGS="_s, {T::toolTip(u"CMD_STOCK_MAIN"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_GOOGLE="_s, {T::toolTip(u"CMD_GOOGLE"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_SHOWQUOTES_KALENDER="_s, {T::toolTip(u"CMD_Tageskurse"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_KORRELATION="_s, {T::toolTip(u"CMD_CORRELATION"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_REALTIME="_s, {T::toolTip(u"CMD_Realtime"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_CANDLESTICK="_s, {T::toolTip(u"CMD_Candlestick"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_ADDSTOCK="_s, {T::toolTip(u"Check_PLUS_Another_Stock"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_CHART_SMALLER="_s, {T::toolTip(u"CMD_RESIZE_FORMS_SMALLER"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_CHART_LARGER="_s, {T::toolTip(u"CMD_RESIZE_FORMS_BIGGER"_s)}},
        {u"FRM_CHART_ID_TOOLTIP_LABEL_SECTOR="_s, {T::toolTip(u"Label_Branche"_s)}},
        {u"FRM_CHART_ID_MENU_GRID_SHOW="_s, {T::caption(u"MENU_GRID_SHOW"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_TYP="_s, {T::caption(u"MENU_CHART_TYP"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_TYP_LINIEN="_s, {T::caption(u"MENU_CHART_TYP_LINIEN"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_TYP_FLÄCHE="_s, {T::caption(u"MENU_CHART_TYP_FLÄCHE"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_TYP_FLÄCHE_ROT_GRÜN="_s, {T::caption(u"MENU_CHART_TYP_FLÄCHE_ROT_GRÜN"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_TYP_BAR="_s, {T::caption(u"MENU_CHART_TYP_BAR"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_TYP_HOCHTIEF_BAND="_s, {T::caption(u"MENU_CHART_TYP_HOCHTIEF_BAND"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_STAUCHUNG="_s, {T::caption(u"MENU_CHART_STAUCHUNG"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_STAUCHUNG_DAY="_s, {T::caption(u"MENU_CHART_STAUCHUNG_DAY"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_STAUCHUNG_WEEK="_s, {T::caption(u"MENU_CHART_STAUCHUNG_WEEK"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_STAUCHUNG_2WEEKS="_s, {T::caption(u"MENU_CHART_STAUCHUNG_2WEEKS"_s)}},
        {u"FRM_CHART_ID_MENU_CHART_STAUCHUNG_ALL="_s, {T::caption(u"MENU_CHART_STAUCHUNG_ALL"_s)}},
        {u"FRM_CHART_ID_MENU_GD_DUMMY="_s, {T::caption(u"MENU_GD_DUMMY"_s)}},
        {u"FRM_CHART_ID_MENU_SMA_DUMMY="_s, {T::caption(u"MENU_SMA_DUMMY"_s)}},
        {u"FRM_CHART_ID_MENU_WMA_DUMMY="_s, {T::caption(u"MENU_WMA_DUMMY"_s)}},
        {u"FRM_CHART_ID_MENU_EMA_DUMMY="_s, {T::caption(u"MENU_EMA_DUMMY"_s)}},
        {u"FRM_CHART_ID_MENU_HMA_DUMMY="_s, {T::caption(u"MENU_HMA_DUMMY"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_INDIKATOR="_s, {T::caption(u"MENU_ADD_INDIKATOR"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_EHLERS="_s, {T::caption(u"MENU_ADD_EHLERS"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_KAMA="_s, {T::caption(u"MENU_ADD_KAMA"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_VIDYA="_s, {T::caption(u"MENU_ADD_VIDYA"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_ZIGZAG="_s, {T::caption(u"MENU_ADD_ZIGZAG"_s)}},
        {u"FRM_CHART_ID_MENU_BANDS_DUMMY="_s, {T::caption(u"MENU_BANDS_DUMMY"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_ATR="_s, {T::caption(u"MENU_ADD_ATR"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_BOLLINGER="_s, {T::caption(u"MENU_ADD_BOLLINGER"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_DONCHIAN="_s, {T::caption(u"MENU_ADD_DONCHIAN"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_ENVELOPES="_s, {T::caption(u"MENU_ADD_ENVELOPES"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_KELTNER="_s, {T::caption(u"MENU_ADD_KELTNER"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_KIRSHENBAUM="_s, {T::caption(u"MENU_ADD_KIRSHENBAUM"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_STARC="_s, {T::caption(u"MENU_ADD_STARC"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_PIVOT_PUNKTE="_s, {T::caption(u"MENU_ADD_PIVOT_PUNKTE"_s)}},
        {u"FRM_CHART_ID_MENU_ADD_HH_LL="_s, {T::caption(u"MENU_ADD_HH_LL"_s)}},
        {u"FRM_CHART_ID_MENU_PLP_SHOW="_s, {T::caption(u"MENU_PLP_SHOW"_s)}},
    }};
    // Every call returns this same object, never a fresh copy, so nothing may change it through
    // the reference.
    return table;
}

void Apply_Language_Texts_FRM_CHART(const FileServices& files, const QString& languageFilePath,
                                    const std::function<QWidget&()>& window) {
    // Passes the window as a getter rather than the widget itself, so the host's window is fetched
    // only when applyWindowTexts calls it.
    localisation::applyWindowTexts(files, languageFilePath, FRM_CHART_Text_Table(), window);
}
