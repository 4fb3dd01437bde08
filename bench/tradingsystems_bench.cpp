// A backtest of a moving-average crossing (buy when the 10-day average crosses the 30-day
// average from below, sell on the reverse) over a share of 5,400 days, indicators
// included; the runner's portfolio run of that system over every share of a folder; and
// the parameter optimiser's 26 x 26 grid of a moving-average system on that share, with
// the time a cancel takes.
//
// The portfolio run reads the price files of the folder named by the environment
// variable KV_SHARED_DATA (a folder holding DATA/Kurse, e.g. the shared real data) or by
// the argument --shares=<folder>; without one it is skipped.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "BenchBrief.h"
#include "BenchSystems.h"
#include "marketdata/PriceFiles.h"
#include "platform/CoreServices.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "tradingsystems/BacktestWorker.h"
#include "tradingsystems/ParameterOptimiser.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/SimulationRunner.h"

using namespace tradingsystems;

namespace {

QString sharesFolder;

// One thread and eight with the workers kept, and eight made anew for every run.
void threadsAndFreshWorkers(benchmark::internal::Benchmark* b) {
    b->ArgNames({"threads", "fresh_workers"})->Args({1, 0})->Args({8, 0})->Args({8, 1});
}

using benchsystems::movingAverageCrossing;

// Every box is answered with OK, the optimiser's estimate question with Yes (the whole
// grid runs, however long it is announced to take).
class NoBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString&, const QString&, int style) override {
        return style == platform::MsgStyleQuestionYesNo ? platform::MsgAnswerYes : platform::MsgAnswerOk;
    }
};

}  // namespace

static void BM_MovingAverageCrossingBacktest(benchmark::State& state) {
    auto worker = std::make_unique<BacktestWorker>(IndicatorParameters{});
    worker->load(QStringLiteral(KV_BENCH_DATA "/AAPL.csv"));
    if (worker->prices.Days_Loaded < 5000) {
        state.SkipWithError("no price file");
        return;
    }
    const SimulationRecord system = movingAverageCrossing();
    int trades = 0;
    for (auto _ : state) {
        const BacktestResult result = worker->run(Compile_Trading_System(system));
        trades = result.trades.HS_Sell_Count;
        benchmark::DoNotOptimize(result.statistics.HS_Total_Result);
    }
    state.counters["days"] = worker->prices.Days_Loaded;
    state.counters["trades"] = trades;
}
BENCHMARK(BM_MovingAverageCrossingBacktest)->Unit(benchmark::kMicrosecond);

static void BM_PortfolioRunOfEveryShare(benchmark::State& state) {
    const QString source = sharesFolder + QStringLiteral("/DATA/Kurse");
    const QStringList files = QDir(source).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    if (sharesFolder.isEmpty() || files.isEmpty()) {
        state.SkipWithError("no shares: set KV_SHARED_DATA or pass --shares=<folder with DATA/Kurse>");
        return;
    }
    // A program folder whose price folder is the shares' folder and whose portfolio lists
    // every share.
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("DATA/PORTFOLIOS"));
    QFile::link(QDir(source).absolutePath(), program.path() + QStringLiteral("/DATA/Kurse"));
    QStringList symbols;
    for (const QString& file : files) symbols.append(file.chopped(4));
    QFile list(program.path() + QStringLiteral("/DATA/PORTFOLIOS/^ALL.List"));
    if (!list.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the portfolio list");
        return;
    }
    list.write(symbols.join(QStringLiteral("\r\n")).toUtf8());
    list.close();

    platform::SystemClock clock;
    FileServices fileServices(program.path(), clock);
    NoBoxes backend;
    platform::MessageBoxService msg(backend);
    LanguageTexts texts(fileServices, msg);
    SimulationRunner runner(fileServices, msg, texts, clock);
    runner.threads = static_cast<int>(state.range(0));
    SimulationRecord system = movingAverageCrossing();
    system.Check_RUN_ALL_STOCKS = true;
    system.Combo_Index = QStringLiteral("^ALL");
    // state.range(1) = 1: every run makes its workers anew, as the first run of a program does.
    const bool fresh = state.range(1) != 0;
    int backtests = 0;
    for (auto _ : state) {
        if (fresh) runner.Release_Workers();
        const SimulationRunOutcome outcome = runner.Run_HS_Simulation(system, QString(), IndicatorParameters{});
        backtests = outcome.backtests;
        benchmark::DoNotOptimize(outcome.HS_Results_CSV.size());
    }
    state.counters["shares"] = backtests;
    state.counters["threads"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PortfolioRunOfEveryShare)->Apply(threadsAndFreshWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// A program folder whose price folder holds the benchmark's share.
struct OptimiserBench {
    QTemporaryDir program;
    platform::SystemClock clock;
    FileServices files{program.path(), clock};
    NoBoxes backend;
    platform::MessageBoxService msg{backend};
    LanguageTexts texts{files, msg};
    SimulationRunner runner{files, msg, texts, clock};
    ParameterOptimiser optimiser{runner, msg, texts};

    bool ready() {
        QDir(program.path()).mkpath(QStringLiteral("DATA/Kurse"));
        return QFile::copy(QStringLiteral(KV_BENCH_DATA "/AAPL.csv"), program.path() + "/DATA/Kurse/AAPL.csv");
    }
    // The share in place and the optimiser on `threads` threads; false (the benchmark
    // skipped) without the price file.
    bool start(benchmark::State& state, int threads) {
        if (!ready()) {
            state.SkipWithError("no price file");
            return false;
        }
        optimiser.threads = threads;
        return true;
    }
    // Buy when the short average (the buy period) crosses the 50-day average from below;
    // sell when the long average (the sell period) rises through the close, that is when
    // the close falls below it. The optimiser steps the periods of the buy and the sell
    // indicator, so these two are the grid's short and long average.
    static SimulationRecord system() {
        SimulationRecord r = movingAverageCrossing();
        r.Combo_Kauf_Parameter_Periode[0] = QStringLiteral("50");
        r.Combo_Verkauf_Indikator_Periode[0] = QStringLiteral("25");
        r.Combo_Verkauf_Bedingung[0] = QStringLiteral("Durchstösst von unten");
        r.Combo_Verkauf_Parameter[0] = QStringLiteral("CLOSE");
        return r;
    }
    // Buy when CCI rises through its trigger line, sell when it falls through it; CCI
    // reads its whole window on every day, so a run costs more the longer its periods.
    static SimulationRecord growingCostSystem() {
        SimulationRecord r = movingAverageCrossing();
        for (auto* side : {&r.Combo_Kauf_Indikator, &r.Combo_Verkauf_Indikator}) (*side)[0] = QStringLiteral("CCI");
        for (auto* side : {&r.Combo_Kauf_Parameter, &r.Combo_Verkauf_Parameter})
            (*side)[0] = QStringLiteral("CCI-TRIGGER");
        for (auto* side : {&r.Combo_Kauf_Indikator_Periode, &r.Combo_Kauf_Parameter_Periode,
                           &r.Combo_Verkauf_Indikator_Periode, &r.Combo_Verkauf_Parameter_Periode})
            (*side)[0] = QStringLiteral("20");
        return r;
    }
    // The short period 5..30 x the long period 20..45 (the window's ranges around 10 and 25).
    static OptimiserRanges grid(int shortUpper = 30, int longUpper = 45) {
        OptimiserRanges ranges;
        ranges[static_cast<std::size_t>(OptParameter::BuyPeriod)] = {true, 5, shortUpper};
        ranges[static_cast<std::size_t>(OptParameter::SellPeriod)] = {true, 20, longUpper};
        return ranges;
    }
};

}  // namespace

// The whole optimisation as the window's Start runs it: the timed runs, the grid, the
// result text and statistics. fresh_workers = 1: every optimisation makes its workers (and
// reads the share) anew, as the first one after the program's start does.
static void BM_OptimiserGrid26x26(benchmark::State& state) {
    OptimiserBench bench;
    if (!bench.ready()) {
        state.SkipWithError("no price file");
        return;
    }
    bench.optimiser.threads = static_cast<int>(state.range(0));
    const bool fresh = state.range(1) != 0;
    const SimulationRecord system = OptimiserBench::system();
    const IndicatorParameters parameters{};
    std::size_t runs = 0;
    for (auto _ : state) {
        if (fresh) bench.runner.Release_Workers();
        const OptimisationOutcome outcome =
            bench.optimiser.Run_HS_Optimization(system, QStringLiteral("AAPL"), parameters, OptimiserBench::grid());
        runs = outcome.runs;
        benchmark::DoNotOptimize(outcome.runs);
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["threads"] = static_cast<double>(state.range(0));
    state.counters["best_total"] = benchmark::Counter(bench.optimiser.results.Opt_Best_Total);
}
BENCHMARK(BM_OptimiserGrid26x26)->Apply(threadsAndFreshWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

// A cancel during a long optimisation (300 x 100 runs, the estimate question answered with
// Yes): the user's click is simulated 40 ms, or (fresh_workers) 40 ms after the workers
// were given back, after the start; the progress window sees it at its next report (every
// 50 ms) and the runs under way finish. cancel_ms: from the click to the end of the
// optimisation.
static void BM_OptimiserCancel(benchmark::State& state) {
    OptimiserBench bench;
    if (!bench.start(state, 8)) return;
    const SimulationRecord system = OptimiserBench::system();
    const IndicatorParameters parameters{};
    using Clock = std::chrono::steady_clock;
    double worst = 0.0, total = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        if (state.range(0) != 0) bench.runner.Release_Workers();
        const Clock::time_point start = Clock::now();
        const Clock::time_point click = start + std::chrono::milliseconds(40);
        const OptimisationOutcome outcome = bench.optimiser.Run_HS_Optimization(
            system, QStringLiteral("AAPL"), parameters, OptimiserBench::grid(304, 119),
            [&](std::size_t, std::size_t) { return Clock::now() < click; });
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - click).count();
        worst = std::max(worst, ms);
        total += ms;
        runs = outcome.runs;
    }
    state.counters["cancel_ms"] = total / static_cast<double>(state.iterations());
    state.counters["worst_cancel_ms"] = worst;
    state.counters["runs_done"] = static_cast<double>(runs);
}
BENCHMARK(BM_OptimiserCancel)
    ->ArgName("fresh_workers")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::brief() ? 1 : 10);

// What the progress window does to the caller's thread in the program (Frm_SIM_OPT): no
// window for the first 250 ms, then its first report brings it up (300 ms under a window
// manager, the time the first show of a window takes there), every later one repaints it.
class ProgressWindowLike {
public:
    bool operator()(std::size_t, std::size_t) {
        using namespace std::chrono;
        if (steady_clock::now() - started_ < milliseconds(250)) return true;
        std::this_thread::sleep_for(milliseconds(shown_ ? 2 : 300));
        shown_ = true;
        return true;
    }

private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool shown_ = false;
};

// The optimiser's estimate against the real time on 8 threads: the time waited when the
// estimate was made plus the estimate of the runs left, against the whole wait
// (worst_factor: the larger of the two over the smaller, over the iterations; wanted below
// 2). `system` 0: the moving-average system of the grids below, whose runs cost the same
// whatever their periods; 1: CCI, which reads its whole window on every day, so a run at
// period 1000 costs many times one at period 2 (the grid's first). `window` 1: the caller
// reports to a progress window as the program's does.
static void BM_OptimiserEstimate(benchmark::State& state) {
    OptimiserBench bench;
    if (!bench.start(state, 8)) return;
    const bool growing = state.range(2) != 0;
    const SimulationRecord system = growing ? OptimiserBench::growingCostSystem() : OptimiserBench::system();
    const IndicatorParameters parameters{};
    OptimiserRanges ranges = OptimiserBench::grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (state.range(0) > 500) {
        ranges[static_cast<std::size_t>(OptParameter::BuyPeriod)] = {true, 2, static_cast<int>(state.range(0))};
        ranges[static_cast<std::size_t>(OptParameter::SellPeriod)] = {true, growing ? 20 : 2,
                                                                      static_cast<int>(state.range(1))};
    }
    double estimated = 0, real = 0, worstRatio = 1;
    std::size_t runs = 0;
    for (auto _ : state) {
        ProgressWindowLike window;
        const OptimisationOutcome outcome = bench.optimiser.Run_HS_Optimization(
            system, QStringLiteral("AAPL"), parameters, ranges,
            state.range(3) != 0 ? ParameterOptimiser::Progress(std::ref(window)) : ParameterOptimiser::Progress());
        estimated = outcome.estimatedAfter + outcome.estimateSeconds;
        real = outcome.seconds;
        runs = outcome.runs;
        const double ratio = real > 0 && estimated > 0 ? std::max(estimated / real, real / estimated) : 0;
        worstRatio = std::max(worstRatio, ratio);
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["estimated_s"] = estimated;
    state.counters["real_s"] = real;
    state.counters["worst_factor"] = worstRatio;
}
static void estimateArguments(benchmark::internal::Benchmark* b) {
    b->ArgNames({"short_upper", "long_upper", "system", "window"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_OptimiserEstimate)
    ->Apply(estimateArguments)
    ->Args({30, 45, 0, 0})
    ->Args({30, 45, 0, 1})
    ->Iterations(bench::brief() ? 1 : 3);
// The larger grids take seconds to minutes; a brief run (KV_BENCH_BRIEF) leaves them out.
static void registerLargeEstimates() {
    benchmark::RegisterBenchmark("BM_OptimiserEstimate", BM_OptimiserEstimate)
        ->Apply(estimateArguments)
        ->Args({304, 119, 0, 0})
        ->Args({304, 119, 0, 1})
        ->Args({1001, 45, 1, 0})
        ->Args({1001, 45, 1, 1})
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_OptimiserEstimate", BM_OptimiserEstimate)
        ->Apply(estimateArguments)
        ->Args({1000, 1000, 0, 1})
        ->Iterations(1);
}

int main(int argc, char** argv) {
    if (const char* folder = std::getenv("KV_SHARED_DATA")) sharesFolder = QString::fromLocal8Bit(folder);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--shares=", 9) == 0) sharesFolder = QString::fromLocal8Bit(argv[i] + 9);
    if (!bench::brief()) registerLargeEstimates();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
