#pragma once
// Series of the momentum and rate-of-change oscillators: ROC, momentum, VELTRAKE, Coppock,
// TBI, PFE, CCI and RVI (scratch and scale values in SharedSeries).
#include "indicators/DaySeries.h"

struct MomentumSeries {
    SingleSeries ROC_Series;
    SingleSeries ROC_Smooth_Series;
    SingleSeries Momentum_Series;
    SingleSeries Momentum_Smooth_Series;
    SingleSeries VELTRAKE_Price_ROC_Series;
    SingleSeries VELTRAKE_Volume_ROC_Series;
    SingleSeries VELTRAKE_Series;
    SingleSeries VELTRAKE_Signal_Series;
    SingleSeries Coppock_Series;
    SingleSeries TBI_Short_SMA_Series;
    SingleSeries TBI_Long_SMA_Series;
    SingleSeries TBI_Series;
    SingleSeries PFE_Series;
    SingleSeries CCI_Series;
    SingleSeries CCI_Mean_Deviation_Series;
    SingleSeries CCI_Smooth_Series;
    SingleSeries RVI_Series;
    SingleSeries RVI_Signal_Series;
};
