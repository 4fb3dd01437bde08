/*
 * Builds on the first call the search dialog's text table: the section header its keys are read
 * under, then eight keys, each paired with one caption target. The three search criteria go to
 * indices 0, 1 and 2 of Option_SUCHKRITERIUM.
 */
#include "shell/gui/SearchWindowTexts.h"

using localisation::TextTarget;

const localisation::WindowTextTable& Frm_SUCHEN_Text_Table() {
    const auto caption = [](const char* key, TextTarget target) {
        return localisation::WindowTextKey{QLatin1String(key), {std::move(target)}};
    };
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; every later call returns the same table by reference.
    static const localisation::WindowTextTable table{
        QStringLiteral("[FRM_SIM_OPT]"),
        {
            caption("FRM_SUCHEN_ID_FORM_HEADER=", TextTarget::windowCaption()),
            caption("FRM_SUCHEN_ID_DESCRIPTION=", TextTarget::caption(QStringLiteral("Label_Such_Beschreibung"))),
            caption("FRM_SUCHEN_ID_SEARCHCRITERIA01=", TextTarget::caption(QStringLiteral("Option_SUCHKRITERIUM"), 0)),
            caption("FRM_SUCHEN_ID_SEARCHCRITERIA02=", TextTarget::caption(QStringLiteral("Option_SUCHKRITERIUM"), 1)),
            caption("FRM_SUCHEN_ID_SEARCHCRITERIA03=", TextTarget::caption(QStringLiteral("Option_SUCHKRITERIUM"), 2)),
            caption("FRM_SUCHEN_ID_SEARCHTEXT=", TextTarget::caption(QStringLiteral("Label_DUM_Suchtext"))),
            caption("FRM_SUCHEN_ID_CMD_SEARCH=", TextTarget::caption(QStringLiteral("CMD_Search"))),
            caption("FRM_SUCHEN_ID_CMD_CANCEL=", TextTarget::caption(QStringLiteral("CMD_Cancel"))),
        }};
    return table;
}
