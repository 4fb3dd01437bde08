#pragma once
// The settings dialog's language list: the languages whose language file exists.
class LanguageTexts;
class QComboBox;

// Adds, in the order of the code table, the list name of every language whose file
// exists. The list is not cleared first, and its text stays: the dialog has put the
// setting "Sprache" into it before.
void Fill_Language_Combo(const LanguageTexts& texts, QComboBox& Combo_PRG_LAN);
