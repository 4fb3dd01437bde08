#pragma once
// Portfolios, sector lists and the index names: the list in memory that the last
// Load_Portfolio_File left, the routines that read and rewrite the list files, and the
// filling of the windows that show them (through PortfolioListsView).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/Steps.h"

class FileServices;
class LanguageTexts;
namespace platform {
class MessageBoxService;
}

// What the portfolio routines show in the main window. The other windows they fill (the
// portfolio selection, the simulation window's list, the portfolio table) are reached
// through the steps of PortfolioLists.
class PortfolioListsView {
public:
    virtual ~PortfolioListsView() = default;
    // The wait cursor while a list file is read or written.
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }

    // Frm_MAIN: Label_AMT_STOCKS, Label_AktienSymbol, Label_PortfolioName, and the full
    // path ("SECTORS\TECHNOLOGY\Software") of the node selected in TreeView_Portfolio.
    virtual void Set_Label_AMT_STOCKS(const QString& text) { (void)text; }
    virtual QString Label_AktienSymbol() { return QString(); }
    virtual void Set_Label_AktienSymbol(const QString& text) { (void)text; }
    virtual void Set_Label_PortfolioName(const QString& text) { (void)text; }
    virtual QString Selected_Portfolio_Node_Path() { return QString(); }
};

class PortfolioLists {
public:
    // The message texts are read from 'texts' when a message is shown.
    PortfolioLists(FileServices& files, platform::MessageBoxService& msg, const LanguageTexts& texts);

    // The list last loaded: entries 0..Portfolio_Count-1 in file order (the list holds
    // exactly Portfolio_Count entries).
    QStringList Portfolio_Symbols;
    int Portfolio_Count = 0;
    // The symbol,name pairs of Indices.List, 0..Index_Name_Count-1.
    QStringList Index_Name_Symbols;
    QStringList Index_Name_Texts;
    int Index_Name_Count = 0;

    QString Indices_List_File;             // program folder/DATA/Indices.List
    QString Portfolio_List_Relative_Path;  // "PORTFOLIOS\<name>.List" or "SECTORS\<sector>\<list>.List"
    QString Index_Display_Name;            // result of Get_Index_Display_Name
    QString Saved_Main_Symbol;             // Label_AktienSymbol kept while the table opens

    // Fetches the key figures and the industry of a share that is added to a portfolio
    // (Fetch_Stock_Key_Figures, Fetch_Industry); the web module plugs it in.
    platform::StepList steps{"PortfolioLists"};
    platform::Step<void(const QString& symbol)> Fetch_Key_Figures_Step{steps, "Fetch_Key_Figures_Step"};
    // Frm_PORTFOLIO_AUSWAHL: Combo_Index filled with the names in order (its text kept);
    // its text; and the chosen portfolio: Label_INDEX, List_Stocks_of_Portfolio filled with
    // the entries, label_Portfolio_Stock_amount.
    platform::Step<void(const QStringList& names)> Fill_Selection_Combo_Index_Step{steps,
                                                                                   "Fill_Selection_Combo_Index_Step"};
    platform::Step<QString()> Selection_Combo_Index_Text_Step{steps, "Selection_Combo_Index_Text_Step"};
    platform::Step<void(const QString& labelIndex, const QStringList& stocks, const QString& stockAmount)>
        Show_Selection_Portfolio_Step{steps, "Show_Selection_Portfolio_Step"};
    // Frm_SIMULATION: Combo_Index filled with the names in order (when the window exists).
    platform::Step<void(const QStringList& names)> Fill_Simulation_Combo_Index_Step{steps,
                                                                                    "Fill_Simulation_Combo_Index_Step"};
    // Frm_PORTFOLIO_LISTE: load the window (its load builds the table from the list in
    // memory), show it on top, then set Label_Stammaktien and the text of Combo_Index.
    platform::Step<void(const QString& labelStammaktien, const QString& comboIndexText)> Show_Portfolio_Table_Step{
        steps, "Show_Portfolio_Table_Step"};

    void setView(PortfolioListsView* view) { view_ = view ? view : &defaultView_; }

    // program folder/DATA/ and the files in it.
    QString Data_Folder() const;
    // DATA/PORTFOLIOS/<name>.List for a name (trimmed) that is one safe file name, else ""
    // (also for an empty name, whose path would be the template's, and for a name holding
    // "\" or "/", which names no portfolio file).
    QString Portfolio_File_Path(const QString& name) const;
    // The template copied for every new portfolio: DATA/PORTFOLIOS/.List.
    QString Portfolio_Template_File() const;
    // The full path of a path relative to Data_Folder written with "\" ("SECTORS\A\B.List");
    // "" when one of its names is not a safe file name.
    QString Data_File_Path(const QString& relativePath) const;

    // Reads the list file into Portfolio_Symbols, then Indices_List_File into the index
    // name pairs (none when it is missing), and shows the count in Label_AMT_STOCKS.
    void Load_Portfolio_File(const QString& path);
    // The writers and the deletion below are what the user asked for: a failure is said
    // with the not-written message (and logged) and gives false.
    // Rewrites the portfolio's list from Portfolio_Symbols without the entry at 'position'.
    bool Save_Portfolio_Without_Stock(int position, const QString& portfolioName);
    // Appends the symbol to the portfolio's list unless Portfolio_Symbols holds it in any
    // letter case (then the already-in-portfolio message). Portfolio_Symbols is not changed.
    bool Add_Stock_To_Portfolio(const QString& symbol, const QString& portfolioName);
    // The already-in-portfolio message when Portfolio_Symbols holds the symbol in any
    // letter case; false (no message) otherwise.
    bool Refuse_Stock_Already_In_Portfolio(const QString& symbol);
    // Writes the index members (in page order) to the list file at the path relative to
    // Data_Folder, leaving out entries that are empty after trimming.
    bool Save_Index_Composition(const QString& relativePath, const QStringList& members);
    // Deletes the file when it exists; false when it exists and could not be deleted.
    bool Delete_File_If_Exists(const QString& path);
    // Copies the template list to the portfolio's list file (replacing it); false when the
    // template is missing or the copy fails.
    bool Create_Portfolio_From_Template(const QString& portfolioName);

    // The portfolio names: the "^..." list files of DATA/PORTFOLIOS without ".List", in
    // the listing's order (other files name no portfolio).
    QStringList Portfolio_Names();
    // The portfolio names into the combos of the portfolio selection and the simulation
    // windows.
    void Fill_Portfolio_Combos();
    // Shows the portfolio in the selection window when its list file exists.
    void Show_Portfolio_In_Selection(const QString& portfolioName);
    // A portfolio chosen in a window's list (the realtime board, the tile map): its list
    // file (name trimmed) is loaded when it exists; otherwise the no-file warning, and the
    // list in memory stays as it was.
    bool Load_Chosen_Portfolio(const QString& portfolioName);
    // The warning that the portfolio has no list file.
    void Show_No_File_For_Index(const QString& portfolioName);
    // The entries of the portfolio's own list file as it is now (name trimmed), read as
    // every list file is read; nullopt when the name is no safe name or the file is missing.
    // A window that names its portfolio (the realtime board, the tile map) shows these, never
    // the list in memory, which the tree and the other windows load anew.
    std::optional<QStringList> Read_Portfolio_List(const QString& portfolioName) const;
    // Loads the portfolio's (or the selected sector list's) file and opens the portfolio
    // table window for it; a missing file is reported.
    void Open_Portfolio_List_Window(const QString& listName);
    // The file-not-available message (error icon) for the file at the path.
    void Show_File_Not_Available(const QString& path);
    // Index_Display_Name = the display name of the index symbol, or "Unbekannt".
    void Get_Index_Display_Name(const QString& symbol);

private:
    // Says that the file could not be written when 'written' is false; gives 'written'.
    bool said(bool written, const QString& path);

    FileServices& files_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    PortfolioListsView defaultView_;
    PortfolioListsView* view_ = &defaultView_;
};
