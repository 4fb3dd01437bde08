// Evaluating a 500-entry watchlist: the shares of a real price data folder (about 100,
// each read five times), each entry watching an indicator against a band, on the batch
// workers. The folder holds DATA/Kurse/<SYMBOL>.csv and is named by the environment
// variable KV_PRICE_DATA (for example the project's shared data folder).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "BenchPriceFiles.h"
#include "depot/WatchEvaluation.h"
#include "shell/IndicatorSettings.h"

namespace {

constexpr int kEntries = 500;

// Band indicators and oscillators, as watchlists hold them.
const char* const kIndicators[] = {"BOLLINGER-POSITION",
                                   "RSI",
                                   "KELTNER-POSITION",
                                   "STARC-POSITION",
                                   "DONCHIAN-POSITION",
                                   "MACD",
                                   "KIRSHENBAUM-POSITION",
                                   "CCI",
                                   "ADX",
                                   "CLOSE",
                                   "BOLLINGER%B",
                                   "WILLIAMS%R"};

struct WatchBench {
    QTemporaryDir config;
    std::unique_ptr<BenchPriceFiles> price;
    IndicatorParameters parameters;
    depot::WatchlistEntries entries;

    // False when the data folder is not named or holds no price files.
    bool prepare() {
        const QString data = qEnvironmentVariable("KV_PRICE_DATA");
        if (data.isEmpty()) return false;
        price = std::make_unique<BenchPriceFiles>(data, config.path() + "/KORVALIN-VESKA.conf");
        for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows()) {
            if (row.integer) parameters.*row.integer = static_cast<std::int16_t>(row.defaultValue);
            if (row.single) parameters.*row.single = static_cast<float>(row.defaultValue);
        }
        QStringList symbols = QDir(data + "/DATA/Kurse").entryList({"*.csv"}, QDir::Files, QDir::Name);
        if (symbols.isEmpty()) return false;
        for (int k = 0; k < kEntries; ++k) {
            const QString symbol = symbols[k % symbols.size()].chopped(4);
            entries.append({symbol, symbol, kIndicators[k % std::size(kIndicators)], "30", "70"});
        }
        return true;
    }
};

WatchBench& bench() {
    static WatchBench instance;
    static const bool ready = instance.prepare();
    (void)ready;
    return instance;
}

// A fresh evaluator every time: the workers' workspaces are allocated in the run, as at
// the first fill of the watchlist tree after start-up.
void BM_Watchlist500_FirstRun(benchmark::State& state) {
    WatchBench& b = bench();
    if (b.entries.count() == 0) return state.SkipWithError("KV_PRICE_DATA names no folder with DATA/Kurse");
    for (auto _ : state) {
        depot::WatchEvaluator evaluator(b.price->loader, b.parameters);
        const auto outcome = evaluator.Evaluate(b.entries, 0, -1, {}, {static_cast<int>(state.range(0)), 50});
        benchmark::DoNotOptimize(outcome.results.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_Watchlist500_FirstRun)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same evaluator again (the window's refills and later tree fills reuse the workspaces).
void BM_Watchlist500_Again(benchmark::State& state) {
    WatchBench& b = bench();
    if (b.entries.count() == 0) return state.SkipWithError("KV_PRICE_DATA names no folder with DATA/Kurse");
    depot::WatchEvaluator evaluator(b.price->loader, b.parameters);
    for (auto _ : state) {
        const auto outcome = evaluator.Evaluate(b.entries, 0, -1, {}, {static_cast<int>(state.range(0)), 50});
        benchmark::DoNotOptimize(outcome.results.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_Watchlist500_Again)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
