// Every batch run of the program on one and on eight threads: the screener, the portfolio
// backtest, the all-systems runs, the parameter optimiser, the period search, the trading
// map accumulation, the correlations, the portfolio table, the portfolio analysis export,
// the watchlist evaluation and the watchlist tree fill.
//
// The shares are the price files of a real data folder (KV_SHARED_DATA names a folder
// holding DATA/Kurse, about 100 shares of 5,400 days), each five times under other names
// in a temporary program folder; the stored trading systems are the shipped ones.
//
// Each run is timed
// - warm: the workers kept from the run before, as from the second run in a session on;
// - first: every kept worker given back before the run, so the run makes its workers anew
//   as the first run after the program's start does (the batch threads already run; start
//   the benchmark with --benchmark_filter=<one first run> for a run in a new process);
// and a cancel is timed from the moment the user's click is made (40 % into the run; the
// progress window sees it at its next report) to the end of the run ("ended": the runs
// ended before the progress saw the click). At the end a table
// puts the figures side by side: 8 threads against 1, first and warm, the cancel, whether
// 8 threads gave the same results as 1, and the process's peak resident memory during a
// run on 8 threads (it includes the program and the workers other runs kept; run one
// scenario alone, --benchmark_filter=<name>/, for the run's own figure).
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchProgram.h"
#include "BenchSystems.h"
#include "ProcessMemory.h"
#include "analyses/AnalysisExports.h"
#include "analyses/Correlation.h"
#include "analyses/TradingMap.h"
#include "app/ProgramModules.h"
#include "app/ScreenerModuleSet.h"
#include "depot/WatchlistTree.h"
#include "marketdata/PriceFiles.h"
#include "platform/BatchRun.h"
#include "platform/CoreServices.h"
#include "screener/CandlestickStage.h"
#include "screener/FilterFile.h"
#include "screener/FilterSetup.h"
#include "shell/IndicatorSettings.h"
#include "tradingsystems/ParameterOptimiser.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/SimulationRunner.h"

namespace {

using Clock = std::chrono::steady_clock;
using Progress = std::function<bool(std::size_t, std::size_t)>;

constexpr int kCopies = 5;

// Every box is answered with Yes (the optimiser's estimate question) or OK.
class YesBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString&, const QString&, int style) override {
        return style == platform::MsgStyleQuestionYesNo ? platform::MsgAnswerYes : platform::MsgAnswerOk;
    }
};

QByteArray hashOf(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

// The program folder of the runs and the program's modules over it.
struct BenchProgram {
    QTemporaryDir root;
    QStringList all;   // the ~500 shares
    QStringList base;  // the ~100 shares once
    std::unique_ptr<ProgramModules> program;

    bool prepare() {
        const QString data = qEnvironmentVariable("KV_SHARED_DATA");
        if (data.isEmpty()) return false;
        const QStringList files = QDir(data + "/DATA/Kurse").entryList({"*.csv"}, QDir::Files, QDir::Name);
        if (files.isEmpty()) return false;
        const QString folder = root.path() + "/program";
        for (const char* sub : {"/DATA/Kurse", "/DATA/PORTFOLIOS", "/DATA/STOCKWATCHER", "/Auswertungen"})
            QDir().mkpath(folder + sub);
        QDir().mkpath(root.path() + "/config");
        for (int copy = 0; copy < kCopies; ++copy)
            for (const QString& file : files) {
                const QString symbol = file.chopped(4) + (copy == 0 ? QString() : QStringLiteral("_C%1").arg(copy));
                QFile::copy(data + "/DATA/Kurse/" + file, folder + "/DATA/Kurse/" + symbol + ".csv");
                all << symbol;
                if (copy == 0) base << symbol;
            }
        writeList(folder + "/DATA/PORTFOLIOS/^BENCH.List", all);
        writeList(folder + "/DATA/PORTFOLIOS/^BASE.List", base);
        // The shipped trading systems.
        const QString shipped = QStringLiteral(KV_SHIPPED_DATA "/DATA/HANDELS_SIM");
        for (const QString& category : QDir(shipped).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir().mkpath(folder + "/DATA/HANDELS_SIM/" + category);
            for (const QString& sim : QDir(shipped + "/" + category).entryList({"*.SIM"}, QDir::Files))
                QFile::copy(shipped + "/" + category + "/" + sim, folder + "/DATA/HANDELS_SIM/" + category + "/" + sim);
        }
        // Five watchlists of 100 entries each.
        for (int w = 0; w < kCopies; ++w) {
            QStringList lines;
            for (int k = 0; k < base.size(); ++k) {
                const QString symbol = all[w * base.size() + k];
                lines << symbol + "," + symbol + "," + watchIndicator(k) + ",30,70";
            }
            writeList(folder + QStringLiteral("/DATA/STOCKWATCHER/Liste%1.List").arg(w), lines);
        }

        bench::ensureCoreApplication();
        platform::PlatformServices services;
        services.messageBoxes = std::make_unique<YesBoxes>();
        services.launcher = std::make_unique<bench::NoLauncher>();
        services.clock = std::make_unique<platform::SystemClock>();
        program = std::make_unique<ProgramModules>(std::move(services), folder, root.path() + "/config");
        program->indicatorSettings.Load_Indicator_Settings();
        // The chart's share and width: AAPL over its whole history for the optimisers, a
        // 1,000-pixel chart for the table and the export.
        program->priceFiles.Load_Kurse_File_Whole_History(QStringLiteral("AAPL"));
        program->prices.Analysis_Days = program->prices.Days_Loaded;
        return true;
    }

    static QString watchIndicator(int k) {
        static const char* const names[] = {"BOLLINGER-POSITION", "RSI", "KELTNER-POSITION", "STARC-POSITION",
                                            "DONCHIAN-POSITION",  "MACD", "KIRSHENBAUM-POSITION", "CCI",
                                            "ADX",                "CLOSE", "BOLLINGER%B", "WILLIAMS%R"};
        return QString::fromLatin1(names[k % 12]);
    }
    static void writeList(const QString& path, const QStringList& lines) {
        QFile list(path);
        if (list.open(QIODevice::WriteOnly)) list.write((lines.join("\r\n") + "\r\n").toUtf8());
    }
};

BenchProgram& program() {
    static BenchProgram* instance = [] {
        auto* p = new BenchProgram;
        if (!p->prepare()) p->program.reset();
        return p;
    }();
    return *instance;
}

// One batch run of the program: how to run it (with the progress callback the window would
// give), how to give back its kept workers, and what its results are (to compare threads).
struct Scenario {
    std::string name;
    std::function<bool(ProgramModules&, const Progress&)> run;  // false: cancelled
    std::function<void(ProgramModules&)> release;
    std::function<QByteArray(ProgramModules&)> results;
};

// The moving-average crossing, stored systems and portfolio shares included.
tradingsystems::SimulationRecord averagesSystem() {
    tradingsystems::SimulationRecord r = benchsystems::movingAverageCrossing();
    r.Check_RUN_Oszillatoren = r.Check_RUN_Trendfolger = r.Check_RUN_BANDS = r.Check_RUN_PIVOTPOINTS =
        r.Check_RUN_Sonstige = true;
    return r;
}

class ScreenerView final : public screener::FilterRunView {
public:
    explicit ScreenerView(const Progress& progress) : progress_(progress) {}
    QString Label(const QString& name) const override { return labels.value(name, QStringLiteral("0")); }
    void Set_Label(const QString& name, const QString& caption) override { labels.insert(name, caption); }
    void Set_Caption(const QString&) override {}
    void Set_Filter_Enabled(bool) override {}
    std::function<bool(std::size_t, std::size_t)> Start_Progress() override { return progress_; }
    QHash<QString, QString> labels;

private:
    Progress progress_;
};

tradingsystems::OptimiserRanges optimiserGrid() {
    tradingsystems::OptimiserRanges ranges;
    ranges[static_cast<std::size_t>(tradingsystems::OptParameter::BuyPeriod)] = {true, 5, 30};
    ranges[static_cast<std::size_t>(tradingsystems::OptParameter::SellPeriod)] = {true, 20, 45};
    return ranges;
}

std::vector<Scenario> scenarios() {
    using tradingsystems::SimulationRecord;
    std::vector<Scenario> list;
    list.push_back({"Screener500",
                    [](ProgramModules& p, const Progress& progress) {
                        static const screener::FilterSettings settings =
                            benchsystems::fiveIndicatorsEveryShare(screener::kCandlePoolSize);
                        ScreenerView view(progress);
                        screener::ScreenerModules modules = screenerModulesOf(p);
                        return screener::Run_Filter(modules, settings, view);
                    },
                    [](ProgramModules& p) { p.screener.Release_Workers(); },
                    [](ProgramModules& p) {
                        return hashOf(p.screener.results.Filter_Working_List.join(",") + "|" +
                                      QString::number(p.screener.results.CS_Hit.count()));
                    }});
    // The simulation window's Start on AAPL: all stored systems and/or a portfolio.
    const auto simulation = [](const char* name, bool allSystems, const char* portfolio) {
        static std::map<std::string, QString> texts;
        return Scenario{name,
                        [=](ProgramModules& p, const Progress& progress) {
                            SimulationRecord system = averagesSystem();
                            system.Check_RUN_ALL_HS = allSystems;
                            system.Check_RUN_ALL_STOCKS = portfolio != nullptr;
                            if (portfolio) system.Combo_Index = QString::fromLatin1(portfolio);
                            const auto outcome = p.tradingSystems.runner.Run_HS_Simulation(
                                system, QStringLiteral("AAPL"), p.engine,
                                [&](std::size_t done, std::size_t total, const tradingsystems::RunningBacktest&) {
                                    return !progress || progress(done, total);
                                });
                            texts[name] = outcome.HS_Results_CSV;
                            return !outcome.cancelled;
                        },
                        [](ProgramModules& p) { p.tradingSystems.runner.Release_Workers(); },
                        [=](ProgramModules&) { return hashOf(texts[name]); }};
    };
    list.push_back(simulation("PortfolioBacktest500", false, "^BENCH"));
    list.push_back(simulation("AllSystems7x100", true, "^BASE"));
    list.push_back(simulation("AllSystemsOneShare", true, nullptr));
    list.push_back({"Optimiser26x26",
                    [](ProgramModules& p, const Progress& progress) {
                        SimulationRecord system = averagesSystem();
                        system.Combo_Kauf_Parameter_Periode[0] = QStringLiteral("50");
                        system.Combo_Verkauf_Indikator_Periode[0] = QStringLiteral("25");
                        system.Combo_Verkauf_Bedingung[0] = QStringLiteral("Durchstösst von unten");
                        system.Combo_Verkauf_Parameter[0] = QStringLiteral("CLOSE");
                        const auto outcome = p.tradingSystems.optimiser.Run_HS_Optimization(
                            system, QStringLiteral("AAPL"), p.engine, optimiserGrid(), progress);
                        return outcome.end == tradingsystems::OptimisationEnd::Finished;
                    },
                    [](ProgramModules& p) { p.tradingSystems.runner.Release_Workers(); },
                    [](ProgramModules& p) { return hashOf(p.tradingSystems.optimiser.results.HS_Opt_Results_CSV()); }});
    list.push_back({"PeriodSearch_RSI_10_30",
                    [](ProgramModules& p, const Progress& progress) {
                        return !p.optimiser.Optimize_Indicator(1, "RSI", 10, 30, 0, 100, 0, 100, progress).cancelled;
                    },
                    [](ProgramModules& p) { p.optimiser.Release_Workers(); },
                    [](ProgramModules& p) { return hashOf(QString::fromStdString(p.optimiser.Opt_Period_Summary_Text)); }});
    static QByteArray mapBytes;
    list.push_back({"TradingMap_1_50",
                    [](ProgramModules& p, const Progress& progress) {
                        const analyses::TradingMapRun run = analyses::Accumulate_Trading_Maps(p.optimiser, "RSI", 1, 50, progress);
                        const std::vector<float>& cells = run.accumulated.Heatmap_Accumulated_Matrix;
                        mapBytes = QByteArray(reinterpret_cast<const char*>(cells.data()),
                                              static_cast<qsizetype>(cells.size() * sizeof(float)));
                        return !run.outcome.cancelled;
                    },
                    [](ProgramModules& p) { p.optimiser.Release_Workers(); },
                    [](ProgramModules&) { return QCryptographicHash::hash(mapBytes, QCryptographicHash::Sha1).toHex(); }});
    static QString corrText;
    list.push_back({"Correlations100_AllPairs_1000",
                    [](ProgramModules& p, const Progress& progress) {
                        analyses::CorrelationRequest request;
                        request.programFolder = p.files.App_Path();
                        request.symbols = program().base;
                        request.days = 1000;
                        request.workers = &p.analysisWorkers;
                        const analyses::CorrelationRun run = analyses::Run_Corr_2Dim_Shares(request, progress);
                        corrText = run.Corr_Result_Text;
                        return run.status != analyses::CorrelationRun::Status::Cancelled;
                    },
                    [](ProgramModules& p) { p.analysisWorkers.release(); },
                    [](ProgramModules&) { return hashOf(corrText); }});
    list.push_back({"PortfolioTable500",
                    [](ProgramModules& p, const Progress& progress) {
                        p.prices.Analysis_Days = 1000;
                        const auto table = p.portfolioTable.Build_Portfolio_Table(program().all, true, progress);
                        p.prices.Analysis_Days = p.prices.Days_Loaded;
                        return !table.cancelled;
                    },
                    [](ProgramModules& p) { p.portfolioTable.Release_Workers(); },
                    [](ProgramModules& p) { return hashOf(p.portfolioTable.Portfolio_Table_Rows.join("\n")); }});
    static QString analysisText;
    list.push_back({"PortfolioAnalysis100",
                    [](ProgramModules& p, const Progress& progress) {
                        analyses::PortfolioAnalysisRequest request;
                        request.programFolder = p.files.App_Path();
                        request.symbols = program().base;
                        request.user = p.engine;
                        request.analysisDays = 1000;
                        request.workers = &p.analysisWorkers;
                        const analyses::PortfolioAnalysisRun run = analyses::Portfolio_Analysis_Text(request, progress);
                        analysisText = run.text;
                        return !run.cancelled;
                    },
                    [](ProgramModules& p) { p.analysisWorkers.release(); },
                    [](ProgramModules&) { return hashOf(analysisText); }});
    static QString watchValues;
    list.push_back({"Watchlist500",
                    [](ProgramModules& p, const Progress& progress) {
                        static const depot::WatchlistEntries entries = [] {
                            depot::WatchlistEntries e;
                            for (int k = 0; k < program().all.size(); ++k)
                                e.append({program().all[k], program().all[k], BenchProgram::watchIndicator(k), "30", "70"});
                            return e;
                        }();
                        const auto outcome = p.watchEvaluator.Evaluate(entries, 0, -1, progress);
                        QStringList values;
                        for (const depot::WatchResult& r : outcome.results) values << r.Watch_Last_Value_Text;
                        watchValues = values.join(",");
                        return !outcome.cancelled;
                    },
                    [](ProgramModules& p) { p.watchEvaluator.Release_Workers(); },
                    [](ProgramModules&) { return hashOf(watchValues); }});
    static QString treeText;
    list.push_back({"WatchlistTree5x100",
                    [](ProgramModules& p, const Progress& progress) {
                        depot::WatchlistTree tree(p.files, p.watchEvaluator);
                        QStringList texts;
                        for (const PortfolioTreeNode& node : tree.Watchlist_Tree_Nodes(p.texts, progress))
                            texts << node.text;
                        treeText = texts.join("\n");
                        return true;
                    },
                    [](ProgramModules& p) { p.watchEvaluator.Release_Workers(); },
                    [](ProgramModules&) { return hashOf(treeText); }});
    return list;
}

void setThreads(int threads) { qputenv("KV_THREADS", QByteArray::number(threads)); }

// What the table at the end shows, by scenario and column.
std::map<std::string, std::map<std::string, double>>& figures() {
    static std::map<std::string, std::map<std::string, double>> table;
    return table;
}
std::map<std::string, std::map<int, QByteArray>>& resultsByThreads() {
    static std::map<std::string, std::map<int, QByteArray>> table;
    return table;
}

void timeRuns(benchmark::State& state, const Scenario& s, int threads, bool first) {
    BenchProgram& b = program();
    if (!b.program) return state.SkipWithError("KV_SHARED_DATA names no folder with DATA/Kurse");
    ProgramModules& p = *b.program;
    setThreads(threads);
    double total = 0.0, before = 0.0, peak = 0.0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            s.release(p);
            state.ResumeTiming();
        }
        before = benchmem::residentMegabytes();
        benchmem::resetPeak();
        const Clock::time_point start = Clock::now();
        if (!s.run(p, {})) return state.SkipWithError("the run did not finish");
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        peak = std::max(peak, benchmem::peakMegabytes());
    }
    const double ms = total / static_cast<double>(state.iterations());
    const std::string column = std::string(first ? "first" : "warm") + "_" + std::to_string(threads);
    figures()[s.name][column] = ms;
    figures()[s.name]["peak_" + column] = peak;
    // The process's resident memory before the run (the program, the kept workers of the
    // runs before) and its peak during the run.
    state.counters["rss_before_mb"] = before;
    state.counters["peak_mb"] = peak;
    resultsByThreads()[s.name][threads] = s.results(p);
}

// A cancel clicked 40 % into a run of the length the warm run on 8 threads took; the time
// from the click to the end of the run.
void timeCancel(benchmark::State& state, const Scenario& s, bool first) {
    BenchProgram& b = program();
    if (!b.program) return state.SkipWithError("KV_SHARED_DATA names no folder with DATA/Kurse");
    ProgramModules& p = *b.program;
    setThreads(8);
    const double warm = figures()[s.name]["warm_8"];
    double worst = 0.0, sum = 0.0;
    int cancelled = 0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            s.release(p);
            state.ResumeTiming();
        }
        const Clock::time_point start = Clock::now();
        const Clock::time_point click = start + std::chrono::microseconds(static_cast<long long>(warm * 400.0));
        const bool finished = s.run(p, [&](std::size_t, std::size_t) { return Clock::now() < click; });
        const Clock::time_point end = Clock::now();
        if (finished || end < click) continue;  // the run ended before the click
        ++cancelled;
        const double ms = std::chrono::duration<double, std::milli>(end - click).count();
        worst = std::max(worst, ms);
        sum += ms;
    }
    state.counters["cancelled_runs"] = cancelled;
    // -1: every run ended before its progress saw the click (a run shorter than the
    // progress interval); the table shows "ended".
    figures()[s.name][first ? "cancel_first" : "cancel_warm"] = -1.0;
    if (cancelled == 0) return;
    state.counters["cancel_to_end_ms"] = sum / cancelled;
    state.counters["worst_ms"] = worst;
    figures()[s.name][first ? "cancel_first" : "cancel_warm"] = worst;
}

// The table at the end.
void printTable() {
    std::printf("\n%-30s %9s %9s %6s %9s %9s %6s %8s %8s %5s %8s\n", "batch run (ms)", "warm 1", "warm 8", "x", "first 1",
                "first 8", "x", "cancel", "cancel1st", "same", "peakMB8");
    for (const Scenario& s : scenarios()) {
        std::map<std::string, double>& f = figures()[s.name];
        const auto ratio = [&](const char* one, const char* eight) {
            return f[eight] > 0 ? f[one] / f[eight] : 0.0;
        };
        const auto& r = resultsByThreads()[s.name];
        const bool same = r.count(1) && r.count(8) && r.at(1) == r.at(8);
        const auto cancel = [&](const char* column) {
            char text[16];
            if (f[column] < 0) std::snprintf(text, sizeof text, "ended");
            else std::snprintf(text, sizeof text, "%.1f", f[column]);
            return std::string(text);
        };
        std::printf("%-30s %9.1f %9.1f %6.2f %9.1f %9.1f %6.2f %8s %8s %5s %8.0f\n", s.name.c_str(), f["warm_1"],
                    f["warm_8"], ratio("warm_1", "warm_8"), f["first_1"], f["first_8"], ratio("first_1", "first_8"),
                    cancel("cancel_warm").c_str(), cancel("cancel_first").c_str(), same ? "yes" : "NO",
                    std::max(f["peak_first_8"], f["peak_warm_8"]));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // --runs=N: runs timed per figure (3).
    int repeats = 3;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) repeats = std::max(1, std::atoi(argv[i] + 7));
        else argv[kept++] = argv[i];
    }
    argc = kept;
    for (const Scenario& s : scenarios()) {
        for (const int threads : {1, 8})
            benchmark::RegisterBenchmark((s.name + "/warm/threads:" + std::to_string(threads)).c_str(),
                                         [s, threads](benchmark::State& st) { timeRuns(st, s, threads, false); })
                ->Iterations(repeats)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        for (const int threads : {1, 8})
            benchmark::RegisterBenchmark((s.name + "/first/threads:" + std::to_string(threads)).c_str(),
                                         [s, threads](benchmark::State& st) { timeRuns(st, s, threads, true); })
                ->Iterations(repeats)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        for (const bool first : {false, true})
            benchmark::RegisterBenchmark((s.name + (first ? "/cancel_first" : "/cancel")).c_str(),
                                         [s, first](benchmark::State& st) { timeCancel(st, s, first); })
                ->Iterations(repeats)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
