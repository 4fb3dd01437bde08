#pragma once
// The evaluation of watchlist entries: each entry's share is read, its indicator computed
// and its newest value compared with the entry's band (Calc_Watch_Indicator_Last_Value and
// the band test). A long list is batch work: every worker thread reads and computes with a
// share workspace of its own (never the chart's series or engine), and every result is
// stored at its entry's index, so the outcome does not depend on the number of threads.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "depot/ListScroll.h"
#include "depot/WatchlistEntries.h"
#include "depot/ShareWorkspace.h"
#include "platform/BatchRun.h"

class PriceFiles;

namespace depot {

struct WatchIndicator;

// Where an entry's value lies against its band. A value equal to a threshold is inside;
// with the lower threshold above the upper one, below wins. NoValue: an unknown indicator
// or a share without prices.
enum class WatchBand { Below, Above, Inside, NoValue };
WatchBand Band_Of(const QString& valueText, const QString& lowerText, const QString& upperText);

struct WatchResult {
    std::optional<double> value;
    QString Watch_Last_Value_Text;  // "#00.00", "NA" without a value
    QString Newest_Date;            // Date_Series day 1 of the share ("" without prices)
    WatchBand band = WatchBand::NoValue;
};

class WatchEvaluator {
public:
    // parameters: the user's indicator parameters (the application's engine), read at the
    // start of every evaluation. analysisDays: the days every calculation covers (0: the
    // share's whole history; a value above the days of a share is limited to them).
    WatchEvaluator(const PriceFiles& priceFiles, const IndicatorParameters& parameters, int analysisDays = 0);
    ~WatchEvaluator();
    WatchEvaluator(const WatchEvaluator&) = delete;
    WatchEvaluator& operator=(const WatchEvaluator&) = delete;

    using Progress = std::function<bool(std::size_t done, std::size_t total)>;
    struct Outcome {
        std::vector<WatchResult> results;  // by entry index; an entry not reached (cancelled) has no value
        bool cancelled = false;
    };
    // Evaluates entries first .. first + count - 1 (count < 0: to the end).
    Outcome Evaluate(const WatchlistEntries& entries, int first = 0, int count = -1, const Progress& progress = {},
                     platform::BatchOptions options = {}) const;

    // The add dialog's preview (CMD_Stock_SHOW) of a share and a name, on a workspace of
    // the evaluator's own.
    struct Preview {
        QString Label_Last_Value;  // "NA" without prices or for an unknown name
        // The threshold boxes' new texts; nullopt proposes nothing (the dialog's boxes keep
        // what they hold, a band proposed for "CLOSE" before as well). "CLOSE" proposes 0.9
        // and 1.1 times the newest close ("##0.00"); no value gives "NA" in both.
        std::optional<QString> Text_ADD_NEW_Untere, Text_ADD_NEW_Obere;
    };
    Preview Preview_Entry(const QString& symbol, const QString& indicator) const;

    // Gives back the memory of the kept workspaces (the next run makes them anew).
    void Release_Workers();

    // One entry on the given workspace (what each worker does), with these parameters.
    WatchResult Evaluate_Entry(ShareWorkspace& workspace, const IndicatorParameters& parameters,
                               const QString& pricePath, const QString& indicator, const QString& lower,
                               const QString& upper) const;

private:
    class Pool;
    int analysisDaysFor(int daysLoaded) const;
    const PriceFiles& priceFiles_;
    const IndicatorParameters& parameters_;
    int analysisDays_;
    // Workspaces kept from earlier runs, so the window's refills (every scroll step)
    // allocate none anew.
    std::unique_ptr<Pool> pool_;
};

// One row of the watchlist window, its controls' texts named as the controls.
struct WatchRow {
    int entry = 0;
    QString Label_Symbol, Label_Aktien_Name, Combo_Indikator, Text_untere_Schwelle, Text_obere_Schwelle;
    QString Label_Last_Value;          // "#00.00", "NA" for an entry without a value
    QString Label_Last_Value_ToolTip;  // the newest date
    bool Lower_Crossed = false;        // Text_untere_Schwelle red: its number above the value
    bool Upper_Crossed = false;        // Text_obere_Schwelle red: its number below the value
};
inline constexpr int kThresholdRed = 192;         // red 192, green 0, blue 0
inline constexpr int kThresholdFocus = 0x00FFFF;  // yellow (red 255, green 255, blue 0)

// Show_Watchlist: the rows of the visible entries with their evaluated values.
std::vector<WatchRow> Watchlist_Rows(const WatchlistEntries& entries, const ListScroll& scroll,
                                     const WatchEvaluator& evaluator);

}  // namespace depot
