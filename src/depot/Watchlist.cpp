/*
 * Keeps the watchlist's entries in memory, as the WatchlistEntries base of this object, and in a
 * record file, reporting failures through the message service. Loading reads the file into the
 * entries and sets Watch_Last_Index. An added entry is appended as one line and the file is read
 * again. An edited threshold or indicator changes memory and then rewrites the whole file through
 * storeEdit. A removal rewrites the file without the entry, or deletes the file, and then reloads.
 * The current path lives in ShellState and is remembered in the program settings. After most
 * changes the view is asked to show the watchlist again.
 */
#include "depot/Watchlist.h"

#include <QFileInfo>

#include "depot/BoxRules.h"
#include "depot/ShareSymbol.h"
#include "depot/WatchIndicators.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"

namespace depot {
namespace {

// Section and key under which the settings keep the current watchlist path.
const QString kSettingsSection = QStringLiteral("_Programm");
const QString kWatchlistSetting = QStringLiteral("Dateiname_Watchlist");
// Joins the lines of a message text.
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

// Passes the write result through Say_If_Not_Written, with the message service and texts it
// reports a failed write of path with.
bool Watchlist::said(bool written, const QString& path) {
    return Say_If_Not_Written(written, msg_, texts_, files_, path);
}

// Parses a threshold box. Callers stop on nullopt without showing anything more.
std::optional<double> Watchlist::threshold(const QString& text, const QString& boxName) {
    return Box_Number(text, kThresholdBox, boxName, msg_, texts_);
}

Watchlist::Watchlist(FileServices& files, ProgramSettings& settings, ShellState& shell,
                     platform::MessageBoxService& msg, const LanguageTexts& texts)
    : files_(files), settings_(settings), shell_(shell), msg_(msg), texts_(texts) {}

QString Watchlist::Watchlist_File_Path() const { return shell_.Watchlist_File_Path; }

QString Watchlist::Watchlist_Folder() const { return files_.App_Path() + QStringLiteral("/DATA/STOCKWATCHER/"); }

bool Watchlist::Load_Watchlist_File(const QString& path) {
    if (!files_.File_Exists(path)) {
        msg_.Show(texts_.Msg_File_Not_Available_Header, texts_.Msg_File_Not_Available_Text_01 + path,
                  platform::MsgStyleInformation);
        return false;
    }
    view_->Set_Wait_Cursor(true);
    // Reads into the base part of this object; the returned value is kept in Malformed_Lines.
    Malformed_Lines =
        readRecordFile(files_, path, static_cast<WatchlistEntries&>(*this), malformedReport_, "Load_Watchlist_File");
    // -1 for a file without entries.
    Watch_Last_Index = count() - 1;
    view_->Set_Wait_Cursor(false);
    return true;
}

bool Watchlist::Save_Watchlist_File(const QString& path) {
    // -1 leaves no entry out.
    return said(rewriteRecordFile(files_, path, storedText(-1), "Save_Watchlist_File"), path);
}

// Writes to the shell's current path, not a passed one. The entries in memory still hold k
// afterwards, so the caller reads the file again.
bool Watchlist::Save_Watchlist_Without_Entry(int k) {
    if (k < 0 || k >= count()) return false;
    const QString path = shell_.Watchlist_File_Path;
    return said(rewriteRecordFile(files_, path, storedText(k), "Save_Watchlist_Without_Entry"), path);
}

QString Watchlist::storedText(int leaveOut) const {
    // Names read from a file an earlier version wrote may still hold letters the file's
    // code page lacks; they are stored as a new entry's name is.
    WatchlistEntries stored = *this;
    for (QString& name : stored.Watch_Names) name = Watch_Name_Text(name);
    return stored.text(leaveOut);
}

WatchEdit Watchlist::Add_Entry(const QString& symbol, const QString& name, const QString& indicator,
                               const QString& lowerText, const QString& upperText) {
    // Only a symbol isShareSymbol accepts after symbolOf may be stored.
    const QString stored = symbolOf(symbol);
    if (!isShareSymbol(stored)) {
        msg_.Show(texts_.Msg_No_Stock_Chosen_Header,
                  texts_.Msg_No_Stock_Chosen_Text_01 + kCrLf + texts_.Msg_Please_Verify_Selection_Text_01,
                  platform::MsgStyleExclamation);
        return WatchEdit::Refused;
    }
    // An entry watches only an indicator the dialog offers: any other name (a typed one
    // the list does not hold) never has a value, and the watchlist would show "NA" for it.
    if (!findWatchIndicator(indicator.trimmed())) {
        msg_.Show(texts_.Msg_Wrong_Entry_Header,
                  texts_.Msg_Wrong_Entry_Text_01 + indicator.trimmed() + kCrLf + texts_.Msg_Wrong_Entry_Text_02,
                  platform::MsgStyleInformation);
        return WatchEdit::Refused;
    }
    // Lower is parsed first, so a bad lower box stops the add before the upper box is read.
    const std::optional<double> lower = threshold(lowerText, Box_Names.Text_ADD_NEW_Untere);
    if (!lower) return WatchEdit::Refused;
    const std::optional<double> upper = threshold(upperText, Box_Names.Text_ADD_NEW_Obere);
    if (!upper) return WatchEdit::Refused;
    // Equal thresholds are accepted: 10 and 10 pass, while 12 and 10 are refused.
    if (*lower > *upper) {
        msg_.Show(texts_.Msg_Invalid_Treshold_Header, texts_.Msg_Invalid_Treshold_Text_01,
                  platform::MsgStyleInformation);
        return WatchEdit::Refused;
    }
    // The default path becomes the current one before the write, and stays so even when the append
    // fails.
    if (shell_.Watchlist_File_Path.trimmed().isEmpty())
        shell_.Watchlist_File_Path = Watchlist_Folder() + QStringLiteral("Meine_Stockliste.List");
    // The line holds the normalised symbol, the name as Watch_Name_Text gives it, the upper-cased
    // indicator and both thresholds in numberText's form, not as typed.
    const QString line = recordLine({stored, Watch_Name_Text(name), indicator.trimmed().toUpper(),
                                     platform::numberText(*lower), platform::numberText(*upper)});
    if (!said(appendRecordLine(files_, shell_.Watchlist_File_Path, line, "Add_Watchlist_Entry"),
                 shell_.Watchlist_File_Path))
        return WatchEdit::NotWritten;
    // Reading the file again brings memory and Watch_Last_Index in line with the file, including
    // the appended line.
    Load_Watchlist_File(shell_.Watchlist_File_Path);
    view_->Show_Watchlist();
    return WatchEdit::Stored;
}

void Watchlist::Load_Watchlist_Of_Setting() {
    // The path may come back empty or name a missing file. It becomes current anyway, but entries
    // are loaded only when the file exists.
    shell_.Watchlist_File_Path = settings_.Setting(kSettingsSection, kWatchlistSetting);
    if (files_.File_Exists(shell_.Watchlist_File_Path)) {
        Load_Watchlist_File(shell_.Watchlist_File_Path);
        view_->Show_Watchlist();
    }
}

void Watchlist::Store_Watchlist_Setting() {
    settings_.Save_Setting(kSettingsSection, kWatchlistSetting, shell_.Watchlist_File_Path.trimmed());
}

// Without a file at the current path, the edit stays in memory only and Stored is returned.
WatchEdit Watchlist::storeEdit() {
    const QString& path = shell_.Watchlist_File_Path;
    bool stored = true;
    if (files_.File_Exists(path)) {
        stored = Save_Watchlist_File(path);
        // The rows show what the file holds, not an edit it did not take.
        if (!stored) Load_Watchlist_File(path);
    }
    view_->Show_Watchlist();
    return stored ? WatchEdit::Stored : WatchEdit::NotWritten;
}

WatchEdit Watchlist::Set_Indicator(int k, const QString& indicator) {
    if (k < 0 || k >= count()) return WatchEdit::Refused;
    // The name is stored as passed, then the whole file is rewritten from memory.
    Watch_Indicators[k] = indicator;
    return storeEdit();
}

WatchEdit Watchlist::Set_Lower_Threshold(int k, const QString& lowerBox, const QString& upperBox) {
    if (k < 0 || k >= count()) return WatchEdit::Refused;
    // Both boxes are parsed because the test compares them, but only the lower value is stored.
    const std::optional<double> lower = threshold(lowerBox, Box_Names.Text_untere_Schwelle);
    if (!lower) return WatchEdit::Refused;
    const std::optional<double> upper = threshold(upperBox, Box_Names.Text_obere_Schwelle);
    if (!upper) return WatchEdit::Refused;
    // Made before the test because the message shows it in the same form as the stored text.
    const QString lowerText = platform::numberText(*lower);
    if (*lower > *upper) {
        msg_.Show(texts_.Msg_Wrong_Lower_Treshold_Header,
                  texts_.Msg_Wrong_Lower_Treshold_Text_01 + lowerText + kCrLf +
                      texts_.Msg_Wrong_Lower_Treshold_Text_02 + kCrLf + platform::numberText(*upper) + kCrLf +
                      texts_.Msg_Wrong_Lower_Treshold_Text_03,
                  platform::MsgStyleInformation);
        return WatchEdit::Refused;
    }
    Watch_Lower_Thresholds[k] = lowerText;
    return storeEdit();
}

WatchEdit Watchlist::Set_Upper_Threshold(int k, const QString& lowerBox, const QString& upperBox) {
    if (k < 0 || k >= count()) return WatchEdit::Refused;
    // Mirrors Set_Lower_Threshold with the upper box parsed first; only the upper value is stored.
    const std::optional<double> upper = threshold(upperBox, Box_Names.Text_obere_Schwelle);
    if (!upper) return WatchEdit::Refused;
    const std::optional<double> lower = threshold(lowerBox, Box_Names.Text_untere_Schwelle);
    if (!lower) return WatchEdit::Refused;
    if (*lower > *upper) {
        msg_.Show(texts_.Msg_Invalid_Treshold_Header, texts_.Msg_Invalid_Treshold_Text_01,
                  platform::MsgStyleInformation);
        return WatchEdit::Refused;
    }
    Watch_Upper_Thresholds[k] = platform::numberText(*upper);
    return storeEdit();
}

WatchRemoval Watchlist::Remove_Entry(int k) {
    // Without a current file or with an index outside the entries nothing happens.
    if (shell_.Watchlist_File_Path.isEmpty() || k < 0 || k >= count()) return WatchRemoval::Nothing;
    const QString symbol = Watch_Symbols[k].trimmed();
    // The question defaults to No, and any answer but Yes keeps the entry.
    if (msg_.Show(texts_.Msg_Warning_Data_Will_Be_Deleted_Header, symbol, platform::MsgStyleQuestionDefaultNo) !=
        platform::MsgAnswerYes) {
        msg_.Show(texts_.Msg_Delete_No_Data_Header, texts_.Msg_Delete_No_Data_Text_01, platform::MsgStyleInformation);
        return WatchRemoval::Kept;
    }
    // The only entry goes with its file, unless the file holds skipped lines too.
    if (count() == 1 && Skipped_Lines.isEmpty()) {
        msg_.Show(texts_.Msg_Watchlist_Will_Be_Deleted_Header, texts_.Msg_Watchlist_Will_Be_Deleted_Text,
                  platform::MsgStyleInformation);
        if (!said(deleteRecordFile(files_, shell_.Watchlist_File_Path, "Remove_Watchlist_Entry"),
                     shell_.Watchlist_File_Path))
            return WatchRemoval::NotWritten;
        // The file is gone, so memory is emptied directly instead of being read again. This path
        // does not ask the view to show the list.
        clear();
        Watch_Last_Index = -1;
        return WatchRemoval::FileDeleted;
    }
    // The file is rewritten without k; memory follows by the reload below.
    if (!Save_Watchlist_Without_Entry(k)) return WatchRemoval::NotWritten;
    msg_.Show(texts_.Msg_Delete_Data_Header, texts_.Msg_Delete_Data_Text_01 + symbol, platform::MsgStyleInformation);
    // The watchlist shown is read again, not the one the setting names (the user may
    // have loaded another since the window opened).
    Load_Watchlist_File(shell_.Watchlist_File_Path);
    view_->Show_Watchlist();
    return WatchRemoval::Removed;
}

std::optional<QString> Watchlist::Load_Chosen_Watchlist(const QString& chosenName) {
    const QString name = chosenName.trimmed();
    // An empty choice does nothing and shows nothing.
    if (name.isEmpty()) return std::nullopt;
    if (!files_.File_Exists(name)) {
        msg_.Show(texts_.Msg_Watchlist_Not_Available_Header, texts_.Msg_Watchlist_Not_Available_Text_01,
                  platform::MsgStyleInformation);
        return std::nullopt;
    }
    // Path and setting change only after the file is found to exist.
    shell_.Watchlist_File_Path = name;
    settings_.Save_Setting(kSettingsSection, kWatchlistSetting, name);
    Load_Watchlist_File(name);
    view_->Show_Watchlist();
    // "/DATA/STOCKWATCHER/Meine_Stockliste.List" gives the title "Watchlist -
    // Meine_Stockliste.List".
    return QStringLiteral("Watchlist - ") + QFileInfo(name).fileName();
}

bool Watchlist::Save_Watchlist_As(const QString& chosenName) {
    const QString name = chosenName.trimmed();
    if (name.isEmpty()) {
        msg_.Show(texts_.Msg_Invalid_Filename_Header,
                  texts_.Msg_Invalid_Filename_Text_01 + kCrLf + texts_.Msg_Wrong_Entry_Text_02,
                  platform::MsgStyleInformation);
        return false;
    }
    // An existing file is overwritten only after a Yes; the question defaults to No.
    if (files_.File_Exists(name) &&
        msg_.Show(texts_.Msg_File_Already_Exist_Header,
                  texts_.Msg_File_Already_Exist_Text_01 + kCrLf + texts_.Msg_File_Already_Exist_Text_02,
                  platform::MsgStyleQuestionDefaultNo) != platform::MsgAnswerYes)
        return false;
    // Path and setting switch to the new file only after a successful write. The entries in memory
    // stay as they are, now matching the new file.
    if (!Save_Watchlist_File(name)) return false;
    shell_.Watchlist_File_Path = name;
    settings_.Save_Setting(kSettingsSection, kWatchlistSetting, name);
    view_->Show_Watchlist();
    return true;
}

}  // namespace depot
