#pragma once
// The dotted grid of the price chart and its month (or, for compressed charts, year)
// changes: the lines are drawn onto the surface; the labels under the chart are returned
// for the window to place.
#include <QString>
#include <vector>

#include "charts/PixelSurface.h"
#include "indicators/PriceSeries.h"

namespace charts {

struct ChangeLabel {
    QString caption;  // "Mar09" for a month change, "09" for a change of year
    int day;          // the first shown day of the new month or year
};

struct GridLabels {
    std::vector<ChangeLabel> labels;  // at most 50, from the newest day back
    bool years = false;               // compressed chart: year labels
};

inline constexpr int kMaxChangeLabels = 50;

// The dash pattern along a 20-pixel step: dashes over the offsets 1-3, 5-7, 9-11, 13-15
// and 17-19 (each dash is drawn from its first to its last offset, which is not painted).
void Draw_Horizontal_Dashes(PixelSurface& surface, int y, Colour colour);
void Draw_Vertical_Dashes(PixelSurface& surface, int x, Colour colour);

// The grid (when 'grid' is set) and the labels of every second month change from the
// newest day back (every change of year when compressionFactor is above 1). The month
// lines alternate between white (labelled) and oddMonthColour. Changes are looked for
// only within the loaded days.
GridLabels Draw_Chart_Grid_And_Month_Labels(PixelSurface& surface, const PriceSeries& prices, int compressionFactor,
                                            bool grid, Colour gridColour, Colour oddMonthColour);

// "Jan" .. "Dec" for month numbers 1..12, "" otherwise.
QString Month_Abbreviation(int month);
// The full year of a two-digit year of a month text: 30 to 99 are 19xx, 00 to 29 20xx.
int Full_Year_Of_Two_Digits(int twoDigits);

}  // namespace charts
