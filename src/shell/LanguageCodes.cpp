/*
 * Maps language names and codes through one static table. Language_Code_For_Name upper-cases a
 * name and tries each row's list name, then its further names, falling back to "GER". The two code
 * lookups compare the code exactly and give an empty string when no row matches. languageFilePath
 * joins a folder and a code into a path.
 */
#include "shell/LanguageCodes.h"

const std::vector<LanguageCodeRow>& languageCodeTable() {
    // Built once, on the first call, as a function-local static; its order is the order the
    // language list offers.
    static const std::vector<LanguageCodeRow> table = {
        {"ARA", "ARABIAN", {"ARABISCH"}, "ar"},
        {"BEL", "BELARUSIAN", {"WEISSRUSSISCH"}, "be"},
        {"BUL", "BULGARIAN", {"BULGARISCH"}, "bg"},
        {"CHS", "CHINESE (SIMPLIFIED)", {}, "zh_CN"},
        {"CHT", "CHINESE (TRADITIONAL)", {}, "zh_TW"},
        {"CZE", "CZECH", {}, "cs"},
        {"DAN", "DANISH", {}, "da"},
        {"DUT", "DUTCH", {}, "nl"},
        {"GER", "DEUTSCH", {"GERMAN"}, "de"},
        {"ENG", "ENGLISH", {"ENGLISCH"}, "en"},
        {"EST", "ESTONIAN", {}, "et"},
        {"FIN", "FINNISH", {}, "fi"},
        {"FRE", "FRENCH", {}, "fr"},
        {"GEO", "GEORGIAN", {}, "ka"},
        {"GRE", "GREEK", {}, "el"},
        {"HUN", "HUNGARIAN", {}, "hu"},
        {"IND", "INDONESIAN", {}, "id"},
        {"ITA", "ITALIAN", {}, "it"},
        {"JAP", "JAPANESE", {}, "ja"},
        {"KOR", "KOREAN", {}, "ko"},
        {"LAT", "LATVIAN", {}, "lv"},
        {"NOR", "NORWEGIAN", {}, "nb"},
        {"PER", "PERSIAN", {}, "fa"},
        {"POL", "POLISH", {}, "pl"},
        {"POR", "PORTUGUESE", {}, "pt"},
        {"RUS", "RUSSIAN", {}, "ru"},
        {"SLO", "SLOVAK", {}, "sk"},
        {"SPA", "SPANISH", {}, "es"},
        {"SWE", "SWEDISH", {}, "sv"},
        {"TUR", "TURKISH", {}, "tr"},
        {"UKR", "UKRANIAN", {}, "uk"},
    };
    return table;
}

QString Language_Code_For_Name(const QString& name) {
    const QString upper = name.toUpper();
    for (const LanguageCodeRow& row : languageCodeTable()) {
        // The first matching row wins: "german" upper-cases to "GERMAN", a further name of the
        // "GER" row, so it gives "GER".
        if (upper == QLatin1String(row.listName)) return QLatin1String(row.code);
        for (const char* further : row.furtherNames)
            if (upper == QLatin1String(further)) return QLatin1String(row.code);
    }
    // Reached for any name no row holds, the empty one included.
    return QStringLiteral("GER");
}

QString Language_List_Name_For_Code(const QString& code) {
    // Letter case counts here, so "ger" matches no row and gives "".
    for (const LanguageCodeRow& row : languageCodeTable())
        if (code == QLatin1String(row.code)) return QLatin1String(row.listName);
    return QString();
}

QString Toolkit_Locale_For_Code(const QString& code) {
    for (const LanguageCodeRow& row : languageCodeTable())
        if (code == QLatin1String(row.code)) return QLatin1String(row.locale);
    return QString();
}

QString languageFilePath(const QString& programFolder, const QString& code) {
    // The code is joined as given; only a result of Language_Code_For_Name is limited to the
    // table's codes.
    return programFolder + QStringLiteral("/Localization/Language_") + code + QStringLiteral(".txt");
}
