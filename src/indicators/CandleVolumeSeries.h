#pragma once
// Series of the candle, range and volume indicators: BOP, QStick and SHO, IBSI, PAIN,
// Chaikin money flow, Chaikin volatility and the volume statistics of the volume pane.
#include "indicators/DaySeries.h"

struct CandleVolumeSeries {
    // The series take their pages from the engine's arena.
    explicit CandleVolumeSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    SingleSeries BOP_Series{memory_};
    SingleSeries BOP_Smooth_Series{memory_};
    SingleSeries White_Body_Avg_Series{memory_};
    SingleSeries Black_Body_Avg_Series{memory_};
    SingleSeries QStick_Series{memory_};
    SingleSeries Upper_Shadow_Avg_Series{memory_};
    SingleSeries Lower_Shadow_Avg_Series{memory_};
    SingleSeries SHO_Series{memory_};
    SingleSeries IBSI_Series{memory_};
    SingleSeries IBSI_Smooth_Series{memory_};
    SingleSeries PAIN_Series{memory_};
    SingleSeries PAIN_Smooth_Series{memory_};
    SingleSeries CMF_Flow_Series{memory_};
    SingleSeries CMF_Volume_Series{memory_};
    SingleSeries CMF_Flow_SMA_Series{memory_};
    SingleSeries CMF_Volume_SMA_Series{memory_};
    SingleSeries CMF_Series{memory_};
    SingleSeries Chaikin_Range_SMA_Series{memory_};
    SingleSeries Chaikin_Volatility_Series{memory_};
    SingleSeries Chaikin_Volatility_Smooth_Series{memory_};

    // Volume statistics of the chart's visible days (numbers of the price series' kind).
    DoubleSeries Volume_Smooth_Series{memory_};
    double Volume_Min = 0.0;
    double Volume_Max = 0.0;
    double Volume_Range = 0.0;
    double Volume_Avg = 0.0;
};
