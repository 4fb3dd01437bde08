#include "marketdata/RealtimeSingleStock.h"

#include <algorithm>

#include "marketdata/QuoteAnswers.h"
#include "marketdata/QuoteService.h"

namespace marketdata {

SingleStockCandle Single_Stock_Candle(float high, float low, float open, float last) {
    SingleStockCandle candle;
    // The parts of the range in double: the range of two singles far apart ("3e38 - -3e38")
    // is beyond a single, and its parts would be no numbers.
    const double range = static_cast<double>(high) - low;
    float upper = 0.0f;
    float body = 0.0f;
    float lower = 0.0f;
    if (range > 0.0) {
        open = std::clamp(open, low, high);
        last = std::clamp(last, low, high);
        const double top = std::max(open, last);
        const double bottom = std::min(open, last);
        upper = static_cast<float>((high - top) / range);
        body = static_cast<float>((top - bottom) / range);
        lower = static_cast<float>((bottom - low) / range);
    }
    candle.upperShadowBottom = candle.upperShadowTop + kCandleRange * upper;
    candle.bodyTop = candle.upperShadowBottom;
    candle.bodyHeight = kCandleRange * body;
    candle.lowerShadowBottom = candle.bodyTop + candle.bodyHeight + kCandleRange * lower;
    candle.openLabelTop = open > last ? candle.bodyTop : candle.bodyTop + candle.bodyHeight;
    return candle;
}

QString Ticker_Trend_Text(const QString& tickerTrend) {
    if (tickerTrend.size() <= 16) return QStringLiteral("Trend N/A");
    QString trend = tickerTrend.mid(7, tickerTrend.size() - 14);
    trend.remove(QStringLiteral("&nbsp;"));
    trend.remove(u'"');
    trend.remove(u',');
    return QStringLiteral("Trend ") + trend;
}

DayRange Split_Day_Range(const QString& dayRange) {
    const qsizetype blank = dayRange.indexOf(u' ');
    if (blank < 0) return {};
    return {dayRange.left(blank), dayRange.mid(blank + 3)};
}

SingleStockDisplay Single_Stock_Display(const QuoteService& q, const QString& symbol) {
    SingleStockDisplay d;
    d.time = QString(q.RT_Time).remove(u'"');
    d.ticker = symbol.toUpper();
    d.name = q.RT_Name;
    d.price = q.RT_Last;
    d.change = q.RT_Change;
    d.pctChange = q.RT_Pct_Change;
    d.ask = QStringLiteral("ASK=") + q.RT_Ask;
    d.bid = QStringLiteral("BID=") + q.RT_Bid;
    d.volume = q.RT_Volume;
    d.trend = Ticker_Trend_Text(q.RT_Ticker_Trend);
    const DayRange range = Split_Day_Range(q.RT_Day_Range);
    d.dayHigh = QStringLiteral("H=") + range.high;
    d.dayLow = QStringLiteral("L=") + range.low;
    d.dayOpen = QStringLiteral("O=") + q.RT_Open;
    d.textColour = q.RT_Change.startsWith(u'-') ? kSingleFallColour : kSingleRiseColour;

    // A price beyond a single is no number: it leaves the candle as any text that is none.
    const std::optional<float> open = quoteSingle(q.RT_Open);
    const std::optional<float> last = quoteSingle(q.RT_Last);
    if (open && last) d.candleColour = *open > *last ? kSingleFallColour : kSingleRiseColour;
    const std::optional<float> high = quoteSingle(range.high);
    const std::optional<float> low = quoteSingle(range.low);
    if (open && last && high && low) d.candle = Single_Stock_Candle(*high, *low, *open, *last);
    // No last price (no answer): no candle either, not the one of the quote before.
    else if (q.RT_Last.isEmpty()) d.candle = SingleStockCandle{};
    return d;
}

}  // namespace marketdata
