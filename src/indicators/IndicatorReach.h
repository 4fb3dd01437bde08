#pragma once
// The reach of an indicator value: how many days back from the newest the value of day 1
// reads. A calculation reads the days before a share's first price as prices of 0, so on
// a share with fewer days loaded than the reach the value is made up; whoever shows or
// tests such a value asks here first ("N/A", or the share fails the test). The one rule
// for every reader: the watchlist, the screener, the threshold optimiser and the trading
// map, the dashboard, the correlations, the portfolio table and the exports.
//
// Notation of the rule: a change or a true range reads the day before as well (2 days); a
// window of n days over values that read k days each reads n + k − 1 days; an exponential
// average of period n counts as a window of n days (a fixed factor f as the period
// 2/f − 1). The engine starts most exponential averages from a single day before the
// oldest it analyses, so at its reach such a value still carries a part of that start; a
// window's value there is that of the long history.
#include <algorithm>
#include <initializer_list>
#include <span>

#include "indicators/IndicatorNames.h"
#include "indicators/PriceSeries.h"

// The reach of a price itself (the close of day 1).
inline constexpr int kPriceReach = 1;
// A value against the day before.
inline constexpr int kChangeReach = 2;
// A window of n days over values that read `inner` days each.
constexpr int Window_Reach(int n, int inner = 1) { return std::max(n, 1) + std::max(inner, 1) - 1; }

// The reach of day 1 of an engine series after the calculation that writes it ran with the
// given arguments: its whole-number parameters in the calculation's order (a band or ATR
// factor counts as nothing; Calc_GD's kind is its second argument). A missing argument
// counts as 1; periods are taken as the engine takes them (below 1 as 1). A series the rule
// does not know (a scratch series) has no value on any share: more days than the capacity.
int Series_Reach(const SeriesRef& series, std::span<const int> arguments);
inline int Series_Reach(const SeriesRef& series, std::initializer_list<int> arguments) {
    return Series_Reach(series, std::span<const int>(arguments.begin(), arguments.size()));
}
// Whether the rule knows the series.
bool Has_Series_Reach(const SeriesRef& series);

// The newest days whose values of that reach read loaded days only: day d has a value when
// d + reach − 1 ≤ Days_Loaded (0 when not even day 1 has one).
inline int Days_With_Value(const PriceSeries& prices, int reach) {
    return std::clamp(prices.Days_Loaded - std::max(reach, 1) + 1, 0, kMaxDays);
}
// Whether day `day` of a value of that reach reads loaded days only.
inline bool Has_Value(const PriceSeries& prices, int reach, int day = 1) {
    return day >= 1 && day <= Days_With_Value(prices, reach);
}
