#pragma once
// What the trading-system window uses: the modules it reads and writes (by reference), the
// rest of the program as it needs it (an interface the application implements), and the
// commands that open the windows of the equity chart and the optimiser and mark the trades
// on the price chart (steps the application plugs in).
#include <QString>
#include <functional>

#include "platform/Steps.h"

class FileServices;
class LanguageTexts;
class PortfolioLists;
class ProgramSettings;
class Frm_STATUS;
struct IndicatorParameters;
struct PriceSeries;
struct PriceStatistics;
namespace charts {
class PixelSurface;
}
namespace platform {
struct PlatformServices;
class MessageBoxService;
}  // namespace platform
namespace tradingsystems {
class SimulationModule;
}

struct SimulationWindowModules {
    platform::PlatformServices& platform;
    platform::MessageBoxService& msg;
    FileServices& files;
    ProgramSettings& settings;
    LanguageTexts& texts;
    PortfolioLists& portfolios;
    tradingsystems::SimulationModule& simulation;
    // The indicator user parameters the operands take their further periods from.
    const IndicatorParameters& parameters;
};

class SimulationWindowHost {
public:
    virtual ~SimulationWindowHost() = default;
    // The current share (the main window's Label_AktienSymbol).
    virtual QString Current_Share() const = 0;
    // The indicator chosen in the indicator window: a new window takes its rule preset.
    virtual QString Indicator_Box_Text() const = 0;
    // The main window's current portfolio (Label_PortfolioName).
    virtual void Set_Current_Portfolio(const QString& portfolioName) = 0;
    // The share display (after a run on the current share with the chart option): a redraw,
    // the web is not asked again for a share it was asked for.
    virtual void Redraw_Stock(const QString& symbol) = 0;
    // The shared progress window.
    virtual Frm_STATUS& status() = 0;
    // The shared result window, shown on top with the result text, its caption and header.
    virtual void Show_Result_List(const QString& caption, const QString& header, const QString& resultText) = 0;
    // Draws on the price chart (the chart window's Aktien_Chart) as the share display left
    // it: `draw` gets its surface, the series it shows and their statistics (Close_Min,
    // Close_Range); the chart shows the result. Nothing is drawn when no share is shown.
    using PriceChartDrawing =
        std::function<void(charts::PixelSurface& surface, const PriceSeries& shown, const PriceStatistics& statistics)>;
    virtual void Draw_On_Price_Chart(const PriceChartDrawing& draw) = 0;
};

// The window's commands that other windows carry out.
struct SimulationWindowCommands {
    platform::StepList steps{"Frm_SIMULATION"};
    // MENU_HS_OPTIMIERUNG: the optimiser window Frm_SIM_OPT, kept on top.
    platform::Step<void()> Open_Frm_SIM_OPT{steps, "Open_Frm_SIM_OPT"};
    // CMD_TRADING_ERGEBNISSE_CHART once the last backtest closed a trade: the equity chart
    // window Frm_SIM_EQUITY_CHART, kept on top.
    platform::Step<void()> Open_Frm_SIM_EQUITY_CHART{steps, "Open_Frm_SIM_EQUITY_CHART"};
    // After a run on the current share with Check_SHOW_IN_CHART ticked and the share shown
    // again: the trades of the last backtest on the price chart.
    platform::Step<void()> Draw_HS_Trades_In_Chart{steps, "Draw_HS_Trades_In_Chart"};
};
