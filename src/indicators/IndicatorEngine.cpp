#include "indicators/IndicatorEngine.h"

#include <cmath>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorNames.h"
#include "indicators/NameText.h"

using namespace indicator_math;

namespace {

// Copies days 0..last of a price series into a padded buffer, rounded as the engine's
// single-precision sums read prices.
template <class T>
void copyPrices(const std::vector<double>& source, std::vector<T>& target, int last) {
    const int end = std::min<int>(last, static_cast<int>(source.size()) - 1);
    for (int d = 0; d <= end; ++d) target[d] = static_cast<T>(single(source[d]));
    for (int d = std::max(end + 1, 0); d <= last; ++d) target[d] = 0;
}

}  // namespace

IndicatorEngine::IndicatorEngine(const PriceSeries& prices)
    : prices_(prices),
      close_(kPaddedSize),
      high_(kPaddedSize),
      low_(kPaddedSize),
      open_(kPaddedSize),
      volume_(kPaddedSize),
      closeDouble_(kPaddedSize) {}

int IndicatorEngine::analysisDays() const { return lastDay(prices_.Analysis_Days); }

const float* IndicatorEngine::closes(int last) {
    copyPrices(prices_.Close_Series, close_, lastDay(last));
    return close_.data();
}
const float* IndicatorEngine::highs(int last) {
    copyPrices(prices_.High_Series, high_, lastDay(last));
    return high_.data();
}
const float* IndicatorEngine::lows(int last) {
    copyPrices(prices_.Low_Series, low_, lastDay(last));
    return low_.data();
}
const float* IndicatorEngine::opens(int last) {
    copyPrices(prices_.Open_Series, open_, lastDay(last));
    return open_.data();
}
const float* IndicatorEngine::volumes(int last) {
    copyPrices(prices_.Volume_Series, volume_, lastDay(last));
    return volume_.data();
}
const double* IndicatorEngine::closesDouble(int last) {
    const int end = std::min<int>(lastDay(last), static_cast<int>(prices_.Close_Series.size()) - 1);
    for (int d = 0; d <= end; ++d) closeDouble_[d] = finiteOr0(prices_.Close_Series[d]);
    return closeDouble_.data();
}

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

void IndicatorEngine::Set_Indicator_Period_Slider(std::string_view name) {
    const IndicatorName* entry = findIndicatorName(upperCaseName(name));
    if (entry && entry->slider == PeriodSlider::Parameter) {
        Indicator_Period_Selected = this->*(entry->sliderParameter);
    } else if (!entry || entry->slider == PeriodSlider::Unknown) {
        slider_->Show_No_Valid_Indicator_Message();
    }
    slider_->Set_Slider_Value(Indicator_Period_Selected);
}
