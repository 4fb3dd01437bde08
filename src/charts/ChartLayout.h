#pragma once
// Where the chart window puts its parts: the price chart's size for the window's inside,
// and the tops of the price scale labels beside the chart (each 4 pixels above the height
// it marks, at the top, every tenth of the height and the bottom).
#include <array>

namespace charts {

struct ChartSize {
    int width;
    int height;
};
// The price chart for a window inside of W x H pixels: 175 pixels narrower and 150 lower;
// a window too small for that keeps the chart's previous width or height.
ChartSize Price_Chart_Size(int innerWidth, int innerHeight, ChartSize previous);

// Tops of Label_Maximum, obere_Hälfte(0..3), Label_Mittelwert, untere_Hälfte(0..3) and
// Label_Minimum, in this order, for a chart whose top is chartTop and whose outer height is
// chartHeight.
struct ScaleLabelTops {
    int Label_Maximum;
    std::array<int, 4> obere_Hälfte;
    int Label_Mittelwert;
    std::array<int, 4> untere_Hälfte;
    int Label_Minimum;
};
ScaleLabelTops Scale_Label_Tops(double chartTop, double chartHeight);

}  // namespace charts
