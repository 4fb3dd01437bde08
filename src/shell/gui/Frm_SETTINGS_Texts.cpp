/*
 * Builds the table that ties each key of the language-file section "[FRM_PRG_SETTINGS]" to the
 * settings dialog's controls whose text it sets, and hands that table to
 * localisation::applyWindowTexts. Two local helpers build most entries: captions gives one key any
 * number of caption targets named by control, and tab gives one key the caption of a single tab of
 * "SSTab_Settings" by index. The window caption entry is written out directly with
 * TextTarget::windowCaption. The table is built once, on the first call, and every later call and
 * the applier share that one instance. Each key string keeps its trailing "=", exactly as listed.
 */
#include "shell/gui/Frm_SETTINGS_Texts.h"

#include <initializer_list>

#include "localisation/gui/WidgetTexts.h"

using localisation::TextTarget;
using localisation::WindowTextKey;

namespace {

// A key whose value becomes the caption of every control named.
WindowTextKey captions(const char* key, std::initializer_list<const char*> controls) {
    // The entry starts with the key and an empty target list. Each control name then adds one
    // caption target, so "FRM_PRG_SETTINGS_ID_INDI_Tage=" with its five label names becomes one
    // key whose single value is set on all five labels.
    WindowTextKey entry{QString::fromUtf8(key), {}};
    // Targets keep the order in which the names are listed. An empty name list would yield a key
    // with no targets.
    for (const char* control : controls) entry.targets.push_back(TextTarget::caption(QString::fromUtf8(control)));
    return entry;
}

// Unlike captions, this gives a key exactly one target: the caption of the tab at 'index' on the
// control "SSTab_Settings". The table below uses indices 0 to 5, one per tab.
WindowTextKey tab(const char* key, int index) {
    // Braced return builds the WindowTextKey aggregate as {key, targets}, the same shape the
    // window caption entry uses in the table.
    return {QString::fromUtf8(key), {TextTarget::tabCaption(QStringLiteral("SSTab_Settings"), index)}};
}

}  // namespace

// The table is a function-local static, so it is built on the first call only. Since C++11 that
// first construction is thread-safe. It lives until the program ends.
const localisation::WindowTextTable& Frm_SETTINGS_Text_Table() {
    // The section name comes first, then the key entries. Their order in the list is the order in
    // which they are handed to the applier.
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_PRG_SETTINGS]"),
        {
            {QStringLiteral("FRM_PRG_SETTINGS_ID_FORM_HEADER="), {TextTarget::windowCaption()}},
            tab("FRM_PRG_SETTINGS_ID_TAB_Indikatoren=", 0),
            tab("FRM_PRG_SETTINGS_ID_TAB_Depot=", 1),
            tab("FRM_PRG_SETTINGS_ID_TAB_Charts=", 2),
            tab("FRM_PRG_SETTINGS_ID_TAB_Sounds=", 3),
            tab("FRM_PRG_SETTINGS_ID_TAB_Anlegerprofil=", 4),
            tab("FRM_PRG_SETTINGS_ID_TAB_Prg_Settings=", 5),
            captions("FRM_PRG_SETTINGS_ID_FRAME_Indikatoren=", {"Frame_Indikatoren"}),
            captions("FRM_PRG_SETTINGS_ID_FRAME_Depot=", {"Frame_Depot"}),
            captions("FRM_PRG_SETTINGS_ID_FRAME_Charts=", {"Frame_Charts"}),
            captions("FRM_PRG_SETTINGS_ID_FRAME_Sounds=", {"Frame_Sound"}),
            captions("FRM_PRG_SETTINGS_ID_FRAME_Anlegerprofil=", {"Frame_Anlegerprofil"}),
            captions("FRM_PRG_SETTINGS_ID_FRAME_Prg_Settings=", {"Frame_PRG_Settings"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_BOLL_BANDS=", {"Label_DUM_BOLLINGER"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_DONCHIAN_BANDS=", {"Label_DUM_DONCHIAN"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_KELTNER_BANDS=", {"Label_DUM_KELTNER"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_KBAUM_BANDS=", {"Label_DUM_KIRSHENBAUM"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_PIVOT_BANDS=", {"Label_DUM_PIVOT"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_STARC_BANDS=", {"Label_DUM_STARC"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_GD1=", {"Label_DUM_GD1"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_GD2=", {"Label_DUM_GD2"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_GD3=", {"Label_DUM_GD3"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_GD4=", {"Label_DUM_GD4"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_GD_Envelopes=", {"Check_GD_ENVELOPES"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_GD_Fläche=", {"Check_GD_FLAECHE"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_Tage=",
                     {"Label_DAYS_01", "Label_DAYS_02", "Label_DAYS_03", "Label_DAYS_04", "Label_DAYS_05"}),
            captions("FRM_PRG_SETTINGS_ID_INDI_Standards=", {"CMD_Standard_Indikatoren"}),
            captions("FRM_PRG_SETTINGS_ID_DEPOT_Fix_GEBUEHREN=", {"Option_Fix"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_AKTIEN_CHART=", {"Label_DUM_AKTIENCHART"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_GITTERFARBE_HOR=", {"Label_DUM_GITTER_HOR"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_GITTERFARBE_MONATE_UNGERADE=", {"Label_DUM_MONTHS_UNEVEN"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_GITTERFARBE_FÜLLFARBE=", {"Label_DUM_FILLCOLOR"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_HINTERGRUNDBILD=", {"Label_DUM_BACKGROUND_GRAPHIC"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_HINTERGRUNDBILD_FLAG=", {"Check_Hintergrundbild"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_INDIKATOR_CHART=", {"Label_DUM_INDICHART"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_INDIKATOR_LINIENFARBE=", {"Label_DUM_Indi_Chart_Indikator_Farbe"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_INDIKATOR_LINIENFARBE_TRIGGER=",
                     {"Label_DUM_Indi_Chart_Trigger_Farbe"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_INDIKATOR_LINIENFARBE_SCHWELLEN=",
                     {"Label_DUM_Indi_Chart_Schwellen_Farbe"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_CMD_ZUWEISEN=",
                     {"CMD_GITTER_FARBE", "CMD_FARBE_MONATE_UNGERADE", "CMD_FARBE_FÜLLFLÄCHE", "CMD_HINTERGRUNDBILD",
                      "CMD_INDIKATOR_LINIE", "CMD_INDIKATOR_TRIGGER", "CMD_INDIKATOR_SCHWELLEN", "CMD_YGHD_Path"}),
            captions("FRM_PRG_SETTINGS_ID_CHART_CMD_STANDARD=", {"CMD_Standard_Chart"}),
            captions("FRM_PRG_SETTINGS_ID_SOUNDS_CMD_ZUWEISEN=",
                     {"CMD_PRG_START", "CMD_PRG_END", "CMD_Untere_Schwelle", "CMD_Obere_Schwelle"}),
            captions("FRM_PRG_SETTINGS_ID_SOUNDS_START=", {"Label_DUM_Programm_Start"}),
            captions("FRM_PRG_SETTINGS_ID_SOUNDS_ENDE=", {"Label_DUM_Programm_ENDE"}),
            captions("FRM_PRG_SETTINGS_ID_SOUNDS_UNTERE_SCHWELLE=", {"Label_DUM_Untere_Schwelle"}),
            captions("FRM_PRG_SETTINGS_ID_SOUNDS_OBERE_SCHWELLE=", {"Label_DUM_Obere_Schwelle"}),
            captions("FRM_PRG_SETTINGS_ID_SOUNDS_STUMM_FLAG=", {"Check_Stumm"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_KONSERVATIV=", {"Option_User_Konservativ"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_RISKBEWUSST=", {"Option_User_Risikobewusst"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_SPEKULATIV=", {"Option_Spekulativ"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_EIGENES_PROFIL=", {"Option_Eigen"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_GEWINNE=", {"Label_DUM_Gain"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_RISK_POTENTIAL=", {"Label_DUM_Risk"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_GERING=", {"Label_DUM_RISK_GERING", "Label_DUM_GAIN_GERING"}),
            captions("FRM_PRG_SETTINGS_ID_ANLEGERPROFIL_HOCH=", {"Label_DUM_RISK_HOCH", "Label_DUM_GAIN_HOCH"}),
            captions("FRM_PRG_SETTINGS_ID_PRG_PRGUPDATE_FLAG=", {"Check_UPDATE_PRG_START"}),
            captions("FRM_PRG_SETTINGS_ID_PRG_QUOTEUPDATE_FLAG=", {"Check_AUTO_KURSDATA"}),
            captions("FRM_PRG_SETTINGS_ID_PRG_FUNDAMENTALUPDATE_FLAG=", {"Check_AUTO_FUNDAMENTALDATA"}),
            captions("FRM_PRG_SETTINGS_ID_PRG_YGHD_PFAD=", {"Label_DUM_YGHD_PATH"}),
            captions("FRM_PRG_SETTINGS_ID_PRG_PROGRAMMSPRACHE=", {"Label_DUM_PRG_SPRACHE"}),
            captions("FRM_PRG_SETTINGS_ID_DEPOT_Fix_GEBUEHREN_KAUF=", {"Label_DUM_KAUF_GEBUEHREN"}),
            captions("FRM_PRG_SETTINGS_ID_DEPOT_Fix_GEBUEHREN_VERKAUF=", {"Label_DUM_VERKAUF_GEBUEHREN"}),
        }};
    // Returning a reference to the static is valid for the program's lifetime; callers must not
    // copy it expecting changes to show.
    return table;
}

// The window is passed on as a callable that yields the widget. It is forwarded unchanged, so
// whoever calls this decides which widget that callable returns.
void Apply_Language_Texts_Frm_SETTINGS(const FileServices& files, const QString& languageFilePath,
                                       const std::function<QWidget&()>& window) {
    // The same table that Frm_SETTINGS_Text_Table returns is used here, so a key added to the
    // table is applied by this call without further changes.
    localisation::applyWindowTexts(files, languageFilePath, Frm_SETTINGS_Text_Table(), window);
}
