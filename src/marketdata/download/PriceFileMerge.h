#pragma once
// A downloaded history joined with the price file already stored, so a download never
// leaves fewer days than the file had: a short answer (the service gave a few days, or
// only the latest ones) must not cost the user the years stored before. Plain C++.
//
// Both are price files (records "yyyy/mm/dd,open,high,low,close,volume", oldest first).
// The answer's days replace the stored days of the same date; the stored days the answer
// lacks (those older than its oldest day, and any it passed over) stay byte for byte
// where they stood, line ends included; the answer's days the file lacks are put before
// the first stored day that is later. Lines of the stored file that are no dated record
// (an empty line, a header) stay in their place.
#include <string>
#include <string_view>

namespace marketdata {

struct PriceFileMerge {
    std::string priceFile;  // the joined file
    int storedDays = 0;     // records of the stored file
    int answerDays = 0;     // records of the answer
    int days = 0;           // records of the joined file (never fewer than storedDays)
    int keptDays = 0;       // stored records the answer has no day for, kept as they were
};

// A record is a line with at least five commas (as the loader reads it); its date is the
// text before the first comma when that is "yyyy/mm/dd".
PriceFileMerge mergePriceFile(std::string_view stored, std::string_view answer);

}  // namespace marketdata
