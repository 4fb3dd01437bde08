/*
 * Builds the engine's series groups over one shared arena, hands out price copies capped at the
 * analysis days, computes the mean and sample spread of Work_Array_1, and sets the period slider
 * from an indicator name.
 */
#include "indicators/IndicatorEngine.h"

#include <cmath>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorNames.h"
#include "indicators/NameText.h"

using namespace indicator_math;

// Room for every series and scratch array of the engine (address room: a page costs
// only when written).
EngineMemory::EngineMemory() : arena(std::size_t(40) << 20) {}

IndicatorEngine::IndicatorEngine(const PriceSeries& prices)
    : SharedSeries(arena),
      MovingAverageSeries(arena),
      BandSeries(arena),
      RangeOscillatorSeries(arena),
      MomentumSeries(arena),
      MovingAverageDifferenceSeries(arena),
      TrendSeries(arena),
      CandleVolumeSeries(arena),
      AdaptiveFilterSeries(arena),
      prices_(prices) {}

// Clamped to 0..capacity, so a negative or oversized day count cannot index past the series.
int IndicatorEngine::analysisDays() const { return lastDay(prices_.Analysis_Days); }

const double* IndicatorEngine::closes(int last) { return close_.of(prices_.Close_Series, last); }
const double* IndicatorEngine::highs(int last) { return high_.of(prices_.High_Series, last); }
const double* IndicatorEngine::lows(int last) { return low_.of(prices_.Low_Series, last); }
const double* IndicatorEngine::opens(int last) { return open_.of(prices_.Open_Series, last); }
const double* IndicatorEngine::volumes(int last) { return volume_.of(prices_.Volume_Series, last); }
const double* IndicatorEngine::closesDouble(int last) {
    // The smaller of the capped day and the close series' last index, so a shorter series is never
    // read past its end.
    const int end = std::min<int>(lastDay(last), static_cast<int>(prices_.Close_Series.size()) - 1);
    for (int d = 0; d <= end; ++d) closeDouble_[d] = finiteOr0(prices_.Close_Series[d]);
    return closeDouble_.data();
}

// count is clamped to 0..kSeriesSize; with zero values List_Mean keeps its earlier value and only
// the spread is reset.
void IndicatorEngine::Calc_Mean_StdDev(int count) {
    count = std::clamp(count, 0, kSeriesSize);
    double sum = 0.0;
    for (int i = 0; i < count; ++i) sum += Work_Array_1[i];
    if (count == 0) {
        List_StdDev = 0.0f;
        return;
    }
    const double mean = sum / count;
    List_Mean = single(mean);
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        const double deviation = Work_Array_1[i] - mean;
        total += deviation * deviation;
    }
    // A single value has no spread.
    List_StdDev = count < 2 ? 0.0f : single(std::sqrt(total / (count - 1)));
}

// A Parameter entry copies its member through the pointer-to-member; other known slider kinds keep
// the current selection, which is pushed to the slider in every case.
void IndicatorEngine::Set_Indicator_Period_Slider(std::string_view name) {
    const IndicatorName* entry = findIndicatorName(upperCaseName(name));
    if (entry && entry->slider == PeriodSlider::Parameter) {
        Indicator_Period_Selected = this->*(entry->sliderParameter);
    } else if (!entry || entry->slider == PeriodSlider::Unknown) {
        slider_->Show_No_Valid_Indicator_Message();
    }
    slider_->Set_Slider_Value(Indicator_Period_Selected);
}
