#pragma once
// The price statistics over the window of days 1..w-1 that the chart shows.
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"

namespace marketdata {

// Fills 'stats' from the closes and dates of the series; 'currentYear' is today's year
// (the days whose date begins with it count for this year, the year before for last
// year). The day indices of extremes not found in this run keep their earlier values.
void calcPriceStatistics(const PriceSeries& series, int windowDays, int currentYear,
                         PriceStatistics& stats);

}  // namespace marketdata
