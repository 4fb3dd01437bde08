/*
 * Loads one candle at a time as day 1, runs Calc_CDL_Candle_Geometry and compares every geometry
 * series on that day with hand values; a second test shows that days beyond Analysis_Days are left
 * unfilled.
 */
#include <gtest/gtest.h>

#include "CandleTestPrices.h"
#include "indicators/Indikatoren_CDL.h"

using namespace candletest;

namespace {

struct GeometryCase {
    const char* what;
    Candle candle;
    // Percentages are of the range: the black day {12, 13, 9, 10} has range 4, body 2 (50 %) and
    // shadows of 1 (25 %) each.
    float range, body, bodyPct, whitePct, blackPct;
    const char* colour;
    float upper, upperPct, lower, lowerPct;
};

// A zero range gives every percentage 0 except a lower shadow of 100 %, and open = close counts as
// white. The row with high below low expects the same percentages along with its negative range.
const GeometryCase kCases[] = {
    {"high = low", {10, 10, 10, 10}, 0, 0, 0, 0, 0, "WHITE", 0, 0, 0, 100},
    {"open = close with a range", {10, 12, 9, 10}, 3, 0, 0, 0, 0, "WHITE", 2, 200.0f / 3, 1, 100.0f / 3},
    {"black day", {12, 13, 9, 10}, 4, 2, 50, 0, 50, "BLACK", 1, 25, 1, 25},
    {"white day", {10, 13, 9, 12}, 4, 2, 50, 50, 0, "WHITE", 1, 25, 1, 25},
    {"high below low", {10, 9, 11, 10}, -2, 0, 0, 0, 0, "WHITE", -1, 0, -1, 100},
};

}  // namespace

TEST(CandleGeometry, GivesRangeBodyShadowsAndColourOfEachDay) {
    for (const GeometryCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PriceSeries prices;
        loadCandles(prices, {c.candle});
        Indikatoren_CDL cdl(prices);
        cdl.Calc_CDL_Candle_Geometry();
        EXPECT_FLOAT_EQ(cdl.Candle_Range_Series[1], c.range);
        EXPECT_FLOAT_EQ(cdl.Candle_Body_Series[1], c.body);
        EXPECT_FLOAT_EQ(cdl.Candle_Body_Pct_Series[1], c.bodyPct);
        EXPECT_FLOAT_EQ(cdl.Candle_White_Body_Pct_Series[1], c.whitePct);
        EXPECT_FLOAT_EQ(cdl.Candle_Black_Body_Pct_Series[1], c.blackPct);
        EXPECT_EQ(cdl.Candle_Colour_Series[1], c.colour);
        EXPECT_FLOAT_EQ(cdl.Candle_Upper_Shadow_Series[1], c.upper);
        EXPECT_FLOAT_EQ(cdl.Candle_Upper_Shadow_Pct_Series[1], c.upperPct);
        EXPECT_FLOAT_EQ(cdl.Candle_Lower_Shadow_Series[1], c.lower);
        EXPECT_FLOAT_EQ(cdl.Candle_Lower_Shadow_Pct_Series[1], c.lowerPct);
    }
}

TEST(CandleGeometry, CoversTheAnalysisDaysOnly) {
    PriceSeries prices;
    loadCandles(prices, {{12, 13, 9, 10}, {10, 13, 9, 12}, {10, 13, 9, 12}});
    prices.Analysis_Days = 2;
    Indikatoren_CDL cdl(prices);
    cdl.Calc_CDL_Candle_Geometry();
    // Day 3 lies beyond Analysis_Days = 2, so its range stays 0 and its colour empty.
    EXPECT_FLOAT_EQ(cdl.Candle_Range_Series[2], 4);
    EXPECT_FLOAT_EQ(cdl.Candle_Range_Series[3], 0);
    EXPECT_EQ(cdl.Candle_Colour_Series[3], "");
}
