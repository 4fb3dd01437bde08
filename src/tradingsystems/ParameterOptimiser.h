#pragma once
// The parameter optimiser (Run_HS_Optimization): runs a trading system once for every
// combination of its grid (OptimiserGrid.h) and records eight results per run
// (OptimiserResults.h), the best combination and a summary.
//
// It works on copies of the system: the record it is given is never changed, so the
// simulation window keeps its values and its last results. Every combination is a backtest
// of the system with the combination's values on the share the simulation's start button
// would end its run with (the current share, or in portfolio mode the portfolio's last
// share with a price file, whose statistics a portfolio run leaves), run on
// platform::BatchRun with the runner's workers: each thread has its own price series,
// engine and copy of the system, and the results are stored by combination, so the result
// order and the best combination are the same on any number of threads.
#include <QString>
#include <cstddef>
#include <functional>

#include "tradingsystems/OptimiserGrid.h"
#include "tradingsystems/OptimiserResults.h"

class LanguageTexts;
struct IndicatorParameters;
namespace platform {
class MessageBoxService;
}

namespace tradingsystems {

class SimulationRunner;
struct SimulationRecord;

enum class OptimisationEnd {
    NothingChosen,  // no range ticked, or a ticked range without values: message, nothing runs
    TooManyRuns,    // more combinations than kMaxOptimiserRuns: message, nothing runs
    Refused,        // the runner refuses every combination: its message(s), nothing changes
    Declined,       // the time estimate was not accepted: nothing changes
    Cancelled,      // stopped by the progress callback: the runs finished so far are recorded
    Finished,
};

struct OptimisationOutcome {
    OptimisationEnd end = OptimisationEnd::NothingChosen;
    std::size_t combinations = 0;  // of the grid
    std::size_t runs = 0;          // recorded
    bool asked = false;            // the time estimate was asked about
    double estimateSeconds = 0;    // of the runs after the timed ones
    double estimatedAfter = 0;     // the seconds waited when the estimate was made
    double seconds = 0;            // the time the user waited (the estimate question left out)
};

// More runs than this are refused with a message (the results and the list hold every run).
inline constexpr std::size_t kMaxOptimiserRuns = 1000000;
// Runs of the first timed batch for the estimate (at least; whole rounds of the threads);
// the batches grow fourfold until one takes this many seconds of the runs' own time. They
// are spread over the grid (OptimiserTiming.h) and kept.
inline constexpr std::size_t kOptimiserTimingRuns = 10;
inline constexpr double kOptimiserTimingSeconds = 0.05;
// An estimate above this many seconds is asked about.
inline constexpr double kOptimiserQuestionSeconds = 30.0;
// An estimate that is asked about comes from a batch of at least this many seconds: a
// short batch is a few runs per thread, and where runs differ in cost it lasts as long as
// its slowest thread, not as long as its runs' share of a full grid (and a moment of a
// busy machine weighs in it as much).
inline constexpr double kOptimiserSureTimingSeconds = 1.0;

class ParameterOptimiser {
public:
    ParameterOptimiser(SimulationRunner& runner, platform::MessageBoxService& msg, const LanguageTexts& texts);

    // The last optimisation; they outlive the optimiser window.
    OptimiserResults results;

    // Worker threads (0: platform::defaultBatchThreads()) and the progress interval.
    int threads = 0;
    int progressIntervalMs = 50;
    // Seconds on a steady clock; tests replace it to steer the estimate. It is read on the
    // caller's thread, and once per timed batch on the worker that ends the batch's last run
    // (never by two threads at a time).
    std::function<double()> Stopwatch;

    // done and total runs, on the caller's thread; false cancels: the runs under way finish
    // (each is one backtest), no further run starts.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;

    // The optimisation of `system` over the ranges, on `currentSymbol` (the share shown).
    // Messages: the empty choice, too many runs, each refusal of the runner once, each
    // problem of the system once, the estimate question, and the final message with the
    // number of runs, their time and the best combination (after a cancel: the runs made of
    // the runs there were to make, and that the best is of those). `results` change only
    // when runs were made (Cancelled or Finished).
    OptimisationOutcome Run_HS_Optimization(const SimulationRecord& system, const QString& currentSymbol,
                                            const IndicatorParameters& parameters, const OptimiserRanges& ranges,
                                            const Progress& progress = {});

private:
    SimulationRunner& runner_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
};

// The estimate question's text: Msg_Calctime_Text_01, minutes, " Minuten und ", seconds,
// " ", Msg_Calctime_Text_03, CR LF, Msg_Calctime_Text_02 (the estimate rounded to whole
// seconds, halves to even, then split).
QString Opt_Estimate_Question(const LanguageTexts& texts, double estimateSeconds);
// The final message: runs, " HS-Simulationen getestet in ", whole seconds, " ",
// Msg_Calctime_Text_03, the best total result and its combination.
QString Opt_Final_Message(const LanguageTexts& texts, std::size_t runs, double seconds,
                          const OptimiserResults& results);
// The final message of a cancelled optimisation: Msg_Optimisation_Cancelled_Text_01, the
// runs made, _02, the runs of the grid the runner accepts, _03, whole seconds, " ",
// Msg_Calctime_Text_03, CR LF, _04 (the best is of the runs made), CR LF, the best total
// result and its combination.
QString Opt_Cancelled_Message(const LanguageTexts& texts, std::size_t runs, std::size_t total, double seconds,
                              const OptimiserResults& results);
// The best combination's text: "Kauf_Periode=" ... "Verkauf_Parameter=" with CR LF between.
QString Opt_Combination_Text(const SimulationRecord& system);

}  // namespace tradingsystems
