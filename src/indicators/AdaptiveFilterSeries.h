#pragma once
// Results of the adaptive filters and price levels drawn over the price chart: the Ehlers
// filter, KAMA, VIDYA, the zigzag turn days, the pivot levels, the block extremes and the
// price level profile.
#include <cstdint>
#include <vector>

#include "indicators/DaySeries.h"

struct AdaptiveFilterSeries {
    // The series take their pages from the engine's arena.
    explicit AdaptiveFilterSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    SingleSeries Ehlers_Series{memory_};
    SingleSeries KAMA_Series{memory_};
    SingleSeries VIDYA_Series{memory_};

    // Day numbers of the zigzag turns in entries 0..ZigZag_Count (entry 0 is day 1). The
    // list starts with 2001 entries and grows when a wide chart has more turns.
    std::int16_t ZigZag_Count = 0;
    std::vector<float> ZigZag_Turn_List = std::vector<float>(2001);

    SingleSeries Pivot_Series{memory_};
    SingleSeries Pivot_R1_Series{memory_};
    SingleSeries Pivot_R2_Series{memory_};
    SingleSeries Pivot_R3_Series{memory_};
    SingleSeries Pivot_S1_Series{memory_};
    SingleSeries Pivot_S2_Series{memory_};
    SingleSeries Pivot_S3_Series{memory_};
    SingleSeries Pivot_Position_Series{memory_};
    SingleSeries Pivot_Range2_Pct_Series{memory_};

    // Lowest and highest close of fixed day blocks, entries 0..count-1 (entry 0: day 1).
    SingleSeries Block_Low_Value_List{memory_};
    DaySeries<std::int16_t> Block_Low_Day_List{memory_};
    std::int16_t Block_Low_Count = 0;
    SingleSeries Block_High_Value_List{memory_};
    DaySeries<std::int16_t> Block_High_Day_List{memory_};
    std::int16_t Block_High_Count = 0;

    // The price level profile: bucket counts go to Work_Array_1, their smoothing here.
    SingleSeries Price_Distribution_Smooth{memory_};
};
