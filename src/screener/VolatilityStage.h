#pragma once
// The volatility stage: shares whose close or volume moved by more than a percentage.
// Changes are measured against the newer day: (value(j + 1) - value(j)) / value(j) x 100,
// positive when the value fell from day j + 1 to day j, and 0 where value(j) is 0.
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "indicators/PriceSeries.h"
#include "screener/FilterSettings.h"

namespace screener {

// A swing: at least one day change over the last N days larger (in absolute value) than
// the bound. N days hold N - 2 changes, the pairs (1, 2) to (N - 2, N - 1), so N = 1 or 2
// tests none; a share with fewer than the N - 1 days those pairs read is too short for the
// test and has no swing.
struct SwingTest {
    bool on = false;
    double bound = 0;  // in per cent, taken without its sign
    double days = 0;   // N
};
// The first change (newest first) beyond the bound, with its sign; nullopt when none.
std::optional<double> Swing_Change(std::span<const double> values, int daysLoaded, const SwingTest& test);

// The change between two dates of the price file, from the start date's close to the end
// date's; the share passes when its absolute value is greater than the bound. A date the
// share has no price for gives the change 0.
struct RangeTest {
    bool on = false;
    std::string start, end;  // "yyyy/mm/dd", compared as texts
    double bound = 0;
};
double Range_Change(const PriceSeries& prices, const RangeTest& test);

struct VolatilityPlan {
    SwingTest price;
    RangeTest range;
    SwingTest volume;
};
VolatilityPlan Volatility_Plan(const FilterSettings& settings);

}  // namespace screener
