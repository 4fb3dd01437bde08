#pragma once
// The shared price series of the share loaded last, day 1 = the newest day, growing into
// the past; index 0 is no day (it repeats the oldest day kept). Plain C++, so the
// indicator and candlestick engines read it without Qt.
//
// Like every day series they have room for 30000 days and read 0 (a date "") where
// nothing was written, but hold memory only for the days written (DaySeries.h,
// DayTexts.h): a batch worker's series cost what its shares hold. The prices are written
// through their write() (PriceDays.h), so the engines know when they changed.
#include <string>

#include "indicators/DayTexts.h"
#include "indicators/PriceDays.h"

struct PriceSeries {
    DayTexts Date_Series;
    PriceDays Open_Series;
    PriceDays High_Series;
    PriceDays Low_Series;
    PriceDays Close_Series;
    PriceDays Volume_Series;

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

    // Becomes a copy of another share's series: its days up to the newest it holds (its
    // days in the file and loaded, filledUpTo) and its counts; every later day reads 0
    // here, as it does there. Unlike a copy of the whole series it reads and writes only
    // the days the share has.
    void copyShareFrom(const PriceSeries& other);

    // The newest day the series may hold a value for (see filledUpTo).
    int heldUpTo() const;
};
