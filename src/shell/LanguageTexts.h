#pragma once
// The language texts of the program: the message texts and other texts that every part
// shows, the chosen language file, and the language load that applies a language to the
// windows and fills the texts. The program holds no wording of its own for these texts:
// they stay empty until a language file provides them, and a language loaded later
// overwrites only the texts its file holds.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Steps.h"
#include "shell/LanguageTextKeys.h"

class FileServices;
namespace platform {
class MessageBoxService;
}

class LanguageTexts {
public:
    LanguageTexts(const FileServices& files, platform::MessageBoxService& msg);

    // Full path of the chosen language file; "" until the first Load_Language, then set
    // by every Load_Language, also when the file does not exist. Each localised window
    // hands it to its applier when it loads.
    QString Language_File_Path;
    // The code of the language in use: the one the last Load_Language loaded ("" before).
    QString Language_Code;

    // One variable per key of the lists in LanguageTextKeys.h: Msg_... from the section
    // "[MESSAGE_BOXES]", Txt_... from the section "[OTHER]".
#define KV_LANGUAGE_TEXT_MEMBER(name, key) QString name;
    KV_MESSAGE_TEXTS(KV_LANGUAGE_TEXT_MEMBER)
    KV_OTHER_TEXTS(KV_LANGUAGE_TEXT_MEMBER)
#undef KV_LANGUAGE_TEXT_MEMBER

    // Sets Language_File_Path for the code (one of the table's codes), applies the texts
    // of the chart window, the indicator window, the main window, the settings dialog and
    // the portfolio selection window in this order, then loads the message texts and the
    // other texts, and the toolkit's own texts (standard buttons, dialogs) follow the
    // language. A missing file is reported once, at the main window's turn; nothing else
    // changes then. A file beyond the reading limits (Read_Language_File) is reported once
    // at the end; the texts that fit are in use.
    void Load_Language(const QString& code);
    // The language choice at start-up (the setting "Sprache") and in the settings
    // dialog's list: maps the name by the code table and loads that language.
    void Load_Language_For_Name(const QString& languageName);

    // Fill the texts of their section from the file; a key the file lacks leaves its
    // variable as it is, an empty value empties it. An empty path or a missing file
    // changes nothing.
    void Load_Message_Texts(const QString& path);
    void Load_Other_Texts(const QString& path);

    // The list names of the languages whose file exists, in the order of the code table
    // (what Fill_Language_Combo adds to the settings dialog's list).
    QStringList Language_List_Names() const;

    // The window appliers that Load_Language calls, in its order, with the language file
    // path; each window plugs its own in, and an empty one is skipped. They are called
    // only when the file exists. The main window's applier sets texts only: the
    // missing-file message at its turn is shown by Load_Language itself.
    platform::StepList steps{"LanguageTexts"};
    using Applier = platform::Step<void(const QString& languageFilePath)>;
    Applier Apply_Language_Texts_FRM_CHART_Step{steps, "Apply_Language_Texts_FRM_CHART_Step"};
    Applier Apply_Language_Texts_Frm_INDIKATOR_Step{steps, "Apply_Language_Texts_Frm_INDIKATOR_Step"};
    Applier Apply_Language_Texts_Frm_MAIN_Step{steps, "Apply_Language_Texts_Frm_MAIN_Step"};
    Applier Apply_Language_Texts_Frm_SETTINGS_Step{steps, "Apply_Language_Texts_Frm_SETTINGS_Step"};
    Applier Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL_Step{steps, "Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL_Step"};
    // The toolkit's translations for the language's locale name ("de"), last.
    platform::Step<void(const QString& locale)> Load_Toolkit_Translations_Step{steps,
                                                                                "Load_Toolkit_Translations_Step"};

private:
    void Show_No_Language_File_Message(const QString& path);
    void Show_Language_File_Too_Large_Message(const QString& path);

    const FileServices& files_;
    platform::MessageBoxService& msg_;
};

// The key table: each text's variable name, its key (with the "=") and its variable.
struct LanguageTextKey {
    const char* name;
    const char* key;
    QString LanguageTexts::*variable;
};
const std::vector<LanguageTextKey>& messageTextKeys();
const std::vector<LanguageTextKey>& otherTextKeys();

inline constexpr const char* kMessageTextsHeader = "[MESSAGE_BOXES]";
inline constexpr const char* kOtherTextsHeader = "[OTHER]";
