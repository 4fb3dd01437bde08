// The candlestick markers: the 69 boxes and the marker routine each runs, the circle and
// the tint of a marker pixel by pixel, and the dispatcher over the checked boxes.
#include <gtest/gtest.h>

#include "ChartDrawingSupport.h"
#include "charts/CandlestickMarkers.h"
#include "indicators/CandlestickBoxes.h"
#include "indicators/PriceStatistics.h"

using namespace charts;
using namespace chartstest;

namespace {

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kWhite = RGB(255, 255, 255);

// The marker routine of each box in the boxes' order ("" for none).
const char* const kExpectedRoutines[kCandlestickBoxCount] = {
    "Draw_CDL_Bull_Abandoned_Baby",
    "Draw_CDL_Bull_Belt_Hold",
    "Draw_CDL_Bull_Breakaway",
    "Draw_CDL_Bull_Concealing_Baby_Swallow",
    "Draw_CDL_Bull_DOJI_Star",
    "Draw_CDL_Bull_Engulfing",
    "Draw_CDL_Bull_Hammer",
    "Draw_CDL_Bull_Harami",
    "Draw_CDL_Bull_Harami_Cross",
    "Draw_CDL_Bull_Homing_Pigeon",
    "Draw_CDL_Bull_Inverted_Hammer",
    "Draw_CDL_Bull_Kicking",
    "Draw_CDL_Bull_Ladder_Bottom",
    "Draw_CDL_Bull_Mat_Hold",
    "Draw_CDL_Bull_Matching_Low",
    "Draw_CDL_Bull_Meeting_Lines",
    "Draw_CDL_Bull_Morning_DOJI_Star",
    "Draw_CDL_Bull_Morning_Star",
    "Draw_CDL_Bull_Piercing_Line",
    "Draw_CDL_Bull_Rising_Three_Methods",
    "Draw_CDL_Bull_Separating_Lines",
    "Draw_CDL_Bull_Side_by_Side_White_Lines",
    "Draw_CDL_Bull_Stick_Sandwich",
    "Draw_CDL_Bull_Three_Inside_Up",
    "",
    "Draw_CDL_Bull_Three_Outside_Up",
    "Draw_CDL_Bull_Three_Stars_in_the_South",
    "Draw_CDL_Bull_Three_White_Soldiers",
    "Draw_CDL_Bull_TRI_Star",
    "Draw_CDL_Bull_Tweezer_Bottom",
    "Draw_CDL_Bull_Unique_Three_River_Bottom",
    "Draw_CDL_Bull_Upside_GAP_Three_Methods",
    "Draw_CDL_Bull_Upside_Tasuki_GAP",
    "",
    "Draw_CDL_Bear_Abandoned_Baby",
    "Draw_CDL_Bear_Advance_Block",
    "Draw_CDL_Bear_Belt_Hold",
    "Draw_CDL_Bear_Breakaway",
    "Draw_CDL_Bear_Dark_Cloud_Cover",
    "Draw_CDL_Bear_Deliberation",
    "Draw_CDL_Bear_Downside_GAP_Three_Methods",
    "Draw_CDL_Bear_Downside_Tasuki_GAP",
    "Draw_CDL_Bear_DOJI_Star",
    "Draw_CDL_Bear_Dragonfly_DOJI",
    "Draw_CDL_Bear_Engulfing",
    "Draw_CDL_Bear_Evening_DOJI_Star",
    "Draw_CDL_Bear_Evening_Star",
    "Draw_CDL_Bear_Falling_Three_Methods",
    "",
    "",
    "Draw_CDL_Bear_Harami",
    "Draw_CDL_Bear_Harami_Cross",
    "Draw_CDL_Bear_Identical_Three_Crows",
    "Draw_CDL_Bear_In_Neck",
    "Draw_CDL_Bear_Kicking",
    "Draw_CDL_Bear_Meeting_Lines",
    "Draw_CDL_Bear_On_Neck",
    "Draw_CDL_Bear_Separating_Lines",
    "Draw_CDL_Bear_Side_by_Side_White_Lines",
    "Draw_CDL_Bear_Three_Black_Crows",
    "Draw_CDL_Bear_Three_Inside_Down",
    "Draw_CDL_Bear_Three_Line_Strike",
    "Draw_CDL_Bear_Three_Outside_Down",
    "Draw_CDL_Bear_Thrusting",
    "",
    "",
    "Draw_CDL_Bear_Two_Crows",
    "Draw_CDL_Bear_Upside_GAP_Two_Crows",
    "",
};

// Ten days on a chart 10 x 10 with closes all 5 on the scale 0..10: every close in row 5.
struct MarkerChart {
    PriceSeries prices;
    PriceStatistics statistics;
    PixelSurface surface = surfaceOf(10, 10, kBlack);
    MarkerChart() {
        std::vector<Day> days;
        for (int d = 1; d <= 10; ++d) days.push_back({"2024/01/" + std::to_string(10 + d), 5, 5, 5, 5, 0});
        prices = seriesOf(days);
        prices.Stock_Loaded_Flag = 1;
        statistics.Close_Min = 0;
        statistics.Close_Range = 10;
    }
    // The date of day d.
    std::string date(int d) const { return prices.Date_Series[d]; }
    void mark(const std::vector<std::string>& dates, CandleFamily family) {
        std::vector<std::string> list{""};
        list.insert(list.end(), dates.begin(), dates.end());
        Draw_CDL_Marker(surface, prices, statistics, list, static_cast<int>(dates.size()), family);
    }
};

}  // namespace

TEST(CandlestickMarkers, EachBoxRunsTheMarkerOfItsFinder) {
    const auto& boxes = Candlestick_Boxes();
    const auto& markers = Candlestick_Marker_Table();
    int marked = 0;
    for (int b = 0; b < kCandlestickBoxCount; ++b) {
        const std::string expected = kExpectedRoutines[b];
        SCOPED_TRACE(std::string(boxes[b].name));
        ASSERT_EQ(markers[b].has_value(), !expected.empty());
        if (!markers[b]) continue;
        ++marked;
        EXPECT_EQ(markers[b]->routine, expected);
        // The marker reads the hit list its box's finder fills.
        ASSERT_TRUE(boxes[b].finder.has_value());
        EXPECT_EQ(markers[b]->hitList, *boxes[b].finder);
        EXPECT_EQ(markers[b]->family, b < 34 ? CandleFamily::Bullish : CandleFamily::Bearish);
    }
    EXPECT_EQ(marked, 62);
    // Every box with a finder marks its hits; a box that starts no finder has none to mark.
    for (int b = 0; b < kCandlestickBoxCount; ++b) EXPECT_EQ(boxes[b].finder.has_value(), markers[b].has_value()) << b;
}

TEST(CandlestickMarkers, CircleAndTintAroundTheClose) {
    MarkerChart c;
    c.mark({c.date(5)}, CandleFamily::Bearish);  // day 5 in column 5, its close in row 5
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) EXPECT_EQ(c.surface.pixel(5 + dx, 5 + dy), RGB(150, 0, 0)) << dx << dy;
    for (auto [x, y] : {std::pair{9, 5}, {1, 5}, {5, 1}, {5, 9}, {8, 8}})
        EXPECT_EQ(c.surface.pixel(x, y), RGB(192, 0, 0)) << x << "," << y;
    EXPECT_EQ(c.surface.pixel(0, 0), kBlack);

    // A second search without a redraw adds the tint once more, up to 255.
    c.mark({c.date(5)}, CandleFamily::Bearish);
    EXPECT_EQ(c.surface.pixel(5, 5), RGB(255, 0, 0));

    MarkerChart bull;
    bull.mark({bull.date(5)}, CandleFamily::Bullish);
    EXPECT_EQ(bull.surface.pixel(4, 6), RGB(0, 90, 0));
    EXPECT_EQ(bull.surface.pixel(9, 5), RGB(0, 128, 0));
}

TEST(CandlestickMarkers, TheTintLeavesASaturatedChannelAlone) {
    MarkerChart c;
    c.surface = surfaceOf(10, 10, kWhite);
    c.mark({c.date(5)}, CandleFamily::Bearish);
    c.mark({c.date(5)}, CandleFamily::Bullish);
    EXPECT_EQ(c.surface.pixel(5, 5), kWhite);
}

TEST(CandlestickMarkers, TheNewestDayIsMarkedAtTheRightEdgeAndTheLeftEdgeNever) {
    MarkerChart c;
    c.mark({c.date(1), c.date(10)}, CandleFamily::Bullish);
    EXPECT_EQ(c.surface.pixel(9, 5), RGB(0, 90, 0));  // day 1, column 9
    EXPECT_EQ(c.surface.pixel(7, 5), RGB(0, 90, 0));
    EXPECT_EQ(c.surface.pixel(0, 5), kBlack);  // day 10 lies at the left edge: never visited
    EXPECT_EQ(c.surface.pixel(1, 5), kBlack);
}

TEST(CandlestickMarkers, EveryHitOfADateDrawsAMarkerAndAnEmptyListNone) {
    MarkerChart c;
    c.mark({}, CandleFamily::Bearish);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(column(c.surface, x), std::vector<Colour>(10, kBlack));
    c.mark({c.date(3), c.date(3)}, CandleFamily::Bullish);
    EXPECT_EQ(c.surface.pixel(7, 5), RGB(0, 180, 0));
    // Entries beyond the count are an older run's: not read.
    MarkerChart d;
    Draw_CDL_Marker(d.surface, d.prices, d.statistics, {"", d.date(3), d.date(4)}, 1, CandleFamily::Bullish);
    EXPECT_EQ(d.surface.pixel(7, 5), RGB(0, 90, 0));
    EXPECT_EQ(d.surface.pixel(6, 5), RGB(0, 90, 0));  // the square of day 3 reaches column 6
    EXPECT_EQ(d.surface.pixel(4, 5), kBlack);         // in the square of day 4 only
}

TEST(CandlestickMarkers, TheDispatcherMarksTheCheckedBoxesOfAShownShare) {
    MarkerChart c;
    Indikatoren_CDL candles(c.prices);
    candles.CDL_Bull_Tweezer_Bottom_Count = 1;
    candles.CDL_Bull_Tweezer_Bottom_Dates = {"", c.date(5)};
    candles.CDL_Bear_Engulfing_Count = 1;
    candles.CDL_Bear_Engulfing_Dates = {"", c.date(5)};
    CandlestickBoxValues checked{};
    const auto boxIndex = [](std::string_view name) {
        for (int b = 0; b < kCandlestickBoxCount; ++b)
            if (Candlestick_Boxes()[b].name == name) return b;
        return -1;
    };
    Draw_CDL_Markers_Selected(c.surface, c.prices, c.statistics, candles, checked);
    EXPECT_EQ(c.surface.pixel(5, 5), kBlack);

    checked[boxIndex("Check_BULL_Tweezer_Bottom")] = true;
    checked[boxIndex("Check_BEAR_ENGULFING")] = true;
    checked[boxIndex("Check_BEAR_HANGING_Man")] = true;
    c.prices.Stock_Loaded_Flag = 0;  // a refused share is not on the chart
    Draw_CDL_Markers_Selected(c.surface, c.prices, c.statistics, candles, checked);
    EXPECT_EQ(c.surface.pixel(5, 5), kBlack);
    c.prices.Stock_Loaded_Flag = 1;
    Draw_CDL_Markers_Selected(c.surface, c.prices, c.statistics, candles, checked);
    // Bullish first, then the bearish tint over it; the later circle lies over the earlier.
    EXPECT_EQ(c.surface.pixel(5, 5), RGB(150, 90, 0));
    EXPECT_EQ(c.surface.pixel(9, 5), RGB(192, 0, 0));
}

TEST(CandlestickMarkers, AFlatChartDrawsItsMarkersAcrossTheMiddle) {
    // Every close equal (range 0): the closes lie in the middle row, 5 of 10, where a chart
    // scaled 0..10 has them too.
    MarkerChart flat;
    flat.statistics.Close_Min = 5;
    flat.statistics.Close_Range = 0;
    flat.mark({flat.date(5)}, CandleFamily::Bearish);
    MarkerChart scaled;
    scaled.mark({scaled.date(5)}, CandleFamily::Bearish);
    EXPECT_EQ(flat.surface.pixel(5, 5), RGB(150, 0, 0));
    EXPECT_EQ(flat.surface.image(), scaled.surface.image());
}
