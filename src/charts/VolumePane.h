#pragma once
// The volume pane under the price chart: a light yellow band up to the average volume and
// per day a shaded column up to the smoothed volume, green on a rising and red on a
// falling day, lighter towards the bottom. Same columns as the price chart.
#include <QString>

#include "charts/PixelSurface.h"
#include "indicators/PriceSeries.h"

namespace charts {

// What the volume statistics leave for the pane, over the chart's days.
struct VolumeStatistics {
    double Volume_Max = 0;
    double Volume_Min = 0;
    double Volume_Range = 0;
    double Volume_Avg = 0;
    const double* Volume_Smooth_Series = nullptr;  // day-indexed, days 0..30000
};

// Erases the pane and draws it; returns the text of Label_Volume_Max (the maximum in
// thousands, cut, "0" without volumes). With every volume of the window equal (range 0)
// the columns reach to the middle of the pane (rowInRange).
QString Draw_Volume_Chart(PixelSurface& surface, const VolumeStatistics& stats, const PriceSeries& prices);

}  // namespace charts
