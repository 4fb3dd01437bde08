/*
 * Each function picks from one ProgramModules the members that one part's windows use and puts
 * them in that part's module struct. Some members take the part's own name there: the
 * trading-system module becomes simulation, and the indicator engine becomes parameters.
 * Designated initialisers must follow the order in which the struct declares its fields. So a
 * field added or moved in a module struct needs the same place here. A field left out is
 * value-initialised, or does not compile if it is a reference without a default.
 */
#pragma once
// The module sets the windows of each part take, made from the program's modules. Inline,
// so the application and a test bench of a single part make them the same way without
// linking each other.
#include "analyses/gui/AnalysesModules.h"
#include "app/ProgramModules.h"
#include "charts/gui/ChartModules.h"
#include "depot/gui/DepotModules.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/SettingsDialogHost.h"
#include "tradingsystems/gui/SimulationWindowHost.h"

// The chart set is the only one here that carries the price statistics, the candlestick engine and
// the 3D grid, alongside the prices and the indicator engine the chart windows draw from.
inline ChartModules chartModulesOf(ProgramModules& m) {
    return ChartModules{.platform = m.platform,
                        .msg = m.msg,
                        .files = m.files,
                        .settings = m.settings,
                        .texts = m.texts,
                        .prices = m.prices,
                        .priceStatistics = m.priceStatistics,
                        .priceFiles = m.priceFiles,
                        .portfolios = m.portfolios,
                        .portfolioTree = m.portfolioTree,
                        .engine = m.engine,
                        .indicatorSettings = m.indicatorSettings,
                        .chartSettings = m.chartSettings,
                        .candles = m.candles,
                        .surface3D = m.surface3D};
}

// The main window gets the shell state, the portfolio lists and tree and both settings sections,
// but not the indicator engine itself.
inline MainWindowModules mainWindowModulesOf(ProgramModules& m) {
    return MainWindowModules{.platform = m.platform,
                             .msg = m.msg,
                             .files = m.files,
                             .settings = m.settings,
                             .texts = m.texts,
                             .prices = m.prices,
                             .priceFiles = m.priceFiles,
                             .portfolios = m.portfolios,
                             .portfolioTree = m.portfolioTree,
                             .indicatorSettings = m.indicatorSettings,
                             .chartSettings = m.chartSettings,
                             .shell = m.shell};
}

// The simulation windows see the trading-system module as simulation and the indicator engine as
// parameters. They get no price series.
inline SimulationWindowModules simulationWindowModulesOf(ProgramModules& m) {
    return SimulationWindowModules{.platform = m.platform,
                                   .msg = m.msg,
                                   .files = m.files,
                                   .settings = m.settings,
                                   .texts = m.texts,
                                   .portfolios = m.portfolios,
                                   .simulation = m.tradingSystems,
                                   .parameters = m.engine};
}

// The printer is the only member not taken from ProgramModules: the caller hands it in, so it must
// outlive the set.
inline DepotModules depotModulesOf(ProgramModules& m, platform::TextPrinter& printer) {
    return DepotModules{.platform = m.platform,
                        .msg = m.msg,
                        .files = m.files,
                        .settings = m.settings,
                        .texts = m.texts,
                        .priceFiles = m.priceFiles,
                        .engine = m.engine,
                        .shell = m.shell,
                        .depot = m.depot,
                        .watchlist = m.watchlist,
                        .watchEvaluator = m.watchEvaluator,
                        .printer = printer};
}

// The analyses get the optimiser and the analysis workers, whose results stay in ProgramModules
// from one opening of an analyses window to the next.
inline AnalysesModules analysesModulesOf(ProgramModules& m) {
    return AnalysesModules{.platform = m.platform,
                           .msg = m.msg,
                           .files = m.files,
                           .texts = m.texts,
                           .prices = m.prices,
                           .priceFiles = m.priceFiles,
                           .engine = m.engine,
                           .chartSettings = m.chartSettings,
                           .shell = m.shell,
                           .optimiser = m.optimiser,
                           .settings = m.settings,
                           .portfolios = m.portfolios,
                           .analysisWorkers = m.analysisWorkers};
}

// The settings dialog reaches the indicator engine as parameters, next to the indicator and chart
// settings it edits.
inline SettingsDialogModules settingsDialogModulesOf(ProgramModules& m) {
    return SettingsDialogModules{.platform = m.platform,
                                 .msg = m.msg,
                                 .files = m.files,
                                 .settings = m.settings,
                                 .texts = m.texts,
                                 .priceFiles = m.priceFiles,
                                 .indicatorSettings = m.indicatorSettings,
                                 .parameters = m.engine,
                                 .chartSettings = m.chartSettings};
}
