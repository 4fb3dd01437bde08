#include "tradingsystems/ParameterOptimiser.h"

#include <QMap>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/BatchRun.h"
#include "platform/NumberText.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "tradingsystems/BacktestWorker.h"
#include "tradingsystems/OptimiserTiming.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/SimulationRunner.h"

namespace tradingsystems {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What one thread needs: the runner's worker of its slot (price series, engine, backtest
// memory) and its own copy of the system, into which each combination's values go.
struct OptimiserWorker {
    BacktestWorker* backtest = nullptr;
    SimulationRecord system;
};

// The combinations the runner accepts, in loop order, with what their checks found.
struct AcceptedRuns {
    std::vector<std::size_t> combinations;
    std::vector<RunCheck> refusals;  // each message once, in the order first met
    QStringList portfolioSymbols;    // of the accepted combinations (the same for all)
};

// The runner's checks depend on the combination only through the buy period, so each buy
// period is checked once.
AcceptedRuns acceptedRuns(const SimulationRunner& runner, const SimulationRecord& system, const OptimiserGrid& grid) {
    AcceptedRuns accepted;
    QMap<int, bool> checkedPeriods;  // buy period -> accepted (key -1: the system's own text)
    SimulationRecord probe = system;
    for (std::size_t k = 0; k < grid.count(); ++k) {
        const OptCombination combination = grid.combination(k);
        const std::optional<int> period = combination[static_cast<std::size_t>(OptParameter::BuyPeriod)];
        const int key = period ? *period : -1;
        auto found = checkedPeriods.constFind(key);
        if (found == checkedPeriods.constEnd()) {
            OptimiserGrid::Apply(combination, probe);
            RunCheck check = runner.Check_Record(probe);
            const bool ok = check.refusal == RunRefusal::None;
            if (ok) {
                accepted.portfolioSymbols = check.Portfolio_Symbols;
            } else if (std::none_of(accepted.refusals.begin(), accepted.refusals.end(), [&](const RunCheck& seen) {
                           return seen.title == check.title && seen.text == check.text;
                       })) {
                accepted.refusals.push_back(std::move(check));
            }
            found = checkedPeriods.insert(key, ok);
        }
        if (*found) accepted.combinations.push_back(k);
    }
    return accepted;
}

}  // namespace

ParameterOptimiser::ParameterOptimiser(SimulationRunner& runner, platform::MessageBoxService& msg,
                                       const LanguageTexts& texts)
    : Stopwatch(steadySeconds), runner_(runner), msg_(msg), texts_(texts) {}

QString Opt_Combination_Text(const SimulationRecord& s) {
    return QStringLiteral("Kauf_Periode=") + Opt_Parameter_Text(s, OptParameter::BuyPeriod) + kLineEnd +
           QStringLiteral("Verkauf_Periode=") + Opt_Parameter_Text(s, OptParameter::SellPeriod) + kLineEnd +
           QStringLiteral("Kauf_Parameter=") + Opt_Parameter_Text(s, OptParameter::BuyParameter) + kLineEnd +
           QStringLiteral("Verkauf_Parameter=") + Opt_Parameter_Text(s, OptParameter::SellParameter);
}

QString Opt_Estimate_Question(const LanguageTexts& t, double estimateSeconds) {
    const long long whole = platform::roundHalfEven(estimateSeconds);
    return t.Msg_Calctime_Text_01 + QString::number(whole / 60) + QStringLiteral(" Minuten und ") +
           QString::number(whole % 60) + u' ' + t.Msg_Calctime_Text_03 + kLineEnd + t.Msg_Calctime_Text_02;
}

namespace {

QString secondsText(const LanguageTexts& t, double seconds) {
    return QString::number(static_cast<long long>(std::floor(std::max(seconds, 0.0)))) + u' ' + t.Msg_Calctime_Text_03;
}

QString bestText(const OptimiserResults& r) {
    return QStringLiteral("Max. Gewinn: ") + Opt_Result_Text(kOptTotalResultRow, r.Opt_Best_Total) + kLineEnd +
           r.Opt_Best_Combination;
}

}  // namespace

QString Opt_Final_Message(const LanguageTexts& t, std::size_t runs, double seconds, const OptimiserResults& r) {
    return QString::number(runs) + QStringLiteral(" HS-Simulationen getestet in ") + secondsText(t, seconds) +
           kLineEnd + QStringLiteral("Das beste Ergebnis wurde gefunden bei:") + kLineEnd + bestText(r);
}

QString Opt_Cancelled_Message(const LanguageTexts& t, std::size_t runs, std::size_t total, double seconds,
                              const OptimiserResults& r) {
    return t.Msg_Optimisation_Cancelled_Text_01 + QString::number(runs) + t.Msg_Optimisation_Cancelled_Text_02 +
           QString::number(total) + t.Msg_Optimisation_Cancelled_Text_03 + secondsText(t, seconds) + kLineEnd +
           t.Msg_Optimisation_Cancelled_Text_04 + kLineEnd + bestText(r);
}

OptimisationOutcome ParameterOptimiser::Run_HS_Optimization(const SimulationRecord& system,
                                                            const QString& currentSymbol,
                                                            const IndicatorParameters& parameters,
                                                            const OptimiserRanges& ranges, const Progress& progress) {
    const LanguageTexts& t = texts_;
    OptimisationOutcome outcome;
    const OptimiserGrid grid(ranges);
    outcome.combinations = grid.count();
    const bool anyChecked = std::any_of(ranges.begin(), ranges.end(), [](const auto& r) { return r.checked; });
    if (!anyChecked || grid.count() == 0) {
        msg_.Show(t.Msg_No_Optimisation_Criteria_Chosen_Header,
                  t.Msg_No_Optimisation_Criteria_Chosen_Text_01 + kLineEnd + t.Msg_Please_Verify_Selection_Text_01,
                  platform::MsgStyleInformation);
        return outcome;
    }
    if (grid.count() > kMaxOptimiserRuns) {
        outcome.end = OptimisationEnd::TooManyRuns;
        msg_.Show(t.Msg_Calctime_Header,
                  t.Msg_Too_Many_Simulations_Text_01 + QString::number(kMaxOptimiserRuns) +
                      t.Msg_Too_Many_Simulations_Text_02 + kLineEnd + t.Msg_Please_Verify_Selection_Text_01,
                  platform::MsgStyleInformation);
        return outcome;
    }

    // The time the user waits: from here (the check of every combination can take a while
    // on a large grid) to the final message, less the time the boxes on the way are open.
    const double begin = Stopwatch();
    double inBoxes = 0.0;
    const auto showBoxes = [&](const auto& show) {
        const double opened = Stopwatch();
        show();
        inBoxes += Stopwatch() - opened;
    };
    // The window's own system is optimised: stored systems run with their files' values,
    // which no combination changes.
    SimulationRecord base = system;
    base.Check_RUN_ALL_HS = false;
    const AcceptedRuns accepted = acceptedRuns(runner_, base, grid);
    if (!accepted.refusals.empty())
        showBoxes([&] {
            for (const RunCheck& refusal : accepted.refusals)
                msg_.Show(refusal.title, refusal.text, platform::MsgStyleInformation);
        });
    if (accepted.combinations.empty()) {
        outcome.end = OptimisationEnd::Refused;
        return outcome;
    }
    // A portfolio run leaves the statistics of its last share.
    QString share = currentSymbol;
    if (base.Check_RUN_ALL_STOCKS)
        share = accepted.portfolioSymbols.isEmpty() ? QString() : accepted.portfolioSymbols.last();
    const QString path = share.isEmpty() ? QString() : runner_.Price_File_Path(share);

    // The system's problems are the same in every combination: each is shown once.
    SimulationRecord first = base;
    OptimiserGrid::Apply(grid.combination(accepted.combinations.front()), first);
    const std::vector<SetupProblem> problems = Compile_Trading_System(first).problems;
    if (!problems.empty()) showBoxes([&] { runner_.Report_Problems(problems); });

    const std::size_t total = accepted.combinations.size();
    const int wanted = threads > 0 ? threads : platform::defaultBatchThreads();
    const platform::BatchOptions options{threads, progressIntervalMs};
    runner_.Prepare_Batch_Workers(static_cast<std::size_t>(wanted));
    // Each run's figures go straight to their place in the new results (a run has its own
    // elements, so the threads write side by side); the batches give back only whether a
    // run finished. A grid of a million runs holds its figures once; the last
    // optimisation's results stay until the new ones take their place.
    OptimiserResults made;
    Size_Opt_Results(made, total);
    const std::optional<OptParameter> simPar1 = grid.Sim_Par_1();
    std::vector<bool> finished(total, false);
    bool cancelled = false;
    // Every thread's worker is made and holds the share before anything is timed, so the
    // estimate is of runs as the rest of the optimisation makes them.
    platform::BatchRun<int, int>::run(
        static_cast<std::size_t>(wanted),
        [&](std::size_t t) {
            runner_.Batch_Worker(t, parameters).load(path);
            return 0;
        },
        [](int&, std::size_t) { return 0; }, {}, options);
    // Runs the given positions of the accepted combinations; false when cancelled. With
    // `ended`, the stopwatch's reading when the last of them ended, read on the worker that
    // ended it, goes there (none when a cancel left runs out): the window's work on the
    // caller's thread meanwhile (the progress window coming up) is no time of the runs.
    std::size_t done = 0;
    const auto runPositions = [&](const std::vector<std::size_t>& positions, std::optional<double>* ended) {
        std::atomic<std::size_t> ran{0};
        const auto batch = platform::BatchRun<OptimiserWorker, bool>::run(
            positions.size(),
            [&](std::size_t t) {
                return OptimiserWorker{&runner_.Batch_Worker(t, parameters), base};
            },
            [&](OptimiserWorker& worker, std::size_t item) {
                const std::size_t position = positions[item];
                const OptCombination combination = grid.combination(accepted.combinations[position]);
                OptimiserGrid::Apply(combination, worker.system);
                worker.backtest->load(path);
                Set_Opt_Run(made, position,
                            Opt_Run_Figures(worker.backtest->run(Compile_Trading_System(worker.system)).statistics),
                            simPar1 ? combination[static_cast<std::size_t>(*simPar1)] : std::nullopt);
                if (ran.fetch_add(1, std::memory_order_acq_rel) + 1 == positions.size() && ended)
                    *ended = Stopwatch();
                return true;
            },
            progress ? Progress([&](std::size_t count, std::size_t) { return progress(done + count, total); })
                     : Progress(),
            options);
        for (std::size_t item = 0; item < batch.results.size(); ++item)
            if (batch.results[item]) finished[positions[item]] = true;
        done += positions.size();
        return !batch.cancelled;
    };

    // Runs are timed for the estimate of the others, in batches that grow until one takes
    // long enough to show the pace of the runs (a few runs take less time than starting
    // them), and an estimate that is asked about comes from a batch of
    // kOptimiserSureTimingSeconds at least; the timed runs are kept. Each batch is whole rounds of the threads and spread
    // over the grid (OptimiserTiming.h), so its pace is that of the runs the rest makes.
    OptRunOrder order(total);
    for (std::size_t size = Opt_First_Timed_Runs(kOptimiserTimingRuns, static_cast<std::size_t>(wanted));
         !cancelled && done < total; size *= 4) {
        const std::vector<std::size_t> timed = order.Next_Timed(size);
        std::optional<double> ended;
        const double start = Stopwatch();
        cancelled = !runPositions(timed, &ended);
        const double took = (ended ? *ended : Stopwatch()) - start;
        const double estimate = took / static_cast<double>(timed.size()) * static_cast<double>(total - done);
        const bool sure =
            took >= kOptimiserTimingSeconds && (estimate <= kOptimiserQuestionSeconds || took >= kOptimiserSureTimingSeconds);
        if (sure || done == total) {
            outcome.estimateSeconds = estimate;
            break;
        }
    }
    const double waited = Stopwatch() - begin - inBoxes;
    outcome.estimatedAfter = waited;
    if (!cancelled && outcome.estimateSeconds > kOptimiserQuestionSeconds) {
        outcome.asked = true;
        if (msg_.Show(t.Msg_Calctime_Header, Opt_Estimate_Question(t, outcome.estimateSeconds),
                      platform::MsgStyleQuestionYesNo) != platform::MsgAnswerYes) {
            outcome.end = OptimisationEnd::Declined;
            return outcome;
        }
    }
    const double resumed = Stopwatch();
    if (!cancelled && done < total) cancelled = !runPositions(order.Rest(), nullptr);

    // The runs in loop order; a cancelled optimisation keeps those before the first run
    // that did not finish.
    std::size_t recorded = 0;
    while (recorded < total && finished[recorded]) ++recorded;
    Keep_First_Opt_Runs(made, recorded);
    made.Opt_Share = share;
    SimulationRecord run = base;
    for (std::size_t pos = 0; pos < recorded; ++pos) {
        // Ties keep the earlier combination; a result must beat 0 to count.
        const double totalResult = made.Opt_Result_Total[pos];
        if (totalResult > made.Opt_Best_Total) {
            made.Opt_Best_Total = totalResult;
            OptimiserGrid::Apply(grid.combination(accepted.combinations[pos]), run);
            made.Opt_Best_Combination = Opt_Combination_Text(run);
        }
    }
    Finish_Opt_Results(made);
    OptimiserResults& r = results;
    r = std::move(made);
    outcome.runs = static_cast<std::size_t>(r.HS_Opt_Run_Count);
    outcome.end = cancelled ? OptimisationEnd::Cancelled : OptimisationEnd::Finished;
    outcome.seconds = waited + (Stopwatch() - resumed);
    // A cancelled optimisation says so: its best is the best of the runs made, not of the grid.
    msg_.Show(QString::fromLatin1(platform::kProductName),
              cancelled ? Opt_Cancelled_Message(t, outcome.runs, total, outcome.seconds, r)
                        : Opt_Final_Message(t, outcome.runs, outcome.seconds, r),
              0);
    return outcome;
}

}  // namespace tradingsystems
