// The grid with its dash pattern and month lines, the month and year labels, the texts of
// the scale, newest-day and year labels, the volume pane and the scale label places.
#include <gtest/gtest.h>

#include <QDate>

#include "ChartDrawingSupport.h"
#include "charts/ChartGrid.h"
#include "charts/ChartInfoLabels.h"
#include "charts/ChartLayout.h"
#include "charts/VolumePane.h"

using namespace charts;
using namespace chartstest;

namespace {

// kGrid is the grid dots and kOdd the colour the tests expect on the first, third and later odd
// month or year changes.
constexpr Colour kBg = RGB(0, 0, 0);
constexpr Colour kGrid = RGB(9, 9, 9);
constexpr Colour kOdd = RGB(7, 7, 7);
constexpr Colour kWhite = RGB(255, 255, 255);

// Every price is 1, so only the dates vary.
PriceSeries datesOf(const std::vector<std::string>& dates) {
    std::vector<Day> days;
    for (const std::string& d : dates) days.push_back({d, 1, 1, 1, 1, 1});
    return seriesOf(days);
}

// Months back from March 2024: one day per month, day 1 in March 2024.
PriceSeries oneDayPerMonth(int months) {
    std::vector<std::string> dates;
    for (int i = 0; i < months; ++i)
        dates.push_back(QDate(2024, 3, 15).addMonths(-i).toString("yyyy/MM/dd").toStdString());
    return datesOf(dates);
}

}  // namespace

// Row 0 is painted in pairs with a period of 4 starting at column 1. Row 20 repeats it, and row 1
// between them stays background.
TEST(ChartGrid, DottedRowsEveryTwentyPixels) {
    PixelSurface s = surfaceOf(45, 22, kBg);
    Draw_Chart_Grid_And_Month_Labels(s, closesOf({1, 1}), 1, true, kGrid, kOdd);
    std::vector<int> painted;
    for (int x = 0; x < 45; ++x)
        if (s.pixel(x, 0) == kGrid) painted.push_back(x);
    EXPECT_EQ(painted, (std::vector<int>{1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25, 26, 29, 30, 33, 34, 37, 38, 41,
                                         42}));
    EXPECT_EQ(s.pixel(1, 20), kGrid);
    EXPECT_EQ(s.pixel(1, 1), kBg);
}

// A change at j means day j's month differs from day j+1's: here j = 2, 4, 5, 7. Only the second
// and fourth changes are labelled, each named by day j's month.
TEST(ChartGrid, EverySecondMonthChangeIsLabelledAndWhite) {
    const PriceSeries p = datesOf({"2024/03/02", "2024/03/01", "2024/02/29", "2024/02/28", "2024/01/31",
                                   "2023/12/29", "2023/12/28", "2023/11/30", "2023/11/29", "2023/11/28"});
    PixelSurface s = surfaceOf(8, 20, kBg);
    const GridLabels labels = Draw_Chart_Grid_And_Month_Labels(s, p, 1, true, kGrid, kOdd);
    ASSERT_EQ(labels.labels.size(), 2u);
    EXPECT_FALSE(labels.years);
    EXPECT_EQ(labels.labels[0].caption, "Feb24");
    EXPECT_EQ(labels.labels[0].day, 4);
    EXPECT_EQ(labels.labels[1].caption, "Dec23");
    EXPECT_EQ(labels.labels[1].day, 7);
    // Month lines in column W - j: j = 2 and 5 in the odd-month colour, 4 and 7 white.
    const std::vector<Colour> dashed = {kBg, kWhite, kWhite, kBg, kBg, kWhite, kWhite, kBg};
    // With W = 8: j = 2 maps to column 6, 4 to column 4, 5 to column 3 and 7 to column 1. Rows 1,
    // 2, 5, 6 and so on are the dashes.
    for (int y : {1, 2, 5, 6, 9, 10, 13, 14, 17, 18}) {
        EXPECT_EQ(s.pixel(6, y), kOdd) << y;
        EXPECT_EQ(s.pixel(4, y), kWhite) << y;
        EXPECT_EQ(s.pixel(3, y), kOdd) << y;
        EXPECT_EQ(s.pixel(1, y), kWhite) << y;
    }
    // Row 3 falls in a dash gap, and column 5 has no change.
    EXPECT_EQ(s.pixel(4, 3), kBg);
    EXPECT_EQ(s.pixel(5, 1), kBg);
}

TEST(ChartGrid, WithoutTheGridLabelsStillComeButNoLines) {
    const PriceSeries p = oneDayPerMonth(6);
    PixelSurface s = surfaceOf(5, 20, kBg);
    const GridLabels labels = Draw_Chart_Grid_And_Month_Labels(s, p, 1, false, kGrid, kOdd);
    EXPECT_EQ(labels.labels.size(), 2u);  // changes at days 1..5: the 2nd and 4th
    EXPECT_EQ(labels.labels[0].caption, "Feb24");
    for (int x = 0; x < 5; ++x) EXPECT_EQ(column(s, x), std::vector<Colour>(20, kBg));
}

// Every day is a change and every second change is labelled, so the 50th label lands on day 100.
// The lines continue to day 119, in column 120 - 119 = 1.
TEST(ChartGrid, LabelsStopAtFiftyWhileLinesGoOn) {
    const PriceSeries p = oneDayPerMonth(130);
    PixelSurface s = surfaceOf(120, 20, kBg);
    const GridLabels labels = Draw_Chart_Grid_And_Month_Labels(s, p, 1, true, kGrid, kOdd);
    EXPECT_EQ(labels.labels.size(), 50u);
    EXPECT_EQ(labels.labels.back().day, 100);
    EXPECT_NE(s.pixel(120 - 119, 1), kBg);  // the change at day 119 still has its line
}

// With 5 instead of 1 the grid labels years. Changes come at days 2, 3 and 4, each labelled with
// its day's year: day 2 gets "24" and day 4 gets "22". Day 2's line in column 2 takes the odd
// colour and day 3's in column 1 is white.
TEST(ChartGrid, CompressedChartsLabelEveryChangeOfYear) {
    const PriceSeries p = datesOf({"2024/02/01", "2024/01/01", "2023/06/01", "2022/06/01", "2021/06/01"});
    PixelSurface s = surfaceOf(4, 20, kBg);
    const GridLabels labels = Draw_Chart_Grid_And_Month_Labels(s, p, 5, true, kGrid, kOdd);
    EXPECT_TRUE(labels.years);
    ASSERT_EQ(labels.labels.size(), 3u);
    EXPECT_EQ(labels.labels[0].caption, "24");
    EXPECT_EQ(labels.labels[0].day, 2);
    EXPECT_EQ(labels.labels[2].caption, "22");
    EXPECT_EQ(s.pixel(2, 1), kOdd);    // first change: odd-month colour
    EXPECT_EQ(s.pixel(1, 1), kWhite);  // second: white
}

// Two-digit years 0 to 29 map to the 2000s and 30 to 99 to the 1900s; a month outside 1 to 12
// gives an empty text.
TEST(ChartGrid, TwoDigitYearsOfMonthTexts) {
    EXPECT_EQ(Full_Year_Of_Two_Digits(24), 2024);
    EXPECT_EQ(Full_Year_Of_Two_Digits(0), 2000);
    EXPECT_EQ(Full_Year_Of_Two_Digits(29), 2029);
    EXPECT_EQ(Full_Year_Of_Two_Digits(30), 1930);
    EXPECT_EQ(Full_Year_Of_Two_Digits(99), 1999);
    EXPECT_EQ(Month_Abbreviation(3), "Mar");
    EXPECT_EQ(Month_Abbreviation(13), "");
}

// Min 10 and range 100 make each tenth 10 apart: the midpoint is 60, the upper half 100 down to 70
// and the lower half 50 down to 20.
TEST(ChartInfoLabels, ScaleShowsThePriceOfEachTenth) {
    PriceStatistics st;
    st.Close_Min = 10;
    st.Close_Max = 110;
    st.Close_Range = 100;
    const ChartInfoTexts t = Chart_Info_Texts(closesOf({50, 40}), st);
    EXPECT_EQ(t.Label_Maximum, "110.00");
    EXPECT_EQ(t.Label_Minimum, "10.00");
    EXPECT_EQ(t.Label_Mittelwert, "60.00");
    EXPECT_EQ(t.obere_Hälfte[0], "100.00");
    EXPECT_EQ(t.obere_Hälfte[3], "70.00");
    EXPECT_EQ(t.untere_Hälfte[0], "50.00");
    EXPECT_EQ(t.untere_Hälfte[3], "20.00");
}

// Two decimals, with 0.125 rounded to 0.13; 12345.67 is the one case shown without decimals.
TEST(ChartInfoLabels, ShortFormOfPrices) {
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{123.45f, "123.45"}, {1234.5f, "1234.50"}, {12345.67f, "12345"}, {7.0f, "7.00"},
                 {0.125f, "0.13"},    {123456.0f, "123456.00"}};
    for (const Case& c : cases) EXPECT_EQ(Short_Price_Text(c.value), c.shown) << c.value;
}

// The change 2.00 is close 102 minus day 2's 100; the percentage comes from Close_Pct_Series.
TEST(ChartInfoLabels, NewestDayAndItsDirection) {
    PriceSeries p = seriesOf({{"2024/03/01", 101.5, 104, 99.25, 102, 1234567}, {"2024/02/29", 1, 1, 1, 100, 1}});
    PriceStatistics st;
    st.Close_Pct_Series[1] = 2.0f;
    ChartInfoTexts t = Chart_Info_Texts(p, st);
    EXPECT_EQ(t.Label_last_Date, "2024/03/01");
    EXPECT_EQ(t.Label_LAST_VALUE, "102.00");
    EXPECT_EQ(t.Label_Tages_Hoch, "104.00");
    EXPECT_EQ(t.Label_Tages_Tief, "99.25");
    EXPECT_EQ(t.Label_Tages_Open, "101.50");
    EXPECT_EQ(t.Label_Tages_Volumen, "1234567");
    EXPECT_EQ(t.Label_LAST_CHG, "2.00");
    EXPECT_EQ(t.Label_Last_PCT, "2.00 %");
    EXPECT_TRUE(t.rising);
    EXPECT_EQ(t.changeColour, RGB(0, 128, 0));
    st.Close_Pct_Series[1] = 0.0f;  // no change: down arrow, dark red
    t = Chart_Info_Texts(p, st);
    EXPECT_FALSE(t.rising);
    EXPECT_EQ(t.changeColour, RGB(192, 0, 0));
}

// The current year has one down day, so its extremes appear with day 2's date in the tooltip. Last
// year's 0/0 gives N/A values, yet the tooltip still names day 3's date.
TEST(ChartInfoLabels, AYearShowsItsExtremesWheneverItHasDays) {
    PriceSeries p = closesOf({5, 4, 3});
    p.Date_Series[2] = "2025/06/01";
    p.Date_Series[3] = "2024/12/30";
    PriceStatistics st;
    st.Up_Days_This_Year = 0;  // the year began with a falling day
    st.Down_Days_This_Year = 1;
    st.Close_Min_This_Year = 4;
    st.Close_Max_This_Year = 4;
    st.Close_Min_This_Year_Day = 2;
    st.Close_Max_This_Year_Day = 2;
    st.Close_Min_Last_Year_Day = 3;
    const ChartInfoTexts t = Chart_Info_Texts(p, st);
    EXPECT_EQ(t.Label_Jahr_UP_DOWN, "0/1");
    EXPECT_EQ(t.Label_MIN_CURRENT, "4.00");
    EXPECT_EQ(t.Label_MAX_CURRENT, "4.00");
    EXPECT_EQ(t.Label_MIN_CURRENT_ToolTip, "Minimum: 2025/06/01");
    EXPECT_EQ(t.Label_Vor_Jahr_UP_DOWN, "0/0");
    EXPECT_EQ(t.Label_MIN_Last, "N/A");
    EXPECT_EQ(t.Label_MAX_Last, "N/A");
    EXPECT_EQ(t.Label_MIN_Last_ToolTip, "Minimum: 2024/12/30");
}

// A 100-row pane: day 1 falls (9 after 10), so its column is red from row 40. Its volume of 1000
// is returned as "1" thousand.
TEST(VolumePane, AverageBandAndShadedColumns) {
    PriceSeries p = closesOf({9, 10});  // day 1 falls
    std::vector<double> smooth(kSeriesSize, 0.0);
    smooth[1] = 600;
    VolumeStatistics v{1000, 0, 1000, 250, smooth.data()};
    PixelSurface s = surfaceOf(1, 100, RGB(192, 192, 192));
    EXPECT_EQ(Draw_Volume_Chart(s, v, p), "1");
    EXPECT_EQ(s.pixel(0, 39), RGB(192, 192, 192));
    EXPECT_EQ(s.pixel(0, 40), RGB(212, 84, 84));
    EXPECT_EQ(s.pixel(0, 80), RGB(255, 125, 83));  // over the yellow band
    smooth[1] = 0;  // the column starts below the pane: only the band shows
    Draw_Volume_Chart(s, v, p);
    EXPECT_EQ(s.pixel(0, 74), RGB(192, 192, 192));
    EXPECT_EQ(s.pixel(0, 75), RGB(255, 255, 128));
    EXPECT_EQ(s.pixel(0, 99), RGB(255, 255, 128));
}

// The label truncates to whole thousands: 2345678 gives "2345" and 999 gives "0". A zero volume
// leaves the pane's background.
TEST(VolumePane, LabelInThousandsAndEmptyPanes) {
    std::vector<double> smooth(kSeriesSize, 5.0);
    PixelSurface s = surfaceOf(3, 10, RGB(192, 192, 192));
    EXPECT_EQ(Draw_Volume_Chart(s, {2345678, 5, 0, 5, smooth.data()}, closesOf({1, 1, 1, 1})), "2345");
    EXPECT_EQ(Draw_Volume_Chart(s, {0, 0, 0, 0, smooth.data()}, closesOf({1, 1, 1, 1})), "0");
    EXPECT_EQ(s.pixel(1, 9), RGB(192, 192, 192));
    EXPECT_EQ(Draw_Volume_Chart(s, {999, 0, 999, 5, smooth.data()}, closesOf({1, 1})), "0");
}

// Top 30 and height 400: each label sits 4 above its tenth, 40 rows apart. The maximum is at 26,
// then 66 to 186, the midpoint at 226, then 266 to 386, and the minimum at 426.
TEST(ChartLayout, ScaleLabelsAtEveryTenth) {
    const ScaleLabelTops t = Scale_Label_Tops(30, 400);
    EXPECT_EQ(t.Label_Maximum, 26);
    EXPECT_EQ(t.obere_Hälfte, (std::array<int, 4>{66, 106, 146, 186}));
    EXPECT_EQ(t.Label_Mittelwert, 226);
    EXPECT_EQ(t.untere_Hälfte, (std::array<int, 4>{266, 306, 346, 386}));
    EXPECT_EQ(t.Label_Minimum, 426);
}

// An 800 x 500 window gives 625 x 350, while a 170 x 280 window keeps the previous 600 x 300.
TEST(ChartLayout, ChartSizeForTheWindowOrThePreviousSize) {
    EXPECT_EQ(Price_Chart_Size(800, 500, {1, 1}).width, 625);
    EXPECT_EQ(Price_Chart_Size(800, 500, {1, 1}).height, 350);
    const ChartSize kept = Price_Chart_Size(170, 280, {600, 300});
    EXPECT_EQ(kept.width, 600);
    EXPECT_EQ(kept.height, 300);
}
