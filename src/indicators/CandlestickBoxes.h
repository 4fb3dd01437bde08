#pragma once
// The 69 boxes of the candlestick window in their on-screen order (left column top to
// bottom, then right column; the 34 bullish boxes, then the 35 bearish ones), with the
// finder each box runs. The scan and the chart's markers visit the boxes in this order.
#include <array>
#include <optional>
#include <string_view>

#include "indicators/Indikatoren_CDL.h"

struct CandlestickBox {
    std::string_view name;               // the check box's control name
    std::string_view caption;            // its designed caption
    std::optional<CandleFinder> finder;  // none for the boxes no finder stands behind
};

const std::array<CandlestickBox, kCandlestickBoxCount>& Candlestick_Boxes();
