#include "shell/LanguageTexts.h"

#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageCodes.h"
#include "shell/LanguageLookup.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The box about a missing language file can come before any message text is loaded (at
// start-up); it then falls back to these German texts, so it is never empty.
const QString kNoLanguageFileTitle = QStringLiteral("Sprachdatei nicht gefunden");
const QString kNoLanguageFileText = QStringLiteral("Die Sprachdatei wurde nicht gefunden: ");

void loadSection(LanguageTexts& texts, const FileServices& files, const QString& path,
                 const char* header, const std::vector<LanguageTextKey>& keys) {
    const std::optional<QString> text = Read_Language_File(files, path);
    if (!text) return;
    const LanguageSection section(*text, QLatin1String(header));
    for (const LanguageTextKey& key : keys) {
        if (std::optional<QString> value = section.lookup(QLatin1String(key.key)))
            texts.*key.variable = *value;
    }
}

}  // namespace

#define KV_LANGUAGE_TEXT_KEY(name, key) {#name, key, &LanguageTexts::name},

const std::vector<LanguageTextKey>& messageTextKeys() {
    static const std::vector<LanguageTextKey> keys = {KV_MESSAGE_TEXTS(KV_LANGUAGE_TEXT_KEY)};
    return keys;
}

const std::vector<LanguageTextKey>& otherTextKeys() {
    static const std::vector<LanguageTextKey> keys = {KV_OTHER_TEXTS(KV_LANGUAGE_TEXT_KEY)};
    return keys;
}

#undef KV_LANGUAGE_TEXT_KEY

LanguageTexts::LanguageTexts(const FileServices& files, platform::MessageBoxService& msg)
    : files_(files), msg_(msg) {}

void LanguageTexts::Load_Language(const QString& code) {
    Language_File_Path = languageFilePath(files_.App_Path(), code);
    const QString path = Language_File_Path;
    const bool fileReadable = files_.File_Exists(path);
    const Applier* appliers[] = {&Apply_Language_Texts_FRM_CHART_Step,
                                 &Apply_Language_Texts_Frm_INDIKATOR_Step,
                                 &Apply_Language_Texts_Frm_MAIN_Step,
                                 &Apply_Language_Texts_Frm_SETTINGS_Step,
                                 &Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL_Step};
    for (const Applier* applier : appliers) {
        if (applier == &Apply_Language_Texts_Frm_MAIN_Step && !fileReadable)
            Show_No_Language_File_Message(path);
        else if (fileReadable && *applier)
            (*applier)(path);
    }
    Load_Message_Texts(path);
    Load_Other_Texts(path);
    if (fileReadable) Load_Toolkit_Translations_Step(Toolkit_Locale_For_Code(code));
}

void LanguageTexts::Load_Language_For_Name(const QString& languageName) {
    Load_Language(Language_Code_For_Name(languageName));
}

void LanguageTexts::Load_Message_Texts(const QString& path) {
    loadSection(*this, files_, path, kMessageTextsHeader, messageTextKeys());
}

void LanguageTexts::Load_Other_Texts(const QString& path) {
    loadSection(*this, files_, path, kOtherTextsHeader, otherTextKeys());
}

QStringList LanguageTexts::Language_List_Names() const {
    QStringList names;
    for (const LanguageCodeRow& row : languageCodeTable()) {
        if (files_.File_Exists(languageFilePath(files_.App_Path(), QLatin1String(row.code))))
            names.append(QLatin1String(row.listName));
    }
    return names;
}

void LanguageTexts::Show_No_Language_File_Message(const QString& path) {
    const QString title = Msg_No_Language_File_Header.isEmpty() ? kNoLanguageFileTitle
                                                                : Msg_No_Language_File_Header;
    const QString text = Msg_No_Language_File_Text_01.isEmpty() ? kNoLanguageFileText
                                                                 : Msg_No_Language_File_Text_01;
    msg_.Show(title, text + path + kCrLf, platform::MsgStyleInformation);
}
