#pragma once
// The quote service's price history page and what a price file gains from it: the page's
// rows (newest first) with their dates converted from "3-Jan-12" to "2012/01/03", the
// query of the page for the days after the newest stored day, and the lines that extend
// a price file by the days it lacks.
//
// A price file is only ever extended: the stored lines stay byte for byte, and only rows
// later than the newest stored day, with a valid date and five values that read as
// numbers, are appended, oldest first. A page with a row the price row check refuses
// (PriceRowCheck.h) adds nothing.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "marketdata/PriceRowCheck.h"
#include "marketdata/QuoteAddresses.h"

namespace marketdata {

// Convert_Web_Date: "d-Mon-yy" or "dd-Mon-yy" as "20yy/mm/dd"; a month name other than
// JAN .. DEC (in any case) gives an empty month.
QString Convert_Web_Date(const QString& webDate);

// One row of the page: the converted date and the values as the page writes them,
// thousands separators (commas) removed.
struct HistoryRow {
    QString date, open, high, low, close, volume;
};

// Fetch_History_Page's reading: the rows after the table header "Close*</td>", newest
// first, each read from its own cells ("<tr" to its "</tr>"); a row without the date and
// six value cells (a dividend or split line) and a row that repeats the row before are
// passed over; reading stops after the row of the newest stored day. nullopt when the
// page has no table header.
std::optional<std::vector<HistoryRow>> readHistoryPage(const QString& page, const QString& newestStoredDate);

// The query values a .. f of the page from the newest stored day ("yyyy/mm/dd") to today:
// month - 1 and day with two digits, the year; today's month - 1 with two digits, its day
// without a leading zero, its year.
HistoryPageRange History_Page_Range(const QString& newestStoredDate, const QDate& today);

// The date text of a price file's newest record (its last line with at least five
// commas), "" when it has none.
QString newestStoredDate(const QByteArray& priceFile);

// The lines ("date,open,high,low,close,volume" CR LF, oldest first) of the rows later
// than the newest stored day; each date once. A row whose date is no date or whose values
// are not all numbers is passed over. Every other row goes through the price row check
// with the day after 'today' as the latest day: when one fails (or a date comes twice with
// different values) nothing is taken, and *problem says why.
QByteArray newDayLines(const std::vector<HistoryRow>& rows, const QDate& newestStored, const QDate& today,
                       PriceRowProblem* problem = nullptr);

// "yyyy/mm/dd" or "yyyy-mm-dd" as a date (invalid for any other text).
QDate priceFileDate(const QString& text);

}  // namespace marketdata
