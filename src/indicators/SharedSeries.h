#pragma once
// What every calculation of the engine may share: the scratch series that several
// calculations write (their content is that of the last writer, so a reader computes right
// before it reads), the scale values the indicator panes scale by, the list statistics of
// Calc_Mean_StdDev and the period chosen for the indicator window.
#include <cstdint>

#include "indicators/DaySeries.h"

struct SharedSeries {
    // The series take their pages from the engine's arena.
    explicit SharedSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    // The unsmoothed value of the indicator computed last (RSI leaves the smoothed close).
    SingleSeries Raw_Indicator_Series{memory_};
    // Input list of Calc_Mean_StdDev (elements 0..count-1), bucket counts, spectrum bins.
    SingleSeries Work_Array_1{memory_};
    SingleSeries Work_Series_A{memory_};
    SingleSeries Work_Series_B{memory_};
    SingleSeries Work_Series_C{memory_};
    SingleSeries Work_Series_D{memory_};
    // Written by the simple moving average and by the Bollinger and TII calculations.
    SingleSeries GD_SMA_Series{memory_};
    // Written by the exponential moving average and by the Elder ray.
    SingleSeries GD_EMA_Series{memory_};
    // Written by the MACD and by the Schaff trend cycle.
    SingleSeries MACD_Series{memory_};
    SingleSeries MACD_Slow_EMA_Series{memory_};
    SingleSeries MACD_Fast_EMA_Series{memory_};
    // Written by the ATR and STARC bands; the backtest's stop-loss reads it.
    SingleSeries True_Range_Series{memory_};
    // The series chosen for an export or the threshold optimiser.
    SingleSeries Selected_Indicator_Series{memory_};

    // Scale values: reset and filled by their calculation on every call.
    float Scale_MACD = 0.0f;
    float Scale_PPO = 0.0f;
    float Scale_GAPO = 0.0f;
    float Scale_PFE = 0.0f;
    float Scale_LinReg = 0.0f;
    float Scale_Max_AO = 0.0f;
    float Scale_Max_PAIN = 0.0f;
    float Scale_Max_TCF = 0.0f;
    float Scale_Max_TDI = 0.0f;
    float Scale_Max_Elder_Ray = 0.0f;
    float Scale_Min = 0.0f;
    float Scale_Max = 0.0f;
    float Scale_Mid = 0.0f;

    // Results of Calc_Mean_StdDev.
    float List_Mean = 0.0f;
    float List_StdDev = 0.0f;

    // The period last chosen for the indicator window (Set_Indicator_Period_Slider).
    std::int16_t Indicator_Period_Selected = 0;
};
