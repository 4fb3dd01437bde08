/*
 * Keeps the current depot's positions in memory and handles every read and write of its file. The
 * commands find the file path through the shell state and the stored setting, and they write
 * through the record-file helpers. A failed write is reported through said, and each command then
 * reloads with Load_Depot_File, which refreshes the positions, Depot_Last_Index and the view. A
 * removal needs Depot_Row_Index set, and the positions loaded from the current file, before
 * Save_Depot_Without_Entry runs.
 */
#include "depot/Depot.h"

#include <QFileInfo>

#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"

namespace depot {
namespace {

// The settings section and key that hold the current depot path; an empty value makes
// Load_Depot_Of_Setting fall back to the default depot.
const QString kSettingsSection = QStringLiteral("_Programm");
const QString kDepotSetting = QStringLiteral("Dateiname_Depot");
// A chosen name that is only this extension, in any letter case, carries no file name and is
// refused by Load_Chosen_Depot and Save_Depot_As.
const QString kDepotExtension = QStringLiteral(".KVE");
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

bool Depot::said(bool written, const QString& path) {
    return Say_If_Not_Written(written, msg_, texts_, files_, path);
}

Depot::Depot(FileServices& files, ProgramSettings& settings, ShellState& shell, platform::MessageBoxService& msg,
             const LanguageTexts& texts)
    : files_(files), settings_(settings), shell_(shell), msg_(msg), texts_(texts) {}

QString Depot::Depot_File_Path() const { return shell_.Depot_File_Path; }

QString Depot::Default_Depot_Path() const { return files_.App_Path() + QStringLiteral("/DATA/DEPOT/Depot.KVE"); }

QString Depot::Writable_Depot_Path() {
    // The path is tested trimmed, so a path of blanks also counts as empty; a path that is not
    // empty is returned as stored, untrimmed.
    if (shell_.Depot_File_Path.trimmed().isEmpty()) shell_.Depot_File_Path = Default_Depot_Path();
    return shell_.Depot_File_Path;
}

bool Depot::Load_Depot_File(const QString& path) {
    if (!files_.File_Exists(path)) {
        // Everything read before is dropped, so no writer can later put another file's positions
        // under this path.
        clear();
        Depot_Last_Index = -1;
        Malformed_Lines.clear();
        view_->Show_No_Depot();
        return false;
    }
    view_->Set_Wait_Cursor(true);
    // readRecordFile fills the positions through the DepotPositions base and returns the line
    // numbers it skipped; the wait cursor is on only around the read.
    Malformed_Lines =
        readRecordFile(files_, path, static_cast<DepotPositions&>(*this), malformedReport_, "Load_Depot_File");
    // With three positions read this is 2; with none it is -1.
    Depot_Last_Index = count() - 1;
    view_->Set_Wait_Cursor(false);
    view_->Show_Depot_List();
    return true;
}

bool Depot::Save_Depot_File(const QString& path) {
    return said(rewriteRecordFile(files_, path, text(), "Save_Depot_File"), path);
}

bool Depot::Save_Depot_Without_Entry() {
    // The row must lie within the positions last loaded. With 3 positions, rows 0 to 2 pass and
    // row 3 is refused, and a Depot_Last_Index older than the current count is refused too.
    if (Depot_Row_Index < 0 || Depot_Row_Index > Depot_Last_Index || Depot_Last_Index >= count()) return false;
    // The only position goes with its file, unless the file holds skipped lines too.
    if (Depot_Last_Index == 0 && Skipped_Lines.isEmpty()) {
        // The setting is emptied only after the delete succeeds, so a failed delete leaves the
        // setting naming the file.
        if (!said(Delete_Depot_File(), shell_.Depot_File_Path)) return false;
        settings_.Save_Setting(kSettingsSection, kDepotSetting, QString());
        return true;
    }
    const QString path = Writable_Depot_Path();
    // text(Depot_Row_Index) is the file's text without that row.
    if (!said(rewriteRecordFile(files_, path, text(Depot_Row_Index), "Save_Depot_Without_Entry"), path))
        return false;
    // The path stored is the one written, which is the default when the current path was empty.
    settings_.Save_Setting(kSettingsSection, kDepotSetting, path.trimmed());
    return true;
}

bool Depot::Delete_Depot_File() { return deleteRecordFile(files_, shell_.Depot_File_Path, "Delete_Depot_File"); }

bool Depot::Append_Depot_Position(const QStringList& nineFields) {
    // The default may become the current path here, before the line is appended.
    const QString path = Writable_Depot_Path();
    return said(appendRecordLine(files_, path, recordLine(nineFields), "Append_Depot_Position"), path);
}

void Depot::Load_Depot_Of_Setting() {
    // Until the list has once been closed the setting is missing (and removing the last
    // position empties it), while buying writes the default depot: that depot is shown
    // then, not an empty list beside a depot file.
    const QString stored = settings_.Setting(kSettingsSection, kDepotSetting).trimmed();
    shell_.Depot_File_Path = stored.isEmpty() ? Default_Depot_Path() : stored;
    Load_Depot_File(shell_.Depot_File_Path);
}

void Depot::Store_Depot_Setting() {
    settings_.Save_Setting(kSettingsSection, kDepotSetting, shell_.Depot_File_Path.trimmed());
}

bool Depot::Remove_Position(int k) {
    if (k < 0 || k >= count()) return false;
    // Save_Depot_Without_Entry reads the row from Depot_Row_Index, so it is set before the
    // question is asked.
    Depot_Row_Index = k;
    const int answer = msg_.Show(texts_.Msg_Warning_Data_Will_Be_Deleted_Header,
                                 texts_.Msg_Warning_Data_Will_Be_Deleted_Text_01 + Depot_Symbols[k].trimmed(),
                                 platform::MsgStyleQuestionDefaultNo);
    if (answer != platform::MsgAnswerYes) {
        msg_.Show(texts_.Msg_Data_Not_Delteted_Header, texts_.Msg_Data_Not_Delteted_Text_01,
                  platform::MsgStyleInformation);
        return false;
    }
    // The file is read again first, so the position removed is the one the row showed
    // in the file as it is now.
    Load_Depot_File(shell_.Depot_File_Path);
    // If the reloaded file now holds fewer than k+1 positions, the range check refuses the removal
    // and nothing is written.
    const bool removed = Save_Depot_Without_Entry();
    // The second read shows the file as it now is, whether the removal succeeded or not.
    Load_Depot_File(shell_.Depot_File_Path);
    return removed;
}

std::optional<QString> Depot::Sale_Heading(int k) {
    if (k < 0 || k >= count()) return std::nullopt;
    // Depot_Sell_Index is set even when the position turns out to be sold.
    Depot_Sell_Index = k;
    if (!isOpen(k)) {
        msg_.Show(texts_.Msg_Depot_Stock_Already_Deleted_Header,
                  texts_.Msg_Depot_Stock_Already_Deleted_Text_01 + Depot_Symbols[k] +
                      texts_.Msg_Depot_Stock_Already_Deleted_Text_02 + Depot_Sell_Dates[k],
                  platform::MsgStyleInformation);
        return std::nullopt;
    }
    return texts_.Txt_You_Decided_To_Buy_Stocks_Text_01 + Depot_Symbols[k] + kCrLf +
           texts_.Txt_You_Decided_To_Buy_Stocks_Text_02;
}

std::optional<QString> Depot::Load_Chosen_Depot(const QString& chosenName) {
    const QString name = chosenName.trimmed();
    // An empty name or a bare ".kve" loads nothing and shows no message.
    if (name.isEmpty() || name.compare(kDepotExtension, Qt::CaseInsensitive) == 0) return std::nullopt;
    if (!files_.File_Exists(name)) {
        msg_.Show(texts_.Msg_Depot_Not_Available_Header, texts_.Msg_Depot_Not_Available_Text_01,
                  platform::MsgStyleInformation);
        return std::nullopt;
    }
    // The current path changes only for a file that exists; the caption shows the file name
    // without its folder.
    shell_.Depot_File_Path = name;
    Load_Depot_File(name);
    return QStringLiteral("Depot-Overview - ") + QFileInfo(name).fileName();
}

bool Depot::Save_Depot_As(const QString& chosenName) {
    // The title serves only to detect a missing name: "C:/x/Mine" gives "Mine.KVE". The file
    // written is chosenName exactly as given, without the extension added.
    QString title = QFileInfo(chosenName).fileName();
    if (!title.endsWith(kDepotExtension, Qt::CaseInsensitive)) title += kDepotExtension;
    // An empty file name leaves the title as ".KVE", which is refused.
    if (title.compare(kDepotExtension, Qt::CaseInsensitive) == 0) {
        msg_.Show(texts_.Msg_No_Filename_Header,
                  texts_.Msg_No_Filename_Text_01 + kCrLf + texts_.Msg_Wrong_Entry_Text_02,
                  platform::MsgStyleInformation);
        return false;
    }
    // Whether the file existed decides both the replace question and whether the saved message
    // appears afterwards.
    const bool replacing = files_.File_Exists(chosenName);
    if (replacing && msg_.Show(texts_.Msg_File_Already_Exist_Header,
                               texts_.Msg_File_Already_Exist_Text_01 + kCrLf + texts_.Msg_File_Already_Exist_Text_02,
                               platform::MsgStyleQuestionDefaultNo) != platform::MsgAnswerYes)
        return false;
    // The current path changes only once the depot is written under the new name.
    if (!Save_Depot_File(chosenName)) return false;
    shell_.Depot_File_Path = chosenName;
    Load_Depot_File(chosenName);
    // The saved message appears only for a new file, because replacing an existing one was already
    // confirmed.
    if (!replacing)
        msg_.Show(texts_.Msg_Depot_Was_Saved_Header, texts_.Msg_Depot_Was_Saved_Text_01 + chosenName,
                  platform::MsgStyleInformation);
    return true;
}

}  // namespace depot
