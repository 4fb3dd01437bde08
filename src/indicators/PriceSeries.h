#pragma once
// The shared price series of the share loaded last, day 1 = the newest day, growing into
// the past; index 0 is no day (it repeats the oldest day kept). Plain C++, so the
// indicator and candlestick engines read it without Qt.
#include <string>
#include <vector>

// Days 1..30000; every day series has 30001 elements (index 0 included).
inline constexpr int kMaxDays = 30000;
inline constexpr int kSeriesSize = kMaxDays + 1;

struct PriceSeries {
    std::vector<std::string> Date_Series = std::vector<std::string>(kSeriesSize);
    std::vector<double> Open_Series = std::vector<double>(kSeriesSize);
    std::vector<double> High_Series = std::vector<double>(kSeriesSize);
    std::vector<double> Low_Series = std::vector<double>(kSeriesSize);
    std::vector<double> Close_Series = std::vector<double>(kSeriesSize);
    std::vector<double> Volume_Series = std::vector<double>(kSeriesSize);

    int Days_In_File = 0;       // records read from the file
    int Days_Loaded = 0;        // the oldest day kept after compression
    int Stock_Loaded_Flag = 0;  // 0 at program start, 1 after the first load
    std::string Price_File_Path;

    // The highest index written since the last clearing: the loader empties the elements
    // above the new Days_Loaded up to here, so no share's prices leak into the next
    // share's calculations. Code that fills the series by other means raises it to the
    // highest index it wrote.
    int filledUpTo = 0;

    // The number of days every calculation covers (results valid for days 1..A): the
    // chart sets it to its drawing width, a backtest to its analysis period.
    int Analysis_Days = 0;
};
