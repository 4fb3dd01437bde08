/*
 * Copies the indicator parameters into the worker's engine, and reloads a price file only when its
 * path changed or a reload is asked for.
 */
#include "tradingsystems/BacktestWorker.h"

#include "marketdata/PriceFiles.h"

namespace tradingsystems {

BacktestWorker::BacktestWorker(const IndicatorParameters& parameters) {
    static_cast<IndicatorParameters&>(engine) = parameters;
}

void BacktestWorker::load(const QString& path, bool reload) {
    if (loaded && !reload && path == loadedPath) return;
    marketdata::loadWholeHistory(path, prices, bytes);
    loadedPath = path;
    loaded = true;
}

}  // namespace tradingsystems
