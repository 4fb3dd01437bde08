#pragma once
// What the single-share realtime window (Frm_RT_SINGLE_STOCK) shows of the quote that
// Fetch_RT_Quote_Single left: the texts, their colour and the live candle of the day drawn
// from open, high, low and last price. Positions are in twips, as the window is designed.
#include <QString>
#include <optional>

namespace marketdata {

class QuoteService;

inline constexpr int kSingleStockRefreshMs = 2000;
inline constexpr int kSingleRiseColour = 0x00C000;  // green
inline constexpr int kSingleFallColour = 0x0000C0;  // dark red

// The candle: the upper shadow keeps its designed top (y 1320); the day's whole range is
// 2000 twips tall.
inline constexpr float kCandleTop = 1320.0f;
inline constexpr float kCandleRange = 2000.0f;
struct SingleStockCandle {
    float upperShadowTop = kCandleTop;
    float upperShadowBottom = kCandleTop;
    float bodyTop = kCandleTop;
    float bodyHeight = 0.0f;
    float lowerShadowBottom = kCandleTop;  // the lower shadow starts at bodyTop + bodyHeight
    float openLabelTop = kCandleTop;       // "O=" at the open's end of the body
};

// The candle of a day. Open or last price outside the day's range (a quote newer than the
// range) are taken at the range's edge, so no part of the candle leaves the range.
SingleStockCandle Single_Stock_Candle(float high, float low, float open, float last);

// "Trend " and the ticker trend without its 7 outer characters at each end, "&nbsp;",
// quotes and commas; "Trend N/A" for a trend of 16 characters or fewer.
QString Ticker_Trend_Text(const QString& tickerTrend);

// The day range "low - high": low before the first blank, high from three characters after
// it; both empty without a blank.
struct DayRange {
    QString low, high;
};
DayRange Split_Day_Range(const QString& dayRange);

struct SingleStockDisplay {
    QString time;    // Label_RT_TIME: without double quotes
    QString ticker;  // Label_TICKER: the symbol in capitals
    QString name, price, change, pctChange, ask, bid, volume, trend;
    QString dayHigh, dayLow, dayOpen;         // "H=", "L=", "O=" and the values
    int textColour = kSingleRiseColour;       // price, change and percentage
    std::optional<int> candleColour;          // unchanged without numbers for open and last
    // Unchanged unless all four prices are numbers; without a last price (no answer) the
    // candle shrinks to nothing.
    std::optional<SingleStockCandle> candle;
};
// The display of the RT_* texts the quote service holds for the symbol.
SingleStockDisplay Single_Stock_Display(const QuoteService& quotes, const QString& symbol);

}  // namespace marketdata
