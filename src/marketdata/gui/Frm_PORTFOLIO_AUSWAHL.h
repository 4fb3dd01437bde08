#pragma once
// The portfolio selection "Portfolio-Auswahl": the current portfolio is chosen here, and
// portfolios are created, renamed and deleted, shares added and removed, a share's price
// file deleted, a share searched by company name, a share's key figures shown and an index
// portfolio checked against the index's members. Its commands are the core's
// (marketdata::PortfolioSelection); the window shows what they give it. It has no close
// box; OK and Cancel unload it.
#include <QDialog>
#include <functional>

#include "marketdata/PortfolioSelection.h"
#include "marketdata/gui/PortfolioWindowsHost.h"

class ClickableLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class Frm_PORTFOLIO_AUSWAHL : public QDialog, private marketdata::PortfolioSelectionView {
    Q_OBJECT
public:
    Frm_PORTFOLIO_AUSWAHL(const PortfolioWindowModules& modules, PortfolioWindowsHost& host);
    ~Frm_PORTFOLIO_AUSWAHL() override;

    // The load: texts, centred, then the core's load (combos, check box, every share with
    // prices, the portfolio of the combo's text).
    void Form_Load();
    void Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL(const QString& languageFilePath);
    // What the main window's portfolio command and the board's portfolio picture do: the
    // combo's text set to the name, the window shown (on top or not), the portfolio shown.
    void Open_For(const QString& portfolioName, bool topmost);

    // Filled by the portfolio routines (PortfolioLists' steps).
    void Fill_Combo_Index(const QStringList& names);
    void Show_Selection_Portfolio(const QString& labelIndex, const QStringList& stocks, const QString& stockAmount);

    // The input box of the new, rename and search commands; tests replace it.
    std::function<QString(const QString& prompt, const QString& title)> inputBox;

    QLabel* Label_Beschreibung;
    QComboBox* Combo_Index;
    QLabel* Label_INDEX;
    QLabel* Label_DUM_PORTFOLIO_AKTIEN;
    QListWidget* List_Stocks_of_Portfolio;
    QLabel* label_Portfolio_Stock_amount;
    QLabel* Label_DUM_verf_Aktien;
    QListWidget* List_Stocks_All;
    QLabel* Label_List_ALL_Available_Stocks;
    QCheckBox* Check_Auto_Update_Index;
    QPushButton* CMD_OK;
    QPushButton* CMD_CANCEL;
    QToolButton* CMD_PORTFOLIO_NEW;
    QToolButton* CMD_PORTFOLIO_RENAME;
    QToolButton* CMD_PORTFOLIO_DELETE;
    QToolButton* CMD_PORTFOLIO_AUTOUPDATE;
    QToolButton* CMD_Portfolio_Add_Stock;
    QToolButton* CMD_Portfolio_Delete_Stock;
    QToolButton* CMD_STOCK_DELETE;
    QToolButton* CMD_SEARCH_NEW;
    ClickableLabel* IMG_Info_zur_Aktie1;
    ClickableLabel* IMG_Info_zur_Aktie2;
    // Part of the design without a function; never shown.
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* CMD_UP_First;
    QLabel* Label_Modification_Date;
    QLabel* Label1;

signals:
    // OK or Cancel closed the window; the owner gives it up once the command has ended.
    void unloaded();

private:
    void Create_Controls();
    void Connect_Commands();

    // PortfolioSelectionView
    void Set_Wait_Cursor(bool waiting) override;
    QString Combo_Index_Text() override;
    void Set_Combo_Index_Text(const QString& text) override;
    QString Label_INDEX_Text() override;
    int Check_Auto_Update_Index_Value() override;
    void Set_Check_Auto_Update_Index_Value(int value) override;
    void Fill_List_Stocks_All(const QStringList& symbols, const QString& count) override;
    QString Selected_Stock_All() override;
    void Select_Stock_All(const QString& symbol) override;
    int Selected_Portfolio_Stock_Index() override;
    QString Selected_Portfolio_Stock() override;
    void Select_Last_Portfolio_Stock() override;
    QString Input_Box(const QString& prompt, const QString& title) override;
    void Close_Window() override;
    void Show_Main_Window() override;
    QString Label_PortfolioName() override;
    void Set_Label_PortfolioName(const QString& text) override;
    void Fill_TreeView_Portfolio() override;

    PortfolioWindowModules modules_;
    PortfolioWindowsHost& host_;
};
