#pragma once
// The statistics over the closes of the days the chart shows, recomputed at every load:
// the vertical scale of every pane (Close_Min, Close_Range), the day-to-day changes and
// the up/down days and extremes of the current and the previous calendar year. Plain
// C++, so the indicator engine and the drawing read it without Qt.
#include <vector>

#include "indicators/PriceSeries.h"

struct PriceStatistics {
    float Close_Min = 0.0f;
    int Close_Min_Day = 0;
    float Close_Max = 0.0f;
    int Close_Max_Day = 0;
    float Close_Range = 1.0f;  // Close_Max - Close_Min; 1 when the window holds no day
    float Close_Avg = 0.0f;    // mean close of the window (the price profile overwrites it)

    // Day i: close of day i minus close of day i + 1, and that change in percent of the
    // close of day i + 1 (0 when that close is 0). Days 0..30000.
    std::vector<float> Close_Diff_Series = std::vector<float>(kSeriesSize);
    std::vector<float> Close_Pct_Series = std::vector<float>(kSeriesSize);

    int Up_Days_This_Year = 0;
    int Down_Days_This_Year = 0;
    int Up_Days_Last_Year = 0;
    int Down_Days_Last_Year = 0;

    float Close_Min_This_Year = 0.0f;
    float Close_Max_This_Year = 0.0f;
    int Close_Min_This_Year_Day = 0;
    int Close_Max_This_Year_Day = 0;
    float Close_Min_Last_Year = 0.0f;
    float Close_Max_Last_Year = 0.0f;
    int Close_Min_Last_Year_Day = 0;
    int Close_Max_Last_Year_Day = 0;
};
