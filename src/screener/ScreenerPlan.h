#pragma once
// A run's criteria read once from the window's values, so that the workers compare numbers
// and never read texts of controls.
#include <QDate>

#include "indicators/IndicatorParameters.h"
#include "screener/AgeStage.h"
#include "screener/CandlestickStage.h"
#include "screener/FilterSettings.h"
#include "screener/FundamentalStage.h"
#include "screener/IndicatorStage.h"
#include "screener/VolatilityStage.h"

namespace screener {

struct ScreenerPlan {
    AgePlan age;
    FundamentalPlan fundamentals;
    IndicatorPlan indicators;
    VolatilityPlan volatility;
    CandlePlan candles;
    // The indicator engine's user parameters as the run starts (band factors, the %D and
    // the long TBI period, KAMA's period ...), copied into every worker's engine.
    IndicatorParameters parameters;

    // Whether a criterion is switched on.
    bool on(Criterion criterion) const;
    // Whether any switched-on test reads the share's prices.
    bool needsPrices() const;
};

ScreenerPlan Screener_Plan(const FilterSettings& settings, const IndicatorParameters& parameters, const QDate& today);

}  // namespace screener
