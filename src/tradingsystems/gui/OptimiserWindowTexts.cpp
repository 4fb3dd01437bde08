/*
 * Builds the language-file tables of the optimiser window and of the equity chart window and
 * applies them through applyWindowTexts. Each table names a file section and maps each key,
 * written with its trailing "=", to a list of targets: the window caption or the caption of a
 * control named by object name. These names must match the object names the windows set, such as
 * Label_DUM_SUMMARY in buildResults. Each table is built on its first use and kept.
 */
#include "tradingsystems/gui/OptimiserWindowTexts.h"

#include "localisation/gui/WidgetTexts.h"

using localisation::applyWindowTexts;
using localisation::TextTarget;
using localisation::WindowTextKey;

namespace {

// One key aimed at the caption of one control, named by its object name.
WindowTextKey caption(const char* key, const char* control) {
    return {QString::fromUtf8(key), {TextTarget::caption(QString::fromUtf8(control))}};
}

}  // namespace

const localisation::WindowTextTable& Frm_SIM_OPT_Text_Table() {
    // A function-local static, built once on the first call. The chart's check boxes for
    // GEWINNERWARTUNG and OPPFAKTOR, their summary captions and the summary's value labels have no
    // key here, so they keep the texts set in code.
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_SIM_OPT]"),
        {
            {QStringLiteral("FRM_SIM_OPT_ID_FORM_HEADER="), {TextTarget::windowCaption()}},
            caption("FRM_SIM_OPT_ID_DESCRIPTION=", "LABEL_DUM_Description"),
            caption("FRM_SIM_OPT_ID_FRAME_INPUT=", "Frame_OPT_INPUT"),
            caption("FRM_SIM_OPT_ID_INPUT_DESCRIPTION=", "Label_DUM_INPUT_DESCRIPTION"),
            caption("FRM_SIM_OPT_ID_CHECK_SAME_PERIODS=", "Check_Gleiche_Perioden"),
            caption("FRM_SIM_OPT_ID_CHECK_BUYPERIODE_01=", "CHECK_1KAUF_PER"),
            caption("FRM_SIM_OPT_ID_CHECK_BUYPARAMETER_01=", "CHECK_1KAUF_PAR"),
            caption("FRM_SIM_OPT_ID_CHECK_SELLPERIODE_01=", "CHECK_1VERKAUF_PER"),
            caption("FRM_SIM_OPT_ID_CHECK_SELLPARAMETER_01=", "CHECK_1VERKAUF_PAR"),
            caption("FRM_SIM_OPT_ID_LAST_VALUE=", "Label_DUM_LAST_VALUE"),
            caption("FRM_SIM_OPT_ID_SIM_RANGE=", "Label_DUM_SIM_RANGE"),
            caption("FRM_SIM_OPT_ID_SIM_RANGE_UNTEN=", "Label_DUM_UNTEN"),
            caption("FRM_SIM_OPT_ID_SIM_RANGE_OBEN=", "Label_DUM_OBEN"),
            caption("FRM_SIM_OPT_ID_FRAME_OUTPUT=", "Frame_OPT_OUTPUT"),
            caption("FRM_SIM_OPT_ID_OUTPUT_DESCRIPTION=", "Label_DUM_OUTPUT_DESCRIPTION"),
            caption("FRM_SIM_OPT_ID_DUM_OUTPUT_PARAMETER=", "Label_DUM_OUTPUT_PARAMETER"),
            caption("FRM_SIM_OPT_ID_CHECK_RESULT_PER_DAY=", "Check_GEW_ERG_PRO_TAG"),
            caption("FRM_SIM_OPT_ID_CHECK_RESULT=", "Check_GEW_GESAMTGEWINN"),
            caption("FRM_SIM_OPT_ID_CHECK_PROFITFACTOR=", "Check_GEW_Profitfaktor"),
            caption("FRM_SIM_OPT_ID_CHECK_AVG_TRADEDAY=", "Check_GEW_TRADEDAUER"),
            caption("FRM_SIM_OPT_ID_CHECK_DRAWDOWN=", "Check_GEW_DRAWDOWN"),
            caption("FRM_SIM_OPT_ID_CHECK_RATIO_RESULT_DRAWDOWN=", "Check_GEW_GESAMTGEWINN_ZUM_DRAWDOWN"),
            caption("FRM_SIM_OPT_ID_DUM_TABLE_HEADER=", "Label_DUM_TABLE_OPT_HEADER"),
            caption("FRM_SIM_OPT_ID_DUM_CHART_HEADER=", "Label_DUM_CHART_OPT_HEADER"),
            caption("FRM_SIM_OPT_ID_DUM_SUMMARY=", "Label_DUM_SUMMARY"),
            caption("FRM_SIM_OPT_ID_DUM_MAXIMUM=", "Label_DUM_MAXIMUM"),
            caption("FRM_SIM_OPT_ID_DUM_MINIMUM=", "Label_DUM_MINIMUM"),
            caption("FRM_SIM_OPT_ID_DUM_AVERAGE=", "Label_DUM_AVERAGE"),
            caption("FRM_SIM_OPT_ID_DUM_STDDEV=", "Label_DUM_STDDEV"),
            caption("FRM_SIM_OPT_ID_DUM_RESULT_PER_TRADEDAY=", "Label_DUM_ERG_PER_DAY"),
            caption("FRM_SIM_OPT_ID_DUM_RESULT=", "Label_DUM_ERG_ALL"),
            caption("FRM_SIM_OPT_ID_DUM_PROFITFACTOR=", "Label_DUM_PROFITFACTOR"),
            caption("FRM_SIM_OPT_ID_DUM_AVG_TRADEDAY=", "Label_DUM_AVG_TRADEDAYS"),
            caption("FRM_SIM_OPT_ID_DUM_DRAWDOWN=", "Label_DUM_DRAWDOWN"),
            caption("FRM_SIM_OPT_ID_DUM_RATIO_RESULT_DRAWDOWN=", "Label_RATIO_RESULT_DRAWDOWN_RATIO"),
            caption("FRM_SIM_OPT_ID_CMD_START=", "CMD_START"),
            caption("FRM_SIM_OPT_ID_CMD_CANCEL=", "CMD_CANCEL"),
            caption("FRM_SIM_OPT_ID_CMD_LOAD_TRADER_PROFIL=", "CMD_LOAD_TRADER_PROFIL"),
            caption("FRM_SIM_OPT_ID_CMD_3DCHART=", "CMD_3D_VIEWER"),
        }};
    return table;
}

const localisation::WindowTextTable& Frm_SIM_EQUITY_CHART_Text_Table() {
    // The chart-title key is listed with an empty target list.
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_SIM_EQUITY]"),
        {
            {QStringLiteral("FRM_SIM_EQUITY_ID_FORM_HEADER="), {TextTarget::windowCaption()}},
            {QStringLiteral("FRM_SIM_EQUITY_ID_MSCHART_TITLE="), {}},
            caption("FRM_SIM_EQUITY_ID_CMD_CLOSE=", "CMD_Close"),
        }};
    return table;
}

// Applies the optimiser table to the given window and returns applyWindowTexts's result unchanged;
// the window's controls must carry the object names listed in the table.
localisation::ApplyResult Apply_Language_Texts_Frm_SIM_OPT(const FileServices& files, const QString& languageFilePath,
                                                           QWidget& window) {
    return applyWindowTexts(files, languageFilePath, Frm_SIM_OPT_Text_Table(), window);
}

// The same for the equity chart window, whose table names only its caption and CMD_Close.
localisation::ApplyResult Apply_Language_Texts_Frm_SIM_EQUITY_CHART(const FileServices& files,
                                                                    const QString& languageFilePath, QWidget& window) {
    return applyWindowTexts(files, languageFilePath, Frm_SIM_EQUITY_CHART_Text_Table(), window);
}
