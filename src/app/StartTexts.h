#pragma once
// The texts of a start that runs nothing of the program (a copy runs on its folders, or a
// lock file is a symbolic link): the message texts of the language the settings choose,
// read from the files without preparing or changing any, and the program's real message
// boxes to say them in.
#include <QString>

#include "platform/CoreServices.h"
#include "platform/Services.h"
#include "platform/gui/GuiServices.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

class StartTexts {
public:
    StartTexts(const QString& programFolder, const QString& configFolder);
    StartTexts(const StartTexts&) = delete;
    StartTexts& operator=(const StartTexts&) = delete;

    // Empty where the language file is missing (a first start, whose folder is prepared
    // only once it runs) or lacks the key: the caller has the program's own German.
    const LanguageTexts& texts() const { return texts_; }
    platform::MessageBoxService& msg() { return msg_; }

private:
    platform::SystemClock clock_;
    FileServices files_;
    platform::QtMessageBoxBackend boxes_;
    platform::MessageBoxService msg_;
    LanguageTexts texts_;
};

// The text, or the fallback where it is empty.
const QString& textOr(const QString& text, const QString& fallback);

// What a start's box says, also on its error output ("title: text" on one line), for whoever
// started it from a terminal or a script.
void Say_On_Error_Output(const QString& title, const QString& text);
