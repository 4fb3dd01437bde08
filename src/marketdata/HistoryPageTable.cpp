#include "marketdata/HistoryPageTable.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstddef>
#include <deque>
#include <limits>
#include <string>

namespace marketdata {

namespace {

// A cell's text is kept up to this many bytes (after its leading blanks): far more than a
// date or a value takes, so a page of huge cells costs no more than a page of small ones.
constexpr std::size_t kMaxCellBytes = 1024;
constexpr std::size_t kNoTable = std::numeric_limits<std::size_t>::max();

struct OpenTable {
    bool rowOpen = false;
    bool cellOpen = false;
    bool cellTooLong = false;
    std::string cellText;  // UTF-8, as the parser gives it
    QStringList cells;     // of the open row
};

struct Reading {
    htmlParserCtxtPtr parser = nullptr;
    const std::function<bool(const QStringList&)>* row = nullptr;
    // The open tables, the innermost last (a deque: a page of tables nested deep moves none).
    std::deque<OpenTable> tables;
    std::size_t priceTable = kNoTable;  // its place in 'tables' while it is open
    bool priceTableFound = false;
    bool done = false;  // the price table ended, or its reader stopped
};

// The reading of the parse running on this thread (each parse runs whole on one thread).
thread_local Reading* current = nullptr;

bool isAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// A header cell naming 'name': "Close", "close*", "Close *".
bool names(const QString& cell, QLatin1StringView name) {
    QString text = cell;
    while (text.endsWith(u'*')) text.chop(1);
    return text.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

bool namesDateAndClose(const QStringList& cells) {
    bool date = false, close = false;
    for (const QString& cell : cells) {
        date = date || names(cell, QLatin1StringView("Date"));
        close = close || names(cell, QLatin1StringView("Close"));
    }
    return date && close;
}

void closeCell(OpenTable& table) {
    if (!table.cellOpen) return;
    // Without the blanks around it (QChar::isSpace: line feeds, tabs, non-breaking and
    // other spaces).
    QString text = QString::fromUtf8(table.cellText).trimmed();
    // Cut off, the text could read as something it is not ("134.5" of "134.5 … abc").
    if (table.cellTooLong) text += QChar(0x2026);
    table.cells.append(text);
    table.cellText.clear();
    table.cellOpen = table.cellTooLong = false;
}

// Stops the reading: nothing after this point of the page is needed.
void finish(Reading& reading) {
    reading.done = true;
    reading.priceTable = kNoTable;
    xmlStopParser(reading.parser);
}

void closeRow(Reading& reading, std::size_t index) {
    OpenTable& table = reading.tables[index];
    closeCell(table);
    if (!table.rowOpen) return;
    if (index == reading.priceTable) {
        if (!(*reading.row)(table.cells)) finish(reading);
    } else if (!reading.priceTableFound && namesDateAndClose(table.cells)) {
        reading.priceTable = index;
        reading.priceTableFound = true;
    }
    table.cells.clear();
    table.rowOpen = false;
}

bool is(const xmlChar* name, const char* tag) { return xmlStrEqual(name, reinterpret_cast<const xmlChar*>(tag)); }

void startElement(void*, const xmlChar* name, const xmlChar**) {
    Reading& reading = *current;
    if (reading.done) return;
    if (is(name, "table")) {
        reading.tables.emplace_back();
        return;
    }
    if (reading.tables.empty()) return;
    const std::size_t top = reading.tables.size() - 1;
    if (is(name, "tr")) {
        closeRow(reading, top);
        reading.tables[top].rowOpen = true;
    } else if (is(name, "td") || is(name, "th")) {
        OpenTable& table = reading.tables[top];
        closeCell(table);
        table.rowOpen = true;  // a cell outside a row begins one, as a browser shows it
        table.cellOpen = true;
    }
}

void endElement(void*, const xmlChar* name) {
    Reading& reading = *current;
    if (reading.done || reading.tables.empty()) return;
    const std::size_t top = reading.tables.size() - 1;
    if (is(name, "td") || is(name, "th")) {
        closeCell(reading.tables[top]);
    } else if (is(name, "tr")) {
        closeRow(reading, top);
    } else if (is(name, "table")) {
        closeRow(reading, top);
        // The rest of the page is no part of the price table.
        if (top == reading.priceTable) finish(reading);
        reading.tables.pop_back();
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

// The text of scripts and styles is no cell's text.
void ignoredText(void*, const xmlChar*, int) {}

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
    handler.cdataBlock = ignoredText;
    handler.initialized = XML_SAX2_MAGIC;  // so that serror below is used
    handler.serror = ignoredError;
    return handler;
}

// No network (HTML_PARSE_NONET; the HTML parser loads no external entity or DTD anyway),
// no error or warning printed, the page's own encoding hint passed over (it is handed over
// as UTF-8, whatever it was sent in), and no default document type.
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

}  // namespace

bool readPriceTable(const QString& page, const std::function<bool(const QStringList& cells)>& row) {
    initialiseParserOnce();
    const QByteArray bytes = page.toUtf8();
    htmlParserCtxtPtr parser = htmlNewParserCtxt();
    if (!parser) return false;
    *parser->sax = tableHandler();
    Reading reading;
    reading.parser = parser;
    reading.row = &row;
    {
        const SilentErrors silent;
        Reading* const outer = current;
        current = &reading;
        htmlDocPtr document = htmlCtxtReadMemory(parser, bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                                 "UTF-8", kParseOptions);
        // A page that ends inside the price table ends it there.
        if (reading.priceTable != kNoTable) closeRow(reading, reading.priceTable);
        current = outer;
        if (document) xmlFreeDoc(document);  // none is built; freed should one come
    }
    htmlFreeParserCtxt(parser);
    return reading.priceTableFound;
}

}  // namespace marketdata
