#pragma once
// The depot list "Depot-Übersicht": the positions of the current depot ten at a time with a
// scroll bar, each row evaluated against its buy data (current or sale price, days held,
// difference per piece and in sum, percent, target reached or not), the evaluation of the
// whole depot for open, sold and all positions, and the depot commands: load a depot file,
// save the depot under another name, buy a share, sell a row, remove a row, open a row's
// share in the chart, print the list, close. The depot module reads and writes the file;
// this window shows what it read (it is the module's view while it exists).
#include <array>

#include "depot/Depot.h"
#include "depot/ShareQuotes.h"
#include "depot/gui/DepotDialog.h"
#include "depot/gui/DepotModules.h"
#include "depot/gui/DepotWidgets.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

class Frm_DEPOT_LISTE : public DepotDialog, public depot::DepotView {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    Frm_DEPOT_LISTE(const DepotModules& modules, DepotWindowsHost& host);
    ~Frm_DEPOT_LISTE() override;

    // Texts, centred on the screen, then the depot the setting _Programm/Dateiname_Depot
    // names is read and shown.
    void Form_Load();

    // --- Handlers ---
    void VScroll1_Change();
    void Label_SYMBOL_Click(int row);
    void IMG_Löschen_Click(int row);
    void IMG_VERKAUFEN_Click(int row);
    void IMG_ADD_STOCK_TO_DEPOT_Click();
    void IMG_PRINT_Click();
    void MENU_DEPOT_LADEN_Click();
    void MENU_DEPOT_SPEICHERN_Click();
    void CMD_SCHLIESSEN_Click();

    // The file dialog of the load and save-as commands; a test puts its choice here.
    depotwidgets::FileChooser Choose_Depot_To_Load;
    depotwidgets::FileChooser Choose_Depot_To_Save;

    // The position in row 0 and the depot's name as the list shows them.
    int Depot_List_Scroll = 0;
    QString Depot_Name;

    // --- Controls ---
    QMenuBar* Menu_Bar;
    QMenu* MENU_Datei;
    QAction* MENU_DEPOT_LADEN;
    QAction* MENU_DEPOT_SPEICHERN;
    QLabel* Label_DUM_DEPOTNAME;
    QLabel* Label_DepotName;
    QLabel* Label_Depot_Anzahl;
    depotwidgets::ClickLabel* IMG_ADD_STOCK_TO_DEPOT;
    depotwidgets::ClickLabel* IMG_PRINT;
    QLabel* Label_Drucken;

    QGroupBox* Frame_Depot_Liste;
    QScrollBar* VScroll1;
    QLabel* Label_Header_Admin;
    QLabel* Label_Header_SYMBOL;
    QLabel* Label_Header_KAUF;
    QLabel* Label_Header_VERKAUF;
    QLabel* Label_Header_AUSWERTUNG;
    QLabel* Label_Header_KAUF_Datum;
    QLabel* Label_Header_KAUF_STK;
    QLabel* Label_Header_KAUF_Kurs;
    QLabel* Label_Header_KAUF_Summe;
    QLabel* Label_Header_VK_Datum;
    QLabel* Label_Header_VK_KURS;
    QLabel* Label_Header_VK_Summe;
    QLabel* Label_Header_AUSW_VK_MINUS_EK;
    QLabel* Label_Header_AUSW_PCT;
    QLabel* Label_Header_AUSW_Summe;
    QLabel* Label_HEADER_AUSW_TAGE;
    QLabel* Label_Header_AUSW_KURSZIEL;
    std::array<depotwidgets::ClickLabel*, kRows> IMG_Löschen{};
    std::array<depotwidgets::ClickLabel*, kRows> IMG_VERKAUFEN{};
    std::array<depotwidgets::ClickLabel*, kRows> IMG_BEARBEITEN{};
    std::array<depotwidgets::ClickLabel*, kRows> Label_SYMBOL{};
    std::array<QLabel*, kRows> Label_Kaufdatum{}, Label_Stk{}, Label_Kaufkurs_Stk{}, Label_KaufSumme{};
    std::array<QLabel*, kRows> label_VKDatum{}, Label_VK_STK{}, Label_VKSUM{};
    std::array<QLabel*, kRows> Label_Diff_Stk{}, Label_STK_PCT{}, Label_Diff_SUM{}, Label_Depot_Tage{},
        Label_Kursziel{};

    QGroupBox* Frame_DepotAuswertung;
    QLabel* Label_Anzeige_Positionen_Offen;
    QLabel* Label_Anzeige_Positionen_Verkauft;
    QLabel* Label_Anzeige_Positionen_GESAMT;
    QLabel *Label_DepotInvest_NOTSOLD, *Label_DEPOTWERT_NOTSOLD, *Label_DepotCHANGE_NOTSOLD,
        *Label_DepotCHANGE_NOTSOLD_PCT;
    QLabel *Label_DepotInvest_SOLD, *Label_DEPOTWERT_SOLD, *Label_DepotCHANGE_SOLD, *Label_DepotCHANGE_SOLD_PCT;
    QLabel *Label_DepotInvest_ALL, *Label_DEPOTWERT_ALL, *Label_DepotCHANGE_ALL, *Label_DepotCHANGE_ALL_PCT;
    // Says that the evaluation of all positions leaves out open positions without prices.
    QLabel* Label_Depot_Unvollstaendig;

    // Designed without behaviour: nothing reads or sets them.
    QGroupBox* Frame_Anzeige_Auswahl;
    std::array<QRadioButton*, 3> Option_Anzeige{};
    QGroupBox* Frame_Wert_Offener_Positionen;
    std::array<QLabel*, 3> Label_Wert_Offener_Positionen{};

    QPushButton* CMD_SCHLIESSEN;

    // depot::DepotView
    void Set_Wait_Cursor(bool waiting) override;
    void Show_No_Depot() override;
    void Show_Depot_List() override;

protected:
    void Detach_From_Modules() override;

private:
    void buildMenu();
    void buildHeader();
    void buildList();
    void buildRows();
    void buildEvaluation();
    void buildDesignedExtras();
    void connectHandlers();
    void Show_Depot_Evaluation(const depot::CloseLookup& newestClose);
    // The position of a row: the row plus the scroll offset (0 while the bar is hidden).
    int positionOfRow(int row) const;

    DepotModules modules_;
    DepotWindowsHost& host_;
    bool viewAttached_ = true;
};
