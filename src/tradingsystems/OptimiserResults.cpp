/*
 * Keeps every run's eight results in parallel vectors of OptimiserResults, driven by the table
 * Opt_Result_Rows, whose member pointers let each function loop over the eight results alike. Runs
 * are placed into presized slots (Size_Opt_Results, then Set_Opt_Run) or appended
 * (Start_Opt_Results, then Record_Opt_Run). Keep_First_Opt_Runs trims the vectors to the kept
 * runs, and Finish_Opt_Results then sets the run count, maxima, minima, means and deviations. In
 * the table only the profit factor has unbounded flags; its flagged runs hold 0, and finiteValues
 * leaves them out of every statistic. The CSV text and the summary labels are built from these
 * vectors when asked for.
 */
#include "tradingsystems/OptimiserResults.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "tradingsystems/OptimiserResultList.h"
#include "tradingsystems/ListStatistics.h"
#include "tradingsystems/NumberTexts.h"
#include "tradingsystems/TradeStatistics.h"

namespace tradingsystems {

namespace {

// Ends each CSV line, the header included.
const QString kLineEnd = QStringLiteral("\r\n");

using R = OptimiserResults;
using S = HS_Statistics;

QString formatted(double value, const char* format) {
    return QString::fromStdString(platform::formatPattern(value, format));
}

// The values of the first n runs that have a finite value.
std::vector<double> finiteValues(const OptimiserResults& r, const OptResultRow& row, std::size_t n) {
    // The row's member pointer selects which of r's eight vectors is read.
    const std::vector<double>& values = r.*row.values;
    // A count beyond the recorded runs is clipped, so nothing past the vector's end is read.
    n = std::min(n, values.size());
    // A row without a flag vector keeps all of its first n values.
    if (!row.unboundedRuns) return std::vector<double>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
    const std::vector<std::uint8_t>& unbounded = r.*row.unboundedRuns;
    std::vector<double> finite;
    for (std::size_t k = 0; k < n; ++k)
        if (k >= unbounded.size() || !unbounded[k]) finite.push_back(values[k]);
    return finite;
}

}  // namespace

const std::array<OptResultRow, kOptResultCount>& Opt_Result_Rows() {
    // Built once on the first call. Its order is the order of the list's columns, the CSV's cells
    // and the summary's labels. maximumStart is where the search for the maximum begins: a finite
    // value at or below it never becomes the maximum.
    static const std::array<OptResultRow, kOptResultCount> rows{{
        {&S::HS_Result_Pct_Per_Trade_Day,
         &R::Opt_Result_Pct_Per_Day,
         &R::Opt_Max_Pct_Per_Day,
         &R::Opt_Min_Pct_Per_Day,
         &R::Opt_Mean_Pct_Per_Day,
         &R::Opt_SD_Pct_Per_Day,
         -10000000.0,
         "Erg./TradeTag",
         "##0.000",
         "Ergebnis/TradeTag",
         {"Label_MAX_ERG_PRO_TAG", "Label_MIN_ERG_PRO_TAG", "Label_MITTEL_ERG_PRO_TAG", "Label_SA_ERG_PRO_TAG"}},
        {&S::HS_Total_Result,
         &R::Opt_Result_Total,
         &R::Opt_Max_Total,
         &R::Opt_Min_Total,
         &R::Opt_Mean_Total,
         &R::Opt_SD_Total,
         -10000000.0,
         "Gesamt-Ergebnis",
         "##0.00",
         "Gesamt-Ergebnis",
         {"Label_MAX_ERGEBNIS", "Label_MIN_ERGEBNIS", "Label_MITTEL_ERGEBNIS", "Label_SA_ERGEBNIS"}},
        {&S::HS_Profit_Factor,
         &R::Opt_Result_Profit_Factor,
         &R::Opt_Max_Profit_Factor,
         &R::Opt_Min_Profit_Factor,
         &R::Opt_Mean_Profit_Factor,
         &R::Opt_SD_Profit_Factor,
         0.0,
         "Profitfaktor",
         "##0.00",
         "Profitfaktor",
         {"Label_MAX_PROFITFAKTOR", "Label_MIN_PROFITFAKTOR", "Label_MITTEL_PROFITFAKTOR", "Label_SA_PROFITFAKTOR"},
         &S::Profit_Factor_Unbounded,
         &R::Opt_Result_Profit_Factor_Unbounded},
        {&S::HS_Avg_Trade_Days,
         &R::Opt_Result_Avg_Trade_Days,
         &R::Opt_Max_Avg_Trade_Days,
         &R::Opt_Min_Avg_Trade_Days,
         &R::Opt_Mean_Avg_Trade_Days,
         &R::Opt_SD_Avg_Trade_Days,
         0.0,
         "TradeDauer",
         "##0.00",
         "Durchschnittliche TradeDauer",
         {"Label_MAX_TRADEDAUER", "Label_MIN_TRADEDAUER", "Label_MITTEL_TRADEDAUER", "Label_SA_TRADEDAUER"}},
        {&S::HS_Max_Drawdown,
         &R::Opt_Result_Max_Drawdown,
         &R::Opt_Max_Drawdown,
         &R::Opt_Min_Drawdown,
         &R::Opt_Mean_Drawdown,
         &R::Opt_SD_Drawdown,
         -10000000.0,
         "Drawdown",
         "##0.00",
         "Drawdown",
         {"Label_MAX_DRAWDOWN", "Label_MIN_DRAWDOWN", "Label_MITTEL_DRAWDOWN", "Label_SA_DRAWDOWN"}},
        {&S::HS_Result_To_Drawdown,
         &R::Opt_Result_Result_To_Drawdown,
         &R::Opt_Max_Result_To_Drawdown,
         &R::Opt_Min_Result_To_Drawdown,
         &R::Opt_Mean_Result_To_Drawdown,
         &R::Opt_SD_Result_To_Drawdown,
         -10000000.0,
         "Ergebnis/Drawdown",
         "##0.00",
         "Ratio Ergebnis / Drawdown",
         {"Label_MAX_ERG_DRAWDOWN_RATIO", "Label_MIN_ERG_DRAWDOWN_RATIO", "Label_MITTEL_ERG_DRAWDOWN_RATIO",
          "Label_SA_ERG_DRAWDOWN_RATIO"}},
        {&S::HS_Expectancy,
         &R::Opt_Result_Expectancy,
         &R::Opt_Max_Expectancy,
         &R::Opt_Min_Expectancy,
         &R::Opt_Mean_Expectancy,
         &R::Opt_SD_Expectancy,
         -10000000.0,
         "Gewinnerwartung",
         "##0.00",
         "Gewinnerwartung",
         {"Label_MAX_GEWINNERWARTUNG", "Label_MIN_GEWINNERWARTUNG", "Label_MITTEL_GEWINNERWARTUNG",
          "Label_SA_GEWINNERWARTUNG"}},
        {&S::HS_Opportunity_Factor,
         &R::Opt_Result_Opportunity_Factor,
         &R::Opt_Max_Opportunity_Factor,
         &R::Opt_Min_Opportunity_Factor,
         &R::Opt_Mean_Opportunity_Factor,
         &R::Opt_SD_Opportunity_Factor,
         -10000000.0,
         "Opp.-Faktor",
         "##0.00",
         "Opportunitätsfaktor",
         {"Label_MAX_OPPFAKTOR", "Label_MIN_OPPFAKTOR", "Label_MITTEL_OPPFAKTOR", "Label_SA_OPPFAKTOR"}},
    }};
    return rows;
}

QString Opt_Results_Header() {
    QString header = QStringLiteral("Sim-Par 1");
    // Gives one caption per cell: "Sim-Par 1" plus eight, matching the kOptResultColumns cells of
    // each CSV line.
    for (const OptResultRow& row : Opt_Result_Rows()) header += u',' + QString::fromUtf8(row.columnCaption);
    return header;
}

// Sizing to zero leaves empty vectors for Record_Opt_Run to append to.
void Start_Opt_Results(OptimiserResults& r) { Size_Opt_Results(r, 0); }

void Size_Opt_Results(OptimiserResults& r, std::size_t runs) {
    // Set first, so the CSV has its header line even if no run is ever recorded.
    r.Opt_Started = true;
    // Made anew: a smaller optimisation than the last gives back the memory of the larger.
    r.Opt_Sim_Par_1 = std::vector<std::int32_t>(runs, OptimiserResults::kNoSimPar1);
    for (const OptResultRow& row : Opt_Result_Rows()) {
        r.*row.values = std::vector<double>(runs, 0.0);
        if (row.unboundedRuns) r.*row.unboundedRuns = std::vector<std::uint8_t>(runs, 0);
        // Finish_Opt_Results recomputes these, but the window may read them while runs are still
        // coming in.
        r.*row.maximum = row.maximumStart;
        r.*row.minimum = kOptMinimumStart;
    }
    // Callers replace the best only with a strictly greater total, so a total must beat 0 to
    // become the best.
    r.Opt_Best_Total = 0.0;
    r.Opt_Best_Combination.clear();
    r.Opt_Share.clear();
}

void Keep_First_Opt_Runs(OptimiserResults& r, std::size_t runs) {
    // Clipped to the runs present, so asking for more never grows the vectors; a shrinking resize
    // keeps the earliest runs.
    runs = std::min(runs, r.Opt_Sim_Par_1.size());
    r.Opt_Sim_Par_1.resize(runs);
    for (const OptResultRow& row : Opt_Result_Rows()) {
        (r.*row.values).resize(runs);
        if (row.unboundedRuns) (r.*row.unboundedRuns).resize(runs);
    }
}

OptRunFigures Opt_Run_Figures(const HS_Statistics& statistics) {
    OptRunFigures figures{};
    for (std::size_t i = 0; i < kOptResultCount; ++i) {
        const OptResultRow& row = Opt_Result_Rows()[i];
        // For rows without a flag, the && stops before the null member pointer is dereferenced.
        figures.unbounded[i] = row.unbounded && statistics.*row.unbounded;
        figures[i] = figures.unbounded[i] ? 0.0 : statistics.*row.statistic;
    }
    return figures;
}

void Set_Opt_Run(OptimiserResults& r, std::size_t run, const OptRunFigures& figures, std::optional<int> simPar1Value) {
    for (std::size_t i = 0; i < kOptResultCount; ++i) {
        const OptResultRow& row = Opt_Result_Rows()[i];
        // run must be below the size of every vector, because operator[] does not check it. Each
        // call writes only the elements at index run, so threads with different runs write
        // different elements.
        const bool unbounded = row.unboundedRuns && figures.unbounded[i];
        // A value without a finite number is none in the series and "N/A" in the line.
        (r.*row.values)[run] = unbounded ? 0.0 : figures[i];
        if (row.unboundedRuns) (r.*row.unboundedRuns)[run] = unbounded ? 1 : 0;
    }
    // nullopt (no range varies) is stored as kNoSimPar1, which the list shows as an empty cell.
    r.Opt_Sim_Par_1[run] = simPar1Value ? static_cast<std::int32_t>(*simPar1Value) : OptimiserResults::kNoSimPar1;
}

void Record_Opt_Run(OptimiserResults& r, const OptRunFigures& figures, std::optional<int> simPar1Value) {
    // The new run's index is the current size. Placeholders are appended to every vector first, so
    // the indexed writes in Set_Opt_Run stay in range.
    const std::size_t run = r.Opt_Sim_Par_1.size();
    r.Opt_Sim_Par_1.push_back(OptimiserResults::kNoSimPar1);
    for (const OptResultRow& row : Opt_Result_Rows()) {
        (r.*row.values).push_back(0.0);
        if (row.unboundedRuns) (r.*row.unboundedRuns).push_back(0);
    }
    Set_Opt_Run(r, run, figures, simPar1Value);
}

QString OptimiserResults::HS_Opt_Results_CSV() const {
    // Before any optimisation the text is empty, not even a header line.
    if (!Opt_Started) return QString();
    QString text = Opt_Results_Header() + kLineEnd;
    // The length of the total-result vector gives the number of lines, since all the vectors are
    // sized together.
    const std::size_t runs = Opt_Result_Total.size();
    for (std::size_t run = 0; run < runs; ++run) {
        for (int column = 0; column < kOptResultColumns; ++column) {
            if (column > 0) text += u',';
            // The cells come from the result list, so the CSV and the window show the same texts,
            // "N/A" included.
            text += Opt_Result_Cell(*this, run, column);
        }
        text += kLineEnd;
    }
    return text;
}

void Calc_HS_Opt_Result_Stats(OptimiserResults& r, int count) {
    for (const OptResultRow& row : Opt_Result_Rows()) {
        // A negative count is treated as zero.
        const std::vector<double> values = finiteValues(r, row, static_cast<std::size_t>(std::max(count, 0)));
        const MeanAndStdDev stats = Mean_And_Sample_StdDev(values.data(), values.size());
        r.*row.mean = stats.mean;
        r.*row.stdDev = stats.stdDev;
    }
}

void Finish_Opt_Results(OptimiserResults& r) {
    // Counts only the runs still in the vectors, so after Keep_First_Opt_Runs the cut runs are not
    // counted.
    r.HS_Opt_Run_Count = static_cast<int>(r.Opt_Result_Total.size());
    for (const OptResultRow& row : Opt_Result_Rows()) {
        // Starts again from the start values. Example: totals {3.5, -2} give maximum 3.5 and
        // minimum -2. If every profit factor is flagged, they stay at 0 and 10000000.
        r.*row.maximum = row.maximumStart;
        r.*row.minimum = kOptMinimumStart;
        for (const double value : finiteValues(r, row, static_cast<std::size_t>(r.HS_Opt_Run_Count))) {
            r.*row.maximum = std::max(r.*row.maximum, value);
            r.*row.minimum = std::min(r.*row.minimum, value);
        }
    }
    Calc_HS_Opt_Result_Stats(r, r.HS_Opt_Run_Count);
    // When there are runs but none is finite, the start values stay, and Opt_Summary_Labels shows
    // "N/A" in their place.
    if (r.HS_Opt_Run_Count > 0) return;
    for (const OptResultRow& row : Opt_Result_Rows()) r.*row.maximum = r.*row.minimum = 0.0;
}

bool Opt_Result_Unbounded(const OptimiserResults& r, std::size_t result, std::size_t k) {
    const OptResultRow& row = Opt_Result_Rows()[result];
    // A row without flags is never unbounded, and a run past the flags' end counts as finite.
    if (!row.unboundedRuns) return false;
    const std::vector<std::uint8_t>& runs = r.*row.unboundedRuns;
    return k < runs.size() && runs[k] != 0;
}

QString Opt_Result_Text(std::size_t result, double value) {
    // at() throws std::out_of_range for an index of 8 or more.
    return formatted(value, Opt_Result_Rows().at(result).format);
}

std::vector<OptSummaryLabel> Opt_Summary_Labels(const OptimiserResults& r) {
    std::vector<OptSummaryLabel> labels;
    // Four labels for each of the eight results.
    labels.reserve(4 * kOptResultCount);
    const std::size_t runs = static_cast<std::size_t>(std::max(r.HS_Opt_Run_Count, 0));
    for (const OptResultRow& row : Opt_Result_Rows()) {
        const double values[] = {r.*row.maximum, r.*row.minimum, r.*row.mean, r.*row.stdDev};
        // A run without a finite value ranks highest; with no finite run at all the
        // minimum, mean and deviation have no value either.
        const std::size_t finite = finiteValues(r, row, runs).size();
        // Compares the finite runs with the runs actually present. Example: with 10 runs of which
        // 7 are finite, the maximum shows "N/A" and the other three show the finite statistics;
        // with 0 finite, all four show "N/A".
        const bool anyUnbounded = row.unboundedRuns && finite < std::min(runs, (r.*row.values).size());
        for (std::size_t i = 0; i < 4; ++i) {
            // i == 0 is the maximum, since values[] lists maximum, minimum, mean and deviation in
            // that order.
            const bool none = anyUnbounded && (i == 0 || finite == 0);
            labels.push_back(
                {QString::fromLatin1(row.labels[i]), none ? kNoFiniteValue : formatted(values[i], row.format)});
        }
    }
    return labels;
}

}  // namespace tradingsystems
