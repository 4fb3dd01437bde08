#include "marketdata/download/PriceFileMerge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "marketdata/PriceRowCheck.h"
#include "platform/NumberText.h"

namespace marketdata {

namespace {

struct Line {
    std::string_view text;        // without its line end
    std::string_view end;         // CR LF, LF, a lone CR, or nothing on a last line
    std::array<char, 10> date{};  // "yyyy/mm/dd" of a dated record
    bool dated = false;           // a record whose first field is a date in a form the program reads
    bool record = false;          // at least five commas

    std::string_view day() const { return dated ? std::string_view(date.data(), date.size()) : std::string_view(); }
    // A date written "yyyy-mm-dd" is not the program's form.
    bool otherForm() const { return dated && text[4] != '/'; }
};

void readDate(Line& line) {
    const std::string_view date = line.text.substr(0, line.text.find(','));
    if (readPriceDate(date) == PriceDateReading::NoDate) return;
    std::copy(date.begin(), date.end(), line.date.begin());
    line.date[4] = line.date[7] = '/';
    line.dated = true;
}

std::vector<Line> linesOf(std::string_view file) {
    std::vector<Line> lines;
    lines.reserve(file.size() / 40 + 1);
    while (!file.empty()) {
        const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
        const bool crLf = end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n';
        const std::size_t next = std::min(file.size(), end + (crLf ? 2 : 1));
        Line line{file.substr(0, end), file.substr(end, next - end)};
        line.record = std::count(line.text.begin(), line.text.end(), ',') >= 5;
        if (line.record) readDate(line);
        lines.push_back(line);
        file.remove_prefix(next);
    }
    return lines;
}

bool byDate(const Line& a, const Line& b) { return a.day() < b.day(); }

// Open, high, low, close and volume of a record, read as the loader reads them.
std::array<double, 5> valuesOf(std::string_view record) {
    std::array<double, 5> values{};
    for (double& value : values) {
        record.remove_prefix(record.find(',') + 1);
        value = platform::lenientNumber(record.substr(0, record.find(',')));
    }
    return values;
}

// What the answer's day changes of the stored one: counted when any value differs, the
// largest relative change of a price kept (a stored price of 0 has none).
void countChange(const Line& stored, const Line& answer, PriceFileMerge& merge) {
    const std::array<double, 5> before = valuesOf(stored.text);
    const std::array<double, 5> after = valuesOf(answer.text);
    if (before == after) return;
    ++merge.changedDays;
    for (int k = 0; k < 4; ++k) {
        if (before[k] == 0.0) continue;
        const double change = std::fabs(after[k] - before[k]) / std::fabs(before[k]);
        if (change <= merge.largestChange) continue;
        merge.largestChange = change;
        merge.largestChangeDate = std::string(stored.day());
        merge.largestChangeField = k;
    }
}

}  // namespace

PriceFileMerge mergePriceFile(std::string_view stored, std::string_view answer) {
    PriceFileMerge merge;
    std::vector<Line> days;  // the answer's dated records, oldest first, each date once
    for (const Line& line : linesOf(answer))
        if (line.dated) days.push_back(line);
    std::stable_sort(days.begin(), days.end(), byDate);
    days.erase(std::unique(days.begin(), days.end(), [](const Line& a, const Line& b) { return a.day() == b.day(); }),
               days.end());
    merge.answerDays = static_cast<int>(days.size());

    const std::vector<Line> storedLines = linesOf(stored);
    std::vector<std::string_view> storedDates;
    for (const Line& line : storedLines)
        if (line.dated) storedDates.push_back(line.day());
    std::sort(storedDates.begin(), storedDates.end());
    const auto isStored = [&](std::string_view date) {
        return std::binary_search(storedDates.begin(), storedDates.end(), date);
    };
    const auto answerDay = [&](std::string_view date) -> const Line* {
        const auto found = std::lower_bound(days.begin(), days.end(), date,
                                            [](const Line& day, std::string_view d) { return day.day() < d; });
        return found != days.end() && found->day() == date ? &*found : nullptr;
    };

    std::string& out = merge.priceFile;
    out.reserve(stored.size() + answer.size());
    bool lineOpen = false;  // the last line written has no line end yet
    const auto append = [&](const Line& line, std::string_view end) {
        if (lineOpen) out.append("\r\n");
        if (line.otherForm()) {
            out.append(line.day());
            out.append(line.text.substr(line.date.size()));
        } else {
            out.append(line.text);
        }
        out.append(end);
        lineOpen = end.empty();
    };
    // The answer's days the file lacks, up to (not including) the date.
    std::size_t next = 0;
    const auto placeNewDaysBefore = [&](std::string_view date) {
        for (; next < days.size() && (date.empty() || days[next].day() < date); ++next) {
            if (isStored(days[next].day())) continue;
            append(days[next], "\r\n");
            ++merge.days;
        }
    };

    for (const Line& line : storedLines) {
        if (line.record) ++merge.storedDays;
        if (!line.dated) {
            append(line, line.end);
            if (line.record) {
                ++merge.days;
                ++merge.keptDays;
            }
            continue;
        }
        placeNewDaysBefore(line.day());
        if (const Line* day = answerDay(line.day())) {
            if (day->text != line.text) countChange(line, *day, merge);
            // A day the answer gives as it stands keeps its own line end, too.
            append(*day, day->text == line.text ? line.end : std::string_view("\r\n"));
        } else {
            append(line, line.end);
            ++merge.keptDays;
        }
        ++merge.days;
    }
    placeNewDaysBefore({});
    return merge;
}

}  // namespace marketdata
