#pragma once
// The scan of PriceFileScan.h over blocks of W bytes, for each instruction set's own
// translation unit (PriceFileScan.cpp with SSE2, PriceFileScanAvx2.cpp built for AVX2).
// Everything here has internal linkage, so each unit keeps the code built for its own
// instructions. A vector type V supplies: kWidth (16 or 32), load, equal, below (signed
// compare with a bound), maximum, mask (one bit a byte) and largestByte.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "marketdata/PriceFileScan.h"
#include "marketdata/PriceRowCheck.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace marketdata {

// The lines a clean file gives, kept by functions of the unit built for every processor:
// code of the standard library instantiated in the AVX2 unit could be taken by the linker
// for the whole program.
void startCleanLines(std::vector<PriceFileLine>& lines, std::size_t fileSize);
void addCleanLine(std::vector<PriceFileLine>& lines, const PriceFileLine& line);

namespace {

#if defined(__SSE2__)
// The largest of the 16 bytes.
unsigned char largestByteOf(__m128i v) {
    v = _mm_max_epu8(v, _mm_srli_si128(v, 8));
    v = _mm_max_epu8(v, _mm_srli_si128(v, 4));
    v = _mm_max_epu8(v, _mm_srli_si128(v, 2));
    v = _mm_max_epu8(v, _mm_srli_si128(v, 1));
    return static_cast<unsigned char>(_mm_cvtsi128_si32(v) & 0xFF);
}
#endif

// A line longer than this may hold a value of more than 38 characters and has its values
// measured one by one: date (10), comma, and 38 + 4 for five values and the commas between.
constexpr std::size_t kLineWithoutLongValue = 11 + 38 + 4;
constexpr std::size_t kLongestPlainValue = 38;

bool valuesShortEnough(const char* s, const char* end) {
    std::size_t run = 0;
    for (; s < end; ++s) {
        run = *s == ',' ? 0 : run + 1;
        if (run > kLongestPlainValue) return false;
    }
    return true;
}

int digitsAt(const char* s, int count) {
    int value = 0;
    for (int k = 0; k < count; ++k) value = value * 10 + (s[k] & 15);
    return value;
}

// The month of a line's "yyyy/mm/" (a digit is told by its high half byte 3; a byte above
// '9' anywhere makes the file unclean at the end).
struct CleanMonth {
    std::uint64_t head = 0;  // "yyyy/mm/" as read; 0 before the first line
    unsigned lastDay = 0;    // the month's last day, "dd" as a big-endian number
};

// The month of the line at s when it is a month of a year later than the month before.
CleanMonth nextMonth(std::uint64_t before, std::uint64_t head, const char* s) {
    if ((head & 0xFFF0F0FFF0F0F0F0ULL) != 0x2F30302F30303030ULL || __builtin_bswap64(head) <= __builtin_bswap64(before))
        return {};
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = digitsAt(s, 4);
    const int month = digitsAt(s + 5, 2);
    if (year == 0 || month < 1 || month > 12) return {};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return {head, static_cast<unsigned>(('0' + days / 10) << 8 | ('0' + days % 10))};
}

// The line's day, its date "yyyy/mm/dd" read as a clean file holds it.
long long dayOfCleanLine(const char* s) { return julianDayOf(digitsAt(s, 4), digitsAt(s + 5, 2), digitsAt(s + 8, 2)); }

void addLine(std::vector<PriceFileLine>& lines, const char* bytes, std::size_t start, std::size_t end,
             std::size_t size) {
    const bool cr = bytes[end - 1] == '\r';
    PriceFileLine line;
    line.text = std::string_view(bytes + start, end - start - (cr ? 1 : 0));
    line.day = dayOfCleanLine(bytes + start);
    line.endLength = static_cast<std::uint8_t>((end < size ? 1 : 0) + (cr ? 1 : 0));
    line.record = line.dated = true;
    addCleanLine(lines, line);
}

// The file in batches of chunks of 64 bytes: first each chunk's bytes are classified
// (where its commas and LFs are; bytes below '.' that are no comma, LF or CR before an LF;
// the largest byte), then its lines are looked at one by one: at least five commas, a
// date "yyyy/mm/dd" followed by a comma, later than the line before.
template <class V>
ScannedPriceFile scanCleanPriceFileIn(std::string_view file, long long latestDay, std::vector<PriceFileLine>* lines) {
    constexpr std::size_t kChunk = 64;
    constexpr std::size_t kBatch = 64;
    ScannedPriceFile result;
    const char* const bytes = file.data();
    const std::size_t size = file.size();
    if (lines) startCleanLines(*lines, size);
    std::uint64_t commaMasks[kBatch];
    std::uint64_t feedMasks[kBatch];
    typename V::Type largest = V::zero();
    typename V::Type stray = V::zero();
    char last[kChunk + V::kWidth];  // the last bytes, filled up with digits, which change nothing
    CleanMonth month;
    unsigned day = 0;  // the line before's "dd" as a big-endian number
    // The commas the line needs before its end, counted from the chunk's start.
    std::int64_t commasNeeded = 5;
    const char* lineStart = bytes;
    // The line from lineStart to 'end' (its LF, or the file's end; a CR before the LF is
    // part of it here).
    const auto takeLine = [&](const char* end) {
        const std::size_t length = static_cast<std::size_t>(end - lineStart);
        if (length < 11) return false;
        const char* s = lineStart;
        std::uint64_t head;  // "yyyy/mm/"
        std::memcpy(&head, s, 8);
        if (head != month.head) {
            month = nextMonth(month.head, head, s);
            if (month.head == 0) return false;
            day = ('0' << 8) | '0';
        }
        std::uint16_t tail;  // "dd"
        std::memcpy(&tail, s + 8, 2);
        const unsigned next = __builtin_bswap16(tail);
        if ((tail & 0xF0F0) != 0x3030 || s[10] != ',' || next <= day || next > month.lastDay) return false;
        day = next;
        if (length > kLineWithoutLongValue && !valuesShortEnough(s + 11, end)) return false;
        if (lines)
            addLine(*lines, bytes, static_cast<std::size_t>(s - bytes), static_cast<std::size_t>(end - bytes), size);
        return true;
    };
    for (std::size_t batch = 0; batch < size; batch += kChunk * kBatch) {
        const std::size_t chunks = std::min(kBatch, (size - batch + kChunk - 1) / kChunk);
        // Each block is read with the byte after it (is a CR followed by its LF?): the last
        // chunk and one that ends with the file are read from a copy.
        const std::size_t whole = std::min(chunks, (size - batch - 1) / kChunk);
        for (std::size_t c = 0; c < chunks; ++c) {
            const std::size_t at = batch + c * kChunk;
            const char* chunk = bytes + at;
            if (c >= whole) {
                std::memset(last, '0', sizeof last);
                std::memcpy(last, chunk, size - at);
                chunk = last;
            }
            std::uint64_t commas = 0, feeds = 0;
            for (std::size_t k = 0; k < kChunk; k += V::kWidth) {
                const typename V::Type v = V::load(chunk + k);
                const typename V::Type comma = V::equal(v, ',');
                const typename V::Type feed = V::equal(v, '\n');
                const typename V::Type returnBeforeFeed =
                    V::both(V::equal(v, '\r'), V::equal(V::load(chunk + k + 1), '\n'));
                largest = V::maximum(largest, v);
                stray =
                    V::either(stray, V::butNot(V::below(v, '.'), V::either(V::either(comma, feed), returnBeforeFeed)));
                commas |= static_cast<std::uint64_t>(V::mask(comma)) << k;
                feeds |= static_cast<std::uint64_t>(V::mask(feed)) << k;
            }
            commaMasks[c] = commas;
            feedMasks[c] = feeds;
        }
        for (std::size_t c = 0; c < chunks; ++c) {
            const char* const chunk = bytes + batch + c * kChunk;
            const std::uint64_t commas = commaMasks[c];
            for (std::uint64_t rest = feedMasks[c]; rest != 0; rest &= rest - 1) {
                const unsigned bit = static_cast<unsigned>(__builtin_ctzll(rest));
                const auto commasAt =
                    static_cast<std::int64_t>(__builtin_popcountll(commas & ((std::uint64_t(1) << bit) - 1)));
                if (commasAt < commasNeeded || !takeLine(chunk + bit)) return result;
                lineStart = chunk + bit + 1;
                commasNeeded = commasAt + 5;
            }
            commasNeeded -= static_cast<std::int64_t>(__builtin_popcountll(commas));
        }
    }
    // The last line without a line end (it ends in no CR: a lone one is stray).
    const bool endsWithFeed = lineStart == bytes + size;
    if (!endsWithFeed && (commasNeeded > 0 || !takeLine(bytes + size))) return result;
    if (month.head == 0 || V::any(stray) || V::largestByte(largest) > '9') return result;
    // The newest day is the last line's.
    std::string_view newest = file.substr(0, size - (endsWithFeed ? 1 : 0));
    newest.remove_prefix(newest.rfind('\n') + 1);  // npos + 1 is 0
    if (newest.back() == '\r') newest.remove_suffix(1);
    const long long newestDay = dayOfCleanLine(newest.data());
    if (newestDay > latestDay) return result;
    result.clean = true;
    result.newestDay = newestDay;
    result.newestLine = newest;
    return result;
}

}  // namespace
}  // namespace marketdata
