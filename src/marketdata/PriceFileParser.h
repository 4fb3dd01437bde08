#pragma once
// Turning the bytes of a price file into the price series: one pass over the bytes from
// the last line to the first, so day 1 (the newest day, the file's last record) is
// written first and a file longer than the series keeps its newest days. Plain C++.
//
// A record is a line with at least five commas: date text, open, high, low, close, and
// the volume read leniently from the rest of the line (a seventh column is ignored).
// Lines end with CR LF, LF or a lone CR; empty lines and other lines are no records.
#include <cstddef>
#include <vector>

#include "indicators/PriceSeries.h"

namespace marketdata {

// The bytes of one price file with a '\n' behind them that ends the last line, so every
// scan stops at a line end without testing for the end of the bytes. The storage is
// kept between loads, so loading many shares allocates once.
class PriceFileBytes {
public:
    // Room for 'size' bytes; write them there, then call finish with the count written.
    char* prepare(std::size_t size);
    void finish(std::size_t size);
    void assign(const char* data, std::size_t size);

    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return size_; }

private:
    std::vector<char> buffer_;
    std::size_t size_ = 0;
};

// The number that begins at p, read by the lenient rule over the rest of its line
// (platform::lenientNumberPrefix gives the same value and end); *stop receives its end.
// Plain decimals, which price files hold, are read directly; anything else goes to the
// lenient reader. The line must end with '\r' or '\n'.
double readPriceNumber(const char* p, const char** stop);

struct PriceRecordCount {
    int kept = 0;   // records written to days 1..kept (at most kMaxDays)
    int total = 0;  // records in the file
};

// Writes the records of the bytes into days 1..kept of the series, newest first, and
// repeats the oldest kept record at index 0. Elements above 'kept' are left alone.
PriceRecordCount readPriceRecords(const PriceFileBytes& bytes, PriceSeries& series);

// Compression by the factor f: the compressed day m is the uncompressed day m * f, for
// every multiple of f below n (index 0 stays). Returns the new oldest day: n for a
// factor of 1, else (n - 1) / f; 0 for an empty history.
int compressPriceSeries(PriceSeries& series, int n, int f);

// Empties the elements from 'first' up to the highest one an earlier load wrote or
// 'extent' (the highest one this load wrote), whichever is higher.
void clearPriceSeriesFrom(PriceSeries& series, int first, int extent);

}  // namespace marketdata
