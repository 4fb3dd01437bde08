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
// a table a browser does not show is left out at the end. With 'withSlots', each cell as
// "text@x" (its first slot), "text@x-y" (through slot y), "^" after a cell spanning into
// the row from above, and "cut" after a row whose slots beyond the kept ones were left out.
// With 'withShown', a cell a browser shows otherwise than written as "text => shown". A cell
// holding markup browsers draw differently is followed by " !" and the markup, and a table
// whose columns they draw differently gives a row of its own, "table: !markup". With
// 'withNotLaidOut', what the reader does not lay out follows a cell as " ?" and its markup
// (" ?shadow root <host>" for a shadow root), and each time it is given for a table it gives
// a row of its own, "table: ?markup".
class RecordedTables final : public html::HtmlTableEvents {
public:
    explicit RecordedTables(bool withSlots = false, bool withShown = false, bool withNotLaidOut = false)
        : withSlots_(withSlots), withShown_(withShown), withNotLaidOut_(withNotLaidOut) {}
    int tableOpened() override { return tables_++; }
    void row(int table, const html::GridRow& row, std::uint64_t, bool) override {
        QStringList texts;
        for (const html::GridCell& cell : row.cells) {
            QString text = QString::fromStdU16String(std::u16string(cell.text));
            if (withShown_ && !cell.shown.empty())
                text += QStringLiteral(" => ") + QString::fromStdU16String(std::u16string(cell.shown));
            if (cell.drawnDifferently != html::DrawnDifferently::No)
                text +=
                    QStringLiteral(" !") + QString::fromStdU16String(std::u16string(markupOf(cell.drawnDifferently)));
            if (withNotLaidOut_ && cell.notLaidOut) text += QStringLiteral(" ?") + notLaidOutText(*cell.notLaidOut);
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
    void tableDrawnDifferently(int table, html::DrawnDifferently drawn) override {
        rows_.append(
            {table, QString::number(table) + ": !" + QString::fromStdU16String(std::u16string(markupOf(drawn)))});
    }
    bool tableKept(int) const override { return true; }
    int foreignRow(const std::vector<std::u16string>&, const std::vector<std::vector<std::u16string>>&,
                   std::uint64_t) override {
        return -1;
    }
    void shown(int record, bool foreign, bool shown) override {
        if (!foreign && !shown) hidden_.append(record);
    }
    void notLaidOut(int table, const html::NotLaidOut& note) override {
        if (withNotLaidOut_) rows_.append({table, QString::number(table) + ": ?" + notLaidOutText(note)});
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
    static QString notLaidOutText(const html::NotLaidOut& note) {
        return (note.kind == html::NotLaidOut::Kind::ShadowRoot ? QStringLiteral("shadow root ") : QString()) +
               QString::fromStdU16String(markupOf(note));
    }

    bool withSlots_, withShown_, withNotLaidOut_;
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
    int foreignRow(const std::vector<std::u16string>&, const std::vector<std::vector<std::u16string>>&,
                   std::uint64_t) override {
        return -1;
    }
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

QStringList rowsOf(const QByteArray& body, const QByteArray& contentType, bool withSlots = false,
                   bool withShown = false, bool withNotLaidOut = false) {
    RecordedTables tables(withSlots, withShown, withNotLaidOut);
    const QString unread = readInto(tables, body, contentType);
    return unread.isEmpty() ? tables.shownRows() : QStringList{unread};
}

std::string joined(const QStringList& rows) { return rows.join(QStringLiteral(" / ")).toStdString(); }

// The rows of a table of one row whose one cell holds 'cell' (UTF-8).
std::string rowsOfCell(const char* cell) {
    return joined(rowsOf(QByteArray("<table><tr><td>") + cell + "</table>", "text/html; charset=utf-8"));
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

// A ruby annotation (an rt in a ruby) is drawn above its base, no part of the line: the
// base is the cell's text, as a browser shows it (rp, for a browser without ruby, is never
// shown). An option's text is its label, annotation and all. Before, the annotation joined
// the value: "<ruby>100<rt>1</rt></ruby>.55" was 1001.55.
TEST(HtmlTables, ARubyAnnotationIsNoPartOfTheLine) {
    const struct {
        const char* cell;
        const char* shown;
    } cases[] = {
        {"<ruby>100<rt>1</rt></ruby>.55", "100.55"},
        {"<ruby>100.55<rt>9</rt></ruby>", "100.55"},
        {"<ruby>23.5<rp>(</rp><rt>9</rt><rp>)</rp></ruby>", "23.5"},
        {"<ruby><rb>23</rb><rb>.5</rb><rt>9</rt><rt>8</rt></ruby>", "23.5"},
        {"<ruby>23<rt>9</rt>.5<rt>8</rt></ruby>", "23.5"},
        {"<ruby>23.5<rt hidden=until-found>9</rt></ruby>", "23.5"},
        {"<select><option><ruby>23.5<rt>9</rt></ruby></select>", "23.59"},
    };
    for (const auto& c : cases) EXPECT_EQ(rowsOfCell(c.cell), std::string("0: ") + c.shown) << c.cell;
}

// A browser lays each ruby out as a unit of its line (CSS Ruby's style sheet: ruby, rb
// { unicode-bidi: isolate }), and each of its bases up to an annotation (a ruby column) as
// one too: in a right-to-left line a value split by a ruby shows its parts in another order,
// one inside a ruby as written; a left-to-right line shows all as written. An option's
// label is one text. Before, a ruby was text of the line as a span is: the first case gave
// 111.55, which a browser shows as 55.111.
TEST(HtmlTables, ARubyIsLaidOutAsAUnitOfItsLine) {
    const struct {
        const char* cell;
        const char* rows;
    } cases[] = {
        {"<td dir=rtl><ruby>111<rt>x</rt></ruby>.55", "0: 111.55 => 55.111"},
        {"<td dir=rtl><ruby>111<rt>x</rt>.55<rt>y</rt></ruby>", "0: 111.55 => 55.111"},
        {"<td dir=rtl><ruby>111<rt>x</rt></ruby>,000", "0: 111,000 => 000,111"},
        {"<td dir=rtl>1<ruby>.2</ruby>", "0: 1.2 => 2.1"},
        {"<td dir=rtl>22-<ruby>Apr<rt>x</rt></ruby>-21", "0: 22-Apr-21 => 21-Apr-22"},
        {"<td dir=rtl><ruby>111.55<rt>x</rt></ruby>", "0: 111.55"},
        {"<td><span dir=rtl><ruby>111<rt>x</rt></ruby>.55</span>", "0: 111.55 => 55.111"},
        {"<td dir=rtl><ruby dir=ltr>111<rt>x</rt>.55<rt>y</rt></ruby>", "0: 111.55"},
        // An override does not reach into the ruby's isolate.
        {"<td><bdo dir=rtl><ruby>5.32<rt>x</rt></ruby></bdo>", "0: 5.32"},
        {"<td><bdo dir=rtl>1<ruby>23</ruby>4</bdo>", "0: 1234 => 4231"},
        {"<td><ruby>111<rt>x</rt></ruby>.55<td><ruby>111<rt>x</rt>.55<rt>y</rt></ruby>", "0: 111.55 | 111.55"},
        // CSS Ruby isolates an rb as well (Chromium lays it out as text of its base).
        {"<td dir=rtl><ruby>1<rb>-4</rb><rt>x</rt></ruby>", "0: 1-4 => 4-1"},
        {"<td dir=rtl><select><option><ruby>111<rt>x</rt></ruby>.55</select>", "0: 111x.55"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            joined(rowsOf(QByteArray("<table><tr>") + c.cell + "</table>", "text/html; charset=utf-8", false, true)),
            c.rows)
            << c.cell;
}

// hidden="until-found" is no display: none: the rendering section gives it content-visibility:
// hidden, which skips the content of a box CSS containment applies to and keeps the box (a
// block, a list item, a caption, a form control; so a value around one stands on two lines,
// and a table in one is not shown), and changes nothing of an inline element, a ruby's, a
// table, nor of a row or column, which the rendering section collapses instead (Chromium
// does not: such a row is given, named beside each of its cells). A cell keeps its slot;
// Chromium skips its content. Any letter case; another value is display: none. Before, each
// was hidden whole: a row with it was lost, and "111.<span hidden=until-found>9</span>55",
// which a browser shows 111.955, was 111.55.
TEST(HtmlTables, UntilFoundSkipsTheContentOfABoxAndHidesNothingElse) {
    const struct {
        const char* page;
        const char* rows;
    } cases[] = {
        {"<table><tr><td>111.<span hidden=until-found>9</span>55", "0: 111.955"},
        {"<table><tr><td>111.<b hidden=until-found>9</b>55<td><b hidden=until-found>1<p>2</b>3", "0: 111.955 | 1\n23"},
        {"<table><tr><td><b hidden>1<p>2</b>3", "0: 3"},
        {"<table><tr><td>111.<div hidden=UNTIL-FOUND>9</div>55<td>1<li hidden=until-found>9</li>2",
         "0: 111.\n55 | 1\n2"},
        {"<table><tr><td>111.<div hidden=\"until-found \">9</div>55", "0: 111.55"},
        {"<table><tr><td>1<button hidden=until-found>9</button>2<td>1<select hidden=until-found><option>9</select>2",
         "0: 1\n2 | 1\n2"},
        {"<table><tr><td>1<ruby hidden=until-found>9<rt>x</rt></ruby>2<td>1<br hidden=until-found>2", "0: 192 | 1\n2"},
        {"<table><tr hidden=until-found><td>1<td>2<tbody hidden=until-found><tr><td>3<th>4",
         "0: 1 !<tr hidden=\"until-found\"> | 2 !<tr hidden=\"until-found\"> / 0: 3 !<tbody hidden=\"until-found\"> | "
         "4 !<tbody hidden=\"until-found\">"},
        {"<table><colgroup hidden=until-found><col></colgroup><tr><td>1</table>",
         "0: 1 / 0: !<colgroup hidden=\"until-found\">"},
        {"<table><tr><td>1<td>2</tr><col hidden=until-found></table>", "0: 1 | 2 / 0: !<col hidden=\"until-found\">"},
        {"<table hidden=until-found><caption hidden=until-found>9</caption><tr><td>1</table>", "0: 1"},
        {"<div hidden=until-found><table><tr><td>1</table></div><button hidden=until-found><table><tr><td>2</table>"
         "</button>",
         ""},
        {"<table><tr><td><select><option>1<option hidden=until-found selected>2</select>"
         "<td><select multiple><option hidden=until-found>1<optgroup label=a hidden=until-found><option>2</optgroup>"
         "<option>3</select>",
         "0: 2 | 3"},
        {"<body hidden=until-found><table><tr><td>1</table>", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(rowsOf(c.page, "text/html; charset=utf-8")), c.rows) << c.page;
    // A cell keeps its slot, drawn without its content; one that shows nothing is named not.
    EXPECT_EQ(joined(rowsOf("<table><tr><td>1<td hidden=until-found>9<td>3<td hidden=until-found> </table>",
                            "text/html; charset=utf-8", true)),
              "0: 1@0 |  !<td hidden=\"until-found\">@1 | 3@2 | @3");
}

// Markup that browsers draw differently is named beside the cell it stands in, whose text is
// as one of them draws it (HtmlDrawnDifferently.h): an rtc (no element of today's standard:
// Chromium draws it in the line, an engine of CSS Ruby above its base), an rt outside a ruby
// (in the line in Chromium, above it in a ruby of its own in CSS Ruby), an option outside a
// select with a label or elements in it (Chromium draws its label, the rendering section its
// content), an optgroup outside a select with a label (Chromium draws it on a line before
// the group). Where it draws nothing, nothing is named. Before, an rtc and every rt were
// taken for annotations: "<ruby>111.55<rtc>9</rtc></ruby>", which Chromium shows 111.559, and
// "111<rt>9</rt>.55", which it shows 1119.55, were 111.55.
TEST(HtmlTables, MarkupBrowsersDrawDifferentlyIsNamedBesideItsCell) {
    const struct {
        const char* cell;
        const char* shown;
    } cases[] = {
        {"<ruby>111.55<rtc>9</rtc></ruby>", "111.559 !<rtc>"},
        {"<ruby>23.5<rtc>9<rt>8</rt></rtc></ruby>", "23.598 !<rt>"},
        {"<ruby>23.5<rtc> </rtc></ruby>", "23.5"},
        {"111<rt>9</rt>.55", "1119.55 !<rt>"},
        {"22<rt>9</rt>-Apr-21", "229-Apr-21 !<rt>"},
        {"<ruby>111<span>22<rt>9</rt></span></ruby>", "111229 !<rt>"},
        {"<rt></rt>1", "1"},
        {"<select><option><ruby>23.5<rtc>9</rtc></ruby></select>", "23.59"},
        {"56.34<option label=9>1</option>", "56.34\n1 !<option>"},
        {"56.34<option>9<b>8</b></option>", "56.34\n98 !<option>"},
        {"56.34<optgroup label=\"9\">8</optgroup>", "56.34\n8 !<optgroup label>"},
        {"56.34<optgroup label=\" \">8</optgroup>", "56.34\n8"},
        {"56.34<option hidden=until-found label=9>1</option>", "56.34"},
    };
    for (const auto& c : cases) EXPECT_EQ(rowsOfCell(c.cell), std::string("0: ") + c.shown) << c.cell;
}

// What the reader does not lay out (html/HtmlTags.cpp's lists of elements and attributes),
// where a browser draws it, is named beside the cell it stands in: the first made of it, its
// row's and its row group's (GridCell::notLaidOut); and given for the table: its own, its
// caption's and columns' when the table is done, and each element around it as that is done.
// A declarative shadow root (on an element that may host one) is named by its host: its tree
// is drawn in place of the host's children; a table in it is no table of the page. What a
// browser does not draw (an element with "hidden", a script, an audio without controls, a
// frame's fallback, a control's content, skipped content, a template's) is not named.
TEST(HtmlTables, WhatTheReaderDoesNotLayOutIsNamedBesideItsCellOrGivenForItsTable) {
    const PageCase cases[] = {
        {"elements and attributes in cells, the first made",
         "<table><tr><td>1<img>2<td><q>3</q><b foo>4</b><td><span title=x class=y>5</span></table>",
         "",
         {"0: 12 ?<img> | 34 ?<q> | 5"}},
        {"a row group's and a row's, before the cell's",
         "<table><tbody bar><tr><td baz>1</td></tr><tr qux><td>2</table>",
         "",
         {"0: 1 ?<tbody bar>", "0: 2 ?<tbody bar>"}},
        {"what is not drawn",
         "<table><tr><td>1<img hidden><script>x</script><audio></audio><span popover><img></span>"
         "<div hidden=until-found><img></div><template><img></template><td><iframe><img></iframe>"
         "<td><button><img></button><td><audio controls></audio></table>",
         "",
         {"0: 1 |  ?<iframe> |  ?<button> |  ?<audio>"}},
        {"a select's options",
         "<table><tr><td><select name=s><option value=1 selected>1<option foo>2</select></table>",
         "",
         {"0: 1 ?<option foo>"}},
        {"the table's own, its caption's and columns' (not the caption's content)",
         "<table summary=x><caption bar><img></caption><colgroup><col baz></colgroup><tr><td>1</table>",
         "",
         {"0: 1", "0: ?<caption bar>"}},
        {"around the table, each element as it is done",
         "<div foo><span><center><table><tr><td>1</table></center></span></div><p bar><table><tr><td>2</table>",
         "",
         {"0: 1", "0: ?<div foo>", "1: 2", "1: ?<p bar>"}},
        {"a later body's", "<table><tr><td>1</table><body onload=\"x()\" foo>", "", {"0: 1", "0: ?<body foo>"}},
        {"a formatting element's copies", "<table><tr><td><b foo>1<p>2</b>3</table>", "", {"0: 1\n23 ?<b foo>"}},
        {"a shadow root on a span in a cell",
         "<table><tr><td><span><template shadowrootmode=closed>9</template>1</span><td><b><template "
         "shadowrootmode=open>9</template>2</b><td><template shadowrootmode=open>9</template>3</table>",
         "",
         {"0: 1 ?shadow root <span> | 2 | 3"}},
        {"a shadow root around the table, its own table none of the page",
         "<x-a><template shadowrootmode=open><table><tr><td>9</table></template><table><tr><td>2</table></x-a>",
         "",
         {"0: 2", "0: ?shadow root <x-a>"}},
        {"the old attribute, another value",
         "<div><template shadowroot=open><table><tr><td>9</table></template><template shadowrootmode=opened>"
         "</template><table><tr><td>2</table></div>",
         "",
         {"0: 2"}},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(joined(rowsOf(c.body, c.contentType, false, false, true)), joined(c.rows)) << c.what;
}

// The rendering section's blocks, checked whole against the reader's: an option and an
// optgroup are display: block wherever they stand (outside a select each is a line of its
// own), a marquee an inline-block whose text scrolls in a box of its own; and an element
// with "popover" is display: none while no popover is open (as no script runs; an open
// dialog is shown). Before, each was text of the line: "56.34<option>9</option>", which a
// browser shows on two lines, was 56.349, and "111.<span popover>9</span>55", which it shows
// 111.55, was 111.955.
TEST(HtmlTables, OptionsOutsideASelectAndAMarqueeStandApartAndAPopoverIsNotShown) {
    const struct {
        const char* cell;
        const char* shown;
    } cases[] = {
        {"56.34<option>9</option>", "56.34\n9"},
        {"5<optgroup>6<option>7</option></optgroup>8", "5\n6\n7\n8"},
        {"41.2<marquee>0</marquee>", "41.2\n0"},
        {"111.<span popover>9</span>55", "111.55"},
        {"111.<span popover=bogus>9</span>55<b popover>1<p>2</b>3", "111.55\n3"},
        {"1<dialog popover open>9</dialog>2", "1\n9\n2"},
        {"<datalist><option>9</datalist>1", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(rowsOfCell(c.cell), std::string("0: ") + c.shown) << c.cell;
}

// A cell's characters as a browser shows them, where some stand elsewhere than written (the
// rendering section's bdo, bdi, output and "dir", the explicit formatting characters; each
// line a paragraph of the Unicode Bidirectional Algorithm, a block's of its own direction):
// given beside the text as written ("text => shown"). A date or number in a right-to-left
// paragraph moves when it has a sign or a day before its month; an override turns what it
// holds up to its end, a line break or an isolate's end; an option's label is its text,
// drawn in the option's direction. Marks that move nothing give nothing.
TEST(HtmlTables, ACellsCharactersAreShownInTheOrderOfTheBidirectionalAlgorithm) {
    const struct {
        const char* page;
        const char* rows;
    } cases[] = {
        {"<table><tr><td><bdo dir=rtl>5.32</bdo><td>100.&#x202E;12<td>100.12&#x202E;<td>&#x200E;100.55&#x200F;",
         "0: 5.32 => 23.5 | 100.12 => 100.21 | 100.12 | 100.55"},
        {"<table><tr><td dir=rtl>Apr 19, 2021<td dir=rtl>-1.5<td dir=rtl>100.55<td dir=rtl>1,234.50",
         "0: Apr 19, 2021 | -1.5 => 1.5- | 100.55 | 1,234.50"},
        {"<table><tr dir=rtl><td>19-Apr-21<td>+134<td dir=ltr>-1.5", "0: 19-Apr-21 => Apr-21-19 | +134 => 134+ | -1.5"},
        {"<table dir=RTL><tr><td>19-Apr-21", "0: 19-Apr-21 => Apr-21-19"},
        {"<body dir=rtl><table><tr><td>-1.5", "0: -1.5 => 1.5-"},
        {"<table><tr><td>&#x2067;&#x202E;5.32&#x2069;<td>&#x2067;&#x202E;5.3&#x2069;2"
         "<td>&#x2067;&#x2066;100.55&#x2069;&#x2069;<td>&#x202E;5&#x202C;.32",
         "0: 5.32 => 23.5 | 5.32 => 3.52 | 100.55 | 5.32 => 32.5"},
        {"<table><tr><td><span dir=rtl>-1.5</span><td><span dir=rtl>100.55</span><td>1<span dir=rtl></span>.5",
         "0: -1.5 => 1.5- | 100.55 | 1.5"},
        {"<table><tr><td dir=rtl>1<span dir=ltr></span>.5", "0: 1.5 => 5.1"},
        {"<table><tr><td><bdo dir=rtl>12<br>34</bdo><td><bdo dir=rtl>12<div>34</div>56</bdo>",
         "0: 12\n34 => 21\n43 | 12\n34\n56 => 21\n34\n65"},
        {"<table><tr><td><select><option>&#x202E;5.32</select><td><select><option><bdo dir=rtl>5.32</bdo></select>"
         "<td><select><option dir=rtl>-1.5</select>",
         "0: 5.32 => 23.5 | 5.32 | -1.5 => 1.5-"},
        {"<table><tr><td dir=auto>-1.5<td dir=auto><span hidden>\xD7\x90</span>-1.5<td><bdi>-1.5</bdi>",
         "0: -1.5 | -1.5 => 1.5- | -1.5"},
        {"<table><tr><td><pre dir=auto>-1.5\n\xD7\x90 -1.5</pre>", "0: -1.5\n\xD7\x90 -1.5 => -1.5\n1.5- \xD7\x90"},
        {"<table><tr><td><b dir=rtl>-1.5<p>-2</b>", "0: -1.5\n-2 => 1.5-\n2-"},
        {"<table><tr><td><output dir=rtl>+1</output><td><bdo>5.32</bdo><td dir=rtl><bdo>5.32</bdo>",
         "0: +1 => 1+ | 5.32 | 5.32 => 23.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(rowsOf(c.page, "text/html; charset=utf-8", false, true)), c.rows) << c.page;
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

// The page tree keeps its nodes in one store that grows as a page opens more elements. A
// text put into the newest element while the store is full takes a node of its own and
// moves the store: the text is still read as its element has it (in preformatted text, its
// line feed a line break). Before, the element was read where the store had stood (freed
// memory). Every count of open elements up to the deepest is read, so the text comes once
// with the store full at each size it reaches (256 nodes, 512).
TEST(HtmlTables, ATextIsReadAsItsElementHasItWhenItsNodeMovesTheStore) {
    for (int open = 0; open <= 505; ++open) {
        const QByteArray page = "<table><tr><td><pre>" + QByteArray("<span>").repeated(open) + "1\n2</table>";
        ASSERT_EQ(joined(rowsOf(page, "")), "0: 1\n2") << open << " elements open in the cell";
    }
}
