// Every calculation of the indicator engine over 30000 days of a real share (IBM's daily
// prices, repeated to fill the capacity) at the default parameters.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"

namespace {

struct Fixture {
    PriceSeries prices;
    IndicatorEngine engine{prices};

    Fixture() {
        std::ifstream file(std::string(KV_BENCH_DATA) + "/IBM.csv");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (line.size() > 10) lines.push_back(line);
        // Newest line = day 1; the history is repeated into the past up to the capacity.
        for (int d = 1; d <= kMaxDays && !lines.empty(); ++d) {
            const std::string& line = lines[lines.size() - 1 - (d - 1) % lines.size()];
            const char* p = line.data() + 11;
            const char* end = line.data() + line.size();
            std::vector<double>* series[] = {&prices.Open_Series, &prices.High_Series, &prices.Low_Series,
                                             &prices.Close_Series, &prices.Volume_Series};
            for (std::vector<double>* s : series) {
                const char* stop = p;
                (*s)[d] = platform::lenientNumberPrefix(p, end, &stop);
                p = std::min(stop + 1, end);
            }
        }
        prices.Close_Series[0] = prices.Close_Series[kMaxDays];
        prices.Days_Loaded = kMaxDays;
        prices.Analysis_Days = kMaxDays;
        IndicatorParameters& p = engine;
        p.Bollinger_SD_Factor_User = 2.0f;
        p.Keltner_Band_Factor_User = 2;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

template <class Run>
void measure(benchmark::State& state, Run run) {
    IndicatorEngine& e = fixture().engine;
    for (auto _ : state) {
        run(e);
        benchmark::ClobberMemory();
    }
}

}  // namespace

#define KV_INDICATOR_BENCH(name, call) \
    static void BM_##name(benchmark::State& state) { measure(state, [](IndicatorEngine& e) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond)

KV_INDICATOR_BENCH(GD_SMA_34, e.Calc_GD(34, 0));
KV_INDICATOR_BENCH(GD_WMA_200, e.Calc_GD(200, 1));
KV_INDICATOR_BENCH(GD_EMA_34, e.Calc_GD(34, 2));
KV_INDICATOR_BENCH(GD_HMA_200, e.Calc_GD(200, 3));
KV_INDICATOR_BENCH(PLDOT_75, e.Calc_PLDOT(75));
KV_INDICATOR_BENCH(Mean_StdDev_30000, e.Calc_Mean_StdDev(30000));
KV_INDICATOR_BENCH(Bollinger_20, e.Calc_Bollinger(20));
KV_INDICATOR_BENCH(Donchian_20, e.Calc_Donchian(20));
KV_INDICATOR_BENCH(Envelopes_5, e.Calc_Envelopes(5));
KV_INDICATOR_BENCH(Keltner_10, e.Calc_Keltner(10));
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
KV_INDICATOR_BENCH(Set_Indicator_Period_Slider, e.Set_Indicator_Period_Slider("williams%r"));
