#include "shell/gui/LanguageCombo.h"

#include <QComboBox>

#include "shell/LanguageTexts.h"

void Fill_Language_Combo(const LanguageTexts& texts, QComboBox& Combo_PRG_LAN) {
    // Adding to an empty editable list would put its first entry into the text; the text
    // the dialog put there stays.
    const QString text = Combo_PRG_LAN.currentText();
    Combo_PRG_LAN.addItems(texts.Language_List_Names());
    if (Combo_PRG_LAN.isEditable()) Combo_PRG_LAN.setEditText(text);
}
