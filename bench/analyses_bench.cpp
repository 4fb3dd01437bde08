// The threshold optimiser on a real share of about 5,400 days (AAPL, whole history): the
// indicator window's period search (RSI, periods 10..30, mode 1: every pair of levels in
// the indicator's own range) and the trading map over 50 periods (RSI, levels 0..100 a
// side, "Akkumulieren" 1..50), on the worker pool with one worker per core and, for
// comparison, on one thread. A single grid of the map is timed on its own.
#include <benchmark/benchmark.h>

#include <memory>

#include "analyses/Optimierung_Berechnung.h"
#include "analyses/TradingMap.h"
#include "indicators/IndicatorEngine.h"
#include "marketdata/PriceFiles.h"

namespace {

struct Share {
    PriceSeries prices;
    IndicatorEngine engine{prices};
    analyses::Optimierung_Berechnung opt{engine};

    Share() {
        marketdata::PriceFileBytes bytes;
        marketdata::loadWholeHistory(QStringLiteral(KV_BENCH_DATA "/AAPL.csv"), prices, bytes);
        prices.Analysis_Days = prices.Days_Loaded;
    }
};

Share& share() {
    static Share s;
    return s;
}

void BM_PeriodSearch_RSI_10_30(benchmark::State& state) {
    Share& s = share();
    s.opt.batchOptions.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        s.opt.Optimize_Indicator(1, "RSI", 10, 30, 0, 100, 0, 100);
        benchmark::DoNotOptimize(s.opt.Opt_Best_Profit_Pct);
    }
    state.counters["days"] = s.prices.Analysis_Days;
    state.counters["best_period"] = s.opt.Opt_Best_Period;
}
BENCHMARK(BM_PeriodSearch_RSI_10_30)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TradingMap_50_Periods(benchmark::State& state) {
    Share& s = share();
    s.opt.batchOptions.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const analyses::TradingMapRun run = analyses::Accumulate_Trading_Maps(s.opt, "RSI", 1, 50);
        benchmark::DoNotOptimize(run.accumulated.bestBuyStep);
    }
}
BENCHMARK(BM_TradingMap_50_Periods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TradingMap_OnePeriod(benchmark::State& state) {
    Share& s = share();
    for (auto _ : state) {
        s.opt.Optimize_Thresholds(0, "RSI", 14, 0, 100, 0, 100);
        const analyses::TradingHeatmap map =
            analyses::Trading_Heatmap(s.opt.Opt_Profit_Matrix, s.opt.Opt_Newest_Indicator_Value);
        benchmark::DoNotOptimize(map.bestBuyStep);
    }
}
BENCHMARK(BM_TradingMap_OnePeriod)->Unit(benchmark::kMillisecond);

}  // namespace
