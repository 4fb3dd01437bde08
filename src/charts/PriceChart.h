#pragma once
// The price chart in its five types (Chart_Type): 1 close line, 2 high-low bars with open
// and close marks, 3 gradient fill under the close, 4 green high-low band, 5 fill green,
// blue or red by the day's change. Day i in column W - i, newest first.
#include <QString>

#include "charts/ChartCoordinates.h"
#include "charts/PixelSurface.h"
#include "indicators/PriceSeries.h"

namespace charts {

// Draws the loaded series of the symbol (an index when it begins with "^") onto the
// surface in the chart type, scaled by the statistics' Close_Min and Close_Range. Draws
// nothing on a surface narrower than 3 pixels or for a type outside 1..5. Only the loaded
// days are drawn: a day beyond Days_Loaded and a segment leading to one are left out.
void Draw_Price_Chart(PixelSurface& surface, const PriceSeries& prices, double closeMin, double closeRange,
                      const QString& symbol, int chartType);

}  // namespace charts
