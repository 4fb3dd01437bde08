/*
 * Evaluates watchlist entries: each entry's price file is loaded into a workspace, the engine gets
 * the indicator parameters, and the indicator's newest value is formatted and placed against the
 * entry's thresholds. Evaluate spreads the entries over worker threads through platform::BatchRun.
 * Each worker holds a Lease on a workspace from the Pool, which keeps a few workspaces between
 * runs until Release_Workers empties it. Preview_Entry computes one value for the add dialog, and
 * Watchlist_Rows turns the visible entries into rows.
 */
#include "depot/WatchEvaluation.h"

#include <algorithm>
#include <mutex>

#include "depot/NumberForms.h"
#include "depot/ShareQuotes.h"
#include "depot/ShareSymbol.h"
#include "depot/WatchIndicators.h"
#include "marketdata/PriceFiles.h"
#include "platform/QtNumberText.h"

namespace depot {
namespace {

const QString kNoValue = QStringLiteral("NA");

}  // namespace

// Compares the numbers the texts read as, so a value rounded onto a threshold counts as inside;
// the lower test comes first. Example: value "5.00", lower "6", upper "4" gives Below.
WatchBand Band_Of(const QString& valueText, const QString& lowerText, const QString& upperText) {
    const double value = platform::lenientNumberOf(valueText);
    if (platform::lenientNumberOf(lowerText) > value) return WatchBand::Below;
    if (platform::lenientNumberOf(upperText) < value) return WatchBand::Above;
    return WatchBand::Inside;
}

class WatchEvaluator::Pool {
public:
    // A workspace of the pool for one worker thread; it goes back to the pool when the
    // worker ends.
    class Lease {
    public:
        Lease(Pool& pool, std::unique_ptr<ShareWorkspace> workspace) : pool_(&pool), workspace_(std::move(workspace)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        // A moved-from lease holds no workspace, so only the last owner gives it back.
        ~Lease() {
            if (workspace_) pool_->giveBack(std::move(workspace_));
        }
        ShareWorkspace& operator*() const { return *workspace_; }

    private:
        Pool* pool_;
        std::unique_ptr<ShareWorkspace> workspace_;
    };

    Lease lease() {
        {
            std::lock_guard lock(mutex_);
            if (!free_.empty()) {
                std::unique_ptr<ShareWorkspace> workspace = std::move(free_.back());
                free_.pop_back();
                return Lease(*this, std::move(workspace));
            }
        }
        return Lease(*this, std::make_unique<ShareWorkspace>());
    }

    // Workspaces still leased at this moment are given back later and kept again.
    void release() {
        std::lock_guard lock(mutex_);
        free_.clear();
    }

private:
    // A workspace holds only the days its shares had (the engine's zero pages), a few
    // megabytes: as many are kept for the next run as a run has threads, so neither the
    // window's refills nor the tree's next fill make one anew.
    void giveBack(std::unique_ptr<ShareWorkspace> workspace) {
        std::lock_guard lock(mutex_);
        // Keeps up to max(2, defaultBatchThreads()); a workspace beyond that is destroyed when its
        // unique_ptr leaves this function.
        if (free_.size() < static_cast<std::size_t>(std::max(2, platform::defaultBatchThreads())))
            free_.push_back(std::move(workspace));
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<ShareWorkspace>> free_;
};

WatchEvaluator::WatchEvaluator(const PriceFiles& priceFiles, const IndicatorParameters& parameters, int analysisDays)
    : priceFiles_(priceFiles), parameters_(parameters), analysisDays_(analysisDays), pool_(std::make_unique<Pool>()) {}

WatchEvaluator::~WatchEvaluator() = default;

void WatchEvaluator::Release_Workers() { pool_->release(); }

int WatchEvaluator::analysisDaysFor(int daysLoaded) const {
    // Zero or less takes every loaded day; otherwise the setting is capped by the history, e.g.
    // 250 with 180 days loaded gives 180.
    return analysisDays_ > 0 ? std::min(analysisDays_, daysLoaded) : daysLoaded;
}

WatchResult WatchEvaluator::Evaluate_Entry(ShareWorkspace& w, const IndicatorParameters& parameters,
                                           const QString& pricePath, const QString& indicatorName, const QString& lower,
                                           const QString& upper) const {
    WatchResult result;
    result.Watch_Last_Value_Text = kNoValue;
    const WatchIndicator* indicator = findWatchIndicator(indicatorName);
    // An unknown indicator or an empty path (a symbol that is no share symbol) leaves "NA" without
    // reading a file.
    if (!indicator || pricePath.isEmpty()) return result;
    marketdata::loadWholeHistory(pricePath, w.prices, w.bytes);
    if (w.prices.Days_Loaded < 1) return result;
    // Sets the engine's IndicatorParameters part for every entry, because the same workspace
    // serves other entries and runs.
    static_cast<IndicatorParameters&>(w.engine) = parameters;
    w.prices.Analysis_Days = analysisDaysFor(w.prices.Days_Loaded);
    result.value = Watch_Value(w.engine, *indicator);
    if (!result.value) return result;
    result.Watch_Last_Value_Text = Watch_Value_Text(*result.value, *indicator);
    result.Newest_Date = QString::fromStdString(w.prices.Date_Series[1]);
    // The band is taken from the text shown. Date_Series[1] is the newest day, the date behind
    // that value.
    result.band = Band_Of(result.Watch_Last_Value_Text, lower, upper);
    return result;
}

WatchEvaluator::Outcome WatchEvaluator::Evaluate(const WatchlistEntries& entries, int first, int count,
                                                 const Progress& progress, platform::BatchOptions options) const {
    first = std::clamp(first, 0, entries.count());
    // A negative count runs to the end; otherwise the range is cut at the list's end, e.g. 25
    // entries, first 20, count 10 gives entries 20 to 24.
    const int last = count < 0 ? entries.count() : std::min(entries.count(), first + count);
    // The paths are built here, on the caller's thread; the workers only read files.
    std::vector<QString> paths;
    for (int k = first; k < last; ++k) {
        const QString symbol = symbolOf(entries.Watch_Symbols[k]);
        paths.push_back(isShareSymbol(symbol) ? priceFiles_.Price_File_Path_For(symbol) : QString());
    }
    // A local copy that every worker of this run reads.
    const IndicatorParameters parameters = parameters_;
    using Run = platform::BatchRun<Pool::Lease, WatchResult>;
    const Run::Outcome run = Run::run(
        paths.size(), [this] { return pool_->lease(); },
        [&](Pool::Lease& workspace, std::size_t i) {
            // Result i belongs to entry first + i, the same offset the paths were built with.
            const int k = first + static_cast<int>(i);
            return Evaluate_Entry(*workspace, parameters, paths[i], entries.Watch_Indicators[k],
                                  entries.Watch_Lower_Thresholds[k], entries.Watch_Upper_Thresholds[k]);
        },
        progress, options);
    Outcome outcome;
    outcome.cancelled = run.cancelled;
    for (const std::optional<WatchResult>& result : run.results) {
        WatchResult shown = result.value_or(WatchResult{});
        // An entry the run gave no result for still gets a result, showing "NA".
        if (!result) shown.Watch_Last_Value_Text = kNoValue;
        outcome.results.push_back(std::move(shown));
    }
    return outcome;
}

WatchEvaluator::Preview WatchEvaluator::Preview_Entry(const QString& symbol, const QString& indicator) const {
    Preview preview{kNoValue, kNoValue, kNoValue};
    Pool::Lease lease = pool_->lease();
    ShareWorkspace& w = *lease;
    // The symbol is normalized here and checked inside loadShareHistory; the lease gives the
    // workspace back to the pool on every return.
    if (!loadShareHistory(priceFiles_, symbolOf(symbol), w.prices, w.bytes)) return preview;
    static_cast<IndicatorParameters&>(w.engine) = parameters_;
    w.prices.Analysis_Days = analysisDaysFor(w.prices.Days_Loaded);
    const std::optional<QString> value = Preview_Value_Text(w.engine, indicator);
    if (!value) return preview;
    preview.Label_Last_Value = *value;
    // For the close, the threshold boxes are proposed 10% below and above the newest close, e.g. a
    // close of 50 gives "45.00" and "55.00"; other indicators get no proposal.
    if (indicator.trimmed().toUpper() == QStringLiteral("CLOSE")) {
        const double close = w.prices.Close_Series[1];
        preview.Text_ADD_NEW_Untere = patternText(0.9 * close, "##0.00");
        preview.Text_ADD_NEW_Obere = patternText(1.1 * close, "##0.00");
    } else {
        preview.Text_ADD_NEW_Untere.reset();
        preview.Text_ADD_NEW_Obere.reset();
    }
    return preview;
}

std::vector<WatchRow> Watchlist_Rows(const WatchlistEntries& entries, const ListScroll& scroll,
                                     const WatchEvaluator& evaluator) {
    // Ten rows are quickly read on two workers, whose workspaces the evaluator keeps.
    const std::vector<WatchResult> results =
        evaluator.Evaluate(entries, scroll.offset, scroll.visibleRows, {}, {2, 50}).results;
    std::vector<WatchRow> rows;
    for (std::size_t r = 0; r < results.size(); ++r) {
        // Results start at scroll.offset, so result r is entry offset + r.
        const int k = scroll.offset + static_cast<int>(r);
        const WatchResult& result = results[r];
        WatchRow row;
        row.entry = k;
        row.Label_Symbol = entries.Watch_Symbols[k];
        row.Label_Aktien_Name = entries.Watch_Names[k];
        row.Combo_Indikator = entries.Watch_Indicators[k];
        row.Text_untere_Schwelle = patternText(platform::lenientNumberOf(entries.Watch_Lower_Thresholds[k]), "#00.00");
        row.Text_obere_Schwelle = patternText(platform::lenientNumberOf(entries.Watch_Upper_Thresholds[k]), "#00.00");
        row.Label_Last_Value = result.Watch_Last_Value_Text;
        row.Label_Last_Value_ToolTip = result.Newest_Date;
        // The boxes are coloured by the numbers they show against the value shown.
        if (result.value) {
            const double value = platform::lenientNumberOf(result.Watch_Last_Value_Text);
            // Set only when a value exists, so a row showing "NA" never marks a crossing.
            row.Lower_Crossed = platform::lenientNumberOf(row.Text_untere_Schwelle) > value;
            row.Upper_Crossed = platform::lenientNumberOf(row.Text_obere_Schwelle) < value;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace depot
