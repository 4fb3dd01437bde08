#pragma once
// The rules behind the mouse on the price chart and the indicator pane: the two date
// markers M1 and M2 with their readout (the closes of both days, the change between them in
// points and percent, the calendar days), and the trend lines dragged with the left button
// (their slots and their colour).
#include <QString>

#include "charts/PixelSurface.h"

struct PriceSeries;

namespace charts {

// Line_Trend(0..15) on each pane; new lines take slots 0 to 14, slot 15 is never shown.
inline constexpr int kTrendLineSlots = 16;
inline constexpr int kMaxTrendLines = 15;

// A line whose free end lies both lower and further right than its start falls in time and
// is red; every other direction is green.
Colour Trend_Line_Colour(double x1, double y1, double x2, double y2);

// The count after a mouse-button release over the pane: every release raises it (a right
// click too), but it stops at the number of lines a pane takes, so it never points past the
// slots.
int Next_Trendline_Count(int count);

// A left click at x on the price chart: the first click sets M1; with M1 set and M2 not, the
// click sets M2 (the two swap when M2 lies left of M1); with both set, a click left of M2
// moves M1 and a click right of it moves M2 (exactly on M2: nothing moves). 0 = not set.
void Set_Date_Marker(int& Chart_Marker_Left_X, int& Chart_Marker_Right_X, int x);

struct MarkerReadout {
    QString Label_M1;
    QString Label_M2;
    QString Label_Marker_Result;
    int Day_Diff = 0;
};

// The readout of the two marked days of a chart w pixels wide: day w - x of each marker (an
// unset M2 stands for day w, the chart's left edge). A day outside the loaded history shows
// an empty text and counts as no change over 0 days.
MarkerReadout Marker_Readout(const PriceSeries& prices, int width, int Chart_Marker_Left_X, int Chart_Marker_Right_X);

}  // namespace charts
