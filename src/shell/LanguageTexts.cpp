/*
 * Loads the texts of a language file into LanguageTexts and reports a file that is missing or too
 * large. Load_Language sets the path and code, then runs the five window appliers in a fixed
 * order. It then fills the message texts and the other texts through loadSection, which reads the
 * file, takes one section by its header and writes each key it finds into its member through a
 * pointer-to-member. The two key tables are built on first use from the key lists and pair each
 * key with its member. The two report boxes use the loaded texts, or built-in German ones while
 * those are still empty.
 */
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
// So does the box about a language file too large to be read whole: the file itself is the
// problem, and its own text for the box may lie beyond what was read.
static_assert(kMaxLanguageFileBytes == 1024 * 1024 && kMaxLanguageLineLength == 4096,
              "the message about a language file too large names both limits");
const QString kLanguageFileTooLargeTitle = QStringLiteral("Sprachdatei zu groß");
const QString kLanguageFileTooLargeText01 = QStringLiteral("Die Sprachdatei ist zu groß oder hat zu lange Zeilen: ");
const QString kLanguageFileTooLargeText02 =
    QStringLiteral("Das Programm verwendet nur die Texte im ersten MB der Datei und in Zeilen bis 4096 Zeichen; "
                   "die übrigen Texte bleiben, wie sie waren.");

// Returns a reference to one of its arguments, which is safe here because every caller passes
// members and file-scope constants that outlive the call; an empty loaded text selects the
// fallback.
const QString& textOr(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

// A failed read returns before anything is touched, so a missing file keeps every text as it was.
void loadSection(LanguageTexts& texts, const FileServices& files, const QString& path,
                 const char* header, const std::vector<LanguageTextKey>& keys) {
    const std::optional<QString> text = Read_Language_File(files, path);
    if (!text) return;
    const LanguageSection section(*text, QLatin1String(header));
    for (const LanguageTextKey& key : keys) {
        // A key that is present with an empty value still assigns, which empties the member; only
        // an absent key leaves it alone.
        if (std::optional<QString> value = section.lookup(QLatin1String(key.key)))
            texts.*key.variable = *value;
    }
}

}  // namespace

// Each (name, key) pair of the lists expands to one table row: the name as a string, the key, and
// the matching member pointer.
#define KV_LANGUAGE_TEXT_KEY(name, key) {#name, key, &LanguageTexts::name},

const std::vector<LanguageTextKey>& messageTextKeys() {
    // A function-local static, so the table is built on the first call and shared by all later
    // ones.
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
    Language_Code = code;
    const QString path = Language_File_Path;
    // Existence is tested once and this one answer governs every step below, so the appliers, the
    // missing-file message and the toolkit step all agree.
    const bool fileReadable = files_.File_Exists(path);
    const Applier* appliers[] = {&Apply_Language_Texts_FRM_CHART_Step,
                                 &Apply_Language_Texts_Frm_INDIKATOR_Step,
                                 &Apply_Language_Texts_Frm_MAIN_Step,
                                 &Apply_Language_Texts_Frm_SETTINGS_Step,
                                 &Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL_Step};
    // At the main window's turn a missing file shows the message instead of its applier. Any other
    // applier runs only with an existing file and when it tests true, so a window that plugged in
    // nothing is skipped.
    for (const Applier* applier : appliers) {
        if (applier == &Apply_Language_Texts_Frm_MAIN_Step && !fileReadable)
            Show_No_Language_File_Message(path);
        else if (fileReadable && *applier)
            (*applier)(path);
    }
    // These run even for a missing file and then change nothing. Because they come after the
    // appliers, the missing-file box above used the previous language's texts or the fallbacks.
    Load_Message_Texts(path);
    Load_Other_Texts(path);
    if (fileReadable) Load_Toolkit_Translations_Step(Toolkit_Locale_For_Code(code));
    // Every reader of the file left out the same; it is said once, here, in the texts just
    // loaded where they fit.
    LanguageFileCut cut;
    // The file is read again only to learn whether it was cut. The box comes last so that its
    // title and texts can already come from the language just loaded.
    if (fileReadable && Read_Language_File(files_, path, &cut) && cut) Show_Language_File_Too_Large_Message(path);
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

// Each code of the table is probed for its file; a table with codes for three languages, of which
// two have files, gives those two list names in table order.
QStringList LanguageTexts::Language_List_Names() const {
    QStringList names;
    for (const LanguageCodeRow& row : languageCodeTable()) {
        if (files_.File_Exists(languageFilePath(files_.App_Path(), QLatin1String(row.code))))
            names.append(QLatin1String(row.listName));
    }
    return names;
}

void LanguageTexts::Show_No_Language_File_Message(const QString& path) {
    // The text is the loaded or fallback sentence, then the path, then CR LF.
    msg_.Show(textOr(Msg_No_Language_File_Header, kNoLanguageFileTitle),
              textOr(Msg_No_Language_File_Text_01, kNoLanguageFileText) + path + kCrLf, platform::MsgStyleInformation);
}

void LanguageTexts::Show_Language_File_Too_Large_Message(const QString& path) {
    msg_.Show(textOr(Msg_Language_File_Too_Large_Header, kLanguageFileTooLargeTitle),
              textOr(Msg_Language_File_Too_Large_Text_01, kLanguageFileTooLargeText01) + path + kCrLf +
                  textOr(Msg_Language_File_Too_Large_Text_02, kLanguageFileTooLargeText02),
              platform::MsgStyleInformation);
}
