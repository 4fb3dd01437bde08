/*
 * Draws swing lines over the price chart from lists that the IndicatorEngine has filled. blockLine
 * joins consecutive block entries, and the zigzag draws three lines for each leg. Both map days
 * and prices through the canvas's scale onto its surface and only read the engine.
 */
#include "charts/SwingOverlays.h"

#include <algorithm>

namespace charts {
namespace {

// The polyline through entries 0..count - 1 of a block list, each at its day's column.
template <class Days>
void blockLine(const OverlayCanvas& c, const SingleSeries& values, const Days& days, int count, Colour colour) {
    // The entry count is held to the shorter list. A count of 5 with a four-entry list draws
    // segments 0-1, 1-2 and 2-3, and a count of 0 or 1 draws nothing.
    const int last = std::min({count, static_cast<int>(values.size()), static_cast<int>(days.size())}) - 1;
    for (int k = 0; k < last; ++k)
        c.surface.line(c.scale.x(days[k]), c.scale.y(values[k]), c.scale.x(days[k + 1]), c.scale.y(values[k + 1]),
                       colour);
}

}  // namespace

void Draw_HH_LL_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    blockLine(c, e.Block_Low_Value_List, e.Block_Low_Day_List, e.Block_Low_Count, RGB(255, 0, 0));
    blockLine(c, e.Block_High_Value_List, e.Block_High_Day_List, e.Block_High_Count, RGB(0, 255, 0));
}

void Draw_Zigzag_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    // Turn k is read for k up to count, so count is held to the last index of the turn list.
    const int count = std::min(static_cast<int>(e.ZigZag_Count), static_cast<int>(e.ZigZag_Turn_List.size()) - 1);
    if (count < 2) return;
    const double p = e.ZigZag_Pct_User;
    // With p = 5 the outer lines sit at 0.95 and 1.05 times the closes.
    const double lo = (100.0 - p) / 100.0, hi = (100.0 + p) / 100.0;
    const PriceChartScale& s = c.scale;
    for (int k = 1; k <= count; ++k) {
        const int a = static_cast<int>(e.ZigZag_Turn_List[k]);
        const int b = static_cast<int>(e.ZigZag_Turn_List[k - 1]);
        const double ca = c.close(a), cb = c.close(b);
        // The leg is red when the close at turn k is above the close at turn k - 1.
        const Colour leg = ca > cb ? RGB(255, 0, 0) : RGB(0, 255, 0);
        c.surface.line(s.x(a), s.y(lo * ca), s.x(b), s.y(lo * cb), leg);
        c.surface.line(s.x(a), s.y(ca), s.x(b), s.y(cb), RGB(255, 255, 255));
        c.surface.line(s.x(a), s.y(hi * ca), s.x(b), s.y(hi * cb), leg);
    }
}

}  // namespace charts
