#pragma once
// The price table of the quote service's history page as an HTML parser reads it (libxml2,
// used here only) from the page's text and table tags (HistoryPageMarkup.h): the page's
// tables, their rows and each cell's text, with comments, scripts and styles left out and
// character references decoded as a browser cuts the page, whatever the markup around the
// cells (attributes in any order, spans, character references). Nothing is fetched and
// nothing is printed, whatever the page holds, and no page costs more time or memory than
// its size.
//
// The price table is the table with a row (its header) whose cells name the six price
// columns "Date", "Open", "High", "Low", "Close" and "Volume", in any order and letter
// case, a trailing "*" allowed ("Close*"); any other cell ("Adj Close*") names another
// column. Its columns are taken by those names. The page is refused whole, and
// PriceRowProblem says why, when
// - it holds two such tables (PriceRowFault::TwoPriceTables): which holds the share's
//   prices cannot be told;
// - the price table's header names one of the six twice (ColumnTwice);
// - the price table does not end before the page does, or the page ends inside a header
//   that names the date (TableNotEnded): the page did not come whole, and its rows would be
//   the newest days only. A page whose last tag ends its body or the document
//   ("</body></html>") came whole: its end ends the table, as a browser shows it;
// - no table names all six, but one names the date and others (ColumnMissing: the ones its
//   header lacks);
// - it holds more table tags than any price page (TooMuchTableMarkup), or its tables are
//   nested deeper than any price page's (TablesTooDeep).
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>

#include "marketdata/PriceRowCheck.h"

namespace marketdata {

inline constexpr int kPriceColumns = 6;
// The names of the price columns, in the order of PriceTableColumns::place.
inline constexpr const char* kPriceColumnNames[kPriceColumns] = {"Date", "Open", "High", "Low", "Close", "Volume"};

// Where the header puts each price column: its cell in every row (date, open, high, low,
// close, volume), and how many cells the header has.
struct PriceTableColumns {
    std::array<int, kPriceColumns> place{};
    int count = 0;
};

struct PriceTableReading {
    bool found = false;       // the page has its price table
    PriceRowProblem refusal;  // set: the page is refused whole, for this
};

// 'row' is given the rows after the price table's header up to the table's end, one by one
// in the page's order, each as the texts of its cells (td and th) without the blanks around
// them (line feeds, tabs, non-breaking and other spaces); it returns false to stop the
// reading. A row that names each price column where the header does (the header repeated
// after some rows, or in the table's foot) is not given. A row holds at most one cell more
// than the header (a row with more is not whole either way). A cell's text is its own, not
// that of a table inside it; a text too long to be a date or a value ends in "…". The rows
// of every other table, also of one inside the price table, are not given. The page is
// read to its end (a second price table refuses it), so a caller keeps the rows until the
// reading says that the page is taken.
using PriceTableRow = std::function<bool(const PriceTableColumns& columns, const QStringList& cells)>;
PriceTableReading readPriceTable(QStringView page, const PriceTableRow& row);

}  // namespace marketdata
