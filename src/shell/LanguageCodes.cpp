#include "shell/LanguageCodes.h"

const std::vector<LanguageCodeRow>& languageCodeTable() {
    static const std::vector<LanguageCodeRow> table = {
        {"ARA", "ARABIAN", {"ARABISCH"}},
        {"BEL", "BELARUSIAN", {"WEISSRUSSISCH"}},
        {"BUL", "BULGARIAN", {"BULGARISCH"}},
        {"CHS", "CHINESE (SIMPLIFIED)", {}},
        {"CHT", "CHINESE (TRADITIONAL)", {}},
        {"CZE", "CZECH", {}},
        {"DAN", "DANISH", {}},
        {"DUT", "DUTCH", {}},
        {"GER", "DEUTSCH", {"GERMAN"}},
        {"ENG", "ENGLISH", {"ENGLISCH"}},
        {"EST", "ESTONIAN", {}},
        {"FIN", "FINNISH", {}},
        {"FRE", "FRENCH", {}},
        {"GEO", "GEORGIAN", {}},
        {"GRE", "GREEK", {}},
        {"HUN", "HUNGARIAN", {}},
        {"IND", "INDONESIAN", {}},
        {"ITA", "ITALIAN", {}},
        {"JAP", "JAPANESE", {}},
        {"KOR", "KOREAN", {}},
        {"LAT", "LATVIAN", {}},
        {"NOR", "NORWEGIAN", {}},
        {"PER", "PERSIAN", {}},
        {"POL", "POLISH", {}},
        {"POR", "PORTUGUESE", {}},
        {"RUS", "RUSSIAN", {}},
        {"SLO", "SLOVAK", {}},
        {"SPA", "SPANISH", {}},
        {"SWE", "SWEDISH", {}},
        {"TUR", "TURKISH", {}},
        {"UKR", "UKRANIAN", {}},
    };
    return table;
}

QString Language_Code_For_Name(const QString& name) {
    const QString upper = name.toUpper();
    for (const LanguageCodeRow& row : languageCodeTable()) {
        if (upper == QLatin1String(row.listName)) return QLatin1String(row.code);
        for (const char* further : row.furtherNames)
            if (upper == QLatin1String(further)) return QLatin1String(row.code);
    }
    return QStringLiteral("GER");
}

QString languageFilePath(const QString& programFolder, const QString& code) {
    return programFolder + QStringLiteral("/Localization/Language_") + code + QStringLiteral(".txt");
}
