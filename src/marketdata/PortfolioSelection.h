#pragma once
// The commands of the portfolio selection window (Frm_PORTFOLIO_AUSWAHL): choosing the
// current portfolio; creating, renaming and deleting portfolios; adding and removing
// shares; deleting a share's price file; searching a share by company name; a share's key
// figures; the index composition check. Each command shows its own messages and tells the
// window what to show through PortfolioSelectionView.
//
// Names typed for a new or renamed portfolio must be safe file names; a rename that only
// changes the letter case renames the file in place; adding or removing a share reads the
// portfolio's file again first, so a list another window loaded meanwhile is never written
// into it.
#include <QString>
#include <QStringList>

class FileServices;
class LanguageTexts;
class PortfolioLists;
class PriceFiles;
class ProgramSettings;
struct ShellState;
namespace platform {
class ConnectionState;
class MessageBoxService;
}  // namespace platform

namespace marketdata {

class Fundamentals;
class IndexComposition;
class QuoteService;

// What the commands need of the window and, through it, of the main window.
class PortfolioSelectionView {
public:
    virtual ~PortfolioSelectionView() = default;
    virtual void Set_Wait_Cursor(bool waiting) = 0;
    virtual QString Combo_Index_Text() = 0;
    virtual void Set_Combo_Index_Text(const QString& text) = 0;
    virtual QString Label_INDEX_Text() = 0;
    virtual int Check_Auto_Update_Index_Value() = 0;
    virtual void Set_Check_Auto_Update_Index_Value(int value) = 0;
    // List_Stocks_All and Label_List_ALL_Available_Stocks.
    virtual void Fill_List_Stocks_All(const QStringList& symbols, const QString& count) = 0;
    virtual QString Selected_Stock_All() = 0;  // "" without a selection
    virtual void Select_Stock_All(const QString& symbol) = 0;
    // List_Stocks_of_Portfolio: the selected entry's position (-1: none) and text.
    virtual int Selected_Portfolio_Stock_Index() = 0;
    virtual QString Selected_Portfolio_Stock() = 0;
    virtual void Select_Last_Portfolio_Stock() = 0;
    // An input box; "" when it is cancelled or left empty.
    virtual QString Input_Box(const QString& prompt, const QString& title) = 0;
    // Closes (unloads) the window.
    virtual void Close_Window() = 0;
    // The main window: shown, its portfolio label, its portfolio tree refilled.
    virtual void Show_Main_Window() = 0;
    virtual QString Label_PortfolioName() = 0;
    virtual void Set_Label_PortfolioName(const QString& text) = 0;
    virtual void Fill_TreeView_Portfolio() = 0;
};

struct PortfolioSelectionDeps {
    FileServices& files;
    platform::MessageBoxService& msg;
    const LanguageTexts& texts;
    ProgramSettings& settings;
    ShellState& shell;
    platform::ConnectionState& connection;
    PortfolioLists& portfolios;
    PriceFiles& priceFiles;
    QuoteService& quotes;
    Fundamentals& fundamentals;
    IndexComposition& indexComposition;
};

class PortfolioSelection {
public:
    explicit PortfolioSelection(PortfolioSelectionDeps deps);
    // The window while it exists; without one the commands do nothing.
    void setView(PortfolioSelectionView* view) { view_ = view; }
    void unsetView(const PortfolioSelectionView* view) {
        if (view_ == view) view_ = nullptr;
    }

    // Written at OK: the check box's value (and the shell's Current_Index_Display_Name).
    int Auto_Update_Index_Checked = 0;

    // The indices whose composition the add command offers to check instead.
    static bool Is_Known_Index(const QString& portfolioName);

    // The load after the texts: the combos, the stored auto-update switch, every share
    // with a price file, and the portfolio of the combo's text.
    void Initialise();
    void Combo_Index_Click();
    void CMD_OK_Click();
    void CMD_PORTFOLIO_NEW_Click();
    void CMD_PORTFOLIO_RENAME_Click();
    void CMD_PORTFOLIO_DELETE_Click();
    void CMD_PORTFOLIO_AUTOUPDATE_Click();
    void CMD_Portfolio_Add_Stock_Click();
    void CMD_Portfolio_Delete_Stock_Click();
    void CMD_STOCK_DELETE_Click();
    void CMD_SEARCH_NEW_Click();
    // IMG_Info_zur_Aktie1 (the share selected in List_Stocks_All) and IMG_Info_zur_Aktie2
    // (the one selected in List_Stocks_of_Portfolio).
    void Show_Stock_Info(const QString& symbol);

    // The symbols with a price file: file names of DATA/Kurse (*.csv) without ".csv",
    // indices and empty names left out, in the listing's order.
    QStringList Stocks_With_Prices();

private:
    QString portfolioName() const;  // the combo's text, trimmed
    // The typed name as a portfolio name (upper case, "^" in front); "" after the
    // wrong-entry message for a name that is no safe file name.
    QString newPortfolioName(const QString& input);
    // The question before the portfolio `name` is replaced, saying by what (`replacedBy`, a
    // line of the message texts); No is its default answer. True for Yes.
    bool confirmReplace(const QString& name, const QString& replacedBy);
    void fillStocksAll();
    bool reloadShownPortfolio();
    void checkComposition(const QString& name);

    PortfolioSelectionDeps d_;
    PortfolioSelectionView* view_ = nullptr;
};

}  // namespace marketdata
