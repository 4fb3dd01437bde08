// QStick and SHO over the candle geometry of the candlestick engine, with their sums
// rounded after every addition.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <span>

#include "IndicatorFixture.h"
#include "indicators/WindowMath.h"

namespace {

struct CandleBalanceTest : enginetest::IndicatorFixture {
    Indikatoren_CDL candles{prices};
    CandleBalanceTest() { engine.setCandleEngine(&candles); }
};

// The window sum as the program forms it: from the window's newest day to its oldest,
// rounded to a whole number (halves to even) after every addition.
long long naiveRoundedSum(std::span<const float> x, int d, int n, int last) {
    long long sum = 0;
    for (int i = d; i <= std::min(d + n - 1, last); ++i)
        sum = static_cast<long long>(std::nearbyint(static_cast<double>(sum) + x[i]));
    return sum;
}

}  // namespace

TEST_F(CandleBalanceTest, BodiesOfAThirdSumAsWholeNumbers) {
    // Three white candles with a body of a third of their range: sums 33, 66, 99, average
    // 33 and QStick 83, not 83.3.
    candle(1, 3, 10, 13, 10, 11);
    prices.Analysis_Days = 3;
    engine.Calc_QStick_SHO(3);
    EXPECT_FLOAT_EQ(engine.White_Body_Avg_Series[1], 33.0f);
    EXPECT_FLOAT_EQ(engine.QStick_Series[1], 83.0f);
    // Upper shadows of two thirds sum to 67, 134, 201; lower shadows 0: SHO = 0 − 67 + 50.
    EXPECT_FLOAT_EQ(engine.SHO_Series[1], -17.0f);
    // The candle engine's own geometry is the one computed.
    EXPECT_NEAR(candles.Candle_White_Body_Pct_Series[2], 100.0 / 3, 1e-4);

    // Bodies of 60 %: 110.
    candle(1, 3, 10, 15, 10, 13);
    engine.Calc_QStick_SHO(3);
    EXPECT_FLOAT_EQ(engine.QStick_Series[1], 110.0f);
}

TEST_F(CandleBalanceTest, LongWindowsDoNotOverflowTheirSums) {
    // 400 full-range white candles: a sum of 40000, beyond a 16-bit integer.
    candle(1, 500, 10, 20, 10, 20);
    prices.Analysis_Days = 450;
    engine.Calc_QStick_SHO(400);
    EXPECT_FLOAT_EQ(engine.White_Body_Avg_Series[1], 100.0f);
    EXPECT_FLOAT_EQ(engine.QStick_Series[1], 150.0f);
    EXPECT_FLOAT_EQ(engine.SHO_Series[1], 50.0f);
}

TEST_F(CandleBalanceTest, WindowsBeyondAnalysisDaysReadTheirOwnDaysGeometry) {
    // An earlier share of white candles leaves its geometry on days 1..20; the share now
    // loaded has black candles throughout, and its windows of days 1..A+1 reach day A+n.
    candle(1, 20, 10, 20, 10, 20);
    prices.Analysis_Days = 20;
    engine.Calc_QStick_SHO(5);
    candle(1, 20, 20, 20, 10, 10);
    prices.Analysis_Days = 5;
    engine.Calc_QStick_SHO(10);
    for (int d = 1; d <= 6; ++d) {
        ASSERT_FLOAT_EQ(engine.White_Body_Avg_Series[d], 0.0f) << d;
        ASSERT_FLOAT_EQ(engine.Black_Body_Avg_Series[d], 100.0f) << d;
        ASSERT_FLOAT_EQ(engine.QStick_Series[d], -50.0f) << d;
    }
}

TEST_F(CandleBalanceTest, TheFourPercentagesSumToAHundredOnTheOldestDaysToo) {
    // The same candle on every day of the share; each candle's percentages are whole and
    // sum to 100, so every day's four averages do, the oldest n - 1 days of 1..A+1 (whose
    // windows reach beyond A) included.
    struct Case {
        const char* candle;
        double open, high, low, close;
        float qstick, sho;
    };
    const Case cases[] = {
        {"white: body 60 %, upper shadow 10 %, lower 30 %", 13, 20, 10, 19, 110.0f, 70.0f},
        {"black: body 50 %, upper shadow 20 %, lower 30 %", 18, 20, 10, 13, 0.0f, 60.0f},
        {"no range: lower shadow 100 %", 15, 15, 15, 15, 50.0f, 150.0f},
    };
    const int A = 20;
    for (const Case& c : cases) {
        for (int n : {5, 14}) {
            candle(1, A + n, c.open, c.high, c.low, c.close);
            prices.Days_Loaded = A + n;
            prices.Analysis_Days = A;
            engine.Calc_QStick_SHO(n);
            for (int d = 1; d <= A + 1; ++d) {
                const double sum = static_cast<double>(engine.White_Body_Avg_Series[d]) +
                                   engine.Black_Body_Avg_Series[d] + engine.Upper_Shadow_Avg_Series[d] +
                                   engine.Lower_Shadow_Avg_Series[d];
                ASSERT_NEAR(sum, 100.0, 1e-4) << c.candle << ", n " << n << ", day " << d;
                ASSERT_FLOAT_EQ(engine.QStick_Series[d], c.qstick) << c.candle << ", n " << n << ", day " << d;
                ASSERT_FLOAT_EQ(engine.SHO_Series[d], c.sho) << c.candle << ", n " << n << ", day " << d;
            }
        }
    }
}

TEST_F(CandleBalanceTest, RoundedWindowSumsMatchTheDayByDaySum) {
    // Values with many exact halves, whose rounding depends on the sum before them.
    std::mt19937 random(5);
    std::vector<float> x(kSeriesSize, 0.0f);
    const int last = 3000;
    for (int d = 1; d <= last; ++d) {
        const int kind = static_cast<int>(random() % 3);
        x[d] = kind == 0 ? static_cast<float>(random() % 200) / 2.0f  // whole or half
                         : static_cast<float>(random() % 10000) / 97.0f;
        if (kind == 2) x[d] = -x[d] / 50.0f;  // small negatives, as float noise gives
    }
    ZeroPageArena memory(std::size_t(1) << 20);
    indicator_math::RoundedWindowSums sums(memory);
    sums.build(1, last, [&x](int d) { return static_cast<double>(x[d]); });
    for (int n : {1, 2, 3, 7, 64, 500, 4000})
        for (int d = 1; d <= last; d += (n > 100 ? 7 : 1))
            ASSERT_EQ(sums.sum(d, n), naiveRoundedSum(x, d, n, last)) << n << " " << d;
}

TEST_F(CandleBalanceTest, AllSixSeriesMatchTheReferenceOnARandomShare) {
    enginetest::fillRandomWalk(prices, 900, 12);
    // Some candles whose percentages are exact halves (range 8, body 1: 12.5 %).
    for (int d = 3; d <= 900; d += 5) {
        prices.Low_Series.write()[d] = 100;
        prices.High_Series.write()[d] = 108;
        prices.Open_Series.write()[d] = 103;
        prices.Close_Series.write()[d] = 104;
    }
    prices.Analysis_Days = 600;
    for (int n : {1, 5, 8, 40}) {
        engine.Calc_QStick_SHO(n);
        for (int d = 1; d <= 601; ++d) {
            auto average = [&](std::span<const float> pct) {
                return static_cast<double>(naiveRoundedSum(pct, d, n, 600 + n)) / n;
            };
            const double white = average(candles.Candle_White_Body_Pct_Series);
            const double black = average(candles.Candle_Black_Body_Pct_Series);
            const double upper = average(candles.Candle_Upper_Shadow_Pct_Series);
            const double lower = average(candles.Candle_Lower_Shadow_Pct_Series);
            ASSERT_FLOAT_EQ(engine.White_Body_Avg_Series[d], static_cast<float>(white)) << n << " " << d;
            ASSERT_FLOAT_EQ(engine.Black_Body_Avg_Series[d], static_cast<float>(black)) << n << " " << d;
            ASSERT_FLOAT_EQ(engine.Upper_Shadow_Avg_Series[d], static_cast<float>(upper)) << n << " " << d;
            ASSERT_FLOAT_EQ(engine.Lower_Shadow_Avg_Series[d], static_cast<float>(lower)) << n << " " << d;
            ASSERT_NEAR(engine.QStick_Series[d], white - black + 50, 1e-4) << n << " " << d;
            ASSERT_NEAR(engine.SHO_Series[d], lower - upper + 50, 1e-4) << n << " " << d;
        }
    }
}
