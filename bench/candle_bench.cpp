// The candlestick scan of every box over a real share of 5,400 days.
#include <benchmark/benchmark.h>

#include <memory>

#include "indicators/CandleTestPrices.h"
#include "indicators/Indikatoren_CDL.h"

// The price geometry is recalculated on every timed pass before the scan, so each iteration
// measures both steps, always in this order.
static void BM_CandleGeometryAndScanOfEveryBox(benchmark::State& state) {
    auto prices = std::make_unique<PriceSeries>();
    // A result of zero is taken as a missing file, and the run is skipped instead of timing a scan
    // over no prices.
    if (candletest::loadPriceFile(*prices, QStringLiteral(KV_TEST_DATA_DIR "/DATA/Kurse/AAPL.csv")) == 0) {
        state.SkipWithError("no price file");
        return;
    }
    Indikatoren_CDL cdl(*prices);
    CandlestickBoxValues all;
    // Every box is switched on, so the scan checks all of its candlestick boxes in each pass.
    all.fill(true);
    for (auto _ : state) {
        cdl.Calc_CDL_Candle_Geometry();
        cdl.Run_CDL_Scan(all);
        benchmark::DoNotOptimize(cdl.Result_List_Text.data());
    }
}
BENCHMARK(BM_CandleGeometryAndScanOfEveryBox)->Unit(benchmark::kMillisecond);
