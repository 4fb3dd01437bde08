/*
 * Gathers the stage plans built from the filter settings into one ScreenerPlan. It also answers
 * whether a criterion is switched on, by the criterion's index range among the fundamental,
 * indicator and volatility plans, and whether any switched-on test reads prices.
 */
#include "screener/ScreenerPlan.h"

namespace screener {

bool ScreenerPlan::on(Criterion criterion) const {
    const int c = static_cast<int>(criterion);
    // Criteria below kFirstIndicatorCriterion index the fundamental tests directly, so that array
    // must follow the Criterion numbering.
    if (c < kFirstIndicatorCriterion) return fundamentals.tests[static_cast<std::size_t>(c)].on;
    if (c < kFirstVolatilityCriterion) return indicators.test(criterion).on;
    switch (criterion) {
    case Criterion::Kurs_Swing:
        return volatility.price.on;
    case Criterion::Kurs_Range:
        return volatility.range.on;
    // Every criterion past swing and range falls to the volume test.
    default:
        return volatility.volume.on;
    }
}

bool ScreenerPlan::needsPrices() const {
    return age.on || indicators.any() || volatility.price.on || volatility.range.on || volatility.volume.on ||
           candles.on;
}

ScreenerPlan Screener_Plan(const FilterSettings& settings, const IndicatorParameters& parameters, const QDate& today) {
    ScreenerPlan plan;
    plan.age = Age_Plan(settings, today);
    plan.fundamentals = Fundamental_Plan(settings);
    plan.indicators = Indicator_Plan(settings, parameters);
    plan.volatility = Volatility_Plan(settings);
    plan.candles = Candle_Plan(settings);
    plan.parameters = parameters;
    return plan;
}

}  // namespace screener
