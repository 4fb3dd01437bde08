#pragma once
// What an optimisation records: eight results of every run, in run order, with their
// maximum, minimum, mean and standard deviation, the "Sim-Par 1" value of each run and the
// best combination. The values live in the simulation module for the program run, so the
// optimiser window's chart, summary and list redraw from them after the window was closed
// and opened again. The results are the backtests' own double-precision figures, so every
// figure of the list, the summary and the final message is the one the trading-system
// window shows for the same parameters, to the cent. The result text (one line per run) is
// made from them when asked for: a million runs take 69 megabytes as numbers and five
// times that as text.
#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tradingsystems {

struct HS_Statistics;

struct OptimiserResults {
    // One element per recorded run, in run order.
    std::vector<double> Opt_Result_Pct_Per_Day;
    std::vector<double> Opt_Result_Total;
    std::vector<double> Opt_Result_Profit_Factor;
    std::vector<double> Opt_Result_Avg_Trade_Days;
    std::vector<double> Opt_Result_Max_Drawdown;
    std::vector<double> Opt_Result_Result_To_Drawdown;
    std::vector<double> Opt_Result_Expectancy;
    std::vector<double> Opt_Result_Opportunity_Factor;
    // Runs whose profit factor has no finite value (no losing trade): their element of
    // Opt_Result_Profit_Factor holds 0 and takes no part in the minimum, mean and
    // deviation; they rank above every finite factor, so the maximum is then none as well.
    // The maximum and minimum fields keep the finite values. One byte per run (not a bit),
    // so each thread of an optimisation writes its own runs.
    std::vector<std::uint8_t> Opt_Result_Profit_Factor_Unbounded;

    double Opt_Max_Pct_Per_Day = 0, Opt_Min_Pct_Per_Day = 0, Opt_Mean_Pct_Per_Day = 0, Opt_SD_Pct_Per_Day = 0;
    double Opt_Max_Total = 0, Opt_Min_Total = 0, Opt_Mean_Total = 0, Opt_SD_Total = 0;
    double Opt_Max_Profit_Factor = 0, Opt_Min_Profit_Factor = 0, Opt_Mean_Profit_Factor = 0, Opt_SD_Profit_Factor = 0;
    double Opt_Max_Avg_Trade_Days = 0, Opt_Min_Avg_Trade_Days = 0, Opt_Mean_Avg_Trade_Days = 0,
           Opt_SD_Avg_Trade_Days = 0;
    double Opt_Max_Drawdown = 0, Opt_Min_Drawdown = 0, Opt_Mean_Drawdown = 0, Opt_SD_Drawdown = 0;
    double Opt_Max_Result_To_Drawdown = 0, Opt_Min_Result_To_Drawdown = 0, Opt_Mean_Result_To_Drawdown = 0,
           Opt_SD_Result_To_Drawdown = 0;
    double Opt_Max_Expectancy = 0, Opt_Min_Expectancy = 0, Opt_Mean_Expectancy = 0, Opt_SD_Expectancy = 0;
    double Opt_Max_Opportunity_Factor = 0, Opt_Min_Opportunity_Factor = 0, Opt_Mean_Opportunity_Factor = 0,
           Opt_SD_Opportunity_Factor = 0;

    // The "Sim-Par 1" value of every run: the value of the innermost ticked range whose
    // bounds differ (kNoSimPar1: none, the column stays empty).
    static constexpr std::int32_t kNoSimPar1 = std::numeric_limits<std::int32_t>::min();
    std::vector<std::int32_t> Opt_Sim_Par_1;

    // Runs of the last optimisation (0 before the first).
    int HS_Opt_Run_Count = 0;
    // The header line and one line per run, each ended by CR LF (empty before the first).
    QString HS_Opt_Results_CSV() const;
    // Whether an optimisation started (the result text has its header line).
    bool Opt_Started = false;
    // The highest total result above 0 (the run's own, as the list holds it) and its
    // combination's text ("Kauf_Periode=10" CR LF ...); 0 and "" when no run beat 0.
    double Opt_Best_Total = 0;
    QString Opt_Best_Combination;
    // The share every run was made on (the current share, or in portfolio mode the
    // portfolio's last share with prices): the window names it beside the results, which
    // stay when another share is drawn.
    QString Opt_Share;
};

// One of the eight results, in the order of the list's columns, the summary's rows and
// the statistics.
struct OptResultRow {
    double HS_Statistics::*statistic;  // what a run records
    std::vector<double> OptimiserResults::*values;
    double OptimiserResults::*maximum;
    double OptimiserResults::*minimum;
    double OptimiserResults::*mean;
    double OptimiserResults::*stdDev;
    double maximumStart;                // the value the maximum starts from
    const char* columnCaption;          // the list's column
    const char* format;                 // display pattern
    const char* summaryCaption;         // the summary row's caption
    std::array<const char*, 4> labels;  // the summary's maximum, minimum, mean, std.-dev. labels
    // The result's runs without a finite value (only the profit factor has them).
    bool HS_Statistics::*unbounded = nullptr;
    std::vector<std::uint8_t> OptimiserResults::*unboundedRuns = nullptr;
};
inline constexpr std::size_t kOptResultCount = 8;
// The row of the total result, by which the best combination is chosen.
inline constexpr std::size_t kOptTotalResultRow = 1;
const std::array<OptResultRow, kOptResultCount>& Opt_Result_Rows();

// Every minimum starts here.
inline constexpr double kOptMinimumStart = 10000000.0;

// "Sim-Par 1,Erg./TradeTag,Gesamt-Ergebnis,..." (without line end).
QString Opt_Results_Header();

// A new optimisation: no run, the result text's header line, every maximum and minimum at
// its start value, no best combination (the memory of a larger one given back).
void Start_Opt_Results(OptimiserResults& results);
// A new optimisation with a place for each of `runs` runs, which Set_Opt_Run fills: the
// threads of an optimisation write each run into its place, so a grid of a million runs
// holds its figures once, never a copy of them.
void Size_Opt_Results(OptimiserResults& results, std::size_t runs);
// Keeps the first `runs` runs (those before the first a cancel left out).
void Keep_First_Opt_Runs(OptimiserResults& results, std::size_t runs);
// The eight results of one run, in row order, as the backtest made them; a result without
// a finite value is marked (its value is 0).
struct OptRunFigures {
    std::array<double, kOptResultCount> values{};
    std::array<bool, kOptResultCount> unbounded{};
    double& operator[](std::size_t i) { return values[i]; }
    double operator[](std::size_t i) const { return values[i]; }
};
OptRunFigures Opt_Run_Figures(const HS_Statistics& statistics);
// Puts one run's eight results and its "Sim-Par 1" value into place `run`; touches nothing
// of another run.
void Set_Opt_Run(OptimiserResults& results, std::size_t run, const OptRunFigures& figures,
                 std::optional<int> simPar1Value);
// Records one run as the next.
void Record_Opt_Run(OptimiserResults& results, const OptRunFigures& figures, std::optional<int> simPar1Value);
// The columns of the result text and of the window's list: "Sim-Par 1", then the eight
// results (OptimiserResultList.h gives their texts).
inline constexpr int kOptResultColumns = 1 + static_cast<int>(kOptResultCount);
// Sets the eight means and standard deviations over the first `count` runs (sample
// standard deviation; 0 for one run; mean and deviation 0 for none), each over the runs
// with a finite value.
void Calc_HS_Opt_Result_Stats(OptimiserResults& results, int count);
// The end of an optimisation: HS_Opt_Run_Count, each result's maximum and minimum (from
// their start values, over the runs with a finite value) and the statistics. An
// optimisation that recorded no run shows 0 for every maximum and minimum instead of their
// start values.
void Finish_Opt_Results(OptimiserResults& results);

// Whether run k of the result has no finite value.
bool Opt_Result_Unbounded(const OptimiserResults& results, std::size_t result, std::size_t k);
// The text of result `result` (an index of Opt_Result_Rows()) with the value `value`, as
// the list and the summary show it.
QString Opt_Result_Text(std::size_t result, double value);
// The 32 summary labels: objectName and text (maximum, minimum, mean, deviation of each
// result, in its format). A result with runs without a finite value shows "N/A" as its
// maximum, and as minimum, mean and deviation when no run has a finite value.
struct OptSummaryLabel {
    QString objectName;
    QString text;
};
std::vector<OptSummaryLabel> Opt_Summary_Labels(const OptimiserResults& results);

}  // namespace tradingsystems
