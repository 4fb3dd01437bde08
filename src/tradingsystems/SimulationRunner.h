#pragma once
// The one entry point of every backtest (Run_HS_Simulation): it validates the record,
// then runs the system on the current share, on every share of a portfolio, every stored
// system of the ticked categories on the current share, or every stored system on every
// share of a portfolio, and collects the result text.
//
// Every share is loaded (its whole history) into a price series of the runner's own; the
// portfolio and all-systems modes spread their backtests over worker threads
// (platform::BatchRun), each with its own series and engine, and keep the run order
// whatever the number of threads. The display's share, its engine and Analysis_Days are
// never touched, and the record passed in is not changed.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "tradingsystems/Backtest.h"
#include "tradingsystems/TradingSystemSetup.h"

class FileServices;
class LanguageTexts;
struct IndicatorParameters;
namespace platform {
class Clock;
class MessageBoxService;
}  // namespace platform

namespace tradingsystems {

struct SimulationRecord;
struct BacktestWorker;
struct RecordNumberBox;

// Why a run was refused (each with its message, before anything is computed).
enum class RunRefusal {
    None,
    NotANumber,          // a box the run reads is empty or holds no number it takes (named)
    NotAnOperand,        // an operand box the run reads names no operand (nor a number) (named)
    TooLittleCapital,    // start capital below 1000
    TooMuchCapital,      // start capital above numberlimits::kLargestCapital
    FeeTooLarge,         // a fee per buy or sale above numberlimits::kLargestPrice
    NoPortfolioName,     // portfolio mode with an empty portfolio box
    PortfolioMissing,    // portfolio mode, the list file is missing (or no safe name)
    BuyIndicatorPeriod,  // Combo_Kauf_Indikator_Periode(0) not above 1
    BuyParameterPeriod,  // Combo_Kauf_Parameter_Periode(0) likewise
    AnalysisPeriod,      // Text_Analyse_Zeitraum likewise
};

enum class RunMode { Single, Portfolio, AllSystems, AllSystemsPortfolio };

struct SimulationRunOutcome {
    RunRefusal refusal = RunRefusal::None;
    RunMode mode = RunMode::Single;
    bool cancelled = false;
    // HS_Results_CSV: the trade list (single mode) or the results table; a cancelled run
    // holds the lines of the backtests that finished, in run order.
    QString HS_Results_CSV;
    // The trade record and statistics of the last backtest in run order (empty when it did
    // not run), and its share as the lines name it (the current share in upper case on its
    // own, else the portfolio's last share with a price file; "" when it did not run).
    BacktestResult lastBacktest;
    QString lastShare;
    // The all-systems modes: the stored system of the last backtest (the run list's last
    // system), its file and what the file held when the run read it, once that backtest
    // ran; empty otherwise (a cancelled run that did not reach it, no system to run, the
    // window's own system).
    QString lastSystemPath;
    QString lastSystemText;
    int backtests = 0;                   // backtests that ran
    QStringList Portfolio_Symbols;       // portfolio modes: the entries with a price file
    QStringList systemNames;             // all-systems modes: the run list's file names
    std::vector<SetupProblem> problems;  // reported once each, before the backtests
};

// The backtest a batch run began last, as its progress shows it: the window caption
// (" 3. ABC HS=  2 / 25   <system path>" over a portfolio with every stored system,
// " HS=    <system path>" for the stored systems on the current share, " 3. ABC" for the
// window's system over a portfolio; the share's position in the portfolio counts from 0),
// and its share and system (file name, or the window's own system as the lines name it).
// All empty before the first.
struct RunningBacktest {
    QString caption;
    QString symbol;
    QString system;
};
QString Running_Backtest_Caption(RunMode mode, std::size_t share, const QString& symbol, std::size_t system,
                                 std::size_t systems, const QString& systemPath);

// What the validation of a record found: a refusal with its message (not shown yet), and
// in portfolio mode the portfolio's entries that have a price file.
struct RunCheck {
    RunRefusal refusal = RunRefusal::None;
    QString title;
    QString text;
    QStringList Portfolio_Symbols;
};

class SimulationRunner {
public:
    SimulationRunner(FileServices& files, platform::MessageBoxService& msg, const LanguageTexts& texts,
                     const platform::Clock& clock);
    ~SimulationRunner();
    SimulationRunner(const SimulationRunner&) = delete;
    SimulationRunner& operator=(const SimulationRunner&) = delete;

    // Called on the caller's thread while a batch runs (done and total backtests, and the
    // backtest begun last); false cancels the run. A window shows it in its caption and
    // processes its events there.
    using Progress = std::function<bool(std::size_t done, std::size_t total, const RunningBacktest& running)>;

    // Runs the record's system in the record's mode. `currentSymbol` is the share shown
    // (Label_AktienSymbol); `parameters` the indicator user parameters. `systemName` is the
    // name the lines give the record's own system over a portfolio: the stored system's
    // file name the window's caption names, "" for none ("User-defined").
    SimulationRunOutcome Run_HS_Simulation(const SimulationRecord& record, const QString& currentSymbol,
                                           const IndicatorParameters& parameters, const Progress& progress = {},
                                           const QString& systemName = QString());

    // Worker threads of the batch modes; 0 = platform::defaultBatchThreads().
    int threads = 0;
    // How often the progress is reported, in milliseconds.
    int progressIntervalMs = 50;

    // Gives back the memory of the workers (a later run makes them again).
    void Release_Workers();

    // The checks a run makes before it computes anything, without showing their message:
    // every number box the run reads (Run_Number_Boxes, RecordNumbers.h) holds a number of
    // its form, by the one reading of a box (an empty fee is 0; any other empty box, and a
    // text such as "10,5" in a period, is refused naming the box); every operand box the run
    // reads names an operand of the list or, a parameter, holds a number (RecordOperands.h;
    // "", "½" or "nan" is refused naming the box; a run of every stored system reads none of
    // them); then on those numbers the
    // start capital (at least 1000; above numberlimits::kLargestCapital the too-large message
    // names its box), the fees (above numberlimits::kLargestPrice likewise), the portfolio
    // (its list file and the entries with a price file), the buy indicator's and buy
    // parameter's periods and the analysis period (each above 1).
    RunCheck Check_Record(const SimulationRecord& record) const;
    // A number box as the messages name it (by its objectName): the captions beside it in
    // the trading-system window, which the window sets once its texts are applied.
    QString Box_Name(const QString& objectName) const;
    QHash<QString, QString> Box_Names;
    // The refusal of a box that holds no number of its form (empty, or text such as "10,5"
    // in a period), the message not shown; RunRefusal::None when it holds one.
    RunCheck Check_Number_Box(const SimulationRecord& record, const RecordNumberBox& box) const;

    // The batch workers, for other batch work over the runner's shares (the optimiser):
    // Prepare_Batch_Workers makes room for `count` slots and lets each worker read its
    // share again on its next load; Batch_Worker gives the worker of a slot (made on first
    // use) with the run's user parameters. Each slot is used by one thread at a time.
    void Prepare_Batch_Workers(std::size_t count);
    BacktestWorker& Batch_Worker(std::size_t slot, const IndicatorParameters& parameters);

    // Shows the message of each problem of a system (an operand, condition or stop-loss
    // rule that names nothing).
    void Report_Problems(const std::vector<SetupProblem>& problems);

    // program folder/DATA/Kurse/<SYMBOL>.csv, "" for a symbol that is no safe name.
    QString Price_File_Path(const QString& symbol) const;

private:
    struct Job;
    void runBatch(const Job& job, const IndicatorParameters& parameters, const Progress& progress,
                  SimulationRunOutcome& outcome);

    FileServices& files_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    const platform::Clock& clock_;
    // The workers, one per thread, kept from run to run: an engine is large, and the
    // optimiser runs many backtests. Element 0 is also the single-share modes' worker.
    std::vector<std::unique_ptr<BacktestWorker>> workers_;
};

}  // namespace tradingsystems
