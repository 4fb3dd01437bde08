#pragma once
// The quote service's daily history CSV turned into a price file: the service writes
// "Date,Open,High,Low,Close,Volume[,Adj Close]" with a header line and "yyyy-mm-dd"
// dates, newest day first; the price file holds "yyyy/mm/dd,open,high,low,close,volume"
// oldest day first, each line ended by CR LF, no header. Plain C++.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "marketdata/PriceRowCheck.h"

namespace marketdata {

// Why an answer is no history kv-download takes.
struct HistoryProblem {
    enum class Kind {
        None,
        NoHeader,  // its first line that is not empty is not the service's header
        NoDay,     // line 'line' is no day (row.value quotes it)
        NoDays,    // it holds no daily prices
        // A row refused: one the price row check refuses, or a dated row with a value that
        // is no number ('row'), in line 'line' (0: the answer as a whole).
        Refused,
    };
    Kind kind = Kind::None;
    int line = 0;
    PriceRowProblem row;
    // In English, as kv-download prints it ("the answer is refused (line 3: ...)").
    std::string text() const;
};

struct HistoryConversion {
    std::string priceFile;  // the answer's days as a price file
    int days = 0;           // records written
    int skipped = 0;        // rows that were no day ("null" values, a day given again)
};

// An answer is a history only when it is one: its first line that is not empty is the
// service's header (the column names above, with or without "Adj Close"), and every
// further line that is not empty is a row with as many fields as the header: a date
// "yyyy-mm-dd" (or "yyyy/mm/dd") and values that are numbers, or "null" where the service
// has no price for the day (such a row is passed over). Anything else (an error page
// with status 200, a row of garbage, a cut row) is no history: nullopt, and *problem
// says why. So is a history without a single day, and one with a row the price row check
// refuses (PriceRowCheck.h: no calendar day, a day after 'latestDay' or before
// 'earliestDay', a value that cannot be a price, a date given twice with different values).
// Each day is written as the check read it (appendPriceFileRecord: the numbers as the
// service gives them, without the blanks around them). Days come out oldest first whatever
// the order of the rows; a date given twice with the same values is written once; at most
// the newest 30000 days are kept.
std::optional<HistoryConversion> convertHistoryCsv(std::string_view csv, HistoryProblem* problem = nullptr,
                                                   long long latestDay = kNoLatestDay,
                                                   long long earliestDay = kNoEarliestDay);

}  // namespace marketdata
