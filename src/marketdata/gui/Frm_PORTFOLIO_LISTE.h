#pragma once
// The portfolio table "Portfolio-Aktien": a portfolio or a sector list as one wide table of
// fundamentals, prices and (on request) indicator values per share, sortable by any column,
// exported as a CSV file and refreshed (fundamentals from the quote service, prices through
// the downloader). The rows come from marketdata::PortfolioTable, built on the batch
// workers; the progress window shows only when a build takes a while.
#include <QMainWindow>
#include <vector>

#include "marketdata/PortfolioTableRows.h"
#include "marketdata/gui/PortfolioWindowsHost.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;

class Frm_PORTFOLIO_LISTE : public QMainWindow {
    Q_OBJECT
public:
    Frm_PORTFOLIO_LISTE(const PortfolioWindowModules& modules, PortfolioWindowsHost& host);
    ~Frm_PORTFOLIO_LISTE() override;

    // The load: texts, the window over the whole screen, the list of portfolios and sector
    // lists, the combo's text and the table of the list just loaded.
    void Form_Load();
    void Apply_Language_Texts_Frm_PORTFOLIO_LISTE(const QString& languageFilePath);

    // The list just loaded into memory (the portfolio or sector list that
    // Portfolio_List_Relative_Path names) becomes the table's list, and its table is built.
    void Show_Loaded_List();
    // CMD_Aktienliste_anzeigen: the table of the window's list, as its file holds it now.
    void CMD_Aktienliste_anzeigen_Click();
    // A list chosen in Combo_Index.
    void Combo_Index_Click();
    // A click on a column title: the first click sorts descending, the next ascending.
    void ListView1_ColumnClick(int column);
    void ListView1_Click(int row);
    void CMD_OK_Click();
    void MENU_FUNDAMENTAL_UPDATE_Click();
    void MENU_UPDATE_STOCKQUOTES_Click();
    void MENU_EXPORT_TO_EXCEL_Click();

    // The rows as built, in list order, and the order shown.
    const std::vector<marketdata::PortfolioTableRow>& Table_Rows() const { return rows_; }

    QMenu* MENU_FILE;
    QAction* MENU_EXPORT_TO_EXCEL;
    QMenu* MENU_UPDATE;
    QAction* MENU_FUNDAMENTAL_UPDATE;
    QAction* MENU_UPDATE_STOCKQUOTES;
    QLabel* IMG_HEADER;
    QLabel* Label_HEADER;
    QLabel* Label_DUM_Portfolio_Auswahl;
    QComboBox* Combo_Index;
    QLabel* Label_Stammaktien;
    QTreeWidget* ListView1;
    QCheckBox* Check_Indikator_Stand_anzeigen;
    QPushButton* CMD_OK;
    QPushButton* CMD_Aktienliste_anzeigen;  // hidden; its click builds the table

signals:
    // CMD_OK or the close box closed the window; the owner gives it up.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Create_Controls();
    void Layout_To_Screen();
    void Show_Rows(const std::vector<int>& order);
    // The connection test of the update menus (the no-connection message when it fails).
    bool Require_Connection();

    PortfolioWindowModules modules_;
    PortfolioWindowsHost& host_;
    // The table's list, relative to the data folder: its builds and its fundamentals update
    // read that file, never the list in memory, which the tree and the other windows load
    // anew while the table is open.
    QString listRelativePath_;
    std::vector<marketdata::PortfolioTableRow> rows_;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
};
