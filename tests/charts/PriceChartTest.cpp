// The price chart in its five types on tiny surfaces, pixel by pixel.
#include <gtest/gtest.h>

#include "ChartDrawingSupport.h"
#include "charts/PriceChart.h"

using namespace charts;
using namespace chartstest;

namespace {
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kShareLine = RGB(0, 0, 192);
constexpr Colour kIndexLine = RGB(192, 0, 0);
}  // namespace

TEST(PriceChart, NothingOnANarrowSurfaceOrForAnUnknownType) {
    const PriceSeries p = closesOf({1, 2, 3, 4});
    for (int type : {0, 6, -1}) {
        PixelSurface s = surfaceOf(5, 5, kBlack);
        Draw_Price_Chart(s, p, 1, 3, "AAPL", type);
        for (int x = 0; x < 5; ++x) EXPECT_EQ(column(s, x), std::vector<Colour>(5, kBlack)) << type;
    }
    PixelSurface narrow = surfaceOf(2, 5, kBlack);
    Draw_Price_Chart(narrow, p, 1, 3, "AAPL", 1);
    EXPECT_EQ(column(narrow, 1), std::vector<Colour>(5, kBlack));
}

TEST(PriceChart, CloseLineRunsFromTheNewestDayAtTheRightEdgeLeftwards) {
    // Closes 2 (day 1), 2, 2, 2 on a scale 0..4 over 4 rows: the line lies in row 2.
    const PriceSeries p = closesOf({2, 2, 2, 2});
    PixelSurface s = surfaceOf(3, 4, kBlack);
    Draw_Price_Chart(s, p, 0, 4, "AAPL", 1);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(s.pixel(x, 2), kShareLine) << x;
        EXPECT_EQ(s.pixel(x, 1), kBlack) << x;
    }
    PixelSurface t = surfaceOf(3, 4, kBlack);
    Draw_Price_Chart(t, p, 0, 4, "^GDAXI", 1);
    EXPECT_EQ(t.pixel(1, 2), kIndexLine);
}

TEST(PriceChart, NoSegmentLeadsBeyondTheLoadedDays) {
    // A comparison share with two days on a chart three columns wide.
    const PriceSeries p = closesOf({2, 2});
    PixelSurface s = surfaceOf(3, 4, kBlack);
    Draw_Price_Chart(s, p, 0, 4, "AAPL", 1);
    EXPECT_EQ(s.pixel(2, 2), kShareLine);
    EXPECT_EQ(s.pixel(1, 2), kBlack);  // day 2 has no older day to lead to
    EXPECT_EQ(s.pixel(0, 2), kBlack);  // day 3 is not loaded
}

TEST(PriceChart, GradientFillRoundsItsRowsHalvesToEven) {
    // y(4.5) = 1.5 on a scale 0..6 over 6 rows: the fill walks v = 1.5, 2.5, 3.5, 4.5, 5.5,
    // that is rows 2, 2, 4, 4 and 6 (outside): rows 2 and 4 are tinted twice, 3 and 5 not.
    const PriceSeries p = closesOf({4.5, 4.5, 4.5});
    PixelSurface share = surfaceOf(3, 6, kWhite);
    Draw_Price_Chart(share, p, 0, 6, "AAPL", 3);
    EXPECT_EQ(column(share, 0), (std::vector<Colour>{kWhite, kWhite, RGB(65, 65, 255), kWhite, RGB(67, 67, 255),
                                                     kWhite}));
    PixelSurface index = surfaceOf(3, 6, kWhite);
    Draw_Price_Chart(index, p, 0, 6, "^DJI", 3);
    EXPECT_EQ(column(index, 0), (std::vector<Colour>{kWhite, kWhite, RGB(255, 65, 65), kWhite, RGB(255, 67, 67),
                                                     kWhite}));
}

TEST(PriceChart, GradientOverBlackLightensDownwards) {
    // Close at the top (y = 0): a black pixel in row v becomes (v/2, v/2, v/2 + 10).
    const PriceSeries p = closesOf({4, 4, 4, 4});
    PixelSurface s = surfaceOf(4, 4, kBlack);
    Draw_Price_Chart(s, p, 0, 4, "AAPL", 3);
    EXPECT_EQ(column(s, 0), (std::vector<Colour>{RGB(0, 0, 10), RGB(0, 0, 10), RGB(1, 1, 11), RGB(2, 2, 12)}));
}

TEST(PriceChart, UpDownFillByTheDaysChange) {
    // Closes 3, 3, 2, 5, 5 (day 1 first) on a scale 0..8 over 8 rows; background blue 101.
    const PriceSeries p = closesOf({3, 3, 2, 5, 5});
    const Colour bg = RGB(0, 0, 101), line = kShareLine;
    const Colour same = RGB(0, 0, 192), up = RGB(0, 192, 50), down = RGB(192, 0, 50);
    PixelSurface s = surfaceOf(4, 8, bg);
    Draw_Price_Chart(s, p, 0, 8, "AAPL", 5);
    EXPECT_EQ(column(s, 3), (std::vector<Colour>{bg, bg, bg, bg, bg, line, same, same}));  // day 1: unchanged
    EXPECT_EQ(column(s, 2), (std::vector<Colour>{bg, bg, bg, bg, bg, line, up, up}));      // day 2: up
    EXPECT_EQ(column(s, 1), (std::vector<Colour>{bg, bg, bg, bg, bg, line, line, down}));  // day 3: down
    EXPECT_EQ(column(s, 0), (std::vector<Colour>{bg, bg, bg, line, same, same, same, same}));
}

TEST(PriceChart, BarsAreGreenUpRedOtherwiseWithCloseAndOpenMarks) {
    std::vector<Day> days = {
        {"2024/01/03", 1, 5, 0, 4, 10},  // close above open: green
        {"2024/01/02", 3, 5, 0, 3, 10},  // close equals open: red
        {"2024/01/01", 3, 5, 0, 3, 10},
    };
    const PriceSeries p = seriesOf(days);
    PixelSurface s = surfaceOf(3, 6, kBlack);
    Draw_Price_Chart(s, p, 0, 6, "AAPL", 2);
    // Day 1 in column 2: bar from low (row 6) up to high (row 1, left out); close mark in
    // row 2 yellow, open mark in row 5 blue.
    EXPECT_EQ(column(s, 2), (std::vector<Colour>{kBlack, kBlack, RGB(255, 255, 0), RGB(0, 192, 0), RGB(0, 192, 0),
                                                 RGB(0, 0, 255)}));
    // Day 2 in column 1: red bar, the open mark over the close mark in row 3.
    EXPECT_EQ(column(s, 1), (std::vector<Colour>{kBlack, kBlack, RGB(192, 0, 0), RGB(0, 0, 255), RGB(192, 0, 0),
                                                 RGB(192, 0, 0)}));
}

TEST(PriceChart, HighLowBandThenTheCloseLine) {
    std::vector<Day> days = {
        {"2024/01/03", 2, 5, 1, 3, 10}, {"2024/01/02", 2, 5, 1, 3, 10}, {"2024/01/01", 2, 5, 1, 3, 10}};
    PriceSeries p = seriesOf(days);
    PixelSurface s = surfaceOf(3, 6, kBlack);
    Draw_Price_Chart(s, p, 0, 6, "AAPL", 4);
    // Day 1 in column 2: band rows 5 (low 1) up to 2 (high 5 at row 1 left out); the close line
    // of day 1 over row 3.
    EXPECT_EQ(column(s, 2), (std::vector<Colour>{kBlack, kBlack, RGB(0, 128, 0), kShareLine, RGB(0, 128, 0),
                                                 RGB(0, 128, 0)}));
}

TEST(PriceChart, AFlatWindowIsDrawnAcrossTheMiddleInEveryType) {
    // Every close equal (Close_Range 0): the closes lie in the middle row, 2 of rows 0..3,
    // in every column and chart type, and nothing above them.
    const PriceSeries p = closesOf({7, 7, 7, 7});
    for (int type = 1; type <= 5; ++type) {
        PixelSurface s = surfaceOf(3, 4, kBlack);
        Draw_Price_Chart(s, p, 7, 0, "AAPL", type);
        for (int x = 0; x < 3; ++x) {
            EXPECT_NE(s.pixel(x, 2), kBlack) << type << " " << x;
            EXPECT_EQ(s.pixel(x, 1), kBlack) << type << " " << x;
        }
    }
    PixelSurface line = surfaceOf(3, 4, kBlack);
    Draw_Price_Chart(line, p, 7, 0, "AAPL", 1);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(column(line, x), (std::vector<Colour>{kBlack, kBlack, kShareLine, kBlack}));
}
