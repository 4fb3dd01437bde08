#pragma once
// The watchlist module: the entries of the current watchlist in memory, the watchlist
// file's reader and writers, and the edits of the watchlist window and its add dialog
// (append an entry, change an entry's indicator or thresholds, remove an entry, load and
// save as). The rows the window shows are computed by WatchEvaluation.h; the window shows
// them when the module asks through WatchlistView.
#include <QString>
#include <QStringList>
#include <optional>

#include "depot/RecordFiles.h"
#include "depot/WatchlistEntries.h"

class FileServices;
class LanguageTexts;
class ProgramSettings;
struct ShellState;
namespace platform {
class MessageBoxService;
}

namespace depot {

class WatchlistView {
public:
    virtual ~WatchlistView() = default;
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }
    // The entries changed: fill the rows again (Show_Watchlist).
    virtual void Show_Watchlist() {}
};

// The threshold boxes as a message names them: the captions beside them, which the windows
// set once their texts are applied.
struct WatchBoxNames {
    QString Text_ADD_NEW_Untere = QStringLiteral("Untere Schwelle");
    QString Text_ADD_NEW_Obere = QStringLiteral("Obere Schwelle");
    QString Text_untere_Schwelle = QStringLiteral("unten");
    QString Text_obere_Schwelle = QStringLiteral("oben");
};

// What the add dialog's CMD_ADD_STOCK and the threshold edits end with.
enum class WatchEdit { Stored, Refused, NotWritten };
// What a removal ended with: FileDeleted means the window closes.
enum class WatchRemoval { Nothing, Removed, Kept, FileDeleted, NotWritten };

class Watchlist : public WatchlistEntries {
public:
    Watchlist(FileServices& files, ProgramSettings& settings, ShellState& shell, platform::MessageBoxService& msg,
              const LanguageTexts& texts);

    void setView(WatchlistView* view) { view_ = view ? view : &defaultView_; }

    int Watch_Last_Index = -1;
    QList<int> Malformed_Lines;  // of the last file read (1-based)
    // The text behind the number of entries in the window's count label; the window's
    // language texts fill it (empty until a language file held its key).
    QString Txt_Watchlist_Amount_Label;

    // The current watchlist file is the shell's Watchlist_File_Path.
    QString Watchlist_File_Path() const;
    // program folder/DATA/STOCKWATCHER/.
    QString Watchlist_Folder() const;

    // Reads the file into the entries. A missing file shows Msg_File_Not_Available_... with
    // the path and leaves the entries as they are.
    bool Load_Watchlist_File(const QString& path);
    // Rewrites the file with every entry (the names as Watch_Name_Text stores them). False
    // for an empty path or a failed write, which the not-written message says (every write
    // of a watchlist is one the user asked for; so do the append and the removal below).
    bool Save_Watchlist_File(const QString& path);
    // Rewrites the current file without entry k; the entries in memory stay.
    bool Save_Watchlist_Without_Entry(int k);

    // --- The add dialog -------------------------------------------------------------------
    // CMD_ADD_STOCK: refuses an empty symbol or one that is no share symbol
    // (Msg_No_Stock_Chosen_...), an indicator that is none of the 68 names (Msg_Wrong_Entry_...
    // naming it), then reads the lower and the upper threshold, each once with the one
    // reading (depot/BoxRules.h: signed decimal numbers), and refuses one that is empty, no
    // number or larger in size than numberlimits::kLargestPrice (the message names its box,
    // Box_Names), and a lower threshold above the upper one (Msg_Invalid_Treshold_...). The
    // two edits below read their boxes so too. Appends symbol (upper case), the name
    // (Watch_Name_Text), the indicator (upper case) and the two thresholds read, in the
    // program's plain number form, to the current file (without a current file:
    // DATA/STOCKWATCHER/Meine_Stockliste.List, which becomes current), then reads the file
    // and shows it.
    WatchEdit Add_Entry(const QString& symbol, const QString& name, const QString& indicator,
                        const QString& lowerThreshold, const QString& upperThreshold);

    // --- The watchlist window -------------------------------------------------------------
    // Form Load: Watchlist_File_Path = _Programm/Dateiname_Watchlist; read it when it exists.
    void Load_Watchlist_Of_Setting();
    // CMD_OK: stores the trimmed path as _Programm/Dateiname_Watchlist.
    void Store_Watchlist_Setting();
    // Combo_Indikator(i) Click: entry k watches the indicator; saved at once when the file
    // exists.
    WatchEdit Set_Indicator(int k, const QString& indicator);
    // Text_untere_Schwelle(i) LostFocus with the texts of the row's two boxes: the lower,
    // then the upper is read (a refusal names its box), and the edit is refused with
    // Msg_Wrong_Lower_Treshold_... when the upper is below the lower; otherwise the lower
    // threshold read is stored (and saved when the file exists).
    WatchEdit Set_Lower_Threshold(int k, const QString& lowerText, const QString& upperText);
    // Text_obere_Schwelle(i) LostFocus: the upper, then the lower is read, and the edit is
    // refused with Msg_Invalid_Treshold_... when the lower is above the upper; otherwise the
    // upper threshold read is stored.
    WatchEdit Set_Upper_Threshold(int k, const QString& lowerText, const QString& upperText);

    // The windows set them from their captions once their texts are applied.
    WatchBoxNames Box_Names;
    // IMG_Löschen(i): asks first (Msg_Warning_Data_Will_Be_Deleted_Header with the symbol).
    // Yes: the entry is removed from the file (the only entry of a file without skipped
    // lines: the file is deleted after
    // Msg_Watchlist_Will_Be_Deleted_..., and the window closes) and Msg_Delete_Data_... says
    // so; No: Msg_Delete_No_Data_.... Then the current file is read again and shown; the
    // window refreshes the main window's tree.
    WatchRemoval Remove_Entry(int k);
    // MENU_WATCHLIST_LOAD with the chosen file: reads it, stores the setting and gives the
    // window caption ("Watchlist - " & file name); nullopt when nothing was loaded.
    std::optional<QString> Load_Chosen_Watchlist(const QString& chosenName);
    // MENU_WATCHLIST_SAVE with the chosen file: refuses an empty name, asks before an
    // existing file is replaced, writes the entries under the name as chosen and makes it
    // current.
    bool Save_Watchlist_As(const QString& chosenName);

private:
    // Writes the entries to the current file when it exists (edits of a watchlist without
    // a file stay in memory) and shows the rows; after a failed write they are read again
    // from the file.
    WatchEdit storeEdit();
    // The file's text of the entries without entry 'leaveOut' (-1: none).
    QString storedText(int leaveOut) const;
    // Says that the file could not be written when 'written' is false; gives 'written'.
    bool said(bool written, const QString& path);
    // A threshold box's number; a refusal is said naming the box.
    std::optional<double> threshold(const QString& text, const QString& boxName);

    FileServices& files_;
    ProgramSettings& settings_;
    ShellState& shell_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    WatchlistView defaultView_;
    WatchlistView* view_ = &defaultView_;
    MalformedLineReport malformedReport_;
};

}  // namespace depot
