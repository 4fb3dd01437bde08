/*
 * Builds, once, the table that ties each key of the language file's [FRM_FILTER] section to the
 * window parts that show its text, and applies that table to a window. Each row of kRows names a
 * key, the kind of target and one or two control names. targetOf turns a kind and a name into a
 * localisation target. Frm_FILTER_Text_Table converts the rows in order into a static table on its
 * first call, and Apply_Language_Texts_Frm_FILTER hands that table, the file services and the path
 * to localisation::applyWindowTexts.
 */
#include "screener/gui/Frm_FILTER_Texts.h"

#include "localisation/gui/WidgetTexts.h"

using localisation::TextTarget;

namespace {

// Window rows ignore their control name, because the text goes to the window's own caption.
enum class Kind { Window, Caption, ToolTip };

// Keys keep their trailing '=' exactly as written and are passed on unchanged.
struct Row {
    const char* key;
    Kind kind;
    const char* control;
    const char* second = nullptr;  // a second control that takes the same text
};

// The table keeps the order of these rows. One control can appear in several rows:
// Check_AKTIEN_ALTER takes a caption and a tool tip, and IMG_Aktualisieren is the tool-tip target
// of two keys.
constexpr Row kRows[] = {
    {"FRM_FILTER_ID_FORM_HEADER=", Kind::Window, ""},
    {"FRM_FILTER_ID_MENU_SETTINGS=", Kind::Caption, "MENU_FILTER"},
    {"FRM_FILTER_ID_MENU_SETTINGS_LOAD=", Kind::Caption, "MENU_LOAD_FILTER"},
    {"FRM_FILTER_ID_MENU_SETTINGS_SAVE_AS=", Kind::Caption, "MENU_SAVE_FILTER"},
    {"FRM_FILTER_ID_FRAME_CATEGORY=", Kind::Caption, "Frame_Kategorie"},
    {"FRM_FILTER_ID_FRAME_AGE=", Kind::Caption, "Frame_ALTER"},
    {"FRM_FILTER_ID_FRAME_FUNDAMENTAL=", Kind::Caption, "Frame_FundamentalData"},
    {"FRM_FILTER_ID_FRAME_INDICATORS=", Kind::Caption, "Frame_INDICATORS"},
    {"FRM_FILTER_ID_FRAME_VOLATILITY=", Kind::Caption, "Frame_Volatility"},
    {"FRM_FILTER_ID_FRAME_CANDLESTICK=", Kind::Caption, "Frame_Candlestick"},
    {"FRM_FILTER_ID_CMD_USE_FILTER=", Kind::Caption, "CMD_FILTER"},
    {"FRM_FILTER_ID_CMD_USE_FILTER_RESULT=", Kind::Caption, "CMD_ERGEBNIS_UEBERNEHMEN"},
    {"FRM_FILTER_ID_CMD_CLOSE=", Kind::Caption, "CMD_CLOSE"},
    {"FRM_FILTER_ID_CHECK_INDEX=", Kind::Caption, "Option_INPUT_0"},
    {"FRM_FILTER_ID_CHECK_ALL_STOCKS=", Kind::Caption, "Option_INPUT_2"},
    {"FRM_FILTER_ID_CHECK_QUOTE_NOT_OLDER=", Kind::Caption, "Check_AKTIEN_ALTER"},
    {"FRM_FILTER_ID_CHECK_DATE=", Kind::Caption, "Check_Alter_Absolut"},
    {"FRM_FILTER_ID_DUM_DAYS=", Kind::Caption, "Label_Tage"},
    {"FRM_FILTER_ID_CHECK_FUNDAMENTAL_ON=", Kind::Caption, "CHK_ALL_FUNDAMENTALDATEN"},
    {"FRM_FILTER_ID_CHECK_INDICATORS_ON=", Kind::Caption, "CHK_ALL_INDIKATOR"},
    {"FRM_FILTER_ID_CHECK_VOLATILITY_ON=", Kind::Caption, "CHK_ALL_VOLATILITÄT"},
    {"FRM_FILTER_ID_CHECK_CANDLESTICK_ON=", Kind::Caption, "Check_CS_ANALYSE"},
    {"FRM_FILTER_ID_CHECK_CAPITAL=", Kind::Caption, "Check_Marktkapitalisierung"},
    {"FRM_FILTER_ID_CHECK_EPS=", Kind::Caption, "Check_EPS"},
    {"FRM_FILTER_ID_CHECK_PE=", Kind::Caption, "Check_PE"},
    {"FRM_FILTER_ID_CHECK_EBITA=", Kind::Caption, "Check_EBITA"},
    {"FRM_FILTER_ID_QUOTE_VARIATION=", Kind::Caption, "Check_Volatilität_Kurs", "Check_Volatilität_Kurs_Zeitraum"},
    {"FRM_FILTER_ID_VOLUME_VARIATION=", Kind::Caption, "Check_Volatilität_Volumen"},
    {"FRM_FILTER_ID_DUM_LAST=", Kind::Caption, "Label_DUM_LAST", "Label_DUM_LAST2"},
    {"FRM_FILTER_ID_DUM_ONE_GREATER_THAN=", Kind::Caption, "Label_DUM_GREATER_THAN"},
    {"FRM_FILTER_ID_DUM_PCT_LASTDAY=", Kind::Caption, "Label_DUM_PCT_LASTDAY", "Label_DUM_PCT_LASTDAY2"},
    {"FRM_FILTER_ID_DUM_FROM=", Kind::Caption, "Label_DUM_FROM"},
    {"FRM_FILTER_ID_DUM_TO=", Kind::Caption, "Label_DUM_TO"},
    {"FRM_FILTER_ID_DUM_ONE_GREATER_THAN_PCT=", Kind::Caption, "Label_DUM_ONE_GREATER_THAN"},
    {"FRM_FILTER_ID_DUM_CANDLESTICK_POOL=", Kind::Caption, "Label_DUM_CANDLESTICK_POOL"},
    {"FRM_FILTER_ID_DUM_CANDLESTICK_FILTERLIST=", Kind::Caption, "Label_DUM_Candlestick_FilterList"},
    {"FRM_FILTER_ID_DUM_CS_FORMATION_IN_LAST_DAYS=", Kind::Caption, "Label_DUM_CS_FORMATION_IN_LASTDAYS"},
    {"FRM_FILTER_ID_CMD_UPDATE_TOOLTIP=", Kind::ToolTip, "IMG_Aktualisieren"},
    {"FRM_FILTER_ID_CMD_CANDLE_ADD_TOOLTIP=", Kind::ToolTip, "CMD_CANDLE_ADD"},
    {"FRM_FILTER_ID_CMD_CANDLE_SUB_TOOLTIP=", Kind::ToolTip, "CMD_CANDLE_SUB"},
    {"FRM_FILTER_ID_CMD_RESUSE_FILTER_TOOLTIP=", Kind::ToolTip, "CMD_ERGEBNIS_UEBERNEHMEN"},
    {"FRM_FILTER_ID_BELOW=", Kind::Caption, "Check_Bollinger_Unten", "Label_DUM_BELOW"},
    {"FRM_FILTER_ID_ABOVE=", Kind::Caption, "Check_Bollinger_Oben", "Label_DUM_ABOVE"},
    {"FRM_FILTER_ID_IN_LAST=", Kind::Caption, "Label_DUM_IN_LAST"},
    // The look-back period's label beside BB-Engpass's recent days.
    {"FRM_FILTER_ID_TIMEFRAME=", Kind::Caption, "Label18"},
    {"FRM_FILTER_ID_BB_VOLATILITY=", Kind::Caption, "Check_Bollinger_VOLATILITÄT"},
    {"FRM_FILTER_ID_BB_MAVERICK=", Kind::Caption, "Check_Bollinger_Ausreisser"},
    {"FRM_FILTER_ID_BB_BOTTLENECK=", Kind::Caption, "Check_Bollinger_ENGPASS"},
    {"FRM_FILTER_ID_BB_INDICATOR=", Kind::Caption, "Check_Bollinger_Indikator"},
    {"FRM_FILTER_ID_TOOLTIP_AGE=", Kind::ToolTip, "Check_AKTIEN_ALTER"},
    {"FRM_FILTER_ID_TOOLTIP_AGE_UPDATE=", Kind::ToolTip, "IMG_Aktualisieren"},
    {"FRM_FILTER_ID_TOOLTIP_CAPITAL=", Kind::ToolTip, "Check_Marktkapitalisierung"},
    {"FRM_FILTER_ID_TOOLTIP_EPS=", Kind::ToolTip, "Check_EPS"},
    {"FRM_FILTER_ID_TOOLTIP_PE=", Kind::ToolTip, "Check_PE"},
    {"FRM_FILTER_ID_TOOLTIP_EBITA=", Kind::ToolTip, "Check_EBITA"},
    {"FRM_FILTER_ID_TOOLTIP_ADX=", Kind::ToolTip, "Check_ADX"},
    {"FRM_FILTER_ID_TOOLTIP_CCI=", Kind::ToolTip, "Check_CCI"},
    {"FRM_FILTER_ID_TOOLTIP_DMI=", Kind::ToolTip, "Check_DMI"},
    {"FRM_FILTER_ID_TOOLTIP_VELTRAKE=", Kind::ToolTip, "Check_Veltrake"},
    {"FRM_FILTER_ID_TOOLTIP_KAMA=", Kind::ToolTip, "Check_KAMA"},
    {"FRM_FILTER_ID_TOOLTIP_KPCTD=", Kind::ToolTip, "Check_K_PCT_D"},
    {"FRM_FILTER_ID_TOOLTIP_MFI=", Kind::ToolTip, "Check_MFI"},
    {"FRM_FILTER_ID_TOOLTIP_MOMENTUM=", Kind::ToolTip, "Check_Momentum"},
    {"FRM_FILTER_ID_TOOLTIP_ROC=", Kind::ToolTip, "Check_ROC"},
    {"FRM_FILTER_ID_TOOLTIP_RSI=", Kind::ToolTip, "Check_RSI"},
    {"FRM_FILTER_ID_TOOLTIP_RVI=", Kind::ToolTip, "Check_RVI"},
    {"FRM_FILTER_ID_TOOLTIP_TBI=", Kind::ToolTip, "Check_TBI"},
    {"FRM_FILTER_ID_TOOLTIP_WILLIAMS=", Kind::ToolTip, "Check_Williams"},
    {"FRM_FILTER_ID_TOOLTIP_BB_VOLATILITY=", Kind::ToolTip, "Check_Bollinger_VOLATILITÄT"},
    {"FRM_FILTER_ID_TOOLTIP_BB_AUSREISSER=", Kind::ToolTip, "Check_Bollinger_Ausreisser"},
    {"FRM_FILTER_ID_TOOLTIP_BB_TRENDS=", Kind::ToolTip, "Check_Bollinger_Trends"},
    {"FRM_FILTER_ID_TOOLTIP_BB_ENGPASS=", Kind::ToolTip, "Check_Bollinger_ENGPASS"},
    {"FRM_FILTER_ID_TOOLTIP_BB_INDIKATOR=", Kind::ToolTip, "Check_Bollinger_Indikator"},
    {"FRM_FILTER_ID_TOOLTIP_GD=", Kind::ToolTip, "Check_GD1"},
    {"FRM_FILTER_ID_TOOLTIP_KURS_SCHWANKUNG_01=", Kind::ToolTip, "Check_Volatilität_Kurs"},
    {"FRM_FILTER_ID_TOOLTIP_KURS_SCHWANKUNG_02=", Kind::ToolTip, "Check_Volatilität_Kurs_Zeitraum"},
    {"FRM_FILTER_ID_TOOLTIP_VOL_SCHWANKUNG=", Kind::ToolTip, "Check_Volatilität_Volumen"},
    {"FRM_FILTER_ID_TOOLTIP_DM_PM=", Kind::ToolTip, "Check_DM_PLUS_MINUS"},
};

// Control names such as CHK_ALL_VOLATILITÄT contain non-ASCII letters, so the bytes are read as
// UTF-8.
TextTarget targetOf(Kind kind, const char* control) {
    const QString name = QString::fromUtf8(control);
    switch (kind) {
        case Kind::Window:
            return TextTarget::windowCaption();
        case Kind::Caption:
            return TextTarget::caption(name);
        case Kind::ToolTip:
            return TextTarget::toolTip(name);
    }
    // This is reached only for a value outside the three enumerators, and such a row is treated as
    // a caption.
    return TextTarget::caption(name);
}

}  // namespace

const localisation::WindowTextTable& Frm_FILTER_Text_Table() {
    // A function-local static initialised by an immediately invoked lambda is built once, on the
    // first call. Later calls return the same object.
    static const localisation::WindowTextTable table = [] {
        // The section name includes its brackets. The key list starts empty and is filled row by
        // row.
        localisation::WindowTextTable t{QStringLiteral("[FRM_FILTER]"), {}};
        for (const Row& row : kRows) {
            localisation::WindowTextKey key{QString::fromUtf8(row.key), {targetOf(row.kind, row.control)}};
            // A row with a second control gets a second target of the same kind. For example,
            // FRM_FILTER_ID_DUM_LAST= becomes two caption targets, Label_DUM_LAST and
            // Label_DUM_LAST2.
            if (row.second) key.targets.push_back(targetOf(row.kind, row.second));
            t.keys.push_back(std::move(key));
        }
        return t;
    }();
    return table;
}

void Apply_Language_Texts_Frm_FILTER(const FileServices& files, const QString& languageFilePath, QWidget& window) {
    localisation::applyWindowTexts(files, languageFilePath, Frm_FILTER_Text_Table(), window);
}
