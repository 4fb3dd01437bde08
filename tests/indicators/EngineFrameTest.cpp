// The engine frame: list statistics, the period slider service, the name table, the
// name upper-casing and the shared building blocks.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "EngineTestSupport.h"
#include "indicators/EngineMath.h"
#include "indicators/NameText.h"

namespace {

struct RecordingSlider : IndicatorPeriodSlider {
    void Set_Slider_Value(int value) override { values.push_back(value); }
    void Show_No_Valid_Indicator_Message() override { ++messages; }
    std::vector<int> values;
    int messages = 0;
};

struct EngineFrameTest : ::testing::Test {
    PriceSeries prices;
    IndicatorEngine engine{prices};
    RecordingSlider slider;
    EngineFrameTest() {
        enginetest::setDefaultParameters(engine);
        engine.setPeriodSlider(&slider);
    }
};

}  // namespace

TEST_F(EngineFrameTest, MeanAndSampleDeviationOfTheWorkList) {
    const float values[] = {2, 4, 4, 4, 5, 5, 7, 9};
    for (int i = 0; i < 8; ++i) engine.Work_Array_1[i] = values[i];
    engine.Calc_Mean_StdDev(8);
    EXPECT_FLOAT_EQ(engine.List_Mean, 5.0f);
    EXPECT_FLOAT_EQ(engine.List_StdDev, static_cast<float>(std::sqrt(32.0 / 7.0)));

    engine.Work_Array_1[0] = 3.3f;
    engine.Calc_Mean_StdDev(1);
    EXPECT_FLOAT_EQ(engine.List_Mean, 3.3f);
    EXPECT_EQ(engine.List_StdDev, 0.0f);

    engine.Calc_Mean_StdDev(0);
    EXPECT_FLOAT_EQ(engine.List_Mean, 3.3f);  // kept
    EXPECT_EQ(engine.List_StdDev, 0.0f);

    engine.Calc_Mean_StdDev(-5);  // a count below 0 is no list
    EXPECT_FLOAT_EQ(engine.List_Mean, 3.3f);
}

TEST_F(EngineFrameTest, SliderTakesTheIndicatorsPeriodParameter) {
    struct Case {
        const char* name;
        int expected;
    } cases[] = {
        {"rsi", 14},                   // any letter case
        {"DM+ UND DM-", 14},           // ADX_Period_User
        {"AWESOME OSCILLATOR (AO)", 34},  // the long period
        {"Chaikin Volatilität", 10},   // upper-cased beyond ASCII
        {"K%D", 14},
        {"TRIX", 5},
        {"STC", 10},
        {"GAPO", 10},
    };
    engine.Chaikin_Volatility_Period_User = 10;
    for (const Case& c : cases) {
        engine.Indicator_Period_Selected = 0;
        slider.values.clear();
        engine.Set_Indicator_Period_Slider(c.name);
        EXPECT_EQ(engine.Indicator_Period_Selected, c.expected) << c.name;
        EXPECT_EQ(slider.values, std::vector<int>{c.expected}) << c.name;
    }
    EXPECT_EQ(slider.messages, 0);
}

TEST_F(EngineFrameTest, SliderKeepsThePeriodForFisherAndUnknownNames) {
    engine.Indicator_Period_Selected = 23;
    engine.Set_Indicator_Period_Slider("INVERS FISHER TRANSFORMATION");
    EXPECT_EQ(engine.Indicator_Period_Selected, 23);
    EXPECT_EQ(slider.messages, 0);

    for (const char* unknown : {"FOURIER", "PVI", "CHAIKIN MONEYFLOW", ""}) {
        engine.Set_Indicator_Period_Slider(unknown);
        EXPECT_EQ(engine.Indicator_Period_Selected, 23) << unknown;
    }
    EXPECT_EQ(slider.messages, 4);
    EXPECT_EQ(slider.values, std::vector<int>(5, 23));
}

TEST_F(EngineFrameTest, WithoutAWindowTheSliderServiceStillSetsThePeriod) {
    engine.setPeriodSlider(nullptr);
    engine.Set_Indicator_Period_Slider("MFI");
    EXPECT_EQ(engine.Indicator_Period_Selected, 14);
    engine.Set_Indicator_Period_Slider("nonsense");
    EXPECT_EQ(engine.Indicator_Period_Selected, 14);
}

TEST(IndicatorNames, TheWindowListsFortyThreeNamesInTableOrder) {
    const std::vector<std::string> names = Indicator_List_Names();
    ASSERT_EQ(names.size(), 43u);
    EXPECT_EQ(names.front(), "ADX UND ADXR");
    EXPECT_EQ(names[7], "CHAIKIN VOLATILITÄT");
    EXPECT_EQ(names.back(), "WILLIAMS%R");
    EXPECT_EQ(Indicator_Names().size(), 45u);
    EXPECT_EQ(Indicator_Names()[43].name, "INVERS FISHER TRANSFORMATION");
    EXPECT_EQ(Indicator_Names()[44].name, "FOURIER");
    for (const IndicatorName& row : Indicator_Names()) {
        if (row.slider == PeriodSlider::Parameter) {
            EXPECT_NE(row.sliderParameter, nullptr) << row.name;
        }
        // A row that has its calculation also names the series it fills.
        if (row.calculate) {
            EXPECT_FALSE(row.series.empty()) << row.name;
        }
        EXPECT_EQ(findIndicatorName(row.name), &row);
    }
    EXPECT_EQ(findIndicatorName("rsi"), nullptr);  // the table holds upper-case names
}

TEST(IndicatorNames, UpperCasingKnowsLettersBeyondAscii) {
    EXPECT_EQ(upperCaseName("chaikin volatilität"), "CHAIKIN VOLATILITÄT");
    EXPECT_EQ(upperCaseName("k%d dss(bressert)"), "K%D DSS(BRESSERT)");
    EXPECT_EQ(upperCaseName("öüéçåøłż"), "ÖÜÉÇÅØŁŻ");
    EXPECT_EQ(upperCaseName("straße"), "STRASSE");
    EXPECT_EQ(upperCaseName("индикатор σίγμας"), "ИНДИКАТОР ΣΊΓΜΑΣ");
    EXPECT_EQ(upperCaseName(std::string("a\xff" "b", 3)), std::string("A\xff" "B", 3));  // not UTF-8
}

TEST(EngineMath, SmoothingAndRecursionKeepAConstant) {
    SingleSeries x, out;
    for (int d = 0; d <= kMaxDays; ++d) x[d] = 7.25f;
    indicator_math::smooth1221(x, out, 1, 100);
    for (int d = 1; d <= 100; ++d) EXPECT_EQ(out[d], 7.25f);

    SingleSeries e;
    x[40] = 3.1f;  // the seed day
    indicator_math::exponentialRecursion(x, e.data(), 40, 0, indicator_math::emaFactor(9));
    EXPECT_EQ(e[40], 3.1f);
    for (int d = 0; d < 40; ++d) x[d] = 3.1f;
    indicator_math::exponentialRecursion(x, e.data(), 40, 0, indicator_math::emaFactor(9));
    for (int d = 0; d <= 40; ++d) EXPECT_EQ(e[d], 3.1f);
}

TEST(EngineMath, SmoothingWeighsOneTwoTwoOne) {
    SingleSeries x, out;
    x[1] = 6;
    x[2] = 0;
    x[3] = 3;
    x[4] = 12;
    indicator_math::smooth1221(x, out, 1, 1);
    EXPECT_FLOAT_EQ(out[1], (6 + 0 + 6 + 12) / 6.0f);
    // Near the capacity the days beyond it read 0.
    x[kMaxDays] = 6;
    indicator_math::smooth1221(x, out, kMaxDays, kMaxDays);
    EXPECT_FLOAT_EQ(out[kMaxDays], 1.0f);
}

TEST(EngineMath, WindowExtremesMatchAPlainScan) {
    std::vector<float> x(indicator_math::kPaddedSize, 0.0f);
    unsigned s = 7;
    for (int d = 0; d < 400; ++d) {
        s = s * 1664525u + 1013904223u;
        x[d] = static_cast<float>((s >> 20) % 50);  // many equal values
    }
    std::vector<float> hi(400), lo(400);
    ZeroPageArray<int> queue(indicator_math::kPaddedSize);
    for (int n : {1, 2, 5, 17}) {
        indicator_math::windowExtremes(x.data(), 1, 300, n, hi.data(), lo.data(), queue);
        for (int d = 1; d <= 300; ++d) {
            float h = -INFINITY, l = INFINITY;
            for (int j = 0; j < n; ++j) {
                h = std::max(h, x[d + j]);
                l = std::min(l, x[d + j]);
            }
            ASSERT_EQ(hi[d], h) << n << " " << d;
            ASSERT_EQ(lo[d], l) << n << " " << d;
        }
    }
}

TEST(EngineMath, ALinearChainInStretchesIsTheOneChainBitForBit) {
    // The chain runs as stretches side by side, each but the oldest from a guess; whatever
    // the weights, its values must be those of the plain chain from the seed, bit for bit:
    // weights that draw two starts together, weights of 1 (a day without movement) over
    // whole stretches, which never do, weights above 1, and a chain that leaves the range
    // of single precision. The guesses are never the exact value, so a run-in that does
    // not draw together leaves a stretch to recompute: where weights of 1 cover more than
    // three stretches, such a recomputation runs on past its stretch's end into the next.
    // Seeds on both sides of the length where the stretches begin (512 days each).
    constexpr double kInf = std::numeric_limits<double>::infinity();
    enum class Recomputed { Any, Some, PastAStretch };
    struct Case {
        const char* what;
        std::function<double(int, int, unsigned)> weight;  // of day, seed and a random number
        std::function<double(int, int, unsigned)> part;
        Recomputed recomputed;
    };
    const auto stillInTheMiddle = [](int k, int seed) { return k > 3 * seed / 10 && k < 7 * seed / 10; };
    const Case cases[] = {
        {"contracting", [](int, int, unsigned r) { return 0.5 + (r % 1000) / 2100.0; },
         [](int, int, unsigned r) { return (r % 7919) / 13.0; }, Recomputed::Any},
        {"slowly contracting", [](int, int, unsigned) { return 0.99609375; },
         [](int, int, unsigned r) { return (r % 101) / 256.0; }, Recomputed::Some},
        {"without movement for thousands of days",
         [](int k, int, unsigned r) { return (k / 2500) % 2 ? 1.0 : 0.6 + (r % 100) / 400.0; },
         [](int k, int, unsigned r) { return (k / 2500) % 2 ? -0.0 : (r % 5000) / 7.0; }, Recomputed::Some},
        {"without movement over the middle two fifths",
         [=](int k, int seed, unsigned r) { return stillInTheMiddle(k, seed) ? 1.0 : 0.6 + (r % 100) / 400.0; },
         [=](int k, int seed, unsigned r) { return stillInTheMiddle(k, seed) ? -0.0 : (r % 5000) / 7.0; },
         Recomputed::PastAStretch},
        {"without movement at all", [](int, int, unsigned) { return 1.0; }, [](int, int, unsigned) { return -0.0; },
         Recomputed::PastAStretch},
        {"growing", [](int, int, unsigned r) { return 1.0001 + (r % 10) * 1e-5; },
         [](int, int, unsigned) { return 0.25; }, Recomputed::Any},
        {"leaving single precision",
         [](int k, int, unsigned r) { return k == 20000 ? 1e300 : 0.5 + (r % 1000) / 2100.0; },
         [](int k, int, unsigned r) { return k == 9000 ? -kInf : (r % 7919) / 13.0; }, Recomputed::Any},
    };
    constexpr int kStretchesFrom = 8 * 512;
    for (const Case& c : cases) {
        for (int seed : {kMaxDays, kStretchesFrom + 7, kStretchesFrom, kStretchesFrom - 1, 1000}) {
            std::vector<double> weight(seed), part(seed);
            unsigned r = 12345;
            for (int k = 0; k < seed; ++k) {
                r = r * 1664525u + 1013904223u;
                weight[k] = c.weight(k, seed, r >> 8);
                part[k] = c.part(k, seed, r >> 8);
            }
            std::vector<float> chain(seed + 1), plain(seed + 1);
            chain[seed] = plain[seed] = 40.0f;
            const int longest = indicator_math::linearChain(weight.data(), part.data(), chain.data(), seed,
                                                            [](int day) { return day % 97 + 0.5f; });
            for (int k = seed - 1; k >= 0; --k)
                plain[k] = static_cast<float>(weight[k] * static_cast<double>(plain[k + 1]) + part[k]);
            for (int k = 0; k <= seed; ++k)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(chain[k]), std::bit_cast<std::uint32_t>(plain[k]))
                    << c.what << ", seed " << seed << ", day " << k << ": " << chain[k] << " " << plain[k];
            // Below the length where the stretches begin, the chain is the plain one.
            if (seed < kStretchesFrom) {
                EXPECT_EQ(longest, 0) << c.what << ", seed " << seed;
            } else if (c.recomputed == Recomputed::Some) {
                EXPECT_GT(longest, 0) << c.what << ", seed " << seed;
            } else if (c.recomputed == Recomputed::PastAStretch) {
                // Longer than the newest stretch, the longest.
                EXPECT_GT(longest, seed / 8 + 7) << c.what << ", seed " << seed;
            }
        }
    }
}

TEST_F(EngineFrameTest, EveryBuiltNameComputesItsSeriesWithTheUserParameters) {
    enginetest::fillRandomWalk(prices, 600, 61);
    prices.Analysis_Days = 300;
    int built = 0;
    for (const IndicatorName& row : Indicator_Names()) {
        if (!row.calculate) {
            EXPECT_FALSE(calculateWithUserParameters(engine, row)) << row.name;
            continue;
        }
        ++built;
        ASSERT_TRUE(calculateWithUserParameters(engine, row)) << row.name;
        bool moves = false;
        for (int d = 2; d <= 300; ++d) moves = moves || row.series.value(engine, d) != row.series.value(engine, 1);
        EXPECT_TRUE(moves) << row.name;
    }
    EXPECT_EQ(built, 44);  // every name but FOURIER, whose pane reads the table file first
    // The slider's period stands in for the user parameter it names.
    const IndicatorName* kd = findIndicatorName("K%D");
    kd->calculate(engine, 5);
    const std::vector<float> withFive(engine.Stoch_K_Series.begin(), engine.Stoch_K_Series.begin() + 300);
    engine.Calc_Stochastic_KD(5, engine.Stoch_Slow_User);
    EXPECT_EQ(withFive, std::vector<float>(engine.Stoch_K_Series.begin(), engine.Stoch_K_Series.begin() + 300));
}
