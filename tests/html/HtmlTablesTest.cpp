// The HTML reader by itself (kv_html, linked here without any other part): a page's bytes
// decoded, cut and built as the HTML standard has it, and the rows of the tables a browser
// shows handed on with the text each cell shows.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "html/HtmlDecoding.h"
#include "html/HtmlPageTree.h"
#include "html/HtmlShownText.h"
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

// A cell shows what the HTML standard's rendering section draws: a select its selected
// option (the last with "selected", else the first not disabled, itself or its group), a
// list box ("multiple", or a display size above 1) its options and groups on lines; a
// button, a text field or text area, a meter or a progress bar no text of the cell, each a
// box apart from the text beside it; SVG's and MathML's metadata nothing; a table in a cell
// a box of its own. Before, a select showed all its options glued (110.01999), and each
// control's text was glued to the number beside it (1.5 and a button 9 gave 1.59).
TEST(HtmlTables, ACellShowsWhatTheRenderingSectionDrawsOfItsControlsAndForeignContent) {
    const struct {
        const char* what;
        const char* cell;
        QString shown;
    } cases[] = {
        {"a select: its first option", "<select><option>110.01<option>999</select>", "110.01"},
        {"a selected option", "<select><option>110.01<option selected>999</select>", "999"},
        {"the last of two selected", "<select><option selected>1<option selected>2<option>3</select>", "2"},
        {"the first option not disabled", "<select><option disabled>1<option>2</select>", "2"},
        {"an option in a disabled group is disabled",
         "<select><optgroup disabled label=a><option>1</optgroup><optgroup label=b><option>2</optgroup></select>",
         "2"},
        {"a disabled option that is selected", "<select><option>1<option disabled selected>2</select>", "2"},
        {"every option disabled: nothing", "<select><option disabled>1<option disabled>2</select>", ""},
        {"an option's label", "<select><option label=\"5.5\">Schluss</select>", "5.5"},
        {"an empty label is none", "<select><option label=\"\">  5.5 </select>", "5.5"},
        {"an option's blanks stripped and collapsed", "<select><option>\n 5 \t .5\n</select>", "5 .5"},
        {"an option's script is no text", "<select><option>5.5<script>9</script></select>", "5.5"},
        {"text in a select outside its options", "<select>9<option>5.5</select>", "5.5"},
        {"a list box shows its options on lines", "<select multiple><option>1<option selected>2</select>", "1\n2"},
        {"so does a display size above 1", "<select size=\" 2px\"><option>1<option>2</select>", "1\n2"},
        {"a list box's groups", "<select multiple size=1><optgroup label=a><option>1</optgroup><option>2</select>",
         "a\n1\n2"},
        {"a display size of 0 is a drop-down", "<select size=0><option>1<option>2</select>", "1"},
        {"a select stands apart from the text beside it", "1.5<select><option>9</select>2", "1.5\n9\n2"},
        {"a hidden select", "1.5<select hidden><option>9</select>", "1.5"},
        {"a button beside a value", "1.5<button>9</button>", "1.5"},
        {"a button between two parts", "1.5<button>9</button>2", "1.5\n2"},
        {"a text area", "1.5<textarea>9</textarea>", "1.5"},
        {"a meter and a progress bar", "1.5<meter>9</meter><progress>7</progress>", "1.5"},
        {"a text field between two parts", "1<input value=9>.5", "1\n.5"},
        {"a hidden input is no box", "1<input type=hidden value=9>.5", "1.5"},
        {"an output is text of the line", "1.5<output>9</output>", "1.59"},
        {"SVG's title, desc, metadata, script and style",
         "1.5<svg><title>9</title><desc>8</desc><metadata>7</metadata><script>6</script><style>5</style></svg>",
         "1.5"},
        {"MathML's annotations, a style and a script in a formula",
         "<math><semantics><mn>1.5</mn><annotation>9</annotation><annotation-xml>8</annotation-xml></semantics>"
         "<style>7</style><script>6</script></math>",
         "1.5"},
        {"a table in a cell is a box of its own", "1.5<table><tr><td>9</td></tr></table>2", "1.5\n9\n2"},
    };
    for (const auto& c : cases) {
        const QStringList rows = rowsOf(QByteArray("<table><tr><td>") + c.cell + "</td></tr></table>", "text/html; charset=utf-8");
        ASSERT_FALSE(rows.isEmpty()) << c.what;
        EXPECT_EQ(rows.last(), "0: " + c.shown) << c.what;
    }
    // A table in a button is shown (the button lays its content out), one in a meter is not
    // (its content is fallback a browser never renders).
    EXPECT_EQ(rowsOf("<button><table><tr><td>9</table></button><meter><table><tr><td>8</table></meter>", ""),
              QStringList{"0: 9"});
}

// A character a browser draws nothing for (Unicode's Default_Ignorable_Code_Point) is no
// part of a cell's text, beside a value or inside it, as the page's own character or as a
// reference; a character a browser shows stays. Before, "118.0&shy;1" was a text the user
// could not tell from 118.01 that was no number.
TEST(HtmlTables, CharactersABrowserDrawsNothingForAreNoPartOfACellsText) {
    const char32_t ignorable[] = {0x00AD, 0x034F, 0x061C, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B, 0x180E, 0x180F,
                                  0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x202A, 0x202E, 0x2060, 0x2064, 0x2065,
                                  0x2066, 0x2069, 0x206F, 0x3164, 0xFE00, 0xFE0F, 0xFEFF, 0xFFA0, 0xFFF0, 0xFFF8,
                                  0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A, 0xE0000, 0xE0001, 0xE0020, 0xE007F, 0xE0100,
                                  0xE01EF, 0xE0FFF};
    const char32_t shown[] = {0x00AC, 0x00AE, 0x034E, 0x0350, 0x061B, 0x061D, 0x115E, 0x1161, 0x17B3, 0x17B6,
                              0x180A, 0x1810, 0x200A, 0x2010, 0x2029, 0x202F, 0x205F, 0x2070, 0x3163, 0x3165,
                              0xFDFF, 0xFE10, 0xFEFE, 0xFF00, 0xFF9F, 0xFFA1, 0xFFEF, 0xFFF9, 0x1BC9F, 0x1BCA4,
                              0x1D172, 0x1D17B, 0xDFFFF, 0xE1000};
    for (const char32_t c : ignorable) {
        EXPECT_TRUE(html::isDefaultIgnorable(c)) << std::hex << static_cast<unsigned>(c);
        const QString character = QString::fromUcs4(&c, 1);
        const QByteArray reference = "&#x" + QByteArray::number(static_cast<unsigned>(c), 16) + ";";
        const QByteArray page = "<table><tr><td>" + reference + "118.01" + character.toUtf8() + "<td>118" +
                                character.toUtf8() + ".0" + reference + "1</table>";
        EXPECT_EQ(rowsOf(page, "text/html; charset=utf-8"), QStringList{"0: 118.01 | 118.01"}) << std::hex << static_cast<unsigned>(c);
    }
    for (const char32_t c : shown) {
        EXPECT_FALSE(html::isDefaultIgnorable(c)) << std::hex << static_cast<unsigned>(c);
        const QString character = QString::fromUcs4(&c, 1);
        EXPECT_EQ(rowsOf("<table><tr><td>118.0" + character.toUtf8() + "1</table>", "text/html; charset=utf-8"),
                  QStringList{"0: 118.0" + character + "1"})
            << std::hex << static_cast<unsigned>(c);
    }
    // In a select's option and label, in a header's name, in preformatted text.
    EXPECT_EQ(rowsOf("<table><tr><td><select><option>1&shy;1<option label=\"2&#x200b;2\" selected>x</select>"
                     "<td>Da&shy;te<td><pre>3&#xfeff;\n4</pre></table>",
                     ""),
              QStringList{"0: 22 | Date | 3\n4"});
}
