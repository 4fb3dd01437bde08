#include "marketdata/HistoryPageTable.h"

#include <QString>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "html/HtmlDecoding.h"
#include "html/HtmlInlineStyle.h"
#include "html/HtmlNotLaidOut.h"
#include "html/HtmlPageTree.h"
#include "html/HtmlShownText.h"
#include "html/HtmlTableGrid.h"
#include "html/HtmlTokenizer.h"
#include "html/HtmlTreeBuilder.h"
#include "marketdata/PriceTableRows.h"

namespace marketdata {

namespace {

using html::GridCell;
using html::GridRow;
using html::HtmlPageTree;
using html::HtmlTableEvents;
using html::HtmlTokenizer;
using html::HtmlTreeBuilder;

constexpr unsigned kAllColumns = (1u << kPriceColumns) - 1;
// How much of a row a refusal quotes.
constexpr qsizetype kQuotedRowLength = 80;
// A cell longer than this names no price column.
constexpr std::size_t kLongestName = 32;
// The slots of a row that can hold the day's date (a row of more is no day either way).
constexpr std::uint32_t kDateSlotsLooked = 64;
// The rows handed on between two looks for a cancel.
constexpr std::size_t kRowsBetweenLooks = 1024;

QString textOf(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The price column a header cell names ("Close", "close*", "Close *", in any ASCII letter
// case); -1 for none.
int priceColumnNamed(std::u16string_view cell) {
    if (cell.size() > kLongestName) return -1;
    while (!cell.empty() && cell.back() == u'*') cell.remove_suffix(1);
    while (!cell.empty() && html::isShownBlank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && html::isShownBlank(cell.back())) cell.remove_suffix(1);
    for (int column = 0; column < kPriceColumns; ++column) {
        const std::string_view name = kPriceColumnNames[column];
        if (cell.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) {
            char16_t c = cell[k];
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
            same = c == static_cast<char16_t>(name[k] | 0x20);
        }
        if (same) return column;
    }
    return -1;
}

// The cell covering the slot of the row: none where no cell or more than one does.
const GridCell* cellAt(const GridRow& row, std::uint32_t slot) {
    const GridCell* found = nullptr;
    for (const GridCell& cell : row.cells) {
        if (cell.x > slot) break;
        if (slot - cell.x >= cell.width) continue;
        if (found) return nullptr;
        found = &cell;
    }
    return found;
}

// What the cells of a row name: each the slot its cell begins in.
struct RowNames {
    std::array<int, kPriceColumns> place{};
    unsigned named = 0;  // a bit for each price column named
    int twice = -1;      // a price column named a second time
    int cells = 0;       // the slots the row covers
    int count() const { return std::popcount(named); }
};

RowNames namesOf(const GridRow& row) {
    RowNames names;
    names.cells = static_cast<int>(row.width);
    for (const GridCell& cell : row.cells) {
        const int column = priceColumnNamed(cell.text);
        if (column < 0) continue;
        const unsigned bit = 1u << column;
        if ((names.named & bit) != 0) {
            if (names.twice < 0) names.twice = column;
        } else {
            names.named |= bit;
            names.place[static_cast<std::size_t>(column)] = static_cast<int>(cell.x);
        }
    }
    return names;
}

// The first slot of each cell of the header, in their order (cells overlapping there, a
// table model error, give it once).
std::vector<int> startsOf(const GridRow& header) {
    std::vector<int> starts;
    starts.reserve(header.cells.size());
    for (const GridCell& cell : header.cells) starts.push_back(static_cast<int>(cell.x));
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

// The cell covers a header cell's first slot ('starts' in their order).
bool coversAStart(const std::vector<int>& starts, const GridCell& cell) {
    const auto first = std::lower_bound(starts.begin(), starts.end(), static_cast<int>(cell.x));
    return first != starts.end() && static_cast<std::uint32_t>(*first) - cell.x < cell.width;
}

// The row as a refusal quotes it: its cells joined by " | ", at most 80 characters.
std::string quoteOf(const GridRow& row) {
    QStringList texts;
    for (const GridCell& cell : row.cells) texts.append(textOf(cell.text));
    QString quote = texts.join(QStringLiteral(" | ")).simplified();
    if (quote.size() > kQuotedRowLength) quote = quote.left(kQuotedRowLength) + QChar(0x2026);
    return quote.toStdString();
}

bool isAsciiDigits(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// A date of the page's form ("3-Jan-12" to "30-Jan-2012"), as Convert_Web_Date reads it:
// the day's digits, the year's and the dashes looked at where they stand, a month's name
// of ASCII letters against the twelve, without a text of its own (every cell of every row
// of every table is looked at); one of other letters (which Convert_Web_Date compares as
// Qt folds their case) by Convert_Web_Date.
bool isWebDate(std::u16string_view text) {
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    if (text.size() < 7 || text.size() > 11) return false;
    const std::size_t day = text[1] == u'-' ? 1 : 2;
    if (text[day] != u'-' || text.size() < day + 5 || text[day + 4] != u'-') return false;
    const std::u16string_view year = text.substr(day + 5);
    if (!isAsciiDigits(text.substr(0, day)) || (year.size() != 2 && year.size() != 4) || !isAsciiDigits(year))
        return false;
    const std::u16string_view month = text.substr(day + 1, 3);
    if (std::any_of(month.begin(), month.end(), [](char16_t c) { return c >= 0x80; }))
        return !Convert_Web_Date(textOf(text)).isEmpty();
    for (const char* name : kMonths) {
        bool same = true;
        for (std::size_t k = 0; k < 3 && same; ++k) {
            char16_t c = month[k];
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
            same = c == static_cast<char16_t>(name[k]);
        }
        if (same) return true;
    }
    return false;
}

// The row of a foreign "tr" (no grid): its cells one slot each.
GridRow plainRow(const std::vector<std::u16string>& cells) {
    GridRow row;
    for (std::size_t k = 0; k < cells.size(); ++k)
        row.cells.push_back({static_cast<std::uint32_t>(k), 1, 0, false, html::DrawnDifferently::No, cells[k], {}});
    row.width = static_cast<std::uint32_t>(cells.size());
    return row;
}

// A row that a price table would take as a day, wherever it stands: the slots it covers and
// where dates of the page's form stand in it.
struct DayRow {
    std::uint64_t order = 0;
    std::size_t cells = 0;        // one past the last slot it covers
    std::uint64_t covered = 0;    // a bit for each of the first 64 slots a cell covers
    std::uint64_t dateCells = 0;  // a bit for each of the first 64 slots
    std::string date;             // the first such date, as the page writes it
    std::string quote;

    // A cell covers the slot (beyond the first 64: the row reaches it).
    bool covers(int slot) const {
        if (slot >= static_cast<int>(kDateSlotsLooked)) return static_cast<std::size_t>(slot) < cells;
        return ((covered >> slot) & 1u) != 0;
    }
};

// A dated row: one that holds a date of the page's form in a cell (as written or as a browser
// shows it) and covers at least 'leastWidth' slots (a row of fewer than the price columns is
// no day another table holds; in the price table every such row is one of its rows).
std::optional<DayRow> dayRowOf(const GridRow& row, std::uint64_t order,
                               std::uint32_t leastWidth = static_cast<std::uint32_t>(kPriceColumns)) {
    if (row.width < leastWidth) return std::nullopt;
    DayRow day;
    day.order = order;
    day.cells = row.width;
    for (const GridCell& cell : row.cells) {
        if (cell.x >= kDateSlotsLooked) break;
        std::uint64_t under = 0;
        for (std::uint32_t x = cell.x; x < std::min(cell.x + cell.width, kDateSlotsLooked); ++x)
            under |= std::uint64_t{1} << x;
        day.covered |= under;
        // A date as the page writes it, or as a browser shows it.
        const bool shownADate = !cell.shown.empty() && isWebDate(cell.shown);
        if (!isWebDate(cell.text) && !shownADate) continue;
        day.dateCells |= under;
        if (day.date.empty()) day.date = textOf(shownADate ? cell.shown : cell.text).toStdString();
    }
    if (day.dateCells == 0) return std::nullopt;
    day.quote = quoteOf(row);
    return day;
}

// A table of the page as its rows came.
struct Table {
    int number = 0;  // among the page's tables (HtmlTableEvents)
    bool closedBeforeEnd = false;
    bool shown = false;
    bool namesTheDate = false;  // a row naming the date came (before the header, if any)
    RowNames nearest;           // the row naming the date and the most price columns
    bool priceHeader = false;
    RowNames header;
    std::vector<int> starts;  // the first slot of each header cell
    std::uint64_t headerOrder = 0;
    std::uint32_t lastWidth = 0;  // the slots the row before covers
    // The rows after the header (and, read again with the header known, the dated rows
    // before it).
    PriceTableRowTexts rows;
    bool holdsADay = false;
    // The first of those rows that is a dated row.
    std::optional<DayRow> firstDated;
    // Rows before any row naming the date that a price table would take as days.
    std::vector<DayRow> dayRows;
    // A dated row came before the price header (whatever named the date before it).
    bool datedBeforeHeader = false;
    // A style attribute not read, or a colour that may not stand apart from its background,
    // that may change what it draws (html/HtmlInlineStyle.h, HtmlColours.h).
    std::optional<html::StyleNote> style;
    // The first markup after the header that browsers draw differently, with its row; or
    // a column of the table they draw differently.
    PriceRowProblem drawnDifferently;
    html::DrawnDifferently columnsDrawn = html::DrawnDifferently::No;
    // The first made of what the reader does not lay out in the table, its header row and the
    // rows after it, or around it (html/HtmlNotLaidOut.h).
    std::optional<html::NotLaidOut> notLaidOut;
};

// What a reading knows of the price table that the page's next reading needs to take its
// dated rows before the header: the table's number and its header.
struct KnownHeader {
    int table = 0;
    std::uint64_t order = 0;
    RowNames names;
    std::vector<int> starts;
};

class Tables final : public HtmlTableEvents {
public:
    // 'known': the price table's header, from a reading of the page before this one.
    explicit Tables(std::optional<KnownHeader> known = std::nullopt) : known_(std::move(known)) {}

    // A table is kept from its first row on: a page of millions of tables without rows
    // (each <table> closing the one before) costs a number each.
    int tableOpened() override {
        kept_.push_back(kNotKept);
        return static_cast<int>(kept_.size() - 1);
    }

    void within(int record, bool foreign, int table) override {
        if (foreign)
            foreign_[static_cast<std::size_t>(record)].outer = table;
        else
            inside_.push_back({record, table});
    }

    void row(int index, const GridRow& row, std::uint64_t order, bool) override {
        std::int32_t& kept = kept_[static_cast<std::size_t>(index)];
        if (kept == kNotKept) {
            kept = static_cast<std::int32_t>(tables_.size());
            Table& added = tables_.emplace_back();
            added.number = index;
            if (known_ && known_->table == index) {
                added.priceHeader = true;
                added.header = known_->names;
                added.starts = known_->starts;
                added.headerOrder = known_->order;
            }
        }
        Table& table = tables_[static_cast<std::size_t>(kept)];
        const std::uint32_t widthAbove = table.lastWidth;
        table.lastWidth = row.width;
        if (table.priceHeader) {
            // What the reader does not lay out counts in the header and every row after it, and
            // in a dated row before it, which is read as they are.
            const bool before = order < table.headerOrder;
            if (!before) noteNotLaidOut(table, row);
            // The header itself (in a reading with the header known) is none of its rows; all
            // a row without a cell of its own shows is the rows' above: no day of its own.
            if (order == table.headerOrder || !row.hasOwnCell()) return;
            // Every dated row of the price table is read (or refuses the page), wherever it
            // stands: before the header too (a browser draws the first thead first, a tfoot
            // last, each lined up with the header), and beside a header whose cells span into
            // its row. A row before the header that is no dated row (a title, a header's first
            // row) is none of the table's; nor is one that names each price column where the
            // header does (the header again, or in the table's foot).
            const bool repeats = !before && repeatsTheHeader(table, row);
            std::optional<DayRow> dated;
            if (before || repeats || !table.firstDated) dated = dayRowOf(row, order, 1);
            if ((before || repeats) && !dated) return;
            if (before) noteNotLaidOut(table, row);
            if (!table.firstDated && dated) table.firstDated = std::move(dated);
            if (!table.drawnDifferently) table.drawnDifferently = drawnDifferently(row);
            table.rows.add(row, static_cast<std::uint32_t>(table.header.cells) + 1,
                           row.width > widthAbove && pushesCells(table, row), textBeyond(table, row));
            const GridCell* date = cellAt(row, static_cast<std::uint32_t>(table.header.place[0]));
            if (!table.holdsADay && date && (isWebDate(date->text) || (!date->shown.empty() && isWebDate(date->shown))))
                table.holdsADay = true;
            return;
        }
        const RowNames names = namesOf(row);
        if (names.named == kAllColumns) {
            table.priceHeader = true;
            table.header = names;
            table.starts = startsOf(row);
            table.headerOrder = order;
            noteNotLaidOut(table, row);
            return;
        }
        if ((names.named & 1u) != 0) {
            table.namesTheDate = true;
            if (names.count() > 1 && names.count() > table.nearest.count()) table.nearest = names;
            return;
        }
        if (table.namesTheDate && table.datedBeforeHeader) return;
        std::optional<DayRow> day = dayRowOf(row, order, 1);
        if (!day) return;
        table.datedBeforeHeader = true;
        if (!table.namesTheDate && day->cells >= kPriceColumns) table.dayRows.push_back(std::move(*day));
    }

    void tableDrawnDifferently(int index, html::DrawnDifferently drawn) override {
        if (Table* table = keptTable(index)) table->columnsDrawn = drawn;
    }

    void tableClosed(int index, bool atEnd) override {
        if (Table* table = keptTable(index)) table->closedBeforeEnd = !atEnd;
    }

    bool tableKept(int index) const override { return kept_[static_cast<std::size_t>(index)] != kNotKept; }

    int foreignRow(const std::vector<std::u16string>& cells, const std::vector<std::vector<std::u16string>>& shown,
                   std::uint64_t order) override {
        // A day as the page writes it, or as a browser may show it.
        std::optional<DayRow> day = dayRowOf(plainRow(cells), order);
        for (std::size_t k = 0; k < shown.size() && !day; ++k) day = dayRowOf(plainRow(shown[k]), order);
        if (!day) return -1;
        foreign_.push_back({std::move(*day)});
        return static_cast<int>(foreign_.size() - 1);
    }

    // The first note of each table (a later one, of a move that left the table in other
    // colours, refuses it no more).
    void styled(int index, const html::StyleNote& note) override {
        if (index < 0)
            pageStyle_ = note;
        else if (Table* table = keptTable(index); table && !table->style)
            table->style = note;
    }

    void notLaidOut(int index, const html::NotLaidOut& note) override {
        if (Table* table = keptTable(index)) noteNotLaidOut(*table, note);
    }

    void shown(int record, bool foreign, bool shown) override {
        if (foreign)
            foreign_[static_cast<std::size_t>(record)].shown = shown;
        else if (Table* table = keptTable(record))
            table->shown = shown;
    }

    // What the page gives, once read whole: 'row' gets the rows of its price table.
    // The price table's rows are taken off as they are handed on.
    PriceTableReading decide(bool lengthMet, const PriceTableRow& row, const std::atomic<bool>* cancelled);

    // The page's one price table when dated rows came before its header: the page is to be
    // read again with its header known (the rows before the header are laid out before it
    // comes).
    std::optional<KnownHeader> headerAfterDatedRows() const {
        const Table* price = nullptr;
        for (const Table& table : tables_) {
            if (!table.shown || !table.priceHeader) continue;
            if (price) return std::nullopt;
            price = &table;
        }
        if (!price || !price->datedBeforeHeader) return std::nullopt;
        return KnownHeader{price->number, price->headerOrder, price->header, price->starts};
    }

private:
    static constexpr std::int32_t kNotKept = -1;

    Table* keptTable(int index) {
        const std::int32_t kept = kept_[static_cast<std::size_t>(index)];
        return kept == kNotKept ? nullptr : &tables_[static_cast<std::size_t>(kept)];
    }

    static void noteNotLaidOut(Table& table, const html::NotLaidOut& note) {
        if (!table.notLaidOut || note.serial < table.notLaidOut->serial) table.notLaidOut = note;
    }
    static void noteNotLaidOut(Table& table, const GridRow& row) {
        for (const GridCell& cell : row.cells)
            if (cell.notLaidOut) noteNotLaidOut(table, *cell.notLaidOut);
    }

    // A cell of the row holds markup browsers draw differently: refused naming it and the row
    // (a row of empty cells as "").
    static PriceRowProblem drawnDifferently(const GridRow& row) {
        for (const GridCell& cell : row.cells) {
            if (cell.drawnDifferently == html::DrawnDifferently::No) continue;
            const std::string quote = quoteOf(row);
            return {PriceRowFault::DrawnDifferently,
                    {},
                    textOf(html::markupOf(cell.drawnDifferently)).toStdString(),
                    quote.empty() ? std::string("\"\"") : quote};
        }
        return {};
    }

    static bool repeatsTheHeader(const Table& table, const GridRow& row) {
        for (int column = 0; column < kPriceColumns; ++column) {
            const GridCell* cell =
                cellAt(row, static_cast<std::uint32_t>(table.header.place[static_cast<std::size_t>(column)]));
            if (!cell || priceColumnNamed(cell->text) != column) return false;
        }
        return true;
    }

    // A cell spanning into the row from above stands before a cell of the row's own that
    // covers a header cell's first slot: it pushed that cell to the right.
    static bool pushesCells(const Table& table, const GridRow& row) {
        bool fromAbove = false;
        for (const GridCell& cell : row.cells) {
            if (cell.fromAbove) {
                fromAbove = true;
                continue;
            }
            if (fromAbove && coversAStart(table.starts, cell)) return true;
        }
        return false;
    }

    // A cell beginning beyond the slots the header covers holds text.
    static bool textBeyond(const Table& table, const GridRow& row) {
        for (auto cell = row.cells.rbegin(); cell != row.cells.rend(); ++cell) {
            if (cell->x < static_cast<std::uint32_t>(table.header.cells)) return false;
            if (!cell->text.empty()) return true;
        }
        return false;
    }

    // By table number: the table is the price table or stands inside it (its caption, a
    // cell, anywhere in it, however deep). A table stands inside one opened before it, and
    // is said to be so when it is opened: inside_ is in the order of the tables.
    std::vector<bool> inPriceTable(const Table& price) const {
        std::vector<bool> in(kept_.size(), false);
        in[static_cast<std::size_t>(price.number)] = true;
        for (const auto& [table, outer] : inside_)
            if (in[static_cast<std::size_t>(outer)]) in[static_cast<std::size_t>(table)] = true;
        return in;
    }

    // The first dated row a browser draws apart from the price table's rows: inside the price
    // table (a table in its caption or in a cell, a "tr" inside SVG or MathML there), any;
    // outside it (a table before or after it, a "tr" inside SVG or MathML), one that the
    // price table would take as a day (a cell under each price column, a date of the page's
    // form under the date's).
    const DayRow* dayOutside(const Table& price) const {
        const std::vector<bool> in = inPriceTable(price);
        const DayRow* first = nullptr;
        const std::size_t datePlace = static_cast<std::size_t>(price.header.place[0]);
        const auto consider = [&](const DayRow& day, bool inside) {
            if (!inside) {
                if (datePlace >= kDateSlotsLooked || ((day.dateCells >> datePlace) & 1u) == 0) return;
                for (const int place : price.header.place)
                    if (!day.covers(place)) return;
            }
            if (!first || day.order < first->order) first = &day;
        };
        for (const Table& table : tables_)
            if (table.shown && &table != &price)
                for (const DayRow& day : table.dayRows) consider(day, in[static_cast<std::size_t>(table.number)]);
        for (const ForeignRow& row : foreign_)
            if (row.shown) consider(row.day, row.outer >= 0 && in[static_cast<std::size_t>(row.outer)]);
        return first;
    }

    // The first dated row drawn: of the price table's rows (in the order they are handed on),
    // else of the page, in its order (of another table, before a row naming the date; a "tr"
    // inside SVG or MathML).
    std::string firstDatedRow(const Table& price) const {
        if (price.firstDated) return price.firstDated->quote;
        const DayRow* first = nullptr;
        const auto consider = [&first](const DayRow& day) {
            if (!first || day.order < first->order) first = &day;
        };
        for (const Table& table : tables_)
            if (table.shown && &table != &price)
                for (const DayRow& day : table.dayRows) consider(day);
        for (const ForeignRow& row : foreign_)
            if (row.shown) consider(row.day);
        return first ? first->quote : std::string();
    }

    struct ForeignRow {
        DayRow day;
        bool shown = false;
        int outer = -1;  // the table it stands in
    };

    std::optional<KnownHeader> known_;
    std::vector<std::int32_t> kept_;  // by table number: its place in tables_, or kNotKept
    // Each table that stands inside another, and that table (by their numbers).
    std::vector<std::pair<std::int32_t, std::int32_t>> inside_;
    std::deque<Table> tables_;  // the tables that have rows
    std::vector<ForeignRow> foreign_;
    std::optional<html::StyleNote> pageStyle_;  // of a later <html> or <body> start tag
};

// A style or colour that may change what the price table draws, as a refusal names it: the
// element, the attribute and the declaration or value ('<span style="display:none">',
// '<font color="white">').
std::string styledElement(const html::StyleNote& note) {
    return QStringLiteral("<%1 %2=\"%3\">")
        .arg(QString::fromStdString(quotedPart(textOf(note.element).toStdString())), textOf(note.attribute),
             QString::fromStdString(quotedPart(textOf(note.declaration).toStdString())))
        .toStdString();
}

// What the reader does not lay out, as a refusal names it.
PriceRowProblem notLaidOutProblem(const html::NotLaidOut& note) {
    using Kind = html::NotLaidOut::Kind;
    const PriceRowFault fault = note.kind == Kind::ShadowRoot ? PriceRowFault::ShadowRoot
                                : note.kind == Kind::Element  ? PriceRowFault::ElementNotLaidOut
                                                              : PriceRowFault::AttributeNotRead;
    return {fault, {}, quotedPart(textOf(html::markupOf(note)).toStdString()), {}};
}

std::string missingColumns(const RowNames& names) {
    std::string missing;
    for (int column = 0; column < kPriceColumns; ++column) {
        if ((names.named & (1u << column)) != 0) continue;
        if (!missing.empty()) missing += ", ";
        missing += kPriceColumnNames[column];
    }
    return missing;
}

PriceTableReading Tables::decide(bool lengthMet, const PriceTableRow& row, const std::atomic<bool>* cancelled) {
    PriceTableReading result;
    Table* price = nullptr;
    for (Table& table : tables_) {
        if (!table.shown || !table.priceHeader) continue;
        if (price) {
            result.refusal = {PriceRowFault::TwoPriceTables, {}, {}, {}};
            return result;
        }
        price = &table;
    }
    if (!price) {
        const RowNames* nearest = nullptr;
        for (const Table& table : tables_) {
            if (!table.shown) continue;
            if (table.namesTheDate && !table.closedBeforeEnd && !lengthMet) {
                result.refusal = {PriceRowFault::TableNotEnded, {}, {}, {}};
                return result;
            }
            if (table.nearest.named != 0 && (!nearest || table.nearest.count() > nearest->count()))
                nearest = &table.nearest;
        }
        if (nearest) result.refusal = {PriceRowFault::ColumnMissing, {}, missingColumns(*nearest), {}};
        return result;
    }
    result.found = true;
    if (price->header.twice >= 0) {
        result.refusal = {PriceRowFault::ColumnTwice, {}, kPriceColumnNames[price->header.twice], {}};
        return result;
    }
    if (!price->closedBeforeEnd && !lengthMet) {
        result.refusal = {PriceRowFault::TableNotEnded, {}, {}, {}};
        return result;
    }
    if (const DayRow* day = dayOutside(*price)) {
        result.refusal = price->holdsADay ? PriceRowProblem{PriceRowFault::RowsOutsideTable, quotedPart(day->date),
                                                            day->quote, {}}
                                          : PriceRowProblem{PriceRowFault::HeaderApart, {}, {}, {}};
        return result;
    }
    // The page's style sheets are not read; a style attribute the reader does not keep, or a
    // colour that may not stand apart from its background, leaves values the program cannot
    // tell from those a browser shows.
    if (const std::optional<html::StyleNote>& style = price->style ? price->style : pageStyle_) {
        result.refusal = {style->colour ? PriceRowFault::Faint : PriceRowFault::Styled, {}, styledElement(*style), {}};
        return result;
    }
    // Markup in the price table that browsers draw differently: what it shows cannot be told.
    if (price->columnsDrawn != html::DrawnDifferently::No) {
        result.refusal = {
            PriceRowFault::DrawnDifferently, {}, textOf(html::markupOf(price->columnsDrawn)).toStdString(), {}};
        return result;
    }
    if (price->drawnDifferently) {
        result.refusal = price->drawnDifferently;
        return result;
    }
    // What the reader does not lay out, drawn in the price table or around it.
    if (price->notLaidOut) {
        result.refusal = notLaidOutProblem(*price->notLaidOut);
        return result;
    }
    result.datedRow = firstDatedRow(*price);
    PriceTableColumns columns;
    columns.place = price->header.place;
    columns.starts = std::move(price->starts);
    columns.count = price->header.cells;
    columns.rows = price->rows.rows();
    PriceTableRowCells cells;
    for (std::size_t r = 0; !price->rows.empty(); ++r) {
        if (r % kRowsBetweenLooks == 0 && cancelled && cancelled->load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return result;
        }
        price->rows.takeRow(cells);
        if (!row(columns, cells)) break;
    }
    return result;
}

// How a refusal names an encoding not read: by the standard's name, but replacement (which
// stands for several) by the label the page gave.
std::string encodingNamed(html::Encoding encoding, const std::string& label) {
    if (encoding != html::Encoding::Replacement) return std::string(html::encodingName(encoding));
    return QString::fromStdString(label).simplified().toUpper().toStdString();
}

}  // namespace

std::optional<std::array<int, kPriceColumns>> PriceTableRowCells::priceCells(const PriceTableColumns& columns) const {
    if (cut || pushedOut || textBeyond) return std::nullopt;
    // The cells in the order of their first slots, the header cells' first slots in theirs:
    // one pass over both.
    std::array<int, kPriceColumns> cells{};
    std::size_t k = 0;
    int reach = 0;  // one past the last slot the cells before cover
    for (const int start : columns.starts) {
        // Cells before this first slot: they hold no text unless they begin at an earlier one
        // (those were taken there), and none reaches into it.
        for (; k < cellSlots.size() && cellSlots[k].x < start; ++k) {
            if (!texts[static_cast<qsizetype>(k)].isEmpty()) return std::nullopt;
            reach = std::max(reach, cellSlots[k].x + cellSlots[k].width);
        }
        if (reach > start || k == cellSlots.size() || cellSlots[k].x != start) return std::nullopt;
        const int cell = static_cast<int>(k);
        reach = std::max(reach, start + cellSlots[k].width);
        ++k;
        // Two cells beginning at one slot (cells overlapping).
        if (k < cellSlots.size() && cellSlots[k].x == start) return std::nullopt;
        for (std::size_t column = 0; column < cells.size(); ++column)
            if (columns.place[column] == start) cells[column] = cell;
    }
    // The cells after the header's last first slot, within it or beyond: no text.
    for (; k < cellSlots.size(); ++k)
        if (!texts[static_cast<qsizetype>(k)].isEmpty()) return std::nullopt;
    return cells;
}

PriceTableReading readPriceTable(const HistoryPageAnswer& answer, const PriceTableRow& row,
                                 const std::atomic<bool>* cancelled) {
    PriceTableReading result;
    const html::SniffedEncoding sniffed = html::sniffEncoding(answer.body, answer.contentType);
    html::Encoding encoding = sniffed.encoding;
    bool certain = sniffed.certain;
    // A <meta> may name another encoding once: the page is then read anew in it. A later
    // <body dir> or <html dir> gives its direction to what came before it too: the page is
    // then read anew with it (once).
    Tables tables;
    std::string label = sniffed.label;
    html::HtmlPageTree::LateDirections directions;
    // Dated rows before the price table's header: the page is read again with the header
    // known, so that they are laid out against it (once).
    std::optional<KnownHeader> known;
    for (int reading = 0; reading < 4; ++reading) {
        // A page in an encoding no decoder here reads, or in replacement (whose decoder
        // makes one U+FFFD of it), holds no table: refused, naming it.
        if (encoding == html::Encoding::Replacement || !html::canDecode(encoding)) {
            result.refusal = {PriceRowFault::EncodingNotRead, {}, encodingNamed(encoding, label), {}};
            return result;
        }
        // The page's text lives while it is parsed, not while its rows are handed on.
        html::PageText text;
        if (!html::decodePage(answer.body, sniffed.byteOrderMark, encoding, text, cancelled)) {
            result.cancelled = true;
            return result;
        }
        tables = Tables(known);
        HtmlPageTree tree(tables);
        tree.presetDirections(directions);
        HtmlTreeBuilder builder(tree, encoding, certain, text.view().size());
        HtmlTokenizer tokenizer(text.view(), builder);
        builder.setTokenizer(tokenizer);
        const bool whole = tokenizer.run(cancelled);
        switch (builder.stopped()) {
            case HtmlTreeBuilder::Stop::NewEncoding:
                encoding = builder.newEncoding();
                label = builder.newEncodingLabel();
                certain = true;
                continue;
            case HtmlTreeBuilder::Stop::TooDeep:
                result.refusal = {PriceRowFault::ElementsTooDeep, {}, {}, {}};
                return result;
            case HtmlTreeBuilder::Stop::TooManyTableTags:
                result.refusal = {PriceRowFault::TooMuchTableMarkup, {}, {}, {}};
                return result;
            case HtmlTreeBuilder::Stop::TooMuchMarkup:
                result.refusal = {PriceRowFault::TooMuchMarkup, {}, {}, {}};
                return result;
            case HtmlTreeBuilder::Stop::None:
                break;
        }
        if (!whole) {
            result.cancelled = true;
            return result;
        }
        tree.finish();
        if (tree.lateDirections().any && !directions.any) {
            directions = tree.lateDirections();
            continue;
        }
        // The rows of a table's foot are laid out at its end, which may be the page's.
        if (tree.tooManyTableCells()) {
            result.refusal = {PriceRowFault::TooMuchTableMarkup, {}, {}, {}};
            return result;
        }
        if (!known && (known = tables.headerAfterDatedRows())) continue;
        break;
    }
    return tables.decide(answer.lengthMet, row, cancelled);
}

}  // namespace marketdata
