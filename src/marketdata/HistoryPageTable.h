#pragma once
// The price table of the quote service's history page as an HTML parser reads it (libxml2,
// used here only): the page's tables, their rows and each cell's text, with comments,
// scripts and styles left out and entities decoded, whatever the markup around the cells
// (attributes in any order, spans, character references). Nothing is fetched and nothing
// is printed, whatever the page holds.
#include <QString>
#include <QStringList>
#include <functional>

namespace marketdata {

// The price table is the page's first table with a row that names the date and the close
// (cells "Date" and "Close", a trailing "*" allowed, in any letter case). 'row' is given
// its rows after that header row up to the table's end, one by one in the page's order,
// each as the texts of its cells (td and th) without the blanks around them (line feeds,
// tabs, non-breaking and other spaces); it returns false to stop the reading. A cell's
// text is its own, not that of a table inside it; a text too long to be a date or a value
// ends in "…". The rows of every other table, also of one inside the price table, are not
// given. False when the page has no price table.
bool readPriceTable(const QString& page, const std::function<bool(const QStringList& cells)>& row);

}  // namespace marketdata
