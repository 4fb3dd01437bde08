#pragma once
// The quote service's price history page and what a price file gains from it: the rows of
// the page's price table (in the page's order, the whole table) with their dates converted
// from "3-Jan-12" to "2012/01/03", the query of the page for the days after the newest
// stored day, and the lines that extend a price file by the days it lacks.
//
// The page is read as a browser reads and shows it (HistoryPageTable.h: the HTML standard's
// encoding sniffing, tokenizer and tree construction), never by the characters around a
// value: only the rows of the price table count, whatever markup they carry, each value
// taken from the column its header names, as the cell shows it. A page that cannot be taken
// whole is refused whole: a row of the price table that cannot be read whole (also a value
// shown on two lines), a price table that may have been cut off, a header that lacks a price
// column or names one twice, a second price table, a day outside the price table. Taking the
// other days would lose days for good, since the next page is asked from the newest day
// stored. Only a dividend or split line (a date and one text cell) is passed over.
//
// Only rows later than the newest stored day are added, oldest first, whatever the page's
// order, each written in the program's own form (platform::numberToText) from the numbers
// the price row check read (PriceRowCheck.h), never from the page's texts. A page with a
// row the check refuses (a dated row with a value that is no number among them) adds
// nothing.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "marketdata/PriceRowCheck.h"
#include "marketdata/QuoteAddresses.h"

namespace marketdata {

// Convert_Web_Date: "d-Mon-yy" or "dd-Mon-yy" as "20yy/mm/dd", "d-Mon-yyyy" as
// "yyyy/mm/dd" (a four-digit year as it stands); the month's name JAN .. DEC in any case.
// Any other text is no date of the page: "".
QString Convert_Web_Date(const QString& webDate);

// One row of the page: the converted date and the values as the page writes them (UTF-8),
// each cell without the blanks around it (line feeds, tabs, non-breaking and other spaces),
// its thousands separators removed: a comma only between groups of exactly three digits
// ("70,000,000", "1,234.50"); a value with any other comma ("143,5") keeps it and is no
// number. Its texts are views: of the HistoryRows that gave it, for as long as it lives.
struct HistoryRow {
    std::string_view date, open, high, low, close, volume;
};

// The rows of a page, each kept once and in as few bytes as it takes: their texts one after
// the other in blocks that are never moved, and each row as where its texts begin and how
// long each is. The reading of a page keeps them here, the check of the new days reads
// them where they stand (newDayLines), and the stale update keeps them so (New_Days).
class HistoryRows {
public:
    HistoryRows() = default;
    HistoryRows(std::initializer_list<HistoryRow> rows);
    HistoryRows(const HistoryRows& other);
    HistoryRows& operator=(const HistoryRows& other);
    HistoryRows(HistoryRows&&) noexcept = default;
    HistoryRows& operator=(HistoryRows&&) noexcept = default;

    // Copies the row's texts in (a text is cut at 65535 bytes; a cell of the page is at most
    // 1,025 characters).
    void push_back(const HistoryRow& row);
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    HistoryRow operator[](std::size_t k) const;
    HistoryRow back() const { return (*this)[rows_.size() - 1]; }
    // Room for this many rows.
    void reserve(std::size_t rows) { rows_.reserve(rows); }
    void clear();

    class const_iterator {
    public:
        using value_type = HistoryRow;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const HistoryRows* rows, std::size_t at) : rows_(rows), at_(at) {}
        HistoryRow operator*() const { return (*rows_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const HistoryRows* rows_ = nullptr;
        std::size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, rows_.size()}; }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    struct Row {
        const char* texts = nullptr;
        std::array<std::uint16_t, 6> lengths{};
    };
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0, room_ = 0;
    std::vector<Row> rows_;
};

// What the page gave: the rows of its price table, or why the page is refused whole.
struct HistoryPageRows {
    HistoryRows rows;
    // The page is refused, and no row is to be taken: its first row that has a date in any
    // form ("2021-04-28", "28-Mai-21") or as many cells as the header but is not a date in
    // the page's form and a value in each column, or a value or date shown on more than one
    // line (PriceRowFault::RowNotWhole), or a price table the page does not give whole or
    // whose header cannot be taken (HistoryPageTable.h).
    PriceRowProblem refusal;
};

// The history page as the service's answer brought it: its bytes, the Content-Type header
// that names their encoding, and whether the answer's promised length came whole.
struct HistoryPageAnswer {
    QByteArray body;
    QByteArray contentType;  // "" when the answer named none
    bool lengthMet = false;  // the answer named a Content-Length and all of it came
};

// Fetch_History_Page's reading: the rows after the price table's header up to its end, in
// the page's order, each value from the column its header names; a dividend or split line
// (a date and one text cell), a row of neither a date nor values (a note spanning the
// table) and a row that repeats the row before are passed over. nullopt when the page has
// no price table and no table that comes near one (HistoryPageTable.h), and when
// 'cancelled' was set while the page was read (it is looked at every 64 Ki characters of
// the page and every 1024 rows, so the reading stops within a few milliseconds on any page).
std::optional<HistoryPageRows> readHistoryPage(const HistoryPageAnswer& answer,
                                               const std::atomic<bool>* cancelled = nullptr);

// The query values a .. f of the page from the newest stored day ("yyyy/mm/dd") to today:
// month - 1 and day with two digits, the year; today's month - 1 with two digits, its day
// without a leading zero, its year.
HistoryPageRange History_Page_Range(const QString& newestStoredDate, const QDate& today);

// The lines ("date,open,high,low,close,volume" CR LF, oldest first) of the rows later
// than the newest stored day; each date once; the dates with 'separator' ('/', or '-' for a
// file written so), the numbers in the program's own form ("134" for "1.34e2", "+134" or
// "0134.000", "10.7" for "10.70"). A row whose date is no date is passed over. Every other row goes through
// the price row check with the day after 'today' as the latest day: when one fails (a value
// that is no number, or a date that comes twice with different values, too) nothing is
// taken, and *problem says why.
QByteArray newDayLines(const HistoryRows& rows, const QDate& newestStored, const QDate& today,
                       PriceRowProblem* problem = nullptr, char separator = '/');

}  // namespace marketdata
