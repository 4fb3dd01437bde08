#include "tradingsystems/SimulationRunner.h"

#include <atomic>
#include <optional>

#include "marketdata/ListFiles.h"
#include "platform/BatchRun.h"
#include "platform/NameValidator.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"
#include "shell/NumberTooLargeMessage.h"
#include "tradingsystems/BacktestWorker.h"
#include "tradingsystems/NumberTexts.h"
#include "tradingsystems/RecordNumbers.h"
#include "tradingsystems/RecordOperands.h"
#include "tradingsystems/SimCategories.h"
#include "tradingsystems/SimFile.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/SimulationResults.h"

namespace tradingsystems {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

struct ItemResult {
    QString line;
    std::optional<BacktestResult> full;  // kept for the last backtest in run order only
};

}  // namespace

// The backtests of a run: every system on every share.
struct SimulationRunner::Job {
    RunMode mode = RunMode::Single;
    std::vector<TradingSystemSetup> setups;
    QStringList systemNames;  // column 1 of each system's lines
    QStringList systemPaths;  // each stored system's file ("" for the window's own)
    QStringList systemTexts;  // what each stored system's file held when the run read it
    QStringList symbols;      // column 2 of each share's lines
    QStringList paths;        // each share's price file
};

QString Running_Backtest_Caption(RunMode mode, std::size_t share, const QString& symbol, std::size_t system,
                                 std::size_t systems, const QString& systemPath) {
    const QString position = Signed_Text(static_cast<long long>(share)) + QStringLiteral(". ") + symbol;
    switch (mode) {
        case RunMode::AllSystemsPortfolio:
            return position + QStringLiteral(" HS= ") + Signed_Text(static_cast<long long>(system + 1)) +
                   QStringLiteral(" /") + Signed_Text(static_cast<long long>(systems)) + QStringLiteral("   ") +
                   systemPath;
        case RunMode::AllSystems:
            return QStringLiteral(" HS=    ") + systemPath;
        case RunMode::Portfolio:
            return position;
        case RunMode::Single:
            break;
    }
    return QString();
}

SimulationRunner::SimulationRunner(FileServices& files, platform::MessageBoxService& msg, const LanguageTexts& texts,
                                   const platform::Clock& clock)
    : Box_Names(Record_Box_Names({})), files_(files), msg_(msg), texts_(texts), clock_(clock) {}

QString SimulationRunner::Box_Name(const QString& objectName) const { return Box_Names.value(objectName, objectName); }

RunCheck SimulationRunner::Check_Number_Box(const SimulationRecord& record, const RecordNumberBox& box) const {
    RunCheck check;
    if (Record_Box_Number(record, box)) return check;
    const BoxRefusal refusal = Box_Number_Refusal(Record_Field(box.objectName)->get(record), NumberBoxRule{box.form},
                                                  Box_Name(box.objectName), texts_);
    check.refusal = RunRefusal::NotANumber;
    check.title = refusal.header;
    check.text = refusal.prompt;
    return check;
}

SimulationRunner::~SimulationRunner() = default;

void SimulationRunner::Release_Workers() { workers_.clear(); }

void SimulationRunner::Prepare_Batch_Workers(std::size_t count) {
    if (workers_.size() < count) workers_.resize(count);
    for (auto& worker : workers_)
        if (worker) worker->loaded = false;
}

BacktestWorker& SimulationRunner::Batch_Worker(std::size_t slot, const IndicatorParameters& parameters) {
    if (workers_.size() <= slot) workers_.resize(slot + 1);
    std::unique_ptr<BacktestWorker>& worker = workers_[slot];
    if (!worker)
        worker = std::make_unique<BacktestWorker>(parameters);
    else
        static_cast<IndicatorParameters&>(worker->engine) = parameters;
    return *worker;
}

QString SimulationRunner::Price_File_Path(const QString& symbol) const {
    if (!platform::isSafeName(symbol)) return QString();
    return files_.App_Path() + QStringLiteral("/DATA/Kurse/") + symbol.toUpper() + QStringLiteral(".csv");
}

RunCheck SimulationRunner::Check_Record(const SimulationRecord& r) const {
    const LanguageTexts& t = texts_;
    RunCheck check;
    // Every box the run reads is read once, as the backtest will read it; a box that holds
    // no number of its form is named, never read as another number.
    QHash<QString, double> numbers;
    for (const RecordNumberBox& box : Run_Number_Boxes(r)) {
        const std::optional<double> number = Record_Box_Number(r, box);
        if (!number) return Check_Number_Box(r, box);
        numbers.insert(box.objectName, *number);
    }
    // A condition whose operand names nothing would never hold: the run would show a result
    // of a system the user never typed. A run of every stored system reads none of the
    // window's operands (each system's problems are said once, as before).
    for (const RecordOperandBox& box : r.Check_RUN_ALL_HS ? std::vector<RecordOperandBox>() : Run_Operand_Boxes(r)) {
        if (Operand_Box_Holds_Entry(r, box)) continue;
        check.refusal = RunRefusal::NotAnOperand;
        check.title = t.Msg_Box_Not_An_Operand_Header;
        check.text =
            Operand_Box_Refusal(t, Box_Name(box.objectName), Record_Field(box.objectName)->get(r), box.takesNumber);
        return check;
    }
    const auto refuse = [&check](RunRefusal refusal, const QString& title, const QString& first,
                                 const QString& second) {
        check.refusal = refusal;
        check.title = title;
        check.text = first + kLineEnd + second;
        return check;
    };
    const double capital = numbers.value(QStringLiteral("TXT_Startkapital"));
    if (capital < 1000.0)
        return refuse(RunRefusal::TooLittleCapital, t.Msg_To_Little_Capital_Header, t.Msg_To_Little_Capital_Text_01,
                      t.Msg_To_Little_Capital_Text_02);
    const auto tooLarge = [&](RunRefusal refusal, const char* box, double largest) {
        check.refusal = refusal;
        check.title = t.Msg_Number_Too_Large_Header;
        check.text = Number_Too_Large_Prompt(t, Box_Name(QString::fromUtf8(box)), largest);
        return check;
    };
    // A capital beyond any private investor's would only give results too long to show.
    if (capital > numberlimits::kLargestCapital)
        return tooLarge(RunRefusal::TooMuchCapital, "TXT_Startkapital", numberlimits::kLargestCapital);
    // A fee beyond any broker's buys no share and books an end capital far below zero.
    for (const char* fee : {"Text_HS_KAUFGebühr", "Text_HS_VERKAUFGebühr"})
        if (numbers.value(QString::fromUtf8(fee)) > numberlimits::kLargestPrice)
            return tooLarge(RunRefusal::FeeTooLarge, fee, numberlimits::kLargestPrice);
    if (r.Check_RUN_ALL_STOCKS) {
        const QString name = r.Combo_Index.trimmed();
        if (name.isEmpty())
            return refuse(RunRefusal::NoPortfolioName, t.Msg_Portfolio_Does_Not_Exist_Header,
                          t.Msg_Portfolio_Does_Not_Exist_Text_02, t.Msg_Wrong_Entry_Text_02);
        const QString list = files_.App_Path() + QStringLiteral("/DATA/PORTFOLIOS/") + name + QStringLiteral(".List");
        if (!platform::isSafeName(name) || !files_.File_Exists(list))
            return refuse(RunRefusal::PortfolioMissing, t.Msg_Portfolio_Does_Not_Exist_Header,
                          t.Msg_Portfolio_Does_Not_Exist_Text_01 + name, t.Msg_Wrong_Entry_Text_02);
        for (const QString& entry : marketdata::readListFile(files_, list))
            if (files_.File_Exists(Price_File_Path(entry))) check.Portfolio_Symbols.append(entry);
    }
    if (numbers.value(QStringLiteral("Combo_Kauf_Indikator_Periode_0")) <= 1.0)
        return refuse(RunRefusal::BuyIndicatorPeriod, t.Msg_Wrong_Entry_Header,
                      t.Msg_Invalid_Buy_Periode_Indikator_Text_01, t.Msg_Wrong_Entry_Text_02);
    if (numbers.value(QStringLiteral("Combo_Kauf_Parameter_Periode_0")) <= 1.0)
        return refuse(RunRefusal::BuyParameterPeriod, t.Msg_Wrong_Entry_Header,
                      t.Msg_Invalid_Buy_Periode_Parameter_Text_01, t.Msg_Wrong_Entry_Text_02);
    if (numbers.value(QStringLiteral("Text_Analyse_Zeitraum")) <= 1.0)
        return refuse(RunRefusal::AnalysisPeriod, t.Msg_Wrong_Entry_Header, t.Msg_Invalid_Stockdays_Amount_Text_01,
                      t.Msg_Wrong_Entry_Text_02);
    return check;
}

void SimulationRunner::Report_Problems(const std::vector<SetupProblem>& problems) {
    const LanguageTexts& t = texts_;
    for (const SetupProblem& p : problems) {
        if (p.kind == SetupProblem::Kind::UnknownStopLossType)
            msg_.Show(t.Msg_Invalid_Stop_Loss_Header,
                      t.Msg_Invalid_Stop_Loss_Text_01 + kLineEnd + t.Msg_Please_Verify_Selection_Text_01,
                      platform::MsgStyleInformation);
        else
            msg_.Show(t.Msg_Wrong_Entry_Header,
                      t.Msg_Wrong_Entry_Text_01 + p.text + kLineEnd + t.Msg_Wrong_Entry_Text_02,
                      platform::MsgStyleInformation);
    }
}

SimulationRunOutcome SimulationRunner::Run_HS_Simulation(const SimulationRecord& record, const QString& currentSymbol,
                                                         const IndicatorParameters& parameters,
                                                         const Progress& progress, const QString& systemName) {
    SimulationRunOutcome outcome;
    RunCheck check = Check_Record(record);
    outcome.Portfolio_Symbols = std::move(check.Portfolio_Symbols);
    if (check.refusal != RunRefusal::None) {
        msg_.Show(check.title, check.text, platform::MsgStyleInformation);
        outcome.refusal = check.refusal;
        return outcome;
    }

    Job job;
    if (record.Check_RUN_ALL_HS) {
        // Each stored system runs with what its file holds and the window's capital, fees,
        // period and exit; the window's own system stays as it is.
        const SimFileListing listing = List_HS_SIM_Files(files_, record);
        for (const QString& path : listing.HS_Run_List_Paths) {
            SimulationRecord system = record;
            job.systemTexts.append(files_.Read_Whole_File(path));
            Read_SIM_File_Text(job.systemTexts.back(), system);
            job.setups.push_back(Compile_Trading_System(system));
        }
        job.systemNames = listing.HS_Run_List_Names;
        job.systemPaths = listing.HS_Run_List_Paths;
        outcome.systemNames = listing.HS_Run_List_Names;
    } else {
        job.setups.push_back(Compile_Trading_System(record));
        // The window's own system under the name its caption gives it; without a stored
        // system's name, "User-defined".
        job.systemNames.append(systemName.isEmpty() ? QStringLiteral("User-defined") : systemName);
        job.systemPaths.append(QString());
    }
    if (record.Check_RUN_ALL_STOCKS) {
        job.symbols = outcome.Portfolio_Symbols;
    } else {
        job.symbols.append(currentSymbol.toUpper());
    }
    for (const QString& symbol : job.symbols) job.paths.append(Price_File_Path(symbol));
    outcome.mode = record.Check_RUN_ALL_HS
                       ? (record.Check_RUN_ALL_STOCKS ? RunMode::AllSystemsPortfolio : RunMode::AllSystems)
                       : (record.Check_RUN_ALL_STOCKS ? RunMode::Portfolio : RunMode::Single);
    job.mode = outcome.mode;

    for (const TradingSystemSetup& setup : job.setups)
        for (const SetupProblem& p : setup.problems)
            if (std::find(outcome.problems.begin(), outcome.problems.end(), p) == outcome.problems.end())
                outcome.problems.push_back(p);
    Report_Problems(outcome.problems);

    if (outcome.mode == RunMode::Single) {
        // The share shown, read again from its file.
        BacktestWorker& worker = Batch_Worker(0, parameters);
        worker.load(job.paths[0], true);
        outcome.lastBacktest = worker.run(job.setups[0]);
        outcome.lastShare = job.symbols[0];
        outcome.backtests = 1;
        outcome.HS_Results_CSV = Trade_List_Text(outcome.lastBacktest);
        return outcome;
    }
    outcome.HS_Results_CSV = Results_Table_Header() + kLineEnd;
    runBatch(job, parameters, progress, outcome);
    return outcome;
}

void SimulationRunner::runBatch(const Job& job, const IndicatorParameters& parameters, const Progress& progress,
                                SimulationRunOutcome& outcome) {
    const std::size_t systems = job.setups.size();
    const std::size_t shares = static_cast<std::size_t>(job.paths.size());
    const std::size_t count = systems * shares;
    const QDate today = clock_.today();
    // The backtests run share by share (backtest b is system b % systems on share
    // b / systems); the lines follow the run order, system by system.
    const auto runIndex = [&](std::size_t backtest) {
        return (backtest % systems) * shares + backtest / systems;
    };
    // A thread takes a share with a group of its systems at a time: every thread that
    // takes a share has to read it and compute its indicators again, so a share goes to
    // one thread whole when there are shares enough for every thread, and a run over few
    // shares splits their systems only into groups of some size (a handful of systems on
    // one share would otherwise cost more on many threads than on one).
    const int wanted = threads > 0 ? threads : platform::defaultBatchThreads();
    constexpr std::size_t kMinGroup = 4;
    const std::size_t perThread = (count + static_cast<std::size_t>(wanted) - 1) / static_cast<std::size_t>(wanted);
    const std::size_t group =
        shares >= static_cast<std::size_t>(wanted) ? systems : std::min(systems, std::max(kMinGroup, perThread));
    const std::size_t groupsPerShare = group > 0 ? (systems + group - 1) / group : 0;
    const std::size_t items = shares * groupsPerShare;
    // Each thread takes a worker of its own; what a worker loaded in an earlier run is read
    // again, since the file may have changed.
    Prepare_Batch_Workers(static_cast<std::size_t>(wanted));
    std::atomic<std::size_t> nextWorker{0};
    std::atomic<std::size_t> done{0};
    // The backtest begun last (+1; 0 before the first) for the progress; shares are handed
    // out in order, so the highest begun is close to the last.
    std::atomic<std::size_t> begun{0};
    const auto reported = [&](std::size_t, std::size_t) {
        RunningBacktest running;
        if (const std::size_t last = begun.load(std::memory_order_relaxed); last > 0) {
            const std::size_t system = (last - 1) % systems, share = (last - 1) / systems;
            running.symbol = job.symbols[static_cast<qsizetype>(share)];
            running.system = job.systemNames[static_cast<qsizetype>(system)];
            running.caption = Running_Backtest_Caption(job.mode, share, running.symbol, system, systems,
                                                       job.systemPaths[static_cast<qsizetype>(system)]);
        }
        return progress(done.load(std::memory_order_relaxed), count, running);
    };
    using Worker = BacktestWorker*;
    using Lines = std::vector<ItemResult>;
    const auto batch = platform::BatchRun<Worker, Lines>::run(
        items, [&] { return &Batch_Worker(nextWorker++, parameters); },
        [&](Worker& worker, std::size_t item) {
            const std::size_t share = item / groupsPerShare;
            const std::size_t first = (item % groupsPerShare) * group;
            const std::size_t last = std::min(systems, first + group);
            worker->load(job.paths[static_cast<qsizetype>(share)]);
            Lines lines;
            lines.reserve(last - first);
            for (std::size_t system = first; system < last; ++system) {
                const std::size_t backtest = share * systems + system;
                for (std::size_t seen = begun.load(std::memory_order_relaxed);
                     seen < backtest + 1 &&
                     !begun.compare_exchange_weak(seen, backtest + 1, std::memory_order_relaxed);) {
                }
                ItemResult result;
                BacktestResult run = worker->run(job.setups[system]);
                result.line = Result_Line(job.systemNames[static_cast<qsizetype>(system)],
                                          job.symbols[static_cast<qsizetype>(share)], run, today,
                                          job.mode == RunMode::Portfolio);
                if (runIndex(backtest) == count - 1) result.full = std::move(run);
                lines.push_back(std::move(result));
                done.fetch_add(1, std::memory_order_relaxed);
            }
            return lines;
        },
        progress ? platform::BatchRun<Worker, Lines>::Progress(reported) : platform::BatchRun<Worker, Lines>::Progress(),
        platform::BatchOptions{threads, progressIntervalMs});

    std::vector<const ItemResult*> ordered(count, nullptr);
    for (std::size_t item = 0; item < items; ++item) {
        if (!batch.results[item]) continue;
        const std::size_t first = (item / groupsPerShare) * systems + (item % groupsPerShare) * group;
        for (std::size_t k = 0; k < batch.results[item]->size(); ++k)
            ordered[runIndex(first + k)] = &(*batch.results[item])[k];
    }
    for (const ItemResult* result : ordered) {
        if (!result) continue;
        outcome.HS_Results_CSV += result->line;
        ++outcome.backtests;
        if (!result->full) continue;
        outcome.lastBacktest = *result->full;
        outcome.lastShare = job.symbols.back();
        // The run's last backtest is the last system's (on the last share).
        if (!job.systemTexts.isEmpty()) {
            outcome.lastSystemPath = job.systemPaths.back();
            outcome.lastSystemText = job.systemTexts.back();
        }
    }
    outcome.cancelled = batch.cancelled;
}

}  // namespace tradingsystems
