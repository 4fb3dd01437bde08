/*
 * Runs the threshold optimiser for a named indicator. The name is looked up, the indicator is
 * computed through search_, a grid of buy and sell levels is scored, and the results go into the
 * object's own BestPairRecord and OverallBestRecord bases. Those hold the best pair, the profit
 * matrix, the range and the newest indicator value. Optimize_Thresholds handles one period.
 * Optimize_Thresholds_Over_Periods spreads a range of periods over the workers of batch_, and
 * Optimize_Indicator uses it to pick the best period and build one summary line per period. A name
 * that cannot be computed calls Indicator_Not_Available_Step, if set, and clears results that
 * would otherwise belong to an earlier indicator.
 */
#include "analyses/Optimierung_Berechnung.h"

#include <optional>

#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"

namespace analyses {
namespace {

// roundHalfEven sends a count of 2.5 to 2 and 3.5 to 4. The pattern ##0.00 always gives two
// decimals and at least one whole digit, so 0.5 reads 0.50.
std::string whole(float count) { return std::to_string(static_cast<long long>(platform::roundHalfEven(count))); }
std::string twoDecimals(float value) { return platform::formatPatternSingle(value, "##0.00"); }

}  // namespace

Optimierung_Berechnung::Optimierung_Berechnung(IndicatorEngine& engine) : engine_(engine), search_(engine, runner) {}

const OptimiserIndicator* Optimierung_Berechnung::computableRow(std::string_view name) {
    const OptimiserIndicator* row = findOptimiserIndicator(name);
    // Returns null both for an unknown name and for a known row that cannot be computed. Either
    // way the notification runs once per lookup.
    if (isComputable(row)) return row;
    if (Indicator_Not_Available_Step) Indicator_Not_Available_Step();
    return nullptr;
}

void Optimierung_Berechnung::setRange(const IndicatorRange& range) {
    Opt_Indicator_Min = range.min;
    Opt_Indicator_Max = range.max;
}

// Only the BestPairRecord part is reset; the profit matrix, range and other fields keep their
// values.
void Optimierung_Berechnung::resetBestPair() { static_cast<BestPairRecord&>(*this) = BestPairRecord{}; }

bool Optimierung_Berechnung::Calc_Opt_Indicator(std::string_view name, int period) {
    const OptimiserIndicator* row = computableRow(name);
    // Without a row the range is taken from the work series as it stands.
    setRange(row ? search_.computeIndicator(*row, period) : search_.workSeriesRange());
    return row != nullptr;
}

void Optimierung_Berechnung::Backtest_Threshold_System(int buyLevel, int sellLevel) {
    runThresholdBacktest(search_.workSeries(), buyLevel, sellLevel, *this);
}

bool Optimierung_Berechnung::Optimize_Thresholds(int mode, std::string_view name, int period, int buyFrom, int buyTo,
                                                 int sellFrom, int sellTo) {
    // This must run before the levels are made, because gridLevelsFor takes the min and max it has
    // just set.
    const bool known = Calc_Opt_Indicator(name, period);
    const GridLevels levels =
        gridLevelsFor(mode, {Opt_Indicator_Min, Opt_Indicator_Max}, buyFrom, buyTo, sellFrom, sellTo);
    resetBestPair();
    Opt_Grid_Searched = true;
    if (!known) {
        // Nothing computed: scoring the work series some earlier command left would show
        // results of another indicator.
        Opt_Profit_Matrix.reset(levels.searchable() ? levels.buy.count() : 0,
                                levels.searchable() ? levels.sell.count() : 0);
        Opt_Newest_Indicator_Value.reset();
        // Day 1 of the selected series is the newest value. It is read only when the work series
        // holds at least one day.
        if (search_.workSeriesDays() >= 1) Opt_Newest_Indicator_Value = engine_.Selected_Indicator_Series[1];
        return false;
    }
    const GridOutcome outcome = search_.runGrid(levels, &Opt_Profit_Matrix);
    static_cast<BestPairRecord&>(*this) = outcome.best;
    Opt_Grid_Searched = outcome.searched;
    Opt_Newest_Indicator_Value = outcome.newestValue;
    // The trade lists hold the last pair tried, as after a walk through every pair.
    if (outcome.searched && levels.buy.count() > 0 && levels.sell.count() > 0)
        Backtest_Threshold_System(levels.buy.last(), levels.sell.last());
    return true;
}

GridOutcome Optimierung_Berechnung::Score_Level_Grid(const GridLevels& levels, ProfitMatrix* table) {
    return search_.runGrid(levels, table);
}

Optimierung_Berechnung::PeriodGrids Optimierung_Berechnung::Optimize_Thresholds_Over_Periods(
    int mode, std::string_view name, int periodFrom, int periodTo, int buyFrom, int buyTo, int sellFrom, int sellTo,
    bool tables, const BatchProgress& progress) {
    PeriodGrids result;
    // Periods 5 to 8 give 4; a reversed range gives 0.
    const std::size_t count = periodFrom <= periodTo ? static_cast<std::size_t>(periodTo - periodFrom) + 1 : 0;
    const OptimiserIndicator* row = computableRow(name);
    if (!row) {
        // Nothing is scored, so nothing of an earlier indicator stays on show.
        result.outcome.known = false;
        // One default grid per period, so a caller indexing grid i as period periodFrom + i still
        // finds an entry.
        result.grids.resize(count);
        resetBestPair();
        if (tables) Opt_Profit_Matrix.reset(0, 0);
        return result;
    }
    batch_.take(engine_);
    // Both level ranges step by 1.
    const GridLevels given{{buyFrom, buyTo, 1}, {sellFrom, sellTo, 1}};
    const std::function<PeriodGrid(OptimiserWorker&, int)> work = [&](OptimiserWorker& w, int p) {
        // Each worker scores with its own search, so the periods do not share a work series.
        return gridOfPeriod(w.search, *row, p, mode, given, tables);
    };
    auto run = runOverPeriods(batch_, periodFrom, periodTo, work, progress, batchOptions);
    if (run.cancelled) {
        // A cancelled run returns no grids and leaves every record field as it was.
        result.outcome.cancelled = true;
        return result;
    }
    result.grids.reserve(count);
    for (std::optional<PeriodGrid>& grid : run.results) result.grids.push_back(std::move(*grid));
    if (!result.grids.empty()) {
        const PeriodGrid& last = result.grids.back();
        // The last period's results stay on show, as after a walk through the periods in order.
        static_cast<BestPairRecord&>(*this) = last.grid.best;
        setRange(last.range);
        Opt_Newest_Indicator_Value = last.grid.newestValue;
        Opt_Grid_Searched = last.grid.searched;
        if (tables) Opt_Profit_Matrix = last.table;
    }
    return result;
}

CommandOutcome Optimierung_Berechnung::Optimize_Indicator(int mode, std::string_view name, int periodFrom, int periodTo,
                                                          int buyFrom, int buyTo, int sellFrom, int sellTo,
                                                          const BatchProgress& progress) {
    // The overall record is reset, so only a period scoring above the reset best replaces it.
    // Because the comparison is strict, equal profits keep the earlier period; periods 10 and 11
    // both at 12.50 keep 10.
    static_cast<OverallBestRecord&>(*this) = OverallBestRecord{};
    Opt_Period_Summary_Text.clear();
    Opt_Period_From = periodFrom;
    Opt_Period_To = periodTo;
    const PeriodGrids periods = Optimize_Thresholds_Over_Periods(mode, name, periodFrom, periodTo, buyFrom, buyTo,
                                                                 sellFrom, sellTo, false, progress);
    if (periods.outcome.cancelled) return periods.outcome;
    bool anyValue = false;
    for (std::size_t i = 0; i < periods.grids.size(); ++i) {
        const int p = periodFrom + static_cast<int>(i);
        const BestPairRecord& best = periods.grids[i].grid.best;
        if (best.Thr_Best_Profit_Pct > Opt_Best_Profit_Pct)
            static_cast<OverallBestRecord&>(*this) = overallBestOf(best, p);
        // periodProfitPct reads this map back, giving 0 for a period never scored.
        Opt_Period_Profit_Pct[p] = best.Thr_Best_Profit_Pct;
        Opt_Period_Summary_Text += Period_Summary_Line(p, best);
        Opt_Period_Summary_Text += "\r\n";
        anyValue |= periods.grids[i].grid.newestValue.has_value();
    }
    // An unknown name computed nothing: the reset record, as for no profitable period.
    shareTooShort = periods.outcome.known && !periods.grids.empty() && !anyValue;
    return periods.outcome;
}

// Returns 0 for a period outside the last run, which cannot be told apart from a period that
// scored 0.
float Optimierung_Berechnung::periodProfitPct(int period) const {
    const auto it = Opt_Period_Profit_Pct.find(period);
    return it == Opt_Period_Profit_Pct.end() ? 0.0f : it->second;
}

// Example: period 14, profit 12.5, per day 0.1, buy 30, sell 70, last value 55.5, 3 wins, 1 loss,
// 4.25 average days. The line reads 14,12.50,0.10,30,70,55.50,3/1,4.25.
std::string Period_Summary_Line(int period, const BestPairRecord& best) {
    std::string line = std::to_string(period);
    line += ',' + twoDecimals(best.Thr_Best_Profit_Pct);
    line += ',' + twoDecimals(best.Thr_Best_Profit_Per_Day);
    line += ',' + std::to_string(best.Thr_Best_Buy_Level);
    line += ',' + std::to_string(best.Thr_Best_Sell_Level);
    line += ',' + twoDecimals(best.Thr_Best_Last_Indicator_Value);
    line += ',' + whole(best.Thr_Best_Wins) + '/' + whole(best.Thr_Best_Losses);
    line += ',' + twoDecimals(best.Thr_Best_Avg_Days);
    return line;
}

}  // namespace analyses
