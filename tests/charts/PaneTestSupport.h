#pragma once
// Small panes and series for the indicator pane tests: a pane on the light grey background
// with distinct colours for threshold, line and trigger, and day series given day 1 first.
#include <QString>
#include <initializer_list>
#include <vector>

#include "charts/IndicatorPaneFrame.h"

namespace panetest {

using namespace charts;

inline constexpr Colour kGrey = RGB(192, 192, 192);
inline constexpr Colour kThreshold = RGB(0, 100, 0);
inline constexpr Colour kLine = RGB(10, 20, 30);
inline constexpr Colour kTrigger = RGB(40, 50, 60);

struct Pane {
    Pane(int w, int h) : surface(w, h) { surface.setBackColor(kGrey); }
    PixelSurface surface;
    bool showTrigger = true;
    PaneContext context() { return {surface, {kThreshold, kLine, kTrigger}, showTrigger}; }
    Colour at(int x, int y) const { return surface.pixel(x, y); }
    // The rows of column x that hold the colour.
    std::vector<int> rowsOf(int x, Colour c) const {
        std::vector<int> rows;
        for (int y = 0; y < surface.ScaleHeight(); ++y)
            if (surface.pixel(x, y) == c) rows.push_back(y);
        return rows;
    }
};

// A day series with the given values for days 1, 2, ...; every later day holds `rest`.
inline std::vector<float> days(std::initializer_list<float> values, float rest = 0, int size = 64) {
    std::vector<float> s(size, rest);
    int d = 1;
    for (float v : values) s[d++] = v;
    return s;
}

inline std::vector<QString> labelsOf(const PaneTexts& t) { return {t.scaleLabels.begin(), t.scaleLabels.end()}; }

}  // namespace panetest
