/*
 * Builds the portfolio windows over the web fixture's files, settings, messages and local quote
 * service, and stands in for the main window, the chart and the sibling windows they call back.
 * The modules are members built in declaration order, each from those declared before it, and
 * modules() hands one bundle of them to every window. The host overrides record what the windows
 * set and count what they show or refill. The selection and single-share windows are made on first
 * request and loaded once. The constructor plugs the portfolio lists' steps into the selection
 * window, so loading a list opens and fills it.
 */
#pragma once
// The portfolio windows alone, over the web modules of WebFixture (a local quote service),
// with a recording host for the main window, the chart and the sibling windows.
#include <QComboBox>
#include <memory>

#include "indicators/PriceStatistics.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/IndexComposition.h"
#include "marketdata/ListFiles.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PortfolioSelection.h"
#include "marketdata/PortfolioTable.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/WebFixture.h"
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"
#include "marketdata/gui/Frm_RT_SINGLE_STOCK.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/IndicatorSettings.h"
#include "shell/PortfolioTree.h"
#include "shell/ShellState.h"

// Declared inline, so each test source including this header may hold the definition.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace portfoliotest {

struct PortfolioWindowBench : webtest::WebFixture, PortfolioWindowsHost {
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles priceFiles{prices, statistics, files, settings, *services.clock};
    PortfolioLists portfolios{files, msg, texts};
    // The tree reads list files through marketdata::readListFile with the fixture's files.
    PortfolioTree portfolioTree{files, [this](const QString& path) { return marketdata::readListFile(files, path); }};
    ShellState shell;
    IndicatorParameters parameters = IndicatorSettings::Default_Parameters();
    marketdata::IndexComposition composition{quotes, portfolios, msg, texts};
    marketdata::OutsideDownloader downloader{files, settings, msg, texts, *services.launcher};
    // downloads needs the downloader declared above it, and selection needs composition and
    // priceFiles, so these members must keep this order.
    marketdata::DownloadCommands downloads{
        {files, msg, texts, *services.connection, downloader, portfolios, fundamentals}};
    marketdata::PortfolioSelection selection{{files, msg, texts, settings, shell, *services.connection, portfolios,
                                              priceFiles, quotes, fundamentals, composition}};
    marketdata::PortfolioTable table{files, priceFiles, fundamentals, parameters, prices};
    Frm_STATUS statusWindow;

    // Each call makes a fresh bundle of references to the bench's members; windows made from two
    // calls share the same modules.
    PortfolioWindowModules modules() {
        return {services.services, msg,        files,  settings,     texts,      shell,     priceFiles, portfolios,
                portfolioTree,     parameters, quotes, fundamentals, downloader, downloads, selection,  table};
    }

    // The main window and the chart as the windows see them.
    QString mainSymbol, mainPortfolio, nodePath;
    QStringList shownStocks;
    int mainShown = 0, treeFills = 0;
    QString Label_AktienSymbol() override { return mainSymbol; }
    void Set_Label_AktienSymbol(const QString& symbol) override { mainSymbol = symbol; }
    QString Label_PortfolioName() override { return mainPortfolio; }
    void Set_Label_PortfolioName(const QString& name) override { mainPortfolio = name; }
    QString Selected_Portfolio_Node_Path() override { return nodePath; }
    void Show_Main_Window() override { ++mainShown; }
    void Fill_TreeView_Portfolio() override { ++treeFills; }
    void Show_Stock(const QString& symbol) override { shownStocks.append(symbol); }
    Frm_STATUS& status() override { return statusWindow; }

    std::unique_ptr<Frm_PORTFOLIO_AUSWAHL> auswahl;
    std::unique_ptr<Frm_RT_SINGLE_STOCK> rtSingle;
    // The window is made and Form_Load runs only on the first call; later calls return the same
    // window unreloaded. A null auswahl tells a test that the window was never opened.
    Frm_PORTFOLIO_AUSWAHL& portfolioAuswahl() override {
        if (!auswahl) {
            auswahl = std::make_unique<Frm_PORTFOLIO_AUSWAHL>(modules(), *this);
            auswahl->Form_Load();
        }
        return *auswahl;
    }
    Frm_RT_SINGLE_STOCK& rtSingleStock() override {
        if (!rtSingle) {
            rtSingle = std::make_unique<Frm_RT_SINGLE_STOCK>(modules(), *this);
            rtSingle->Form_Load();
        }
        return *rtSingle;
    }

    PortfolioWindowBench() {
        texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
        portfolios.Fill_Selection_Combo_Index_Step = [this](const QStringList& names) {
            portfolioAuswahl().Fill_Combo_Index(names);
        };
        // Unlike the other two steps, this one does not create the selection window; it returns
        // empty text while none exists.
        portfolios.Selection_Combo_Index_Text_Step = [this] {
            return auswahl ? auswahl->Combo_Index->currentText() : QString();
        };
        portfolios.Show_Selection_Portfolio_Step = [this](const QString& label, const QStringList& stocks,
                                                          const QString& amount) {
            portfolioAuswahl().Show_Selection_Portfolio(label, stocks, amount);
        };
    }
    // A portfolio's list file.
    void writeList(const QString& name, const QStringList& symbols) {
        // For {"SAP.DE"} the file holds "SAP.DE\r\n": one CRLF after every symbol, the last
        // included.
        folder.writeFile("DATA/PORTFOLIOS/" + name + ".List", (symbols.join("\r\n") + "\r\n").toUtf8());
    }
    // A portfolio loaded into memory as the program's loaders load one.
    void loadList(const QString& name) {
        // The relative path is set before the load, for "^MINE" as "PORTFOLIOS\\^MINE.List".
        portfolios.Portfolio_List_Relative_Path = "PORTFOLIOS\\" + name + ".List";
        portfolios.Load_Portfolio_File(portfolios.Portfolio_File_Path(name));
    }
};

}  // namespace portfoliotest
