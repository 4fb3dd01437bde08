#pragma once
// Price series for the candlestick tests: hand-made candles, and the real price files of
// tests/data read by a small local reader.
#include <QString>
#include <string>
#include <vector>

#include "indicators/PriceSeries.h"

namespace candletest {

struct Candle {
    double O, H, L, C;
};

// The date text of day d: distinct, valid dates that fall as d grows.
std::string dayDate(int day);

// Loads the candles, oldest first, so that the last one is day 1; Days_Loaded and
// Analysis_Days become their number.
void loadCandles(PriceSeries& prices, const std::vector<Candle>& oldestFirst);

// Reads a price file (date,open,high,low,close,volume per line, oldest day first) with day
// 1 as its newest day; Days_Loaded and Analysis_Days become the number of days. Returns
// that number.
int loadPriceFile(PriceSeries& prices, const QString& path);

}  // namespace candletest
