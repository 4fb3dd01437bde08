#pragma once
// A tested day and the days before it, in the notation of the pattern rules: day 0 is
// the tested day, day k the k-th day before it (index + k in the price series).
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "indicators/Indikatoren_CDL.h"

namespace cdl {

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
        return body(k) <= 0.05 * range(k) && mid(k) - low_[k] >= 0.4 * range(k) && mid(k) - low_[k] <= 0.6 * range(k);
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

// In the order of the candlestick window's boxes.
std::span<const CandleRule> bullishRules();
std::span<const CandleRule> bearishRules();

}  // namespace cdl
