/*
 * Loads the message texts of the language named in the settings file, for starts that run nothing
 * of the program; textOr supplies fallbacks for empty texts, and Say_On_Error_Output repeats a box
 * on stderr.
 */
#include "app/StartTexts.h"

#include <cstdio>

#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/LanguageCodes.h"

// Members initialise in declaration order, so clock_ and boxes_ exist before files_ and msg_ take
// them.
StartTexts::StartTexts(const QString& programFolder, const QString& configFolder)
    : files_(programFolder, clock_), msg_(boxes_), texts_(files_, msg_) {
    const platform::SettingsStore store(configFolder + u'/' + QLatin1String(platform::kSettingsFileName));
    texts_.Load_Message_Texts(languageFilePath(
        programFolder, Language_Code_For_Name(store.value(QStringLiteral("_Programm"), QStringLiteral("Sprache")))));
}

const QString& textOr(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

void Say_On_Error_Output(const QString& title, const QString& text) {
    // simplified() turns line breaks and runs of whitespace into single spaces, keeping each
    // message on one line.
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text.simplified().toUtf8().constData());
}
