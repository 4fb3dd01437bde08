// The optimiser's result chart: the axis labels, the scale of each line and what is drawn.
#include <gtest/gtest.h>

#include "tradingsystems/OptimiserChart.h"

using namespace tradingsystems;
using charts::RGB;

namespace {

constexpr charts::Colour kWhite = RGB(255, 255, 255);
constexpr charts::Colour kGrey = RGB(232, 232, 232);

// Results whose total result (row 1) takes these values, every other result 0.
OptimiserResults totals(std::initializer_list<float> values) {
    OptimiserResults r;
    Start_Opt_Results(r);
    for (float value : values) {
        OptRunFigures figures{};
        figures[kOptTotalResultRow] = value;
        Record_Opt_Run(r, figures, std::nullopt);
    }
    Finish_Opt_Results(r);
    return r;
}

std::array<bool, kOptResultCount> only(std::size_t result) {
    std::array<bool, kOptResultCount> ticked{};
    ticked[result] = true;
    return ticked;
}

// The rows of a column that hold the colour.
std::vector<int> rowsOf(const charts::PixelSurface& s, int x, charts::Colour colour) {
    std::vector<int> rows;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        if (s.pixel(x, y) == colour) rows.push_back(y);
    return rows;
}

}  // namespace

TEST(OptimiserChart, AxisLabelsOfTheRange9To34) {
    const std::array<QString, 10> labels = Opt_Axis_Labels({9, 34});
    EXPECT_EQ(QStringList(labels.begin(), labels.end()),
              QStringList({"9", "12", "15", "17", "20", "23", "26", "28", "31", "34"}));
    const std::array<QString, 10> none = Opt_Axis_Labels({});
    EXPECT_EQ(QStringList(none.begin(), none.end()), QStringList(10, "0"));
}

TEST(OptimiserChart, TheAxisTakesTheLastTickedRangeInTheWindowsRowOrder) {
    const std::array<double, 4> lower{9, 25, 20, 0}, upper{34, 50, 45, 100};
    struct Case {
        std::array<bool, 4> ticked;
        double lower, upper;
    } cases[] = {
        {{true, false, false, false}, 9, 34},
        // Buy parameter and sell period: the sell period's row comes later in the window,
        // though it loops outside the buy parameter.
        {{false, true, true, false}, 20, 45},
        {{true, true, true, true}, 0, 100},
        {{false, false, false, false}, 0, 0},
    };
    for (const Case& c : cases) {
        const OptAxisRange range = Opt_Axis_Range(c.ticked, lower, upper);
        EXPECT_EQ(range.lower, c.lower);
        EXPECT_EQ(range.upper, c.upper);
    }
}

TEST(OptimiserChart, EachLineIsScaledToItsMaximum) {
    struct Case {
        const char* what;
        std::initializer_list<float> values;
        std::vector<float> percent;
    } cases[] = {
        {"positive", {50, 100, 25}, {50, 100, 25}},
        // All negative: the maximum is negative, so the lower values lie above 100 %.
        {"all negative", {-50, -100}, {100, 200}},
        // No scale without a maximum: the line lies on the bottom edge.
        {"maximum 0", {0, -10}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Opt_Chart_Percentages(totals(c.values), kOptTotalResultRow, static_cast<int>(c.values.size())),
                  c.percent)
            << c.what;
}

TEST(OptimiserChart, OneRunDrawsOnlyTheGreyLineAtTheLeftEdge) {
    charts::PixelSurface s(100, 120);
    Draw_HS_Opt_Result_Chart(s, totals({80}), 1, only(kOptTotalResultRow));
    EXPECT_EQ(rowsOf(s, 0, kGrey).size(), 120u);
    for (int x = 1; x < 100; ++x) EXPECT_EQ(rowsOf(s, x, kWhite).size(), 120u) << x;
}

TEST(OptimiserChart, TenRunsSpanTheWidthOnePixelPerPercentFromTheBottom) {
    charts::PixelSurface s(520, 250);
    const OptimiserResults r = totals({-50, -100, -50, -50, -50, -50, -50, -50, -50, -50});
    Draw_HS_Opt_Result_Chart(s, r, 10, only(kOptTotalResultRow));
    // Runs 520 / 9 pixels apart, the first on the left edge; the last lies on the right edge.
    for (int k = 0; k < 9; ++k) {
        const int x = static_cast<int>(platform::roundHalfEven(k * 520.0 / 9));
        EXPECT_FALSE(rowsOf(s, x, kGrey).empty()) << k;
    }
    // Run 0 at 100 % (row 150), run 1 at 200 % (row 50), in the total result's colour.
    const charts::Colour green = Opt_Chart_Series()[kOptTotalResultRow].colour;
    EXPECT_EQ(rowsOf(s, 0, green).back(), 150);
    EXPECT_EQ(rowsOf(s, 58, green).front(), 50);
    // A series not ticked draws nothing; every other pixel is background or grey.
    Draw_HS_Opt_Result_Chart(s, r, 10, only(0));
    for (int x = 0; x < 520; ++x) EXPECT_TRUE(rowsOf(s, x, green).empty()) << x;
}

TEST(OptimiserChart, NoRunClearsThePicture) {
    charts::PixelSurface s(60, 40);
    s.fillBox(0, 0, 59, 39, RGB(1, 2, 3));
    Draw_HS_Opt_Result_Chart(s, OptimiserResults{}, 0, only(kOptTotalResultRow));
    for (int x = 0; x < 60; ++x) EXPECT_EQ(rowsOf(s, x, kWhite).size(), 40u);
}

TEST(OptimiserChart, TheSeriesTableFollowsTheResultsAndDrawsTheTotalFirst) {
    const auto& series = Opt_Chart_Series();
    for (std::size_t i = 0; i < series.size(); ++i) EXPECT_EQ(series[i].result, i);
    EXPECT_EQ(Opt_Chart_Draw_Order(), (std::array<std::size_t, kOptResultCount>{1, 3, 0, 2, 4, 5, 6, 7}));
    EXPECT_EQ(series[1].colour, RGB(0, 192, 0));
    EXPECT_STREQ(series[5].checkBox, "Check_GEW_GESAMTGEWINN_ZUM_DRAWDOWN");
}

TEST(OptimiserChart, MoreRunsThanPixelColumnsDrawTheSamePictureAsEveryRunDrawn) {
    // 5,000 runs of every result on a chart 120 pixels wide: the chart leaves out the runs
    // whose line the next run's grid line covers; drawn one by one, every run gives the
    // same picture.
    OptimiserResults r;
    Start_Opt_Results(r);
    for (int k = 0; k < 5000; ++k) {
        OptRunFigures figures{};
        for (std::size_t i = 0; i < kOptResultCount; ++i)
            figures[i] = static_cast<float>((k * (7 + 3 * static_cast<int>(i))) % 97) - 20.0f;
        Record_Opt_Run(r, figures, std::nullopt);
    }
    Finish_Opt_Results(r);
    std::array<bool, kOptResultCount> all{};
    all.fill(true);
    charts::PixelSurface drawn(120, 90), byHand(120, 90);
    drawn.setBackColor(kWhite);
    byHand.setBackColor(kWhite);
    Draw_HS_Opt_Result_Chart(drawn, r, r.HS_Opt_Run_Count, all);

    byHand.erase();
    std::array<std::vector<float>, kOptResultCount> percent;
    for (std::size_t i = 0; i < kOptResultCount; ++i) percent[i] = Opt_Chart_Percentages(r, i, r.HS_Opt_Run_Count);
    const int n = r.HS_Opt_Run_Count;
    const double step = byHand.ScaleWidth() / static_cast<double>(n - 1), H = byHand.ScaleHeight();
    for (int k = 0; k < n; ++k) {
        byHand.line(k * step, 0, k * step, H, kGrey);
        if (k + 1 >= n) continue;
        for (const std::size_t i : Opt_Chart_Draw_Order())
            byHand.line(k * step, H - percent[i][static_cast<std::size_t>(k)], (k + 1) * step,
                        H - percent[i][static_cast<std::size_t>(k) + 1], Opt_Chart_Series()[i].colour);
    }
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 90; ++y) ASSERT_EQ(drawn.pixel(x, y), byHand.pixel(x, y)) << x << "," << y;
}
