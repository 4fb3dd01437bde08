#pragma once
// The indicator pane's frame: what every pane routine of the indicator window shares.
// Day d (1 = the newest day) stands in column w - d, as on the price chart; a value v of
// the fixed 0..100 scale in row h - v * h / 100. The frame clears the pane, draws the
// midline and the level dashes at 0.2, 0.3, 0.7 and 0.8 of the height; the pane routines
// then draw their days from the newest to the oldest (shadings, segments, see-through
// tints, trigger line) and hand back the captions of the seven scale labels and of the
// caption line for the window to show.
//
// Rows and columns are computed with fractions and written at the nearest whole pixel; a
// row halfway between two goes to the upper one (so rows a whole step apart land on
// neighbouring rows: the shadings start at the unrounded half height, which on an odd
// height lies halfway, and halves to even would paint every other row). A colour
// component computed outside 0..255 is taken as 0 or 255.
// Nothing is clipped or clamped otherwise: what falls outside the pane is not seen.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "charts/PixelSurface.h"
#include "indicators/ZeroPages.h"

namespace charts {

// A day series as a pane reads it, whatever its element type (single, double or 32-bit
// whole numbers). Days outside the series read 0, so a pane wider than the series' days
// draws zeros there instead of reading past the end.
class PaneSeries {
public:
    PaneSeries() = default;
    PaneSeries(const std::vector<float>& series) : single_(series.data()), size_(series.size()) {}
    PaneSeries(const std::vector<double>& series) : double_(series.data()), size_(series.size()) {}
    PaneSeries(const std::vector<std::int32_t>& series) : long_(series.data()), size_(series.size()) {}
    PaneSeries(const ZeroPageArray<float>& series) : single_(series.data()), size_(series.size()) {}
    PaneSeries(const ZeroPageArray<double>& series) : double_(series.data()), size_(series.size()) {}
    PaneSeries(const ZeroPageArray<std::int32_t>& series) : long_(series.data()), size_(series.size()) {}

    double operator[](int day) const {
        if (day < 0 || static_cast<std::size_t>(day) >= size_) return 0.0;
        if (single_) return single_[day];
        if (double_) return double_[day];
        return long_[day];
    }

private:
    const float* single_ = nullptr;
    const double* double_ = nullptr;
    const std::int32_t* long_ = nullptr;
    std::size_t size_ = 0;
};

// The three colours of the chart settings that the panes read at drawing time.
struct PaneColours {
    Colour threshold = RGB(0, 128, 0);  // midline, level dashes, scale label text
    Colour line = RGB(0, 128, 0);       // the indicator's line
    Colour trigger = RGB(0, 0, 0);      // the trigger line (the smoothed indicator)
};

// What a pane routine draws on and with.
struct PaneContext {
    PixelSurface& surface;
    PaneColours colours;
    bool showTrigger = true;  // Check_Show_Trigger
};

// What the window's labels show after a pane routine: the seven scale labels from the
// top of the pane to its bottom (Label_INDIKATOR_100, _80, _70, _50, _30, _20, _0; their
// text colour is the threshold colour) and the caption line Label_Indikator_Bezeichnung.
struct PaneTexts {
    std::array<QString, 7> scaleLabels;
    QString caption;
};

// Fixed colours of the panes.
inline constexpr Colour kDarkGreen = RGB(0, 128, 0);
inline constexpr Colour kDarkRed = RGB(128, 0, 0);
inline constexpr Colour kRed = RGB(192, 0, 0);
inline constexpr Colour kYellow = RGB(255, 255, 0);
inline constexpr Colour kBlack = RGB(0, 0, 0);
inline constexpr Colour kBlue = RGB(0, 0, 255);
inline constexpr Colour kCyan = RGB(0, 255, 255);
inline constexpr Colour kDarkGrey = RGB(32, 32, 32);

// A caption: the prefix (ending in "("), the configured periods as whole numbers without
// blanks separated by ",", then ")". The numbers are always the user's settings, not the
// period a pane was computed with.
QString paneCaption(const char* prefix, std::initializer_list<int> periods);

// The captions of the 0..100 scale, "100" ... "0".
std::array<QString, 7> fixedScaleLabels();

class PaneFrame {
public:
    // Clears the pane and reads its geometry.
    explicit PaneFrame(const PaneContext& context);

    // The midline and the level dashes in the threshold colour.
    void drawGrid();

    PixelSurface& surface;
    const PaneColours colours;
    const bool showTrigger;
    const int w;        // inner width: the number of days shown
    const int h;        // inner height
    const double s;     // pixels per unit of the 0..100 scale
    const double half;  // h / 2, unrounded: where the shadings start
    const int m;        // the midline's row: h halved, fraction dropped

    // Day by day from the newest (right) to the oldest (left): days 1 .. w, or 1 .. w - 1
    // for the panes that leave the leftmost column to the segment of day w - 1.
    enum class Oldest { Drawn, Left };
    template <class DrawDay>
    void forEachDay(Oldest oldest, DrawDay drawDay) {
        const int last = oldest == Oldest::Drawn ? w : w - 1;
        for (int d = 1; d <= last; ++d) drawDay(d);
    }

    int column(int day) const { return w - day; }
    // The row of a value on the fixed 0..100 scale.
    double fixedRow(double value) const { return h - value * s; }
    // The row of a value on a scale centred on 0: 0 on the midline, +50 on the top edge,
    // -50 on the bottom edge.
    double centredRow(double value) const { return h - m - value * s; }

    // The segment of a series for day d: from day d's column and row to day d + 1's.
    template <class RowOf>
    void segment(const PaneSeries& series, int day, RowOf rowOf, Colour colour) {
        surface.line(column(day), rowOf(series[day]), column(day) - 1, rowOf(series[day + 1]), colour);
    }
    void fixedSegment(const PaneSeries& series, int day, Colour colour) {
        segment(series, day, [this](double v) { return fixedRow(v); }, colour);
    }

    // The pixel at the nearest whole row and column.
    void setPixel(double x, double y, Colour colour);
    Colour pixel(double x, double y) const;

    // Shading by steps: for k = 1, 2, ... while k <= height, the pixel of column x in row
    // base + direction * k gets colourOf(k, row).
    template <class ColourOf>
    void shadeSteps(int x, double base, int direction, double height, ColourOf colourOf) {
        const int last = stepsOnPane(base, direction, height);
        for (int k = 1; k <= last; ++k) {
            const double row = base + direction * k;
            setPixel(x, row, colourOf(k, row));
        }
    }
    // Shading by rows: for row = from, from + 1, ... while row <= to, the pixel of column x
    // in that row gets colourOf(row).
    template <class ColourOf>
    void shadeRows(int x, double from, double to, ColourOf colourOf) {
        to = std::min(to, h + 1.0);
        if (!(from <= to)) return;
        if (from < -0.5) from += std::ceil(-0.5 - from);  // rows above the pane are not seen
        for (double row = from; row <= to; row += 1.0) surface.setPixel(x, paneRow(row), colourOf(row));
    }
    // See-through tint from the bottom edge up: for k = 0, 1, ... while k <= height, the
    // pixel (x, h - k) is read and written back as change(pixel, k).
    template <class Change>
    void tintUp(int x, double height, Change change) {
        const int last = stepsOnPane(h, -1, height);
        for (int k = 0; k <= last; ++k) surface.setPixel(x, h - k, change(surface.pixel(x, h - k), k));
    }

    // How far the shading of a centred value reaches from the half height: up (a positive
    // value) or down (a negative one) to the value's row, value * s pixels on an even
    // height. On an odd height the centred rows lie half a row below the half height, and
    // the shading reaches the line all the same.
    double centredReach(double value) const { return value > 0 ? half - centredRow(value) : centredRow(value) - half; }

    // The centred shading of column x with the fade factors a (above the midline) and
    // b (below): a positive value shades k = 1, 2 ... pixels up from the midline to its line
    // with the component 255 - a * k, a negative one the rows below it down to its line
    // with 255 - b * (row - m); green above and red below unless hues taking the component
    // (0..255) are given.
    void shadeCentred(int x, double value, double a, double b) {
        shadeCentred(x, value, a, b, [](int c) { return RGB(0, c, 0); }, [](int c) { return RGB(c, 0, 0); });
    }
    template <class HueAbove, class HueBelow>
    void shadeCentred(int x, double value, double a, double b, HueAbove above, HueBelow below) {
        if (value > 0)
            shadeSteps(x, half, -1, centredReach(value),
                       [&](int k, double) { return above(colourComponent(255 - a * k)); });
        else if (value < 0)
            shadeSteps(x, half, 1, centredReach(value),
                       [&](int, double row) { return below(colourComponent(255 - b * (row - m))); });
    }

    // The whole row of a computed row: the nearest, a half going to the upper row.
    static int paneRow(double y);

private:
    // The last k of a stepped loop that can still touch the pane (a far value would
    // otherwise loop long over rows nobody sees).
    int stepsOnPane(double base, int direction, double height) const;
};

// A colour from fractional components, each rounded and limited to 0..255.
inline Colour rgbOf(double red, double green, double blue) { return tintedColour(red, green, blue); }

}  // namespace charts
