#pragma once
// The quote service's price history page and what a price file gains from it: the page's
// rows (in the page's order, the whole page) with their dates converted from "3-Jan-12" to
// "2012/01/03", the query of the page for the days after the newest stored day, and the
// lines that extend a price file by the days it lacks.
//
// Only rows later than the newest stored day are added, oldest first, whatever the page's
// order, each written in the program's own form from the numbers the price row check read
// (PriceRowCheck.h), never from the page's texts around them. A page with a row the check
// refuses (a dated row with a value that is no number among them) adds nothing.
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

// One row of the page: the converted date and the values as the page writes them, each
// cell trimmed of every blank around it (line feeds, tabs, non-breaking and other spaces),
// thousands separators (commas) removed.
struct HistoryRow {
    QString date, open, high, low, close, volume;
};

// Fetch_History_Page's reading: every row after the table header "Close*</td>", in the
// page's order, each read from its own cells ("<tr" to its "</tr>"); a row without the date
// and six value cells (a dividend or split line) and a row that repeats the row before are
// passed over. nullopt when the page has no table header.
std::optional<std::vector<HistoryRow>> readHistoryPage(const QString& page);

// The query values a .. f of the page from the newest stored day ("yyyy/mm/dd") to today:
// month - 1 and day with two digits, the year; today's month - 1 with two digits, its day
// without a leading zero, its year.
HistoryPageRange History_Page_Range(const QString& newestStoredDate, const QDate& today);

// The lines ("date,open,high,low,close,volume" CR LF, oldest first) of the rows later
// than the newest stored day; each date once; the dates with 'separator' ('/', or '-' for a
// file written so). A row whose date is no date is passed over. Every other row goes through
// the price row check with the day after 'today' as the latest day: when one fails (a value
// that is no number, or a date that comes twice with different values, too) nothing is
// taken, and *problem says why.
QByteArray newDayLines(const std::vector<HistoryRow>& rows, const QDate& newestStored, const QDate& today,
                       PriceRowProblem* problem = nullptr, char separator = '/');

}  // namespace marketdata
