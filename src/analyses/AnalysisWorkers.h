#pragma once
// The workers of the analyses over a list of shares (the correlations' reading of the
// list, the portfolio analysis): each has a share of its own to read and to compute on
// (price series, read buffer, engine and threshold search), never the display's. The
// application keeps one set from run to run (an engine costs only the days it computed,
// a few megabytes); a run given none makes its workers anew.
#include <cstddef>

#include "analyses/ThresholdSearch.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"
#include "platform/BatchRun.h"

namespace analyses {

struct AnalysisWorker {
    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    IndicatorEngine engine{prices};
    CalculationRunner runner = runEngineCall;
    ThresholdSearch search{engine, runner};
};

class AnalysisWorkers {
public:
    // The worker of thread t of a run, made on its first use.
    AnalysisWorker& of(std::size_t t) {
        return kept_.of(t, [] { return std::make_unique<AnalysisWorker>(); });
    }
    // Gives back the workers' memory (the next run makes them anew).
    void release() { kept_.release(); }

private:
    platform::KeptWorkers<AnalysisWorker> kept_;
};

}  // namespace analyses
