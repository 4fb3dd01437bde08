// The price level profile drawn onto a small chart surface.
#include <gtest/gtest.h>

#include "charts/PixelSurface.h"
#include "charts/PriceDistribution.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceStatistics.h"

namespace {

struct PriceDistributionTest : ::testing::Test {
    PriceSeries prices;
    IndicatorEngine engine{prices};
    PriceStatistics statistics;
    charts::PixelSurface chart{10, 6};
    const charts::Colour background = charts::RGB(255, 255, 255);
    const charts::Colour profile = charts::RGB(200, 100, 20);

    void draw(float closeMin, float closeRange, float closeMax) {
        statistics.Close_Min = closeMin;
        statistics.Close_Range = closeRange;
        statistics.Close_Max = closeMax;
        Draw_Price_Distribution(engine, statistics, chart);
    }
    // The number of profile pixels of each row, top row first, and that they sit at the
    // right edge without gaps.
    std::vector<int> rowLengths() const {
        std::vector<int> lengths;
        for (int y = 0; y < chart.ScaleHeight(); ++y) {
            int n = 0;
            for (int x = chart.ScaleWidth() - 1; x >= 0 && chart.pixel(x, y) == profile; --x) ++n;
            for (int x = 0; x < chart.ScaleWidth() - n; ++x) EXPECT_EQ(chart.pixel(x, y), background) << x << "," << y;
            lengths.push_back(n);
        }
        return lengths;
    }
};

}  // namespace

TEST_F(PriceDistributionTest, EachRowShowsTheSmoothedCountOfItsPriceBucket) {
    // Six rows from 10 to 16: the closes of days 1..A-1 fall into buckets 1, 1, 1, 3, 6.
    const double closes[] = {11, 11, 11, 13, 16, 12};
    for (int d = 1; d <= 6; ++d) prices.Close_Series.write()[d] = closes[d - 1];
    prices.Analysis_Days = 6;  // day 6 is not counted
    draw(10.0f, 6.0f, 0.5f);
    // Smoothed counts of rows 1..6 (weights 1, 2, 2, 1 on buckets i..i+3): 5/6, 2/6, 2/6,
    // 2/6, 2/6, 1/6; length = smoothed·6/0.5, the end pixel not drawn.
    const double smoothed[] = {5 / 6.0, 2 / 6.0, 2 / 6.0, 2 / 6.0, 2 / 6.0, 1 / 6.0};
    std::vector<int> expected(6);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FLOAT_EQ(engine.Price_Distribution_Smooth[i], static_cast<float>(smoothed[i - 1])) << i;
        const int length = static_cast<int>(std::nearbyint(12 * smoothed[i - 1]));
        expected[6 - i] = std::max(length - 1, 0);
    }
    EXPECT_EQ(rowLengths(), expected);
    EXPECT_EQ(expected, (std::vector<int>{1, 3, 3, 3, 3, 9}));
    EXPECT_EQ(engine.Work_Array_1[1], 3.0f);
    EXPECT_EQ(engine.Work_Array_1[6], 1.0f);
    EXPECT_EQ(statistics.Close_Avg, 3.0f);  // Close_Range / 2
}

TEST_F(PriceDistributionTest, LongRowsReachTheLeftEdgeAndNothingElseIsDrawn) {
    for (int d = 1; d <= 40; ++d) prices.Close_Series.write()[d] = 13;  // all in bucket 3
    prices.Analysis_Days = 40;
    draw(10.0f, 6.0f, 1.0f);
    // Rows 1..3 read bucket 3 at weights 1, 2, 2: lengths far beyond the surface.
    EXPECT_EQ(rowLengths(), (std::vector<int>{0, 0, 0, 10, 10, 10}));
}

TEST_F(PriceDistributionTest, NoHighestCloseOrNoRangeDrawsNothing) {
    for (int d = 1; d <= 10; ++d) prices.Close_Series.write()[d] = 12;
    prices.Analysis_Days = 10;
    draw(10.0f, 6.0f, 0.0f);
    EXPECT_EQ(rowLengths(), std::vector<int>(6, 0));
    draw(12.0f, 0.0f, 12.0f);
    EXPECT_EQ(rowLengths(), std::vector<int>(6, 0));
    // Closes far outside the pane land in no row and reach no array beyond its end.
    for (int d = 1; d <= 10; ++d) prices.Close_Series.write()[d] = 1e9;
    draw(10.0f, 6.0f, 12.0f);
    EXPECT_EQ(rowLengths(), std::vector<int>(6, 0));
    // A surface taller than the engine's 30000 buckets: the rows beyond stay empty.
    chart = charts::PixelSurface(2, kMaxDays + 10);
    for (int d = 1; d <= 10; ++d) prices.Close_Series.write()[d] = 10.0 + d * 0.001;
    draw(10.0f, 6.0f, 0.001f);
    // Day 1 falls into bucket 5, which rows 2..5 show (the bottom pixel row is row 1).
    EXPECT_EQ(chart.pixel(1, chart.ScaleHeight() - 1), background);
    EXPECT_EQ(chart.pixel(1, chart.ScaleHeight() - 2), profile);
    EXPECT_EQ(chart.pixel(1, 0), background);
}
