#pragma once
// What the portfolio windows use: the modules they read and write (by reference) and what
// they need from the rest of the program (the main window's current share and portfolio,
// its tree, the chart, the progress window), which the application implements.
#include <QString>

class FileServices;
class Frm_PORTFOLIO_AUSWAHL;
class Frm_RT_SINGLE_STOCK;
class Frm_STATUS;
class LanguageTexts;
class PortfolioLists;
class PortfolioTree;
class PriceFiles;
class ProgramSettings;
struct IndicatorParameters;
struct ShellState;
namespace platform {
struct PlatformServices;
class MessageBoxService;
}  // namespace platform
namespace marketdata {
class DownloadCommands;
class Fundamentals;
class OutsideDownloader;
class PortfolioSelection;
class PortfolioTable;
class QuoteService;
}  // namespace marketdata

struct PortfolioWindowModules {
    platform::PlatformServices& platform;
    platform::MessageBoxService& msg;
    FileServices& files;
    ProgramSettings& settings;
    const LanguageTexts& texts;
    ShellState& shell;
    PriceFiles& priceFiles;
    PortfolioLists& portfolios;
    PortfolioTree& portfolioTree;
    const IndicatorParameters& parameters;  // the user's indicator periods (the column titles)
    marketdata::QuoteService& quotes;
    marketdata::Fundamentals& fundamentals;
    marketdata::OutsideDownloader& downloader;
    marketdata::DownloadCommands& downloads;
    marketdata::PortfolioSelection& selection;
    marketdata::PortfolioTable& table;
};

class PortfolioWindowsHost {
public:
    virtual ~PortfolioWindowsHost() = default;
    // The main window's current share (Label_AktienSymbol) and portfolio (Label_PortfolioName).
    virtual QString Label_AktienSymbol() = 0;
    virtual void Set_Label_AktienSymbol(const QString& symbol) = 0;
    virtual QString Label_PortfolioName() = 0;
    virtual void Set_Label_PortfolioName(const QString& name) = 0;
    // The full path of the node selected in the main window's portfolio tree ("" for none).
    virtual QString Selected_Portfolio_Node_Path() = 0;
    virtual void Show_Main_Window() = 0;
    virtual void Fill_TreeView_Portfolio() = 0;
    // The chart draws the share.
    virtual void Show_Stock(const QString& symbol) = 0;
    virtual Frm_STATUS& status() = 0;
    // The sibling windows, made (and loaded) on first use.
    virtual Frm_PORTFOLIO_AUSWAHL& portfolioAuswahl() = 0;
    virtual Frm_RT_SINGLE_STOCK& rtSingleStock() = 0;
};
