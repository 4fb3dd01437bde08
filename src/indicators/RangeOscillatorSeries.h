#pragma once
// Series of the range and ratio oscillators (RSI and SRSI, stochastic, DSS, Williams %R,
// MFI, DeMarker, IMI, CMO).
#include "indicators/DaySeries.h"

struct RangeOscillatorSeries {
    SingleSeries RSI_Series;
    SingleSeries RSI_Smooth_Series;
    SingleSeries SRSI_Series;

    SingleSeries Stoch_K_Series;
    SingleSeries Stoch_D_Series;
    SingleSeries Stoch_K_Smooth_Series;

    SingleSeries DSS_Series;

    SingleSeries Williams_R_Series;
    SingleSeries Williams_R_Smooth_Series;

    SingleSeries MFI_Typical_Price_Series;
    SingleSeries MFI_Money_Flow_Series;
    SingleSeries MFI_Series;
    SingleSeries MFI_Smooth_Series;

    SingleSeries DEM_Series;
    SingleSeries DEM_Smooth_Series;

    SingleSeries IMI_Series;
    SingleSeries IMI_Smooth_Series;

    SingleSeries CMO_Series;
    SingleSeries CMO_Smooth_Series;
};
