#pragma once
// The application: it owns exactly one object of every module (settings, file services,
// message boxes, and as the program grows the price series, the indicator engine ...)
// and every window, created on first use. Code gets what it needs by reference.
#include <QString>
#include <memory>

#include "indicators/IndicatorEngine.h"
#include "indicators/Indikatoren_CDL.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PriceFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "shell/ChartSettings.h"
#include "shell/FileServices.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"
#include "shell/PortfolioTree.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"

class Frm_MAIN;
class Frm_STATUS;
class Frm_FILTER_ERGEBNIS;
class FRM_CHART;
class Frm_INDIKATOR;
class ShareDisplay;

class AppContext {
public:
    // programFolder: the per-user data folder; configFolder: where the settings store
    // file lives. Both are prepared by the caller (see prepareProgramFolder).
    AppContext(platform::PlatformServices services, const QString& programFolder,
               const QString& configFolder);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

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
    // The CHART section; its loader puts the values into the chart and indicator windows.
    ChartSettings chartSettings;
    // The shell's run-time state (folders, closed flags, current portfolio) and the
    // portfolio and sector tree's lists.
    ShellState shell;
    PortfolioTree portfolioTree;

    // Windows: each exists once and is created hidden on first use.
    Frm_MAIN& main();
    Frm_STATUS& status();
    bool hasMain() const { return static_cast<bool>(main_); }
    // The shared result window; its close box destroys it, so the next use creates it anew.
    Frm_FILTER_ERGEBNIS& filterErgebnis();
    bool hasFilterErgebnis() const { return static_cast<bool>(filterErgebnis_); }
    // The price chart window and the indicator window below it.
    FRM_CHART& chart();
    bool hasChart() const { return static_cast<bool>(chart_); }
    Frm_INDIKATOR& indikator();
    bool hasIndikator() const { return static_cast<bool>(indikator_); }
    // The share display sequence (Show_Stock) with the steps other parts plug in.
    ShareDisplay& shareDisplay();

private:
    // Declared last so the windows go before the modules they use.
    std::unique_ptr<Frm_STATUS> status_;
    std::unique_ptr<Frm_MAIN> main_;
    std::unique_ptr<Frm_FILTER_ERGEBNIS> filterErgebnis_;
    std::unique_ptr<ShareDisplay> shareDisplay_;
    std::unique_ptr<Frm_INDIKATOR> indikator_;
    std::unique_ptr<FRM_CHART> chart_;
};

// The name of the settings store file inside the config folder.
QString settingsFileName();
