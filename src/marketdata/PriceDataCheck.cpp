/*
 * Runs the price data check over the price folder. Check_Price_Data lists the folder and keeps one
 * symbol slot for each listed file. It hands each share file to a batch run, whose workers load
 * the file's whole history and pass it to Check_Share_Prices. The findings come back in path order
 * and are matched to the symbols again by skipping the empty slots, then gathered into counts and
 * symbol lists. Price_Data_Check_Report turns that result into message lines, which
 * Show_Price_Data_Check_Report shows one box each.
 */
#include "marketdata/PriceDataCheck.h"

#include <memory>
#include <optional>

#include "indicators/PriceSeries.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/PriceRowCheck.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "shell/FileServices.h"

namespace marketdata {

namespace {

// The day number of "yyyy/mm/dd" (or "yyyy-mm-dd"); nothing for any other text. A day
// past its month's end counts on into the next month.
std::optional<long long> dayNumber(const std::string& date) {
    long long day = 0;
    if (readPriceDate(date, &day) == PriceDateReading::NoDate) return std::nullopt;
    return day;
}

// A worker's own series and byte buffer, so loads on different workers never fill one shared
// series.
struct Worker {
    std::unique_ptr<PriceSeries> prices = std::make_unique<PriceSeries>();
    PriceFileBytes bytes;
};

}  // namespace

SharePriceFindings Check_Share_Prices(const PriceSeries& p, const PriceCheckSwitches& s) {
    SharePriceFindings found;
    // With the few-days check off, the whole history is examined. With it on, a short history (say
    // 300 days) is flagged and still examined whole, while a long one is cut to its 520 newest
    // days.
    int days = p.Days_Loaded;
    found.daysLoaded = days;
    if (s.check_few_days == 1) {
        if (days < kFewDaysLimit)
            found.fewDays = true;
        else
            days = kCheckedDays;
    }
    // Day k is newer than day k + 1, and with fewer than three days no pair is examined. Example:
    // 2021/03/20 after 2021/03/01 is 19 days apart, more than 15, so it is a gap.
    for (int k = 1; k <= days - 2 && s.check_gaps == 1 && !found.gap; ++k) {
        const std::optional<long long> newer = dayNumber(p.Date_Series[k]);
        const std::optional<long long> older = dayNumber(p.Date_Series[k + 1]);
        found.gap = newer && older && *newer - *older > kGapCalendarDays;
    }
    // A close of 30 after 100 is below 0.4 × 100 = 40 and counts as a split; a close of 45 does
    // not.
    for (int k = 1; k <= days - 2 && s.check_splits == 1 && !found.split; ++k)
        found.split = p.Close_Series[k] < kSplitRatio * p.Close_Series[k + 1];
    return found;
}

PriceDataCheckResult Check_Price_Data(FileServices& files, const PriceCheckSwitches& switches,
                                      const PriceCheckProgress& progress, platform::BatchOptions options) {
    PriceDataCheckResult result;
    const QString folder = files.App_Path() + QStringLiteral("/DATA/Kurse/");
    files.List_Files_In_Folder(folder);
    std::vector<QString> paths;
    for (int i = 0; i <= files.Dir_File_Last_Index; ++i) {
        const QString& name = files.Dir_File_Names[i];
        const bool share = name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) && !name.startsWith(u'^');
        // An empty slot for every other file keeps this list aligned with the listing's positions.
        result.Kurse_Folder_Symbols.append(share ? name.chopped(4) : QString());
        if (!share) continue;
        ++result.Kurse_Folder_Count;
        paths.push_back(folder + name);
    }

    using Run = platform::BatchRun<Worker, SharePriceFindings>;
    const Run::Outcome run = Run::run(
        paths.size(), [] { return Worker(); },
        [&](Worker& worker, std::size_t i) {
            loadWholeHistory(paths[i], *worker.prices, worker.bytes);
            return Check_Share_Prices(*worker.prices, switches);
        },
        progress, options);
    result.cancelled = run.cancelled;

    // n counts only the share slots, so it walks run.results in the order the paths were pushed. A
    // share with no result adds nothing.
    std::size_t n = 0;
    for (const QString& symbol : result.Kurse_Folder_Symbols) {
        if (symbol.isEmpty()) continue;
        const std::optional<SharePriceFindings>& found = run.results[n++];
        if (!found) continue;
        if (found->fewDays) {
            // The post-increment puts "; " before every entry but the first, giving "ABC,300;
            // XYZ,12".
            if (result.fewDaysCount++ > 0) result.fewDaysText += QStringLiteral("; ");
            result.fewDaysText += symbol + u',' + QString::number(found->daysLoaded);
        }
        if (found->gap) {
            ++result.gapCount;
            result.gapText += symbol + u',';
        }
        if (found->split) {
            ++result.splitCount;
            result.splitText += symbol + u',';
        }
    }
    return result;
}

QStringList Price_Data_Check_Report(const PriceDataCheckResult& r, const PriceCheckSwitches& s) {
    // Each check that is switched on gives a count line and then a list line, in the order few
    // days, splits, gaps.
    QStringList lines;
    if (s.check_few_days == 1) {
        lines.append(QStringLiteral("Anzahl der Aktien mit zuwenig Kursdaten:") + QString::number(r.fewDaysCount));
        lines.append(QStringLiteral("Aktien mit zuwenig Kursdaten:") + r.fewDaysText);
    }
    if (s.check_splits == 1) {
        lines.append(QStringLiteral("Anzahl der Splitaktien:") + QString::number(r.splitCount));
        lines.append(QStringLiteral("Splitaktien:") + r.splitText);
    }
    if (s.check_gaps == 1) {
        lines.append(QStringLiteral("Anzahl der Datenlücken-Aktien:") + QString::number(r.gapCount));
        lines.append(QStringLiteral("Datenlücken-Aktien:") + r.gapText);
    }
    return lines;
}

void Show_Price_Data_Check_Report(platform::MessageBoxService& msg, const PriceDataCheckResult& result,
                                  const PriceCheckSwitches& switches) {
    for (const QString& line : Price_Data_Check_Report(result, switches))
        msg.Show(QString::fromLatin1(platform::kProductName), line, 0);
}

}  // namespace marketdata
