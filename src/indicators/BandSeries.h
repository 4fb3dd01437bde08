#pragma once
// Series of the bands and channels around the price and of the linear regression.
#include <cstdint>

#include "indicators/DaySeries.h"

struct BandSeries {
    // Bollinger bands; the middle line is GD_SMA_Series.
    SingleSeries Bollinger_SD_Series;
    SingleSeries Bollinger_Upper_Series;
    SingleSeries Bollinger_Lower_Series;
    SingleSeries Bollinger_Width_Series;
    SingleSeries Bollinger_Volatility_Series;
    SingleSeries Bollinger_Position_Series;
    SingleSeries Bollinger_PctB_Series;
    SingleSeries Bollinger_PctB_Trigger_Series;
    // The newest day below 180 with the narrowest band; 0 when no day qualifies.
    std::int16_t Bollinger_Squeeze_Day = 0;

    SingleSeries Donchian_Upper_Series;
    SingleSeries Donchian_Lower_Series;
    SingleSeries Donchian_Width_Series;
    SingleSeries Donchian_Middle_Series;
    SingleSeries Donchian_Position_Series;
    SingleSeries Donchian_Width_Pct_Series;

    SingleSeries Envelope_Upper_Series;
    SingleSeries Envelope_Lower_Series;

    SingleSeries Keltner_Middle_Series;
    SingleSeries Keltner_Upper_Series;
    SingleSeries Keltner_Lower_Series;
    SingleSeries Keltner_Width_Series;
    SingleSeries Keltner_Position_Series;

    SingleSeries STARC_Middle_Series;
    SingleSeries STARC_Upper_Series;
    SingleSeries STARC_Lower_Series;
    SingleSeries STARC_Width_Series;
    SingleSeries STARC_Position_Series;

    SingleSeries ATR_Middle_Series;
    SingleSeries ATR_Upper_Series;
    SingleSeries ATR_Lower_Series;
    SingleSeries ATR_Width_Series;
    SingleSeries ATR_Position_Series;

    SingleSeries Kirshenbaum_Middle_Series;
    SingleSeries Kirshenbaum_Band_Series;
    SingleSeries Kirshenbaum_Upper_Series;
    SingleSeries Kirshenbaum_Lower_Series;
    SingleSeries Kirshenbaum_Width_Series;
    SingleSeries Kirshenbaum_Position_Series;

    // Linear regression, in double precision.
    DoubleSeries LinReg_Slope_Series;
    DoubleSeries LinReg_R_Pct_Series;
};
