#pragma once
// The one check of the rows a price update would store, whichever way they came: the
// history CSV kv-download joins into a price file and the history page the share click
// appends from. A price file holds what the chart draws and every indicator computes
// with, so a row that cannot be a trading day of the share refuses the whole answer for
// that share, and its file stays as it was. The rows taken are written from what the
// check read (appendPriceFileRecord; the history page with its numbers in the program's own
// form), so both updates store the same numbers for the same day.
// Plain C++.
//
// Refused: a date that is no calendar day (2021-02-31, 0000-01-01), a day after the
// latest day allowed (today and one more for the time zones), a day before the earliest
// day allowed (the first day asked for), a value that is negative or no finite number
// within single precision (most of the program's series hold single values, so a larger
// one turns into infinity there: 1e308, NaN, inf), and a date given twice with different
// values. A dated row with a value that is no number at all is the reader's to judge
// (Row::NoNumber). Kept as real services send them: zero volumes (holidays, indices),
// zero prices, a high below the low.
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace marketdata {

// Days are counted as Julian day numbers, as QDate::toJulianDay counts them (proleptic
// Gregorian calendar).
long long julianDayOf(int year, int month, int day);

enum class PriceDateReading { NoDate, NoCalendarDay, Day };
// "yyyy/mm/dd" or "yyyy-mm-dd" exactly (digits, a month 01..12 and a day 01..31), or
// NoDate. Such a text is a calendar day when its month has the day and its year is not 0
// (the calendar has none). *day receives its number (a day past its month's end counting
// on into the next month).
PriceDateReading readPriceDate(std::string_view text, long long* day = nullptr);

// The day's date as "yyyy-mm-dd" (the inverse of julianDayOf).
std::string dateTextOf(long long julianDay);

// Saturday or Sunday: no day a service's history is missing when it lacks it (holidays are
// not known: a weekday is missing whatever it was).
bool isWeekend(long long julianDay);

// The weekdays from 'first' to 'last' (dates "yyyy/mm/dd") as a message names them: each
// run from Monday to Friday as its first and last day joined by 'to' ("2021/04/19 –
// 2021/04/20"), a run of one day as that day, the runs joined by ", "; of more than three
// runs the first, "…" and the last.
std::string weekdayRunsText(std::string_view first, std::string_view last, std::string_view to);

// Digits with at most one point between digits ("12", "12.375"), as price files and
// services write prices: *value receives the number (the correctly rounded decimal, as the
// general conversion reads it). False for any other text (a sign, an exponent, blanks) and
// for more than 18 digits.
bool readPlainDecimal(std::string_view text, double* value = nullptr);

enum class PriceValueReading { NoNumber, NotAPrice, Number };
// A decimal number ("." as decimal point, an exponent allowed, blanks around it) that a
// price or a volume can be: not negative and at most the largest single value. NotAPrice
// for a negative or larger number and for NaN, infinity and numbers beyond a double;
// NoNumber for any other text. *numberText receives the number's own text, without the blanks
// (spaces, tabs, line ends) around it.
PriceValueReading readPriceValue(std::string_view text, double* value = nullptr,
                                 std::string_view* numberText = nullptr);

// RowNotWhole is the history page's: a row of its price table that cannot be read whole
// (a date in another form, a cell missing); its value is the row's text.
// NoDate and HeldTwice are faults of a stored row only (PriceFileLines.h): a record whose
// first field is no date in a form the program writes, and a day the file holds more than
// once.
// The faults from TableNotEnded on are the history page's as a whole (HistoryPageTable.h):
// its price table does not end before the page does; its header lacks price columns (the
// value names them) or names one twice (the value names it); the page holds two price
// tables, more table tags than any price page, or elements nested deeper than one's, or
// more markup than its size allows to read; a day of the price table stands outside it
// (the value quotes the row), or the table's header stands apart from its rows.
// DaysMissing is the history page's too: its days after the newest stored day do not reach
// back to it, so taking them would leave the weekdays between for good; the date is the
// first weekday it lacks, the limit the last ("yyyy/mm/dd"; the weekdays between are
// missing too, Saturdays and Sundays are not).
// EncodingNotRead is the history page's: it is written in an encoding the program cannot
// read (the value names it). ShownInAnotherOrder is the history page's too: a date or value
// of its price table that a browser shows with its characters in another order than the
// page writes them (an override, an element with "dir=rtl": the Unicode Bidirectional
// Algorithm's order); the value is the cell as written ("" for the date), the limit as shown.
// Styled is the history page's too: its price table, an element in it or an element around
// it has a style attribute with a declaration the reader does not keep (html/
// HtmlInlineStyle.h: what is not on its list of what cannot hide, move, cover, shrink or add
// text); the value names the element and the declaration ('<span style="display:none">').
// DrawnDifferently is the history page's: its price table holds markup that browsers do not
// draw alike (an rtc, an rt outside a ruby, hidden="until-found" on a cell, a row or a
// column, ...: html/HtmlDrawnDifferently.h); the value names it, the limit is its row.
// ShadowRoot, ElementNotLaidOut and AttributeNotRead are the history page's: in its price
// table or around it a browser draws what the program does not lay out
// (html/HtmlNotLaidOut.h): a shadow root's tree (the value names its host, "<span>"), an
// element off the reader's list ("<img>"), an attribute off it ("<td foo>").
// Faint is the history page's: text of its price table is drawn in a colour that may not
// stand clearly apart from the background behind it (html/HtmlColours.h), or in one whose
// contrast cannot be known (transparent, a system colour, var(), a page that may be drawn
// dark); the value names the element and the colour's attribute or declaration
// ('<font color="white">').
// NoDayGiven is the history page's: its price table gives no day while the page draws a
// dated row (a dividend line alone, rows in a table before the price table's header); the
// value quotes the first. SpannedRowNoDay is the history page's too: a row of its price
// table into which a cell of a row above spans, whose values make no possible day
// (isPossibleDay); the value quotes the row.
enum class PriceRowFault {
    None,
    NoCalendarDay,
    AfterTomorrow,
    BeforeFirstDay,
    NotAPrice,
    NoNumber,
    DateTwice,
    RowNotWhole,
    NoDate,
    HeldTwice,
    TableNotEnded,
    ColumnMissing,
    ColumnTwice,
    TwoPriceTables,
    TooMuchTableMarkup,
    ElementsTooDeep,
    TooMuchMarkup,
    RowsOutsideTable,
    HeaderApart,
    DaysMissing,
    EncodingNotRead,
    ShownInAnotherOrder,
    Styled,
    DrawnDifferently,
    ShadowRoot,
    ElementNotLaidOut,
    AttributeNotRead,
    Faint,
    NoDayGiven,
    SpannedRowNoDay
};

// A text from outside (a value, a date, a stored line) as a message or a result file
// quotes it: at most kQuotedLength characters, a longer one cut with "…" (a value quoted
// whole could be megabytes). A UTF-8 character is never cut in two.
inline constexpr std::size_t kQuotedLength = 40;
std::string quotedPart(std::string_view text, std::size_t length = kQuotedLength);

struct PriceRowProblem {
    PriceRowFault fault = PriceRowFault::None;
    std::string date;   // the row's date as the answer gives it (quotedPart)
    std::string value;  // NotAPrice, NoNumber: the value as the answer gives it (quotedPart);
                        // RowNotWhole: the row; DrawnDifferently: the markup ("<rtc>")
    std::string limit;  // BeforeFirstDay: the earliest day allowed, "yyyy-mm-dd";
                        // DaysMissing: the last weekday missing; ShownInAnotherOrder: the
                        // value as a browser shows it; DrawnDifferently: the row that holds
                        // the markup ("" for a column of the table)

    explicit operator bool() const { return fault != PriceRowFault::None; }
    // In English, for kv-download's output and the error log ("2021-02-31 is no calendar day").
    std::string reason() const;
};

inline constexpr long long kNoLatestDay = std::numeric_limits<long long>::max();
inline constexpr long long kNoEarliestDay = std::numeric_limits<long long>::min();

// The rows of one answer, checked one by one as the reader meets them and as a whole at
// the end.
class PriceRowCheck {
public:
    // latestDay: the last day a row may carry (today and one more), kNoLatestDay for no
    // bound; earliestDay: the first (the first day asked for), kNoEarliestDay for none.
    explicit PriceRowCheck(long long latestDay, long long earliestDay = kNoEarliestDay)
        : latestDay_(latestDay), earliestDay_(earliestDay) {}

    enum class Row {
        Taken,     // a day to store
        NoRow,     // the date is no date: what that means is the reader's
        NoNumber,  // a date, but a value that is no number: the reader's to judge; problem() says which
        Refused,   // the answer is to be refused; problem() says why
    };
    // A row: its date and its values open, high, low, close, volume. 'source' is the
    // reader's own index of the row, given back with the day.
    Row add(std::string_view date, const std::array<std::string_view, 5>& values, std::size_t source);
    // Room for this many days (an answer's size tells about how many it holds).
    void reserve(std::size_t days) { days_.reserve(days); }

    struct Day {
        long long day = 0;
        std::string_view date;  // as the answer gives it
        // Each value's number as read: its own text, nothing around it (views into the
        // texts given to add()).
        std::array<std::string_view, 5> numbers{};
        std::size_t source = 0;
    };
    // After the last row: the days taken, oldest first, a date given twice with the same
    // values once. False when a date came twice with different values (problem()).
    bool finish();
    const std::vector<Day>& days() const { return days_; }
    // Rows finish() passed over because they repeat a day.
    int repeated() const { return repeated_; }
    const PriceRowProblem& problem() const { return problem_; }

private:
    Row refuse(PriceRowFault fault, std::string_view date, std::string_view value = {});

    long long latestDay_;
    long long earliestDay_;
    std::vector<Day> days_;
    int repeated_ = 0;
    PriceRowProblem problem_;
};

// The values open, high, low, close, volume make a possible day: every price a positive
// number, the volume a whole number, the low at most the open, the close and the high, and
// the high at least all of them. A row of a table into which a cell spans from a row above
// fills the slots that cell leaves free with its own cells, whichever of them the row lacks:
// no structure tells a row lacking its High from one lacking its Volume, only its values
// can. True where a value is no number or no price or volume (NoNumber, NotAPrice: the row
// check refuses those for every row).
bool isPossibleDay(const std::array<std::string_view, 5>& values);

// The day as a price file record in the program's own form: its date with 'separator'
// between year, month and day ('/', or '-' for a file written so), the five numbers as the
// check read them, CR LF.
void appendPriceFileRecord(std::string& out, const PriceRowCheck::Day& day, char separator = '/');

}  // namespace marketdata
