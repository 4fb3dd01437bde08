// The bearish finders: for each, the smallest candles that make its pattern and a change
// of one tick (0.01) that breaks it, plus the edge cases of the rules.
#include <gtest/gtest.h>

#include "CandleFinderCase.h"

using namespace candletest;
using F = CandleFinder;

namespace {

const std::vector<FinderCase> kBearishCases = {
    {F::Find_CDL_Bear_Abandoned_Baby,
     {{10, 11.2, 9.8, 11}, {12, 12.5, 11.5, 12}, {10.9, 10.95, 10.01, 10.5}},
     {{0, 'L', 10}}},
    {F::Find_CDL_Bear_Advance_Block, {{10, 20, 10, 18}, {15, 19, 15, 18.01}, {17, 19, 17, 18.5}}, {{1, 'C', 18}}},
    {F::Find_CDL_Bear_Belt_Hold, {{12, 12.5, 11.9, 12.26}}, {{0, 'C', 12.25}}},
    {F::Find_CDL_Bear_Breakaway,
     {{10, 11.2, 9.8, 11},
      {11.5, 12.5, 11.3, 12.3},
      {12.3, 12.8, 12.1, 12.6},
      {12.6, 13, 12.4, 12.9},
      {11.28, 11.29, 11.22, 11.23}},
     {{0, 'H', 11.3}}},
    // Closing exactly at the middle of day 1's body is no dark cloud.
    {F::Find_CDL_Bear_Dark_Cloud, {{10, 12.2, 9.8, 12}, {12.21, 12.3, 10.5, 10.99}}, {{0, 'C', 11}}},
    {F::Find_CDL_Bear_Deliberation,
     {{10, 11.2, 9.8, 11}, {11, 12.2, 10.9, 12}, {12.21, 12.5, 12, 12.3}},
     {{0, 'O', 12.2}}},
    {F::Find_CDL_Bear_Downside_Gap_Three_Methods,
     {{12, 12.2, 10.9, 11}, {10.8, 10.89, 9.8, 10}, {10.2, 11, 10.1, 10.95}},
     {{1, 'H', 10.9}}},
    {F::Find_CDL_Bear_Downside_Tasuki_Gap,
     {{12, 12.2, 10.9, 11}, {10.8, 10.85, 9.8, 10}, {9.9, 10.95, 9.85, 10.89}},
     {{0, 'C', 10.9}}},
    {F::Find_CDL_Bear_Doji_Star, {{10, 11.2, 9.8, 11}, {11.01, 11.5, 10.5, 11.01}}, {{0, 'O', 11}}},
    // Lower shadow 2 on a range of 2.66; one tick more range asks for more than 2.
    {F::Find_CDL_Bear_Hanging_Man_Dragonfly_Doji, {{10, 10.66, 8, 10.01}}, {{0, 'H', 10.67}}},
    {F::Find_CDL_Bear_Engulfing, {{10, 11.2, 9.8, 11}, {11, 11.3, 9.4, 9.5}}, {{0, 'O', 10.99}}},
    // The star opening at day 2's close, no longer above it, breaks it.
    {F::Find_CDL_Bear_Evening_Doji_Star,
     {{10, 11.2, 9.8, 11}, {11.01, 11.5, 10.9, 11.2}, {11.1, 11.2, 10.2, 10.3}},
     {{1, 'O', 11}}},
    {F::Find_CDL_Bear_Evening_Star,
     {{10, 11.2, 9.8, 11}, {11.01, 11.5, 10.9, 11.3}, {11.2, 11.3, 10.2, 10.3}},
     {{1, 'O', 11}}},
    {F::Find_CDL_Bear_Falling_Three_Methods,
     {{14, 14.5, 9.5, 10},
      {10.2, 10.8, 10, 10.6},
      {10.6, 11.3, 10.4, 11.1},
      {11.1, 11.8, 10.9, 11.6},
      {11.5, 11.6, 9.4, 9.99}},
     {{0, 'C', 10}}},
    // A black body exactly as long as the white one is no harami.
    {F::Find_CDL_Bear_Harami, {{10, 11.2, 9.8, 11}, {11, 11.1, 10, 10.01}}, {{0, 'C', 10}}},
    {F::Find_CDL_Bear_Harami_Cross, {{10, 11.2, 9.8, 11}, {10.5, 10.99, 10.2, 10.5}}, {{0, 'H', 11}}},
    {F::Find_CDL_Bear_Identical_Three_Crows,
     {{12, 12.1, 10.9, 11}, {11, 11.1, 9.9, 10}, {10, 10.1, 8.9, 9}},
     {{0, 'O', 10.01}}},
    {F::Find_CDL_Bear_In_Neck, {{12, 12.1, 9.9, 10}, {9.8, 10.2, 9.7, 10}}, {{0, 'C', 9.99}}},
    {F::Find_CDL_Bear_Kicking, {{10, 11.2, 9.8, 11}, {10, 10.1, 8.9, 9}}, {{0, 'O', 10.01}}},
    // The two closes must be exactly equal.
    {F::Find_CDL_Bear_Meeting_Lines,
     {{9, 9.5, 8.8, 9.4}, {9.6, 11.1, 9.5, 11}, {11.5, 11.6, 10.9, 11}},
     {{0, 'C', 11.01}}},
    {F::Find_CDL_Bear_On_Neck, {{12, 12.1, 9.9, 10}, {9.8, 10, 9.7, 9.9}}, {{0, 'C', 9.91}}},
    // Exactly equal opens (the bullish separating lines allow 1 %).
    {F::Find_CDL_Bear_Separating_Lines, {{10, 11.2, 9.8, 11}, {10, 10.1, 8.9, 9}}, {{0, 'O', 10.01}}},
    {F::Find_CDL_Bear_Side_By_Side_White_Lines,
     {{12, 12.1, 10.9, 11}, {10, 10.89, 9.8, 10.8}, {10, 10.85, 9.9, 10.8}},
     {{1, 'H', 10.9}}},
    {F::Find_CDL_Bear_Three_Black_Crows,
     {{12, 12.1, 10.9, 11}, {11.5, 11.6, 9.9, 10}, {10.01, 10.1, 8.9, 9}},
     {{0, 'O', 10}}},
    {F::Find_CDL_Bear_Three_Inside_Down,
     {{10, 11.2, 9.8, 11}, {10.8, 10.99, 10.1, 10.3}, {10.3, 10.4, 9.5, 9.6}},
     {{1, 'H', 11}}},
    {F::Find_CDL_Bear_Three_Line_Strike,
     {{12, 12.1, 10.9, 11}, {11, 11.1, 9.9, 10}, {10, 10.1, 8.9, 9}, {8.8, 12.2, 8.7, 12.01}},
     {{0, 'C', 12}}},
    {F::Find_CDL_Bear_Three_Outside_Down,
     {{10, 11.2, 9.8, 11}, {11.01, 11.3, 9.7, 9.8}, {9.8, 9.9, 9.3, 9.4}},
     {{1, 'O', 11}}},
    {F::Find_CDL_Bear_Thrusting, {{12, 12.1, 9.9, 10}, {9.8, 11, 9.7, 10.99}}, {{0, 'C', 11}}},
    {F::Find_CDL_Bear_Two_Crows,
     {{10, 11.2, 9.8, 11}, {12, 12.1, 11.21, 11.5}, {11.8, 11.9, 10.4, 10.5}},
     {{1, 'L', 11.2}}},
    {F::Find_CDL_Bear_Upside_Gap_Two_Crows,
     {{10, 11.2, 9.8, 11}, {12, 12.1, 11.5, 11.7}, {12.01, 12.2, 11.3, 11.4}},
     {{0, 'O', 12}}},
};

const FinderCase& caseOf(CandleFinder finder) { return caseIn(kBearishCases, finder); }

}  // namespace

TEST(BearishFinders, FindTheirSmallestPatternAndMissItByOneTick) {
    for (const FinderCase& row : kBearishCases) expectHitAndNearMiss(row);
}

TEST(BearishFinders, TheTableCoversEveryBearishFinder) { expectTableCoversFamily(kBearishCases, "BEAR", {}); }

TEST(BearishFinders, TheBeltHoldIsAWhiteDay) {
    EXPECT_EQ(hitsOf(F::Find_CDL_Bear_Belt_Hold, {{12.26, 12.5, 11.9, 12}}), 0);
}

TEST(BearishFinders, AHangingManNeedsARange) {
    // High = low: the lower shadow 0 stays below 0.75 * 0.0001.
    EXPECT_EQ(hitsOf(F::Find_CDL_Bear_Hanging_Man_Dragonfly_Doji, {{10, 10, 10, 10}}), 0);
}

TEST(BearishFinders, ADarkCloudClosingAtDayOnesOpenIsNoHit) {
    EXPECT_EQ(hitsOf(F::Find_CDL_Bear_Dark_Cloud, tweaked(caseOf(F::Find_CDL_Bear_Dark_Cloud).candles, {{0, 'C', 10}})),
              0);
}

TEST(BearishFinders, TheAbandonedBabyMayAlsoCloseBelowDayTwosLow) {
    // Low below day 2's open, close below day 2's low.
    EXPECT_EQ(hitsOf(F::Find_CDL_Bear_Abandoned_Baby,
                     tweaked(caseOf(F::Find_CDL_Bear_Abandoned_Baby).candles, {{0, 'L', 9.7}, {0, 'C', 9.79}})),
              1);
    EXPECT_EQ(hitsOf(F::Find_CDL_Bear_Abandoned_Baby,
                     tweaked(caseOf(F::Find_CDL_Bear_Abandoned_Baby).candles, {{0, 'L', 9.7}, {0, 'C', 9.8}})),
              0);
}

TEST(BearishFinders, SideBySideWhiteLinesNeedEqualCloses) {
    const std::vector<Candle>& candles = caseOf(F::Find_CDL_Bear_Side_By_Side_White_Lines).candles;
    EXPECT_EQ(hitsOf(F::Find_CDL_Bear_Side_By_Side_White_Lines, tweaked(candles, {{0, 'C', 10.81}})), 0);
}
