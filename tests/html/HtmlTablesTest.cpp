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
// a table a browser does not show is left out at the end.
class RecordedTables final : public html::HtmlTableEvents {
public:
    int tableOpened() override { return tables_++; }
    void row(int table, const std::vector<std::u16string>& cells, std::uint64_t, bool) override {
        QStringList texts;
        for (const std::u16string& cell : cells) texts.append(QString::fromStdU16String(cell));
        rows_.append({table, QString::number(table) + ": " + texts.join(QStringLiteral(" | "))});
    }
    void tableClosed(int, bool) override {}
    bool tableKept(int) const override { return true; }
    int foreignRow(const std::vector<std::u16string>&, std::uint64_t) override { return -1; }
    void shown(int record, bool foreign, bool shown) override {
        if (!foreign && !shown) hidden_.append(record);
    }

    QStringList shownRows() const {
        QStringList texts;
        for (const auto& [table, text] : rows_)
            if (!hidden_.contains(table)) texts.append(text);
        return texts;
    }

private:
    int tables_ = 0;
    QList<QPair<int, QString>> rows_;
    QList<int> hidden_;
};

QStringList rowsOf(const QByteArray& body, const QByteArray& contentType) {
    const html::SniffedEncoding sniffed = html::sniffEncoding(body, contentType);
    html::Encoding encoding = sniffed.encoding;
    bool certain = sniffed.certain;
    for (int reading = 0; reading < 2; ++reading) {
        html::PageText text;
        if (!html::decodePage(body, sniffed.byteOrderMark, encoding, text)) return {"cancelled"};
        RecordedTables tables;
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
        if (builder.stopped() != html::HtmlTreeBuilder::Stop::None) return {"stopped"};
        tree.finish();
        return tables.shownRows();
    }
    return {"read twice"};
}

std::string joined(const QStringList& rows) { return rows.join(QStringLiteral(" / ")).toStdString(); }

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
    for (const PageCase& c : cases) EXPECT_EQ(joined(rowsOf(c.body, c.contentType)), joined(c.rows)) << c.what;
}
