#pragma once
// The work of kv-download: the symbols of a list file, each symbol's daily history fetched
// from the quote service's history address and written as <SYMBOL>.csv into the price
// folder, several symbols at once (each download thread with its own HTTP client). A file
// is replaced atomically and only by a complete, readable history (see convertHistoryCsv),
// joined with the days the file already holds (see mergePriceFile): a download never
// leaves fewer days than the file had. Stored rows that can be no trading day of the share
// are put into the file beside it (RefusedPriceRows.h) before the price file is replaced.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "marketdata/OutsideDownloaderResult.h"
#include "marketdata/PriceFileLines.h"

namespace marketdata {

struct PriceDownloadSettings {
    QString historyAddress;  // base address of the history CSV
    // The first day asked for: an answer with an earlier day is refused.
    QDate from{1900, 1, 1};
    // Today: the history is asked for up to it, and an answer with a day later than the
    // day after it (the service may be a time zone ahead) is refused.
    QDate to;
    int parallel = 8;
    int timeoutMs = 60000;
};

struct SymbolOutcome {
    QString symbol;
    bool ok = false;
    int days = 0;        // days of the file written
    int answerDays = 0;  // days of the answer
    int storedDays = 0;  // days the file had before
    QString error;       // why the file was left as it was, in English, as printed
    DownloadFailure failure;  // ... for the program's own words
    // Not downloaded because the download was stopped before its answer came (the file
    // stays as it was); not counted as failed.
    bool cancelled = false;
    // Stored days the answer gave other values for, and the largest relative change of a
    // stored price among them (see PriceFileMerge).
    int changedDays = 0;
    double largestChange = 0.0;
    QString largestChangeDate;
    int largestChangeField = -1;
    // Changed days whose prices stayed, and the largest relative change of a stored volume.
    int volumeOnlyDays = 0;
    double largestVolumeChange = 0.0;
    QString largestVolumeChangeDate;
    // Stored rows taken out of the price file (they can be no trading day) and the file
    // they were put into.
    std::vector<RefusedPriceRow> movedRows;
    QString movedTo;

    // The answer had fewer days than the file: the file kept its other days.
    bool answerShorterThanFile() const { return ok && answerDays < storedDays; }
    bool changedStoredDays() const { return ok && changedDays > 0; }
};

// The symbols of a list file's text: items trimmed, empty ones dropped, each symbol once
// (compared without regard to case, the first spelling kept).
QStringList downloadSymbols(const QString& listText);

// Downloads every symbol into 'folder' (which must exist). progress(done, failed, total)
// is called now and then on the caller's thread and once at the end (not after a stop).
// stopRequested() is asked as often, on the same thread: once it says true, no further
// symbol is begun and the requests under way are given up at once, their symbols
// cancelled with their files as they were; a symbol whose answer has come is joined whole.
// Outcomes are in the order of the symbols.
std::vector<SymbolOutcome> downloadPrices(const QStringList& symbols, const QString& folder,
                                          const PriceDownloadSettings& settings,
                                          const std::function<void(int done, int failed, int total)>& progress = {},
                                          const std::function<bool()>& stopRequested = {});

}  // namespace marketdata
