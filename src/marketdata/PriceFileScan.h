#pragma once
// The quick look at a stored price file that both writers take first (PriceFileLines.h):
// whether it is clean, that is, every line is a record whose first field is a calendar day
// "yyyy/mm/dd", later than the day of the line before and not after the latest day allowed,
// followed by at least five values made of digits, points and slashes only, none longer
// than 38 characters (so the loader reads none as negative, infinite or beyond single
// precision), each line ended by CR LF or LF (the last may have none). Such a file loses no
// row and needs no reordering, and it is what every writer of the program leaves; the
// reader of every other file (PriceFileLines.h) decides line by line. Clean here means
// clean there: for a file found clean, readPriceFileLines gives the same lines, each dated,
// in date order, each day once.
//
// Whole blocks of the file are classified at once with the processor's vector instructions
// (SSE2 or, where the processor has it, AVX2); only the dates are looked at line by line.
// Without those instructions no file is found clean and the line-by-line reader decides.
#include <string_view>
#include <vector>

#include "marketdata/PriceFileLines.h"

namespace marketdata {

struct ScannedPriceFile {
    bool clean = false;
    // Clean: the last line (its text, without its line end) and its day.
    std::string_view newestLine;
    long long newestDay = 0;
};

// 'file' without a leading byte-order mark. 'lines' (when given) receives the lines of a
// file found clean; it is left in no particular state otherwise.
ScannedPriceFile scanCleanPriceFile(std::string_view file, long long latestDay,
                                    std::vector<PriceFileLine>* lines = nullptr);

// The same with the instructions named, for the tests that hold both to the line-by-line
// reader. Unavailable ones give a file that is not clean.
enum class ScanInstructions { Sse2, Avx2 };
bool scanInstructionsAvailable(ScanInstructions instructions);
ScannedPriceFile scanCleanPriceFileWith(ScanInstructions instructions, std::string_view file, long long latestDay,
                                        std::vector<PriceFileLine>* lines = nullptr);

}  // namespace marketdata
