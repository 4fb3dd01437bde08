#pragma once
// What one thread needs to backtest shares on its own: a price series, the read buffer,
// an indicator engine over them and the backtest's memory. The display's share and engine
// are never used, so a run leaves what the chart shows as it is.
#include <QString>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorParameters.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"
#include "tradingsystems/Backtest.h"

namespace tradingsystems {

struct BacktestWorker {
    // The indicator user parameters are copied into the worker's engine.
    explicit BacktestWorker(const IndicatorParameters& parameters);
    BacktestWorker(const BacktestWorker&) = delete;
    BacktestWorker& operator=(const BacktestWorker&) = delete;

    // Loads the whole history of the price file at `path` (a missing file or "" loads as
    // an empty history) unless it is the file this worker loaded last and `reload` is false.
    void load(const QString& path, bool reload = false);
    BacktestResult run(const TradingSystemSetup& setup) { return Run_HS_Backtest(setup, prices, engine, workspace); }

    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    IndicatorEngine engine{prices};
    BacktestWorkspace workspace;
    QString loadedPath;
    bool loaded = false;
};

}  // namespace tradingsystems
