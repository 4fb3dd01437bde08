#pragma once
// A share of one's own to compute on: price series, read buffer and indicator engine. The
// watchlist's batch workers and the position-sizing window each have theirs, so nothing
// they read or compute touches the chart's share, series or engine.
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"

namespace depot {

struct ShareWorkspace {
    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    IndicatorEngine engine{prices};
};

}  // namespace depot
