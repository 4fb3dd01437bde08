/*
 * Sizes the price chart for the window's inside and places the price scale labels, rounding the
 * chart's top and height half to even.
 */
#include "charts/ChartLayout.h"

#include "platform/NumberText.h"

namespace charts {

ChartSize Price_Chart_Size(int innerWidth, int innerHeight, ChartSize previous) {
    ChartSize size = previous;
    // Example: an inside of 900 x 600 gives a 725 x 450 chart. A height is only taken above 300,
    // so a changed height is at least 151.
    if (innerWidth > 175) size.width = innerWidth - 175;
    if (innerHeight > 300) size.height = innerHeight - 150;
    return size;
}

ScaleLabelTops Scale_Label_Tops(double chartTop, double chartHeight) {
    const int top = static_cast<int>(platform::roundHalfEven(chartTop - 4));
    const int height = static_cast<int>(platform::roundHalfEven(chartHeight));
    // The tenth is a whole-number division: height 455 gives a tenth of 45 and a middle of 227.
    const int tenth = height / 10;
    ScaleLabelTops tops{};
    tops.Label_Maximum = top;
    tops.Label_Mittelwert = top + height / 2;
    tops.Label_Minimum = top + height;
    for (int k = 0; k < 4; ++k) {
        tops.obere_Hälfte[k] = top + (k + 1) * tenth;
        tops.untere_Hälfte[k] = top + height / 2 + (k + 1) * tenth;
    }
    return tops;
}

}  // namespace charts
