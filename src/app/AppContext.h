#pragma once
// The application: it owns the program's modules (ProgramModules) and every window, each
// created hidden on first use, and wires them together: it gives each window the modules
// it uses, implements the interfaces the windows declare for what they need from the rest
// of the program, and plugs the steps of one part into another. Only this folder sees
// every window.
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramModules.h"
#include "depot/DepotBuy.h"
#include "platform/ToolkitTranslations.h"

class Frm_DEPOT_ADD_AKTIE;
class Frm_DEPOT_LISTE;
class Frm_DEPOT_SUB_AKTIE;
class Frm_MAIN;
class Frm_STATUS;
class Frm_WATCHLISTE;
class Frm_WATCHLISTE_ADD_STOCK;
class FRM_POS_SIZE;
class Frm_SUCHEN;
class Frm_PRGINFO;
class Frm_UPDATE_KVESKA;
class Frm_FILTER_ERGEBNIS;
class Frm_FILTER;
class FRM_CHART;
class Frm_INDIKATOR;
class Frm_SIMULATION;
class Frm_SETTINGS;
class Frm_SIM_OPT;
class Frm_SIM_EQUITY_CHART;
class Frm_PORTFOLIO_AUSWAHL;
class Frm_PORTFOLIO_LISTE;
class Frm_REALTIME;
class Frm_RT_SINGLE_STOCK;
class Frm_Portfolio_Heatmap;
class ShareDisplay;
class FRM_WERTE;
class Frm_MONTH;
class FRM_CANDLESTICK;
class Frm_3DFKT;
class FRM_INDI_OPT;
class Frm_OPTIMIERUNG;
class FRM_TRADING_MAP;
class FRM_MAPS;
class Frm_INDICATOR_DASHBOARD;
class Frm_CORR_Auswahl;
struct AnalysesModules;
struct ChartModules;
struct DepotModules;
struct ChartCompanionWindows;
struct MainWindowModules;
struct SimulationWindowModules;
struct SettingsDialogModules;
namespace platform {
class QtTextPrinter;
class RequestWaitWindow;
}

class AppContext : public ProgramModules {
public:
    AppContext(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~AppContext();

    // Windows: each exists once and is created hidden on first use.
    Frm_MAIN& main();
    bool hasMain() const { return static_cast<bool>(main_); }
    // The shared progress window.
    Frm_STATUS& status();
    // The shared result window; its close box destroys it, so the next use creates it anew.
    Frm_FILTER_ERGEBNIS& filterErgebnis();
    bool hasFilterErgebnis() const { return static_cast<bool>(filterErgebnis_); }
    // The screener window; its close destroys it, so the next use sets it up anew.
    Frm_FILTER& filter();
    bool hasFilter() const { return static_cast<bool>(filter_); }
    // The price chart window and the indicator window below it.
    FRM_CHART& chart();
    bool hasChart() const { return static_cast<bool>(chart_); }
    Frm_INDIKATOR& indikator();
    bool hasIndikator() const { return static_cast<bool>(indikator_); }
    // The share display sequence (Show_Stock) with the steps other parts plug in.
    ShareDisplay& shareDisplay();
    // The trading-system window; CMD_Cancel and its close box destroy it.
    Frm_SIMULATION& simulation();
    bool hasSimulation() const { return static_cast<bool>(simulation_); }
    // The trading-system optimiser and the equity chart; closing one gives it up.
    Frm_SIM_OPT& simOpt();
    Frm_SIM_EQUITY_CHART& simEquityChart();
    bool hasSimOpt() const { return static_cast<bool>(simOpt_); }
    bool hasSimEquityChart() const { return static_cast<bool>(simEquityChart_); }
    // The depot, watchlist and position-sizing windows. Unloading one destroys it; the
    // next use creates it anew and runs its load.
    Frm_DEPOT_LISTE& depotListe();
    Frm_DEPOT_ADD_AKTIE& depotAddAktie();
    Frm_DEPOT_SUB_AKTIE& depotSubAktie();
    Frm_WATCHLISTE& watchliste();
    Frm_WATCHLISTE_ADD_STOCK& watchlisteAddStock();
    FRM_POS_SIZE& posSize();
    bool hasDepotListe() const { return static_cast<bool>(depotListe_); }
    bool hasDepotAddAktie() const { return static_cast<bool>(depotAddAktie_); }
    bool hasDepotSubAktie() const { return static_cast<bool>(depotSubAktie_); }
    bool hasWatchliste() const { return static_cast<bool>(watchliste_); }
    bool hasWatchlisteAddStock() const { return static_cast<bool>(watchlisteAddStock_); }
    bool hasPosSize() const { return static_cast<bool>(posSize_); }
    // The settings dialog: made hidden on first use (start-up's language load or settings
    // loaders), which runs its load. OK and its close box unload it; the next use loads a
    // new one.
    Frm_SETTINGS& settingsDialog();
    bool hasSettingsDialog() const { return static_cast<bool>(settingsDialog_); }
    // The depot list's printer: the default printer, or a PDF file once one is set.
    platform::QtTextPrinter& printer() { return *printer_; }
    // Fill_TreeView_Watchlist: every watchlist with its entries, classified by band.
    void Fill_TreeView_Watchlist();
    // The search dialog and the update dialog are removed when closed (the next use makes
    // them anew); the about box is made once (WebWiring.cpp).
    Frm_SUCHEN& suchen();
    bool hasSuchen() const;
    Frm_UPDATE_KVESKA& updateKveska();
    bool hasUpdateKveska() const;
    Frm_PRGINFO& prgInfo();
    // The stale prices of every share of a portfolio, several at once, with the progress
    // window (its cancel leaves every file whole). No menu entry runs it yet.
    void Update_Stale_Portfolio_Prices(const QString& portfolioName);
    // The chart's companion windows: daily values, month view, candlestick choice, 3D view.
    FRM_WERTE& werte();
    Frm_MONTH& month();
    FRM_CANDLESTICK& candlestick();
    Frm_3DFKT& view3D();
    // The analyses part's windows (AnalysesWiring.cpp). The optimiser result panel, the
    // optimizer window and the trading map are given up when closed, so the next use loads
    // them anew; the map display window only hides.
    FRM_INDI_OPT& indiOpt();
    bool hasIndiOpt() const { return static_cast<bool>(indiOpt_); }
    Frm_OPTIMIERUNG& optimierung();
    bool hasOptimierung() const { return static_cast<bool>(optimierung_); }
    FRM_TRADING_MAP& tradingMap();
    bool hasTradingMap() const { return static_cast<bool>(tradingMap_); }
    FRM_MAPS& maps();
    // The indicator dashboard and the correlation dialog (ReportsWiring.cpp): closing one
    // gives it up, so the next use loads it anew.
    Frm_INDICATOR_DASHBOARD& dashboard();
    bool hasDashboard() const { return static_cast<bool>(dashboard_); }
    Frm_CORR_Auswahl& corrAuswahl();
    bool hasCorrAuswahl() const { return static_cast<bool>(corrAuswahl_); }

    // The portfolio windows (PortfolioWiring.cpp), each made and loaded on first use;
    // closing one gives it up, so the next use loads a new one. portfolioWindows() tells
    // which exist.
    class PortfolioWindows;
    PortfolioWindows& portfolioWindows() { return *portfolioWindows_; }
    Frm_PORTFOLIO_AUSWAHL& portfolioAuswahl();
    Frm_PORTFOLIO_LISTE& portfolioListe();
    Frm_REALTIME& realtime();
    Frm_RT_SINGLE_STOCK& rtSingleStock();
    Frm_Portfolio_Heatmap& portfolioHeatmap();

    // "Owner::Step" of every step of the modules and of the windows created so far that
    // nobody plugged in.
    std::vector<std::string> Unplugged_Steps() const;

private:
    class ChartHost;
    class MainHost;
    class SimulationHost;
    class DepotHost;
    // What the web commands show in the main window and the progress window, and the
    // search, update and about windows (WebWiring.cpp).
    class WebViews;
    class AnalysesAppHost;
    class FilterHost;
    class SettingsHost;

    // The wiring of each part, in a file of its own (ChartWiring.cpp, MainWiring.cpp ...).
    ChartModules chartModules();
    ChartCompanionWindows companionWindows();
    MainWindowModules mainWindowModules();
    void Wire_Chart_Module_Steps();
    void Wire_Main_Window_Texts();
    void Wire_Toolkit_Translations();
    void Wire_Main_Window(Frm_MAIN& window);
    void Wire_Share_Display(ShareDisplay& display);
    void Wire_Indicator_Window(Frm_INDIKATOR& window);
    void Wire_Chart_Window(FRM_CHART& window);
    // The web layer's steps: its modules' and each window's (WebWiring.cpp).
    void Wire_Web_Module_Steps();
    void Wire_Main_Window_Web(Frm_MAIN& window);
    void Wire_Chart_Window_Web(FRM_CHART& window);
    void Wire_Share_Display_Web(ShareDisplay& display);
    // readVersionPage false: the version was read just before (the start-up check).
    void Open_Update_Dialog(bool readVersionPage = true);
    // The share's fundamentals file refreshed from the quote service and shown in the chart
    // window's labels. sayFailure: the user asked for it (the chart's button), and is told
    // what the service met when no figures came; the report refreshes them on its way.
    void Update_Chart_Fundamentals(const QString& symbol, bool sayFailure);
    AnalysesModules analysesModules();
    void Wire_Analyses_Module_Steps();
    void Wire_Indicator_Window_Analyses(Frm_INDIKATOR& window);
    void Wire_Main_Window_Analyses(Frm_MAIN& window);
    void Wire_Share_Display_Analyses(ShareDisplay& display);
    // ReportsWiring.cpp: the dashboard's openers and refresh, the correlation dialog's
    // opener, the HTML report and the portfolio analysis export.
    void Wire_Indicator_Window_Reports(Frm_INDIKATOR& window);
    void Wire_Main_Window_Reports(Frm_MAIN& window);
    void Wire_Share_Display_Reports(ShareDisplay& display);
    void Wire_Chart_Window_Reports(FRM_CHART& window);
    void Wire_Screener_Steps(Frm_MAIN& window);

    // TradingWiring.cpp: the trading-system window, the main window's trading-system tree
    // and the share display's tool tip on the analysis period.
    SimulationWindowModules simulationModules();
    void Wire_Trading_Systems();
    void Wire_Main_Window_Trading(Frm_MAIN& window);
    void Wire_Share_Display_Trading(ShareDisplay& display);
    void Wire_Simulation_Window(Frm_SIMULATION& window);

    // PortfolioWiring.cpp: the portfolio windows' steps in the modules, the main window
    // and the chart window.
    void Wire_Portfolio_Windows();
    void Wire_Main_Window_Portfolios(Frm_MAIN& window);
    void Wire_Chart_Window_Portfolios(FRM_CHART& window);

    // DepotWiring.cpp: the depot, watchlist and position-sizing windows.
    DepotModules depotModules();
    // The key figures of a share from the quote service; none without an answer. sayFailure:
    // the user asked for them, and is told what the service met when none came.
    std::optional<depot::KeyFigures> Fetch_New_Share_Key_Figures(const QString& symbol, bool sayFailure);
    void Wire_Depot_Commands(Frm_MAIN& window);
    // Makes a window of the depot part on first use: created, wired, loaded.
    template <class Window>
    Window& depotWindow(std::unique_ptr<Window>& window);
    void Wire_Daily_Values_Window(FRM_WERTE& window);
    void Wire_Candlestick_Window(FRM_CANDLESTICK& window);

    // The toolkit's own texts in the interface language.
    platform::ToolkitTranslations toolkitTranslations_;
    std::unique_ptr<ChartHost> chartHost_;
    std::unique_ptr<MainHost> mainHost_;
    std::unique_ptr<SimulationHost> simulationHost_;
    std::unique_ptr<DepotHost> depotHost_;
    std::unique_ptr<SettingsHost> settingsHost_;
    std::unique_ptr<platform::QtTextPrinter> printer_;
    // The web client's waits repaint the windows and offer "Abbrechen" in the progress window.
    std::unique_ptr<platform::RequestWaitWindow> requestWait_;
    std::unique_ptr<WebViews> webViews_;
    std::unique_ptr<AnalysesAppHost> analysesHost_;
    std::unique_ptr<FilterHost> filterHost_;
    std::unique_ptr<PortfolioWindows> portfolioWindows_;
    // Declared last so the windows go before the modules they use.
    std::unique_ptr<Frm_STATUS> status_;
    std::unique_ptr<Frm_MAIN> main_;
    std::unique_ptr<Frm_FILTER_ERGEBNIS> filterErgebnis_;
    std::unique_ptr<Frm_FILTER> filter_;
    std::unique_ptr<ShareDisplay> shareDisplay_;
    std::unique_ptr<FRM_WERTE> werte_;
    std::unique_ptr<Frm_MONTH> month_;
    std::unique_ptr<FRM_CANDLESTICK> candlestick_;
    std::unique_ptr<Frm_3DFKT> view3D_;
    std::unique_ptr<Frm_INDIKATOR> indikator_;
    std::unique_ptr<FRM_CHART> chart_;
    std::unique_ptr<Frm_SIMULATION> simulation_;
    // The window closed last: it is kept hidden until the next one is closed, since it is
    // given up from inside its own handlers.
    std::unique_ptr<Frm_SIMULATION> closedSimulation_;
    // The analysis period's tool tip of the share drawn last ("Max Amount: <days>"), for a
    // trading-system window made after it.
    QString analysisPeriodToolTip_;
    std::unique_ptr<Frm_SIM_OPT> simOpt_;
    std::unique_ptr<Frm_SIM_EQUITY_CHART> simEquityChart_;
    std::unique_ptr<Frm_DEPOT_SUB_AKTIE> depotSubAktie_;
    std::unique_ptr<Frm_DEPOT_ADD_AKTIE> depotAddAktie_;
    std::unique_ptr<Frm_DEPOT_LISTE> depotListe_;
    std::unique_ptr<Frm_WATCHLISTE_ADD_STOCK> watchlisteAddStock_;
    std::unique_ptr<Frm_WATCHLISTE> watchliste_;
    std::unique_ptr<FRM_POS_SIZE> posSize_;
    std::unique_ptr<FRM_INDI_OPT> indiOpt_;
    std::unique_ptr<Frm_OPTIMIERUNG> optimierung_;
    std::unique_ptr<FRM_TRADING_MAP> tradingMap_;
    std::unique_ptr<FRM_MAPS> maps_;
    std::unique_ptr<Frm_INDICATOR_DASHBOARD> dashboard_;
    std::unique_ptr<Frm_CORR_Auswahl> corrAuswahl_;
    // SettingsWiring.cpp: the settings dialog, the language load's applier of its texts,
    // the main menu's command and the settings loaders' view. The dialog unloaded last is
    // kept until the next one is, since it is given up from inside its own handlers.
    SettingsDialogModules settingsDialogModules();
    void Wire_Settings_Dialog();
    void Wire_Main_Window_Settings(Frm_MAIN& window);
    std::unique_ptr<Frm_SETTINGS> settingsDialog_;
    std::unique_ptr<Frm_SETTINGS> unloadedSettingsDialog_;
};
