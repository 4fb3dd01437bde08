#include "marketdata/download/PriceFileMerge.h"

#include <algorithm>
#include <vector>

namespace marketdata {

namespace {

struct Line {
    std::string_view text;  // without its line end
    std::string_view end;   // CR LF, LF, a lone CR, or nothing on a last line
    std::string_view date;  // "yyyy/mm/dd" of a dated record, else empty
    bool record = false;    // at least five commas
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view dateOf(std::string_view line) {
    const std::string_view date = line.substr(0, line.find(','));
    if (date.size() != 10 || date[4] != '/' || date[7] != '/') return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(date[i])) return {};
    return date;
}

std::vector<Line> linesOf(std::string_view file) {
    std::vector<Line> lines;
    lines.reserve(file.size() / 40 + 1);
    while (!file.empty()) {
        const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
        const bool crLf = end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n';
        const std::size_t next = std::min(file.size(), end + (crLf ? 2 : 1));
        Line line{file.substr(0, end), file.substr(end, next - end), {}, false};
        line.record = std::count(line.text.begin(), line.text.end(), ',') >= 5;
        if (line.record) line.date = dateOf(line.text);
        lines.push_back(line);
        file.remove_prefix(next);
    }
    return lines;
}

bool byDate(const Line& a, const Line& b) { return a.date < b.date; }

}  // namespace

PriceFileMerge mergePriceFile(std::string_view stored, std::string_view answer) {
    PriceFileMerge merge;
    std::vector<Line> days;  // the answer's dated records, oldest first, each date once
    for (const Line& line : linesOf(answer))
        if (!line.date.empty()) days.push_back(line);
    std::stable_sort(days.begin(), days.end(), byDate);
    days.erase(std::unique(days.begin(), days.end(), [](const Line& a, const Line& b) { return a.date == b.date; }),
               days.end());
    merge.answerDays = static_cast<int>(days.size());

    const std::vector<Line> storedLines = linesOf(stored);
    std::vector<std::string_view> storedDates;
    for (const Line& line : storedLines)
        if (!line.date.empty()) storedDates.push_back(line.date);
    std::sort(storedDates.begin(), storedDates.end());
    const auto isStored = [&](std::string_view date) {
        return std::binary_search(storedDates.begin(), storedDates.end(), date);
    };
    const auto answerDay = [&](std::string_view date) -> const Line* {
        const auto found = std::lower_bound(days.begin(), days.end(), date,
                                            [](const Line& day, std::string_view d) { return day.date < d; });
        return found != days.end() && found->date == date ? &*found : nullptr;
    };

    std::string& out = merge.priceFile;
    out.reserve(stored.size() + answer.size());
    bool lineOpen = false;  // the last line written has no line end yet
    const auto append = [&](std::string_view text, std::string_view end) {
        if (lineOpen) out.append("\r\n");
        out.append(text);
        out.append(end);
        lineOpen = end.empty();
    };
    // The answer's days the file lacks, up to (not including) the date.
    std::size_t next = 0;
    const auto placeNewDaysBefore = [&](std::string_view date) {
        for (; next < days.size() && (date.empty() || days[next].date < date); ++next) {
            if (isStored(days[next].date)) continue;
            append(days[next].text, "\r\n");
            ++merge.days;
        }
    };

    for (const Line& line : storedLines) {
        if (line.record) ++merge.storedDays;
        if (line.date.empty()) {
            append(line.text, line.end);
            if (line.record) {
                ++merge.days;
                ++merge.keptDays;
            }
            continue;
        }
        placeNewDaysBefore(line.date);
        if (const Line* day = answerDay(line.date)) {
            // A day the answer gives as it stands keeps its own line end, too.
            append(day->text, day->text == line.text ? line.end : std::string_view("\r\n"));
        } else {
            append(line.text, line.end);
            ++merge.keptDays;
        }
        ++merge.days;
    }
    placeNewDaysBefore({});
    return merge;
}

}  // namespace marketdata
