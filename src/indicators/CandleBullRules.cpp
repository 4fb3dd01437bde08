// The bullish candlestick patterns as the program defines them. The rules are the
// program's own, not the textbook ones: every comparison is exact and strict or not
// strict as written here, and a rule that looks odd (a black day 0 in the abandoned
// baby, a doji day 0 in the morning star) is kept, since users compare with it.
#include "indicators/CandleDay.h"

namespace cdl {
namespace {

using F = CandleFinder;

// Days 3, 2 and 1 of a mat hold or rising three methods: each closes within day 4's range
// and has a body of at most three quarters of day 4's.
bool smallBodyWithinFirstDay(const CandleDay& d, int k) {
    return all(d.L(4) < d.C(k), d.C(k) < d.H(4), d.body(k) <= 0.75 * d.body(4));
}
bool smallBodiesWithinFirstDay(const CandleDay& d) {
    return all(smallBodyWithinFirstDay(d, 3), smallBodyWithinFirstDay(d, 2), smallBodyWithinFirstDay(d, 1));
}

constexpr CandleRule kRules[] = {
    // The star (day 1) mirrors the bearish abandoned baby's: a tiny body in the middle
    // of its range.
    {F::Find_CDL_Bull_Abandoned_Baby, "BULL ABANDONED BABY", 3,
     [](const CandleDay& d) {
         return all(d.C(2) < d.O(2), d.body(2) > 0.5 * d.range(2), d.centredDoji(1), d.H(1) > d.L(2), d.L(0) > d.H(1),
                    d.C(0) < d.O(0));
     }},
    {F::Find_CDL_Bull_Belt_Hold, "BULL BELT HOLD", 1,
     [](const CandleDay& d) { return all(d.O(0) == d.L(0), d.C(0) > d.O(0)); }},
    {F::Find_CDL_Bull_Breakaway, "BULL BREAKAWAY", 5,
     [](const CandleDay& d) {
         return all(d.C(4) < d.O(4), d.body(4) > 0.5 * d.range(4), d.C(3) > d.O(3), d.H(3) < d.L(4), d.C(2) < d.C(3),
                    d.C(1) < d.C(2), d.body(0) > 0.6 * d.range(0), d.C(0) > d.O(0), d.C(0) > d.H(3));
     }},
    {F::Find_CDL_Bull_Concealing_Baby_Swallow, "BULL Concealing Baby Swallow", 4,
     [](const CandleDay& d) {
         return all(d.O(3) == d.H(3), d.C(3) == d.L(3), d.O(2) == d.H(2), d.C(2) == d.L(2), d.C(1) < d.O(1),
                    d.O(1) < d.C(2), d.H(1) > d.C(2), d.O(0) == d.H(0), d.C(0) == d.L(0), d.H(0) > d.H(1),
                    d.L(0) < d.L(1));
     }},
    // Day 1 is a black day, as the doji star ends a fall.
    {F::Find_CDL_Bull_Doji_Star, "BULL DOJI STAR", 2,
     [](const CandleDay& d) {
         return all(d.C(1) < d.O(1), d.body(1) > 0.5 * d.range(1), d.L(0) > d.H(1), d.centredDoji(0));
     }},
    {F::Find_CDL_Bull_Engulfing, "BULL ENGULFING", 2,
     [](const CandleDay& d) {
         return all(d.O(1) > d.C(1), d.C(0) > d.O(0), d.C(0) >= d.O(1), d.C(1) >= d.O(0),
                    d.C(0) - d.O(0) > d.C(1) - d.O(1));
     }},
    // The only bullish rule that reads the candle geometry.
    {F::Find_CDL_Bull_Doji_Dragonfly, "BULL DOJI DRAGONFLY", 1,
     [](const CandleDay& d) { return all(d.bodyPct() < 3, d.lowerShadowPct() < 20); }},
    {F::Find_CDL_Bull_Harami, "BULL HARAMI", 2,
     [](const CandleDay& d) {
         return all(d.body(1) >= 0.7 * d.range(1), d.body(1) > 0.5 * d.range(1), d.C(0) > d.O(0), d.C(0) < d.O(1),
                    d.O(0) > d.C(1));
     }},
    {F::Find_CDL_Bull_Harami_Cross, "BULL HARAMI CROSS", 2,
     [](const CandleDay& d) {
         return all(d.body(1) > 0.5 * d.range(1), d.C(1) < d.O(1), d.H(0) < d.O(1), d.L(0) > d.C(1),
                    d.mid(0) - d.L(0) > 0.4 * d.range(0), d.mid(0) - d.L(0) < 0.6 * d.range(0),
                    d.body(0) < 0.2 * d.range(0));
     }},
    {F::Find_CDL_Bull_Homing_Pigeon, "BULL HOMING PIGEON", 2,
     [](const CandleDay& d) {
         return all(d.C(1) < d.O(1), d.body(0) >= 0.6 * d.range(1), d.body(1) > 0.5 * d.range(1), d.H(0) < d.O(1),
                    d.L(0) > d.C(1), d.C(0) < d.O(0));
     }},
    {F::Find_CDL_Bull_Inverted_Hammer, "BULL INVERTED HAMMER", 1,
     [](const CandleDay& d) {
         return all(d.body(0) <= 0.25 * d.range(0), d.mid(0) - d.L(0) <= 0.25 * d.range(0),
                    d.H(0) - d.mid(0) >= 0.34 * (d.mid(0) - d.L(0)));
     }},
    {F::Find_CDL_Bull_Kicking, "BULL KICKING", 2,
     [](const CandleDay& d) { return all(d.O(1) > d.C(1), d.O(0) >= d.O(1), d.C(0) > d.O(0)); }},
    {F::Find_CDL_Bull_Ladder_Bottom, "BULL LADDER BOTTOM", 5,
     [](const CandleDay& d) {
         return all(d.O(4) > d.C(4), d.O(3) < d.O(4), d.C(3) < d.C(4), d.O(2) < d.O(3), d.C(2) < d.C(3),
                    d.C(1) < d.O(1), d.H(1) > d.O(1), d.C(0) > d.O(0), d.O(0) > d.O(1));
     }},
    {F::Find_CDL_Bull_Mat_Hold, "BULL MAT HOLD", 5,
     [](const CandleDay& d) {
         return all(d.C(4) > d.O(4), d.body(4) > 0.5 * d.range(4), smallBodiesWithinFirstDay(d), d.C(2) < d.C(3),
                    d.C(1) < d.C(2), d.C(0) > d.O(0), d.C(0) > d.C(4));
     }},
    {F::Find_CDL_Bull_Matching_Low, "BULL MATCHING LOW", 2,
     [](const CandleDay& d) {
         return all(d.C(1) < d.O(1), d.body(1) > 0.5 * d.range(1), d.C(0) < d.O(0), 0.99 * d.C(1) < d.C(0),
                    d.C(0) < 1.01 * d.C(1));
     }},
    {F::Find_CDL_Bull_Meeting_Lines, "BULL MEETING LINES", 2,
     [](const CandleDay& d) {
         return all(d.C(1) < d.O(1), d.C(0) > d.O(0), 0.99 * d.C(1) < d.C(0), d.C(0) < 1.01 * d.C(1));
     }},
    {F::Find_CDL_Bull_Morning_Doji_Star, "BULL MORNING DOJI STAR", 3,
     [](const CandleDay& d) {
         return all(d.C(2) < d.O(2), d.body(2) > 0.5 * d.range(2), d.H(1) < d.L(2),
                    d.mid(1) - d.L(1) > 0.4 * d.range(1), d.mid(1) - d.L(1) < 0.6 * d.range(1),
                    d.body(1) < 0.2 * d.range(1), d.C(0) > d.O(1));
     }},
    // Day 1's high exactly at day 2's low, day 0 opening and closing at one price.
    {F::Find_CDL_Bull_Morning_Star, "BULL MORNING STAR", 3,
     [](const CandleDay& d) {
         return all(d.C(2) < d.O(2), d.body(2) > 0.5 * d.range(2), d.H(1) == d.L(2), d.C(0) == d.O(0));
     }},
    {F::Find_CDL_Bull_Piercing_Line, "BULL PIERCING_LINE", 2,
     [](const CandleDay& d) {
         return all(d.C(1) < d.O(1), d.body(1) > 0.5 * d.range(1), d.C(0) > d.O(0), d.O(0) < d.L(1), d.mid(1) < d.C(0),
                    d.C(0) < d.O(1));
     }},
    // Day 1 closes below day 2's high (not its close).
    {F::Find_CDL_Bull_Rising_Three_Methods, "BULL RISING THREE METHODS", 5,
     [](const CandleDay& d) {
         return all(d.C(4) > d.O(4), smallBodiesWithinFirstDay(d), d.C(2) < d.C(3), d.C(1) < d.H(2), d.C(0) > d.O(0),
                    d.C(0) > d.C(4));
     }},
    {F::Find_CDL_Bull_Separating_Lines, "BULL SEPARATING LINES", 2,
     [](const CandleDay& d) {
         return all(d.C(1) < d.O(1), d.C(0) > d.O(0), 0.99 * d.O(1) < d.O(0), d.O(0) < 1.01 * d.O(1));
     }},
    // Day 0 may have either colour.
    {F::Find_CDL_Bull_Side_By_Side_White_Lines, "BULL SIDE BY SIDE WHITE LINES", 3,
     [](const CandleDay& d) {
         return all(d.C(2) > d.O(2), d.C(1) > d.O(1), d.L(1) > d.H(2), 0.9 * d.C(1) < d.C(0), d.C(0) < 1.1 * d.C(1),
                    0.85 * d.body(1) < d.body(0), d.body(0) < 1.15 * d.body(1));
     }},
    {F::Find_CDL_Bull_Stick_Sandwich, "BULL STICK SANDWICH", 3,
     [](const CandleDay& d) {
         return all(d.C(2) < d.O(2), d.C(1) > d.O(1), d.L(1) > d.C(2), d.C(0) < d.O(0), 0.98 * d.C(2) < d.C(0),
                    d.C(0) < 1.02 * d.C(2));
     }},
    {F::Find_CDL_Bull_Three_Inside_Up, "BULL THREE INSIDE UP", 3,
     [](const CandleDay& d) {
         return all(d.body(2) >= 0.7 * d.range(2), d.body(2) > 0.5 * d.range(2), d.C(2) < d.O(2), d.C(1) > d.O(1),
                    d.H(1) < d.O(2), d.L(1) > d.C(2), d.C(0) > d.O(0), d.C(0) > d.C(1));
     }},
    {F::Find_CDL_Bull_Three_Outside_Up, "BULL THREE OUTSIDE UP", 3,
     [](const CandleDay& d) {
         return all(d.body(2) > 0.5 * d.range(2), d.C(2) < d.O(2), d.C(1) > d.O(2), d.O(1) < d.C(2), d.C(0) > d.O(0),
                    d.C(0) > d.C(1));
     }},
    // Day 2 must have a body above half its range and a lower shadow longer than its
    // body, which no candle has: as the program defines it, this pattern is never found.
    {F::Find_CDL_Bull_Three_Stars_In_The_South, "BULL 3 STARS IN THE SOUTH", 3,
     [](const CandleDay& d) {
         return all(d.C(2) < d.O(2), d.body(2) > 0.5 * d.range(2), d.C(2) - d.L(2) > d.O(2) - d.C(2), d.C(1) < d.O(1),
                    d.body(1) > 0.5 * d.range(1), d.C(1) - d.L(1) > d.O(1) - d.C(1), d.range(1) < d.range(2),
                    d.L(1) > d.L(2), d.O(0) == d.H(0), d.C(0) == d.L(0), d.H(0) < d.H(1), d.L(0) > d.L(1));
     }},
    // Each day opens within the body of the day before, day 2 within day 3's body too.
    {F::Find_CDL_Bull_Three_White_Soldiers, "BULL 3 WHITE SOLDIERS", 4,
     [](const CandleDay& d) {
         return all(d.C(2) > d.O(2), d.C(1) > d.O(1), d.C(0) > d.O(0), d.C(1) > d.C(2), d.C(0) > d.C(1),
                    d.body(2) > 0.5 * d.range(2), d.body(1) > 0.5 * d.range(1), std::min(d.O(3), d.C(3)) < d.O(2),
                    d.O(2) < std::max(d.O(3), d.C(3)), d.O(2) < d.O(1), d.O(1) < d.C(2), d.O(1) < d.O(0),
                    d.O(0) < d.C(1), d.C(2) > 0.85 * d.H(2), d.C(1) > 0.85 * d.H(1), d.C(0) > 0.85 * d.H(0));
     }},
    // Day 3 is the day before the first star.
    {F::Find_CDL_Bull_Tri_Star, "BULL TRISTAR", 4,
     [](const CandleDay& d) {
         return all(d.centredDoji(2), d.centredDoji(1), d.centredDoji(0), d.H(1) < d.L(3), d.H(1) > d.L(1));
     }},
    {F::Find_CDL_Bull_Tweezer_Bottom, "BULL TWEEZER BOTTOM", 2,
     [](const CandleDay& d) {
         return all(d.L(0) == d.L(1), d.body(0) < 0.2 * d.body(1), d.body(1) >= 0.9 * d.range(1));
     }},
    {F::Find_CDL_Bull_Unique_Three_River_Bottom, "BULL UNIQUE THREE RIVER BOTTOM", 3,
     [](const CandleDay& d) {
         return all(d.body(2) >= 0.7 * d.range(2), d.body(2) > 0.5 * d.range(2), d.C(1) < d.O(1), d.O(1) < d.O(2),
                    d.C(1) > d.C(2), d.C(0) > d.O(0), d.C(0) < d.C(1));
     }},
    // No colour is tested on any day.
    {F::Find_CDL_Bull_Upside_Gap_Three_Methods, "BULL UPSIDE GAP THREE METHODS", 3,
     [](const CandleDay& d) {
         return all(d.body(2) > 0.5 * d.range(2), d.body(1) > 0.5 * d.range(1), d.L(1) > d.H(2), d.O(0) > d.O(1),
                    d.C(0) < d.C(2));
     }},
    {F::Find_CDL_Bull_Upside_Tasuki_Gap, "BULL UPSIDE TASUKI GAP", 3,
     [](const CandleDay& d) {
         return all(d.body(2) > 0.5 * d.range(2), d.body(1) > 0.5 * d.range(1), d.L(1) > d.H(2), d.C(0) < d.O(0),
                    d.C(0) < d.O(1), d.C(0) > d.C(2));
     }},
};

constexpr auto kScans = scansOf<kRules>(std::make_index_sequence<std::size(kRules)>());

}  // namespace

std::span<const CandleRule> bullishRules() { return kRules; }
std::span<const CandleFinderScan> bullishScans() { return kScans; }

}  // namespace cdl
