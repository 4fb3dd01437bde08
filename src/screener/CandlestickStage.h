#pragma once
// The candlestick stage: for every share left after the other stages and every pattern of
// the selection, a hit when the pattern's newest occurrence lies at most N calendar days
// before the share's newest day. It records hits only; the working list stays as it is.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "indicators/Indikatoren_CDL.h"
#include "screener/FilterSettings.h"

namespace screener {

// The pattern pool: the 69 names the selection list offers (34 bullish, then 35 bearish),
// each with its finder; seven names have none and never give a hit.
struct CandlePoolEntry {
    const char* name;
    std::optional<CandleFinder> finder;
};
inline constexpr int kCandlePoolSize = 69;
const std::array<CandlePoolEntry, kCandlePoolSize>& Candle_Pool();
// The finder of a pool name (exact text); nullopt for a name without one or not in the pool.
std::optional<CandleFinder> Candle_Finder_Of(const QString& name);

struct CandlePlan {
    bool on = false;
    int days = 0;  // N: Combo_Candle_Periode taken as the nearest whole number
    // The selection in its order, each name with its finder.
    std::vector<std::pair<QString, std::optional<CandleFinder>>> patterns;
};
CandlePlan Candle_Plan(const FilterSettings& settings);

// The hits of the share loaded in the series the engine reads ("name,yyyy/mm/dd" each), in
// the order of the selection. Computes the candle geometry once.
//
// Only a pattern's newest occurrence counts, and only when it lies within the N days; so
// the finders look at the days from the newest back to the last one dated within the N
// days and no further (an occurrence before those is too old whatever the days between).
// Analysis_Days is set back afterwards.
QStringList Find_Candle_Hits(Indikatoren_CDL& candles, PriceSeries& prices, const CandlePlan& plan);

}  // namespace screener
