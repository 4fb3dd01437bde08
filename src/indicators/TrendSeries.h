#pragma once
// Series of the trend strength and cycle indicators: directional movement (DM+, DM−, DMI,
// ADX, ADXR), Aroon, TCF, TDI, TII, GAPO, the centre-of-gravity oscillator and the Fisher
// transform.
#include "indicators/DaySeries.h"

struct TrendSeries {
    SingleSeries DM_Plus_Raw_Series;
    SingleSeries DM_Minus_Raw_Series;
    SingleSeries ADX_True_Range_Series;
    SingleSeries DM_Plus_Series;
    SingleSeries DM_Minus_Series;
    SingleSeries DMI_Series;
    SingleSeries ADX_Series;
    SingleSeries ADXR_Series;
    SingleSeries Aroon_Up_Series;
    SingleSeries Aroon_Down_Series;
    SingleSeries Aroon_Oscillator_Series;
    SingleSeries TCF_Up_Change_Series;
    SingleSeries TCF_Down_Change_Series;
    SingleSeries TCF_CF_Plus_Series;
    SingleSeries TCF_CF_Minus_Series;
    SingleSeries TCF_Plus_Series;
    SingleSeries TCF_Minus_Series;
    SingleSeries TCF_Series;
    SingleSeries TDI_Series;
    SingleSeries TII_Series;
    SingleSeries GAPO_Series;
    SingleSeries CG_Series;
    DoubleSeries Fisher_Series;
};
