/*
 * Gives a test a LanguageTexts whose files come from a temporary folder, so a language file
 * written there is read the way the program reads it.
 */
#pragma once
// The language texts of a temporary program folder, with recording message boxes.
#include <QString>

#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "support/TestSupport.h"

// Declaration order matters: files needs folder and the clock from services, and texts needs files
// and msg.
struct LanguageFixture {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    FileServices files{folder.programPath(), *services.clock};
    platform::MessageBoxService msg{*services.services.messageBoxes};
    LanguageTexts texts{files, msg};

    void writeLanguage(const QString& code, const QByteArray& content) const {
        folder.writeFile("Localization/Language_" + code + ".txt", content);
    }
    QString pathOf(const QString& code) const {
        return folder.programPath() + "/Localization/Language_" + code + ".txt";
    }
};
