#include "marketdata/PriceFileParser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string.h>

#include "platform/NumberText.h"

namespace marketdata {
namespace {

// Exact powers of ten: a whole number below 2^53 divided by one of them is the correctly
// rounded decimal, the same double the lenient reader's conversion gives.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                             1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
constexpr std::uint64_t kExactLimit = std::uint64_t(1) << 53;
constexpr int kMaxDigits = 19;  // more could overflow the whole number

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Appends the digits at p to 'number'; returns their end.
const char* readDigits(const char* p, std::uint64_t& number) {
    while (isDigit(*p)) {
        number = number * 10 + static_cast<unsigned>(*p - '0');
        ++p;
    }
    return p;
}

const char* lineEnd(const char* p) {
    while (*p != '\r' && *p != '\n') ++p;
    return p;
}

double lenientOverLine(const char* p, const char** stop) {
    return platform::lenientNumberPrefix(p, lineEnd(p), stop);
}

const char* fieldEnd(const char* p) {
    while (*p != ',' && *p != '\r' && *p != '\n') ++p;
    return p;
}

struct Line {
    const char* dateEnd = nullptr;
    double values[5] = {};
    bool record = false;
};

// Reads the line that begins at p; returns the '\r' or '\n' that ends it.
const char* readLine(const char* p, Line& line) {
    line.record = false;
    const char* q = fieldEnd(p);
    line.dateEnd = q;
    for (int k = 0; k < 5; ++k) {
        if (*q != ',') return q;  // fewer than five commas: no record
        const char* stop = nullptr;
        line.values[k] = readPriceNumber(q + 1, &stop);
        q = fieldEnd(stop);
    }
    line.record = true;
    return lineEnd(q);
}

// The five price series of a share, open for one stretch of writes (PriceDays::write()).
struct WrittenPrices {
    explicit WrittenPrices(PriceSeries& series)
        : dates(series.Date_Series),
          values{series.Open_Series.write().data(), series.High_Series.write().data(), series.Low_Series.write().data(),
                 series.Close_Series.write().data(), series.Volume_Series.write().data()} {}

    void copyDay(int from, int to) {
        dates[to] = dates[from];
        for (double* v : values) v[to] = v[from];
    }

    DayTexts& dates;
    double* values[5];  // open, high, low, close, volume
};

class RecordWriter {
public:
    explicit RecordWriter(PriceSeries& series) : prices_(series) {}

    void write(const char* lineStart, const Line& line) {
        ++count_.total;
        if (count_.kept == kMaxDays) return;
        const int day = ++count_.kept;
        prices_.dates[day].assign(lineStart, static_cast<std::size_t>(line.dateEnd - lineStart));
        for (int k = 0; k < 5; ++k) prices_.values[k][day] = line.values[k];
    }
    const PriceRecordCount& count() const { return count_; }
    WrittenPrices& prices() { return prices_; }

private:
    WrittenPrices prices_;
    PriceRecordCount count_;
};

// A stretch between two line feeds that holds lone CRs is several lines: read them from
// the last to the first.
void readCrSeparatedLines(const char* begin, const char* end, RecordWriter& writer) {
    Line line;
    for (;;) {
        const char* cr = static_cast<const char*>(::memrchr(begin, '\r', static_cast<std::size_t>(end - begin)));
        const char* start = cr ? cr + 1 : begin;
        if (start < end) {
            readLine(start, line);
            if (line.record) writer.write(start, line);
        }
        if (!cr) return;
        end = cr;
    }
}

}  // namespace

char* PriceFileBytes::prepare(std::size_t size) {
    if (buffer_.size() < size + 1) buffer_.resize(size + 1);
    return buffer_.data();
}

void PriceFileBytes::finish(std::size_t size) {
    size_ = size;
    buffer_[size] = '\n';
}

void PriceFileBytes::assign(const char* data, std::size_t size) {
    char* target = prepare(size);
    if (size > 0) std::memcpy(target, data, size);
    finish(size);
}

double readPriceNumber(const char* p, const char** stop) {
    std::uint64_t number = 0;
    const char* q = readDigits(p, number);
    const int digits = static_cast<int>(q - p);
    if (digits == 0) return lenientOverLine(p, stop);
    int decimals = 0;
    if (*q == '.') {
        const char* fraction = q + 1;
        q = readDigits(fraction, number);
        decimals = static_cast<int>(q - fraction);
    }
    // Exponents, long numbers and numbers beyond the exact range of a double take the
    // lenient reader's general conversion.
    if (*q == 'e' || *q == 'E' || digits + decimals > kMaxDigits || number >= kExactLimit)
        return lenientOverLine(p, stop);
    *stop = q;
    const double value = static_cast<double>(number);
    return decimals ? value / kPow10[decimals] : value;
}

PriceRecordCount readPriceRecords(const PriceFileBytes& bytes, PriceSeries& series) {
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();  // the '\n' behind the last line
    if (bytes.size() >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0) begin += 3;

    RecordWriter writer(series);
    Line line;
    for (;;) {
        const char* lf = static_cast<const char*>(::memrchr(begin, '\n', static_cast<std::size_t>(end - begin)));
        const char* start = lf ? lf + 1 : begin;
        if (start < end) {
            const char* stop = readLine(start, line);
            if (stop == end || (stop + 1 == end && *stop == '\r')) {
                if (line.record) writer.write(start, line);
            } else {
                readCrSeparatedLines(start, end, writer);
            }
        }
        if (!lf) break;
        end = lf;
    }
    const PriceRecordCount count = writer.count();
    if (count.kept > 0) writer.prices().copyDay(count.kept, 0);
    return count;
}

int compressPriceSeries(PriceSeries& series, int n, int f) {
    if (f <= 1) return n;
    // An empty history keeps no day at any factor (not day -1).
    const int last = n >= 1 ? (n - 1) / f : 0;
    WrittenPrices prices(series);
    for (int m = 1; m <= last; ++m) prices.copyDay(m * f, m);
    return last;
}

void clearPriceSeriesFrom(PriceSeries& series, int first, int extent) {
    first = std::max(first, 0);
    const int last = std::min(std::max(series.filledUpTo, extent), kMaxDays);
    if (first <= last) series.Date_Series.clear(static_cast<std::size_t>(first), static_cast<std::size_t>(last));
    if (first <= last) {
        for (double* v : WrittenPrices(series).values) std::fill(v + first, v + last + 1, 0.0);
    }
    series.filledUpTo = std::max(first - 1, 0);
}

}  // namespace marketdata
