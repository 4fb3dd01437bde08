#pragma once
// The price level profile at the right edge of the price chart: one horizontal line per
// pixel row, as long as the (1-2-2-1 smoothed) number of visible closes that fall into the
// row's price bucket, scaled by the chart height and the highest close.
class IndicatorEngine;
struct PriceStatistics;

namespace charts {
class PixelSurface;
}

// Draws onto the price chart's surface (FRM_CHART.Aktien_Chart, one pixel column per day,
// day 1 at the right edge), scaled by the price statistics of the visible days
// (Close_Min, Close_Range, Close_Max). Counts the closes of days 1..Analysis_Days-1 into
// engine.Work_Array_1 and smooths them into engine.Price_Distribution_Smooth; a Close_Max
// of 0 draws nothing. Sets Close_Avg to Close_Range / 2, as the program does (the share
// display computes the statistics again afterwards).
void Draw_Price_Distribution(IndicatorEngine& engine, PriceStatistics& statistics, charts::PixelSurface& Aktien_Chart);
