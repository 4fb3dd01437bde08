#pragma once
// The indicators the threshold optimiser can search: for each name the engine calculation
// it runs, what each argument of that calculation is (the period being tried or one of the
// user parameters) and the series it then copies into the work series.
//
// The indicator window's table (indicators/IndicatorNames.h) knows most of these names,
// but the optimiser gives the period another place for some of them (the first rate of
// change of COPPOCK, the short averages of RAVI and TBI) and reads single lines that the
// window only draws together (ADXR, AROON UP, ELDER RAY BEAR ...). So the calls are
// described here as data: the calculation and the role of each argument. A test records
// the calls instead of running them and checks every role.
#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "indicators/IndicatorNames.h"

class IndicatorEngine;
struct IndicatorParameters;

namespace analyses {

// An engine calculation by its argument list.
using Calculation1 = void (IndicatorEngine::*)(int);
using Calculation2 = void (IndicatorEngine::*)(int, int);
using Calculation3 = void (IndicatorEngine::*)(int, int, int);
using Calculation4 = void (IndicatorEngine::*)(int, int, int, int);
using CalculationWithFactor = void (IndicatorEngine::*)(int, float);
using EngineCalculation =
    std::variant<std::monostate, Calculation1, Calculation2, Calculation3, Calculation4, CalculationWithFactor>;

// What one argument of a calculation is.
struct CalculationArgument {
    // nullptr for both: the period being tried.
    std::int16_t IndicatorParameters::*whole = nullptr;
    float IndicatorParameters::*single = nullptr;
};

struct OptimiserIndicator {
    std::string_view name;          // upper case, UTF-8
    std::string_view alias;         // a second name of the same row ("ADX UND ADXR"), may be empty
    EngineCalculation calculation;  // monostate: nothing computes the name
    std::vector<CalculationArgument> arguments;
    SeriesRef series;  // copied into the work series
};

// One call as it reaches the engine: the calculation and its argument values in order.
struct EngineCall {
    EngineCalculation calculation;
    std::vector<double> arguments;
};

// Runs a call on an engine. The application runs it on the engine itself; a test may
// record it. Batch runs call it from several threads at once, each with its own engine.
using CalculationRunner = std::function<void(IndicatorEngine&, const EngineCall&)>;
void runEngineCall(IndicatorEngine& engine, const EngineCall& call);

// The 55 rows in the order names are compared.
const std::vector<OptimiserIndicator>& Optimiser_Indicators();
// The row of a name, compared after upper-casing (umlauts included); nullptr when the name
// is not in the table. The first row whose name or alias matches decides.
const OptimiserIndicator* findOptimiserIndicator(std::string_view name);
// The row's call for a period, its other arguments taken from the user parameters.
EngineCall callFor(const OptimiserIndicator& row, const IndicatorParameters& user, int period);
// Whether the optimiser can compute the row (every row but "INVERS FISHER TRANSFORMATION",
// which nothing computes; the optimiser treats it as an unknown name).
inline bool isComputable(const OptimiserIndicator* row) {
    return row && !std::holds_alternative<std::monostate>(row->calculation);
}

}  // namespace analyses
