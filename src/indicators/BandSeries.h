#pragma once
// Series of the bands and channels around the price and of the linear regression.
#include <cstdint>

#include "indicators/DaySeries.h"

struct BandSeries {
    // The series take their pages from the engine's arena.
    explicit BandSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    // Bollinger bands; the middle line is GD_SMA_Series.
    SingleSeries Bollinger_SD_Series{memory_};
    SingleSeries Bollinger_Upper_Series{memory_};
    SingleSeries Bollinger_Lower_Series{memory_};
    SingleSeries Bollinger_Width_Series{memory_};
    SingleSeries Bollinger_Volatility_Series{memory_};
    SingleSeries Bollinger_Position_Series{memory_};
    SingleSeries Bollinger_PctB_Series{memory_};
    SingleSeries Bollinger_PctB_Trigger_Series{memory_};
    // The newest day below 180 with the narrowest band; 0 when no day qualifies.
    std::int16_t Bollinger_Squeeze_Day = 0;

    SingleSeries Donchian_Upper_Series{memory_};
    SingleSeries Donchian_Lower_Series{memory_};
    SingleSeries Donchian_Width_Series{memory_};
    SingleSeries Donchian_Middle_Series{memory_};
    SingleSeries Donchian_Position_Series{memory_};
    SingleSeries Donchian_Width_Pct_Series{memory_};

    SingleSeries Envelope_Upper_Series{memory_};
    SingleSeries Envelope_Lower_Series{memory_};

    SingleSeries Keltner_Middle_Series{memory_};
    SingleSeries Keltner_Upper_Series{memory_};
    SingleSeries Keltner_Lower_Series{memory_};
    SingleSeries Keltner_Width_Series{memory_};
    SingleSeries Keltner_Position_Series{memory_};

    SingleSeries STARC_Middle_Series{memory_};
    SingleSeries STARC_Upper_Series{memory_};
    SingleSeries STARC_Lower_Series{memory_};
    SingleSeries STARC_Width_Series{memory_};
    SingleSeries STARC_Position_Series{memory_};

    SingleSeries ATR_Middle_Series{memory_};
    SingleSeries ATR_Upper_Series{memory_};
    SingleSeries ATR_Lower_Series{memory_};
    SingleSeries ATR_Width_Series{memory_};
    SingleSeries ATR_Position_Series{memory_};

    SingleSeries Kirshenbaum_Middle_Series{memory_};
    SingleSeries Kirshenbaum_Band_Series{memory_};
    SingleSeries Kirshenbaum_Upper_Series{memory_};
    SingleSeries Kirshenbaum_Lower_Series{memory_};
    SingleSeries Kirshenbaum_Width_Series{memory_};
    SingleSeries Kirshenbaum_Position_Series{memory_};

    // Linear regression, in double precision.
    DoubleSeries LinReg_Slope_Series{memory_};
    DoubleSeries LinReg_R_Pct_Series{memory_};
};
