/*
 * Tests the trading heat map functions. They colour a 101×101 profit matrix by each cell's share
 * of the best rounded result, and label the best cell, the best row and the legend bands. They
 * draw the map and its markers onto a pixel surface, give the mouse read-out, build the mean map
 * over several periods, check the window's input helpers and load a share's prices. Each test
 * builds a matrix, passes it through Trading_Heatmap or Accumulated_Heatmap, then checks the
 * colour grid, the labels or the drawn pixels. The run fixture checks that a period range gives
 * the same maps as single optimiser runs, on one thread or on eight.
 */
#include <gtest/gtest.h>

#include "OptimiserTestSupport.h"
#include "analyses/TradingMap.h"
#include "analyses/TradingMapShare.h"
#include "marketdata/PriceFiles.h"
#include "support/ShellFixtures.h"
#include "platform/NumberText.h"

using optimisertest::OptimiserFixture;
namespace a = analyses;
using charts::RGB;

namespace {

// Sets every step pair from 1 to 101 to the same result, as the base each test then changes cell
// by cell.
a::ProfitMatrix mapOf(float everywhere) {
    a::ProfitMatrix m;
    m.reset(101, 101);
    for (int b = 1; b <= 101; ++b)
        for (int s = 1; s <= 101; ++s) m.set(b, s, everywhere);
    return m;
}

charts::Colour colourOf(const a::TradingHeatmap& map, int b, int s) {
    // Colours are held row by row for steps 1..100, with 100 cells per row, so (b, s) sits at
    // (b-1)*100 + (s-1); for example, (10, 12) is entry 911.
    return map.cellColours[static_cast<std::size_t>((b - 1) * 100 + (s - 1))];
}

}  // namespace

// The expected colours are 255 minus the cell's percentage c of the best, in its band's hue: 69 %
// gives green 255 - 69 = 186, and -30 % gives red 255 - 30 = 225.
TEST(TradingHeatmap, CellsAreColouredByTheirShareOfTheBestRoundedResult) {
    a::ProfitMatrix m = mapOf(0.0f);
    struct Cell {
        int b, s;
        float result;
        charts::Colour colour;
    };
    const Cell cells[] = {
        {10, 10, 100.0f, RGB(0, 0, 155)},                                       // the best: c = 100
        {10, 11, 70.0f, RGB(0, 0, 185)},                                        // blue from 70 on
        {10, 12, 69.0f, RGB(0, 186, 0)},                                        // green from 30 to below 70
        {10, 13, 30.0f, RGB(0, 225, 0)},    {10, 14, 29.5f, RGB(226, 226, 0)},  // yellow below 30; 225.5 rounds to even
        {10, 15, 0.0f, RGB(255, 255, 255)},                                     // no result: white
        {10, 16, -30.0f, RGB(225, 0, 0)},                                       // a loss: red
        {10, 17, -400.0f, RGB(0, 0, 0)},                                        // -400 % of the best is held at -255
    };
    for (const Cell& c : cells) m.set(c.b, c.s, c.result);
    // 42.4 is the current indicator value; it gives the mark's column 42 and the "=42.40" label.
    const a::TradingHeatmap map = a::Trading_Heatmap(m, 42.4f);
    for (const Cell& c : cells) EXPECT_EQ(colourOf(map, c.b, c.s), c.colour) << c.result;
    EXPECT_FLOAT_EQ(map.colourValue(10, 12), 69.0f);
    EXPECT_FLOAT_EQ(map.colourValue(10, 17), -255.0f);
    // Step 0 lies outside the map, so its colour value reads 0.
    EXPECT_EQ(map.colourValue(0, 12), 0.0f);
    // The extremes are the raw results, and the fourth legend band runs from 0 down to the
    // minimum.
    EXPECT_EQ(map.maxResult, 100);
    EXPECT_EQ(map.minResult, -400);
    EXPECT_EQ(map.Label_Bestes_Ergebnis, "(10,10)");
    EXPECT_EQ(map.Label_Last_Indikator_Value, "=42.40");
    EXPECT_EQ(map.Label_HEAT_BEREICH_01, "100.00 - 70.00");
    EXPECT_EQ(map.Label_HEAT_BEREICH_02, "70.00 - 30.00");
    EXPECT_EQ(map.Label_HEAT_BEREICH_03, "30.00 - 0.00");
    EXPECT_EQ(map.Label_HEAT_BEREICH_04, "0.00 - -400.00");
    EXPECT_TRUE(map.current.shown);
    EXPECT_EQ(map.current.x, 42);
}

TEST(TradingHeatmap, AllResultsZeroGiveAYellowMapWithTheBestCellFirst) {
    const a::TradingHeatmap map = a::Trading_Heatmap(mapOf(0.0f), 0.0f);
    // With a best of 0 no share can be taken; the map is then yellow 254, and the first cell, (1,
    // 1), counts as the best.
    EXPECT_EQ(colourOf(map, 1, 1), RGB(254, 254, 0));
    EXPECT_EQ(colourOf(map, 100, 100), RGB(254, 254, 0));
    EXPECT_EQ(map.Label_Bestes_Ergebnis, "(1,1)");
    for (const QString& label :
         {map.Label_HEAT_BEREICH_01, map.Label_HEAT_BEREICH_02, map.Label_HEAT_BEREICH_03, map.Label_HEAT_BEREICH_04})
        EXPECT_EQ(label, "0.00 - 0.00");
    // A value of 0 lies outside the map's 1..100: not marked.
    EXPECT_FALSE(map.current.shown);
}

TEST(TradingHeatmap, AllResultsNegativeFallInTheBlueBand) {
    a::ProfitMatrix m = mapOf(-10.0f);
    m.set(5, 6, -5.0f);
    m.set(7, 8, -20.0f);
    const a::TradingHeatmap map = a::Trading_Heatmap(m, 50.0f);
    // With only losses the best is -5, so -10 is 200 % of it and -20 is 400 %, held at 255: blue
    // 155 at the best, 55 at -10 and 0 at -20.
    EXPECT_EQ(colourOf(map, 5, 6), RGB(0, 0, 155));
    EXPECT_EQ(colourOf(map, 1, 1), RGB(0, 0, 55));
    EXPECT_EQ(colourOf(map, 7, 8), RGB(0, 0, 0));
    EXPECT_EQ(map.Label_Bestes_Ergebnis, "(5,6)");
}

TEST(TradingHeatmap, TheFirstOfEqualBestCellsAndTheBestRowAreMarked) {
    a::ProfitMatrix m = mapOf(1.0f);
    m.set(40, 90, 50.0f);
    m.set(30, 95, 50.0f);  // the same result at a smaller buy step
    m.set(60, 10, 40.0f);
    m.set(60, 11, 40.0f);  // row 60 sums to more than row 30
    // Two cells share the best result of 50, and the one at buy step 30 is found first. Row 60
    // holds two cells of 40 and row 30 one of 50, with 1 elsewhere, so row 60 has the higher sum
    // and is named the best row.
    const a::TradingHeatmap map = a::Trading_Heatmap(m, 120.0f);
    EXPECT_EQ(map.bestBuyStep, 30);
    EXPECT_EQ(map.bestSellStep, 95);
    EXPECT_EQ(map.Label_Beste_Zeile_Spalte, "=60");
    EXPECT_FALSE(map.current.shown);  // 120 lies beyond the map

    charts::PixelSurface surface(105, 105);
    a::Draw_Trading_Heatmap_Picture(surface, map);
    // Pixels are addressed as (buy step, sell step). The best cell is drawn darker than its grid
    // colour of 155, and a full-blue circle of radius 5 surrounds it.
    EXPECT_EQ(surface.pixel(30, 95), RGB(0, 0, 128));
    EXPECT_EQ(surface.pixel(35, 95), RGB(0, 0, 255));  // the circle of radius 5
    EXPECT_EQ(surface.pixel(30, 90), RGB(0, 0, 255));
    EXPECT_EQ(surface.pixel(60, 10), RGB(0, 0, 175));  // 80 % of the best
    // A result of 1 is 2 % of 50, so the cell is yellow 255 - 2 = 253.
    EXPECT_EQ(surface.pixel(1, 1), RGB(253, 253, 0));
    EXPECT_EQ(surface.pixel(0, 0), RGB(255, 255, 255));  // outside the cells
}

TEST(TradingHeatmap, TheCurrentValueIsMarkedOnTheDiagonal) {
    // Every cell holds 3, which is the best, so each cell is blue 155 except where the
    // current-value circle is drawn.
    const a::TradingHeatmap map = a::Trading_Heatmap(mapOf(3.0f), 57.5f);
    charts::PixelSurface surface(105, 105);
    a::Draw_Trading_Heatmap_Picture(surface, map);
    EXPECT_EQ(surface.pixel(58, 58), RGB(0, 0, 0));    // 57.5 rounds to the even 58
    EXPECT_EQ(surface.pixel(61, 58), RGB(0, 0, 0));    // the circle of radius 3
    EXPECT_EQ(surface.pixel(59, 59), RGB(0, 0, 155));  // inside the circle: the cell
}

TEST(TradingHeatmap, TheReadoutNamesTheStepsAndTheirResult) {
    a::ProfitMatrix m = mapOf(0.0f);
    m.set(30, 70, 12.345f);
    EXPECT_EQ(a::Trading_Map_Readout(m, 30, 70), "K=30 VK=70 12.35%");
    // Fractional positions round to the nearest step before the lookup, and steps outside the map
    // read 0.00%.
    EXPECT_EQ(a::Trading_Map_Readout(m, 29.6, 70.4), "K=30 VK=70 12.35%");
    EXPECT_EQ(a::Trading_Map_Readout(m, -3, 104), "K=-3 VK=104 0.00%");
}

TEST(AccumulatedHeatmap, TheMeanOfThePeriodsIsColouredAndZeroCellsStayEmpty) {
    std::vector<a::ProfitMatrix> maps(3, mapOf(0.0f));
    struct Cell {
        int b, s;
        float sum;
        std::optional<charts::Colour> colour;
    };
    const Cell cells[] = {
        {2, 2, 900.0f, RGB(0, 255, 0)},    // mean 300: above 255
        {2, 3, 300.0f, RGB(0, 155, 0)},    // 100
        {2, 4, 120.0f, RGB(215, 215, 0)},  // 40
        {2, 5, -90.0f, RGB(255, 50, 0)},   // -30
        {2, 6, -300.0f, RGB(155, 0, 0)},   // -100
        {2, 7, -900.0f, RGB(255, 0, 0)},   // -300
        {2, 8, 0.0f, std::nullopt},
    };
    for (const Cell& c : cells) maps[0].set(c.b, c.s, c.sum);
    // Only maps[0] carries values, so each mean is its sum over 3; a mean of zero gets no colour
    // and shows the surface's background.
    const a::AccumulatedHeatmap map = a::Accumulated_Heatmap(maps, 33.0f);
    for (const Cell& c : cells) {
        EXPECT_EQ(map.cellColours[static_cast<std::size_t>((c.b - 1) * 100 + (c.s - 1))], c.colour) << c.sum;
        EXPECT_FLOAT_EQ(map.accumulated(c.b, c.s), c.sum / 3.0f);
    }
    // Unlike the single map, the accumulated labels put "=" before the best cell but not before
    // the indicator value.
    EXPECT_EQ(map.Label_Bestes_Ergebnis, "=(2,2)");
    EXPECT_EQ(map.Label_Last_Indikator_Value, "33.00");

    charts::PixelSurface surface(105, 105);
    surface.setBackColor(RGB(12, 34, 56));
    a::Draw_Accumulated_Heatmap_Picture(surface, map);
    EXPECT_EQ(surface.pixel(2, 8), RGB(12, 34, 56));
    EXPECT_EQ(surface.pixel(2, 3), RGB(0, 155, 0));
    // 33 is the current value, marked in black on the diagonal.
    EXPECT_EQ(surface.pixel(33, 33), RGB(0, 0, 0));
}

TEST(TradingMapWindow, TheIndicatorNamesSharesAndBounds) {
    ASSERT_EQ(a::Trading_Map_Indicator_Names().size(), 50);
    for (const QString& name : a::Trading_Map_Indicator_Names())
        EXPECT_TRUE(a::isComputable(a::findOptimiserIndicator(name.toStdString()))) << name.toStdString();
    // A ".csv" ending in any case is cut off; a name that is only the ending, or that lacks it, is
    // dropped.
    EXPECT_EQ(a::Trading_Map_Share_Names({"AAPL.csv", "^GDAXI.CSV", ".csv", "ab"}), QStringList({"AAPL", "^GDAXI"}));

    using Bounds = std::optional<std::pair<int, int>>;
    // Bounds are returned only when both are map periods and the lower is not above the upper;
    // equal bounds give one period.
    EXPECT_EQ(a::Trading_Map_Period_Bounds(10, 20), Bounds(std::pair{10, 20}));
    EXPECT_EQ(a::Trading_Map_Period_Bounds(20, 10), std::nullopt);
    EXPECT_EQ(a::Trading_Map_Period_Bounds(14, 14), Bounds(std::pair{14, 14}));
    EXPECT_EQ(a::Trading_Map_Period_Bounds(1, 100), Bounds(std::pair{a::kMapPeriodMinimum, a::kMapPeriodMaximum}));
    // A bound that is no period of the map is no range to add up; it was limited to
    // 1..100 before, so 0 to 0 ran period 1 and 1 to 500 ran 1 to 100.
    for (const auto& [lower, upper] : {std::pair{0.0, 0.0}, {0.0, 500.0}, {1.0, 500.0}, {101.0, 101.0}, {1e20, 1e20}}) {
        EXPECT_EQ(a::Trading_Map_Period_Bounds(lower, upper), std::nullopt) << lower << " " << upper;
        EXPECT_FALSE(a::Is_Trading_Map_Period(lower) && a::Is_Trading_Map_Period(upper)) << lower << " " << upper;
    }
    EXPECT_TRUE(a::Is_Trading_Map_Period(1));
    EXPECT_TRUE(a::Is_Trading_Map_Period(100));
}

using TradingMapRun = OptimiserFixture;

TEST_F(TradingMapRun, TheMapsOfAPeriodRangeAreThoseOfSingleMapsAndTheSameOnAnyNumberOfThreads) {
    loadShare("AAPL", 1200);
    opt.batchOptions.threads = 8;
    // Periods 10 to 20 give 11 maps in period order, so the last map is period 20's.
    const a::TradingMapRun eight = a::Accumulate_Trading_Maps(opt, "RSI", 10, 20);
    ASSERT_EQ(eight.maps.size(), 11u);
    EXPECT_EQ(opt.Opt_Profit_Matrix, eight.maps.back());  // the optimiser holds the upper period's map
    opt.batchOptions.threads = 1;
    const a::TradingMapRun one = a::Accumulate_Trading_Maps(opt, "RSI", 10, 20);
    // The maps and both heat maps must not depend on the thread count.
    EXPECT_EQ(one.maps, eight.maps);
    EXPECT_EQ(one.accumulated.Heatmap_Accumulated_Matrix, eight.accumulated.Heatmap_Accumulated_Matrix);
    EXPECT_EQ(one.last.Heatmap_Color_Matrix, eight.last.Heatmap_Color_Matrix);

    for (int p : {10, 15, 20}) {
        // Maps 0, 5 and 10 of the run are compared with single optimiser runs over the full 0..100
        // threshold grid.
        opt.Optimize_Thresholds(0, "RSI", p, 0, 100, 0, 100);
        EXPECT_EQ(opt.Opt_Profit_Matrix, eight.maps[static_cast<std::size_t>(p - 10)]) << p;
    }
    // The mean divides by the number of periods, 11.
    float sum = 0;
    for (const a::ProfitMatrix& m : eight.maps) sum += m(31, 71);
    EXPECT_FLOAT_EQ(eight.accumulated.accumulated(31, 71), sum / 11.0f);
    // The last map's label is "=" followed by the newest indicator value with two decimals.
    EXPECT_EQ(eight.last.Label_Last_Indikator_Value, "=" + QString::fromStdString(platform::formatPatternSingle(
                                                               opt.Opt_Newest_Indicator_Value.value(), "##0.00")));
}

namespace {

// Joins a price series and its statistics to a PriceFiles loader that uses the shared files,
// settings and clock, so a load can be checked on the series.
struct TradingMapShare : ::testing::Test, testsupport::SettingsParts {
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles loader{prices, statistics, files, settings, clock};
};

}  // namespace

TEST_F(TradingMapShare, OnlyASafeNameWithAPriceFileIsLoaded) {
    folder.writeFile("DATA/Kurse/SAP.DE.csv", "2012/01/02,1,2,0.5,1.5,100\r\n2012/01/03,1.5,2.5,1,2,200\r\n");
    folder.writeFile("secret.csv", "2012/01/02,9,9,9,9,9\r\n");
    // The typed name is trimmed and matched to the share file despite its lower case; the second
    // day's close is 2.
    EXPECT_TRUE(a::Load_Trading_Map_Share(loader, files, " sap.de "));
    EXPECT_EQ(prices.Days_Loaded, 2);
    EXPECT_EQ(prices.Close_Series[1], 2.0);
    // Missing shares, names that climb out of the price folder and empty names are refused, and
    // the share loaded before stays in place.
    for (const char* typed : {"MISSING", "../../secret", "..", ""}) {
        EXPECT_FALSE(a::Load_Trading_Map_Share(loader, files, typed)) << typed;
        EXPECT_EQ(prices.Days_Loaded, 2) << typed;  // nothing loaded over the share shown
    }
}
