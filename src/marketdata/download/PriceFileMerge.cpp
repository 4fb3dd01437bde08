#include "marketdata/download/PriceFileMerge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "marketdata/PriceFileLines.h"
#include "platform/NumberText.h"

namespace marketdata {

namespace {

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
// largest relative change of a price kept (a stored price of 0 has none); a day whose
// prices all stayed is a change of its volume alone.
void countChange(const PriceFileLine& stored, const PriceFileLine& answer, PriceFileMerge& merge) {
    const std::array<double, 5> before = valuesOf(stored.text);
    const std::array<double, 5> after = valuesOf(answer.text);
    if (before == after) return;
    ++merge.changedDays;
    const auto relative = [&](int k) { return std::fabs(after[k] - before[k]) / std::fabs(before[k]); };
    bool pricesStayed = true;
    for (int k = 0; k < 4; ++k) {
        if (after[k] != before[k]) pricesStayed = false;
        if (before[k] == 0.0 || relative(k) <= merge.largestChange) continue;
        merge.largestChange = relative(k);
        merge.largestChangeDate = stored.slashedDate();
        merge.largestChangeField = k;
    }
    if (!pricesStayed) return;
    ++merge.volumeOnlyDays;
    if (before[4] == 0.0 || relative(4) <= merge.largestVolumeChange) return;
    merge.largestVolumeChange = relative(4);
    merge.largestVolumeChangeDate = stored.slashedDate();
}

}  // namespace

PriceFileMerge mergePriceFile(std::string_view stored, std::string_view answer, long long latestDay) {
    PriceFileMerge merge;
    std::vector<PriceFileLine> days;  // the answer's dated records, oldest first, each day once
    // The answer is the price file convertHistoryCsv made of a history it checked row by row.
    for (const PriceFileLine& line : readPriceFileLines(answer, kNoLatestDay, false))
        if (line.dated) days.push_back(line);
    const auto earlier = [](const PriceFileLine& a, const PriceFileLine& b) { return a.day < b.day; };
    std::stable_sort(days.begin(), days.end(), earlier);
    days.erase(std::unique(days.begin(), days.end(),
                           [](const PriceFileLine& a, const PriceFileLine& b) { return a.day == b.day; }),
               days.end());
    merge.answerDays = static_cast<int>(days.size());

    std::vector<PriceFileLine> storedLines = readPriceFileLines(stored, latestDay);
    merge.refusedRows = takeRefusedLines(storedLines);
    putDatedLinesInOrder(storedLines);
    std::vector<long long> storedDays;
    for (const PriceFileLine& line : storedLines)
        if (line.dated) storedDays.push_back(line.day);
    std::sort(storedDays.begin(), storedDays.end());
    const auto isStored = [&](long long day) { return std::binary_search(storedDays.begin(), storedDays.end(), day); };
    const auto answerDay = [&](long long day) -> const PriceFileLine* {
        const auto found = std::lower_bound(days.begin(), days.end(), day,
                                            [](const PriceFileLine& line, long long d) { return line.day < d; });
        return found != days.end() && found->day == day ? &*found : nullptr;
    };

    PriceFileText out;
    out.text().reserve(stored.size() + answer.size());
    // The answer's days the file lacks, up to (not including) the day.
    std::size_t next = 0;
    const auto placeNewDaysBefore = [&](long long day) {
        for (; next < days.size() && days[next].day < day; ++next) {
            if (isStored(days[next].day)) continue;
            out.add(days[next].text, "\r\n");
            ++merge.days;
        }
    };

    for (const PriceFileLine& line : storedLines) {
        if (line.record) ++merge.storedDays;
        if (!line.dated) {
            out.add(line.text, line.end);
            if (line.record) {
                ++merge.days;
                ++merge.keptDays;
            }
            continue;
        }
        placeNewDaysBefore(line.day);
        if (const PriceFileLine* day = answerDay(line.day)) {
            if (day->text != line.text) countChange(line, *day, merge);
            // A day the answer gives as it stands keeps its own line end, too.
            out.add(*day, true, day->text == line.text ? line.end : std::string_view("\r\n"));
        } else {
            out.add(line, true, line.end);
            ++merge.keptDays;
        }
        ++merge.days;
    }
    placeNewDaysBefore(std::numeric_limits<long long>::max());
    merge.priceFile = std::move(out.text());
    return merge;
}

}  // namespace marketdata
