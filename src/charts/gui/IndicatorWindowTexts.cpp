/*
 * Holds the language texts of the indicator window in one lookup table and applies them. The table
 * pairs each key in the [FRM_INDIKATOR_CHART] section with the caption or tool tip of a named
 * control, or with the window's own caption. The apply function passes this table and a callback
 * that yields the window to localisation::applyWindowTexts, which reads the language file through
 * the given file services.
 */
#include "charts/gui/IndicatorWindowTexts.h"

#include "charts/gui/Frm_INDIKATOR.h"
#include "localisation/gui/WidgetTexts.h"

using namespace Qt::Literals::StringLiterals;

const localisation::WindowTextTable& Frm_INDIKATOR_Text_Table() {
    using T = localisation::TextTarget;
    // Built once on the first call as a function-local static; every later call returns the same
    // table.
    static const localisation::WindowTextTable table{u"[FRM_INDIKATOR_CHART]"_s, {
        {u"FRM_INDIKATOR_CHART_ID_FORM_HEADER="_s, {T::windowCaption()}},
        {u"FRM_INDIKATOR_CHART_ID_MENU_DATEI="_s, {T::caption(u"MENU_FILE"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_MENU_INDI_EXPORT_EXCEL="_s, {T::caption(u"MENU_INDI_EXPORT_EXCEL"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_LABEL_PERIODE="_s, {T::caption(u"Label_DUM_Periode"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_PERIODE="_s, {T::caption(u"Label_DUM_BEST_PERIODE"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_LETZTER="_s, {T::caption(u"Label_DUM_BEST_LAST"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_KAUF="_s, {T::caption(u"Label_DUM_BEST_BUY"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_VERKAUF="_s, {T::caption(u"Label_DUM_BEST_SELL"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_MIN="_s, {T::caption(u"Label_DUM_MIN"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_MAX="_s, {T::caption(u"Label_DUM_MAX"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_BESTE_TRANSAKTIONEN="_s, {T::caption(u"Check_Finde_Optimum"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_TRIGGER_ZEIGEN="_s, {T::caption(u"Check_Show_Trigger"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_TOOLTIP_INFO="_s, {T::toolTip(u"Picture_INFO"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_TOOLTIP_ANIMATION="_s, {T::toolTip(u"CMD_ANIMATE_INDI"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_TOOLTIP_HEATMAP="_s, {T::toolTip(u"CMD_TRADING_MAP"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_TOOLTIP_DASHBOARD="_s, {T::toolTip(u"CMD_INDI_DASHBOARD"_s)}},
        {u"FRM_INDIKATOR_CHART_ID_TOOLTIP_OPTIMIERUNG="_s, {T::toolTip(u"CMD_Optimiere_Indikator_Werte"_s)}},
    }};
    return table;
}

void Apply_Language_Texts_Frm_INDIKATOR(const FileServices& files, const QString& languageFilePath,
                                        const std::function<QWidget&()>& window) {
    // The window comes from the callback and is not passed directly.
    localisation::applyWindowTexts(files, languageFilePath, Frm_INDIKATOR_Text_Table(), window);
}
