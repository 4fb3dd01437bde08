#include "marketdata/HistoryPageTable.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <bit>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "marketdata/HistoryPageMarkup.h"

namespace marketdata {

namespace {

// A cell's text is kept up to this many bytes (after its leading blanks): far more than a
// date or a value takes, so a page of huge cells costs no more than a page of small ones.
constexpr std::size_t kMaxCellBytes = 1024;
// A cell of another table longer than this names no price column.
constexpr std::size_t kLongestName = 32;
// More elements open at once than any price page's tables nest (the parser looks through
// them for every end tag it meets).
constexpr int kDeepestElement = 256;
// The markup's last tag, after the page: the parser has reached the page's end.
constexpr char kPageEnd[] = "<page-end>";
constexpr std::size_t kNoTable = std::numeric_limits<std::size_t>::max();
constexpr unsigned kAllColumns = (1u << kPriceColumns) - 1;

// What the cells of a row name, taken as they close.
struct RowNames {
    std::array<int, kPriceColumns> place{};
    unsigned named = 0;  // a bit for each price column named
    int twice = -1;      // a price column named a second time
    int cells = 0;
    int count() const { return std::popcount(named); }
};

struct OpenTable {
    bool rowOpen = false;
    bool cellOpen = false;
    bool cellTooLong = false;
    std::string cellText;  // UTF-8, as the parser gives it
    RowNames names;        // of the open row
    QStringList cells;     // of the open row, in the price table only
};

struct Reading {
    htmlParserCtxtPtr parser = nullptr;
    const PriceTableRow* row = nullptr;
    // The open tables, the innermost last.
    std::vector<OpenTable> tables;
    std::size_t priceTable = kNoTable;  // its place in 'tables' while it is open
    bool priceTableFound = false;
    PriceTableColumns columns;
    // The page's last tag ends its body or the document: the page came whole, and its end
    // closes what is open as end tags would.
    bool endsWithItsBody = false;
    // The parser has passed the end of a page that did not come whole, and closes what is
    // open.
    bool atPageEnd = false;
    int depth = 0;           // the elements open
    bool done = false;       // refused, or stopped by the reader of the rows
    PriceRowProblem refusal;
    RowNames nearest;  // the header of another table that names the date and the most price columns
};

// The reading of the parse running on this thread (each parse runs whole on one thread).
thread_local Reading* current = nullptr;

bool isAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The price column a header cell names ("Close", "close*", "Close *"); -1 for none.
int priceColumnNamed(const QString& cell) {
    QString text = cell;
    while (text.endsWith(u'*')) text.chop(1);
    text = text.trimmed();
    for (int column = 0; column < kPriceColumns; ++column)
        if (text.compare(QLatin1StringView(kPriceColumnNames[column]), Qt::CaseInsensitive) == 0) return column;
    return -1;
}

// Stops the reading: nothing after this point of the page is needed.
void finish(Reading& reading) {
    reading.done = true;
    reading.priceTable = kNoTable;
    xmlStopParser(reading.parser);
}

void refuse(Reading& reading, PriceRowFault fault, const std::string& what = {}) {
    reading.refusal = {fault, {}, what, {}};
    finish(reading);
}

void closeCell(Reading& reading, std::size_t index) {
    OpenTable& table = reading.tables[index];
    if (!table.cellOpen) return;
    const int cell = table.names.cells++;
    const bool inPriceTable = index == reading.priceTable;
    if (inPriceTable || table.cellText.size() <= kLongestName) {
        // Without the blanks around it (QChar::isSpace: line feeds, tabs, non-breaking and
        // other spaces).
        QString text = QString::fromUtf8(table.cellText).trimmed();
        // Cut off, the text could read as something it is not ("134.5" of "134.5 … abc").
        if (table.cellTooLong) text += QChar(0x2026);
        if (inPriceTable) {
            if (table.cells.size() <= reading.columns.count) table.cells.append(text);
        } else if (const int column = priceColumnNamed(text); column >= 0) {
            const unsigned bit = 1u << column;
            if ((table.names.named & bit) != 0) {
                if (table.names.twice < 0) table.names.twice = column;
            } else {
                table.names.named |= bit;
                table.names.place[static_cast<std::size_t>(column)] = cell;
            }
        }
    }
    table.cellText.clear();
    table.cellOpen = table.cellTooLong = false;
}

// A row of another table that names all six price columns makes its table the price table.
void takeAsHeader(Reading& reading, std::size_t index) {
    const RowNames& names = reading.tables[index].names;
    // The page ended inside a header naming the date: it may have been the price table's.
    if (reading.atPageEnd && !reading.priceTableFound && (names.named & 1u) != 0 && names.named != kAllColumns)
        return refuse(reading, PriceRowFault::TableNotEnded);
    if (names.named == kAllColumns) {
        if (names.twice >= 0) return refuse(reading, PriceRowFault::ColumnTwice, kPriceColumnNames[names.twice]);
        if (reading.priceTableFound) return refuse(reading, PriceRowFault::TwoPriceTables);
        reading.priceTable = index;
        reading.priceTableFound = true;
        reading.columns = {names.place, names.cells};
    } else if ((names.named & 1u) != 0 && names.count() > 1 && names.count() > reading.nearest.count()) {
        reading.nearest = names;
    }
}

// The row names each price column where the price table's header does (a header the table
// repeats, after some rows or in its foot).
bool repeatsTheHeader(const Reading& reading, const QStringList& cells) {
    for (int column = 0; column < kPriceColumns; ++column)
        if (priceColumnNamed(cells.value(reading.columns.place[static_cast<std::size_t>(column)])) != column)
            return false;
    return true;
}

void closeRow(Reading& reading, std::size_t index) {
    closeCell(reading, index);
    OpenTable& table = reading.tables[index];
    if (!table.rowOpen) return;
    if (index != reading.priceTable) {
        takeAsHeader(reading, index);
    } else if (!reading.atPageEnd && !repeatsTheHeader(reading, table.cells) &&
               !(*reading.row)(reading.columns, table.cells)) {
        // A row the page's end closes is no row the page gave whole.
        finish(reading);
    }
    table.cells.clear();
    table.names = {};
    table.rowOpen = false;
}

void closeTable(Reading& reading) {
    const std::size_t top = reading.tables.size() - 1;
    closeRow(reading, top);
    if (reading.done) return;
    if (top == reading.priceTable) {
        if (reading.atPageEnd) return refuse(reading, PriceRowFault::TableNotEnded);
        reading.priceTable = kNoTable;
    }
    reading.tables.pop_back();
}

bool is(const xmlChar* name, const char* tag) { return xmlStrEqual(name, reinterpret_cast<const xmlChar*>(tag)); }

void startElement(void*, const xmlChar* name, const xmlChar**) {
    Reading& reading = *current;
    if (reading.done) return;
    if (++reading.depth > kDeepestElement) return refuse(reading, PriceRowFault::TablesTooDeep);
    if (is(name, "page-end")) {
        reading.atPageEnd = !reading.endsWithItsBody;
    } else if (is(name, "table")) {
        reading.tables.emplace_back();
    } else if (!reading.tables.empty() && is(name, "tr")) {
        const std::size_t top = reading.tables.size() - 1;
        closeRow(reading, top);
        reading.tables[top].rowOpen = true;
    } else if (!reading.tables.empty() && (is(name, "td") || is(name, "th"))) {
        const std::size_t top = reading.tables.size() - 1;
        closeCell(reading, top);
        OpenTable& table = reading.tables[top];
        table.rowOpen = true;  // a cell outside a row begins one, as a browser shows it
        table.cellOpen = true;
    }
}

void endElement(void*, const xmlChar* name) {
    Reading& reading = *current;
    if (reading.done) return;
    --reading.depth;
    if (reading.tables.empty()) return;
    const std::size_t top = reading.tables.size() - 1;
    if (is(name, "td") || is(name, "th")) {
        closeCell(reading, top);
    } else if (is(name, "tr")) {
        closeRow(reading, top);
    } else if (is(name, "table")) {
        closeTable(reading);
    }
}

void characters(void*, const xmlChar* text, int length) {
    Reading& reading = *current;
    if (reading.done || reading.tables.empty()) return;
    OpenTable& table = reading.tables.back();
    if (!table.cellOpen || table.cellTooLong) return;
    const char* begin = reinterpret_cast<const char*>(text);
    const char* end = begin + length;
    if (table.cellText.empty())
        while (begin < end && isAsciiBlank(*begin)) ++begin;
    const std::size_t room = kMaxCellBytes - table.cellText.size();
    if (static_cast<std::size_t>(end - begin) > room) {
        end = begin + room;
        table.cellTooLong = true;
    }
    table.cellText.append(begin, end);
}

// Nothing the parser finds wrong with a page is printed: a broken page is the reader's to
// judge, and the program's output is no place for it.
void ignoredError(void*, xmlErrorPtr) {}
void ignoredMessage(void*, const char*, ...) {}

htmlSAXHandler tableHandler() {
    htmlSAXHandler handler{};
    handler.startElement = startElement;
    handler.endElement = endElement;
    handler.characters = characters;
    handler.ignorableWhitespace = characters;
    handler.initialized = XML_SAX2_MAGIC;  // so that serror below is used
    handler.serror = ignoredError;
    return handler;
}

// No network (HTML_PARSE_NONET; the HTML parser loads no external entity or DTD anyway),
// no error or warning printed, no encoding hint (the markup holds none, and it is UTF-8),
// and no default document type.
constexpr int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                              HTML_PARSE_NODEFDTD | HTML_PARSE_IGNORE_ENC;

// The parser's globals are set up once, before threads parse at once.
void initialiseParserOnce() {
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialised;
}

// The thread's error handlers of libxml2 swapped for silent ones while a page is parsed.
class SilentErrors {
public:
    SilentErrors() : generic_(xmlGenericError), genericContext_(xmlGenericErrorContext) {
        xmlSetGenericErrorFunc(nullptr, ignoredMessage);
    }
    ~SilentErrors() { xmlSetGenericErrorFunc(genericContext_, generic_); }
    SilentErrors(const SilentErrors&) = delete;
    SilentErrors& operator=(const SilentErrors&) = delete;

private:
    xmlGenericErrorFunc generic_;
    void* genericContext_;
};

// The price columns the header that came nearest lacks, as "Open, Volume".
std::string missingColumns(const RowNames& names) {
    std::string missing;
    for (int column = 0; column < kPriceColumns; ++column) {
        if ((names.named & (1u << column)) != 0) continue;
        if (!missing.empty()) missing += ", ";
        missing += kPriceColumnNames[column];
    }
    return missing;
}

}  // namespace

PriceTableReading readPriceTable(QStringView page, const PriceTableRow& row) {
    PriceTableReading result;
    QByteArray markup;
    markup.reserve(page.size() + static_cast<qsizetype>(sizeof kPageEnd));
    bool endsWithItsBody = false;
    if (!appendTableMarkup(page, markup, &endsWithItsBody)) {
        result.refusal = {PriceRowFault::TooMuchTableMarkup, {}, {}, {}};
        return result;
    }
    markup += kPageEnd;

    initialiseParserOnce();
    htmlParserCtxtPtr parser = htmlNewParserCtxt();
    if (!parser) return result;
    *parser->sax = tableHandler();
    Reading reading;
    reading.parser = parser;
    reading.row = &row;
    reading.endsWithItsBody = endsWithItsBody;
    {
        const SilentErrors silent;
        Reading* const outer = current;
        current = &reading;
        htmlDocPtr document = htmlCtxtReadMemory(parser, markup.constData(), static_cast<int>(markup.size()), nullptr,
                                                 "UTF-8", kParseOptions);
        current = outer;
        if (document) xmlFreeDoc(document);  // none is built; freed should one come
    }
    htmlFreeParserCtxt(parser);
    result.found = reading.priceTableFound;
    result.refusal = reading.refusal;
    if (!result.found && !result.refusal && reading.nearest.named != 0)
        result.refusal = {PriceRowFault::ColumnMissing, {}, missingColumns(reading.nearest), {}};
    return result;
}

}  // namespace marketdata
