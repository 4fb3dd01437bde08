#pragma once
// What the chart windows (the price chart window, the indicator window and the share
// display) use: the modules they read and write, by reference, and the interface through
// which they reach the rest of the program. The application owns the modules and the
// windows and implements the interface; a test builds its own of both.
#include <QString>

class ChartSettings;
class FileServices;
class IndicatorEngine;
class Indikatoren_CDL;
class IndicatorSettings;
class LanguageTexts;
class PortfolioLists;
class PortfolioTree;
class PriceFiles;
class ProgramSettings;
struct PriceSeries;
struct PriceStatistics;
namespace platform {
struct PlatformServices;
class MessageBoxService;
}  // namespace platform
namespace charts {
class Surface3DGrid;
}

class FRM_CHART;
class Frm_INDIKATOR;
class Frm_STATUS;
class ShareDisplay;

struct ChartModules {
    platform::PlatformServices& platform;
    platform::MessageBoxService& msg;
    FileServices& files;
    ProgramSettings& settings;
    LanguageTexts& texts;
    PriceSeries& prices;
    PriceStatistics& priceStatistics;
    PriceFiles& priceFiles;
    PortfolioLists& portfolios;
    PortfolioTree& portfolioTree;
    IndicatorEngine& engine;
    IndicatorSettings& indicatorSettings;
    ChartSettings& chartSettings;
    // The candlestick engine (the candlestick window's search) and the 3D view's grid.
    Indikatoren_CDL& candles;
    charts::Surface3DGrid& surface3D;
};

// What the chart windows need from the program around them. The three windows of the
// chart part are created on first use by their owner and reach each other through it.
class ChartWindowsHost {
public:
    virtual ~ChartWindowsHost() = default;
    // The current share: the symbol the main window holds as the current selection.
    virtual QString Current_Share() const = 0;
    // Selects the first node of the portfolio tree with that text and returns its full
    // path ("" when there is none).
    virtual QString Select_Portfolio_Tree_Node(const QString& text) = 0;
    virtual FRM_CHART& chart() = 0;
    virtual Frm_INDIKATOR& indikator() = 0;
    virtual ShareDisplay& shareDisplay() = 0;
    // The shared progress window.
    virtual Frm_STATUS& status() = 0;
};
