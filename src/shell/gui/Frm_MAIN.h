#pragma once
// The main window: the program's frame, a borderless window that fills the screen, with
// the portfolio, trading-system and watchlist trees on the left, the function bar at the
// top, the menu bar and the hidden controls that other windows use as shared records.
// The program starts from its load, which runs the start sequence; quitting runs the quit
// sequence. Its parts live in files of their own: the controls and menus
// (Frm_MAIN.cpp), the commands (Frm_MAIN_Commands.cpp), the portfolio tree
// (Frm_MAIN_Tree.cpp), start and quit (Frm_MAIN_StartQuit.cpp) and its language texts
// (Frm_MAIN_Texts.cpp).
#include <QMainWindow>
#include <functional>

#include "marketdata/PortfolioLists.h"
#include "shell/PortfolioTree.h"
#include "shell/ProgramSettings.h"
#include "platform/gui/UserInput.h"
#include "shell/gui/MainWindowHost.h"

class CaptionLine;
class ImageList;
class PictureCommand;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

class Frm_MAIN : public QMainWindow, public ProgramSettingsView {
    Q_OBJECT
public:
    Frm_MAIN(const MainWindowModules& modules, MainWindowHost& host);
    ~Frm_MAIN() override;

    // --- Start and quit ---
    // The start sequence; false when start-up ended the program (number format refused).
    bool Form_Load();
    // The middle of the start sequence; false when the number-format check was refused
    // (the program ends at once and saves nothing).
    bool Init_Application();
    // Asks whether to end the program. Yes: end sound, Save_Settings_On_Exit, then the
    // process ends (End_Program). Returns whether the user said Yes.
    bool Run_Quit_Sequence();
    void Save_Settings_On_Exit();
    // Ends the process after a Yes to the quit question; the running program leaves its
    // event loop, tests put a recorder here.
    std::function<void()> End_Program;

    // What other parts of the program carry out for the main window's commands.
    MainWindowCommands commands;

    // --- The portfolio tree ---
    void Fill_TreeView_Portfolio();
    // The node action on the selected node (click or key release in the tree).
    void TreeView_Portfolio_Node_Action();
    // The full path of a node: the texts from its root, joined by "\".
    static QString Node_Full_Path(const QTreeWidgetItem* node);
    // The trading-system tree's click (and key release): a category or a system is run.
    void TreeView_HS_Click();

    // --- The watchlist tree ---
    // Shows the nodes the Fill_TreeView_WATCHLIST step made (the depot part classifies the
    // entries), replacing what the tree held.
    void Show_Watchlist_Tree(const std::vector<PortfolioTreeNode>& nodes);
    // A click on a node: an entry's share becomes the current share and is shown.
    void TreeView_WATCHLIST_Click();

    // --- Commands ---
    void MENU_prog_quit_Click();
    void Edit_Current_Portfolio();   // MENU_PORTFOLIO_bearbeiten, IMG_Portfolio
    void IMG_PORTFOLIO_SHOW_Click(); // MENU_PORTFOLIO_anzeigen
    void CMD_SEARCH_Click();         // MENU_Suchen_nach
    void MENU_Aktienkurse_anzeigen_Click();
    void IMG_FILTER_Click();         // MENU_FILTER_EDIT
    void IMG_WATCHLISTE_SHOW_Click();  // MENU_WATCHLIST_EDIT
    void IMG_DEPOT_Click();          // MENU_Depot_Liste_anzeigen
    void Buy_Current_Stock_Into_Depot();  // IMG_AKTIE_TO_DEPOT, MENU_Aktie_ins_Depot
    void IMG_SIMULATION_Click();     // MENU_ANALYSEN_TRADING_SYSTEMS
    void MENU_Analysen_Indikatoren_DASHBOARD_Click();
    // The trading map; 'fromMenu' chooses the message layout for a missing price file.
    void Open_Trading_Map(bool fromMenu);
    void MENU_Analysen_HTML_REPORT_WITH_CHARTS_Click();
    void MENU_PRG_aktualisieren_Click();
    void MENU_Update_ALL_Fundamentaldaten_Click();
    void CMD_UPDATE_ALL_Click();     // MENU_STOCKS_ALL_UPDATE
    void CMD_Update_PORTFOLIO_Click();  // MENU_Aktienkurse_PORTFOLIO_aktualisieren
    void MENU_Programm_Einstellungen_Click();
    void MENU_Homepage_Click();
    void MENU_HOMEPAGE_Indikatoren_Click();
    void MENU_About_Click();
    void IMG_POSITIONSIZING_Click();
    void CMD_Portfolio_HeatMap_Click();
    void CMD_REALTIME_Click();
    void Command1_Click();  // hidden "Zeitmesser"

    // --- Menus (titles and entries) ---
    QMenu* MENU_Programm;
    QAction* MENU_prog_quit;
    QAction* MENU_Agents_aktiv;  // hidden
    QMenu* MENU_PORTFOLIO;
    QAction* MENU_PORTFOLIO_bearbeiten;
    QAction* MENU_PORTFOLIO_anzeigen;
    QMenu* MENU_AKTIE;
    QAction* MENU_Suchen_nach;
    QAction* MENU_Aktienkurse_anzeigen;
    QAction* MENU_Aktie_Bearbeiten;  // hidden
    QMenu* MENU_FILTER;
    QAction* MENU_FILTER_EDIT;
    QMenu* MENU_Watchliste;
    QAction* MENU_WATCHLIST_EDIT;
    QMenu* MENU_Depot;
    QAction* MENU_Depot_Liste_anzeigen;
    QAction* MENU_Aktie_ins_Depot;
    QMenu* MENU_ANALYSEN;
    QAction* MENU_ANALYSEN_TRADING_SYSTEMS;
    QAction* MENU_Analysen_Indikatoren_DASHBOARD;
    QAction* MENU_Analysen_Indikatoren_HEATMAP;
    QAction* MENU_Analysen_Indikatoren_OPTIMIZER;  // our entry: the optimizer window has no other opener
    QAction* MENU_Analysen_HTML_REPORT_WITH_CHARTS;
    QMenu* MENU_AKTUALISIERUNGEN;
    QAction* MENU_PRG_aktualisieren;
    QAction* MENU_Update_ALL_Fundamentaldaten;
    QAction* MENU_STOCKS_ALL_UPDATE;
    QAction* MENU_Aktienkurse_PORTFOLIO_aktualisieren;
    QMenu* MENU_EINSTELLUNGEN;
    QAction* MENU_Programm_Einstellungen;
    QMenu* MENU_ChartEinstellungen;  // hidden
    QMenu* MENU_HILFE;
    QAction* MENU_Homepage;
    QAction* MENU_HOMEPAGE_Indikatoren;
    QAction* MENU_About;

    // --- Portfolio panel ---
    QLabel* IMG_BOX_Portfolio;
    QLabel* Label_HEADER_Portfolios;
    PictureCommand* IMG_Portfolio;
    QLabel* Label_AMT_STOCKS;
    QLabel* Label_dum_PortfolioName;
    QLabel* Label_PortfolioName;
    QTreeWidget* TreeView_Portfolio;
    QPushButton* CMD_UPDATE_ALL;
    QPushButton* CMD_Update_PORTFOLIO;
    QPushButton* CMD_SEARCH;
    QPushButton* CMD_Portfolio_HeatMap;
    QPushButton* CMD_REALTIME;

    // --- Trading-system panel ---
    QLabel* IMG_BOX_HS;
    QLabel* Label_HEADER_HS;
    QTreeWidget* TreeView_HS;
    QLabel* Label_Drawdown;
    QLabel* Label_Profitfaktor;
    QLabel* Label_Ergebnis;
    QLabel* Label_Bewertung;

    // --- Watchlist panel ---
    QLabel* IMG_BOX_WATCHLIST;
    QLabel* Label_HEADER_Watchlisten;
    QTreeWidget* TreeView_WATCHLIST;

    // --- Function bar ---
    QLabel* IMG_BOX_Funktionen;
    QLabel* Label_HEADER_Funktionen;
    PictureCommand* IMG_PORTFOLIO_SHOW;
    PictureCommand* IMG_SIMULATION;
    PictureCommand* IMG_Analyse;
    PictureCommand* IMG_FILTER;
    PictureCommand* IMG_WATCHLISTE_SHOW;
    PictureCommand* IMG_AKTIE_TO_DEPOT;
    PictureCommand* IMG_DEPOT;
    PictureCommand* IMG_POSITIONSIZING;
    CaptionLine* Label_Funktionsliste;

    // --- Shared records and hidden controls ---
    QLabel* Label_AktienSymbol;  // the current share's symbol; never visible
    QPlainTextEdit* Txtnote;     // status line of the web requests; hidden
    ImageList* ImageList1;
    QPushButton* Command1;
    QPushButton* CMD_PLDOT;
    QPushButton* CMD_INTERNE_FKT;
    QPushButton* CMD_FUNDAMENTAL_UPDATE;
    QPushButton* CMD_HS_EXTENDED;
    PictureCommand* IMG_EXCEL_REPORT;
    PictureCommand* IMG_WORLD;
    PictureCommand* IMG_SEKTOREN;
    QScrollBar* Slider_offset;
    QLabel* Chart_5Years;

    // ProgramSettingsView: the stored portfolio and share into the labels.
    void Show_Portfolio_Selection(const QString& portfolioName, const QString& lastStock) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the portfolio routines show in this window: the entry count, the current share
    // and portfolio labels, the selected node's path and the wait cursor.
    class PortfolioView final : public PortfolioListsView {
    public:
        explicit PortfolioView(Frm_MAIN& window) : window_(window) {}
        void Set_Wait_Cursor(bool waiting) override;
        void Set_Label_AMT_STOCKS(const QString& text) override;
        QString Label_AktienSymbol() override;
        void Set_Label_AktienSymbol(const QString& text) override;
        void Set_Label_PortfolioName(const QString& text) override;
        QString Selected_Portfolio_Node_Path() override;

    private:
        Frm_MAIN& window_;
    };

    // Frm_MAIN.cpp: the controls, the menus and their connections.
    void Create_Menus();
    void Create_Panels();
    // The watchlist panel, lowest in the left column, ends at the window's bottom where the
    // screen is lower than the design; its tree scrolls to what it leaves out.
    void Fit_Watchlist_Panel();
    void Create_Function_Bar();
    void Create_Hidden_Controls();
    void Connect_Commands();
    void Attach_Views();

    // Frm_MAIN_StartQuit.cpp
    void Show_Main_Window();
    void Show_Chart_Windows();
    void Hide_Chart_Crosshair();
    void Play_Program_Sound(const QString& soundFile);

    // Frm_MAIN_Tree.cpp
    void Show_Stock(const QString& symbol);
    void Add_Tree_Nodes(QTreeWidget* tree, const std::vector<PortfolioTreeNode>& nodes);
    // Frm_MAIN_Commands.cpp
    void Show_No_Stock_Chosen(const QString& separator);
    QString Current_Symbol() const;

    MainWindowModules modules_;
    MainWindowHost& host_;
    PortfolioView portfolioView_;
    // The keys pressed in the portfolio tree and in the trading-system tree: a release
    // acts only after a press in the same tree, with no box in between.
    platform::KeyReleasesAfterPress portfolioTreeKeys_;
    platform::KeyReleasesAfterPress tradingSystemTreeKeys_;
};
