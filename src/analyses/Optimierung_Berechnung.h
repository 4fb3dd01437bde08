#pragma once
// The threshold optimiser (the program's module Optimierung_Berechnung): for the share
// loaded in the display's engine and one indicator, the buy and sell levels and the
// period that would have earned most with the rule "buy when the indicator rises through
// the buy level, sell when it falls through the sell level". Its results stay in the
// object, under the program's names, for the caller to read right after the call.
//
// The application owns one (app.optimiser) over app.engine; the windows of the analyses
// part read it: the optimiser result panel, the optimizer window, the trading map and the
// indicator window's "Beste Transaktionen".
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "analyses/OptimiserBatch.h"
#include "analyses/OptimiserIndicators.h"
#include "analyses/OptimiserRecords.h"
#include "analyses/ThresholdSearch.h"
#include "platform/BatchRun.h"

class IndicatorEngine;

namespace analyses {

// What a command that may run in batch reports besides its results.
struct CommandOutcome {
    bool known = true;       // false: the name is none the optimiser computes (reported once)
    bool cancelled = false;  // the progress callback cancelled the run; the records stay reset
};

class Optimierung_Berechnung : public BacktestResult, public BestPairRecord, public OverallBestRecord {
public:
    explicit Optimierung_Berechnung(IndicatorEngine& engine);
    Optimierung_Berechnung(const Optimierung_Berechnung&) = delete;
    Optimierung_Berechnung& operator=(const Optimierung_Berechnung&) = delete;

    IndicatorEngine& engine() { return engine_; }

    // Shows the information message Msg_Indicator_Not_Available_Header /
    // Msg_Indicator_Not_Available_Text_01; each command calls it at most once, whatever
    // number of periods it runs.
    std::function<void()> Indicator_Not_Available_Step;
    // How calculations reach an engine (tests record them).
    CalculationRunner runner = runEngineCall;
    // Threads of the batch commands (0: one per core).
    platform::BatchOptions batchOptions;
    // Gives back the memory of the batch commands' workers (kept from run to run).
    void Release_Workers() { batch_.release(); }

    // --- The work series and its range ---------------------------------------------------
    // Computes the named indicator (any case) at the period into the engine's work series
    // Selected_Indicator_Series (days 1..Analysis_Days; element 0 held at 0) and sets the
    // range. A name the optimiser does not compute is reported; the work series keeps what
    // it held and its range is computed anew. Returns whether the name was computed.
    bool Calc_Opt_Indicator(std::string_view name, int period);
    float Opt_Indicator_Min = 0.0f;
    float Opt_Indicator_Max = 0.0f;

    // --- One backtest -------------------------------------------------------------------
    // Runs the rule over the work series as it stands and fills the Bt_... results.
    void Backtest_Threshold_System(int buyLevel, int sellLevel);

    // --- The level grid -------------------------------------------------------------------
    // Computes the indicator once and scores every pair of levels: buy levels
    // buyFrom..buyTo, sell levels sellFrom..sellTo (mode 1: both the work series' rounded
    // range). Fills Opt_Profit_Matrix (sized to the grid), the best-pair record Thr_Best_...
    // and Opt_Newest_Indicator_Value; the Bt_... results hold the run of the last pair
    // tried. A name the optimiser does not compute is reported once and nothing is scored
    // (the table and the record are reset). Returns whether the name was computed.
    bool Optimize_Thresholds(int mode, std::string_view name, int period, int buyFrom, int buyTo, int sellFrom,
                             int sellTo);
    ProfitMatrix Opt_Profit_Matrix;
    // The work series at day 1; none when the share is too short for the indicator's value.
    std::optional<float> Opt_Newest_Indicator_Value;
    // Scores the pairs of any level grid (steps other than 1 included) over the work series
    // as it stands and returns the best pair; no record of the module changes.
    GridOutcome Score_Level_Grid(const GridLevels& levels, ProfitMatrix* table = nullptr);
    // False when the latest grid had more than kMaxGridLevels levels a side and was not
    // searched.
    bool Opt_Grid_Searched = true;

    // --- The period search ----------------------------------------------------------------
    // Optimize_Thresholds for every period periodFrom..periodTo, on the worker pool: the
    // overall-best record Opt_Best_... (shareTooShort when no period had a value on the
    // share), Opt_Period_Profit_Pct and Opt_Period_Summary_Text (one line per period). The
    // best-pair record, the range and the newest value are left as the last period's grid
    // leaves them; the display's engine is not touched (its work series, the result table
    // and the Bt_... results keep what they held).
    CommandOutcome Optimize_Indicator(int mode, std::string_view name, int periodFrom, int periodTo, int buyFrom,
                                      int buyTo, int sellFrom, int sellTo, const BatchProgress& progress = {});

    // The level grid of every period periodFrom..periodTo on the worker pool; grids[i]
    // belongs to period periodFrom + i and holds its table when `tables` is set. The best-
    // pair record, the range and the newest value are left as the last period's grid
    // leaves them (with `tables`, Opt_Profit_Matrix too); the display's work series and
    // the Bt_... results keep what they held. A name the optimiser does not compute is
    // reported once and every period scores nothing.
    struct PeriodGrids {
        CommandOutcome outcome;
        std::vector<PeriodGrid> grids;
    };
    PeriodGrids Optimize_Thresholds_Over_Periods(int mode, std::string_view name, int periodFrom, int periodTo,
                                                 int buyFrom, int buyTo, int sellFrom, int sellTo, bool tables,
                                                 const BatchProgress& progress = {});

    int Opt_Period_From = 0;
    int Opt_Period_To = 0;
    // Thr_Best_Profit_Pct of each period of the searches run; a period never tried reads 0.
    std::map<int, float> Opt_Period_Profit_Pct;
    float periodProfitPct(int period) const;
    std::string Opt_Period_Summary_Text;

private:
    // The row of a name the optimiser computes; nullptr (reported once) otherwise.
    const OptimiserIndicator* computableRow(std::string_view name);
    void setRange(const IndicatorRange& range);
    void resetBestPair();

    IndicatorEngine& engine_;
    ThresholdSearch search_;
    // The batch commands' copy of the share and their workers.
    BatchShare batch_{runner};
};

// One line of the period summary:
// "14,12.50,0.08,30,70,45.21,3/1,38.25" (period, result, result per day, buy and sell
// level, last indicator value, wins/losses, mean holding days).
std::string Period_Summary_Line(int period, const BestPairRecord& best);

}  // namespace analyses
