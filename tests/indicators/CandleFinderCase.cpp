/*
 * Helpers that run one finder over hand-made candles. tweaked returns a changed copy of a candle
 * list. hitsOf loads candles into a new PriceSeries, computes the geometry, runs the finder and
 * returns its hit count. expectHitAndNearMiss uses both to check a table row's pattern and its
 * near miss. caseIn finds a row by its finder, and expectTableCoversFamily checks that a table has
 * exactly one row per finder of a label family.
 */
#include "CandleFinderCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace candletest {

// The list is taken by value, so the caller's candles stay as they are. Day k counts back from the
// last candle: with three candles, day 0 is index 2 and day 1 is index 1. The day must stay below
// the number of candles.
std::vector<Candle> tweaked(std::vector<Candle> candles, const std::vector<Tweak>& tweaks) {
    for (const Tweak& tweak : tweaks) {
        Candle& candle = candles[candles.size() - 1 - static_cast<std::size_t>(tweak.day)];
        // Any field letter other than 'O', 'H' or 'L' changes the close.
        double& price = tweak.field == 'O'   ? candle.O
                        : tweak.field == 'H' ? candle.H
                        : tweak.field == 'L' ? candle.L
                                             : candle.C;
        price = tweak.value;
    }
    return candles;
}

int hitsOf(CandleFinder finder, const std::vector<Candle>& candles) {
    auto prices = std::make_unique<PriceSeries>();
    loadCandles(*prices, candles);
    Indikatoren_CDL cdl(*prices);
    cdl.Calc_CDL_Candle_Geometry();
    cdl.Run_Finder(finder);
    return cdl.Hit_Count(finder);
}

void expectHitAndNearMiss(const FinderCase& row) {
    SCOPED_TRACE(std::string(Candle_Finder_Name(row.finder)));
    // A row with more or fewer candles than the finder's pattern spans fails here, before the
    // finder runs.
    ASSERT_EQ(static_cast<int>(row.candles.size()), Candle_Finder_Days(row.finder));

    auto prices = std::make_unique<PriceSeries>();
    loadCandles(*prices, row.candles);
    Indikatoren_CDL cdl(*prices);
    cdl.Calc_CDL_Candle_Geometry();
    cdl.Run_Finder(row.finder);
    ASSERT_EQ(cdl.Hit_Count(row.finder), 1);
    // The table's day 0 is loaded as day 1, so the single hit must carry day 1's date in slot 1 of
    // the hit dates.
    EXPECT_EQ(cdl.Hit_Dates(row.finder).at(1), dayDate(1));
    EXPECT_EQ(cdl.Result_List_Text, std::string(Candle_Finder_Label(row.finder)) + "," + dayDate(1) + "\r\n");

    // Without tweaks, the near-miss run would only repeat the candles that hit.
    ASSERT_FALSE(row.nearMiss.empty());
    EXPECT_EQ(hitsOf(row.finder, tweaked(row.candles, row.nearMiss)), 0);
}

const FinderCase& caseIn(const std::vector<FinderCase>& table, CandleFinder finder) {
    for (const FinderCase& row : table) {
        if (row.finder == finder) return row;
    }
    // expectTableCoversFamily relies on this throw to report a finder that has no row.
    throw std::out_of_range(std::string(Candle_Finder_Name(finder)) + " has no case");
}

void expectTableCoversFamily(const std::vector<FinderCase>& table, std::string_view family,
                             const std::vector<CandleFinder>& exceptions) {
    // Example: the 32 labels beginning with "BULL", less the one exception, give 31; a missing,
    // extra or duplicated row makes the size check fail.
    std::size_t expected = 0;
    for (int i = 0; i < kCandleFinderCount; ++i) {
        const auto finder = static_cast<CandleFinder>(i);
        if (Candle_Finder_Label(finder).substr(0, family.size()) != family) continue;
        if (std::find(exceptions.begin(), exceptions.end(), finder) != exceptions.end()) continue;
        EXPECT_NO_THROW(caseIn(table, finder));
        ++expected;
    }
    EXPECT_EQ(table.size(), expected);
}

}  // namespace candletest
