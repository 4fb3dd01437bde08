#pragma once
// The fixture of the optimiser tests: a display engine over its own price series with the
// optimiser module on it, hand-made work series walked from old to new, and the real
// shares of tests/data.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analyses/Optimierung_Berechnung.h"
#include "indicators/IndicatorEngine.h"

namespace optimisertest {

// The date text of the i-th day of a hand-made walk (day 0 = 2009/01/02, one calendar
// day apart).
std::string walkDate(int i);

struct OptimiserFixture : ::testing::Test {
    PriceSeries prices;
    IndicatorEngine engine{prices};
    analyses::Optimierung_Berechnung opt{engine};
    int messages = 0;

    OptimiserFixture();

    // The work series walks `values` from the oldest to the newest (the newest is day 1);
    // the closes, by the same order, are `closes` (or 10, 11, 12 ... when empty). Two
    // older days that the walk never compares make up Analysis_Days; the share counts as
    // long enough for any indicator's value on them.
    void walk(const std::vector<float>& values, const std::vector<double>& closes = {});
    // Loads a share of tests/data/DATA/Kurse with the default user parameters and covers
    // `days` days (all when 0).
    void loadShare(const char* symbol, int days = 0);
};

// Loads a share of tests/data into a price series (whole history); returns its days.
int loadTestShare(PriceSeries& prices, const char* symbol);

}  // namespace optimisertest
