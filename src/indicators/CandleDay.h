#pragma once
// A tested day and the days before it, in the notation of the pattern rules: day 0 is
// the tested day, day k the k-th day before it (index + k in the price series).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "indicators/Indikatoren_CDL.h"

namespace cdl {

// Whether all (any) of the conditions hold. Every condition is evaluated, so a finder's
// pass over the days runs without a branch per condition: the conditions of a pattern hold
// or fail at random from day to day, and mispredicted branches would cost most of the pass.
template <class... Conditions>
constexpr bool all(Conditions... conditions) {
    return (... & static_cast<bool>(conditions));
}
template <class... Conditions>
constexpr bool any(Conditions... conditions) {
    return (... | static_cast<bool>(conditions));
}

class CandleDay {
public:
    CandleDay(const Indikatoren_CDL& engine, int index)
        : open_(engine.prices().Open_Series.data() + index),
          high_(engine.prices().High_Series.data() + index),
          low_(engine.prices().Low_Series.data() + index),
          close_(engine.prices().Close_Series.data() + index),
          engine_(engine),
          index_(index) {}

    double O(int k) const { return open_[k]; }
    double H(int k) const { return high_[k]; }
    double L(int k) const { return low_[k]; }
    double C(int k) const { return close_[k]; }
    double body(int k) const { return std::fabs(close_[k] - open_[k]); }
    double range(int k) const { return high_[k] - low_[k]; }
    double mid(int k) const { return (open_[k] + close_[k]) / 2; }
    // The lower shadow: from the lower end of the body down to the low.
    double lower(int k) const { return std::min(open_[k], close_[k]) - low_[k]; }
    bool white(int k) const { return close_[k] > open_[k]; }
    bool black(int k) const { return close_[k] < open_[k]; }
    // The star of an abandoned baby, a tri-star or a doji star: a tiny body in the
    // middle of its range.
    bool centredDoji(int k) const {
        return all(body(k) <= 0.05 * range(k), mid(k) - low_[k] >= 0.4 * range(k), mid(k) - low_[k] <= 0.6 * range(k));
    }

    // The candle geometry of day 0, as the last geometry calculation left it.
    float bodyPct() const { return engine_.Candle_Body_Pct_Series[index_]; }
    float upperShadowPct() const { return engine_.Candle_Upper_Shadow_Pct_Series[index_]; }
    float lowerShadowPct() const { return engine_.Candle_Lower_Shadow_Pct_Series[index_]; }
    const std::string& colour() const { return engine_.Candle_Colour_Series[index_]; }

private:
    const double* open_;
    const double* high_;
    const double* low_;
    const double* close_;
    const Indikatoren_CDL& engine_;
    int index_;
};

// One finder's pattern: its label, how many candles it spans and its conditions.
struct CandleRule {
    CandleFinder finder;
    std::string_view label;
    int days;
    bool (*hit)(const CandleDay& d);
};

// The days a finder tests: every day 1..analysisDays (newest first) whose pattern lies
// within the loaded days; nextEmpty[i] is the first day from i on that closes at 0 (no
// prices), and a pattern that reads such a day is never a hit.
struct CandleScanDays {
    int analysisDays;  // at most the capacity
    int loaded;        // Days_Loaded, at most the capacity
    const int* nextEmpty;
    bool* hits;  // scratch: one element per day
};

// A finder's pass over the days: appends the date of every hit, newest first.
using CandleScan = void (*)(const Indikatoren_CDL& engine, const CandleScanDays& days, std::vector<std::string>& dates);
struct CandleFinderScan {
    CandleFinder finder;
    CandleScan scan;
};

// The pass of one rule, its conditions compiled into the loop over the days.
template <const CandleRule& Rule>
void scanDays(const Indikatoren_CDL& engine, const CandleScanDays& days, std::vector<std::string>& dates) {
    // First whether each day is a hit, in a loop without branches that the compiler
    // vectorises; then the few hits are picked out.
    const int last = std::min(days.analysisDays, days.loaded - (Rule.days - 1));
    bool* hits = days.hits;
    const int* nextEmpty = days.nextEmpty;
    for (int i = 1; i <= last; ++i) hits[i] = all(Rule.hit(CandleDay(engine, i)), nextEmpty[i] > i + Rule.days - 1);
    // A true element is the byte 1.
    const auto* bytes = reinterpret_cast<const unsigned char*>(hits);
    const DayTexts& date = engine.prices().Date_Series;
    for (const unsigned char *p = bytes + 1, *end = bytes + std::max(last, 0) + 1;
         (p = static_cast<const unsigned char*>(std::memchr(p, 1, static_cast<std::size_t>(end - p)))); ++p)
        dates.push_back(date[p - bytes]);
}

// The passes of a table of rules, in its order.
template <const auto& Rules, std::size_t... I>
constexpr std::array<CandleFinderScan, sizeof...(I)> scansOf(std::index_sequence<I...>) {
    return {CandleFinderScan{Rules[I].finder, &scanDays<Rules[I]>}...};
}

// In the order of the candlestick window's boxes.
std::span<const CandleRule> bullishRules();
std::span<const CandleRule> bearishRules();
std::span<const CandleFinderScan> bullishScans();
std::span<const CandleFinderScan> bearishScans();

}  // namespace cdl
