#pragma once
// The price's swings over the price chart: the polylines through the block lows and block
// highs of Calc_Lowest_Low_Highest_High, and the zigzag through the closes of the turning
// days of Calc_ZigZag with its two coloured lines ZigZag_Pct_User percent below and above.
#include "charts/OverlayDrawing.h"

namespace charts {

// Through the block lows in red, then through the block highs in green; each entry at its
// day's column. Both start at entry 0, the close of day 1.
void Draw_HH_LL_Overlay(const OverlayCanvas& c);

// One leg per pair of neighbouring turns (k - 1, k) for k = 1..ZigZag_Count: the lower
// line p % below the closes in the leg's colour (red where the price fell from the older
// to the newer turn, else green), the white centre line through the closes, the upper
// line p % above in the leg's colour. Nothing below two turns. Reads no turn beyond the
// end of the turn list.
void Draw_Zigzag_Overlay(const OverlayCanvas& c);

}  // namespace charts
