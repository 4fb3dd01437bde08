#pragma once
// A share of one's own to compute on: price series, read buffer and indicator engine. The
// batch workers (the watchlist, the portfolio table) and the position-sizing window each
// have theirs, so nothing they read or compute touches the chart's share, series or engine.
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"

namespace marketdata {

struct ShareWorkspace {
    PriceSeries prices;
    PriceFileBytes bytes;
    IndicatorEngine engine{prices};
};

}  // namespace marketdata
