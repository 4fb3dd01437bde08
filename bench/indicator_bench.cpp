// Every calculation of the indicator engine over 30000 days of a real share (IBM's daily
// prices, repeated to fill the capacity) at the default parameters.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchShare.h"
#include "charts/PixelSurface.h"
#include "charts/PriceDistribution.h"
#include "indicators/FourierTable.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceStatistics.h"

namespace {

// Runs the given calculation once per iteration on the engine of the shared bench share. Nothing
// is reset between iterations or between benchmarks, so each call starts from the engine state the
// previous call left.
template <class Run>
void measure(benchmark::State& state, Run run) {
    IndicatorEngine& e = bench::benchShare().engine;
    for (auto _ : state) {
        run(e);
        // Forces the engine's stores to count as observed, so the compiler cannot drop a
        // calculation whose results are never read here.
        benchmark::ClobberMemory();
    }
}

}  // namespace

// Defines a static BM_<name> that wraps `call` in a lambda and registers it with microsecond
// units. The lambda captures nothing, so `call` may use only `e` and globals such as kMaxDays.
// Parameters therefore have to be written as literals or constants.
#define KV_INDICATOR_BENCH(name, call)                    \
    static void BM_##name(benchmark::State& state) {      \
        measure(state, [](IndicatorEngine& e) { call; }); \
    }                                                     \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond)

// The benchmark names pair the second argument, 0 to 3, with SMA, WMA, EMA and HMA over the given
// period.
KV_INDICATOR_BENCH(GD_SMA_34, e.Calc_GD(34, 0));
KV_INDICATOR_BENCH(GD_WMA_200, e.Calc_GD(200, 1));
KV_INDICATOR_BENCH(GD_EMA_34, e.Calc_GD(34, 2));
KV_INDICATOR_BENCH(GD_HMA_200, e.Calc_GD(200, 3));
KV_INDICATOR_BENCH(PLDOT_75, e.Calc_PLDOT(75));
// The period equals the whole 30000-day capacity, so the mean and deviation span every loaded day.
KV_INDICATOR_BENCH(Mean_StdDev_30000, e.Calc_Mean_StdDev(30000));
KV_INDICATOR_BENCH(Bollinger_20, e.Calc_Bollinger(20));
KV_INDICATOR_BENCH(Donchian_20, e.Calc_Donchian(20));
KV_INDICATOR_BENCH(Envelopes_5, e.Calc_Envelopes(5));
KV_INDICATOR_BENCH(Keltner_10, e.Calc_Keltner(10));
// STARC and Kirshenbaum take a second argument, 2 and 2.0f, which the benchmark names leave out.
KV_INDICATOR_BENCH(STARC_13, e.Calc_STARC(13, 2));
KV_INDICATOR_BENCH(ATR_Bands_6, e.Calc_ATR_Bands(6));
KV_INDICATOR_BENCH(Kirshenbaum_20, e.Calc_Kirshenbaum(20, 2.0f));
KV_INDICATOR_BENCH(Linear_Regression_10, e.Calc_Linear_Regression(10));
KV_INDICATOR_BENCH(RSI_SRSI_14, e.Calc_RSI_SRSI(14));
KV_INDICATOR_BENCH(Stochastic_KD_14_3, e.Calc_Stochastic_KD(14, 3));
KV_INDICATOR_BENCH(DSS_Bressert_21, e.Calc_DSS_Bressert(21));
KV_INDICATOR_BENCH(Williams_R_14, e.Calc_Williams_R(14));
KV_INDICATOR_BENCH(MFI_14, e.Calc_MFI(14));
KV_INDICATOR_BENCH(DeMarker_14, e.Calc_DeMarker(14));
KV_INDICATOR_BENCH(IMI_14, e.Calc_IMI(14));
KV_INDICATOR_BENCH(CMO_10, e.Calc_CMO(10));
// A setting step timed like a calculation: the period slider for the named indicator, with the
// name passed in lower case.
KV_INDICATOR_BENCH(Set_Indicator_Period_Slider, e.Set_Indicator_Period_Slider("williams%r"));
// Momentum and rate-of-change oscillators
KV_INDICATOR_BENCH(ROC_14, e.Calc_ROC(14));
KV_INDICATOR_BENCH(Momentum_20, e.Calc_Momentum(20));
KV_INDICATOR_BENCH(VELTRAKE_14, e.Calc_VELTRAKE(14));
KV_INDICATOR_BENCH(Coppock_11_14_10, e.Calc_Coppock(11, 14, 10));
KV_INDICATOR_BENCH(TBI_5_30, e.Calc_TBI(5, 30));
KV_INDICATOR_BENCH(PFE_10, e.Calc_PFE(10));
KV_INDICATOR_BENCH(CCI_20, e.Calc_CCI(20));
KV_INDICATOR_BENCH(RVI_14, e.Calc_RVI(14));
// Moving-average difference oscillators
KV_INDICATOR_BENCH(MACD_12_26_9, e.Calc_MACD(12, 26, 9));
KV_INDICATOR_BENCH(PPO_9_26, e.Calc_PPO(9, 26));
KV_INDICATOR_BENCH(STC_23_50_10, e.Calc_STC(23, 50, 10));
// Calc_TRIX takes four periods, all 5 here, though the name lists two.
KV_INDICATOR_BENCH(TRIX_5_5, e.Calc_TRIX(5, 5, 5, 5));
KV_INDICATOR_BENCH(TSI_5_15, e.Calc_TSI(5, 15));
KV_INDICATOR_BENCH(Awesome_Oscillator_5_34, e.Calc_Awesome_Oscillator(5, 34));
KV_INDICATOR_BENCH(RAVI_7_65, e.Calc_RAVI(7, 65));
KV_INDICATOR_BENCH(Mass_Index_9_25, e.Calc_Mass_Index(9, 25));
KV_INDICATOR_BENCH(Elder_Ray_13, e.Calc_Elder_Ray(13));
// Trend strength and cycle indicators
KV_INDICATOR_BENCH(ADX_ADXR_14, e.Calc_ADX_ADXR(14));
KV_INDICATOR_BENCH(Aroon_25, e.Calc_Aroon(25));
KV_INDICATOR_BENCH(TCF_14, e.Calc_TCF(14));
KV_INDICATOR_BENCH(TDI_20, e.Calc_TDI(20));
KV_INDICATOR_BENCH(TII_30_60, e.Calc_TII(30, 60));
KV_INDICATOR_BENCH(GAPO_10, e.Calc_GAPO(10));
KV_INDICATOR_BENCH(CG_Oscillator_10, e.Calc_CG_Oscillator(10));
KV_INDICATOR_BENCH(Fisher_Transform_5, e.Calc_Fisher_Transform(5));
// Candle, range and volume indicators (QStick and SHO with the candle geometry they run)
KV_INDICATOR_BENCH(BOP_14, e.Calc_BOP(14));
KV_INDICATOR_BENCH(QStick_SHO_8, e.Calc_QStick_SHO(8));
KV_INDICATOR_BENCH(IBSI_14, e.Calc_IBSI(14));
KV_INDICATOR_BENCH(PAIN_20, e.Calc_PAIN(20));
KV_INDICATOR_BENCH(CMF_21, e.Calc_CMF(21));
KV_INDICATOR_BENCH(Chaikin_Volatility_10, e.Calc_Chaikin_Volatility(10));
// The period here is kMaxDays + 1, that is 30001, one more than the day capacity, as the name
// records.
KV_INDICATOR_BENCH(Volume_Stats_30001, e.Calc_Volume_Stats(kMaxDays + 1));
// Adaptive filters and price levels
KV_INDICATOR_BENCH(Ehlers_Filter_20, e.Calc_Ehlers_Filter(20));
KV_INDICATOR_BENCH(KAMA_10, e.Calc_KAMA(10));
KV_INDICATOR_BENCH(VIDYA_9, e.Calc_VIDYA(9));
KV_INDICATOR_BENCH(ZigZag_5, e.Calc_ZigZag(5));
KV_INDICATOR_BENCH(Pivot_Points_14, e.Calc_Pivot_Points(14));
KV_INDICATOR_BENCH(Lowest_Low_Highest_High_15_50, e.Calc_Lowest_Low_Highest_High(15, 50));

// The Fourier spectrum of 512 bins with the reading of its table.
static void BM_FFT_Table_And_Spectrum_512(benchmark::State& state) {
    // The table text is built once outside the timing. Its parse into the engine is still timed,
    // because the load sits inside the measured lambda.
    const std::string table = bitReversalTableText();
    measure(state, [&table](IndicatorEngine& e) {
        e.Load_FFT_Bit_Reversal_Table(512, &table);
        e.Calc_FFT_Spectrum(512);
    });
}
BENCHMARK(BM_FFT_Table_And_Spectrum_512)->Unit(benchmark::kMicrosecond);

// The price level profile on a chart surface as wide as the 30000 days, 600 pixels high.
static void BM_Draw_Price_Distribution(benchmark::State& state) {
    // The surface is one pixel per day of capacity (30000 wide) and 600 high.
    charts::PixelSurface chart(kMaxDays, 600);
    PriceStatistics statistics;
    // The close statistics are set by hand instead of computed. The range is 220 - 40 = 180, so
    // the profile has a fixed price span to map onto the 600 rows.
    statistics.Close_Min = 40.0f;
    statistics.Close_Max = 220.0f;
    statistics.Close_Range = 180.0f;
    measure(state, [&](IndicatorEngine& e) { Draw_Price_Distribution(e, statistics, chart); });
}
BENCHMARK(BM_Draw_Price_Distribution)->Unit(benchmark::kMicrosecond);
