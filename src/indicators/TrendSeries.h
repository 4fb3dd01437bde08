#pragma once
// Series of the trend strength and cycle indicators: directional movement (DM+, DM−, DMI,
// ADX, ADXR), Aroon, TCF, TDI, TII, GAPO, the centre-of-gravity oscillator and the Fisher
// transform.
#include "indicators/DaySeries.h"

struct TrendSeries {
    // The series take their pages from the engine's arena.
    explicit TrendSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    SingleSeries DM_Plus_Raw_Series{memory_};
    SingleSeries DM_Minus_Raw_Series{memory_};
    SingleSeries ADX_True_Range_Series{memory_};
    SingleSeries DM_Plus_Series{memory_};
    SingleSeries DM_Minus_Series{memory_};
    SingleSeries DMI_Series{memory_};
    SingleSeries ADX_Series{memory_};
    SingleSeries ADXR_Series{memory_};
    SingleSeries Aroon_Up_Series{memory_};
    SingleSeries Aroon_Down_Series{memory_};
    SingleSeries Aroon_Oscillator_Series{memory_};
    SingleSeries TCF_Up_Change_Series{memory_};
    SingleSeries TCF_Down_Change_Series{memory_};
    SingleSeries TCF_CF_Plus_Series{memory_};
    SingleSeries TCF_CF_Minus_Series{memory_};
    SingleSeries TCF_Plus_Series{memory_};
    SingleSeries TCF_Minus_Series{memory_};
    SingleSeries TCF_Series{memory_};
    SingleSeries TDI_Series{memory_};
    SingleSeries TII_Series{memory_};
    SingleSeries GAPO_Series{memory_};
    SingleSeries CG_Series{memory_};
    DoubleSeries Fisher_Series{memory_};
};
