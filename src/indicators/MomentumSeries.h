#pragma once
// Series of the momentum and rate-of-change oscillators: ROC, momentum, VELTRAKE, Coppock,
// TBI, PFE, CCI and RVI (scratch and scale values in SharedSeries).
#include "indicators/DaySeries.h"

struct MomentumSeries {
    // The series take their pages from the engine's arena.
    explicit MomentumSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    SingleSeries ROC_Series{memory_};
    SingleSeries ROC_Smooth_Series{memory_};
    SingleSeries Momentum_Series{memory_};
    SingleSeries Momentum_Smooth_Series{memory_};
    SingleSeries VELTRAKE_Price_ROC_Series{memory_};
    SingleSeries VELTRAKE_Volume_ROC_Series{memory_};
    SingleSeries VELTRAKE_Series{memory_};
    SingleSeries VELTRAKE_Signal_Series{memory_};
    SingleSeries Coppock_Series{memory_};
    SingleSeries TBI_Short_SMA_Series{memory_};
    SingleSeries TBI_Long_SMA_Series{memory_};
    SingleSeries TBI_Series{memory_};
    SingleSeries PFE_Series{memory_};
    SingleSeries CCI_Series{memory_};
    SingleSeries CCI_Mean_Deviation_Series{memory_};
    SingleSeries CCI_Smooth_Series{memory_};
    SingleSeries RVI_Series{memory_};
    SingleSeries RVI_Signal_Series{memory_};
};
