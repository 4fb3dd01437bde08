#include "shell/gui/LanguageCombo.h"

#include <QComboBox>

#include "shell/LanguageTexts.h"

void Fill_Language_Combo(const LanguageTexts& texts, QComboBox& Combo_PRG_LAN) {
    Combo_PRG_LAN.addItems(texts.Language_List_Names());
}
