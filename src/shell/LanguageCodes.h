#pragma once
// The 31 language codes and the names that select them. The first name of a row is the
// entry the settings dialog's language list shows; the others (German names, older
// spellings) select the same code when they stand in the setting "Sprache".
#include <QString>
#include <QStringList>
#include <vector>

struct LanguageCodeRow {
    const char* code;
    const char* listName;
    std::vector<const char*> furtherNames;
    // The language's locale name, by which the toolkit's own translations (standard
    // buttons and dialogs) are found.
    const char* locale;
};

// In the order the language list offers them.
const std::vector<LanguageCodeRow>& languageCodeTable();

// The code a language name selects after it has been upper-cased (it is not trimmed);
// any other name, the empty one included, selects "GER". Only the table's codes come out,
// so the result is always safe to put into a file name.
QString Language_Code_For_Name(const QString& name);

// The list name of a code of the table ("DEUTSCH" for "GER"); "" for any other text.
QString Language_List_Name_For_Code(const QString& code);

// The locale name of a code of the table ("de" for "GER"); "" for any other text.
QString Toolkit_Locale_For_Code(const QString& code);

// program folder/Localization/Language_<code>.txt
QString languageFilePath(const QString& programFolder, const QString& code);
