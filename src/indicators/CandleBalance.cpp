// QStick (white against black candle bodies) and SHO (lower against upper shadows): window
// averages of the candle geometry's percentages, balanced around 50.
#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/WindowMath.h"

using namespace indicator_math;

Indikatoren_CDL& IndicatorEngine::candleEngine() {
    if (!candles_) {
        ownCandles_ = std::make_unique<Indikatoren_CDL>(prices_);
        candles_ = ownCandles_.get();
    }
    return *candles_;
}

void IndicatorEngine::Calc_QStick_SHO(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    // The windows of days up to A+1 reach day A+n: the geometry is computed that far (the
    // candlestick engine's own run covers days 1..A), so no window reads what an earlier
    // share left there.
    const int lastWindowDay = lastDay(lastOut + n - 1);
    Indikatoren_CDL& candles = candleEngine();
    candles.Calc_CDL_Candle_Geometry();
    candles.computeCandleGeometry(A + 1, lastWindowDay);
    // Each sum is a whole number rounded after every addition (halves to even), as the
    // program sums; it is wide enough for any window (at most 3 000 000).
    RoundedWindowSums& sums = work_.rounded;
    auto average = [&](const ZeroPageArray<float>& percent, SingleSeries& out) {
        sums.build(1, lastWindowDay, [&percent](int d) { return static_cast<double>(percent[d]); });
        for (int d = 1; d <= lastOut; ++d) out[d] = single(static_cast<double>(sums.sum(d, n)) / n);
    };
    average(candles.Candle_White_Body_Pct_Series, White_Body_Avg_Series);
    average(candles.Candle_Black_Body_Pct_Series, Black_Body_Avg_Series);
    average(candles.Candle_Upper_Shadow_Pct_Series, Upper_Shadow_Avg_Series);
    average(candles.Candle_Lower_Shadow_Pct_Series, Lower_Shadow_Avg_Series);
    for (int d = 1; d <= lastOut; ++d) {
        QStick_Series[d] = single(static_cast<double>(White_Body_Avg_Series[d]) - Black_Body_Avg_Series[d] + 50.0);
        SHO_Series[d] = single(static_cast<double>(Lower_Shadow_Avg_Series[d]) - Upper_Shadow_Avg_Series[d] + 50.0);
    }
}
