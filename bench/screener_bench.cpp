// A screener run over 500 shares: the price files of a real data folder (about 100 shares),
// each five times under other names in a temporary program folder, with five indicator
// criteria and the candlestick stage switched on, on one and on eight worker threads. The
// folder holding DATA/Kurse/<SYMBOL>.csv is named by the environment variable
// KV_SHARED_DATA (for example the project's shared data folder).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>

#include "BenchProgram.h"
#include "BenchSystems.h"
#include "app/ProgramModules.h"
#include "app/ScreenerModuleSet.h"
#include "platform/CoreServices.h"
#include "screener/CandlestickStage.h"
#include "screener/FilterFile.h"
#include "screener/FilterSetup.h"

namespace {

constexpr int kCopies = 5;

// No box is ever shown: a run with sound settings asks nothing.
class NoMessageBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString&, const QString&, int) override { return platform::MsgAnswerOk; }
};

class QuietView : public screener::FilterRunView {
public:
    QString Label(const QString& name) const override { return labels.value(name, QStringLiteral("0")); }
    void Set_Label(const QString& name, const QString& caption) override { labels.insert(name, caption); }
    void Set_Caption(const QString&) override {}
    void Set_Filter_Enabled(bool) override {}
    QHash<QString, QString> labels;
};

// Cancels at the first progress report and notes when.
class CancellingView final : public QuietView {
public:
    std::function<bool(std::size_t, std::size_t)> Start_Progress() override {
        return [this](std::size_t, std::size_t) {
            if (!cancelledAt) cancelledAt = std::chrono::steady_clock::now();
            return false;
        };
    }
    std::optional<std::chrono::steady_clock::time_point> cancelledAt;
};

struct ScreenerBench {
    QTemporaryDir root;
    std::unique_ptr<ProgramModules> program;
    screener::FilterSettings settings;
    int shares = 0;

    // False when the data folder is not named or holds no price files.
    bool prepare(int patterns) {
        const QString data = qEnvironmentVariable("KV_SHARED_DATA");
        if (data.isEmpty()) return false;
        const QStringList files = QDir(data + "/DATA/Kurse").entryList({"*.csv"}, QDir::Files, QDir::Name);
        if (files.isEmpty()) return false;
        const QString folder = root.path() + "/program";
        QDir().mkpath(folder + "/DATA/Kurse");
        QDir().mkpath(folder + "/DATA/PORTFOLIOS");
        QDir().mkpath(root.path() + "/config");
        QStringList symbols;
        for (int copy = 0; copy < kCopies; ++copy) {
            for (const QString& file : files) {
                const QString symbol = file.chopped(4) + (copy == 0 ? QString() : QStringLiteral("_C%1").arg(copy));
                QFile::copy(data + "/DATA/Kurse/" + file, folder + "/DATA/Kurse/" + symbol + ".csv");
                symbols << symbol;
            }
        }
        QFile list(folder + "/DATA/PORTFOLIOS/^BENCH.List");
        if (!list.open(QIODevice::WriteOnly)) return false;
        list.write((symbols.join("\r\n") + "\r\n").toUtf8());
        list.close();
        shares = static_cast<int>(symbols.size());

        bench::ensureCoreApplication();
        platform::PlatformServices services;
        services.messageBoxes = std::make_unique<NoMessageBoxes>();
        services.launcher = std::make_unique<bench::NoLauncher>();
        services.clock = std::make_unique<platform::SystemClock>();
        program = std::make_unique<ProgramModules>(std::move(services), folder, root.path() + "/config");
        program->indicatorSettings.Load_Indicator_Settings();

        settings = benchsystems::fiveIndicatorsEveryShare(patterns);
        return true;
    }
};

ScreenerBench& bench(int patterns) {
    static ScreenerBench ten, all;
    static const bool tenReady = ten.prepare(10);
    static const bool allReady = all.prepare(screener::kCandlePoolSize);
    (void)tenReady;
    (void)allReady;
    return patterns == 10 ? ten : all;
}

void run(benchmark::State& state, int patterns, bool freshWorkers) {
    ScreenerBench& b = bench(patterns);
    if (!b.program) return state.SkipWithError("KV_SHARED_DATA names no folder with DATA/Kurse");
    b.program->screener.batchOptions.threads = static_cast<int>(state.range(0));
    screener::ScreenerModules modules = screenerModulesOf(*b.program);
    QuietView view;
    for (auto _ : state) {
        if (freshWorkers) b.program->screener.Release_Workers();
        const bool complete = screener::Run_Filter(modules, b.settings, view);
        if (!complete || b.program->screener.results.Filter_Survivor_Count() != b.shares)
            return state.SkipWithError("the run did not keep every share");
        benchmark::DoNotOptimize(b.program->screener.results.CS_Hit.count());
    }
    state.SetItemsProcessed(state.iterations() * b.shares);
    state.counters["hits"] = b.program->screener.results.CS_Hit.count();
}

// Ten patterns of the pool; the workers' workspaces kept from the run before (as from the
// second run in a session on).
void BM_Screener500_FiveIndicators_TenPatterns(benchmark::State& state) { run(state, 10, false); }
BENCHMARK(BM_Screener500_FiveIndicators_TenPatterns)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first run of a session: every worker makes its workspace.
void BM_Screener500_FiveIndicators_TenPatterns_FirstRun(benchmark::State& state) { run(state, 10, true); }
BENCHMARK(BM_Screener500_FiveIndicators_TenPatterns_FirstRun)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every pattern of the pool chosen.
void BM_Screener500_FiveIndicators_AllPatterns(benchmark::State& state) { run(state, screener::kCandlePoolSize, false); }
BENCHMARK(BM_Screener500_FiveIndicators_AllPatterns)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long a run goes on after the progress window's cancel: the time from the first
// progress report (answered with a cancel) to the end of the run.
void BM_Screener500_CancelLatency(benchmark::State& state) {
    ScreenerBench& b = bench(screener::kCandlePoolSize);
    if (!b.program) return state.SkipWithError("KV_SHARED_DATA names no folder with DATA/Kurse");
    b.program->screener.batchOptions.threads = static_cast<int>(state.range(0));
    screener::ScreenerModules modules = screenerModulesOf(*b.program);
    double worst = 0;
    for (auto _ : state) {
        CancellingView view;
        screener::Run_Filter(modules, b.settings, view);
        const auto end = std::chrono::steady_clock::now();
        if (view.cancelledAt) worst = std::max(worst, std::chrono::duration<double, std::milli>(end - *view.cancelledAt).count());
    }
    state.counters["cancel_to_end_ms"] = worst;
}
BENCHMARK(BM_Screener500_CancelLatency)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
