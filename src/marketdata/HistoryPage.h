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
// stored. Only a dividend or split line as the service writes it (a date and one cell of a
// number and "Dividend", or of a ratio and "Stock Split") is passed over. Every dated row
// the page draws in its price table is read or refuses it, wherever it stands (before the
// header too), and a price table that gives no day while the page draws a dated row
// refuses it as well; a row a cell of a row above spans into is read only where its values
// make a possible day (isPossibleDay, PriceRowCheck.h).
//
// Only rows later than the newest stored day are added, oldest first, whatever the page's
// order, each written in the program's own form (platform::numberToText) from the numbers
// the price row check read (PriceRowCheck.h), never from the page's texts. A page with a
// row the check refuses (a dated row with a value that is no number among them) adds
// nothing, and so does a page whose days do not reach back to the newest stored day, a
// weekday lying between (the page may have been cut short: the days between would never
// come).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <atomic>
#include <optional>
#include <vector>

#include "marketdata/HistoryRows.h"
#include "marketdata/PriceRowCheck.h"
#include "marketdata/QuoteAddresses.h"

namespace marketdata {

// Convert_Web_Date: "d-Mon-yy" or "dd-Mon-yy" as "20yy/mm/dd", "d-Mon-yyyy" as
// "yyyy/mm/dd" (a four-digit year as it stands); the month's name JAN .. DEC in any case.
// Any other text is no date of the page: "".
QString Convert_Web_Date(const QString& webDate);

// What the page gave: the rows of its price table, or why the page is refused whole.
struct HistoryPageRows {
    HistoryRows rows;
    // The page is refused, and no row is to be taken: its first row that has a date in any
    // form ("2021-04-28", "28-Mai-21") or as many cells as the header but is not a date in
    // the page's form and a value in each column, or a value or date shown on more than one
    // line (PriceRowFault::RowNotWhole), a date or value a browser shows with its characters
    // in another order than the page writes them (ShownInAnotherOrder), a row a cell spans
    // into from above whose values make no possible day (SpannedRowNoDay), rows that give no
    // day while the page draws a dated row (NoDayGiven), or a price table the page does not
    // give whole or whose header cannot be taken (HistoryPageTable.h).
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
// (as the service writes it: a date and "0.47 Dividend" or "2:1 Stock Split"), a row of
// neither a date nor values (a note spanning the table) and a row that repeats the row
// before are passed over. nullopt when the page has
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
// taken, and *problem says why. Nothing is taken either when the rows do not reach back:
// a weekday lies between the newest stored day and their oldest (PriceRowFault::DaysMissing,
// with the first and the last weekday between; Saturdays and Sundays are no days missing).
QByteArray newDayLines(const HistoryRows& rows, const QDate& newestStored, const QDate& today,
                       PriceRowProblem* problem = nullptr, char separator = '/');

}  // namespace marketdata
