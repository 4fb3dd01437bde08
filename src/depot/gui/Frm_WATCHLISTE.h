#pragma once
// The watchlist window "Watchliste": the current watchlist ten entries at a time. Per entry
// the user changes the watched indicator and the two thresholds (each change is saved at
// once), removes the entry or opens the share's chart; the menu loads another watchlist or
// saves this one under a new name; OK and Abbruch close it and refill the main window's
// watchlist tree. The watchlist module reads and writes the file; this window shows the
// rows it evaluates (it is the module's view while it exists).
#include <array>
#include <vector>

#include "depot/WatchEvaluation.h"
#include "depot/Watchlist.h"
#include "depot/gui/DepotDialog.h"
#include "depot/gui/DepotModules.h"
#include "depot/gui/DepotWidgets.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

class Frm_WATCHLISTE : public DepotDialog, public depot::WatchlistView {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    Frm_WATCHLISTE(const DepotModules& modules, DepotWindowsHost& host);
    ~Frm_WATCHLISTE() override;

    // Texts, centred, the indicator lists, then the watchlist the setting
    // _Programm/Dateiname_Watchlist names, when that file exists.
    void Form_Load();

    // --- Handlers ---
    void VScroll1_Change() { Show_Watchlist(); }
    void Label_Symbol_Click(int row);
    void Combo_Indikator_Click(int row);
    void Text_untere_Schwelle_LostFocus(int row);
    void Text_obere_Schwelle_LostFocus(int row);
    void IMG_Löschen_Click(int row);
    void MENU_WATCHLIST_LOAD_Click();
    void MENU_WATCHLIST_SAVE_Click();
    void CMD_ADD_STOCK_TO_WATCHLIST_Click();
    void CMD_OK_Click();
    void CMD_Abbruch_Click();

    // The file dialog of the load and save-as commands; a test puts its choice here.
    depotwidgets::FileChooser Choose_Watchlist_To_Load;
    depotwidgets::FileChooser Choose_Watchlist_To_Save;

    int Watch_Scroll_Offset = 0;
    QString Watchlist_Name;

    // --- Controls ---
    QMenuBar* Menu_Bar;
    QMenu* MENU_Watchliste;
    QAction* MENU_WATCHLIST_LOAD;
    QAction* MENU_WATCHLIST_SAVE;
    QLabel* Label_Header;
    QLabel* Label_StockWatcherName;
    QLabel* Label_DUM_Watchlist_AMOUNT;
    QGroupBox* Frame_Stockwatcher;
    QLabel* Label_DUM_Admin;
    QLabel* Label_DUM_SYMBOL;
    QLabel* Label_DUM_STOCKNAME;
    QLabel* Label_DUM_INDIKATOR;
    QLabel* Label_DUM_UNTEN;
    QLabel* Label_DUM_OBEN;
    QLabel* IMG_LAST_VALUE;
    // Beyond the window's right edge and never filled.
    QLabel* Label_DUM_Minimum;
    QLabel* Label_DUM_Maximum;
    QLabel* Label_DUM_Min_Max_Versteckt;
    QScrollBar* VScroll1;
    std::array<depotwidgets::ClickLabel*, kRows> IMG_Löschen{};
    std::array<depotwidgets::ClickLabel*, kRows> Label_Symbol{};
    std::array<QLabel*, kRows> Label_Aktien_Name{};
    std::array<QComboBox*, kRows> Combo_Indikator{};
    std::array<QLineEdit*, kRows> Text_untere_Schwelle{};
    std::array<QLineEdit*, kRows> Text_obere_Schwelle{};
    std::array<QLabel*, kRows> Label_Last_Value{};
    std::array<QLabel*, kRows> Label_Minimum{};
    std::array<QLabel*, kRows> Label_Maximum{};
    depotwidgets::ClickLabel* CMD_ADD_STOCK_TO_WATCHLIST;
    QPushButton* CMD_OK;
    QPushButton* CMD_Abbruch;

    // depot::WatchlistView
    void Set_Wait_Cursor(bool waiting) override;
    void Show_Watchlist() override;

protected:
    void Detach_From_Modules() override;

private:
    void buildMenu();
    void buildList();
    void buildRow(int row);
    void connectHandlers();
    // The entry of a row: the row plus the scroll offset (0 while the bar is hidden).
    int entryOfRow(int row) const;
    // The red of a crossed threshold, as the last fill found it.
    void Colour_Thresholds(int row);
    // The ten rows from rows_: a row without an entry is hidden.
    void showRows();
    // After an edit that was stored: the main window's tree shows it at once.
    void Edited(depot::WatchEdit edit);

    DepotModules modules_;
    DepotWindowsHost& host_;
    bool viewAttached_ = true;
    std::vector<depot::WatchRow> rows_;
};
