/*
 * Fills a PriceSeries with day 1 as the newest day, either from hand-made candles with made-up
 * dates or from a comma-separated price file. Both set Days_Loaded, Analysis_Days and
 * Stock_Loaded_Flag. Days above the new count are not cleared, so a shorter load leaves the
 * earlier share's prices there.
 */
#include "CandleTestPrices.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <cstdio>

#include "platform/NumberText.h"

namespace candletest {

std::string dayDate(int day) {
    // Months of 28 days and years of 336 days count back from 2021/12/28: day 1 gives 2021/12/28,
    // day 29 gives 2021/11/28 and day 337 gives 2020/12/28.
    const int n = day - 1;
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", 2021 - n / 336, 12 - (n / 28) % 12, 28 - n % 28);
    return text;
}

void loadCandles(PriceSeries& prices, const std::vector<Candle>& oldestFirst) {
    const int count = static_cast<int>(oldestFirst.size());
    for (int k = 0; k < count; ++k) {
        // The first, oldest candle becomes day count and the last one becomes day 1; every day
        // gets a volume of 1000.
        const int day = count - k;
        const Candle& candle = oldestFirst[static_cast<std::size_t>(k)];
        prices.Open_Series.write()[day] = candle.O;
        prices.High_Series.write()[day] = candle.H;
        prices.Low_Series.write()[day] = candle.L;
        prices.Close_Series.write()[day] = candle.C;
        prices.Volume_Series.write()[day] = 1000;
        prices.Date_Series[day] = dayDate(day);
    }
    prices.Days_Loaded = count;
    prices.Analysis_Days = count;
    prices.Stock_Loaded_Flag = 1;
}

int loadPriceFile(PriceSeries& prices, const QString& path) {
    QFile file(path);
    // A file that fails to open returns 0 and leaves the prices unchanged.
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    std::vector<QByteArray> records;
    for (const QByteArray& line : lines) {
        if (!line.trimmed().isEmpty()) records.push_back(line.trimmed());
    }
    // Records are taken from the end of the file, so its last line becomes day 1 and at most
    // kMaxDays of the newest lines are read.
    const int count = std::min(static_cast<int>(records.size()), kMaxDays);
    for (int k = 0; k < count; ++k) {
        const QList<QByteArray> fields = records[records.size() - 1 - static_cast<std::size_t>(k)].split(',');
        const int day = k + 1;
        prices.Date_Series[day] = fields.value(0).toStdString();
        prices.Open_Series.write()[day] = platform::lenientNumber(fields.value(1).toStdString());
        prices.High_Series.write()[day] = platform::lenientNumber(fields.value(2).toStdString());
        prices.Low_Series.write()[day] = platform::lenientNumber(fields.value(3).toStdString());
        prices.Close_Series.write()[day] = platform::lenientNumber(fields.value(4).toStdString());
        prices.Volume_Series.write()[day] = platform::lenientNumber(fields.value(5).toStdString());
    }
    prices.Days_In_File = count;
    prices.Days_Loaded = count;
    prices.Analysis_Days = count;
    prices.Stock_Loaded_Flag = 1;
    return count;
}

}  // namespace candletest
