#pragma once
// The price data check (the main window's hidden "Check Datenkonsistenz"): every share
// price file of DATA/Kurse is examined for too short a history (fewer than 521 days), a
// gap (more than 15 calendar days between neighbouring days) and a split the prices were
// not adjusted for (a close below 40 % of the day before). Shares are read on the batch
// workers, each whole (without the chart's compression), never into the chart's series.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/BatchRun.h"

class FileServices;
struct PriceSeries;
namespace platform {
class MessageBoxService;
}

namespace marketdata {

inline constexpr int kFewDaysLimit = 521;    // fewer days are too few
inline constexpr int kCheckedDays = 520;     // gaps and splits are looked for in these
inline constexpr int kGapCalendarDays = 15;  // more calendar days are a gap
inline constexpr double kSplitRatio = 0.4;   // a close below this share of the day before

// check_gaps, check_few_days, check_splits: 1 switches a check on.
struct PriceCheckSwitches {
    int check_gaps = 1;
    int check_few_days = 1;
    int check_splits = 1;
};

// What the checks find in one share's series (day 1 = the newest day).
struct SharePriceFindings {
    bool fewDays = false;
    int daysLoaded = 0;
    bool gap = false;
    bool split = false;
};
// The pairs of neighbouring days (k, k + 1) for k = 1 .. days - 2 are examined, where days
// is the history's length, or 520 when the few-days check is on and the history is long
// enough. A pair with a date that cannot be read ("yyyy/mm/dd" or "yyyy-mm-dd") is passed
// over. Each check stops at its first finding.
SharePriceFindings Check_Share_Prices(const PriceSeries& prices, const PriceCheckSwitches& switches);

struct PriceDataCheckResult {
    // The listing's positions: a share's symbol at its file's position, "" for the others.
    QStringList Kurse_Folder_Symbols;
    int Kurse_Folder_Count = 0;
    int fewDaysCount = 0, splitCount = 0, gapCount = 0;
    QString fewDaysText;  // "SYMBOL,days" entries separated by "; "
    QString splitText;    // "SYMBOL," each
    QString gapText;      // "SYMBOL," each
    bool cancelled = false;
};

using PriceCheckProgress = std::function<bool(std::size_t done, std::size_t total)>;
// Check_Price_Data over the price folder: only price files (*.csv) whose names do not begin
// with "^" are shares; each is examined once, in listing order.
PriceDataCheckResult Check_Price_Data(FileServices& files, const PriceCheckSwitches& switches,
                                      const PriceCheckProgress& progress = {}, platform::BatchOptions options = {});

// The report: one line per message box, in the order they are shown.
QStringList Price_Data_Check_Report(const PriceDataCheckResult& result, const PriceCheckSwitches& switches);
// Shows the report's boxes (OK, the program's name as title, no icon).
void Show_Price_Data_Check_Report(platform::MessageBoxService& msg, const PriceDataCheckResult& result,
                                  const PriceCheckSwitches& switches);

}  // namespace marketdata
