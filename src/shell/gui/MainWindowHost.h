#pragma once
// What the main window uses: the modules it reads and writes (by reference), the chart
// windows as it sees them (an interface the application implements by forwarding to the
// chart part's windows), and the commands that open the windows of other parts of the
// program (steps the application plugs in).
#include <QString>
#include <QStringList>

#include "platform/Steps.h"
#include "shell/ChartSettings.h"

class FileServices;
class IndicatorSettings;
class LanguageTexts;
class PortfolioLists;
class PortfolioTree;
class PriceFiles;
class ProgramSettings;
class ShellState;
struct PriceSeries;
namespace platform {
struct PlatformServices;
class MessageBoxService;
}  // namespace platform

struct MainWindowModules {
    platform::PlatformServices& platform;
    platform::MessageBoxService& msg;
    FileServices& files;
    ProgramSettings& settings;
    LanguageTexts& texts;
    PriceSeries& prices;
    PriceFiles& priceFiles;
    PortfolioLists& portfolios;
    PortfolioTree& portfolioTree;
    IndicatorSettings& indicatorSettings;
    ChartSettings& chartSettings;
    ShellState& shell;
};

// What the quit sequence saves of the chart windows.
struct ChartWindowsQuitState {
    QString indicatorName;  // the indicator window's combo text
    int showTrigger = 0;    // its trigger check box, 1 or 0
    ChartWindowRects rects;
};

// The chart windows as the main window's start and quit sequences use them.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    // Shows the chart window kept on top at (left, top) twips and the indicator window
    // below it with the same left edge.
    virtual void Show_Chart_Windows(int leftTwips, int topTwips) = 0;
    // The price chart's drawing width in pixels: one analysed day per pixel.
    virtual int Chart_Drawing_Width() = 0;
    virtual void Layout_Chart_Scale_Labels() = 0;
    // The year box's two years and the chart's trademark.
    virtual void Set_Chart_Start_Texts(int year) = 0;
    // The share display's start values: every companion window counts as closed.
    virtual void Set_Companion_Windows_Closed() = 0;
    virtual void Reset_Trendline_Counts() = 0;
    virtual void Reset_Date_Markers() = 0;
    // Fills the indicator window's list and chooses the entry at 'index' as a choice in
    // the list does (slider to its period, pane redrawn).
    virtual void Fill_Indicator_List(const QStringList& entries, int index) = 0;
    // The favourite indicator's text and the slider's start value; the slider then takes
    // the indicator's configured period and the pane is drawn at it, so it shows the
    // indicator the list names at the period its caption names.
    virtual void Set_Favourite_Indicator(const QString& text, int period) = 0;
    virtual void Show_Stock(const QString& symbol) = 0;
    // The cross-hair of the chart windows that exist is hidden.
    virtual void Hide_Chart_Crosshair() = 0;
    virtual ChartWindowsQuitState Chart_Quit_State() = 0;
};

// The main window's commands and start steps that other parts of the program carry out.
// An unplugged one does nothing (its checks and messages in the main window still run).
struct MainWindowCommands {
    platform::StepList steps{"Frm_MAIN"};
    // Start sequence.
    platform::Step<void()> Fill_TreeView_HS{steps, "Fill_TreeView_HS"};
    platform::Step<void()> Fill_TreeView_WATCHLIST{steps, "Fill_TreeView_WATCHLIST"};
    // The share a watchlist tree node opens ("" for a root or a text without a symbol).
    platform::Step<QString(const QString& nodeText, bool hasParent)> Watchlist_Node_Symbol{steps,
                                                                                          "Watchlist_Node_Symbol"};
    platform::Step<void()> Run_Initial_Stock_Download{steps, "Run_Initial_Stock_Download"};
    platform::Step<void()> Run_Version_Check{steps, "Run_Version_Check"};
    // The share's company name as the tree's tool tip.
    platform::Step<void(const QString& symbol)> Fetch_Key_Figures{steps, "Fetch_Key_Figures"};
    // Windows and commands.
    platform::Step<void(const QString& portfolioName)> Open_Frm_PORTFOLIO_AUSWAHL{steps, "Open_Frm_PORTFOLIO_AUSWAHL"};
    platform::Step<void()> Open_Frm_SUCHEN{steps, "Open_Frm_SUCHEN"};
    platform::Step<void(const QString& symbol)> Open_Frm_MONTH{steps, "Open_Frm_MONTH"};
    platform::Step<void(const QString& portfolioName)> Open_Frm_FILTER{steps, "Open_Frm_FILTER"};
    platform::Step<void()> Open_Frm_WATCHLISTE{steps, "Open_Frm_WATCHLISTE"};
    platform::Step<void()> Open_Frm_DEPOT_LISTE{steps, "Open_Frm_DEPOT_LISTE"};
    platform::Step<void(const QString& symbol)> Open_Frm_DEPOT_ADD_AKTIE{steps, "Open_Frm_DEPOT_ADD_AKTIE"};
    platform::Step<void()> Open_FRM_POS_SIZE{steps, "Open_FRM_POS_SIZE"};
    // The trading-system window, named after the stored system it holds (none after it was
    // made anew: the system selected in the tree is not in it then).
    platform::Step<void()> Open_Frm_SIMULATION{steps, "Open_Frm_SIMULATION"};
    // A node of the trading-system tree was opened: a category ("" as system) or a system.
    platform::Step<void(const QString& category, const QString& system)> Run_Trading_System{steps,
                                                                                            "Run_Trading_System"};
    platform::Step<void()> Open_Frm_INDICATOR_DASHBOARD{steps, "Open_Frm_INDICATOR_DASHBOARD"};
    platform::Step<void(const QString& symbol)> Open_FRM_TRADING_MAP{steps, "Open_FRM_TRADING_MAP"};
    platform::Step<void()> Open_Frm_OPTIMIERUNG{steps, "Open_Frm_OPTIMIERUNG"};  // the analyses menu's optimizer
    platform::Step<void()> Open_FRM_MAPS{steps, "Open_FRM_MAPS"};                // the hidden world picture
    platform::Step<void(const QString& symbol)> Write_HTML_Report{steps, "Write_HTML_Report"};
    // The hidden spreadsheet picture: the current portfolio's analysis as a CSV file.
    platform::Step<void()> Export_Portfolio_Analysis_CSV{steps, "Export_Portfolio_Analysis_CSV"};
    platform::Step<void()> Open_Frm_UPDATE_KVESKA{steps, "Open_Frm_UPDATE_KVESKA"};
    platform::Step<void()> Update_All_Fundamentals{steps, "Update_All_Fundamentals"};
    platform::Step<void()> Update_All_Prices{steps, "Update_All_Prices"};
    platform::Step<void()> Update_Portfolio_Prices{steps, "Update_Portfolio_Prices"};
    platform::Step<void()> Open_Frm_SETTINGS{steps, "Open_Frm_SETTINGS"};
    platform::Step<void()> Open_Frm_PRGINFO{steps, "Open_Frm_PRGINFO"};
    platform::Step<void()> Open_Frm_Portfolio_Heatmap{steps, "Open_Frm_Portfolio_Heatmap"};
    platform::Step<void()> Open_Frm_REALTIME{steps, "Open_Frm_REALTIME"};
    platform::Step<void()> Check_Price_Data{steps, "Check_Price_Data"};  // the hidden data check button
    // The quit, confirmed: a run under way (the shared progress window's) stops at its next
    // report, as after its "Abbrechen". True when one was under way.
    platform::Step<bool()> Stop_Run_For_Quit{steps, "Stop_Run_For_Quit"};
    platform::Step<void()> PLDot_Shading{steps, "PLDot_Shading"};        // the hidden PL-dot button
};
