// The date markers M1 and M2 with their readout, and the trend lines' colour and count.
#include <gtest/gtest.h>

#include "ChartDrawingSupport.h"
#include "charts/DateMarkers.h"

using namespace charts;
using namespace chartstest;

TEST(DateMarkers, ClicksSetSwapAndMoveTheTwoMarkers) {
    int left = 0, right = 0;
    Set_Date_Marker(left, right, 300);
    EXPECT_EQ(left, 300);
    EXPECT_EQ(right, 0);
    Set_Date_Marker(left, right, 200);  // left of M1: the two swap
    EXPECT_EQ(left, 200);
    EXPECT_EQ(right, 300);
    Set_Date_Marker(left, right, 250);  // left of M2 moves M1
    EXPECT_EQ(left, 250);
    EXPECT_EQ(right, 300);
    Set_Date_Marker(left, right, 650);  // right of M2 moves M2
    EXPECT_EQ(left, 250);
    EXPECT_EQ(right, 650);
    Set_Date_Marker(left, right, 650);  // exactly on M2: nothing moves
    EXPECT_EQ(left, 250);
    EXPECT_EQ(right, 650);
}

TEST(DateMarkers, ReadoutOfTwoDays) {
    // A chart 5 pixels wide: M1 at x = 3 is day 2, M2 at x = 4 is day 1.
    const PriceSeries p = seriesOf({{"2024/03/31", 0, 0, 0, 112.5, 0}, {"2024/03/01", 0, 0, 0, 100, 0}});
    const MarkerReadout r = Marker_Readout(p, 5, 3, 4);
    EXPECT_EQ(r.Label_M1, "100.00   2024/03/01");
    EXPECT_EQ(r.Label_M2, "112.50  2024/03/31");
    EXPECT_EQ(r.Day_Diff, 30);
    EXPECT_EQ(r.Label_Marker_Result, "12.50 (12.50%) in  30 Tagen");
    // Swapped days count backwards.
    EXPECT_EQ(Marker_Readout(p, 5, 4, 3).Label_Marker_Result, "-12.50 (-11.11%) in -30 Tagen");
}

TEST(DateMarkers, AnUnsetSecondMarkerStandsForTheLeftEdge) {
    // First click at x = 300 on a chart 700 wide: M1 is day 400, M2 day 700.
    std::vector<Day> days(700, Day{"2024/01/02", 1, 1, 1, 1, 0});
    days[399] = {"2023/06/01", 0, 0, 0, 50, 0};
    days[699] = {"2021/06/01", 0, 0, 0, 40, 0};
    const PriceSeries p = seriesOf(days);
    const MarkerReadout r = Marker_Readout(p, 700, 300, 0);
    EXPECT_EQ(r.Label_M1, "50.00   2023/06/01");
    EXPECT_EQ(r.Label_M2, "40.00  2021/06/01");
    EXPECT_EQ(r.Day_Diff, -730);
}

TEST(DateMarkers, AZeroCloseOrADayOutsideTheHistoryShowsNoChange) {
    const PriceSeries zero = seriesOf({{"2024/03/02", 0, 0, 0, 5, 0}, {"2024/03/01", 0, 0, 0, 0, 0}});
    EXPECT_EQ(Marker_Readout(zero, 5, 3, 4).Label_Marker_Result, "5.00 (0.00%) in  1 Tagen");
    // Day 4 is not loaded: empty text, no change, no day count.
    const MarkerReadout r = Marker_Readout(zero, 5, 1, 4);
    EXPECT_EQ(r.Label_M1, "");
    EXPECT_EQ(r.Label_M2, "5.00  2024/03/02");
    EXPECT_EQ(r.Label_Marker_Result, "0.00 (0.00%) in  0 Tagen");
}

TEST(TrendLines, ColourByDirection) {
    EXPECT_EQ(Trend_Line_Colour(10, 10, 50, 80), RGB(255, 0, 0));  // down and right: falling
    EXPECT_EQ(Trend_Line_Colour(10, 10, 50, 5), RGB(0, 192, 0));
    EXPECT_EQ(Trend_Line_Colour(10, 10, 5, 80), RGB(0, 192, 0));
    EXPECT_EQ(Trend_Line_Colour(10, 10, 10, 10), RGB(0, 192, 0));
}

TEST(TrendLines, TheCountStopsAtTheLinesAPaneTakes) {
    EXPECT_EQ(Next_Trendline_Count(0), 1);
    EXPECT_EQ(Next_Trendline_Count(14), 15);
    EXPECT_EQ(Next_Trendline_Count(15), 15);
    EXPECT_LT(kMaxTrendLines, kTrendLineSlots);
}
