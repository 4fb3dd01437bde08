#pragma once
// The program's modules: exactly one object of each (settings, file services, message
// boxes, the price series, the indicator and candlestick engines, the loaders and lists),
// built in the order they depend on each other. The application owns one set and hands
// each window the modules it uses; tests of the headless parts and of single windows
// build a set of their own. No window lives here.
#include <QString>

#include "indicators/IndicatorEngine.h"
#include "indicators/Indikatoren_CDL.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PriceFiles.h"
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
    // The CHART section; its loader puts the values into the chart and indicator windows.
    ChartSettings chartSettings;
    // The shell's run-time state (folders, closed flags, current portfolio) and the
    // portfolio and sector tree's lists.
    ShellState shell;
    PortfolioTree portfolioTree;
    // The screener's last results and its workers.
    screener::ScreenerState screener;
};

// The name of the settings store file inside the config folder.
QString settingsFileName();
