/*
 * Runs one share through the stages in a fixed order: the age test, the switched-on fundamental
 * figures, the switched-on indicator and volatility criteria by criterion number, then the
 * candlestick search. The share leaves at the first failure. SharePrices loads the price file into
 * the worker's workspace only when a stage first needs it, so a share with age off that fails a
 * figure never reads its prices. The engine takes the plan's parameters for each share, and the
 * screen built on it is reset right after the load.
 */
#include "screener/ShareScreening.h"

#include <algorithm>
#include <cmath>

#include "marketdata/Fundamentals.h"
#include "marketdata/PriceFiles.h"
#include "platform/NumberText.h"
#include "shell/FileServices.h"

namespace screener {

namespace {

QString decimal(double value) { return QString::fromStdString(platform::numberToText(value)); }

// The share's prices are read once, on first need, with the whole history and without
// any compression; every calculation covers all loaded days.
class SharePrices {
public:
    SharePrices(ScreenerWorkspace& workspace, const QString& path, IndicatorScreen& screen)
        : workspace_(workspace), path_(path), screen_(screen) {}

    // Loads on the first call only: Analysis_Days becomes the loaded days capped at kMaxDays, and
    // the screen is reset once the new series is in; later calls return the same series.
    const PriceSeries& operator()() {
        if (!loaded_) {
            marketdata::loadWholeHistory(path_, workspace_.prices, workspace_.bytes);
            workspace_.prices.Analysis_Days = std::min(workspace_.prices.Days_Loaded, kMaxDays);
            screen_.Reset();
            loaded_ = true;
        }
        return workspace_.prices;
    }

private:
    ScreenerWorkspace& workspace_;
    // A reference to the caller's path, valid while Screen_Share runs.
    const QString& path_;
    IndicatorScreen& screen_;
    bool loaded_ = false;
};

// Kurs_Range passes only on an absolute change strictly above its bound; any other criterion
// reaching here is tested as the volume swing.
std::optional<QString> volatilityValue(Criterion criterion, const ScreenerPlan& plan, const PriceSeries& prices) {
    const VolatilityPlan& v = plan.volatility;
    switch (criterion) {
    case Criterion::Kurs_Swing:
        if (auto change = Swing_Change(prices.Close_Series, prices.Days_Loaded, v.price)) return decimal(*change);
        return std::nullopt;
    case Criterion::Kurs_Range: {
        const double change = Range_Change(prices, v.range);
        if (std::fabs(change) > v.range.bound) return decimal(change);
        return std::nullopt;
    }
    default:
        if (auto change = Swing_Change(prices.Volume_Series, prices.Days_Loaded, v.volume)) return decimal(*change);
        return std::nullopt;
    }
}

}  // namespace

ShareOutcome Screen_Share(ScreenerWorkspace& workspace, const ScreenerPlan& plan, const ShareFiles& files,
                          const FileServices& fileServices, const std::atomic<bool>& cancelled,
                          ScreeningActivity* activity, std::size_t share) {
    const auto began = [activity, share](int step) {
        if (activity) activity->Began(share, step);
    };
    ShareOutcome outcome;
    // Assigns only the IndicatorParameters part of the engine, leaving the rest of it, and its
    // series, as they are.
    static_cast<IndicatorParameters&>(workspace.engine) = plan.parameters;
    IndicatorScreen screen(workspace.engine);
    SharePrices prices(workspace, files.pricePath, screen);

    if (plan.age.on) {
        began(kAgeStep);
        outcome.age = Test_Age(plan.age, prices());
        if (outcome.leftAtAge()) return outcome;
    }

    if (plan.fundamentals.any()) {
        // An empty path or a missing file gives default fields, and each switched-on figure test
        // judges those.
        const bool exists = !files.fundamentalPath.isEmpty() && fileServices.File_Exists(files.fundamentalPath);
        const marketdata::FundamentalFields fields = exists ? marketdata::readFundamentalLine(
                                                                  fileServices.Read_Whole_File(files.fundamentalPath))
                                                            : marketdata::FundamentalFields{};
        const KeyFigures figures{fields.capitalisation, fields.eps, fields.kgv, fields.ebitda};
        for (int c = 0; c < kFirstIndicatorCriterion; ++c) {
            const FigureTest& test = plan.fundamentals.tests[static_cast<std::size_t>(c)];
            if (!test.on) continue;
            began(c);
            const QString& figure = Figure_Of(figures, c);
            if (!Figure_Passes(test, figure)) {
                outcome.failedAt = c;
                return outcome;
            }
            outcome.values[static_cast<std::size_t>(c)] = figure;
        }
    }

    for (int c = kFirstIndicatorCriterion; c < kCriterionCount; ++c) {
        const auto criterion = static_cast<Criterion>(c);
        if (!plan.on(criterion)) continue;
        // Looked at only before a switched-on criterion; the fundamental figures above are never
        // cut short.
        if (cancelled.load(std::memory_order_relaxed)) {
            outcome.cancelled = true;
            return outcome;
        }
        began(c);
        // The indicator and volatility tests read workspace.prices, so it is loaded first.
        prices();
        std::optional<QString> value;
        if (criterion == Criterion::BB_Trends) {
            const TrendOutcome trends = screen.Test_BB_Trends(plan.indicators.test(criterion));
            // The upper band's ratio is kept even when the lower band fails and ends the share.
            outcome.trendUpper = trends.upper;
            value = trends.lower;
        } else if (c < kFirstVolatilityCriterion) {
            value = screen.Test(criterion, plan.indicators.test(criterion));
        } else {
            value = volatilityValue(criterion, plan, workspace.prices);
        }
        if (!value) {
            outcome.failedAt = c;
            return outcome;
        }
        outcome.values[static_cast<std::size_t>(c)] = *value;
    }

    if (plan.candles.on) {
        began(kCandlestickStep);
        prices();
        outcome.hits = Find_Candle_Hits(workspace.candles, workspace.prices, plan.candles);
    }
    return outcome;
}

}  // namespace screener
