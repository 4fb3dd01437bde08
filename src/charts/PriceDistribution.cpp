#include "charts/PriceDistribution.h"

#include <algorithm>

#include "charts/PixelSurface.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceStatistics.h"

void Draw_Price_Distribution(IndicatorEngine& engine, PriceStatistics& statistics, charts::PixelSurface& Aktien_Chart) {
    const int h = Aktien_Chart.ScaleHeight();
    const int w = Aktien_Chart.ScaleWidth();
    engine.countPriceDistribution(h, statistics.Close_Min, statistics.Close_Range);
    statistics.Close_Avg = statistics.Close_Range / 2.0f;
    const float closeMax = statistics.Close_Max;
    if (closeMax == 0.0f) return;
    // Row i (from the bottom) shows the prices around Close_Min + i·unit; row 0 is not
    // drawn. The buckets end with the engine's day capacity: a taller surface has no more
    // rows. Each line runs from the right edge towards the left; as every line on the
    // surface, it leaves out its end point.
    const int rows = std::min(h, kMaxDays - 3);
    for (int i = 1; i <= rows; ++i) {
        const float length =
            static_cast<float>(static_cast<double>(engine.Price_Distribution_Smooth[i]) * h / closeMax);
        Aktien_Chart.line(w, h - i, static_cast<double>(w) - length, h - i, charts::RGB(200, 100, 20));
    }
}
