#pragma once
// The price table of the quote service's history page as a browser shows it: the page
// decoded as the HTML standard's encoding sniffing decodes it (html/HtmlDecoding.h), built
// as its tree construction builds it (html/HtmlTreeBuilder.h over html/HtmlTokenizer.h),
// and read from what the document keeps of it (html/HtmlPageTree.h): the page's tables (not
// those of a template's content, nor a table inside anything a browser never shows), their
// rows (not those of a table inside them, nor a row or row group with "hidden" but
// "until-found") and each
// cell's text as a browser shows it (html/HtmlShownText.h: its lines, without the blanks
// around them).
// Nothing is fetched and nothing is printed, whatever the page holds, and no page costs more
// time or memory than its size allows.
//
// The table is read as the standard's table processing model lays it out in its grid of
// slots (html/HtmlTableGrid.h): each cell covers the slots of its colspan, and of its
// rowspan in the rows below its own (a rowspan of 0 to the end of its row group), so a row
// is read as a browser shows it, whatever spans into it from above.
//
// The price table is the table with a row (its header) whose cells name the six price
// columns "Date", "Open", "High", "Low", "Close" and "Volume", in any order and letter
// case, a trailing "*" allowed ("Close*"); any other cell ("Adj Close*") names another
// column. Each names the slot its cell begins in (the rest of a header cell's colspan is
// no named column), and a row's value of a column is the cell beginning at that slot when
// the row lines up with the header cell for cell (PriceTableRowCells::priceCells). The
// page is refused whole, and PriceRowProblem says why, when
// - it holds two such tables (PriceRowFault::TwoPriceTables): which holds the share's
//   prices cannot be told;
// - the price table's header names one of the six twice (ColumnTwice);
// - the price table closes only by the page's end, and the answer did not bring the whole
//   length it promised (TableNotEnded): the page may have been cut there, and its rows
//   would be the newest days only. The table closes before the end by its end tag, or by
//   whatever else the standard lets close it (a <table> start tag in a row, for one);
//   "</body>" and "</html>" inside it close nothing. A page without a price table whose
//   end closes a table with a row naming the date is refused so, too;
// - a dated row (a date of the page's form in a cell) stands inside the price table apart
//   from its rows, wherever: in a table in its caption or in one of its cells, or as a "tr"
//   inside SVG or MathML there; or a row that the price table would take as a day (as many
//   cells, a date of the page's form where the header puts the date) stands after the
//   header outside it: in another table without a header of its own (after a <table> start
//   tag in a row ended the price table) or as such a "tr" (RowsOutsideTable, naming the
//   row); a header whose table holds no day while such rows follow it is a header apart
//   from its rows (HeaderApart);
// - a row after the header holds markup browsers do not agree on how to draw, or a column
//   of the table is such markup (DrawnDifferently, naming it and the row:
//   html/HtmlDrawnDifferently.h): what it shows cannot be told;
// - no table names all six, but one names the date and others (ColumnMissing: the ones its
//   header lacks);
// - it is written in an encoding the program cannot read (EncodingNotRead, naming it): one
//   no decoder here reads (Qt has none for it), or replacement, which the standard gives
//   labels such as "iso-2022-kr" and "hz-gb-2312" so that no page is read in them (named by
//   the page's label);
// - the price table, a row group, column, row or cell of it, an element in a cell, or an
//   element around the table has a style attribute with a declaration the reader does not
//   keep (Styled, naming the element and the declaration; html/HtmlInlineStyle.h: what is not
//   on its short list of what cannot hide, move, cover, shrink or add text): the page's style
//   sheets are not read, and what such a style makes a browser draw cannot be told from the
//   markup;
// - text of the price table is drawn in a colour (of an attribute or a style, in or around
//   the table) that may not stand clearly apart from the background behind it, or whose
//   contrast cannot be known (Faint, naming the element and the colour; html/HtmlColours.h);
// - in the price table (the table, its caption and columns, its header row and the rows after
//   it, their row groups, cells and all they hold) or around it (each element it stands in)
//   a browser draws what the reader does not lay out (html/HtmlNotLaidOut.h): a shadow root's
//   tree (ShadowRoot, naming its host), an element off the reader's list of what it lays out
//   whole (ElementNotLaidOut: "<img>", "<q>", "<input>", ...), or an attribute off its list of
//   what it reads or knows to change nothing drawn (AttributeNotRead: "<td foo>"); the first
//   the page makes is named;
// - it nests its elements deeper than any page a browser shows whole (ElementsTooDeep),
//   holds more table tags than any price page, or cells spanning into more rows below them
//   (TooMuchTableMarkup), or more markup than the reading will go through for its size
//   (TooMuchMarkup).
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "marketdata/HistoryPage.h"
#include "marketdata/PriceRowCheck.h"

namespace marketdata {

inline constexpr int kPriceColumns = 6;
// The names of the price columns, in the order of PriceTableColumns::place.
inline constexpr const char* kPriceColumnNames[kPriceColumns] = {"Date", "Open", "High", "Low", "Close", "Volume"};

// Where the header puts each price column: its slot in every row (date, open, high, low,
// close, volume), the first slot of each of its cells, and how many slots the header covers.
struct PriceTableColumns {
    std::array<int, kPriceColumns> place{};
    // The first slot of each header cell, in their order (the price columns' among them): a
    // row lines up with the header when a cell of it begins at each.
    std::vector<int> starts;
    int count = 0;
    std::size_t rows = 0;  // the rows given at most (room to make for them)
};

// A row of the price table as the grid lays it out: the cells covering its slots, each once
// (its own and those spanning into it from above), in the order of the first slot each
// covers in it.
struct PriceTableRowCells {
    QStringList texts;  // each cell's text
    // Each cell's text as a browser shows it where some of its characters stand elsewhere
    // than the page writes them (the bidirectional algorithm's order: a right-to-left
    // override, an element with "dir=rtl"), "" where it shows as written; empty when no
    // cell's does.
    QStringList shown;
    struct Slots {
        int x = 0;      // the first slot it covers
        int width = 1;  // the slots it covers
    };
    std::vector<Slots> cellSlots;  // of each cell
    int width = 0;                 // one past the last slot a cell covers
    bool cut = false;              // it reaches beyond the slots the grid keeps of a row (html::kMostSlots)
    // A cell spanning into the row from above pushes the row's own cells under the header's
    // cells to the right, and the row then reaches beyond the row above it: a browser shows
    // it shifted.
    bool pushedOut = false;
    // A cell beginning beyond the slots the header covers holds text (such cells are not
    // kept but the first).
    bool textBeyond = false;
    // A cell of a row above spans into it (its own cells then fill the slots it leaves free,
    // whichever cell of the row is missing: only its values tell a possible day).
    bool spannedInto = false;

    // The cell of each price column (date, open, high, low, close, volume) when the row lines
    // up with the header cell for cell: at the first slot of every header cell begins a cell
    // of the row (its own, or one spanning into it from above into a slot the row leaves
    // free), the only cell covering that slot; no other cell of the row within the header
    // holds text, nor one beyond it. So an empty cell after the last, and a last cell over
    // more slots than the header's, are no part of the day. nullopt for any other row: one
    // that lacks a cell (its High, its Adj Close, an empty cell the header has) or holds one
    // too many, whose cell reaches over two header cells' first slots, where cells overlap
    // there, that a cell from above pushes out, or that is cut. Which cell such a row lacks
    // or holds too many cannot be told: a browser shows it shifted.
    std::optional<std::array<int, kPriceColumns>> priceCells(const PriceTableColumns& columns) const;
};

struct PriceTableReading {
    bool found = false;       // the page has its price table
    PriceRowProblem refusal;  // set: the page is refused whole, for this
    bool cancelled = false;   // the reading stopped for the cancel; nothing else holds
    // Where the rows were handed on: the first dated row the page draws (a row of at least six
    // slots with a date of the page's form: of the price table, of another table before a
    // row naming the date, a "tr" inside SVG or MathML), quoted as a refusal quotes a row;
    // "" for none. A reader whose rows give no day while the page draws one says so.
    std::string datedRow;
};

// 'row' is given the rows of the price table, one by one in the order of its grid (the
// page's, a tfoot's rows after all others), once the page is read whole and taken, each as
// the texts of its cells (td and th, as a browser shows them; a cell of more than one line
// has its lines joined by "\n") and the slots they cover; it returns false to stop. Its rows
// are those after its header, and the dated rows before it (a browser draws the first thead
// first and the first tfoot last: a header written after its rows stands above them, one in
// a tfoot below them; the page is then read a second time, with the header known, for them
// to be laid out against it). A row that names each price column where the header does (the
// header repeated after some rows, or in the table's foot) is not given unless it is a dated
// row (a day beside a header whose cells span into its row), nor a row without a cell of its
// own (an empty one, or one whose cells all span into it from the rows above). A row holds
// the cells beginning within one slot more than the header covers (those beyond stand after
// every price column: no part of the day).
// 'cancelled', where given, is looked at every 64 Ki characters and every 1024 rows handed
// on: once it is set the reading stops and says so (PriceTableReading::cancelled).
using PriceTableRow = std::function<bool(const PriceTableColumns& columns, const PriceTableRowCells& row)>;
PriceTableReading readPriceTable(const HistoryPageAnswer& answer, const PriceTableRow& row,
                                 const std::atomic<bool>* cancelled = nullptr);

}  // namespace marketdata
