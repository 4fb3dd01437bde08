#pragma once
// The quote service's daily history CSV turned into a price file: the service writes
// "Date,Open,High,Low,Close,Volume[,Adj Close]" with a header line and "yyyy-mm-dd"
// dates, newest day first; the price file holds "yyyy/mm/dd,open,high,low,close,volume"
// oldest day first, each line ended by CR LF, no header. Plain C++.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace marketdata {

struct HistoryConversion {
    std::string priceFile;  // the whole price file
    int days = 0;           // records written
    int skipped = 0;        // lines that were no day (header, "null" values, bad dates)
};

// Rows whose date is no "yyyy-mm-dd" or "yyyy/mm/dd" or whose five values are not all
// numbers are skipped; the values are written as the service gives them. Days come out
// oldest first whatever the order of the rows; a date given twice is written once;
// at most the newest 30000 days are kept. nullopt when no row is a day.
std::optional<HistoryConversion> convertHistoryCsv(std::string_view csv);

}  // namespace marketdata
