#pragma once
// One row of a finder family's table: the smallest candles that make the finder's
// pattern, and a one-tick change of them that no longer does.
#include <string_view>
#include <vector>

#include "CandleTestPrices.h"
#include "indicators/Indikatoren_CDL.h"

namespace candletest {

// Sets one price of day k (k days before the tested day) to a new value.
struct Tweak {
    int day;
    char field;  // 'O', 'H', 'L' or 'C'
    double value;
};

struct FinderCase {
    CandleFinder finder;
    std::vector<Candle> candles;  // day n - 1 (the oldest) first, day 0 last
    std::vector<Tweak> nearMiss;
};

std::vector<Candle> tweaked(std::vector<Candle> candles, const std::vector<Tweak>& tweaks);

// Loads the candles, computes the geometry and runs the finder; returns its hit count.
int hitsOf(CandleFinder finder, const std::vector<Candle>& candles);

// The finder finds its pattern once (on day 1, with its result line) and nothing after
// the near miss's change.
void expectHitAndNearMiss(const FinderCase& row);

// The row of a finder in its family's table.
const FinderCase& caseIn(const std::vector<FinderCase>& table, CandleFinder finder);

// Every finder whose label begins with the family's word has a row, but the exceptions.
void expectTableCoversFamily(const std::vector<FinderCase>& table, std::string_view family,
                             const std::vector<CandleFinder>& exceptions);

}  // namespace candletest
