#pragma once
// Series of the moving-average difference oscillators: MACD, PPO, STC, TRIX, TSI, the
// awesome oscillator, RAVI, the mass index and the Elder ray. The MACD line and its two
// averages live in SharedSeries, as the STC writes them too.
#include "indicators/DaySeries.h"

struct MovingAverageDifferenceSeries {
    // The series take their pages from the engine's arena.
    explicit MovingAverageDifferenceSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    SingleSeries MACD_Signal_Series{memory_};
    SingleSeries PPO_Slow_EMA_Series{memory_};
    SingleSeries PPO_Fast_EMA_Series{memory_};
    SingleSeries PPO_Series{memory_};
    SingleSeries PPO_Signal_Series{memory_};
    SingleSeries ST_Series{memory_};
    LongSeries STC_Series{memory_};  // whole numbers 0..100
    SingleSeries TRIX_EMA1_Series{memory_};
    SingleSeries TRIX_EMA2_Series{memory_};
    SingleSeries TRIX_EMA3_Series{memory_};
    SingleSeries TRIX_Series{memory_};
    SingleSeries TRIX_Trigger_Series{memory_};
    SingleSeries TSI_Momentum_EMA_Series{memory_};
    SingleSeries TSI_Abs_Momentum_EMA_Series{memory_};
    SingleSeries TSI_Series{memory_};
    SingleSeries AO_Short_SMA_Series{memory_};
    SingleSeries AO_Long_SMA_Series{memory_};
    SingleSeries AO_Series{memory_};
    SingleSeries AO_Smooth_Series{memory_};
    SingleSeries RAVI_Series{memory_};
    SingleSeries RAVI_Smooth_Series{memory_};
    SingleSeries Mass_Index_Series{memory_};
    SingleSeries Elder_Ray_Bull_Series{memory_};
    SingleSeries Elder_Ray_Bear_Series{memory_};
    SingleSeries Elder_Ray_Diff_Series{memory_};
};
