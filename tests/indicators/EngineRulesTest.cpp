// Rules every calculation keeps: determinism (results depend only on the prices,
// Analysis_Days and the parameters), repeatability, bounds at the 30000-day capacity with
// the largest periods, no NaN or infinity in any series, and periods below 1 taken as 1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

void expectSameSeries(const IndicatorEngine& a, const IndicatorEngine& b, const enginetest::Calculation& calc,
                      int lastDay) {
    for (const SeriesRef& s : calc.outputs)
        for (int d = 1; d <= lastDay; ++d)
            ASSERT_EQ(s.value(a, d), s.value(b, d)) << calc.name << " day " << d;
}

struct EngineUnderTest {
    PriceSeries prices;
    std::unique_ptr<IndicatorEngine> engine = std::make_unique<IndicatorEngine>(prices);
    EngineUnderTest() { enginetest::setDefaultParameters(*engine); }
};

}  // namespace

TEST(EngineRules, TheSameShareGivesTheSameSeriesWhateverRanBefore) {
    // A: computed on a fresh engine. B: the same calculation first ran on a longer,
    // different share with other periods, then on the share of A.
    EngineUnderTest fresh, used;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        enginetest::fillRandomWalk(used.prices, 3000, 99, 900.0);
        used.prices.Analysis_Days = 2500;
        calc.run(*used.engine, 40);
        calc.run(*used.engine, 3);

        enginetest::fillRandomWalk(fresh.prices, 400, 5);
        fresh.prices.Analysis_Days = 250;
        enginetest::fillRandomWalk(used.prices, 400, 5);
        used.prices.Analysis_Days = 250;
        calc.run(*fresh.engine, 14);
        calc.run(*used.engine, 14);
        expectSameSeries(*fresh.engine, *used.engine, calc, 250);
        calc.run(*used.engine, 14);  // and once more: a repeated run changes nothing
        expectSameSeries(*fresh.engine, *used.engine, calc, 250);
    }
}

TEST(EngineRules, APriceWrittenBetweenTwoCalculationsIsReadByTheSecond) {
    // The engine converts the prices once for many calculations; a day written after a
    // calculation, in any of the five series, reaches the next one.
    PriceDays PriceSeries::*const written[] = {&PriceSeries::Open_Series, &PriceSeries::High_Series,
                                               &PriceSeries::Low_Series, &PriceSeries::Close_Series,
                                               &PriceSeries::Volume_Series};
    EngineUnderTest used;
    enginetest::fillRandomWalk(used.prices, 400, 17);
    used.prices.Analysis_Days = 250;
    int writes = 0;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        for (PriceDays PriceSeries::*series : written) {
            calc.run(*used.engine, 14);
            const double factor = ++writes % 2 ? 1.25 : 0.8;  // the prices stay near their level
            for (int d : {1, 30, 262}) (used.prices.*series).write()[d] *= factor;
            calc.run(*used.engine, 14);
            EngineUnderTest fresh;
            fresh.prices.copyShareFrom(used.prices);
            calc.run(*fresh.engine, 14);
            expectSameSeries(*fresh.engine, *used.engine, calc, 250);
        }
    }
}

// What the chart draws of each calculation: the series and the last day its drawing
// reads, counted from Analysis_Days. The price chart, its volume pane and the indicator
// pane are as wide as the analysed days, and most of their lines run from each day's
// column to the next older day's, so the oldest segment reads a day past them (KAMA and
// VIDYA draw one day more, the RVI pane smooths its line over three days further).
struct Drawing {
    std::string name;
    std::function<void(IndicatorEngine&, int period)> run;
    std::vector<SeriesRef> series;
    int daysPastAnalysis;
};

std::vector<Drawing> chartDrawings() {
    using E = IndicatorEngine;
    return {
        // Price chart overlays
        {"SMA", [](E& e, int n) { e.Calc_GD(n, 0); }, {&E::GD_SMA_Series}, 1},
        {"WMA", [](E& e, int n) { e.Calc_GD(n, 1); }, {&E::GD_WMA_Series}, 1},
        {"EMA", [](E& e, int n) { e.Calc_GD(n, 2); }, {&E::GD_EMA_Series}, 1},
        {"HMA", [](E& e, int n) { e.Calc_GD(n, 3); }, {&E::GD_HMA_Series}, 1},
        {"PL dot", [](E& e, int n) { e.Calc_PLDOT(n); }, {&E::PLDOT_Series}, 0},
        {"Bollinger bands", [](E& e, int n) { e.Calc_Bollinger(n); },
         {&E::Bollinger_Upper_Series, &E::GD_SMA_Series, &E::Bollinger_Lower_Series, &E::Bollinger_SD_Series}, 1},
        {"Kirshenbaum bands", [](E& e, int n) { e.Calc_Kirshenbaum(n, 2.0f); },
         {&E::Kirshenbaum_Middle_Series, &E::Kirshenbaum_Band_Series}, 1},
        {"Keltner bands", [](E& e, int n) { e.Calc_Keltner(n); },
         {&E::Keltner_Upper_Series, &E::Keltner_Middle_Series, &E::Keltner_Lower_Series}, 0},
        {"STARC bands", [](E& e, int n) { e.Calc_STARC(n, 2); },
         {&E::STARC_Upper_Series, &E::STARC_Middle_Series, &E::STARC_Lower_Series}, 0},
        {"Pivot levels", [](E& e, int n) { e.Calc_Pivot_Points(n); },
         {&E::Pivot_R3_Series, &E::Pivot_R2_Series, &E::Pivot_R1_Series, &E::Pivot_S1_Series, &E::Pivot_S2_Series,
          &E::Pivot_S3_Series},
         0},
        {"Envelopes", [](E& e, int p) { e.Calc_Envelopes(p); }, {&E::Envelope_Upper_Series, &E::Envelope_Lower_Series},
         0},
        {"ATR bands", [](E& e, int n) { e.Calc_ATR_Bands(n); },
         {&E::ATR_Upper_Series, &E::ATR_Middle_Series, &E::ATR_Lower_Series}, 0},
        {"Donchian channel", [](E& e, int n) { e.Calc_Donchian(n); },
         {&E::Donchian_Upper_Series, &E::Donchian_Middle_Series, &E::Donchian_Lower_Series}, 0},
        {"Ehlers", [](E& e, int n) { e.Calc_Ehlers_Filter(n); }, {&E::Ehlers_Series}, 1},
        {"KAMA", [](E& e, int n) { e.Calc_KAMA(n); }, {&E::KAMA_Series}, 2},
        {"VIDYA", [](E& e, int n) { e.Calc_VIDYA(n); }, {&E::VIDYA_Series}, 2},
        {"Volume pane", [](E& e, int) { e.Calc_Volume_Stats(e.prices().Analysis_Days); },
         {&E::Volume_Smooth_Series}, 0},
        // Indicator panes
        {"ADX", [](E& e, int n) { e.Calc_ADX_ADXR(n); },
         {&E::ADX_Series, &E::ADXR_Series, &E::DMI_Series, &E::DM_Plus_Series, &E::DM_Minus_Series}, 1},
        {"Aroon", [](E& e, int n) { e.Calc_Aroon(n); },
         {&E::Aroon_Up_Series, &E::Aroon_Down_Series, &E::Aroon_Oscillator_Series}, 1},
        {"Bollinger %B", [](E& e, int n) { e.Calc_Bollinger(n); },
         {&E::Bollinger_PctB_Series, &E::Bollinger_PctB_Trigger_Series, &E::Bollinger_Volatility_Series}, 1},
        {"DSS", [](E& e, int n) { e.Calc_DSS_Bressert(n); }, {&E::DSS_Series}, 1},
        {"IBSI", [](E& e, int n) { e.Calc_IBSI(n); }, {&E::IBSI_Series, &E::IBSI_Smooth_Series}, 1},
        {"IMI", [](E& e, int n) { e.Calc_IMI(n); }, {&E::IMI_Series, &E::IMI_Smooth_Series}, 1},
        {"Fisher", [](E& e, int n) { e.Calc_Fisher_Transform(n); }, {&E::Fisher_Series}, 1},
        {"K%D", [](E& e, int n) { e.Calc_Stochastic_KD(n, 3); },
         {&E::Stoch_K_Series, &E::Stoch_D_Series, &E::Stoch_K_Smooth_Series}, 1},
        {"Mass", [](E& e, int n) { e.Calc_Mass_Index(n, 25); }, {&E::Mass_Index_Series}, 1},
        {"MFI", [](E& e, int n) { e.Calc_MFI(n); }, {&E::MFI_Series, &E::MFI_Smooth_Series}, 1},
        {"QStick", [](E& e, int n) { e.Calc_QStick_SHO(n); },
         {&E::White_Body_Avg_Series, &E::Black_Body_Avg_Series, &E::QStick_Series, &E::Lower_Shadow_Avg_Series,
          &E::Upper_Shadow_Avg_Series, &E::SHO_Series},
         0},
        {"RAVI", [](E& e, int n) { e.Calc_RAVI(n, 65); }, {&E::RAVI_Series, &E::RAVI_Smooth_Series}, 0},
        {"RSI", [](E& e, int n) { e.Calc_RSI_SRSI(n); }, {&E::RSI_Series, &E::SRSI_Series}, 1},
        {"RVI", [](E& e, int n) { e.Calc_RVI(n); }, {&E::RVI_Series}, 4},
        {"STC", [](E& e, int n) { e.Calc_STC(23, 50, n); }, {&E::ST_Series, &E::STC_Series}, 1},
        {"TII", [](E& e, int n) { e.Calc_TII(n, 60); }, {&E::TII_Series}, 1},
        {"DeMarker", [](E& e, int n) { e.Calc_DeMarker(n); }, {&E::DEM_Series, &E::DEM_Smooth_Series}, 1},
        {"BOP", [](E& e, int n) { e.Calc_BOP(n); }, {&E::BOP_Series, &E::BOP_Smooth_Series}, 1},
        {"CCI", [](E& e, int n) { e.Calc_CCI(n); }, {&E::CCI_Series, &E::CCI_Smooth_Series}, 1},
        {"Chaikin volatility", [](E& e, int n) { e.Calc_Chaikin_Volatility(n); },
         {&E::Chaikin_Volatility_Series, &E::Chaikin_Volatility_Smooth_Series}, 1},
        {"CMF", [](E& e, int n) { e.Calc_CMF(n); }, {&E::CMF_Series}, 1},
        {"CMO", [](E& e, int n) { e.Calc_CMO(n); }, {&E::CMO_Series, &E::CMO_Smooth_Series}, 1},
        {"Coppock", [](E& e, int n) { e.Calc_Coppock(11, 14, n); }, {&E::Coppock_Series}, 1},
        {"VELTRAKE", [](E& e, int n) { e.Calc_VELTRAKE(n); },
         {&E::VELTRAKE_Series, &E::VELTRAKE_Signal_Series, &E::VELTRAKE_Volume_ROC_Series,
          &E::VELTRAKE_Price_ROC_Series},
         1},
        {"Momentum", [](E& e, int n) { e.Calc_Momentum(n); }, {&E::Momentum_Series, &E::Momentum_Smooth_Series}, 1},
        {"ROC", [](E& e, int n) { e.Calc_ROC(n); }, {&E::ROC_Series, &E::ROC_Smooth_Series}, 0},
        {"TBI", [](E& e, int n) { e.Calc_TBI(5, n); }, {&E::TBI_Series}, 1},
        {"TRIX", [](E& e, int n) { e.Calc_TRIX(n, n, n, 5); }, {&E::TRIX_Series, &E::TRIX_Trigger_Series}, 1},
        {"TSI", [](E& e, int n) { e.Calc_TSI(5, n); }, {&E::TSI_Series}, 1},
        {"Williams %R", [](E& e, int n) { e.Calc_Williams_R(n); },
         {&E::Williams_R_Series, &E::Williams_R_Smooth_Series}, 1},
        {"Awesome oscillator", [](E& e, int n) { e.Calc_Awesome_Oscillator(5, n); },
         {&E::AO_Series, &E::AO_Smooth_Series}, 1},
        {"CG", [](E& e, int n) { e.Calc_CG_Oscillator(n); }, {&E::CG_Series}, 1},
        {"Elder ray", [](E& e, int n) { e.Calc_Elder_Ray(n); },
         {&E::Elder_Ray_Bull_Series, &E::Elder_Ray_Bear_Series, &E::Elder_Ray_Diff_Series}, 1},
        {"GAPO", [](E& e, int n) { e.Calc_GAPO(n); }, {&E::GAPO_Series}, 1},
        {"Linear regression", [](E& e, int n) { e.Calc_Linear_Regression(n); },
         {&E::LinReg_Slope_Series, &E::LinReg_R_Pct_Series}, 1},
        {"MACD", [](E& e, int n) { e.Calc_MACD(n, 26, 9); }, {&E::MACD_Series, &E::MACD_Signal_Series}, 1},
        {"PAIN", [](E& e, int n) { e.Calc_PAIN(n); }, {&E::PAIN_Series, &E::PAIN_Smooth_Series}, 0},
        {"PFE", [](E& e, int n) { e.Calc_PFE(n); }, {&E::PFE_Series}, 1},
        {"PPO", [](E& e, int n) { e.Calc_PPO(n, 26); }, {&E::PPO_Series, &E::PPO_Signal_Series}, 1},
        {"TCF", [](E& e, int n) { e.Calc_TCF(n); }, {&E::TCF_Plus_Series, &E::TCF_Minus_Series, &E::TCF_Series}, 1},
        {"TDI", [](E& e, int n) { e.Calc_TDI(n); }, {&E::TDI_Series}, 1},
    };
}

TEST(EngineRules, TheDaysTheChartDrawsDoNotDependOnWhatRanBefore) {
    // `used` first computes each drawing for a longer, different share; both then compute
    // it for the same share with the period 1 and a usual one.
    constexpr int A = 250;
    EngineUnderTest fresh, used;
    for (const Drawing& drawing : chartDrawings()) {
        for (int period : {1, 14}) {
            enginetest::fillRandomWalk(used.prices, 3000, 99, 900.0);
            used.prices.Analysis_Days = 2500;
            drawing.run(*used.engine, 40);

            enginetest::fillRandomWalk(fresh.prices, 400, 5);
            enginetest::fillRandomWalk(used.prices, 400, 5);
            fresh.prices.Analysis_Days = used.prices.Analysis_Days = A;
            drawing.run(*fresh.engine, period);
            drawing.run(*used.engine, period);
            for (const SeriesRef& s : drawing.series)
                for (int d = 1; d <= A + drawing.daysPastAnalysis; ++d)
                    ASSERT_EQ(s.value(*fresh.engine, d), s.value(*used.engine, d))
                        << drawing.name << ", period " << period << ", day " << d;
        }
    }
}

TEST(EngineRules, ResultsOfTheAnalysedDaysDoNotDependOnTheDaysLeftOver) {
    // Prices beyond what the windows read are different; days 1..A stay the same.
    EngineUnderTest a, b;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        enginetest::fillRandomWalk(a.prices, 1000, 21);
        enginetest::fillRandomWalk(b.prices, 1000, 21);
        for (int d = 700; d <= 1000; ++d) b.prices.Close_Series.write()[d] *= 1.5;
        a.prices.Analysis_Days = b.prices.Analysis_Days = 300;
        calc.run(*a.engine, 10);
        calc.run(*b.engine, 10);
        expectSameSeries(*a.engine, *b.engine, calc, 300);
    }
}

// A period below 1 (a typed 0, a stored -5) would divide by nothing or walk no window: every
// calculation takes it as 1, each of its periods on its own.
TEST(EngineRules, APeriodBelowOneComputesAsThePeriodOne) {
    using E = IndicatorEngine;
    // The calculations the table runs with periods made from one (2n, n + 3): here each of
    // their periods below 1, against all of them 1.
    const std::map<std::string, std::function<void(E&, bool)>> severalPeriods{
        {"Coppock", [](E& e, bool below) { below ? e.Calc_Coppock(0, -2, 0) : e.Calc_Coppock(1, 1, 1); }},
        {"MACD", [](E& e, bool below) { below ? e.Calc_MACD(0, -1, -7) : e.Calc_MACD(1, 1, 1); }},
        {"PPO", [](E& e, bool below) { below ? e.Calc_PPO(0, -3) : e.Calc_PPO(1, 1); }},
        {"STC", [](E& e, bool below) { below ? e.Calc_STC(-1, 0, -4) : e.Calc_STC(1, 1, 1); }},
        {"TII", [](E& e, bool below) { below ? e.Calc_TII(-2, 0) : e.Calc_TII(1, 1); }},
    };
    EngineUnderTest one, below;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        const auto several = severalPeriods.find(calc.name);
        for (int period : {0, -5}) {
            enginetest::fillRandomWalk(one.prices, 400, 13);
            enginetest::fillRandomWalk(below.prices, 400, 13);
            one.prices.Analysis_Days = below.prices.Analysis_Days = 250;
            if (several != severalPeriods.end()) {
                several->second(*one.engine, false);
                several->second(*below.engine, true);
            } else {
                calc.run(*one.engine, 1);
                calc.run(*below.engine, period);
            }
            expectSameSeries(*one.engine, *below.engine, calc, 250);
        }
    }
}

TEST(EngineRules, TheWholeCapacityWithTheLargestPeriodsStaysInBoundsAndFinite) {
    EngineUnderTest s;
    enginetest::fillRandomWalk(s.prices, kMaxDays, 8);
    s.prices.Analysis_Days = kMaxDays;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        for (int period : {32767, 1, 0, -5}) {
            calc.run(*s.engine, period);
            for (const SeriesRef& out : calc.outputs)
                for (int d = 0; d <= kMaxDays; ++d)
                    ASSERT_TRUE(std::isfinite(out.value(*s.engine, d))) << calc.name << " " << period << " " << d;
        }
    }
}

TEST(EngineRules, NoLoadedShareAndExtremePricesGiveNoNaN) {
    EngineUnderTest s;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        s.prices = PriceSeries{};
        s.prices.Analysis_Days = 200;  // all prices 0
        calc.run(*s.engine, 14);
        for (const SeriesRef& out : calc.outputs)
            for (int d = 0; d <= 220; ++d) ASSERT_TRUE(std::isfinite(out.value(*s.engine, d))) << calc.name;
        enginetest::setCloses(s.prices, {1e300, -1e300, 1e-300, 3e38, 0, 5, 1e300}, 5);
        calc.run(*s.engine, 3);
        for (const SeriesRef& out : calc.outputs)
            for (int d = 0; d <= 220; ++d) ASSERT_TRUE(std::isfinite(out.value(*s.engine, d))) << calc.name;
        // Volumes at the limit of what a price file can hold.
        for (int d = 1; d <= 7; ++d) s.prices.Volume_Series.write()[d] = d % 3 ? 1.7e308 : -1.7e308;
        calc.run(*s.engine, 3);
        for (const SeriesRef& out : calc.outputs)
            for (int d = 0; d <= 220; ++d) ASSERT_TRUE(std::isfinite(out.value(*s.engine, d))) << calc.name;
        for (double value : {s.engine->Volume_Min, s.engine->Volume_Max, s.engine->Volume_Range, s.engine->Volume_Avg})
            ASSERT_TRUE(std::isfinite(value)) << calc.name;
        // An analysis period below 0 or beyond the capacity is taken as 0 or the capacity.
        for (int analysisDays : {-5, 0, 40000}) {
            s.prices.Analysis_Days = analysisDays;
            calc.run(*s.engine, 7);
        }
    }
}
