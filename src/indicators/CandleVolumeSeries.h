#pragma once
// Series of the candle, range and volume indicators: BOP, QStick and SHO, IBSI, PAIN,
// Chaikin money flow, Chaikin volatility and the volume statistics of the volume pane.
#include "indicators/DaySeries.h"

struct CandleVolumeSeries {
    SingleSeries BOP_Series;
    SingleSeries BOP_Smooth_Series;
    SingleSeries White_Body_Avg_Series;
    SingleSeries Black_Body_Avg_Series;
    SingleSeries QStick_Series;
    SingleSeries Upper_Shadow_Avg_Series;
    SingleSeries Lower_Shadow_Avg_Series;
    SingleSeries SHO_Series;
    SingleSeries IBSI_Series;
    SingleSeries IBSI_Smooth_Series;
    SingleSeries PAIN_Series;
    SingleSeries PAIN_Smooth_Series;
    SingleSeries CMF_Flow_Series;
    SingleSeries CMF_Volume_Series;
    SingleSeries CMF_Flow_SMA_Series;
    SingleSeries CMF_Volume_SMA_Series;
    SingleSeries CMF_Series;
    SingleSeries Chaikin_Range_SMA_Series;
    SingleSeries Chaikin_Volatility_Series;
    SingleSeries Chaikin_Volatility_Smooth_Series;

    // Volume statistics of the chart's visible days (numbers of the price series' kind).
    DoubleSeries Volume_Smooth_Series;
    double Volume_Min = 0.0;
    double Volume_Max = 0.0;
    double Volume_Range = 0.0;
    double Volume_Avg = 0.0;
};
