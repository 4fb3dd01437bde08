#pragma once
// A price chart for the overlay tests: a surface one or two columns wide and 100 rows high
// on the scale 0..100, so a price v lies in row 100 - v; the prices and an engine whose
// series the tests fill by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ChartDrawingSupport.h"
#include "charts/OverlayDrawing.h"

namespace chartstest {

constexpr charts::Colour kGrey = charts::RGB(100, 100, 100);

struct OverlayTest : ::testing::Test {
    PriceSeries prices;
    std::unique_ptr<IndicatorEngine> engine = std::make_unique<IndicatorEngine>(prices);
    charts::PixelSurface surface = surfaceOf(2, 100, kGrey);

    charts::OverlayCanvas canvas(double closeMin = 0.0, double closeRange = 100.0) {
        return charts::OverlayCanvas(surface, prices, *engine, closeMin, closeRange);
    }
    void useSurface(int width, charts::Colour background) { surface = surfaceOf(width, 100, background); }
    // Every day's close.
    void closes(double value) { std::ranges::fill(prices.Close_Series.write(), value); }
    // Every day of a series.
    static void fill(SingleSeries& series, float value) { std::fill(series.begin(), series.end(), value); }
    // The rows of a column holding a colour.
    std::vector<int> rowsOf(int x, charts::Colour colour) const {
        std::vector<int> rows;
        for (int y = 0; y < surface.ScaleHeight(); ++y)
            if (surface.pixel(x, y) == colour) rows.push_back(y);
        return rows;
    }
};

}  // namespace chartstest
