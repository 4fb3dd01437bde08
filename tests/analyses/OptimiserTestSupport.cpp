/*
 * Supplies the fixture's state: default user parameters, a message counter hooked to the
 * optimiser's not-available step, hand-made walks written into both the work series and the price
 * series, and real shares loaded from the test data.
 */
#include "OptimiserTestSupport.h"

#include <QDate>

#include "EngineTestSupport.h"
#include "marketdata/PriceFiles.h"
#include "support/TestSupport.h"

namespace optimisertest {

std::string walkDate(int i) {
    // Day 0 is 2009/01/02, and each i is one calendar day later. Negative i gives the earlier
    // dates used for the two padding days.
    return QDate(2009, 1, 2).addDays(i).toString(QStringLiteral("yyyy/MM/dd")).toStdString();
}

OptimiserFixture::OptimiserFixture() {
    enginetest::setDefaultParameters(engine);
    // Each time the optimiser reports an indicator as not available, `messages` goes up by one.
    opt.Indicator_Not_Available_Step = [this] { ++messages; };
}

void OptimiserFixture::walk(const std::vector<float>& values, const std::vector<double>& closes) {
    const int m = static_cast<int>(values.size());
    prices = PriceSeries{};
    prices.Analysis_Days = m + 2;
    // The work series stands for an indicator of a long history (its newest days are the
    // values): the share is long enough for the value of any period on every day walked.
    prices.Days_Loaded = kMaxDays;
    for (int i = 0; i < m; ++i) {
        // values[i] lands on day m - i, so the oldest value gets the highest day. For {10, 20,
        // 30}: day 3 is 10, day 2 is 20, day 1 is 30.
        const int day = m - i;
        engine.Selected_Indicator_Series[static_cast<std::size_t>(day)] = values[static_cast<std::size_t>(i)];
        prices.Close_Series.write()[static_cast<std::size_t>(day)] =
            closes.empty() ? 10.0 + i : closes[static_cast<std::size_t>(i)];
        prices.Date_Series[static_cast<std::size_t>(day)] = walkDate(i);
    }
    // The two padding days repeat the oldest value (0 for an empty walk) with close 10, dated
    // before day 0.
    for (int day = m + 1; day <= m + 2; ++day) {
        engine.Selected_Indicator_Series[static_cast<std::size_t>(day)] = values.empty() ? 0.0f : values.front();
        prices.Close_Series.write()[static_cast<std::size_t>(day)] = 10.0;
        prices.Date_Series[static_cast<std::size_t>(day)] = walkDate(-(day - m));
    }
    prices.filledUpTo = m + 2;
}

int loadTestShare(PriceSeries& prices, const char* symbol) {
    marketdata::PriceFileBytes bytes;
    marketdata::loadWholeHistory(testsupport::testDataPath(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), prices,
                                 bytes);
    return prices.Days_Loaded;
}

void OptimiserFixture::loadShare(const char* symbol, int days) {
    const int loaded = loadTestShare(prices, symbol);
    // Analysis_Days is capped at the days actually loaded; 0 or a negative value covers them all.
    prices.Analysis_Days = days > 0 ? std::min(days, loaded) : loaded;
}

}  // namespace optimisertest
