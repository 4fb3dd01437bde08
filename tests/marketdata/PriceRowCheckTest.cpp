// The one check of the rows a price update stores: which texts are calendar days (counted
// as QDate counts them) and which numbers a price or a volume can be.
#include <gtest/gtest.h>

#include <QDate>

#include "marketdata/PriceRowCheck.h"

using marketdata::PriceDateReading;
using marketdata::PriceValueReading;

// Every day of two centuries in both forms has QDate's day number (and dateTextOf gives the
// day back); the days the calendar lacks (30 February, 29 February of 1900 and 2100, a
// year 0) are no calendar day, a text of another shape no date.
TEST(PriceRowCheck, CalendarDaysAreQDatesDays) {
    for (QDate day(1899, 12, 1); day <= QDate(2100, 3, 31); day = day.addDays(1)) {
        for (const char* form : {"yyyy/MM/dd", "yyyy-MM-dd"}) {
            const std::string text = day.toString(form).toStdString();
            long long number = 0;
            ASSERT_EQ(marketdata::readPriceDate(text, &number), PriceDateReading::Day) << text;
            ASSERT_EQ(number, day.toJulianDay()) << text;
        }
        ASSERT_EQ(marketdata::dateTextOf(day.toJulianDay()), day.toString("yyyy-MM-dd").toStdString());
    }
    for (const char* text : {"2011/02/29", "1900-02-29", "2100/02/29", "2012/02/30", "2012/04/31", "0000-01-01"})
        EXPECT_EQ(marketdata::readPriceDate(text), PriceDateReading::NoCalendarDay) << text;
    for (const char* text : {"2012/13/01", "2012/00/10", "2012/01/00", "2012/01/32", "2012-01/02", "12-01-02",
                             "2012/1/2", " 2012/01/02", "2012.01.02", "", "yyyy/mm/dd"})
        EXPECT_EQ(marketdata::readPriceDate(text), PriceDateReading::NoDate) << text;
}

// What a price or a volume can be: from 0 up to the largest single value, which most of
// the program's series hold.
TEST(PriceRowCheck, ValuesThatCanBePricesOrVolumes) {
    const std::pair<const char*, PriceValueReading> cases[] = {
        {"0", PriceValueReading::Number},        {"-0", PriceValueReading::Number},
        {" 10.50 ", PriceValueReading::Number},  {"1e6", PriceValueReading::Number},
        {"3.4e38", PriceValueReading::Number},   {"3.5e38", PriceValueReading::NotAPrice},
        {"1e308", PriceValueReading::NotAPrice}, {"1e400", PriceValueReading::NotAPrice},
        {"-0.01", PriceValueReading::NotAPrice}, {"-1000", PriceValueReading::NotAPrice},
        {"nan", PriceValueReading::NotAPrice},   {"NaN", PriceValueReading::NotAPrice},
        {"inf", PriceValueReading::NotAPrice},   {"-Infinity", PriceValueReading::NotAPrice},
        {"x", PriceValueReading::NoNumber},      {"", PriceValueReading::NoNumber},
        {"1,5", PriceValueReading::NoNumber},    {"N/A", PriceValueReading::NoNumber},
        {"12abc", PriceValueReading::NoNumber},  {"nano", PriceValueReading::NoNumber},
    };
    for (const auto& [text, reading] : cases) EXPECT_EQ(marketdata::readPriceValue(text), reading) << text;
}

// The values a row of a table makes a possible day of, where a cell spans into it from a row
// above (its own cells fill the slots it leaves free, whichever it lacks): every price
// positive, the volume whole, the low at most and the high at least every price. A value the
// row check refuses for every row (no number, a negative one) is left to it.
TEST(PriceRowCheck, APossibleDay) {
    const struct {
        std::array<std::string_view, 5> values;  // open, high, low, close, volume
        bool possible;
    } cases[] = {
        {{"112.11", "112.99", "112.01", "112.55", "7002222"}, true},
        {{"10", "10", "10", "10", "0"}, true},
        {{"1.5e2", "151", "149.5", "150", "1e3"}, true},
        // The 26th lacking its High under the 27th's volume: its low as high, its close as
        // low, its volume as close.
        {{"112.11", "112.01", "112.55", "7002222", "7003333"}, false},
        {{"112.11", "112.99", "112.01", "112.55", "7002222.5"}, false},
        {{"113", "112.99", "112.01", "112.55", "7002222"}, false},
        {{"112.11", "112.99", "112.01", "113", "7002222"}, false},
        {{"112", "112.99", "112.12", "112.55", "7002222"}, false},
        {{"112.11", "112.99", "112.01", "112.00", "7002222"}, false},
        {{"0", "112.99", "0", "112.55", "7002222"}, false},
        {{"112.11", "112.99", "112.01", "112.55", "abc"}, true},
        {{"112.11", "112.99", "-1", "112.55", "7002222"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marketdata::isPossibleDay(c.values), c.possible)
            << c.values[0] << " " << c.values[1] << " " << c.values[2] << " " << c.values[3] << " " << c.values[4];
}
