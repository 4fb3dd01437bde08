#include "marketdata/PriceFileLines.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/NumberText.h"

namespace marketdata {

namespace {

// What the check says of a stored value: NotAPrice for one the loader reads as negative or
// beyond single precision (so "-5abc", which the loader reads as -5) and for one that is no
// finite number; a value that is no number at all reads as 0 and is none of that.
bool canBeStored(std::string_view field) {
    // Digits with at most one point, as every price file holds them: a number the loader
    // reads as it stands, neither negative nor NaN; only its size is to be checked.
    const bool plain = !field.empty() && field.size() <= 24 && std::count(field.begin(), field.end(), '.') <= 1 &&
                       std::all_of(field.begin(), field.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!plain && readPriceValue(field) == PriceValueReading::NotAPrice) return false;
    const double read = platform::lenientNumber(field);
    return read >= 0.0 && read <= static_cast<double>(std::numeric_limits<float>::max());
}

void checkRecord(PriceFileLine& line, long long latestDay, bool checkValues) {
    std::string_view rest = line.text;
    const std::string_view date = rest.substr(0, rest.find(','));
    long long day = 0;
    const PriceDateReading reading = readPriceDate(date, &day);
    if (reading == PriceDateReading::NoDate) return;  // a record of no date: it stays as it is
    const auto refuse = [&](PriceRowFault fault, std::string_view value = {}) {
        line.refusal = fault;
        line.refusedValue = value;
    };
    if (reading == PriceDateReading::NoCalendarDay) return refuse(PriceRowFault::NoCalendarDay);
    if (day > latestDay) return refuse(PriceRowFault::AfterTomorrow);
    for (int k = 0; checkValues && k < 5; ++k) {
        rest.remove_prefix(rest.find(',') + 1);
        const std::string_view field = rest.substr(0, rest.find(','));
        if (!canBeStored(field)) return refuse(PriceRowFault::NotAPrice, field);
    }
    line.dated = true;
    line.day = day;
}

}  // namespace

std::string PriceFileLine::slashedDate() const {
    std::string date(text.substr(0, 10));
    date[4] = date[7] = '/';
    return date;
}

std::vector<PriceFileLine> readPriceFileLines(std::string_view file, long long latestDay, bool checkValues) {
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    std::vector<PriceFileLine> lines;
    lines.reserve(file.size() / 40 + 1);
    while (!file.empty()) {
        const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
        const bool crLf = end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n';
        const std::size_t next = std::min(file.size(), end + (crLf ? 2 : 1));
        PriceFileLine line;
        line.text = file.substr(0, end);
        line.end = file.substr(end, next - end);
        line.record = std::count(line.text.begin(), line.text.end(), ',') >= 5;
        if (line.record) checkRecord(line, latestDay, checkValues);
        lines.push_back(line);
        file.remove_prefix(next);
    }
    return lines;
}

std::vector<RefusedPriceRow> takeRefusedLines(std::vector<PriceFileLine>& lines) {
    std::vector<RefusedPriceRow> refused;
    for (const PriceFileLine& line : lines) {
        if (line.refusal == PriceRowFault::None) continue;
        const std::string_view date = line.text.substr(0, line.text.find(','));
        refused.push_back(
            {std::string(line.text), {line.refusal, std::string(date), std::string(line.refusedValue), {}}});
    }
    if (!refused.empty())
        std::erase_if(lines, [](const PriceFileLine& line) { return line.refusal != PriceRowFault::None; });
    return refused;
}

void putDatedLinesInOrder(std::vector<PriceFileLine>& lines) {
    std::vector<std::size_t> places;
    std::vector<PriceFileLine> dated;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].dated) {
            places.push_back(k);
            dated.push_back(lines[k]);
        }
    const auto earlier = [](const PriceFileLine& a, const PriceFileLine& b) { return a.day < b.day; };
    if (std::is_sorted(dated.begin(), dated.end(), earlier)) return;
    std::stable_sort(dated.begin(), dated.end(), earlier);
    for (std::size_t k = 0; k < places.size(); ++k) lines[places[k]] = dated[k];
}

const PriceFileLine* newestDatedLine(const std::vector<PriceFileLine>& lines) {
    const PriceFileLine* newest = nullptr;
    for (const PriceFileLine& line : lines)
        if (line.dated && (!newest || line.day >= newest->day)) newest = &line;
    return newest;
}

}  // namespace marketdata
