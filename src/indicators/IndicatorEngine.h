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
//
// Every series and scratch array lies in zero pages of the engine's own arena
// (ZeroPages.h): an engine costs next to nothing to make, and memory only for the days its
// calculations reached, so a batch worker may have one of its own and keep it.
#include <memory>
#include <string_view>
#include <vector>

#include "indicators/AdaptiveFilterSeries.h"
#include "indicators/BandSeries.h"
#include "indicators/CandleVolumeSeries.h"
#include "indicators/FourierSeries.h"
#include "indicators/FourierTable.h"
#include "indicators/IndicatorParameters.h"
#include "indicators/IndicatorPeriodSlider.h"
#include "indicators/Indikatoren_CDL.h"
#include "indicators/MomentumSeries.h"
#include "indicators/MovingAverageDifferenceSeries.h"
#include "indicators/MovingAverageSeries.h"
#include "indicators/PriceCopy.h"
#include "indicators/PriceSeries.h"
#include "indicators/RangeOscillatorSeries.h"
#include "indicators/SharedSeries.h"
#include "indicators/TrendSeries.h"
#include "indicators/WorkBuffers.h"

// The arena of an engine's series; a base of the engine so it is made before the series
// and outlives them.
struct EngineMemory {
    EngineMemory();
    ZeroPageArena arena;
};

class IndicatorEngine : private EngineMemory,
                        public IndicatorParameters,
                        public SharedSeries,
                        public MovingAverageSeries,
                        public BandSeries,
                        public RangeOscillatorSeries,
                        public MomentumSeries,
                        public MovingAverageDifferenceSeries,
                        public TrendSeries,
                        public CandleVolumeSeries,
                        public AdaptiveFilterSeries,
                        public FourierSeries {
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
    // The candlestick engine whose candle geometry QStick and SHO read (the application's
    // one); without it the engine keeps a candlestick engine of its own for them.
    void setCandleEngine(Indikatoren_CDL* candles) { candles_ = candles; }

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

    // --- Momentum and rate-of-change oscillators ---------------------------------------
    void Calc_ROC(int period);
    void Calc_Momentum(int period);
    void Calc_VELTRAKE(int period);
    void Calc_Coppock(int roc1, int roc2, int wma);
    void Calc_TBI(int shortPeriod, int longPeriod);
    void Calc_PFE(int period);
    void Calc_CCI(int period);
    void Calc_RVI(int period);

    // --- Moving-average difference oscillators -----------------------------------------
    void Calc_MACD(int fast, int slow, int trigger);
    void Calc_PPO(int fast, int slow);
    void Calc_STC(int shortPeriod, int longPeriod, int cycle);  // also writes the MACD series
    void Calc_TRIX(int period1, int period2, int period3, int trigger);
    void Calc_TSI(int shortPeriod, int longPeriod);
    void Calc_Awesome_Oscillator(int shortPeriod, int longPeriod);
    void Calc_RAVI(int shortPeriod, int longPeriod);
    void Calc_Mass_Index(int emaPeriod, int sumPeriod);
    void Calc_Elder_Ray(int period);  // also writes GD_EMA_Series

    // --- Trend strength and cycle indicators -------------------------------------------
    void Calc_ADX_ADXR(int period);
    void Calc_Aroon(int period);
    void Calc_TCF(int period);
    void Calc_TDI(int period);
    void Calc_TII(int window, int smaPeriod);  // also writes GD_SMA_Series
    void Calc_GAPO(int period);
    void Calc_CG_Oscillator(int period);
    void Calc_Fisher_Transform(int period);

    // --- Candle, range and volume indicators -------------------------------------------
    void Calc_BOP(int period);
    // Runs the candle geometry of the candlestick engine first, then averages its body and
    // shadow percentages (QStick_Series, SHO_Series and their four averages).
    void Calc_QStick_SHO(int period);
    void Calc_IBSI(int period);
    void Calc_PAIN(int period);
    void Calc_CMF(int period);
    void Calc_Chaikin_Volatility(int period);
    // Volume statistics of the chart's visible days (days 1..days-1).
    void Calc_Volume_Stats(int days);

    // --- Adaptive filters and price levels ---------------------------------------------
    void Calc_Ehlers_Filter(int period);
    void Calc_KAMA(int period);
    void Calc_VIDYA(int period);
    void Calc_ZigZag(int percent);
    void Calc_Pivot_Points(int period);
    void Calc_Lowest_Low_Highest_High(int lowBlock, int highBlock);
    // The counting half of Draw_Price_Distribution (charts/PriceDistribution.h): the
    // closes of days 1..Analysis_Days-1 into the buckets of a chart `height` pixels high
    // (Work_Array_1, bucket i = prices around Close_Min + i·Close_Range/height), and their
    // 1-2-2-1 smoothing into Price_Distribution_Smooth, for buckets 0..height.
    void countPriceDistribution(int height, float closeMin, float closeRange);

    // --- Fourier spectrum ---------------------------------------------------------------
    // Reads the reordering table for n from the text of DATA/bit_reve.fft (nullptr: the
    // file is missing). Anything but Loaded leaves no usable table (FFT_Table_Size 0); the
    // caller then shows Msg_Brs_File_Not_Available_Header with
    // Msg_Brs_File_Not_Available_Text_01 followed by the file's path.
    FourierTableStatus Load_FFT_Bit_Reversal_Table(int n, const std::string* tableFileText);
    // The spectrum of GD_SMA_Series days 1..n as it stands into FFT_Magnitude_Series.
    // Without a valid table for n the magnitudes are 0 and FFT_Spectrum_Valid is false.
    void Calc_FFT_Spectrum(int n);

private:
    // Analysis_Days, limited to 0..capacity.
    int analysisDays() const;
    // The prices of days 0..last (at most the capacity) as the engine reads them
    // (PriceCopy.h); the elements beyond the capacity stay 0, so windows may run past the
    // oldest day.
    const double* closes(int last);
    const double* highs(int last);
    const double* lows(int last);
    const double* opens(int last);
    const double* volumes(int last);
    // Double-precision copy of the closes (linear regression), likewise padded.
    const double* closesDouble(int last);
    struct BandLines;
    // STARC and ATR bands: the average close ± factor × the average true range.
    void trueRangeBands(int period, double factor, const BandLines& band);
    // The indicator as the window average of Raw_Indicator_Series (days 1..rawLast) and
    // its 1-2-2-1 smoothed trigger line.
    void averageAndSmooth(int rawLast, int n, SingleSeries& average, int averageLast, SingleSeries& smooth,
                          int smoothLast);
    // out[d] = value(Σa, Σb) over the window of n days of every day 1..last, a and b
    // read for days 1..abLast; out is Raw_Indicator_Series unless given.
    template <class T, class Value>
    void windowRatio(const T* a, const T* b, int abLast, int n, int last, Value value, float* out = nullptr);
    // Raw stochastic of the closes c over `period` days for days first..last into out.
    void rawStochastic(const double* c, int period, int first, int last, float* out);
    // FFT_N, FFT_N_Minus_1 and FFT_Section_Tag for a transform length.
    void setFourierLength(int n);
    // The candlestick engine QStick and SHO read.
    Indikatoren_CDL& candleEngine();

    const PriceSeries& prices_;
    IndicatorPeriodSlider noSlider_;
    IndicatorPeriodSlider* slider_ = &noSlider_;

    // Padded price copies and the scratch memory of every calculation, allocated once.
    PriceCopy close_{arena}, high_{arena}, low_{arena}, open_{arena}, volume_{arena};
    ZeroPageArray<double> closeDouble_{arena, indicator_math::kPaddedSize};
    WorkBuffers work_{arena};
    Indikatoren_CDL* candles_ = nullptr;
    std::unique_ptr<Indikatoren_CDL> ownCandles_;
};
