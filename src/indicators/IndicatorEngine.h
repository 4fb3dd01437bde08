#pragma once
// The indicator engine (the program's module INDIKATOREN_Berechnung): one calculation per
// technical indicator over the price series of the share loaded last. Each calculation
// writes its own day series and scale values (members under the program's names) and
// returns nothing a caller uses; whoever needs an indicator calls its calculation right
// before reading its series, because several calculations share scratch series.
//
// Rules every calculation keeps:
// - it computes every day it reads, so the values of days 1..Analysis_Days depend only on
//   the prices, Analysis_Days and the parameters, never on an earlier calculation or share;
// - a period below 1 is taken as 1, one above the 30000-day capacity as the capacity;
//   no day beyond the capacity is written, and values beyond it read as 0;
// - window extremes start at minus/plus infinity; a zero divisor gives the calculation's
//   stated fallback; no series ever holds NaN or infinity.
//
// Plain C++: the application owns one engine (AppContext::engine), tests build their own.
#include <string_view>
#include <vector>

#include "indicators/BandSeries.h"
#include "indicators/IndicatorParameters.h"
#include "indicators/IndicatorPeriodSlider.h"
#include "indicators/MovingAverageSeries.h"
#include "indicators/PriceSeries.h"
#include "indicators/RangeOscillatorSeries.h"
#include "indicators/SharedSeries.h"

class IndicatorEngine : public IndicatorParameters,
                        public SharedSeries,
                        public MovingAverageSeries,
                        public BandSeries,
                        public RangeOscillatorSeries {
public:
    explicit IndicatorEngine(const PriceSeries& prices);
    IndicatorEngine(const IndicatorEngine&) = delete;
    IndicatorEngine& operator=(const IndicatorEngine&) = delete;

    const PriceSeries& prices() const { return prices_; }

    // --- Frame -----------------------------------------------------------------------
    // Mean and sample standard deviation of Work_Array_1 elements 0..count-1 into
    // List_Mean and List_StdDev. Count 0 keeps List_Mean and gives 0; one value gives 0.
    void Calc_Mean_StdDev(int count);

    // Sets Indicator_Period_Selected to the user parameter behind the named indicator's
    // period (name in any case) and moves the indicator window's period slider to it.
    // "INVERS FISHER TRANSFORMATION" keeps the period; an unknown name shows the window's
    // message and keeps it.
    void Set_Indicator_Period_Slider(std::string_view name);
    // The indicator window's slider; nullptr: none.
    void setPeriodSlider(IndicatorPeriodSlider* slider) { slider_ = slider ? slider : &noSlider_; }

    // --- Moving averages ---------------------------------------------------------------
    // Kind 0 simple (GD_SMA_Series), 1 weighted (GD_WMA_Series), 2 exponential
    // (GD_EMA_Series), 3 Hull-like (GD_HMA_Series); any other kind writes nothing.
    void Calc_GD(int period, int kind);
    // Simple average of (C + H + L)/3 into PLDOT_Series.
    void Calc_PLDOT(int period);

    // --- Bands, channels and linear regression ---------------------------------------
    void Calc_Bollinger(int period);  // factor: Bollinger_SD_Factor_User
    void Calc_Donchian(int period);
    void Calc_Envelopes(int percent);
    void Calc_Keltner(int period);  // factor: Keltner_Band_Factor_User
    void Calc_STARC(int period, int factor);
    void Calc_ATR_Bands(int period);
    void Calc_Kirshenbaum(int period, float factor);
    void Calc_Linear_Regression(int period);

    // --- Range and ratio oscillators ---------------------------------------------------
    void Calc_RSI_SRSI(int period);
    void Calc_Stochastic_KD(int kPeriod, int dPeriod);
    void Calc_DSS_Bressert(int period);
    void Calc_Williams_R(int period);
    void Calc_MFI(int period);
    void Calc_DeMarker(int period);
    void Calc_IMI(int period);
    void Calc_CMO(int period);

private:
    // Analysis_Days, limited to 0..capacity.
    int analysisDays() const;
    // Single-precision copies of the prices for days 0..last (at most the capacity); the
    // elements beyond the capacity stay 0, so windows may run past the oldest day.
    const float* closes(int last);
    const float* highs(int last);
    const float* lows(int last);
    const float* opens(int last);
    const float* volumes(int last);
    // Double-precision copy of the closes (linear regression), likewise padded.
    const double* closesDouble(int last);
    // True range of days 1..last into True_Range_Series.
    void trueRange(int last);
    struct BandLines;
    // STARC and ATR bands: the average close ± factor × the average true range.
    void trueRangeBands(int period, double factor, const BandLines& band);
    // The indicator as the window average of Raw_Indicator_Series (days 1..rawLast) and
    // its 1-2-2-1 smoothed trigger line.
    void averageAndSmooth(int rawLast, int n, SingleSeries& average, int averageLast, SingleSeries& smooth,
                          int smoothLast);
    // Raw stochastic of the closes over `period` days for days first..last into out.
    void rawStochastic(int period, int first, int last, float* out);

    const PriceSeries& prices_;
    IndicatorPeriodSlider noSlider_;
    IndicatorPeriodSlider* slider_ = &noSlider_;

    // Scratch memory, allocated once: padded price copies, running sums, local series.
    std::vector<float> close_, high_, low_, open_, volume_;
    std::vector<double> closeDouble_;
    std::vector<double> sumsA_, sumsB_, sumsC_;
    std::vector<double> accA_, accB_;
    std::vector<float> localA_, localB_, localC_;
    std::vector<int> queue_;
};
