#include "marketdata/PriceFileLines.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "marketdata/PriceFileScan.h"
#include "platform/NumberText.h"

namespace marketdata {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The longest value a price file can hold that needs no reading to be taken: digits,
// points and slashes (no sign, no exponent) are read by the loader as at most the number
// of their leading digits, and 38 digits stay below the largest single value.
constexpr std::size_t kPlainValueLength = 38;

bool isPlainValue(std::string_view field) {
    return field.size() <= kPlainValueLength && std::all_of(field.begin(), field.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == '.' || c == '/';
           });
}

// What the check says of a stored value: NotAPrice for one the loader reads as negative or
// beyond single precision (so "-5abc", which the loader reads as -5) and for one that is no
// finite number; a value that is no number at all reads as 0 and is none of that.
bool canBeStored(std::string_view field) {
    if (isPlainValue(field)) return true;
    if (readPriceValue(field) == PriceValueReading::NotAPrice) return false;
    const double read = platform::lenientNumber(field);
    return read >= 0.0 && read <= static_cast<double>(std::numeric_limits<float>::max());
}

std::string_view dateField(std::string_view record) { return record.substr(0, record.find(',')); }

// The first of a record's five values that cannot be stored; nullopt when they all can.
std::optional<std::string_view> valueNotStored(std::string_view record) {
    for (int k = 0; k < 5; ++k) {
        record.remove_prefix(record.find(',') + 1);
        const std::string_view field = record.substr(0, record.find(','));
        if (!canBeStored(field)) return field;
    }
    return std::nullopt;
}

// "dddd/dd/dd" or "dddd-dd-dd": a date of the program's forms, a calendar day or not
// (2012/13/01, 2012/01/32).
bool hasDateForm(std::string_view text) {
    if (text.size() != 10 || (text[4] != '/' && text[4] != '-') || text[7] != text[4]) return false;
    for (const std::size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[k] < '0' || text[k] > '9') return false;
    return true;
}

void checkRecord(PriceFileLine& line, long long latestDay, bool checkValues) {
    long long day = 0;
    const std::string_view date = dateField(line.text);
    switch (readPriceDate(date, &day)) {
        case PriceDateReading::NoDate:
            line.refusal = hasDateForm(date) ? PriceRowFault::NoCalendarDay : PriceRowFault::NoDate;
            return;
        case PriceDateReading::NoCalendarDay:
            line.refusal = PriceRowFault::NoCalendarDay;
            return;
        case PriceDateReading::Day:
            break;
    }
    if (day > latestDay) {
        line.refusal = PriceRowFault::AfterTomorrow;
        return;
    }
    if (checkValues && valueNotStored(line.text)) {
        line.refusal = PriceRowFault::NotAPrice;
        return;
    }
    line.dated = true;
    line.day = day;
}

// Days held more than once keep their last row (in the file's order); the others are
// refused. True when the dated records were in date order, each day once.
bool refuseDaysHeldTwice(std::vector<PriceFileLine>& lines) {
    bool rising = true;
    const PriceFileLine* last = nullptr;
    for (const PriceFileLine& line : lines) {
        if (!line.dated) continue;
        if (last && line.day <= last->day) {
            rising = false;
            break;
        }
        last = &line;
    }
    if (rising) return true;
    std::vector<std::pair<long long, std::size_t>> days;  // day, place
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].dated) days.emplace_back(lines[k].day, k);
    std::sort(days.begin(), days.end());
    for (std::size_t k = 0; k + 1 < days.size(); ++k) {
        if (days[k].first != days[k + 1].first) continue;
        PriceFileLine& twice = lines[days[k].second];
        twice.dated = false;
        twice.refusal = PriceRowFault::HeldTwice;
    }
    return false;
}

bool datedInOrder(const std::vector<PriceFileLine>& lines) {
    long long last = std::numeric_limits<long long>::min();
    for (const PriceFileLine& line : lines) {
        if (!line.dated) continue;
        if (line.day < last) return false;
        last = line.day;
    }
    return true;
}

// Why a refused line leaves the file, said whole (its date and the value refused).
PriceRowProblem problemOf(const PriceFileLine& line) {
    const std::string_view date = dateField(line.text);
    std::string_view value;
    if (line.refusal == PriceRowFault::NotAPrice) value = valueNotStored(line.text).value_or(std::string_view());
    return {line.refusal, quotedPart(date), quotedPart(value), {}};
}

}  // namespace

std::string PriceFileLine::slashedDate() const {
    std::string date(text.substr(0, 10));
    date[4] = date[7] = '/';
    return date;
}

PriceFileLine nextPriceFileLine(std::string_view& rest) {
    const std::size_t size = rest.size();
    const void* lf = std::memchr(rest.data(), '\n', size);
    const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - rest.data()) : size;
    const void* cr = std::memchr(rest.data(), '\r', lfAt);
    PriceFileLine line;
    std::size_t next = 0;
    if (cr) {
        const auto crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - rest.data());
        line.endLength = lf && crAt + 1 == lfAt ? 2 : 1;
        line.text = rest.substr(0, crAt);
        next = crAt + line.endLength;
    } else {
        line.endLength = lf ? 1 : 0;
        line.text = rest.substr(0, lfAt);
        next = lfAt + line.endLength;
    }
    rest.remove_prefix(next);
    return line;
}

namespace {

std::string_view withoutByteOrderMark(std::string_view file) {
    if (file.substr(0, kByteOrderMark.size()) == kByteOrderMark) file.remove_prefix(kByteOrderMark.size());
    return file;
}

// The lines of a file without its byte-order mark.
std::vector<PriceFileLine> readLines(std::string_view file, long long latestDay, bool checkValues) {
    std::vector<PriceFileLine> lines;
    lines.reserve(file.size() / 40 + 1);
    while (!file.empty()) {
        PriceFileLine line = nextPriceFileLine(file);
        line.record = std::count(line.text.begin(), line.text.end(), ',') >= 5;
        if (line.record) checkRecord(line, latestDay, checkValues);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<PriceFileLine> readPriceFileLines(std::string_view file, long long latestDay, bool checkValues) {
    return readLines(withoutByteOrderMark(file), latestDay, checkValues);
}

StoredPriceFile readStoredPriceFile(std::string_view file, long long latestDay, StoredLines wanted) {
    file = withoutByteOrderMark(file);
    StoredPriceFile stored;
    std::vector<PriceFileLine>* lines = wanted == StoredLines::All ? &stored.lines : nullptr;
    if (const ScannedPriceFile scanned = scanCleanPriceFile(file, latestDay, lines); scanned.clean) {
        stored.newest.text = scanned.newestLine;
        stored.newest.day = scanned.newestDay;
        stored.newest.record = stored.newest.dated = true;
        return stored;
    }
    stored.lines = readLines(file, latestDay, true);
    const bool rising = refuseDaysHeldTwice(stored.lines);
    stored.refused = takeRefusedLines(stored.lines);
    stored.inDateOrder = rising || datedInOrder(stored.lines);
    if (const PriceFileLine* newest = newestDatedLine(stored.lines)) stored.newest = *newest;
    if (wanted == StoredLines::IfChanged && stored.staysAsItIs()) stored.lines.clear();
    return stored;
}

std::vector<RefusedPriceRow> takeRefusedLines(std::vector<PriceFileLine>& lines) {
    std::vector<RefusedPriceRow> refused;
    for (const PriceFileLine& line : lines)
        if (line.refusal != PriceRowFault::None) refused.push_back({std::string(line.text), problemOf(line)});
    if (!refused.empty())
        std::erase_if(lines, [](const PriceFileLine& line) { return line.refusal != PriceRowFault::None; });
    return refused;
}

void putDatedLinesInOrder(std::vector<PriceFileLine>& lines) {
    if (datedInOrder(lines)) return;
    std::vector<std::size_t> places;
    std::vector<PriceFileLine> dated;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].dated) {
            places.push_back(k);
            dated.push_back(lines[k]);
        }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const PriceFileLine& a, const PriceFileLine& b) { return a.day < b.day; });
    for (std::size_t k = 0; k < places.size(); ++k) lines[places[k]] = dated[k];
}

const PriceFileLine* newestDatedLine(const std::vector<PriceFileLine>& lines) {
    const PriceFileLine* newest = nullptr;
    for (const PriceFileLine& line : lines)
        if (line.dated && (!newest || line.day >= newest->day)) newest = &line;
    return newest;
}

}  // namespace marketdata
