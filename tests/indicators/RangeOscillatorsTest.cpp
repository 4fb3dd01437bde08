// Range and ratio oscillators, against values worked out by hand and a double-precision
// reference written from their formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "EngineTestSupport.h"

using enginetest::expectSeriesNear;
using enginetest::refSma;
using enginetest::refSmooth;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RangeOscillatorsTest : ::testing::Test {
    PriceSeries prices;
    IndicatorEngine engine{prices};

    // Closes following a repeating pattern of changes, starting from 100 at the oldest day.
    void setChanges(std::initializer_list<double> pattern, int days, int analysisDays) {
        std::vector<double> closes(days);
        double close = 100.0;
        std::size_t k = 0;
        for (int i = days - 1; i >= 0; --i) {
            closes[i] = close;
            close += *(pattern.begin() + (k++ % pattern.size()));
        }
        enginetest::setCloses(prices, closes, analysisDays);
    }
    // A single-precision value written with seven significant digits and read back.
    static double sevenDigits(float value) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << std::setprecision(7) << value;
        std::istringstream read(text.str());
        read.imbue(std::locale::classic());
        double result = 0;
        read >> result;
        return result;
    }
    // A series from a function of the day, for the references.
    static std::vector<double> seriesOf(const std::function<double(int)>& f, int last) {
        std::vector<double> x(2 * kSeriesSize + 16, 0.0);
        for (int d = 0; d <= last; ++d) x[d] = f(d);
        return x;
    }
};

}  // namespace

TEST_F(RangeOscillatorsTest, RsiOfRisingAlternatingAndUnevenMoves) {
    setChanges({1.0}, 200, 50);  // rising every day: no fall in any window
    engine.Calc_RSI_SRSI(14);
    for (int d = 1; d <= 68; ++d) ASSERT_EQ(engine.RSI_Series[d], 50.0f) << d;

    setChanges({1.0, -1.0}, 200, 50);
    engine.Calc_RSI_SRSI(14);
    for (int d = 1; d <= 68; ++d) ASSERT_FLOAT_EQ(engine.RSI_Series[d], 50.0f) << d;

    setChanges({2.0, -1.0}, 200, 50);
    engine.Calc_RSI_SRSI(14);
    for (int d = 1; d <= 68; ++d) ASSERT_NEAR(engine.RSI_Series[d], 100.0 - 100.0 / 3.0, 1e-4) << d;
}

TEST_F(RangeOscillatorsTest, RsiAndSrsiFollowTheirFormulas) {
    enginetest::fillRandomWalk(prices, 800, 41);
    const int A = 300, n = 9;
    prices.Analysis_Days = A;
    engine.Calc_RSI_SRSI(n);
    const auto c = enginetest::closesOf(prices);
    auto strength = [n](const std::vector<double>& x, int d, double noFall) {
        double up = 0, down = 0;
        for (int j = 0; j < n; ++j) {
            const double change = x[d + j] - x[d + j + 1];
            if (change > 0) up += change;
            if (change < 0) down -= change;
        }
        return down == 0 ? noFall : 100 - 100 / (1 + up / down);
    };
    const auto raw = seriesOf([&](int d) { return strength(c, d, 50); }, 500);
    const auto rsi = seriesOf([&](int d) { return refSma(raw, d, n); }, 400);
    const auto smoothClose = seriesOf([&](int d) { return refSmooth(c, d); }, 500);
    const int last = A + n + 4;
    expectSeriesNear(engine.RSI_Series, [&](int d) { return rsi[d]; }, 1, last, 1e-5, "RSI");
    expectSeriesNear(engine.RSI_Smooth_Series, [&](int d) { return refSmooth(rsi, d); }, 1, last, 1e-5, "smooth");
    expectSeriesNear(engine.SRSI_Series,
                     [&](int d) {
                         double p = 0, m = 0;
                         for (int j = 0; j < n; ++j) {
                             const double change = smoothClose[d + j] - smoothClose[d + j + 1];
                             if (change > 0) p += change;
                             if (change < 0) m -= change;
                         }
                         return p + m == 0 ? 50.0 : 100 * p / (p + m);
                     },
                     1, last, 1e-3, "SRSI");
    // The scratch series ends holding the smoothed close.
    expectSeriesNear(engine.Raw_Indicator_Series, [&](int d) { return smoothClose[d]; }, 1, last, 1e-6, "raw");
}

TEST_F(RangeOscillatorsTest, SrsiOfAStillSmoothedCloseIsFifty) {
    enginetest::setCloses(prices, std::vector<double>(100, 20.0), 30);
    engine.SRSI_Series[1] = 77.0f;  // whatever an earlier share left
    engine.Calc_RSI_SRSI(10);
    for (int d = 1; d <= 44; ++d) ASSERT_EQ(engine.SRSI_Series[d], 50.0f) << d;
}

TEST_F(RangeOscillatorsTest, StochasticOfConstantAndOfRisingCloses) {
    enginetest::setCloses(prices, std::vector<double>(100, 20.0), 30);
    engine.Calc_Stochastic_KD(14, 3);
    for (int d = 1; d <= 31; ++d) {
        ASSERT_EQ(engine.Stoch_K_Series[d], 0.0f);
        ASSERT_EQ(engine.Stoch_D_Series[d], 0.0f);
    }
    setChanges({0.5}, 100, 30);  // every close the highest of its window
    engine.Calc_Stochastic_KD(14, 3);
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(engine.Stoch_K_Series[d], 100.0f);
}

TEST_F(RangeOscillatorsTest, StochasticAndDssFollowTheirFormulas) {
    enginetest::fillRandomWalk(prices, 800, 43);
    const int A = 250;
    prices.Analysis_Days = A;
    const auto c = enginetest::closesOf(prices);
    auto rawOf = [](const std::vector<double>& x, int d, int k) {
        const double hi = *std::max_element(x.begin() + d, x.begin() + d + k);
        const double lo = *std::min_element(x.begin() + d, x.begin() + d + k);
        return hi == lo ? 0.0 : 100 * (x[d] - lo) / (hi - lo);
    };
    engine.Calc_Stochastic_KD(14, 3);
    const auto raw = seriesOf([&](int d) { return rawOf(c, d, 14); }, 400);
    const auto k = seriesOf([&](int d) { return refSma(raw, d, 14); }, 300);
    expectSeriesNear(engine.Stoch_K_Series, [&](int d) { return k[d]; }, 1, A + 1, 1e-5, "%K");
    expectSeriesNear(engine.Stoch_D_Series, [&](int d) { return refSma(k, d, 3); }, 1, A + 1, 1e-5, "%D");
    expectSeriesNear(engine.Stoch_K_Smooth_Series, [&](int d) { return refSmooth(k, d); }, 1, A + 1, 1e-5, "smooth");

    const int n = 21;
    engine.Calc_DSS_Bressert(n);
    std::vector<double> e(2 * kSeriesSize, 0.0);  // 0 beyond the seed day
    e[A + 1] = rawOf(c, A + 1, n);
    for (int d = A; d >= 0; --d) e[d] = e[d + 1] + 2.0 / (n + 1) * (rawOf(c, d, n) - e[d + 1]);
    expectSeriesNear(engine.DSS_Series, [&](int d) { return rawOf(e, d, n); }, 1, A + n, 1e-3, "DSS");
}

TEST_F(RangeOscillatorsTest, WilliamsOfConstantAndOfTrendingCloses) {
    enginetest::setCloses(prices, std::vector<double>(100, 60000.0), 30);  // above the old start value
    engine.Calc_Williams_R(14);
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(engine.Williams_R_Series[d], 50.0f);
    setChanges({1.0}, 100, 30);
    engine.Calc_Williams_R(14);
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(engine.Williams_R_Series[d], 0.0f);
    setChanges({-1.0}, 100, 30);
    engine.Calc_Williams_R(14);
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(engine.Williams_R_Series[d], 100.0f);
}

TEST_F(RangeOscillatorsTest, WilliamsCarriesTheExtremesOfADayWithoutRange) {
    // Period 1: every window is one close, so each day hands its close on to the next
    // day's scan, which then has a range.
    enginetest::fillRandomWalk(prices, 300, 47);
    const int A = 100;
    prices.Analysis_Days = A;
    const auto c = enginetest::closesOf(prices);
    for (int n : {1, 5}) {
        engine.Calc_Williams_R(n);
        std::vector<double> raw(400, 0.0);
        double hi = -kInfinity, lo = kInfinity;
        for (int d = 1; d <= A + n + 3; ++d) {
            for (int j = 0; j < n; ++j) {
                if (c[d + j] > hi) hi = c[d + j];
                if (c[d + j] < lo) lo = c[d + j];
            }
            if (hi != lo) {
                raw[d] = 100 * (hi - c[d]) / (hi - lo);
                hi = -kInfinity;
                lo = kInfinity;
            } else {
                raw[d] = 50;
            }
        }
        const auto w = seriesOf([&](int d) { return refSma(raw, d, n); }, A + 4);
        expectSeriesNear(engine.Williams_R_Series, [&](int d) { return w[d]; }, 1, A + 1, 1e-3, "Williams");
        expectSeriesNear(engine.Williams_R_Smooth_Series, [&](int d) { return refSmooth(w, d); }, 1, A + 1, 1e-3,
                         "smooth");
    }
}

TEST_F(RangeOscillatorsTest, MfiComparesTypicalPricesAsTheirTextsRead) {
    // Day 2 is a real day's high, low and close; day 1 is a day whose three prices add up
    // to the same sum, a cent more or a cent less. Rounding each price to single precision
    // before adding them would set an equal pair a unit apart in the last bit (IBM,
    // 2005/10/21 against 2005/10/20: 83.41334 against 83.41333, a rise that is none); the
    // typical price is summed from the prices as written and rounded once, so equal sums
    // give equal typical prices, the day is unchanged and its flow negative. With the
    // period 1 the raw MFI of day 1 is 50 for a rise (no negative flow) and 0 otherwise.
    struct Case {
        const char* day1;
        double high, low, close;     // day 1
        double high2, low2, close2;  // day 2
        bool equalSums;              // the two days' prices add up to the same
        bool rises;                  // the typical price in single precision is above the day before's
        float mfi;
    };
    const Case cases[] = {
        {"43.31 + 42.77 + 43.22, as much as the day before", 43.31, 42.77, 43.22, 43.5, 42.61, 43.19, true, false,
         0.0f},
        {"43.31 + 42.77 + 43.23, a cent more", 43.31, 42.77, 43.23, 43.5, 42.61, 43.19, false, true, 50.0f},
        {"43.31 + 42.77 + 43.21, a cent less", 43.31, 42.77, 43.21, 43.5, 42.61, 43.19, false, false, 0.0f},
        {"IBM 2005/10/21: 84.00 + 82.91 + 83.33 after 84.19 + 82.88 + 83.17", 84.00, 82.91, 83.33, 84.19, 82.88, 83.17,
         true, false, 0.0f},
    };
    for (const Case& c : cases) {
        enginetest::setCloses(prices, {c.close, c.close2}, 1);
        prices.High_Series.write()[1] = c.high;
        prices.Low_Series.write()[1] = c.low;
        prices.High_Series.write()[2] = c.high2;
        prices.Low_Series.write()[2] = c.low2;
        engine.Calc_MFI(1);
        EXPECT_EQ(engine.MFI_Typical_Price_Series[1] > engine.MFI_Typical_Price_Series[2], c.rises) << c.day1;
        if (c.equalSums) {
            EXPECT_EQ(engine.MFI_Typical_Price_Series[1], engine.MFI_Typical_Price_Series[2]) << c.day1;
        }
        EXPECT_FLOAT_EQ(engine.Raw_Indicator_Series[1], c.mfi) << c.day1;
        EXPECT_FLOAT_EQ(engine.MFI_Series[1], c.mfi) << c.day1;
    }
}

TEST_F(RangeOscillatorsTest, RatioOscillatorsAtTheirEdges) {
    // A rising typical price every day: no negative flow.
    setChanges({1.0}, 100, 30);
    engine.Calc_MFI(14);
    for (int d = 1; d <= 34; ++d) ASSERT_EQ(engine.MFI_Series[d], 50.0f);
    // Constant highs and lows: no DeMarker movement.
    enginetest::setCloses(prices, std::vector<double>(100, 5.0), 30);
    engine.Calc_DeMarker(14);
    for (int d = 1; d <= 34; ++d) ASSERT_EQ(engine.DEM_Series[d], 0.0f);
    // CMO: rising only 0, falling only −100, unchanged 0.
    setChanges({1.0}, 100, 30);
    engine.Calc_CMO(10);
    for (int d = 1; d <= 41; ++d) ASSERT_EQ(engine.CMO_Series[d], 0.0f);
    setChanges({-1.0}, 100, 30);
    engine.Calc_CMO(10);
    for (int d = 1; d <= 41; ++d) ASSERT_FLOAT_EQ(engine.CMO_Series[d], -100.0f);
    enginetest::setCloses(prices, std::vector<double>(100, 5.0), 30);
    engine.Calc_CMO(10);
    for (int d = 1; d <= 41; ++d) ASSERT_EQ(engine.CMO_Series[d], 0.0f);
    // IMI: white candles only 100, black only 0.
    for (int d = 1; d <= 100; ++d) prices.Open_Series.write()[d] = 4.0;
    engine.Calc_IMI(14);
    for (int d = 1; d <= 45; ++d) ASSERT_EQ(engine.IMI_Series[d], 100.0f);
    for (int d = 1; d <= 100; ++d) prices.Open_Series.write()[d] = 6.0;
    engine.Calc_IMI(14);
    for (int d = 1; d <= 45; ++d) ASSERT_EQ(engine.IMI_Series[d], 0.0f);
}

TEST_F(RangeOscillatorsTest, RatioOscillatorsFollowTheirFormulas) {
    enginetest::fillRandomWalk(prices, 800, 53);
    const int A = 250, n = 14;
    prices.Analysis_Days = A;
    const auto c = enginetest::closesOf(prices), h = enginetest::highsOf(prices), l = enginetest::lowsOf(prices),
               o = enginetest::opensOf(prices), v = enginetest::volumesOf(prices);

    engine.Calc_MFI(n);
    const auto tp = seriesOf([&](int d) { return static_cast<float>((h[d] + l[d] + c[d]) / 3); }, 600);
    // Typical prices compare as their seven-digit texts read.
    const auto tpText = seriesOf([&](int d) { return sevenDigits(static_cast<float>(tp[d])); }, 601);
    const auto mfiRaw = seriesOf(
        [&](int d) {
            double pos = 0, neg = 0;
            for (int j = 0; j < n; ++j) (tpText[d + j] > tpText[d + j + 1] ? pos : neg) += v[d + j] * tp[d + j];
            return neg == 0 ? 50 : 100 - 100 / (1 + pos / neg);
        },
        500);
    const auto mfi = seriesOf([&](int d) { return refSma(mfiRaw, d, n); }, A + 4);
    expectSeriesNear(engine.MFI_Series, [&](int d) { return mfi[d]; }, 1, A + 4, 1e-4, "MFI");
    expectSeriesNear(engine.MFI_Smooth_Series, [&](int d) { return refSmooth(mfi, d); }, 1, A + 1, 1e-4, "MFI smooth");

    engine.Calc_DeMarker(n);
    const auto demRaw = seriesOf(
        [&](int d) {
            double up = 0, down = 0;
            for (int j = 0; j < n; ++j) {
                const int i = d + j;
                if (h[i] > h[i + 1]) up += h[i] - h[i + 1];
                if (l[i] < l[i + 1]) down += l[i + 1] - l[i];
            }
            return up + down == 0 ? 0 : 100 * up / (up + down);
        },
        500);
    const auto dem = seriesOf([&](int d) { return refSma(demRaw, d, n); }, A + 7);
    expectSeriesNear(engine.DEM_Series, [&](int d) { return dem[d]; }, 1, A + 4, 1e-4, "DEM");
    expectSeriesNear(engine.DEM_Smooth_Series, [&](int d) { return refSmooth(dem, d); }, 1, A + 4, 1e-4, "DEM smooth");

    engine.Calc_IMI(n);
    const auto imiRaw = seriesOf(
        [&](int d) {
            double up = 0, down = 0;
            for (int j = 0; j < n; ++j) (c[d + j] > o[d + j] ? up : down) += std::fabs(c[d + j] - o[d + j]);
            return up + down == 0 ? 0 : 100 * up / (up + down);
        },
        500);
    const auto imi = seriesOf([&](int d) { return refSma(imiRaw, d, n); }, A + n + 4);
    expectSeriesNear(engine.IMI_Series, [&](int d) { return imi[d]; }, 1, A + n + 1, 1e-4, "IMI");
    expectSeriesNear(engine.IMI_Smooth_Series, [&](int d) { return refSmooth(imi, d); }, 1, A + n + 1, 1e-4,
                     "IMI smooth");

    engine.Calc_CMO(n);
    const auto cmoRaw = seriesOf(
        [&](int d) {
            double up = 0, down = 0;
            for (int j = 0; j < n; ++j) {
                if (c[d + j] > c[d + j + 1]) up += c[d + j];
                if (c[d + j] < c[d + j + 1]) down += c[d + j];
            }
            const double u = up / n, w = down / n;
            return w == 0 ? 0 : 100 * (u - w) / (u + w);
        },
        500);
    const auto cmo = seriesOf([&](int d) { return refSma(cmoRaw, d, n); }, A + n + 4);
    expectSeriesNear(engine.CMO_Series, [&](int d) { return cmo[d]; }, 1, A + n + 1, 1e-4, "CMO");
    expectSeriesNear(engine.CMO_Smooth_Series, [&](int d) { return refSmooth(cmo, d); }, 1, A + n + 1, 1e-4,
                     "CMO smooth");
}
