// The bearish candlestick patterns as the program defines them. The rules are the
// program's own, not the textbook ones: every comparison is exact and strict or not
// strict as written here (a belt hold on a white day, exactly equal opens of the
// separating lines), since users compare with them.
#include "indicators/CandleDay.h"

namespace cdl {
namespace {

using F = CandleFinder;

// Days 3, 2 and 1 of the falling three methods: smaller bodies than day 4, inside day
// 4's range (the range's ends included).
bool smallDayWithinFirstDay(const CandleDay& d, int k) {
    // The body must be strictly smaller than day 4's, while the range test includes its ends: with
    // day 4 spanning 10 to 20, a day with low 10 and high 20 still passes.
    return all(d.body(k) < d.body(4), d.L(k) >= d.L(4), d.H(k) <= d.H(4));
}
bool smallDaysWithinFirstDay(const CandleDay& d) {
    // Only the middle days are checked here; the rule tests days 4 and 0 itself.
    return all(smallDayWithinFirstDay(d, 3), smallDayWithinFirstDay(d, 2), smallDayWithinFirstDay(d, 1));
}

// Each entry gives the finder, the name shown to users, the number of days the pattern spans and
// the test. Day indexes run from 0 up to that count minus one, and a higher index is an earlier
// day.
constexpr CandleRule kRules[] = {
    // Day 0 either closes below day 2's low or keeps its low above day 2's open.
    {F::Find_CDL_Bear_Abandoned_Baby, "BEAR ABANDONED BABY", 3,
     [](const CandleDay& d) {
         // Day 2 is a long white day and day 1 is a centred doji gapping above day 2's high. Day 0
         // is black, gaps below day 1's low and opens under day 2's close.
         return all(d.C(2) > d.O(2), d.body(2) > 0.5 * d.range(2), d.centredDoji(1), d.L(1) > d.H(2), d.C(0) < d.O(0),
                    d.H(0) < d.L(1), d.O(0) < d.C(2), any(d.C(0) < d.L(2), d.L(0) > d.O(2)));
     }},
    {F::Find_CDL_Bear_Advance_Block, "BEAR ADVANCE BLOCK", 3,
     [](const CandleDay& d) {
         // Day 1's open must lie inside day 2's body, and day 0's open inside day 1's. Each range
         // must be under 80 % of the one before: with ranges 10, 7.9 and 6.3 the rule passes, but
         // it fails once day 1's range reaches 8. The last two tests require a larger upper wick
         // than lower wick on days 1 and 0.
         return all(d.body(2) > 0.5 * d.range(2), d.body(1) > 0.5 * d.range(1), d.C(1) > d.C(2), d.C(0) > d.C(1),
                    d.O(1) > d.O(2), d.O(1) < d.C(2), d.O(0) > d.O(1), d.O(0) < d.C(1), d.range(0) < 0.8 * d.range(1),
                    d.range(1) < 0.8 * d.range(2), d.H(0) - d.C(0) > d.O(0) - d.L(0),
                    d.H(1) - d.C(1) > d.O(1) - d.L(1));
     }},
    // A white day closing near its high.
    {F::Find_CDL_Bear_Belt_Hold, "BEAR BELT HOLD", 1,
     [](const CandleDay& d) { return all(d.C(0) > d.O(0), d.C(0) > 0.98 * d.H(0)); }},
    {F::Find_CDL_Bear_Breakaway, "BEAR BREAKAWAY", 5,
     [](const CandleDay& d) {
         // Day 0 is black and lies wholly in the gap between day 4's high and day 3's low.
         return all(d.body(4) > 0.5 * d.range(4), d.C(4) > d.O(4), d.C(3) > d.O(3), d.L(3) > d.H(4), d.C(2) > d.C(3),
                    d.C(1) > d.C(2), d.C(0) < d.O(0), d.L(0) > d.H(4), d.H(0) < d.L(3));
     }},
    {F::Find_CDL_Bear_Dark_Cloud, "BEAR DARKCLOUD", 2,
     [](const CandleDay& d) { return all(d.C(1) > d.O(1), d.O(0) > d.H(1), d.O(1) < d.C(0), d.C(0) < d.mid(1)); }},
    {F::Find_CDL_Bear_Deliberation, "BEAR DELIBERATION", 3,
     [](const CandleDay& d) {
         // Day 0 gaps above day 1's high, and its mid must sit strictly between 40 % and 60 % of
         // its range above its low. With low 10 and range 10, that means between 14 and 16.
         return all(d.body(2) > 0.5 * d.range(2), d.body(1) > 0.5 * d.range(1), d.C(2) > d.O(2), d.C(1) > d.O(1),
                    d.C(1) > d.C(2), d.O(0) > d.H(1), d.mid(0) - d.L(0) > 0.4 * d.range(0),
                    d.mid(0) - d.L(0) < 0.6 * d.range(0), d.body(0) < 0.6 * d.range(0));
     }},
    {F::Find_CDL_Bear_Downside_Gap_Three_Methods, "BEAR DOWNSIDE GAP THREE METHODS", 3,
     [](const CandleDay& d) {
         // Day 0 is white and reaches into the gap from both sides: its low is below day 1's high
         // and its high is above day 2's low.
         return all(d.body(2) > 0.5 * d.range(2), d.body(1) > 0.5 * d.range(1), d.C(2) < d.O(2), d.C(1) < d.O(1),
                    d.H(1) < d.L(2), d.L(0) < d.H(1), d.H(0) > d.L(2), d.C(0) > d.O(0));
     }},
    {F::Find_CDL_Bear_Downside_Tasuki_Gap, "BEAR DOWNSIDE TASUKI GAP", 3,
     [](const CandleDay& d) {
         // Day 0 opens below day 1's body and closes inside the gap, between day 1's high and day
         // 2's low.
         return all(d.C(2) < d.O(2), d.C(1) < d.O(1), d.H(1) < d.L(2), d.O(0) < d.C(1), d.O(0) < d.O(1),
                    d.H(1) < d.C(0), d.C(0) < d.L(2));
     }},
    {F::Find_CDL_Bear_Doji_Star, "BEAR DOJI STAR", 2,
     [](const CandleDay& d) {
         // The colour of day 1 is not tested. With a range of 2, day 0's body must be under 0.1.
         return all(d.body(1) > 0.5 * d.range(1), d.O(0) > d.C(1), d.body(0) < 0.05 * d.range(0));
     }},
    // The 0.0001 keeps a day without any range (high = low) from counting.
    {F::Find_CDL_Bear_Hanging_Man_Dragonfly_Doji, "BEAR HANGING MAN DRAGONFLY DOJI", 1,
     [](const CandleDay& d) {
         // The body is at most a quarter of the range, and the lower shadow is at least twice the
         // body and at least three quarters of the range. With a range of 4, that means a body of
         // at most 1 and a lower shadow of at least 3.
         return all(d.body(0) <= 0.25 * d.range(0), d.lower(0) >= 2 * d.body(0),
                    d.lower(0) >= 0.75 * (d.range(0) + 0.0001));
     }},
    {F::Find_CDL_Bear_Engulfing, "BEAR ENGULFING", 2,
     [](const CandleDay& d) {
         // Day 0's body must cover day 1's, with the ends included, and be strictly longer, so
         // equal bodies fail.
         return all(d.C(1) > d.O(1), d.O(0) > d.C(0), d.O(0) >= d.C(1), d.O(1) >= d.C(0),
                    d.O(0) - d.C(0) > d.C(1) - d.O(1));
     }},
    // The star opens above day 2's close, gapping up from the white day as in the
    // evening star.
    {F::Find_CDL_Bear_Evening_Doji_Star, "BEAR EVENING DOJI STAR", 3,
     [](const CandleDay& d) {
         // Day 1's close and colour are not tested; only its open is placed above day 2's body.
         return all(d.body(2) > 0.5 * d.range(2), d.C(2) > d.O(2), d.body(1) > 0.05 * d.range(1), d.O(1) > d.O(2),
                    d.O(1) > d.C(2), d.C(0) < d.O(0));
     }},
    {F::Find_CDL_Bear_Evening_Star, "BEAR EVENING STAR", 3,
     [](const CandleDay& d) {
         // This rule reads only day 1's open, not its body or shadows.
         return all(d.body(2) > 0.5 * d.range(2), d.C(2) > d.O(2), d.O(1) > d.C(2), d.C(0) < d.O(0));
     }},
    {F::Find_CDL_Bear_Falling_Three_Methods, "BEAR FALLING THREE METHODS", 5,
     [](const CandleDay& d) {
         // The highs rise from day 3 to day 1, and day 0 closes below day 4's close.
         return all(d.body(4) > 0.5 * d.range(4), d.C(4) < d.O(4), smallDaysWithinFirstDay(d), d.H(2) > d.H(3),
                    d.H(1) > d.H(2), d.C(0) < d.O(0), d.C(0) < d.C(4));
     }},
    {F::Find_CDL_Bear_Harami, "BEAR HARAMI", 2,
     [](const CandleDay& d) {
         // Day 0's black body lies inside day 1's white body, ends included, and must be strictly
         // shorter. Opens and closes swapped exactly (10/14 against 14/10) therefore fail.
         return all(d.C(1) > d.O(1), d.O(0) > d.C(0), d.O(0) <= d.C(1), d.O(1) <= d.C(0),
                    d.O(0) - d.C(0) < d.C(1) - d.O(1));
     }},
    {F::Find_CDL_Bear_Harami_Cross, "BEAR HARAMI CROSS", 2,
     [](const CandleDay& d) {
         // Day 0's whole range, shadows included, lies strictly inside day 1's body.
         return all(d.body(1) > 0.5 * d.range(1), d.C(1) > d.O(1), d.H(0) < d.C(1), d.L(0) > d.O(1),
                    d.body(0) < 0.2 * d.range(0));
     }},
    {F::Find_CDL_Bear_Identical_Three_Crows, "BEAR IDENTICAL THREE CROWS", 3,
     [](const CandleDay& d) {
         // Each open must equal the previous close exactly, so any difference in price rejects the
         // pattern.
         return all(d.C(2) < d.O(2), d.C(1) < d.O(1), d.C(0) < d.O(0), d.C(1) < d.L(2), d.C(0) < d.L(1),
                    d.O(1) == d.C(2), d.O(0) == d.C(1));
     }},
    // The scan never reaches a day 1 closing at 0 (such a day holds no prices), so the
    // ratio is always defined.
    {F::Find_CDL_Bear_In_Neck, "BEAR IN NECK", 2,
     [](const CandleDay& d) {
         // With day 1 closing at 100, day 0 must close from 100 up to, but not including, 105.
         return all(d.body(1) > 0.5 * d.range(1), d.C(1) < d.O(1), d.O(0) < d.L(1), d.C(0) >= d.C(1),
                    d.C(0) / d.C(1) < 1.05);
     }},
    {F::Find_CDL_Bear_Kicking, "BEAR KICKING", 2,
     [](const CandleDay& d) { return all(d.C(1) > d.O(1), d.O(0) <= d.O(1), d.C(0) <= d.O(0)); }},
    {F::Find_CDL_Bear_Meeting_Lines, "BEAR MEETING LINES", 3,
     [](const CandleDay& d) {
         // The two closes must be exactly equal.
         return all(d.body(1) > 0.5 * d.range(1), d.C(1) > d.O(1), d.mid(1) > d.H(2), d.body(0) > 0.5 * d.range(0),
                    d.C(0) < d.O(0), d.mid(0) > d.H(1), d.C(0) == d.C(1));
     }},
    {F::Find_CDL_Bear_On_Neck, "BEAR ON NECK", 2,
     [](const CandleDay& d) {
         // Day 0 closes exactly at day 1's low.
         return all(d.body(1) > 0.5 * d.range(1), d.C(1) < d.O(1), d.O(0) < d.L(1), d.C(0) == d.L(1));
     }},
    // Exactly equal opens (the bullish separating lines allow 1 % either way).
    {F::Find_CDL_Bear_Separating_Lines, "BEAR SEPARATING LINES", 2,
     [](const CandleDay& d) { return all(d.C(1) > d.O(1), d.C(0) < d.O(0), d.O(0) == d.O(1)); }},
    {F::Find_CDL_Bear_Side_By_Side_White_Lines, "BEAR SIDE BY SIDE WHITE LINES", 3,
     [](const CandleDay& d) {
         // With day 0's body at 2, day 1's body must be strictly between 1.9 and 3.9.
         return all(d.C(2) < d.O(2), d.H(1) < d.L(2), d.C(1) > d.O(1), 0.95 * d.body(0) < d.body(1),
                    d.body(1) < 1.95 * d.body(0), d.C(0) > d.O(0), d.C(0) == d.C(1));
     }},
    {F::Find_CDL_Bear_Three_Black_Crows, "BEAR 3 BLACK CROWS", 3,
     [](const CandleDay& d) {
         // The open tests alone make days 2 and 1 black. For day 0, its close is below day 1's
         // low, which is at most day 1's close, which is below day 0's open, so day 0 is black
         // too. Each close must be under 5 % above its own low.
         return all(d.C(2) < d.O(1), d.O(1) < d.O(2), d.C(1) < d.O(0), d.O(0) < d.O(1), d.C(1) < d.L(2),
                    d.C(0) < d.L(1), d.C(2) < 1.05 * d.L(2), d.C(1) < 1.05 * d.L(1), d.C(0) < 1.05 * d.L(0));
     }},
    {F::Find_CDL_Bear_Three_Inside_Down, "BEAR THREE INSIDE DOWN", 3,
     [](const CandleDay& d) {
         // Day 1's whole range lies strictly inside day 2's white body.
         return all(d.body(2) > 0.5 * d.range(2), d.C(2) > d.O(2), d.C(1) < d.O(1), d.H(1) < d.C(2), d.L(1) > d.O(2),
                    d.C(0) < d.O(0), d.C(0) < d.C(1));
     }},
    {F::Find_CDL_Bear_Three_Line_Strike, "BEAR THREE LINE STRIKE", 4,
     [](const CandleDay& d) {
         // Day 0 is white without a colour test: its close is above day 3's open, and that open
         // sits above all the later closes, which sit above day 0's open.
         return all(d.C(3) < d.O(3), d.C(2) < d.O(2), d.C(2) < d.C(3), d.C(1) < d.O(1), d.C(1) < d.C(2),
                    d.O(0) < d.C(1), d.C(0) > d.O(3));
     }},
    {F::Find_CDL_Bear_Three_Outside_Down, "BEAR THREE OUTSIDE DOWN", 3,
     [](const CandleDay& d) {
         // Day 1 opens above day 2's close and closes below day 2's open, so it is black and its
         // body covers day 2's.
         return all(d.C(2) > d.O(2), d.O(1) > d.C(2), d.C(1) < d.O(2), d.C(0) < d.O(0), d.C(0) < d.C(1));
     }},
    {F::Find_CDL_Bear_Thrusting, "BEAR THRUSTING", 2,
     [](const CandleDay& d) {
         // Day 0 opens below day 1's low and closes strictly between day 1's close and its mid.
         return all(d.body(1) > 0.5 * d.range(1), d.C(1) < d.O(1), d.O(0) < d.L(1), d.C(1) < d.C(0), d.C(0) < d.mid(1));
     }},
    {F::Find_CDL_Bear_Two_Crows, "BEAR 2 CROWS", 3,
     [](const CandleDay& d) {
         // Day 0 opens inside day 1's body and closes inside day 2's. Since day 1 gaps above day
         // 2, this makes day 0 black.
         return all(d.body(2) > 0.5 * d.range(2), d.C(2) > d.O(2), d.L(1) > d.H(2), d.C(1) < d.O(1), d.C(1) < d.O(0),
                    d.O(0) < d.O(1), d.O(2) < d.C(0), d.C(0) < d.C(2));
     }},
    {F::Find_CDL_Bear_Upside_Gap_Two_Crows, "BEAR UPSIDE GAP 2 CROWS", 3,
     [](const CandleDay& d) {
         // Day 0 closes lower than day 1 but stays above day 2's high, so the gap stays open.
         return all(d.body(2) > 0.5 * d.range(2), d.C(2) > d.O(2), d.L(1) > d.H(2), d.C(1) < d.O(1), d.O(0) > d.O(1),
                    d.C(0) < d.C(1), d.C(0) > d.H(2));
     }},
};

// The indexes 0 to size minus one of kRules are passed to scansOf at compile time.
constexpr auto kScans = scansOf<kRules>(std::make_index_sequence<std::size(kRules)>());

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const CandleRule> bearishRules() { return kRules; }
std::span<const CandleFinderScan> bearishScans() { return kScans; }

}  // namespace cdl
