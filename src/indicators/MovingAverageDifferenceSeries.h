#pragma once
// Series of the moving-average difference oscillators: MACD, PPO, STC, TRIX, TSI, the
// awesome oscillator, RAVI, the mass index and the Elder ray. The MACD line and its two
// averages live in SharedSeries, as the STC writes them too.
#include "indicators/DaySeries.h"

struct MovingAverageDifferenceSeries {
    SingleSeries MACD_Signal_Series;
    SingleSeries PPO_Slow_EMA_Series;
    SingleSeries PPO_Fast_EMA_Series;
    SingleSeries PPO_Series;
    SingleSeries PPO_Signal_Series;
    SingleSeries ST_Series;
    LongSeries STC_Series;  // whole numbers 0..100
    SingleSeries TRIX_EMA1_Series;
    SingleSeries TRIX_EMA2_Series;
    SingleSeries TRIX_EMA3_Series;
    SingleSeries TRIX_Series;
    SingleSeries TRIX_Trigger_Series;
    SingleSeries TSI_Momentum_EMA_Series;
    SingleSeries TSI_Abs_Momentum_EMA_Series;
    SingleSeries TSI_Series;
    SingleSeries AO_Short_SMA_Series;
    SingleSeries AO_Long_SMA_Series;
    SingleSeries AO_Series;
    SingleSeries AO_Smooth_Series;
    SingleSeries RAVI_Series;
    SingleSeries RAVI_Smooth_Series;
    SingleSeries Mass_Index_Series;
    SingleSeries Elder_Ray_Bull_Series;
    SingleSeries Elder_Ray_Bear_Series;
    SingleSeries Elder_Ray_Diff_Series;
};
