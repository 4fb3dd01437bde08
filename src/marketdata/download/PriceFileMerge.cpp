#include "marketdata/download/PriceFileMerge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "marketdata/PriceFileLines.h"
#include "marketdata/PriceFileScan.h"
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
    // The answer's dated records, oldest first, each day once. The answer is the price file
    // convertHistoryCsv made of a history it checked row by row: its values are not checked
    // again.
    std::vector<PriceFileLine> days;
    if (!scanCleanPriceFile(answer, kNoLatestDay, &days).clean) {
        days.clear();
        for (const PriceFileLine& line : readPriceFileLines(answer, kNoLatestDay, false))
            if (line.dated) days.push_back(line);
        const auto earlier = [](const PriceFileLine& a, const PriceFileLine& b) { return a.day < b.day; };
        std::stable_sort(days.begin(), days.end(), earlier);
        days.erase(std::unique(days.begin(), days.end(),
                               [](const PriceFileLine& a, const PriceFileLine& b) { return a.day == b.day; }),
                   days.end());
    }
    merge.answerDays = static_cast<int>(days.size());

    StoredPriceFile file = readStoredPriceFile(stored, latestDay, StoredLines::All);
    merge.refusedRows = std::move(file.refused);
    if (!file.inDateOrder) putDatedLinesInOrder(file.lines);

    PriceFileText out;
    out.text().reserve(stored.size() + answer.size());
    // The stored dated records are in date order, each day once: the answer's days are
    // walked beside them.
    std::size_t next = 0;
    const auto placeNewDaysBefore = [&](long long day) {
        for (; next < days.size() && days[next].day < day; ++next) {
            out.add(days[next], true, "\r\n");
            ++merge.days;
        }
    };
    for (const PriceFileLine& line : file.lines) {
        if (!line.dated) {
            out.add(line.text, line.end());
            continue;
        }
        ++merge.storedDays;
        placeNewDaysBefore(line.day);
        if (next < days.size() && days[next].day == line.day) {
            const PriceFileLine& day = days[next++];
            if (day.text != line.text) countChange(line, day, merge);
            // A day the answer gives as it stands keeps its own line end, too.
            out.add(day, true, day.text == line.text ? line.end() : std::string_view("\r\n"));
        } else {
            out.add(line, true, line.end());
            ++merge.keptDays;
        }
        ++merge.days;
    }
    placeNewDaysBefore(std::numeric_limits<long long>::max());
    merge.priceFile = std::move(out.text());
    return merge;
}

}  // namespace marketdata
