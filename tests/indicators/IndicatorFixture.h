#pragma once
// The fixture of the indicator family tests: an engine over its own price series, a random
// share or hand-made candles, the prices as the engine reads them (single precision, zeros
// beyond the loaded days) and the comparison of a series with a reference.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineTestSupport.h"

namespace enginetest {

struct IndicatorFixture : ::testing::Test {
    PriceSeries prices;
    IndicatorEngine engine{prices};
    // Close, open, high, low and volume by day, as the engine reads them.
    std::vector<double> c, o, h, l, v;

    // A random walk of `days` days with Analysis_Days = analysisDays; fills c, o, h, l, v.
    void randomShare(int days, int analysisDays, unsigned seed);
    // The same candle on days first..last (volume 1000).
    void candle(int first, int last, double open, double high, double low, double close);
};

// actual[d] against expected[d] for days first..last within tolerance × (1 + |expected|).
template <class Series>
void expectNear(const Series& actual, const std::vector<double>& expected, int first, int last, double tolerance,
                const char* what) {
    for (int d = first; d <= last; ++d)
        ASSERT_NEAR(actual[d], expected[d], tolerance * (1.0 + std::fabs(expected[d]))) << what << " day " << d;
}

}  // namespace enginetest
