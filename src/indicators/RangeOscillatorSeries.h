#pragma once
// Series of the range and ratio oscillators (RSI and SRSI, stochastic, DSS, Williams %R,
// MFI, DeMarker, IMI, CMO).
#include "indicators/DaySeries.h"

struct RangeOscillatorSeries {
    // The series take their pages from the engine's arena.
    explicit RangeOscillatorSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    SingleSeries RSI_Series{memory_};
    SingleSeries RSI_Smooth_Series{memory_};
    SingleSeries SRSI_Series{memory_};

    SingleSeries Stoch_K_Series{memory_};
    SingleSeries Stoch_D_Series{memory_};
    SingleSeries Stoch_K_Smooth_Series{memory_};

    SingleSeries DSS_Series{memory_};

    SingleSeries Williams_R_Series{memory_};
    SingleSeries Williams_R_Smooth_Series{memory_};

    SingleSeries MFI_Typical_Price_Series{memory_};
    SingleSeries MFI_Money_Flow_Series{memory_};
    SingleSeries MFI_Series{memory_};
    SingleSeries MFI_Smooth_Series{memory_};

    SingleSeries DEM_Series{memory_};
    SingleSeries DEM_Smooth_Series{memory_};

    SingleSeries IMI_Series{memory_};
    SingleSeries IMI_Smooth_Series{memory_};

    SingleSeries CMO_Series{memory_};
    SingleSeries CMO_Smooth_Series{memory_};
};
