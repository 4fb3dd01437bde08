#pragma once
// The indicator names of the indicator window ("RSI", "ADX UND ADXR", "K%D" ...): for each
// the calculation with the user parameters that fill it, the user parameter that the
// window's period slider stands for, and the series that hold the named indicator.
//
// A calculation that is not built yet has no `calculate` and no series; adding it means
// filling in its row (see src/indicators/README.md, "Indicator engine").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "indicators/DaySeries.h"
#include "indicators/IndicatorParameters.h"

class IndicatorEngine;

// One day series of the engine, whatever its element type.
class SeriesRef {
public:
    SeriesRef() = default;
    SeriesRef(SingleSeries IndicatorEngine::*series) : single_(series) {}
    SeriesRef(DoubleSeries IndicatorEngine::*series) : double_(series) {}
    SeriesRef(LongSeries IndicatorEngine::*series) : long_(series) {}

    bool empty() const { return !single_ && !double_ && !long_; }
    bool operator==(const SeriesRef&) const = default;
    // The value of a day (0 for an empty reference).
    double value(const IndicatorEngine& engine, int day) const;

private:
    SingleSeries IndicatorEngine::*single_ = nullptr;
    DoubleSeries IndicatorEngine::*double_ = nullptr;
    LongSeries IndicatorEngine::*long_ = nullptr;
};

enum class PeriodSlider {
    Parameter,  // the slider stands for sliderParameter
    Keep,       // the slider keeps its period ("INVERS FISHER TRANSFORMATION")
    Unknown,    // the name is unknown to the slider service ("FOURIER")
};

struct IndicatorName {
    std::string_view name;  // upper case, UTF-8
    // Runs the calculation with the user parameters, `period` in place of the parameter
    // the slider stands for. nullptr while the calculation is not built.
    void (*calculate)(IndicatorEngine& engine, int period) = nullptr;
    PeriodSlider slider = PeriodSlider::Parameter;
    std::int16_t IndicatorParameters::*sliderParameter = nullptr;
    SeriesRef series;     // the named indicator
    SeriesRef companion;  // drawn with it (ADXR, %D, signal lines ...), may be empty
    bool inIndicatorList = true;  // listed in Combo_Indikatoren
};

// Every name, in the order of the indicator window's list (the two names it does not
// list come last).
const std::vector<IndicatorName>& Indicator_Names();
// The 43 names of Combo_Indikatoren, in list order.
std::vector<std::string> Indicator_List_Names();
// The row of an upper-case name; nullptr when the name is not in the table.
const IndicatorName* findIndicatorName(std::string_view upperName);
// Runs a row's calculation with the user parameters only (the slider's parameter taken
// from the user parameters as well). Returns false when the calculation is not built.
bool calculateWithUserParameters(IndicatorEngine& engine, const IndicatorName& entry);
