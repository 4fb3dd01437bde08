/*
 * Builds the update dialog's text table: the section name plus one entry per key, each sending its
 * text to the window caption, a named control's caption, or one of the caller's two note strings.
 */
#include "marketdata/gui/UpdateWindowTexts.h"

using localisation::TextTarget;

localisation::WindowTextTable Frm_UPDATE_KVESKA_Text_Table(QString& Txt_Update_Description_New,
                                                            QString& Txt_Update_Description_OK) {
    // Pairs a key with a single caption target on the named control; for example,
    // "FRM_UPDATE_KVESKA_ID_CMD_OK=" sets the caption of "CMD_OK".
    const auto caption = [](const char* key, const char* control) {
        return localisation::WindowTextKey{QLatin1String(key), {TextTarget::caption(QLatin1String(control))}};
    };
    // Each key includes its trailing "=". The header key targets the window itself rather than a
    // control.
    return {QStringLiteral("[FRM_UPDATE_KVESKA]"),
            {
                {QStringLiteral("FRM_UPDATE_KVESKA_ID_FORM_HEADER="), {TextTarget::windowCaption()}},
                caption("FRM_UPDATE_KVESKA_ID_DUM_PROD_UPDATE=", "Label_Beschreibung"),
                caption("FRM_UPDATE_KVESKA_ID_HOMEPAGE=", "Label_HOMEPAGE"),
                caption("FRM_UPDATE_KVESKA_ID_YOUR_VERSION=", "Label_DUM_YOUR_VERSION"),
                caption("FRM_UPDATE_KVESKA_ID_CURRENT_VERSION=", "Label_DUM_CURRENT_VERSION"),
                caption("FRM_UPDATE_KVESKA_ID_CMD_OK=", "CMD_OK"),
                caption("FRM_UPDATE_KVESKA_ID_CMD_CANCEL=", "CMD_CANCEL"),
                {QStringLiteral("FRM_UPDATE_KVESKA_ID_DESCRIPTION_NEW="),
                 {TextTarget::textVariable(Txt_Update_Description_New)}},
                {QStringLiteral("FRM_UPDATE_KVESKA_ID_DESCRIPTION_OK="),
                 {TextTarget::textVariable(Txt_Update_Description_OK)}},
            }};
}
