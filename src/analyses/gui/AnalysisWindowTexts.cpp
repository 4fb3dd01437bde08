/*
 * Builds the text tables of the indicator dashboard and the correlation dialog and passes each to
 * localisation::applyWindowTexts, together with the file services, the language file path and a
 * callback that yields the window. A table pairs each language-file key with either the window
 * caption or the caption of one or more controls found by object name. Each table is a
 * function-local static, so it is built on its first use and every later call returns the same
 * object. Keys keep their trailing '=' and the section name keeps its brackets, exactly as the
 * table holds them.
 */
#include "analyses/gui/AnalysisWindowTexts.h"

#include "localisation/gui/WidgetTexts.h"

using localisation::TextTarget;

namespace {

// Shorthand for a key that sets the caption of exactly one control. Both strings are read as
// UTF-8, so keys and names with umlauts, such as the Bänder header or CMD_CORR_AUSFÜHREN, keep
// those letters.
localisation::WindowTextKey caption(const char* key, const char* control) {
    return {QString::fromUtf8(key), {TextTarget::caption(QString::fromUtf8(control))}};
}

}  // namespace

const localisation::WindowTextTable& Frm_INDICATOR_DASHBOARD_Text_Table() {
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_INDICATOR_DASHBOARD]"),
        {
            {QStringLiteral("FRM_INDICATOR_DASHBOARD_ID_FORM_HEADER="), {TextTarget::windowCaption()}},
            caption("FRM_INDICATOR_DASHBOARD_ID_TRENDBESTIMMER=", "Label_Header_TrendDetector"),
            caption("FRM_INDICATOR_DASHBOARD_ID_OSZILLATOREN=", "Label_Header_Oszillator"),
            caption("FRM_INDICATOR_DASHBOARD_ID_TRENDFOLGER=", "Label_Header_Trendfolger"),
            caption("FRM_INDICATOR_DASHBOARD_ID_NICHT_LIN_FILTER=", "Label_Header_Nichtlinear"),
            caption("FRM_INDICATOR_DASHBOARD_ID_BÄNDER=", "Label_Header_Bänder"),
            caption("FRM_INDICATOR_DASHBOARD_ID_CLOSE_INDI=", "Label_DUM_INDI_CLOSE"),
            // One text for the four value columns.
            {QStringLiteral("FRM_INDICATOR_DASHBOARD_ID_WERT="),
             {TextTarget::caption(QStringLiteral("Label_Last_Value_01")),
              TextTarget::caption(QStringLiteral("Label_Last_Value_02")),
              TextTarget::caption(QStringLiteral("Label_Last_Value_03")),
              TextTarget::caption(QStringLiteral("Label_Last_Value_04"))}},
            caption("FRM_INDICATOR_DASHBOARD_ID_CMD_Ausführen=", "CMD_Zeige_Optima"),
        }};
    return table;
}

// Forwards to the shared applier with this window's table. The window arrives as a callback that
// returns a reference, not as a widget pointer, and is handed on unchanged.
void Apply_Language_Texts_Frm_INDICATOR_DASHBOARD(const FileServices& files, const QString& languageFilePath,
                                                  const std::function<QWidget&()>& window) {
    localisation::applyWindowTexts(files, languageFilePath, Frm_INDICATOR_DASHBOARD_Text_Table(), window);
}

// Has the same shape as the dashboard table: the window caption first, then one control per key.
// There is no key here that fills several controls.
const localisation::WindowTextTable& Frm_CORR_Auswahl_Text_Table() {
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_CORR_AUSWAHL]"),
        {
            {QStringLiteral("FRM_CORR_AUSWAHL_ID_FORM_HEADER="), {TextTarget::windowCaption()}},
            caption("FRM_CORR_AUSWAHL_ID_LABEL_DUM_DESCRIPTION=", "Label_DUM_Beschreibung"),
            caption("FRM_CORR_AUSWAHL_ID_OPTION_CORR_1DIM_STOCKS=", "Option_CORR_1DIM_AKTIEN"),
            caption("FRM_CORR_AUSWAHL_ID_OPTION_CORR_2DIM_STOCKS=", "Option_CORR_2DIM_AKTIEN"),
            caption("FRM_CORR_AUSWAHL_ID_OPTION_CORR_2DIM_INDIKATOREN=", "Option_CORR_2DIM_INDIKATOREN"),
            caption("FRM_CORR_AUSWAHL_ID_LABEL_DUM_REF_STOCK=", "Label_DUM_REF_AKTIE"),
            caption("FRM_CORR_AUSWAHL_ID_LABEL_DUM_REF_PORTFOLIO=", "Label_DUM_REF_PORTFOLIO"),
            caption("FRM_CORR_AUSWAHL_ID_LABEL_DUM_ANZ_TAGE=", "Label_DUM_ANZ_TAGE"),
            caption("FRM_CORR_AUSWAHL_ID_CMD_CORR_AUSFÜHREN=", "CMD_CORR_AUSFÜHREN"),
            caption("FRM_CORR_AUSWAHL_ID_CMD_CANCEL=", "CMD_CANCEL"),
        }};
    return table;
}

void Apply_Language_Texts_Frm_CORR_Auswahl(const FileServices& files, const QString& languageFilePath,
                                           const std::function<QWidget&()>& window) {
    localisation::applyWindowTexts(files, languageFilePath, Frm_CORR_Auswahl_Text_Table(), window);
}
