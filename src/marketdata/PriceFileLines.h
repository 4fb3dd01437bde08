#pragma once
// A stored price file line by line, read as the price loader reads it, for the two writers
// that rewrite one: kv-download's join and the share click's update. Plain C++.
//
// A UTF-8 byte-order mark before the first line is no part of it (one anywhere else is part
// of its line); lines end with CR LF, LF or a lone CR (the last line may have none). A
// record is a line with at least five commas: the loader shows it as a day, whatever its
// first field holds. So every record is checked (PriceRowCheck.h), and one that can be no
// trading day of the share leaves the price file: a first field that is no calendar day in
// the program's form "yyyy/mm/dd" or the dashed form "yyyy-mm-dd" (no date at all, "2021/3/10",
// " 2021/03/10", "10.03.2021", "2021/13/01", a date led by a byte-order mark), a day after
// the latest day allowed, a value the loader reads as negative or beyond single precision,
// or one that is no finite number. A day held more than once keeps its last row; the others
// leave the file too. A value that is no number at all ("N/A") reads as 0 and stays, as
// every line that is no record (an empty line, a note without five commas) does.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "marketdata/PriceRowCheck.h"

namespace marketdata {

struct PriceFileLine {
    std::string_view text;  // without its line end (a view into the file's bytes)
    long long day = 0;      // a dated record's day
    std::uint8_t endLength = 0;  // CR LF 2, LF or a lone CR 1, nothing on a last line 0
    bool record = false;         // at least five commas: the loader reads it as a day
    bool dated = false;          // a record of a calendar day the check takes
    // A record that leaves the file (then not dated), and why; takeRefusedLines says it whole.
    PriceRowFault refusal = PriceRowFault::None;

    // The line end, which follows the text in the file's bytes.
    std::string_view end() const { return {text.data() + text.size(), endLength}; }
    // A date written "yyyy-mm-dd" is not the program's form.
    bool dashed() const { return dated && text[4] == '-'; }
    // The date in the program's form, "yyyy/mm/dd", of a dated record.
    std::string slashedDate() const;
};

// A stored line taken out of a price file, and why.
struct RefusedPriceRow {
    std::string line;
    PriceRowProblem problem;
};

// The next line of 'rest' (which loses it): its text and its line end.
PriceFileLine nextPriceFileLine(std::string_view& rest);

// The lines of a stored price file (after a leading byte-order mark), each record checked
// with 'latestDay' as the last day allowed. Without 'checkValues' only the dates are: for a
// text whose values were checked when it was made (the answer kv-download converted). Days
// held twice are not looked for here (readStoredPriceFile does).
std::vector<PriceFileLine> readPriceFileLines(std::string_view file, long long latestDay = kNoLatestDay,
                                              bool checkValues = true);

// A stored price file as both writers take it: every line read and checked, the rows that
// leave it apart.
struct StoredPriceFile {
    // The lines that stay, in the file's order: always when 'StoredLines::All' was asked
    // for, else only when the file changes (rows leave it or its days are out of order).
    std::vector<PriceFileLine> lines;
    std::vector<RefusedPriceRow> refused;  // the rows that leave it, in the file's order
    bool inDateOrder = true;               // the dated records that stay are in date order
    PriceFileLine newest;                  // the dated record of the newest day (not dated: none)

    // The file stays byte for byte unless new days come.
    bool staysAsItIs() const { return refused.empty() && inDateOrder; }
};
enum class StoredLines { IfChanged, All };

// Reads every line of a stored file (as the loader sees it, a byte-order mark at its start
// skipped) with 'latestDay' as the last day a stored row may carry. A file of nothing but
// dated records in date order, each day once, the values of the form price files hold, is
// recognised at a few instructions a byte (PriceFileScan.h); any other is read line by line.
StoredPriceFile readStoredPriceFile(std::string_view file, long long latestDay, StoredLines wanted);

// Takes the records the check refused out of the lines; they come back in the file's order.
std::vector<RefusedPriceRow> takeRefusedLines(std::vector<PriceFileLine>& lines);

// The dated records put into date order among the places dated records hold (records of
// the same day keep their order); every other line keeps its place.
void putDatedLinesInOrder(std::vector<PriceFileLine>& lines);

// The dated record of the newest day (the last of them), nullptr when there is none.
const PriceFileLine* newestDatedLine(const std::vector<PriceFileLine>& lines);

// A price file written line by line: a line that came without a line end (a stored last
// line) gets CR LF when another follows it.
class PriceFileText {
public:
    void add(std::string_view line, std::string_view end) {
        if (open_) text_.append("\r\n");
        text_.append(line);
        text_.append(end);
        open_ = end.empty();
    }
    // A stored line as it stands, a dashed date in the program's form when 'slashed'.
    void add(const PriceFileLine& line, bool slashed, std::string_view end) {
        if (!slashed || !line.dashed()) return add(line.text, end);
        add(line.slashedDate() + std::string(line.text.substr(10)), end);
    }
    // Whole lines, each with its line end.
    void addLines(std::string_view lines) {
        if (lines.empty()) return;
        if (open_) text_.append("\r\n");
        text_.append(lines);
        open_ = false;
    }
    std::string& text() { return text_; }

private:
    std::string text_;
    bool open_ = false;  // the last line written has no line end yet
};

}  // namespace marketdata
