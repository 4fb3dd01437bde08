#pragma once
// The update dialog's texts from the section "[FRM_UPDATE_KVESKA]": its caption, the
// captions of its labels and buttons, and the two notes the dialog shows under the
// versions (text variables of the dialog).
#include "localisation/WindowTexts.h"

// The section's 9 keys in the order they are applied; the last two set the notes.
localisation::WindowTextTable Frm_UPDATE_KVESKA_Text_Table(QString& Txt_Update_Description_New,
                                                            QString& Txt_Update_Description_OK);
