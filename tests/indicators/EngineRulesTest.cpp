// Rules every calculation keeps: determinism (results depend only on the prices,
// Analysis_Days and the parameters), repeatability, bounds at the 30000-day capacity with
// the largest periods, and no NaN or infinity in any series.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineTestSupport.h"

namespace {

void expectSameSeries(const IndicatorEngine& a, const IndicatorEngine& b, const enginetest::Calculation& calc,
                      int lastDay) {
    for (const SeriesRef& s : calc.outputs)
        for (int d = 1; d <= lastDay; ++d)
            ASSERT_EQ(s.value(a, d), s.value(b, d)) << calc.name << " day " << d;
}

struct EngineUnderTest {
    PriceSeries prices;
    std::unique_ptr<IndicatorEngine> engine = std::make_unique<IndicatorEngine>(prices);
    EngineUnderTest() { enginetest::setDefaultParameters(*engine); }
};

}  // namespace

TEST(EngineRules, TheSameShareGivesTheSameSeriesWhateverRanBefore) {
    // A: computed on a fresh engine. B: the same calculation first ran on a longer,
    // different share with other periods, then on the share of A.
    EngineUnderTest fresh, used;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        enginetest::fillRandomWalk(used.prices, 3000, 99, 900.0);
        used.prices.Analysis_Days = 2500;
        calc.run(*used.engine, 40);
        calc.run(*used.engine, 3);

        enginetest::fillRandomWalk(fresh.prices, 400, 5);
        fresh.prices.Analysis_Days = 250;
        enginetest::fillRandomWalk(used.prices, 400, 5);
        used.prices.Analysis_Days = 250;
        calc.run(*fresh.engine, 14);
        calc.run(*used.engine, 14);
        expectSameSeries(*fresh.engine, *used.engine, calc, 250);
        calc.run(*used.engine, 14);  // and once more: a repeated run changes nothing
        expectSameSeries(*fresh.engine, *used.engine, calc, 250);
    }
}

TEST(EngineRules, ResultsOfTheAnalysedDaysDoNotDependOnTheDaysLeftOver) {
    // Prices beyond what the windows read are different; days 1..A stay the same.
    EngineUnderTest a, b;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        enginetest::fillRandomWalk(a.prices, 1000, 21);
        enginetest::fillRandomWalk(b.prices, 1000, 21);
        for (int d = 700; d <= 1000; ++d) b.prices.Close_Series[d] *= 1.5;
        a.prices.Analysis_Days = b.prices.Analysis_Days = 300;
        calc.run(*a.engine, 10);
        calc.run(*b.engine, 10);
        expectSameSeries(*a.engine, *b.engine, calc, 300);
    }
}

TEST(EngineRules, TheWholeCapacityWithTheLargestPeriodsStaysInBoundsAndFinite) {
    EngineUnderTest s;
    enginetest::fillRandomWalk(s.prices, kMaxDays, 8);
    s.prices.Analysis_Days = kMaxDays;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        for (int period : {32767, 1, 0, -5}) {
            calc.run(*s.engine, period);
            for (const SeriesRef& out : calc.outputs)
                for (int d = 0; d <= kMaxDays; ++d)
                    ASSERT_TRUE(std::isfinite(out.value(*s.engine, d))) << calc.name << " " << period << " " << d;
        }
    }
}

TEST(EngineRules, NoLoadedShareAndExtremePricesGiveNoNaN) {
    EngineUnderTest s;
    for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
        s.prices = PriceSeries{};
        s.prices.Analysis_Days = 200;  // all prices 0
        calc.run(*s.engine, 14);
        for (const SeriesRef& out : calc.outputs)
            for (int d = 0; d <= 220; ++d) ASSERT_TRUE(std::isfinite(out.value(*s.engine, d))) << calc.name;
        enginetest::setCloses(s.prices, {1e300, -1e300, 1e-300, 3e38, 0, 5, 1e300}, 5);
        calc.run(*s.engine, 3);
        for (const SeriesRef& out : calc.outputs)
            for (int d = 0; d <= 220; ++d) ASSERT_TRUE(std::isfinite(out.value(*s.engine, d))) << calc.name;
        // An analysis period below 0 or beyond the capacity is taken as 0 or the capacity.
        for (int analysisDays : {-5, 0, 40000}) {
            s.prices.Analysis_Days = analysisDays;
            calc.run(*s.engine, 7);
        }
    }
}
