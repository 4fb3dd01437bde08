#pragma once
// One share through every stage of a run, on a worker's own price series and engines. The
// run hands each share of the input list to a worker and puts the outcomes together in the
// list's order afterwards, so what a share gives never depends on the other shares, on
// their order or on the number of workers.
//
// A share is tested against the criteria in the run's order and leaves at the first
// switched-on criterion it fails (it would not be in the working list of the later ones).
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <optional>

#include "indicators/IndicatorEngine.h"
#include "indicators/Indikatoren_CDL.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"
#include "screener/ScreenerPlan.h"
#include "screener/ScreenerProgress.h"

class FileServices;

namespace screener {

// A worker's share: its prices, the read buffer and its own engines.
struct ScreenerWorkspace {
    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    IndicatorEngine engine{prices};
    Indikatoren_CDL candles{prices};
};

struct ShareFiles {
    QString pricePath;        // "" for a symbol that is no safe name
    QString fundamentalPath;  // likewise
};

struct ShareOutcome {
    // The age stage's verdict (when it ran) and the age that decided.
    std::optional<AgeResult> age;
    // The first switched-on criterion the share failed; kCriterionCount when none.
    int failedAt = kCriterionCount;
    // The deciding value of every switched-on criterion it passed.
    std::array<QString, kCriterionCount> values;
    // BB-Trends: the upper band's ratio when that band passed (also when the lower failed).
    std::optional<QString> trendUpper;
    // The candlestick hits ("name,date") when it passed every criterion.
    QStringList hits;
    // The run was cancelled while the share was tested: the outcome is incomplete.
    bool cancelled = false;

    bool leftAtAge() const { return age && age->verdict != AgeVerdict::Passed; }
    bool passed(Criterion c) const { return failedAt > static_cast<int>(c); }
};

// Tests one share. 'cancelled' is looked at between the criteria, so a long share stops
// early when the run is cancelled. Each step begun is noted in 'activity' (when given) for
// the progress, with 'share', the share's position in the run's list.
ShareOutcome Screen_Share(ScreenerWorkspace& workspace, const ScreenerPlan& plan, const ShareFiles& files,
                          const FileServices& fileServices, const std::atomic<bool>& cancelled,
                          ScreeningActivity* activity = nullptr, std::size_t share = 0);

}  // namespace screener
