#pragma once
// The depot module (DEPOT_Funktionen): the positions of the current depot in memory, the
// depot file's reader and writers, and the commands of the depot list window that change
// the file (remove a position, open the sale of a position, load, save as). The list
// window shows what the module read through DepotView; the rows and the evaluation it
// shows are computed by DepotList.h, buying and selling by DepotBuy.h and DepotSale.h.
#include <QString>
#include <QStringList>
#include <optional>

#include "depot/DepotPositions.h"
#include "depot/RecordFiles.h"

class FileServices;
class LanguageTexts;
class ProgramSettings;
struct ShellState;
namespace platform {
class MessageBoxService;
}

namespace depot {

// The depot list window as the module sees it. Until the window is built nothing is shown.
class DepotView {
public:
    virtual ~DepotView() = default;
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }
    // No depot file: hide Frame_Depot_Liste and Frame_DepotAuswertung, Label_Depot_Anzahl
    // "0 " & Txt_Depot_Amount_Label, Label_DepotName empty.
    virtual void Show_No_Depot() {}
    // A depot was read: show both frames and fill the rows and the evaluation
    // (Show_Depot_List with Depot_List_Rows and Depot_Evaluation of DepotList.h).
    virtual void Show_Depot_List() {}
};

class Depot : public DepotPositions {
public:
    Depot(FileServices& files, ProgramSettings& settings, ShellState& shell, platform::MessageBoxService& msg,
          const LanguageTexts& texts);

    void setView(DepotView* view) { view_ = view ? view : &defaultView_; }

    // Number of positions minus 1 (-1: none).
    int Depot_Last_Index = -1;
    // The position chosen for removal (row of the clicked image plus the scroll offset).
    int Depot_Row_Index = 0;
    // The position the sale dialog sells.
    int Depot_Sell_Index = 0;
    // Lines of the last file read that were skipped as malformed (1-based).
    QList<int> Malformed_Lines;
    // The text behind the number of positions in the list's count label; the list
    // window's language texts fill it (empty until a language file held its key).
    QString Txt_Depot_Amount_Label;

    // The current depot file is the shell's Depot_File_Path (start: DATA/DEPOT/Depot.KVE).
    QString Depot_File_Path() const;
    // program folder/DATA/DEPOT/Depot.KVE.
    QString Default_Depot_Path() const;
    // The path every writer uses: Depot_File_Path, or the default when it is empty (an
    // empty path never becomes a file name); the default then becomes the current path.
    QString Writable_Depot_Path();

    // Reads the file into the positions and shows the list. A missing file (or an empty
    // path) shows the empty depot and leaves no positions in memory, so nothing the list
    // does not show can be written back later. Returns whether a file was read.
    bool Load_Depot_File(const QString& path);
    // Rewrites the file with every position in order (none: an empty file), then the
    // skipped lines of the file read. False when the path is empty or the write failed
    // (logged, and said with the not-written message: every write of the depot is one the
    // user asked for, so this holds for the three writers and the removal below).
    bool Save_Depot_File(const QString& path);
    // Removes position Depot_Row_Index from the current file: the only position deletes
    // the file (when it holds no skipped lines) and stores an empty
    // _Programm/Dateiname_Depot; otherwise the file is
    // rewritten without it and the trimmed path stored. The positions in memory stay;
    // the caller reloads.
    bool Save_Depot_Without_Entry();
    bool Delete_Depot_File();
    // Adds a position's line after what the current file holds (creating the file).
    bool Append_Depot_Position(const QStringList& nineFields);

    // --- Commands of the depot list window --------------------------------------------
    // Form Load: Depot_File_Path = _Programm/Dateiname_Depot (the default depot while the
    // setting is empty), then Load_Depot_File.
    void Load_Depot_Of_Setting();
    // CMD_SCHLIESSEN: stores the trimmed Depot_File_Path as _Programm/Dateiname_Depot.
    void Store_Depot_Setting();
    // IMG_Löschen: asks whether position k shall be removed; Yes removes it and reloads,
    // No says that nothing was deleted. True when it was removed.
    bool Remove_Position(int k);
    // IMG_VERKAUFEN: Depot_Sell_Index = k. A sold position is reported and gives nullopt;
    // an open one gives the heading of the sale dialog (Label_AKTIEN_NAME).
    std::optional<QString> Sale_Heading(int k);
    // MENU_DEPOT_LADEN with the file chosen in the open dialog: loads it and gives the
    // window caption ("Depot-Overview - " & file name); nullopt when nothing was loaded
    // (no name, ".KVE", a missing file with its message).
    std::optional<QString> Load_Chosen_Depot(const QString& chosenName);
    // MENU_DEPOT_SPEICHERN with the file chosen in the save dialog: writes the depot under
    // that name (asking before an existing file is replaced) and loads it. True when
    // written.
    bool Save_Depot_As(const QString& chosenName);

private:
    // Says that the file could not be written when 'written' is false; gives 'written'.
    bool said(bool written, const QString& path);

    FileServices& files_;
    ProgramSettings& settings_;
    ShellState& shell_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    DepotView defaultView_;
    DepotView* view_ = &defaultView_;
    MalformedLineReport malformedReport_;
};

}  // namespace depot
