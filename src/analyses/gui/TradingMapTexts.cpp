/*
 * Builds once a table that ties each key of the language file's "[FRM_TRADING_MAP]" section to the
 * window caption or to a named control's caption. It then passes that table with the language file
 * to localisation::applyWindowTexts.
 */
#include "analyses/gui/TradingMapTexts.h"

#include "localisation/gui/WidgetTexts.h"

using localisation::TextTarget;

namespace {

// Key text is read as UTF-8, and each key gets exactly one target.
localisation::WindowTextKey key(const char* text, TextTarget target) { return {QString::fromUtf8(text), {target}}; }
// The control name is passed as Latin-1 text.
localisation::WindowTextKey caption(const char* text, const char* control) {
    return key(text, TextTarget::caption(QLatin1String(control)));
}

}  // namespace

const localisation::WindowTextTable& FRM_TRADING_MAP_Text_Table() {
    // The function-local static is built on the first call and shared by every later call, and C++
    // makes its first initialisation safe across threads.
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_TRADING_MAP]"),
        {
            key("FRM_TRADING_MAP_ID_FORM_HEADER=", TextTarget::windowCaption()),
            caption("FRM_TRADING_MAP_ID_MENU_FILE=", "MENU_FILE"),
            caption("FRM_TRADING_MAP_ID_MENU_SAVE_HEATMAP=", "MENU_SAVE_HEATMAP"),
            caption("FRM_TRADING_MAP_ID_DESCRIPTION=", "Label_BESCHREIBUNG"),
            caption("FRM_TRADING_MAP_ID_DUM_STOCK=", "Label_DUM_STOCK"),
            caption("FRM_TRADING_MAP_ID_DUM_INDICATOR=", "Label_DUM_INDICATOR"),
            caption("FRM_TRADING_MAP_ID_DUM_PERIOD=", "Label_DUM_PERIODE"),
            caption("FRM_TRADING_MAP_ID_CMD_3DVIEW=", "CMD_3DVIEW"),
            caption("FRM_TRADING_MAP_ID_DUM_KAUF=", "Label_DUM_KAUF"),
            caption("FRM_TRADING_MAP_ID_DUM_ERG_PCT=", "Label_DUM_ERG_PCT"),
            caption("FRM_TRADING_MAP_ID_DUM_ABS_MAX=", "Label_DUM_Bestes_Ergebnis"),
            caption("FRM_TRADING_MAP_ID_DUM_LAST_VALUE=", "Label_DUM_Last_Indikator_Value"),
            caption("FRM_TRADING_MAP_ID_DUM_BEST_VALUE=", "Label_DUM_Beste_Zeile_Spalte"),
            caption("FRM_TRADING_MAP_ID_DUM_BEST_DRAWDOWN=", "Label_DUM_DRAWDOWN"),
            caption("FRM_TRADING_MAP_ID_FRAME_STABILITY=", "Frame_Robustheit"),
            caption("FRM_TRADING_MAP_ID_STABILITY_DESCRIPTION=", "Label_STABILITY_Description"),
            caption("FRM_TRADING_MAP_ID_DUM_UNTERE_GRENZE=", "Label_DUM_UNTERE_GRENZE"),
            caption("FRM_TRADING_MAP_ID_DUM_OBERE_GRENZE=", "Label_DUM_OBERE_GRENZE"),
            caption("FRM_TRADING_MAP_ID_CHECK_SAVE_BITMAPS=", "Check_Save_BITMAPS"),
            caption("FRM_TRADING_MAP_ID_CMD_AKKUMULIEREN=", "CMD_AKKUMULIEREN"),
            caption("FRM_TRADING_MAP_ID_CMD_CLOSE=", "CMD_CLOSE"),
        }};
    // The reference points at the static, so it stays valid for the rest of the program.
    return table;
}

void Apply_Language_Texts_FRM_TRADING_MAP(const FileServices& files, const QString& languageFilePath,
                                          const std::function<QWidget&()>& window) {
    // The window comes as a function that returns the widget, and it is passed on without being
    // called here.
    localisation::applyWindowTexts(files, languageFilePath, FRM_TRADING_MAP_Text_Table(), window);
}
