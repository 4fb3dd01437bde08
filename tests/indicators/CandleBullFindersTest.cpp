// The bullish finders: for each, the smallest candles that make its pattern and a change
// of one tick (0.01) that breaks it, plus the edge cases of the rules.
#include <gtest/gtest.h>

#include "CandleFinderCase.h"

using namespace candletest;
using F = CandleFinder;

namespace {

// Every bullish finder but the three stars in the south, which no candles can make.
const std::vector<FinderCase> kBullishCases = {
    {F::Find_CDL_Bull_Abandoned_Baby, {{20, 20.5, 14.5, 15}, {15, 16, 14, 15}, {18, 18.5, 16.01, 17}}, {{0, 'L', 16}}},
    {F::Find_CDL_Bull_Belt_Hold, {{10, 12, 10, 11}}, {{0, 'O', 10.01}}},
    {F::Find_CDL_Bull_Breakaway,
     {{20, 20.5, 15.5, 16},
      {14, 15, 13.5, 14.5},
      {14, 14.2, 13.5, 14},
      {13.8, 14, 13.4, 13.5},
      {13.5, 15.2, 13.4, 15.01}},
     {{0, 'C', 15}}},
    {F::Find_CDL_Bull_Concealing_Baby_Swallow,
     {{20, 20, 18, 18}, {18, 18, 16, 16}, {15.5, 16.5, 14.5, 15}, {17, 17, 14, 14}},
     {{3, 'O', 19.99}}},
    {F::Find_CDL_Bull_Doji_Star, {{20, 20.5, 15.5, 16}, {21, 21.49, 20.51, 21}}, {{0, 'L', 20.5}}},
    {F::Find_CDL_Bull_Engulfing, {{11, 11.5, 9.5, 10}, {10, 11.5, 9.5, 11}}, {{0, 'C', 10.99}}},
    // Body 2 % and lower shadow 10 % of the range; one tick more body makes it 3 %.
    {F::Find_CDL_Bull_Doji_Dragonfly, {{10.1, 11, 10, 10.12}}, {{0, 'C', 10.13}}},
    {F::Find_CDL_Bull_Harami, {{20, 20.5, 15.5, 16}, {16.01, 18, 16, 17}}, {{0, 'O', 16}}},
    {F::Find_CDL_Bull_Harami_Cross, {{20, 20.5, 15.5, 16}, {18, 19.99, 16.01, 18}}, {{0, 'H', 20}}},
    {F::Find_CDL_Bull_Homing_Pigeon, {{20, 20.5, 15.5, 16}, {19.6, 19.99, 16.4, 16.5}}, {{0, 'H', 20}}},
    {F::Find_CDL_Bull_Inverted_Hammer, {{11, 14, 10, 11}}, {{0, 'C', 11.01}}},
    {F::Find_CDL_Bull_Kicking, {{11, 11.2, 9.8, 10}, {11, 12.2, 10.9, 12}}, {{0, 'O', 10.99}}},
    {F::Find_CDL_Bull_Ladder_Bottom,
     {{20, 20.5, 18.5, 19}, {19, 19.5, 17.5, 18}, {18, 18.5, 16.5, 17}, {17, 17.5, 15.5, 16}, {17.01, 18.5, 17, 18}},
     {{0, 'O', 17}}},
    {F::Find_CDL_Bull_Mat_Hold,
     {{10, 14.5, 9.5, 14},
      {14.2, 14.4, 13.4, 13.8},
      {13.8, 13.9, 13.2, 13.4},
      {13.4, 13.5, 12.9, 13},
      {13, 14.2, 12.9, 14.01}},
     {{0, 'C', 14}}},
    {F::Find_CDL_Bull_Matching_Low, {{20, 20.5, 15.5, 16}, {16.5, 16.6, 15.7, 15.85}}, {{0, 'C', 15.84}}},
    {F::Find_CDL_Bull_Meeting_Lines, {{20, 20.5, 15.5, 16}, {15, 16.2, 14.9, 16.15}}, {{0, 'C', 16.16}}},
    {F::Find_CDL_Bull_Morning_Doji_Star,
     {{20, 20.5, 15.5, 16}, {15, 15.49, 14.5, 15}, {15.2, 17.5, 15.1, 17}},
     {{1, 'H', 15.5}}},
    // Day 0 closing one tick above its open is no morning star.
    {F::Find_CDL_Bull_Morning_Star,
     {{20, 20.5, 15.5, 16}, {15, 15.5, 14.5, 14.8}, {16, 16.5, 15.5, 16}},
     {{0, 'C', 16.01}}},
    {F::Find_CDL_Bull_Piercing_Line, {{20, 20.5, 15.5, 16}, {15.49, 18.5, 15.4, 18.01}}, {{0, 'C', 18}}},
    {F::Find_CDL_Bull_Rising_Three_Methods,
     {{10, 14.5, 9.5, 14},
      {14.2, 14.4, 13.4, 13.8},
      {13.8, 13.9, 13.2, 13.4},
      {13.4, 13.95, 13.3, 13.89},
      {13.9, 14.3, 13.8, 14.2}},
     {{1, 'C', 13.9}}},
    {F::Find_CDL_Bull_Separating_Lines, {{16, 16.2, 14.8, 15}, {16.15, 17.2, 16.1, 17}}, {{0, 'O', 16.16}}},
    {F::Find_CDL_Bull_Side_By_Side_White_Lines,
     {{10, 11, 9.5, 10.5}, {11.5, 12.5, 11.01, 12.5}, {11.5, 12.6, 11.4, 12.5}},
     {{1, 'L', 11}}},
    {F::Find_CDL_Bull_Stick_Sandwich,
     {{20, 20.5, 15.5, 16}, {16.5, 18, 16.01, 17.5}, {18, 18.2, 15.9, 16}},
     {{1, 'L', 16}}},
    {F::Find_CDL_Bull_Three_Inside_Up,
     {{20, 20.5, 15.5, 16}, {16.5, 19.99, 16.2, 18}, {18, 19.5, 17.9, 19}},
     {{1, 'H', 20}}},
    {F::Find_CDL_Bull_Three_Outside_Up,
     {{11, 11.2, 9.8, 10}, {9.99, 11.5, 9.9, 11.01}, {11.1, 12, 11, 11.9}},
     {{1, 'C', 11}}},
    // Day 2 opening at day 3's close, no longer within day 3's body, breaks it.
    {F::Find_CDL_Bull_Three_White_Soldiers,
     {{9, 10.2, 8.8, 10}, {9.99, 11.1, 9.4, 11}, {10.5, 12.1, 10.4, 12}, {11.5, 13.1, 11.4, 13}},
     {{2, 'O', 10}}},
    {F::Find_CDL_Bull_Tri_Star,
     {{20, 20.5, 15.5, 16}, {15, 16, 14, 15}, {15, 15.49, 14.51, 15}, {15, 16, 14, 15}},
     {{1, 'H', 15.5}}},
    // The two lows must be exactly equal.
    {F::Find_CDL_Bull_Tweezer_Bottom, {{20, 20.1, 15.4, 15.5}, {15.6, 16, 15.4, 15.7}}, {{0, 'L', 15.41}}},
    {F::Find_CDL_Bull_Unique_Three_River_Bottom,
     {{20, 20.5, 15.5, 16}, {19.99, 20, 16.5, 17}, {16.5, 16.9, 16.2, 16.8}},
     {{1, 'O', 20}}},
    {F::Find_CDL_Bull_Upside_Gap_Three_Methods,
     {{10, 11.1, 9.9, 11}, {11.2, 12.2, 11.11, 12.1}, {11.5, 11.6, 10.7, 10.8}},
     {{1, 'L', 11.1}}},
    {F::Find_CDL_Bull_Upside_Tasuki_Gap,
     {{10, 11.1, 9.9, 11}, {11.2, 12.2, 11.11, 12.1}, {12, 12.1, 11, 11.01}},
     {{0, 'C', 11}}},
};

const FinderCase& caseOf(CandleFinder finder) { return caseIn(kBullishCases, finder); }

}  // namespace

TEST(BullishFinders, FindTheirSmallestPatternAndMissItByOneTick) {
    for (const FinderCase& row : kBullishCases) expectHitAndNearMiss(row);
}

TEST(BullishFinders, TheTableCoversEveryBullishFinder) {
    // No candles make the three stars in the south (see below).
    expectTableCoversFamily(kBullishCases, "BULL", {F::Find_CDL_Bull_Three_Stars_In_The_South});
}

TEST(BullishFinders, DragonflyNeedsARange) {
    // High = low: the lower-shadow percentage is 100.
    EXPECT_EQ(hitsOf(F::Find_CDL_Bull_Doji_Dragonfly, {{10, 10, 10, 10}}), 0);
}

TEST(BullishFinders, PatternsOnConsecutiveDaysAreAllFound) {
    PriceSeries prices;
    loadCandles(prices, {{12, 12.5, 11, 11.5}, {10, 12, 10, 11}, {11, 13, 11, 12.5}});
    Indikatoren_CDL cdl(prices);
    cdl.Run_Finder(F::Find_CDL_Bull_Belt_Hold);
    ASSERT_EQ(cdl.CDL_Bull_Belt_Hold_Count, 2);
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Dates[1], dayDate(1));
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Dates[2], dayDate(2));
    EXPECT_EQ(cdl.Result_List_Text, "BULL BELT HOLD," + dayDate(1) + "\r\nBULL BELT HOLD," + dayDate(2) + "\r\n");
}

TEST(BullishFinders, SomePatternsTestNoColour) {
    // A black day 0 makes side-by-side white lines as well as a white one.
    EXPECT_EQ(
        hitsOf(F::Find_CDL_Bull_Side_By_Side_White_Lines,
               tweaked(caseOf(F::Find_CDL_Bull_Side_By_Side_White_Lines).candles, {{0, 'O', 12.5}, {0, 'C', 11.5}})),
        1);
    // The upside gap three methods tests no colour of day 2.
    EXPECT_EQ(hitsOf(F::Find_CDL_Bull_Upside_Gap_Three_Methods,
                     tweaked(caseOf(F::Find_CDL_Bull_Upside_Gap_Three_Methods).candles,
                             {{2, 'O', 11.05}, {2, 'L', 10.85}, {2, 'C', 10.9}})),
              1);
}

TEST(BullishFinders, TheStarOfTheAbandonedBabyIsADojiInTheMiddleOfItsRange) {
    const std::vector<Candle>& candles = caseOf(F::Find_CDL_Bull_Abandoned_Baby).candles;
    // A body just under 5 % of the range counts, one just over it does not.
    EXPECT_EQ(hitsOf(F::Find_CDL_Bull_Abandoned_Baby, tweaked(candles, {{1, 'O', 14.95}, {1, 'C', 15.04}})), 1);
    EXPECT_EQ(hitsOf(F::Find_CDL_Bull_Abandoned_Baby, tweaked(candles, {{1, 'O', 14.95}, {1, 'C', 15.06}})), 0);
    // A body at the top of the range is no star.
    EXPECT_EQ(hitsOf(F::Find_CDL_Bull_Abandoned_Baby, tweaked(candles, {{1, 'O', 15.9}, {1, 'C', 15.9}})), 0);
}

TEST(BullishFinders, TheDojiStarFollowsABlackDay) {
    const std::vector<Candle>& candles = caseOf(F::Find_CDL_Bull_Doji_Star).candles;
    EXPECT_EQ(hitsOf(F::Find_CDL_Bull_Doji_Star, tweaked(candles, {{1, 'O', 16}, {1, 'C', 20}})), 0);
}

TEST(BullishFinders, ThreeStarsInTheSouthAreNeverFound) {
    // The rule asks day 2 for a body above half its range and a lower shadow longer than
    // its body at once; a textbook three stars in the south is therefore no hit.
    EXPECT_EQ(hitsOf(F::Find_CDL_Bull_Three_Stars_In_The_South,
                     {{20, 20.2, 14, 16}, {16.5, 16.6, 15, 15.6}, {15.8, 15.8, 15.5, 15.5}}),
              0);
}
