#pragma once
// The program's modules: exactly one object of each (settings, file services, message
// boxes, the price series, the indicator and candlestick engines, the loaders and lists),
// built in the order they depend on each other. The application owns one set and hands
// each window the modules it uses; tests of the headless parts and of single windows
// build a set of their own. No window lives here.
#include <QString>

#include "depot/Depot.h"
#include "depot/WatchEvaluation.h"
#include "depot/Watchlist.h"
#include "charts/Surface3D.h"
#include "analyses/AnalysisWorkers.h"
#include "analyses/Optimierung_Berechnung.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/Indikatoren_CDL.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/Fundamentals.h"
#include "marketdata/IndexComposition.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PortfolioSelection.h"
#include "marketdata/PortfolioTable.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/QuoteService.h"
#include "marketdata/ShareSearch.h"
#include "marketdata/StalePrices.h"
#include "marketdata/UpdateCheck.h"
#include "platform/HttpClient.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "screener/ScreenerState.h"
#include "shell/ChartSettings.h"
#include "shell/FileServices.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"
#include "shell/PortfolioTree.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"
#include "tradingsystems/SimulationModule.h"

class ProgramModules {
public:
    // programFolder: the per-user data folder; configFolder: where the settings store
    // file lives. Both are prepared by the caller (see ProgramFolder::prepare).
    ProgramModules(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ProgramModules(const ProgramModules&) = delete;
    ProgramModules& operator=(const ProgramModules&) = delete;

    platform::PlatformServices platform;
    platform::ProgramFolder folder;
    platform::SettingsStore store;
    platform::MessageBoxService msg;
    FileServices files;
    ProgramSettings settings;
    LanguageTexts texts;
    PriceSeries prices;
    PriceStatistics priceStatistics;
    PriceFiles priceFiles;
    PortfolioLists portfolios;
    // The candlestick engine; QStick and SHO read its candle geometry.
    Indikatoren_CDL candles{prices};
    // The indicator engine over the price series and the indicator settings that fill
    // the engine's user parameters.
    IndicatorEngine engine;
    IndicatorSettings indicatorSettings;
    // The threshold optimiser over the engine; its results stay in it for the analyses windows.
    analyses::Optimierung_Berechnung optimiser{engine};
    // The workers of the analyses over a list of shares (correlations, portfolio analysis),
    // kept from run to run.
    analyses::AnalysisWorkers analysisWorkers;
    // The CHART section; its loader puts the values into the chart and indicator windows.
    ChartSettings chartSettings;
    // The shell's run-time state (folders, closed flags, current portfolio) and the
    // portfolio and sector tree's lists.
    ShellState shell;
    PortfolioTree portfolioTree;
    // The trading-system record, its files and the last run's results; it outlives the
    // simulation window, which shows it, and serves the main window's tree as well.
    tradingsystems::SimulationModule tradingSystems;
    // The depot and the current watchlist, and the evaluator of watchlist entries that
    // the watchlist window and the main window's watchlist tree share (it keeps its
    // workspaces between runs and reads the user's indicator parameters from the engine).
    depot::Depot depot;
    depot::Watchlist watchlist;
    depot::WatchEvaluator watchEvaluator;

private:
    // What the commands hold as their connection: always the current platform.connection.
    class CurrentConnection final : public platform::ConnectionState {
    public:
        explicit CurrentConnection(platform::PlatformServices& services) : services_(services) {}
        bool isConnected() override { return services_.connection->isConnected(); }
        Found test() override { return services_.connection->test(); }

    private:
        platform::PlatformServices& services_;
    };
    CurrentConnection currentConnection_{platform};

public:
    // The web layer: the one HTTP client, the quote service's requests, the key figures,
    // the price downloader and the main window's download commands (its view is set when
    // the main window is made). They are modules like the others: headless, one each.
    platform::HttpClient http;
    marketdata::QuoteService quotes;
    marketdata::Fundamentals fundamentals;
    marketdata::OutsideDownloader downloader;
    marketdata::DownloadCommands downloads;
    // The stale price update, the index composition check, the update check and the
    // search dialog's search (its host is set when the application is made).
    marketdata::StalePrices stalePrices;
    marketdata::IndexComposition indexComposition;
    marketdata::UpdateCheck updateCheck;
    marketdata::ShareSearch shareSearch;
    // The portfolio windows' commands and what outlives the windows: the selection's
    // choices and the table's column titles, rows and chosen list.
    marketdata::PortfolioSelection portfolioSelection;
    marketdata::PortfolioTable portfolioTable;

    // The running program's connection test: the system's state, then a short request to
    // the quote service (platform::ServiceConnectionState) becomes platform.connection.
    // Tests keep the connection they were given unless they call this.
    void Use_Service_Connection_Test();

    // The grid the 3D view draws; whoever shows a surface fills it first.
    charts::Surface3DGrid surface3D;
    // The screener's last results and its workers.
    screener::ScreenerState screener;

private:
    std::unique_ptr<platform::ConnectionState> systemConnection_;
};

// The name of the settings store file inside the config folder.
QString settingsFileName();
