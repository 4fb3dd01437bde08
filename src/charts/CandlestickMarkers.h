#pragma once
// The candlestick markers on the price chart: after a pattern search, every day on which a
// chosen pattern was found gets a circle around its close and a tinted square inside it,
// green for bullish and red for bearish patterns. One marker routine per pattern reads the
// hit list its box's finder fills; the dispatcher runs the routine of every checked box in
// the boxes' order. Nothing is erased: markers stay until the chart is drawn anew.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/PixelSurface.h"
#include "indicators/Indikatoren_CDL.h"

struct PriceSeries;
struct PriceStatistics;

namespace charts {

enum class CandleFamily { Bullish, Bearish };

struct CandlestickMarker {
    std::string_view routine;  // Draw_CDL_Bull_Engulfing ...
    CandleFamily family;
    CandleFinder hitList;  // the finder whose hit list the routine reads
};

// The marker of each of the 69 boxes of the candlestick window, in the boxes' order; none
// for a box that marks nothing.
const std::array<std::optional<CandlestickMarker>, kCandlestickBoxCount>& Candlestick_Marker_Table();

// Circle colour and tint of a family: bullish RGB(0, 128, 0) with green + 90, bearish
// RGB(192, 0, 0) with red + 150, each channel stopping at 255.
Colour Candle_Marker_Circle_Colour(CandleFamily family);

// One marker routine: marks days 1 .. w - 1 of the chart (the oldest visible day, at the
// left edge, is never visited) whose date is one of the hit dates (elements 1..count),
// once per matching hit.
void Draw_CDL_Marker(PixelSurface& surface, const PriceSeries& prices, const PriceStatistics& statistics,
                     const std::vector<std::string>& hitDates, int hitCount, CandleFamily family);

// The dispatcher: the marker routine of every checked box that has one, in the boxes'
// order. Draws nothing when no share is shown (none loaded, or the last one refused).
void Draw_CDL_Markers_Selected(PixelSurface& surface, const PriceSeries& prices, const PriceStatistics& statistics,
                               const Indikatoren_CDL& candles, const CandlestickBoxValues& checked);

}  // namespace charts
