// The HTML reader by itself (kv_html, linked here without any other part): a page's bytes
// decoded, cut and built as the HTML standard has it, and the rows of the tables a browser
// shows handed on with the text each cell shows.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "html/HtmlDecoding.h"
#include "html/HtmlPageTree.h"
#include "html/HtmlTokenizer.h"
#include "html/HtmlTreeBuilder.h"

namespace {

// The rows the page's tables give, each as "table: cell | cell", in the order they come;
// a table a browser does not show is left out at the end. With 'withSlots', each cell as
// "text@x" (its first slot), "text@x-y" (through slot y), "^" after a cell spanning into
// the row from above, and "cut" after a row whose slots beyond the kept ones were left out.
class RecordedTables final : public html::HtmlTableEvents {
public:
    explicit RecordedTables(bool withSlots = false) : withSlots_(withSlots) {}
    int tableOpened() override { return tables_++; }
    void row(int table, const html::GridRow& row, std::uint64_t, bool) override {
        QStringList texts;
        for (const html::GridCell& cell : row.cells) {
            QString text = QString::fromStdU16String(std::u16string(cell.text));
            if (withSlots_) {
                text += u'@' + QString::number(cell.x);
                if (cell.width > 1) text += u'-' + QString::number(cell.x + cell.width - 1);
                if (cell.fromAbove) text += u'^';
            }
            texts.append(text);
        }
        if (row.cut) texts.append(QStringLiteral("cut"));
        rows_.append({table, QString::number(table) + ": " + texts.join(QStringLiteral(" | "))});
    }
    void tableClosed(int, bool) override {}
    bool tableKept(int) const override { return true; }
    int foreignRow(const std::vector<std::u16string>&, std::uint64_t) override { return -1; }
    void shown(int record, bool foreign, bool shown) override {
        if (!foreign && !shown) hidden_.append(record);
    }

    void clear() {
        tables_ = 0;
        rows_.clear();
        hidden_.clear();
    }

    QStringList shownRows() const {
        QStringList texts;
        for (const auto& [table, text] : rows_)
            if (!hidden_.contains(table)) texts.append(text);
        return texts;
    }

private:
    bool withSlots_;
    int tables_ = 0;
    QList<QPair<int, QString>> rows_;
    QList<int> hidden_;
};

// Only counts the rows given (a page of millions of cells from above).
class CountedRows final : public html::HtmlTableEvents {
public:
    int tableOpened() override { return 0; }
    void row(int, const html::GridRow&, std::uint64_t, bool) override { ++rows; }
    void tableClosed(int, bool) override {}
    bool tableKept(int) const override { return true; }
    int foreignRow(const std::vector<std::u16string>&, std::uint64_t) override { return -1; }
    void shown(int, bool, bool) override {}
    void clear() { rows = 0; }
    int rows = 0;
};

// The page read into 'tables': "" when read whole, else why not.
template <class Tables>
QString readInto(Tables& tables, const QByteArray& body, const QByteArray& contentType) {
    const html::SniffedEncoding sniffed = html::sniffEncoding(body, contentType);
    html::Encoding encoding = sniffed.encoding;
    bool certain = sniffed.certain;
    for (int reading = 0; reading < 2; ++reading) {
        tables.clear();  // a page read again in the encoding its <meta> names
        html::PageText text;
        if (!html::decodePage(body, sniffed.byteOrderMark, encoding, text)) return "cancelled";
        html::HtmlPageTree tree(tables);
        html::HtmlTreeBuilder builder(tree, encoding, certain, text.view().size());
        html::HtmlTokenizer tokenizer(text.view(), builder);
        builder.setTokenizer(tokenizer);
        tokenizer.run();
        if (builder.stopped() == html::HtmlTreeBuilder::Stop::NewEncoding) {
            encoding = builder.newEncoding();
            certain = true;
            continue;
        }
        if (builder.stopped() != html::HtmlTreeBuilder::Stop::None) return "stopped";
        tree.finish();
        if (tree.tooManyTableCells()) return "too many cells";
        return {};
    }
    return "read twice";
}

QStringList rowsOf(const QByteArray& body, const QByteArray& contentType, bool withSlots = false) {
    RecordedTables tables(withSlots);
    const QString unread = readInto(tables, body, contentType);
    return unread.isEmpty() ? tables.shownRows() : QStringList{unread};
}

struct PageCase {
    const char* what;
    QByteArray body;
    QByteArray contentType;
    QStringList rows;
};

}  // namespace

TEST(HtmlTables, TheTablesABrowserShowsGiveTheirRowsWithTheTextEachCellShows) {
    const PageCase cases[] = {
        {"lines, references and blanks",
         "<table><tr><td> a<br>b <td>&amp;&#x41;&nbsp;</table>",
         "text/html",
         {"0: a\nb | &A"}},
        {"a hidden row and a template's rows give none",
         "<table><tr hidden><td>1<tr><td>2<template><tr><td>3</template></table>",
         "text/html",
         {"0: 2"}},
        {"a table inside a hidden element is not shown", "<div hidden><table><tr><td>1</table></div>", "text/html", {}},
        {"script, style and an SVG's script show no text",
         "<table><tr><td>1<script>x</script><style>y</style><svg><script/>z</svg></table>",
         "text/html",
         {"0: 1"}},
        {"the page's meta names its encoding",
         "<meta charset=\"windows-1252\"><table><tr><td>\x80</table>",
         "",
         {QStringLiteral("0: \u20AC")}},
        {"UTF-16 with its byte-order mark",
         QByteArray("\xFF\xFE<\0t\0a\0b\0l\0e\0>\0<\0t\0d\0>\0x\0", 26),
         "text/html; charset=utf-8",
         {"0: x"}},
    };
    for (const PageCase& c : cases) EXPECT_EQ(rowsOf(c.body, c.contentType), c.rows) << c.what;
}

// Each table is laid out in its grid of slots as the standard's table processing model forms
// it: a cell covers the slots of its colspan and rowspan from the first slot of its row that
// nothing covers yet; a rowspan of 0 grows to its row group's end (in quirks mode it spans
// its own row); a row group ends every span; a tfoot's rows follow all others; the values
// are read and clamped as the standard reads them; what a browser never lays out ("hidden")
// takes no slot.
TEST(HtmlTables, EachTableIsLaidOutInTheGridOfSlotsTheStandardForms) {
    const QByteArray standards = "<!DOCTYPE html>";
    const PageCase cases[] = {
        {"colspan",
         "<table><tr><td colspan=2>a<td>b<tr><td>c<td>d<td>e</table>",
         "",
         {"0: a@0-1 | b@2", "0: c@0 | d@1 | e@2"}},
        {"rowspan: the cell covers the slot below, the next cell takes the one after",
         "<table><tr><td rowspan=2>a<td>b<td>c<tr><td>d<td>e</table>",
         "",
         {"0: a@0 | b@1 | c@2", "0: a@0^ | d@1 | e@2"}},
        {"a rowspan in the middle of the row",
         "<table><tr><td>a<td rowspan=2>b<td>c<tr><td>d<td>e</table>",
         "",
         {"0: a@0 | b@1 | c@2", "0: d@0 | b@1^ | e@2"}},
        {"rowspan 0 grows to the group's end",
         standards + "<table><tr><td rowspan=0>a<td>b<tr><td>c<tr><td>d</table>",
         "",
         {"0: a@0 | b@1", "0: a@0^ | c@1", "0: a@0^ | d@1"}},
        {"rowspan 0 in quirks mode spans its own row",
         "<table><tr><td rowspan=0>a<td>b<tr><td>c</table>",
         "",
         {"0: a@0 | b@1", "0: c@0"}},
        {"a row group ends every span, a rowspan of 0 too",
         standards + "<table><tbody><tr><td rowspan=0>a<td rowspan=5>b<tr><td>c</tbody><tbody><tr><td>d</table>",
         "",
         {"0: a@0 | b@1", "0: a@0^ | b@1^ | c@2", "0: d@0"}},
        {"rows a span leaves beyond its group are no rows",
         "<table><tr><td rowspan=3>a<td>b</tr></table>",
         "",
         {"0: a@0 | b@1"}},
        {"a tfoot's rows follow all others, each tfoot a group",
         "<table><thead><tr><td>h</thead><tfoot><tr><td rowspan=2>f<tr><td>g</tfoot><tbody><tr><td rowspan=2>b"
         "</tbody><tfoot><tr><td>x</tfoot></table>",
         "",
         {"0: h@0", "0: b@0", "0: f@0", "0: f@0^ | g@1", "0: x@0"}},
        {"the values as the standard reads them",
         "<table><tr><td colspan=0>a<td colspan=' +2px'>b<td colspan=-1>c<td colspan=1e3>d<td colspan=2.9>e"
         "<tr><td rowspan=-0>f<td rowspan='\t2'>g<td rowspan=x>h</table>",
         "",
         {"0: a@0 | b@1-2 | c@3 | d@4 | e@5-6", "0: f@0 | g@1 | h@2"}},
        {"colspan at most 1000, rowspan at most 65534",
         standards + "<table><tr><td colspan=5000>a<td colspan=99999999999999999999>b<tr><td rowspan=70000>c"
                     "<tr><td>d</table>",
         "",
         {"0: a@0-999 | b@1000-1023 | cut", "0: c@0", "0: c@0^ | d@1"}},
        {"cells overlapping: both are given",
         "<table><tr><td>a<td rowspan=2>b<tr><td colspan=3>c<td>d</table>",
         "",
         {"0: a@0 | b@1", "0: c@0-2 | b@1^ | d@3"}},
        {"a hidden row and a hidden cell take no slot",
         "<table><tr><td rowspan=2>a<td>b<tr hidden><td>x<td>y<tr><td hidden>z<td>c</table>",
         "",
         {"0: a@0 | b@1", "0: a@0^ | c@1"}},
        {"slots beyond the kept ones are left out, and the rows they span into are cut",
         "<table><tr><td colspan=1000>a<td colspan=20>b<td rowspan=2>c<td>d<tr><td>e</table>",
         "",
         {"0: a@0-999 | b@1000-1019 | c@1020 | d@1021", "0: e@0 | c@1020^"}},
        {"a cell beginning beyond the kept slots",
         "<table><tr><td colspan=1000>a<td colspan=1000>b<td rowspan=2>c<tr><td>d</table>",
         "",
         {"0: a@0-999 | b@1000-1023 | cut", "0: d@0 | cut"}},
    };
    for (const PageCase& c : cases) EXPECT_EQ(rowsOf(c.body, c.contentType, true), c.rows) << c.what;
}

// A span is kept as its cell and the rows it covers, never slot by slot: a cell of rowspan
// 65534 over 20,000 rows is given in each. What every cell spanning into the rows below
// costs the rows' reader is bounded: more such cells in rows below their own than
// html::kMostCellsFromAbove refuse the page (1,024 cells spanning to their group's end over
// 2,000 rows), fewer do not.
TEST(HtmlTables, CellsSpanningRowsAreGivenInEachRowTheyCoverWithinABound) {
    QByteArray tall = "<table><tr><td rowspan=65534>a<td>0";
    for (int k = 1; k < 20000; ++k) tall += "<tr><td>" + QByteArray::number(k);
    const QStringList rows = rowsOf(tall + "</table>", "");
    ASSERT_EQ(rows.size(), 20000);
    EXPECT_EQ(rows.front(), "0: a | 0");
    EXPECT_EQ(rows.back(), "0: a | 19999");

    const auto growingCellsOver = [](int rows) {
        QByteArray page = "<!DOCTYPE html><table><tr>" + QByteArray("<td rowspan=0>a").repeated(1024);
        CountedRows counted;
        const QString unread = readInto(counted, page + QByteArray("<tr>").repeated(rows) + "</table>", "");
        return unread.isEmpty() ? QString::number(counted.rows) : unread;
    };
    EXPECT_EQ(growingCellsOver(1900), "1901");
    EXPECT_EQ(growingCellsOver(2000), "stopped");
}
