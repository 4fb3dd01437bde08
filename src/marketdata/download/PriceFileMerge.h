#pragma once
// A downloaded history joined with the price file already stored, so a download never
// leaves fewer days than the file had: a short answer (the service gave a few days, or
// only the latest ones) must not cost the user the years stored before. Plain C++.
//
// Both are price files (records "yyyy/mm/dd,open,high,low,close,volume", oldest first).
// The stored file is read as the loader reads it (PriceFileLines.h: a UTF-8 byte-order mark
// skipped; CR LF, LF or a lone CR). The answer's days replace the stored days of the same
// date; the stored days the answer lacks (those older than its oldest day, and any it
// passed over) stay byte for byte, line ends included; the answer's days the file lacks are
// put before the first stored day that is later. The joined file is in date order: a
// stored day out of order is put in its place among the dated records. Lines of the stored
// file that are no dated record (an empty line, a header) stay in their place. A stored
// date in the other form the program reads, "yyyy-mm-dd", is the same day as "yyyy/mm/dd"
// and is written in the program's form; the rest of its line stays. So joining the same
// answer again changes nothing.
//
// Every stored line is read (readStoredPriceFile): a stored record the row check refuses (a
// first field that is no calendar day in either form, a day after the latest day allowed,
// a negative or non-finite value) can be no trading day of the share, and a day held more
// than once keeps one row (the answer's where the answer has the day, else the last stored):
// the others are left out of the joined file and given back (refusedRows), for the
// downloader to put aside.
//
// A service may correct or split-adjust its history, so an answer that changes stored
// days is taken; what it changed is counted, for the downloader to say.
#include <string>
#include <string_view>
#include <vector>

#include "marketdata/PriceFileLines.h"

namespace marketdata {

struct PriceFileMerge {
    std::string priceFile;  // the joined file
    int storedDays = 0;     // records of the stored file (those left out not counted)
    int answerDays = 0;     // records of the answer
    int days = 0;           // records of the joined file (never fewer than storedDays)
    int keptDays = 0;       // stored records the answer has no day for, kept as they were
    int changedDays = 0;    // stored records the answer gave other values for (as numbers)
    // The largest relative change of a stored price (open, high, low or close; 0.25 is
    // 25 %), its day and which price (0 open .. 3 close, -1 none).
    double largestChange = 0.0;
    std::string largestChangeDate;
    int largestChangeField = -1;
    // Changed days whose prices all stayed (only their volume changed), and the largest
    // relative change of a stored volume (a stored 0 has none) with its day.
    int volumeOnlyDays = 0;
    double largestVolumeChange = 0.0;
    std::string largestVolumeChangeDate;
    std::vector<RefusedPriceRow> refusedRows;  // stored records left out, in the file's order
};

// A record is a line with at least five commas (as the loader reads it); its date is the
// text before the first comma, "yyyy/mm/dd" or "yyyy-mm-dd". 'latestDay' is the last day a
// stored record may carry.
PriceFileMerge mergePriceFile(std::string_view stored, std::string_view answer, long long latestDay = kNoLatestDay);

}  // namespace marketdata
