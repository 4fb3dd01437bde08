#pragma once
// A stored price file line by line, read as the price loader reads it, for the two writers
// that rewrite one: kv-download's join and the share click's update. Plain C++.
//
// A UTF-8 byte-order mark before the first line is no part of it; lines end with CR LF, LF
// or a lone CR (the last line may have none). A record is a line with at least five commas.
// A record whose date ("yyyy/mm/dd" or "yyyy-mm-dd") and values the row check would refuse
// (PriceRowCheck.h: no calendar day, a day after the latest day allowed, a value the loader
// reads as negative or beyond single precision, or no finite number) can be no trading day
// of the share: the writers move it out of the price file. A value that is no number ("N/A")
// reads as 0 and stays, as every other line that is no dated record (a header, an empty
// line) does.
#include <string>
#include <string_view>
#include <vector>

#include "marketdata/PriceRowCheck.h"

namespace marketdata {

struct PriceFileLine {
    std::string_view text;  // without its line end
    std::string_view end;   // CR LF, LF, a lone CR, or nothing on a last line
    bool record = false;    // at least five commas: the loader reads it as a day
    bool dated = false;     // a record of a calendar day the check takes
    long long day = 0;      // a dated record's day
    // A record the check refuses (then not dated): why, and the value it refused. Kept
    // small, as a file holds thousands of lines; takeRefusedLines says it whole.
    PriceRowFault refusal = PriceRowFault::None;
    std::string_view refusedValue;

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

// The lines of a stored price file, each record checked with 'latestDay' as the last day
// allowed. Without 'checkValues' only the dates are: for a text whose values were checked
// when it was made (the answer kv-download converted).
std::vector<PriceFileLine> readPriceFileLines(std::string_view file, long long latestDay = kNoLatestDay,
                                              bool checkValues = true);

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
