// The history page read as the HTML standard builds it, where a reader of the page's tags
// alone goes wrong: SVG and MathML are foreign content, a template's content is inert and
// a hidden row is never shown, rows the standard puts outside the price table are no part
// of it, a value a browser shows on two lines is no value, the page's bytes are decoded as
// the encoding standard decodes them (NUL as the tree construction drops it). Each page's
// rows below are what a browser shows (an HTML5 parser's, html5lib's, as
// ThePriceTableOfEveryPageOfTheCorpusIsWhatAnHtml5ParserBuilds compares; a template's, which
// html5lib does not build, as the standard has it).
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <atomic>
#include <thread>

#include "marketdata/HistoryPage.h"
#include "marketdata/HistoryPageTable.h"

namespace {

const QString kHeader =
    QStringLiteral("<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close</th><th>Volume</th></tr>");
const QString kTenth = QStringLiteral("<tr><td>10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td>5</td></tr>");
const QString kNinth = QStringLiteral("<tr><td>9-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.00</td><td>5</td></tr>");
const QString kSixth = QStringLiteral("<tr><td>6-Jan-12</td><td>1</td><td>2</td><td>1</td><td>10.90</td><td>5</td></tr>");
const QStringList kThreeDays = {"2012/01/10 11.40", "2012/01/09 11.00", "2012/01/06 10.90"};

// A day's row whose close cell holds 'close' as markup.
QString dayWith(const QString& date, const QString& close) {
    return "<tr><td>" + date + "</td><td>1</td><td>2</td><td>1</td><td>" + close + "</td><td>5</td></tr>";
}

// A note spanning the table.
QString note(const QString& markup) { return "<tr><td colspan=\"6\">" + markup + "</td></tr>"; }

QString page(const QString& table, const QString& after = {}) {
    return "<!DOCTYPE html><html><head><title>IBM</title></head><body><table>" + kHeader + table + "</table>" +
           after + "<p>* Close price adjusted for dividends and splits.</p></body></html>";
}

// The rows read as "date close", or why the page is refused (also by the row check on 10
// January 2012, as the share click checks them); "no price table" for none.
QStringList read(const marketdata::HistoryPageAnswer& answer) {
    const auto rows = marketdata::readHistoryPage(answer);
    if (!rows) return {"no price table"};
    if (rows->refusal) return {QString::fromStdString(rows->refusal.reason())};
    marketdata::PriceRowProblem problem;
    marketdata::newDayLines(rows->rows, QDate(2012, 1, 5), QDate(2012, 1, 10), &problem);
    if (problem) return {QString::fromStdString(problem.reason())};
    QStringList texts;
    for (const marketdata::HistoryRow row : rows->rows)
        texts.append(QString::fromUtf8(row.date.data(), static_cast<qsizetype>(row.date.size())) + u' ' +
                     QString::fromUtf8(row.close.data(), static_cast<qsizetype>(row.close.size())));
    return texts;
}

QStringList read(const QString& html) { return read({html.toUtf8(), "text/html; charset=utf-8", true}); }

std::string joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

struct PageCase {
    const char* what;
    QString page;
    QStringList read;
};

// Rows put between the tenth and the sixth of a page, and what the page gives.
struct RowsCase {
    const char* what;
    QString rows;
    QStringList read;
};

}  // namespace

// Inside <svg> and <math> a self-closing tag ends itself, "<![CDATA[" is text up to "]]>",
// and a script, style or title holds no raw text. Before, SVG and MathML were read as
// HTML: a sparkline's <script/> in a note swallowed rows up to an ad's "</script>" two
// rows later (days lost for good) or made the page "not come whole", and CDATA holding
// table markup ended the price table and added its rows. The drawings and formulas stand in
// a row before the header: in the price table (a note after the header, a value) a drawing
// refuses the page, none of what the reader lays out whole (the last case), though it is cut
// the same.
TEST(HistoryPageStandard, SvgAndMathMlAreForeignContent) {
    const QString spark = QStringLiteral("<svg width=\"9\"><script href=\"/spark.js\"/></svg>");
    const QString ad = note(QStringLiteral("<script>var ad = '</td></tr>';</script>"));
    // The page with a title row holding 'title' before its header.
    const auto titled = [](const QString& title, const QString& rows, const QString& after = {}) {
        return page(rows, after).replace("<table>" + kHeader, "<table>" + note(title) + kHeader);
    };
    const PageCase cases[] = {
        {"a sparkline's script, an ad's script in the table", titled(spark, kTenth + kNinth + ad + kSixth), kThreeDays},
        {"a sparkline's script, a script after the table",
         titled(spark, kTenth + kNinth + kSixth, QStringLiteral("<script>var x = 1;</script>")), kThreeDays},
        {"a style that ends itself", titled("<svg><style/></svg>", kTenth + kNinth + kSixth), kThreeDays},
        {"a title that ends itself", titled("<svg><title/></svg>", kTenth + kNinth + kSixth), kThreeDays},
        {"MathML's style that ends itself", titled("<math><style/></math>", kTenth + kNinth + kSixth), kThreeDays},
        {"CDATA holding table markup",
         titled("Prices<svg><![CDATA[</td></tr></table><tr><td>11-Jan-12</td><td>999</td><td>999</td>"
                "<td>999</td><td>999</td><td>999</td></tr>]]></svg>",
                kTenth + kNinth + kSixth),
         kThreeDays},
        {"a formula and a drawing's HTML",
         titled(
             "<math><mi>x</mi><mo>=</mo><mn>1</mn></math><svg><foreignObject><div>Quelle</div></foreignObject></svg>",
             kTenth + kNinth + kSixth),
         kThreeDays},
        {"a drawing left open, the rows closed", titled("Prices<svg><g>", kTenth + kNinth + kSixth), kThreeDays},
        {"a drawing in a value",
         page(kTenth + dayWith("9-Jan-12", "11.00<svg><text x=\"1\">9</text></svg>") + kSixth),
         {"the element <svg> stands in or around the price table: the program does not lay it out"}},
    };
    for (const PageCase& c : cases) EXPECT_EQ(joined(read(c.page)), joined(c.read)) << c.what;
}

// A template's content is inert and an element with "hidden" is never shown: neither gives
// rows, nor is a table there a price table. Before, a template's row was stored as a day
// ("6-May-21" at 1.00), a template row with placeholders refused the page at every click, a
// template holding a sample table was a second price table, and a hidden row was stored.
TEST(HistoryPageStandard, ATemplatesContentAndWhatIsHiddenGiveNoRows) {
    const QString sample = "<table>" + kHeader + dayWith("11-Jan-12", "1.00") + "</table>";
    const PageCase cases[] = {
        {"a template's row between the rows",
         page(kTenth + "<template>" + dayWith("11-Jan-12", "1.00") + "</template>" + kNinth + kSixth), kThreeDays},
        {"a template's row of placeholders",
         page(kTenth + "<template><tr><td>{{date}}</td><td>{{open}}</td><td>{{high}}</td><td>{{low}}</td>"
                       "<td>{{close}}</td><td>{{volume}}</td></tr></template>" +
              kNinth + kSixth),
         kThreeDays},
        {"a template's sample price table before the page's", "<template>" + sample + "</template>" + page(kTenth + kNinth + kSixth),
         kThreeDays},
        {"a template's sample price table in a note", page(kTenth + note("<template>" + sample + "</template>") + kNinth + kSixth),
         kThreeDays},
        {"a hidden row", page(kTenth + "<tr hidden>" + dayWith("11-Jan-12", "1.00").mid(4) + kNinth + kSixth),
         kThreeDays},
        {"a hidden row group", page(kTenth + kNinth + "<tbody hidden>" + dayWith("11-Jan-12", "1.00") + "</tbody>" + kSixth),
         kThreeDays},
        {"a hidden cell", page(kTenth + "<tr><td>9-Jan-12</td><td hidden>9</td><td>1</td><td>2</td><td>1</td><td>11.00</td>"
                                        "<td>5</td></tr>" + kSixth),
         kThreeDays},
        {"a hidden price table beside the page's", "<div hidden>" + sample + "</div>" + page(kTenth + kNinth + kSixth),
         kThreeDays},
        {"a price table in noscript, which holds text while scripts run",
         "<noscript>" + sample + "</noscript>" + page(kTenth + kNinth + kSixth), kThreeDays},
    };
    for (const PageCase& c : cases) EXPECT_EQ(joined(read(c.page)), joined(c.read)) << c.what;
}

// A <table> start tag in a row or between rows ends the price table (a new table begins),
// and a drawing or formula left open in a cell takes the rows after it when their end
// tags are left out: the rows there are no rows of the price table, and where that leaves
// days outside it, the page is refused, naming the first. So is a header standing in one
// table and the rows in the next (a sticky header). Before, the reader took the rows
// after such a tag into the price table (10 days where a browser shows 5), and the sticky
// header gave no day without a word.
TEST(HistoryPageStandard, RowsTheStandardPutsOutsideThePriceTableAreNoPartOfIt) {
    const QString ninthOutside = QStringLiteral("the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5 stands outside the price table");
    const QString open = QStringLiteral("<tr><td>9-Jan-12<td>1<td>2<td>1<td>11.00<td>5<tr><td>6-Jan-12<td>1<td>2<td>1"
                                        "<td>10.90<td>5");
    const PageCase cases[] = {
        {"a table start tag between the rows", page(kTenth + "<table>" + kNinth + kSixth), {ninthOutside}},
        {"a table start tag in a row", page(kTenth + "<tr><table>" + kNinth + kSixth), {ninthOutside}},
        {"a drawing left open in a row's last cell, rows without end tags",
         page("<tr><td>10-Jan-12<td>1<td>2<td>1<td>11.40<td>5<svg><g>" + open),
         {ninthOutside}},
        {"a formula left open in a row's last cell, rows without end tags",
         page("<tr><td>10-Jan-12<td>1<td>2<td>1<td>11.40<td>5<math><mrow>" + open),
         {ninthOutside}},
        {"a drawing left open before a row's last cell",
         page("<tr><td>10-Jan-12<td>1<td>2<td>1<td>11.40<svg><g><td>5" + open),
         {ninthOutside}},
        {"the header in one table, the rows in the next",
         "<html><body><table>" + kHeader + "</table><table>" + kTenth + kNinth + kSixth + "</table></body></html>",
         {"the header of the price table stands in another table than its rows"}},
        {"a table of a day after the price table",
         page(kTenth + kNinth, "<table>" + kSixth + "</table>"),
         {"the row 6-Jan-12 | 1 | 2 | 1 | 10.90 | 5 stands outside the price table"}},
        {"a table of days with a header of its own after it",
         page(kTenth + kNinth + kSixth,
              "<table><tr><th>Date</th><th>Dividend</th></tr>"
              "<tr><td>5-Jan-12</td><td>1</td><td>2</td><td>1</td><td>9</td><td>5</td></tr></table>"),
         kThreeDays},
        // Read so before (a table before the price table was not looked at); a browser draws
        // the day above the price table, and the page does not give it.
        {"a table of a day before it",
         "<table>" + dayWith("11-Jan-12", "1.00") + "</table>" + page(kTenth + kNinth + kSixth),
         {"the row 11-Jan-12 | 1 | 2 | 1 | 1.00 | 5 stands outside the price table"}},
        {"a table of days before it, the price table holding none",
         "<table>" + kTenth + kNinth + "</table>" + page(""),
         {"the header of the price table stands in another table than its rows"}},
    };
    for (const PageCase& c : cases) EXPECT_EQ(joined(read(c.page)), joined(c.read)) << c.what;
}

// Every dated row a browser draws in the price table is read or refuses the page, wherever
// it stands (each kind as headless Chromium draws it): a row lined up with the header is a
// day above the header too (a browser draws the first thead first and the first tfoot last,
// so a header written after its rows stands above them, one in the foot below them); a row
// drawn beside a header whose cells span into its row does not line up and refuses the
// page, as does a table of days in the caption (drawn above the header), in a cell of a row
// before the header, or a "tr" of SVG there; a page whose price table gives no day while it
// draws dated rows (dividend lines alone, the days in a table before the header's) is
// refused naming the first. Before, each such row was dropped without a word: the page gave
// the other days, or none at all, and the update took it as nothing new.
TEST(HistoryPageStandard, EveryDatedRowOfThePriceTableIsReadOrRefusesThePage) {
    const QString headerSpanning =
        "<tr><th rowspan=\"2\">Date</th><th rowspan=\"2\">Open</th><th rowspan=\"2\">High</th>"
        "<th rowspan=\"2\">Low</th><th rowspan=\"2\">Close</th><th rowspan=\"2\">Volume</th></tr>";
    const auto table = [](const QString& rows) {
        return "<!DOCTYPE html><html><head><title>IBM</title></head><body><table>" + rows + "</table></body></html>";
    };
    const QString tenthOutside =
        QStringLiteral("the row 10-Jan-12 | 1 | 2 | 1 | 11.40 | 5 stands outside the price table");
    const QString svgTenth =
        QStringLiteral("<svg><tr><td>10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td>5</td></tr></svg>");
    const QString dividend = QStringLiteral("<tr><td>10-Jan-12</td><td colspan=\"5\">0.47 Dividend</td></tr>");
    const PageCase cases[] = {
        // Read: drawn lined up with the header.
        {"the header in a thead written after the rows",
         table("<tbody>" + kTenth + kNinth + kSixth + "</tbody><thead>" + kHeader + "</thead>"), kThreeDays},
        {"the header in a tfoot",
         table("<tfoot>" + kHeader + "</tfoot><tbody>" + kTenth + kNinth + kSixth + "</tbody>"), kThreeDays},
        {"the newest day in a tbody before the header's",
         table("<tbody>" + kTenth + "</tbody><tbody>" + kHeader + kNinth + kSixth + "</tbody>"), kThreeDays},
        {"the newest day before the header in its group", table(kTenth + kHeader + kNinth + kSixth), kThreeDays},
        {"the newest day in a thead after the header",
         table(kHeader + "<thead>" + kTenth + "</thead>" + kNinth + kSixth), kThreeDays},
        {"a title and a header's first row before the header",
         table("<tr><th colspan=\"6\">IBM</th></tr><tr><th>Date</th><th colspan=\"4\">Prices</th><th>Volume</th></tr>" +
               kHeader + kTenth + kNinth + kSixth),
         kThreeDays},
        // Refused, naming the row.
        {"every header cell over two rows: the newest day drawn beside the header",
         table(headerSpanning + kTenth + kNinth + kSixth),
         {"the row Date | Open | High | Low | Close | Volume | 10-Jan-12 cannot be read whole"}},
        {"a day before the header that does not line up with it",
         table("<tr><td colspan=\"2\">10-Jan-12</td><td>2</td><td>1</td><td>11.40</td><td>5</td></tr>" + kHeader +
               kNinth + kSixth),
         {"the row 10-Jan-12 | 2 | 1 | 11.40 | 5 cannot be read whole"}},
        {"a table of the newest day in the caption",
         table("<caption><table>" + kTenth + "</table></caption>" + kHeader + kNinth + kSixth),
         {tenthOutside}},
        {"a table of the newest day in a caption written after the rows",
         table(kHeader + kNinth + kSixth + "<caption><table>" + kTenth + "</table></caption>"),
         {tenthOutside}},
        {"a table of the newest day in a title row before the header",
         table("<tr><td colspan=\"6\"><table>" + kTenth + "</table></td></tr>" + kHeader + kNinth + kSixth),
         {tenthOutside}},
        {"a row of SVG in the caption",
         table("<caption>" + svgTenth + "</caption>" + kHeader + kNinth + kSixth),
         {tenthOutside}},
        {"the header in a thead after rows that do not line up with it",
         table("<tbody><tr><td>10-Jan-12</td><td>1</td><td>2</td><td>11.40</td><td>5</td></tr></tbody><thead>" +
               kHeader + "</thead>"),
         {"the row 10-Jan-12 | 1 | 2 | 11.40 | 5 cannot be read whole"}},
        // Refused: dated rows drawn, no day given.
        {"a price table of a dividend line alone",
         table(kHeader + dividend),
         {"the page draws the row 10-Jan-12 | 0.47 Dividend of a day, but its price table gives no day"}},
        {"a day of another shape in a table before the header's table",
         "<html><body><table><tr><td>IBM</td><td>10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td></tr>"
         "</table><table>" +
             kHeader + "</table></body></html>",
         {"the page draws the row IBM | 10-Jan-12 | 1 | 2 | 1 | 11.40 of a day, but its price table gives no day"}},
        {"a price table of the header alone gives nothing new", table(kHeader), {}},
    };
    for (const PageCase& c : cases) EXPECT_EQ(joined(read(c.page)), joined(c.read)) << c.what;
}

// A value or date a browser shows on more than one line (a <br>, or a block between two
// parts of its text) refuses the page, naming the row. Before, "1<br>10.55" was stored as
// 110.55.
TEST(HistoryPageStandard, AValueShownOnTwoLinesRefusesItsRow) {
    const auto refused = [](const QString& close) {
        return QStringList{"the row 9-Jan-12 | 1 | 2 | 1 | " + close + " | 5 cannot be read whole"};
    };
    const struct {
        const char* what;
        QString close;
        QStringList read;
    } cases[] = {
        {"a line break", "1<br>1.00", refused("1 1.00")},
        {"a division around it", "<div>11.00</div>", kThreeDays},
        {"a division inside it", "11<div>.00</div>", refused("11 .00")},
        {"two paragraphs", "<p>11</p><p>.00</p>", refused("11 .00")},
        {"preformatted, the line feed after <pre> left out", "<pre>\n11.00\n</pre>", kThreeDays},
        {"preformatted on two lines", "<pre>11\n.00</pre>", refused("11 .00")},
        {"a line break after it, nothing on its line", "11.00<br>", kThreeDays},
        {"an empty paragraph after it", "11.00<p></p>", kThreeDays},
        {"a line feed in plain text is a blank", "11\n.00", {"the value 11 .00 of 2012/01/09 is no number"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(read(page(kTenth + dayWith("9-Jan-12", c.close) + kSixth))), joined(c.read)) << c.what;
    EXPECT_EQ(read(page(kTenth + "<tr><td>9-Jan-12<br>x</td><td>1</td><td>2</td><td>1</td><td>11.00</td><td>5</td></tr>")),
              QStringList{"the row 9-Jan-12 x | 1 | 2 | 1 | 11.00 | 5 cannot be read whole"});
    // A note on lines of its own is passed over as every note.
    EXPECT_EQ(read(page(kTenth + note("Split<br>2 : 1") + kNinth + kSixth)), kThreeDays);
}

// A value is what its cell shows in a browser: a select's selected (else first) option,
// nothing a browser draws no glyph for (soft hyphen, zero-width space, word joiner,
// bidirectional marks, byte-order mark). A value so shown that is still no number refuses the
// page as before. Before, a select's options were glued (11.00999), so were the controls'
// texts to the value (11.009), "11.0&shy;0" was "no number", and the title of a row a drawing
// took made it a day standing outside the table. A button, text area, meter, progress bar,
// text field, drawing, formula or details beside a value were read as the value alone (their
// text none of the cell's); now each refuses the page, none of what the reader lays out whole
// (what the reader draws of them is HtmlTablesTest's), and so does a drawing in a note.
TEST(HistoryPageStandard, AValueIsWhatItsCellShows) {
    const auto ninthAt = [](const QString& close) {
        return QStringList{"2012/01/10 11.40", "2012/01/09 " + close, "2012/01/06 10.90"};
    };
    const auto element = [](const char* name) {
        return QStringList{
            QStringLiteral("the element %1 stands in or around the price table: the program does not lay it out")
                .arg(QLatin1String(name))};
    };
    const struct {
        const char* what;
        QString close;
        QStringList read;
    } cases[] = {
        {"a select", "<select><option>11.00<option>999</select>", kThreeDays},
        {"its selected option", "<select><option>11.00<option selected>999</select>", ninthAt("999")},
        {"a button beside it", "11.00<button>9</button>", element("<button>")},
        {"a text area, a meter, a progress bar",
         "11.00<textarea>9</textarea><meter value=\"9\">9</meter><progress>9</progress>", element("<textarea>")},
        {"a text field's value", "<input type=\"number\" value=\"9\">11.00", element("<input>")},
        {"a soft hyphen inside it", "11.0&shy;0", kThreeDays},
        {"a zero-width space, a byte-order mark, a word joiner, marks beside it",
         QStringLiteral("&#x200B;\u200E11.00\uFEFF&#x2060;&#x200F;"), kThreeDays},
        {"a drawing's title and script", "11.00<svg><title>9</title><script>8</script></svg>", element("<svg>")},
        {"a closed details beside it, its text and content", "11.00<details>9<p>8</p></details>", element("<details>")},
        {"a closed details' first summary", "<details>9<summary>11.00</summary><summary>8</summary></details>",
         element("<details>")},
        {"a formula's annotation", "<math><semantics><mn>11.00</mn><annotation>9</annotation></semantics></math>",
         element("<math>")},
        {"a button between its parts", "11<button>9</button>.00", element("<button>")},
        {"a select showing no number",
         "<select><option>n/a<option>11.00</select>",
         {"the value n/a of 2012/01/09 is no number"}},
        {"a comma a soft hyphen does not hide", "11&shy;,00", {"the value 11,00 of 2012/01/09 is no number"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(read(page(kTenth + dayWith("9-Jan-12", c.close) + kSixth))), joined(c.read)) << c.what;

    // A row a drawing left open took: its cells' text without the drawing's metadata (the
    // drawing, in a note after the header, refuses the page).
    const QString cells = QStringLiteral("<td>1</td><td>2</td><td>1</td><td>9</td><td>5</td></tr>");
    EXPECT_EQ(read(page(kTenth + kNinth + "<tr><td colspan=\"6\"><svg><tr><td><title>11-Jan-12</title></td>" + cells +
                        "</svg></td></tr>" + kSixth)),
              element("<svg>"));
    EXPECT_EQ(read(page(kTenth + kNinth + "<tr><td colspan=\"6\"><math><tr><td>11-Jan-12<style>x</style></td>" +
                        cells + "</math></td></tr>" + kSixth)),
              QStringList{"the row 11-Jan-12 | 1 | 2 | 1 | 9 | 5 stands outside the price table"});
}

// A ruby annotation (an rt in a ruby) is drawn above its base, no part of the line: the
// value is the base as a browser shows it. A ruby is laid out as a unit of its line, so in a
// right-to-left cell a value split by one is shown in another order and refuses the page.
// Before, the annotation joined the value: "<ruby>11<rt>1</rt></ruby>.00" was stored as
// 111.00, "<ruby>11.00<rt>9</rt></ruby>" as 11.009; and "<ruby>11<rt>1</rt></ruby>.00" in a
// cell of dir=rtl, which a browser shows 00.11, as 11.00.
TEST(HistoryPageStandard, ARubyAnnotationIsNoPartOfTheValue) {
    const struct {
        const char* close;
        QStringList read;
    } cases[] = {
        {"<ruby>11<rt>1</rt></ruby>.00", kThreeDays},
        {"<ruby>11.00<rt>9</rt></ruby>", kThreeDays},
        {"<ruby>11.00<rp>(</rp><rt>9</rt><rp>)</rp></ruby>", kThreeDays},
        {"<ruby><rt>11.00</rt></ruby>", {"the value \"\" of 2012/01/09 is no number"}},
        {"<span dir=rtl><ruby>11.00<rt>1</rt></ruby></span>", kThreeDays},
        {"<span dir=rtl><ruby>11<rt>1</rt></ruby>.00</span>",
         {"the value 11.00 of 9-Jan-12 is shown in another order: 00.11"}},
        {"<span dir=rtl><ruby>11<rt>1</rt>.00<rt>2</rt></ruby></span>",
         {"the value 11.00 of 9-Jan-12 is shown in another order: 00.11"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(read(page(kTenth + dayWith("9-Jan-12", c.close) + kSixth))), joined(c.read)) << c.close;
}

// Markup in the price table that browsers draw differently refuses the page, naming it and
// its row: what the row shows depends on the browser. An rtc (no element of today's
// standard: drawn in the line by Chromium, above it by an engine of CSS Ruby), an rt outside
// a ruby (in the line, or above it), an option outside a select with a label (Chromium draws
// the label, the rendering section its content), hidden="until-found" on a cell (Chromium
// draws it empty, CSS Containment with its content), on a row or row group (the rendering
// section collapses it, Chromium draws it) or on a column. Before, an rtc and every rt were
// taken for annotations, "<ruby>11.00<rtc>9</rtc></ruby>" (Chromium: 11.009) was stored as
// 11.00; a row with until-found, which Chromium draws whole, was lost; a cell with it was
// left out, and its row stored shifted.
TEST(HistoryPageStandard, MarkupBrowsersDrawDifferentlyRefusesThePageNamingIt) {
    const QString row = QStringLiteral("9-Jan-12 | 1 | 2 | 1 | 11.009 | 5");
    const RowsCase cases[] = {
        {"an rtc",
         dayWith("9-Jan-12", "<ruby>11.00<rtc>9</rtc></ruby>"),
         {"the price table holds <rtc> in the row " + row + ", which browsers draw differently"}},
        {"an rt outside a ruby",
         dayWith("9-Jan-12", "11.00<rt>9</rt>"),
         {"the price table holds <rt> in the row " + row + ", which browsers draw differently"}},
        {"an rt outside a ruby in the date",
         "<tr><td>9<rt>1</rt>-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.00</td><td>5</td></tr>",
         {"the price table holds <rt> in the row 91-Jan-12 | 1 | 2 | 1 | 11.00 | 5, which browsers draw "
          "differently"}},
        {"an option with a label",
         dayWith("9-Jan-12", "11.00<option label=\"9\"></option>"),
         {"the price table holds <option> in the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5, which browsers draw "
          "differently"}},
        {"a cell with until-found",
         "<tr><td>9-Jan-12</td><td>1</td><td hidden=\"until-found\">2</td><td>1</td><td>11.00</td><td>5</td></tr>",
         {"the price table holds <td hidden=\"until-found\"> in the row 9-Jan-12 | 1 | | 1 | 11.00 | 5, which "
          "browsers draw differently"}},
        {"a row with until-found",
         "<tr hidden=\"until-found\">" + kNinth.mid(4),
         {"the price table holds <tr hidden=\"until-found\"> in the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5, which "
          "browsers draw differently"}},
        {"a row group with until-found",
         "<tbody hidden=\"until-found\">" + kNinth + "</tbody>",
         {"the price table holds <tbody hidden=\"until-found\"> in the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5, "
          "which browsers draw differently"}},
        {"a column with until-found",
         "<col hidden=\"until-found\">" + kNinth,
         {"the price table holds <col hidden=\"until-found\">, which browsers draw differently"}},
        {"an rt in a note",
         note("Ex-dividend<rt>*</rt>"),
         {"the price table holds <rt> in the row Ex-dividend*, which browsers draw differently"}},
        {"an rtc that shows nothing", dayWith("9-Jan-12", "<ruby>11.00<rtc> </rtc></ruby>"), kThreeDays},
        {"an optgroup without a label", dayWith("9-Jan-12", "<optgroup>11.00</optgroup>"), kThreeDays},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(read(page(kTenth + c.rows + kSixth))), joined(c.read)) << c.what;
    // Before the price table's header, and in a table beside it, it changes nothing.
    EXPECT_EQ(read("<table><tr><td>1<rt>9</rt></td></tr></table><table><tr hidden=\"until-found\"><td colspan=\"6\">"
                   "Prices</td></tr>" +
                   kHeader + kTenth + kNinth + kSixth + "</table>"),
              kThreeDays);
}

// hidden="until-found" is no display: none: it skips the content of a box that CSS
// containment applies to (a block, a list item, a form control), and changes nothing of an
// inline element or a table (the rendering section gives it content-visibility: hidden). An
// element with "popover" is never shown (no popover is open while no script runs). An option
// or optgroup outside a select is a block, a line of its own. Before, "11.<span
// hidden=until-found>4</span>00", which a browser shows 11.400, was stored as 11.00, a price
// table in a table with until-found was not read, "11.<span popover>4</span>00", shown
// 11.00, was stored as 11.400, and "11.00<option>9</option>", shown on two lines, as 11.009.
TEST(HistoryPageStandard, UntilFoundAPopoverAndAnOptionAreDrawnAsTheRenderingSectionHasThem) {
    const struct {
        const char* what;
        QString page;
        QStringList read;
    } cases[] = {
        {"an inline element with until-found",
         page(kTenth + dayWith("9-Jan-12", "11.<span hidden=until-found>4</span>00") + kSixth),
         {"2012/01/10 11.40", "2012/01/09 11.400", "2012/01/06 10.90"}},
        {"a block with until-found in a value",
         page(kTenth + dayWith("9-Jan-12", "11.<div hidden=until-found>4</div>00") + kSixth),
         {"the row 9-Jan-12 | 1 | 2 | 1 | 11. 00 | 5 cannot be read whole"}},
        {"a block with until-found beside a value",
         page(kTenth + dayWith("9-Jan-12", "11.00<p hidden=until-found>4</p>") + kSixth), kThreeDays},
        {"a price table with until-found",
         page(kTenth + kNinth + kSixth).replace("<table>", "<table hidden=\"until-found\">"), kThreeDays},
        {"a price table in a block with until-found",
         "<div hidden=until-found>" + page(kTenth + kNinth + kSixth) + "</div>",
         {"no price table"}},
        {"a popover in a value", page(kTenth + dayWith("9-Jan-12", "11.<span popover>4</span>00") + kSixth),
         kThreeDays},
        {"an option outside a select",
         page(kTenth + dayWith("9-Jan-12", "11.00<option>9</option>") + kSixth),
         {"the row 9-Jan-12 | 1 | 2 | 1 | 11.00 9 | 5 cannot be read whole"}},
        {"an optgroup outside a select",
         page(kTenth + dayWith("9-Jan-12", "<optgroup>11.00</optgroup>9") + kSixth),
         {"the row 9-Jan-12 | 1 | 2 | 1 | 11.00 9 | 5 cannot be read whole"}},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(read(c.page)), joined(c.read)) << c.what;
}

// A date or value a browser shows with its characters in another order than the page writes
// them (the Unicode Bidirectional Algorithm's order under the rendering section's bdo, dir
// and bdi, and the explicit formatting characters) refuses the page, naming it as written and
// as shown: which of the two the service meant cannot be told. A right-to-left row moves a
// date's day behind its year and a sign behind its number, but not a plain number; marks and
// isolates that move no digit, and an override at a value's end, leave it as it stands. Before,
// the reader dropped the formatting characters and kept the page's order: <bdo dir=rtl>04.11
// </bdo> (shown 11.40) was stored as 4.11, below the day's low, "11.&#x202E;04" as 11.04
// where a browser shows 11.40.
TEST(HistoryPageStandard, ADateOrValueShownInAnotherOrderThanWrittenRefusesThePage) {
    const RowsCase cases[] = {
        {"a right-to-left override",
         dayWith("9-Jan-12", "<bdo dir=\"rtl\">00.11</bdo>"),
         {"the value 00.11 of 9-Jan-12 is shown in another order: 11.00"}},
        {"an override character inside it",
         dayWith("9-Jan-12", "11.&#x202E;04"),
         {"the value 11.04 of 9-Jan-12 is shown in another order: 11.40"}},
        {"an override character before it",
         dayWith("9-Jan-12", "&#x202E;00.11"),
         {"the value 00.11 of 9-Jan-12 is shown in another order: 11.00"}},
        {"a right-to-left mark between a digit and the point",
         dayWith("9-Jan-12", "11&#x200F;.00"),
         {"the value 11.00 of 9-Jan-12 is shown in another order: 1100."}},
        {"an override closed before the point",
         dayWith("9-Jan-12", "&#x202E;1&#x202C;1.00"),
         {"the value 11.00 of 9-Jan-12 is shown in another order: 1.001"}},
        {"a right-to-left row: the date",
         "<tr dir=\"rtl\">" + dayWith("9-Jan-12", "11.00").mid(4),
         {"the date 9-Jan-12 is shown in another order: Jan-12-9"}},
        {"a right-to-left cell: a sign",
         dayWith("9-Jan-12", "<span dir=\"rtl\">+11.00</span>"),
         {"the value +11.00 of 9-Jan-12 is shown in another order: 11.00+"}},
        {"an override at its end", dayWith("9-Jan-12", "11.00&#x202E;"), kThreeDays},
        {"an override closed at once", dayWith("9-Jan-12", "11.00&#x202E;&#x202C;"), kThreeDays},
        {"marks beside it and an isolate around it", dayWith("9-Jan-12", "&#x200F;&#x2067;11.00&#x2069;&#x200E;"),
         kThreeDays},
        {"a right-to-left mark after the point", dayWith("9-Jan-12", "11.&#x200F;00"), kThreeDays},
        {"right-to-left cells of plain numbers",
         "<tr><td>9-Jan-12</td><td dir=\"rtl\">1</td><td dir=\"rtl\">2</td><td dir=\"rtl\">1</td>"
         "<td dir=\"rtl\">11.00</td><td dir=\"rtl\">5,000</td></tr>",
         {"2012/01/10 11.40", "2012/01/09 11.00", "2012/01/06 10.90"}},
        {"an override in a dividend line's text",
         "<tr><td>9-Jan-12</td><td colspan=\"5\"><bdo dir=\"rtl\">"
         "dnediviD 74.0</bdo></td></tr>",
         {"the row 9-Jan-12 | dnediviD 74.0 cannot be read whole"}},
        {"an override in a note", note("<bdo dir=\"rtl\">etoN</bdo>"), {"2012/01/10 11.40", "2012/01/06 10.90"}},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(read(page(kTenth + c.rows + kSixth))), joined(c.read)) << c.what;
    // A price table whose rows are right to left: its first day's date is shown "Jan-12-10".
    EXPECT_EQ(read(QStringLiteral("<html dir=\"rtl\"><body><table>") + kHeader + kTenth + kNinth + "</table>"),
              QStringList{"the date 10-Jan-12 is shown in another order: Jan-12-10"});
    // A later <body dir> gives its direction to the rows before it, as a browser shows them.
    EXPECT_EQ(read(page(kTenth + kNinth + kSixth, "<body dir=\"rtl\">")),
              QStringList{"the date 10-Jan-12 is shown in another order: Jan-12-10"});
    // A row a drawing took that a browser shows as a day: a day outside the price table.
    const QString cells = QStringLiteral("<td>1</td><td>2</td><td>1</td><td>9</td><td>5</td></tr>");
    EXPECT_EQ(read(page(kTenth + kNinth + "<tr><td colspan=\"6\"><svg><tr><td>&#x202E;21-naJ-11</td>" + cells +
                        "</svg></td></tr>" + kSixth)),
              QStringList{"the row 11-Jan-12 | 1 | 2 | 1 | 9 | 5 stands outside the price table"});
}

// Each row is read as the standard's table processing model lays the table out in its grid
// of slots: a header cell names the slot it begins in (the rest of its colspan is no named
// column), each value is the cell covering its column's slot, a cell spanning rows fills
// the slots below it (a rowspan of 0 to its row group's end) and a row group ends every
// span. So a row is read as a browser shows it: a date over a dividend row makes that row
// a dividend line, a value over the next day is that day's value too. A row whose cells
// all span into it from above shows no day of its own and is passed over. A row is read only
// where it lines up with the header cell for cell: a cell of it begins at the first slot of
// each header cell, no other cell of it holds text (within the header or beyond it); a
// value under two price columns, a cell the row lacks or holds too many, cells overlapping
// under a column: the row cannot be read whole. Before, cells were matched to the header by
// their place in the row: a value over the next day shifted that day's values (its low
// stored as its high), and an "Adj Close" over two slots or a date over a dividend row
// refused the page; then, for a while, a row whose six columns' slots held cells was read
// whatever cell it lacked or held too many.
TEST(HistoryPageStandard, RowsAreReadAsTheGridOfSlotsLaysThemOut) {
    // Each row read as "date open high low close volume", or why the page is refused.
    const auto values = [](const QString& html) {
        const auto rows = marketdata::readHistoryPage({html.toUtf8(), "text/html; charset=utf-8", true});
        if (!rows) return QStringList{"no price table"};
        if (rows->refusal) return QStringList{QString::fromStdString(rows->refusal.reason())};
        QStringList texts;
        for (const marketdata::HistoryRow row : rows->rows) {
            QStringList fields;
            for (const std::string_view field : {row.date, row.open, row.high, row.low, row.close, row.volume})
                fields.append(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())));
            texts.append(fields.join(u' '));
        }
        return texts;
    };
    const auto tableOf = [](const QString& header, const QString& rows) {
        return "<!DOCTYPE html><html><body><table>" + header + rows + "</table></body></html>";
    };
    const QString sevenColumns =
        "<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close*</th><th>Volume</th>"
        "<th colspan=\"2\">Adj Close*</th></tr>";
    const QString tenthAndChange =
        "<tr><td>10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td>5</td><td>11.30</td><td>+1%</td></tr>";
    const QString ninthAndChange =
        "<tr><td>9-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.00</td><td>5</td><td>10.90</td><td>-2%</td></tr>";
    const QStringList tenthAndNinth = {"2012/01/10 1 2 1 11.40 5", "2012/01/09 1 2 1 11.00 5"};
    const QString adjustedHeader = QString(kHeader).replace("</tr>", "<th>Adj Close*</th></tr>");
    // The day's row with a cell after its volume holding 'text'.
    const auto withAdjusted = [](const QString& day, const QString& text, const QString& attributes = {}) {
        return QString(day).replace("</tr>", "<td" + attributes + ">" + text + "</td></tr>");
    };
    const QStringList threeDays = tenthAndNinth + QStringList{"2012/01/06 1 2 1 10.90 5"};
    const QString notWhole = QStringLiteral(" cannot be read whole");
    const QString closeOverTwo =
        "<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th colspan=\"2\">Close</th><th>Volume</th></tr>";
    // A row a cell spans into from above is read only where its values make a possible day
    // (the low at most, the high at least every price): the tenth and the ninth of these
    // pages do (kTenth's "1 2 1 11.40", its close above its high, does not).
    const QString possibleTenth =
        "<tr><td>10-Jan-12</td><td>11</td><td>12</td><td>10</td><td>11.40</td><td>5</td></tr>";
    const PageCase cases[] = {
        {"the close's name over two slots, the row with an empty cell under its second: the close is the slot it "
         "begins in",
         tableOf(closeOverTwo,
                 "<tr><td>10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td></td><td>5</td></tr>"),
         {"2012/01/10 1 2 1 11.40 5"}},
        {"a date over a dividend row",
         page("<tr><td rowspan=\"2\">10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td>5</td></tr>"
              "<tr><td colspan=\"5\">0.47 Dividend</td></tr>" +
              kNinth + kSixth),
         threeDays},
        {"a date over a split row, the adjusted close over two slots",
         tableOf(sevenColumns,
                 "<tr><td rowspan=\"2\">10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td>"
                 "<td>5</td><td>11.30</td></tr><tr><td colspan=\"7\">2 : 1 Stock Split</td>"
                 "</tr>" +
                     withAdjusted(kNinth, "10.90")),
         tenthAndNinth},
        {"a high over the next day",
         page("<tr><td>10-Jan-12</td><td>11</td><td rowspan=\"2\">12.5</td><td>10</td><td>11.40</td><td>5</td></tr>"
              "<tr><td>9-Jan-12</td><td>11.1</td><td>10.9</td><td>11.00</td><td>6</td></tr>"),
         {"2012/01/10 11 12.5 10 11.40 5", "2012/01/09 11.1 12.5 10.9 11.00 6"}},
        // Read so before; its values make no possible day (the close above the high), and
        // which of its cells the row lacks cannot be told.
        {"a high over the next day, the next day's close above it",
         page("<tr><td>10-Jan-12</td><td>1</td><td rowspan=\"2\">2.5</td><td>1</td><td>11.40</td><td>5</td></tr>"
              "<tr><td>9-Jan-12</td><td>1.1</td><td>1.2</td><td>11.00</td><td>6</td></tr>"),
         {"the row 9-Jan-12 | 1.1 | 2.5 | 1.2 | 11.00 | 6, into which a cell of a row above spans, makes no possible "
          "day"}},
        {"a volume to its row group's end, the next group with its own",
         page("<tbody><tr><td>10-Jan-12</td><td>11</td><td>12</td><td>10</td><td>11.40</td><td rowspan=\"0\">7</td>"
              "</tr><tr><td>9-Jan-12</td><td>10.9</td><td>11.1</td><td>10.8</td><td>11.00</td></tr></tbody><tbody>" +
              kSixth + "</tbody>"),
         {"2012/01/10 11 12 10 11.40 7", "2012/01/09 10.9 11.1 10.8 11.00 7", "2012/01/06 1 2 1 10.90 5"}},
        {"a header of two rows",
         tableOf("<tr><th rowspan=\"2\">Date</th><th colspan=\"4\">Prices</th><th rowspan=\"2\">Volume</th></tr>"
                 "<tr><th>Open</th><th>High</th><th>Low</th><th>Close</th></tr>",
                 kTenth + kNinth),
         {"2012/01/10 1 2 1 11.40 5", "2012/01/09 1 2 1 11.00 5"}},
        {"a row whose cells all span into it from above",
         page("<tr><td rowspan=\"2\">10-Jan-12</td><td rowspan=\"2\">1</td><td rowspan=\"2\">2</td>"
              "<td rowspan=\"2\">1</td><td rowspan=\"2\">11.40</td><td rowspan=\"2\">5</td></tr><tr></tr>" +
              kNinth),
         {"2012/01/10 1 2 1 11.40 5", "2012/01/09 1 2 1 11.00 5"}},
        {"a value under two price columns",
         page(kTenth + "<tr><td>9-Jan-12</td><td colspan=\"2\">1</td><td>1</td><td>11.00</td><td>5</td></tr>"),
         {"the row 9-Jan-12 | 1 | 1 | 11.00 | 5" + notWhole}},
        {"cells overlapping under a price column",
         page("<tr><td>10-Jan-12</td><td>1</td><td rowspan=\"2\">2</td><td>1</td><td>11.40</td><td>5</td></tr>"
              "<tr><td>9-Jan-12</td><td colspan=\"2\">1</td><td>1</td><td>11.00</td><td>5</td></tr>"),
         {"the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5" + notWhole}},
        {"a row group ends the date's span: the next group's row lacks its date",
         page("<tbody><tr><td rowspan=\"2\">10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td>5</td></tr>"
              "</tbody><tbody><tr><td>1</td><td>2</td><td>1</td><td>11.00</td><td>5</td></tr></tbody>"),
         {"the row 1 | 2 | 1 | 11.00 | 5" + notWhole}},
        // Rows of another width than the header that line up with it: an empty cell after
        // the last, a last cell over more slots than the header's.
        {"an Adj Close over two slots, the rows without a change beside it",
         tableOf(sevenColumns, withAdjusted(kTenth, "11.30") + withAdjusted(kNinth, "10.90")), tenthAndNinth},
        {"the rows' Adj Close over two slots",
         tableOf(adjustedHeader,
                 withAdjusted(kTenth, "11.30", " colspan=\"2\"") + withAdjusted(kNinth, "10.90", " colspan=\"2\"")),
         tenthAndNinth},
        {"an empty cell after each row's last", page(withAdjusted(kTenth, "") + withAdjusted(kNinth, "")),
         tenthAndNinth},
        {"an empty header cell after the last column, the rows with an empty cell there",
         tableOf(QString(kHeader).replace("</tr>", "<th></th></tr>"),
                 withAdjusted(kTenth, "") + withAdjusted(kNinth, "")),
         tenthAndNinth},
        {"an empty header cell between the close and the volume, the rows with an empty cell there",
         tableOf(QString(kHeader).replace("<th>Volume", "<th></th><th>Volume"),
                 QString(kTenth + kNinth).replace("<td>5</td>", "<td></td><td>5</td>")),
         tenthAndNinth},
        {"a volume over its slot and one after the header's",
         page(kTenth + QString(kNinth).replace("<td>5</td>", "<td colspan=\"2\">5</td>")), tenthAndNinth},
        {"the header's Adj Close spanning into the first day, which leaves its slot free",
         tableOf(QString(kHeader).replace("</tr>", "<th rowspan=\"2\">Adj Close*</th></tr>"),
                 possibleTenth + withAdjusted(kNinth, "10.90")),
         {"2012/01/10 11 12 10 11.40 5", "2012/01/09 1 2 1 11.00 5"}},
        {"a high over the next day, the rows with an empty cell after their last",
         page("<tr><td>10-Jan-12</td><td>11</td><td rowspan=\"2\">12.5</td><td>10</td><td>11.40</td><td>5</td><td>"
              "</td></tr><tr><td>9-Jan-12</td><td>11.1</td><td>10.9</td><td>11.00</td><td>6</td><td></td></tr>"),
         {"2012/01/10 11 12.5 10 11.40 5", "2012/01/09 11.1 12.5 10.9 11.00 6"}},
        // Rows that do not line up with the header: a row a cell from above pushes out to the
        // right (a browser shows its open under the high ... and its volume after the
        // columns), a value reaching into another header cell's slots, a row without a cell
        // the header has or with a cell of text the header has none for.
        {"a high over the next day, which keeps all its cells",
         page("<tr><td>10-Jan-12</td><td>1</td><td rowspan=\"2\">2.5</td><td>1</td><td>11.40</td><td>5</td></tr>" +
              kNinth),
         {"the row 9-Jan-12 | 1 | 2.5 | 2 | 1 | 11.00 | 5" + notWhole}},
        {"an Adj Close over the volume's slot too",
         tableOf("<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close</th><th>Adj Close*</th>"
                 "<th>Volume</th></tr>",
                 "<tr><td>10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td colspan=\"2\">11.30</td>"
                 "<td>5</td></tr>"),
         {"the row 10-Jan-12 | 1 | 2 | 1 | 11.40 | 11.30 | 5" + notWhole}},
        {"a volume over an empty header cell's slot too",
         tableOf(QString(kHeader).replace("</tr>", "<th></th></tr>"),
                 withAdjusted(kTenth, "") + QString(kNinth).replace("<td>5</td>", "<td colspan=\"2\">5</td>")),
         {"the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5" + notWhole}},
        {"an Adj Close over two slots, the rows with a change beside it",
         tableOf(sevenColumns, tenthAndChange + ninthAndChange),
         {"the row 10-Jan-12 | 1 | 2 | 1 | 11.40 | 5 | 11.30 | +1%" + notWhole}},
        {"the close's name over two slots, the row with a change under its second",
         tableOf(closeOverTwo,
                 "<tr><td>10-Jan-12</td><td>1</td><td>2</td><td>1</td><td>11.40</td><td>+1%</td><td>5</td></tr>"),
         {"the row 10-Jan-12 | 1 | 2 | 1 | 11.40 | +1% | 5" + notWhole}},
        {"an empty header cell after the last column that the rows lack",
         tableOf(QString(kHeader).replace("</tr>", "<th></th></tr>"), kTenth + kNinth),
         {"the row 10-Jan-12 | 1 | 2 | 1 | 11.40 | 5" + notWhole}},
        {"a row without its Adj Close",
         tableOf(adjustedHeader, withAdjusted(kTenth, "11.30") + kNinth),
         {"the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5" + notWhole}},
        {"the header's Adj Close spanning into the first day: its own adjusted close pushed after the columns",
         tableOf(QString(kHeader).replace("</tr>", "<th rowspan=\"2\">Adj Close*</th></tr>"),
                 withAdjusted(kTenth, "11.30") + withAdjusted(kNinth, "10.90")),
         {"the row 10-Jan-12 | 1 | 2 | 1 | 11.40 | 5 | Adj Close* | 11.30" + notWhole}},
        {"a volume over the next day, which keeps all its cells: its own pushed under the empty header cell after "
         "the last column",
         tableOf(QString(adjustedHeader).replace("</tr>", "<th></th></tr>"),
                 withAdjusted(withAdjusted(kTenth, "11.30"), "").replace("<td>5</td>", "<td rowspan=\"2\">5</td>") +
                     withAdjusted(withAdjusted(kNinth, "10.90"), "")),
         {"the row 9-Jan-12 | 1 | 2 | 1 | 11.00 | 5 | 5 | 10.90 |" + notWhole}},
    };
    for (const PageCase& c : cases) EXPECT_EQ(joined(values(c.page)), joined(c.read)) << c.what;
}

// The answer's bytes are decoded as a browser decodes them: a byte-order mark, then the
// answer's charset, then the page's own <meta> (in its first 1024 bytes, or met later while
// the encoding is still a guess: the page is read again in it), then windows-1252, each
// label as the encoding standard maps it; an invalid UTF-8 sequence becomes U+FFFD where it
// stands. NUL is dropped from text as the tree construction drops it. Before, "110\0.55" was
// no number, and a UTF-8 page naming its encoding in a <meta> was read as windows-1252 once
// a stray byte stood anywhere in it ("Â 119.55").
TEST(HistoryPageStandard, TheAnswerIsDecodedAsABrowserDecodesIt) {
    const QByteArray nbsp = "\xC2\xA0";
    const QByteArray utf8 = page(kTenth + kNinth + kSixth).toUtf8();
    const QByteArray spaced = QByteArray(utf8).replace(">11.40<", ">" + nbsp + "11.40" + nbsp + "<") +
                              "<p>\xFF</p>";  // one byte that is no UTF-8
    const QByteArray latin = QByteArray(utf8).replace(">11.40<", ">\xA0" "11.40\xA0<");
    const QByteArray meta = "<meta charset=\"utf-8\">";
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : page(kTenth + kNinth + kSixth)) {
        utf16 += static_cast<char>(c.unicode() & 0xFF);
        utf16 += static_cast<char>(c.unicode() >> 8);
    }
    const struct {
        const char* what;
        QByteArray body;
        QByteArray contentType;
        QStringList read;
    } cases[] = {
        {"NUL in a value", page(kTenth + dayWith("9-Jan-12", QStringLiteral("11") + QChar(0) + ".00") + kSixth).toUtf8(),
         "text/html; charset=utf-8", kThreeDays},
        {"UTF-8 named by the page, a stray byte in its foot", QByteArray(spaced).replace("<head>", "<head>" + meta),
         "text/html", kThreeDays},
        {"UTF-8 named by the answer, a stray byte in its foot", spaced, "text/html; charset=UTF-8", kThreeDays},
        {"UTF-8 named nowhere: windows-1252", spaced, "text/html",
         {"the value \xC3\x82\xC2\xA0" "11.40\xC3\x82 of 2012/01/10 is no number"}},
        {"a <meta> after the first 1024 bytes, read again in it",
         QByteArray(spaced).replace("<head>", "<head><!-- " + QByteArray(1100, 'x') + " -->" + meta), "text/html",
         kThreeDays},
        {"the answer's charset outweighs the page's <meta>",
         QByteArray(spaced).replace("<head>", "<head><meta charset=\"windows-1252\">"), "text/html;charset=\"utf-8\"",
         kThreeDays},
        {"ISO-8859-1 is windows-1252", latin, "text/html; charset=ISO-8859-1", kThreeDays},
        {"so is \"us-ascii\"", latin, "text/html; charset=us-ascii", kThreeDays},
        {"UTF-16 by its byte-order mark", utf16, "text/html; charset=utf-8", kThreeDays},
        {"an invalid byte inside a value",
         QByteArray(utf8).replace(">11.00<", ">11.\xE2\x82" "00<"), "text/html; charset=utf-8",
         {"the value 11.\xEF\xBF\xBD" "00 of 2012/01/09 is no number"}},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(read({c.body, c.contentType, true})), joined(c.read)) << c.what;
}

// A reading the user cancels stops and gives nothing: at once when the cancel came before,
// and when it comes during the reading (the reader looks at it every 64 Ki characters of
// every step), never a part of the rows.
TEST(HistoryPageStandard, ACancelledReadingGivesNothing) {
    marketdata::HistoryPageAnswer big{page(kTenth + kNinth + kSixth).toUtf8(), "text/html; charset=utf-8", true};
    big.body.replace("</table>", "</table>" + QByteArray("<p>&amp;&lt;x</p>").repeated(400000));
    std::atomic<bool> cancelled{true};
    EXPECT_FALSE(marketdata::readHistoryPage(big, &cancelled));
    cancelled = false;
    ASSERT_EQ(read(big), kThreeDays);
    std::thread cancel([&cancelled] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        cancelled = true;
    });
    for (;;) {
        const auto rows = marketdata::readHistoryPage(big, &cancelled);
        if (!rows) break;
        EXPECT_EQ(rows->rows.size(), 3u);
        EXPECT_FALSE(rows->refusal);
    }
    cancel.join();
}

// A cancel while the rows of a long table are handed on stops them, too: no more than the
// rows between two looks come, and the reading says it was cancelled.
TEST(HistoryPageStandard, ACancelWhileTheRowsAreHandedOnStopsThem) {
    const marketdata::HistoryPageAnswer answer{page(kTenth.repeated(5000)).toUtf8(), "text/html; charset=utf-8",
                                               true};
    std::atomic<bool> cancelled{false};
    int rows = 0;
    const marketdata::PriceTableReading reading = marketdata::readPriceTable(
        answer,
        [&](const marketdata::PriceTableColumns&, const marketdata::PriceTableRowCells&) {
            ++rows;
            cancelled = true;
            return true;
        },
        &cancelled);
    EXPECT_TRUE(reading.cancelled);
    EXPECT_GE(rows, 1);
    EXPECT_LE(rows, 1024);
}

// Markup left open 10,000 times over before the price table is read to its end, whatever
// it opens: what nests beyond the depth of any page a browser shows whole is refused, what
// the standard closes as it comes (a table in a table, a link in a link, a select in a
// select) leaves the page's table as it stands. How the cost grows with such a page is the
// benchmark's (BM_ReadHistoryPage); here each is read within the test's own run, untimed.
TEST(HistoryPageStandard, MarkupLeftOpenTenThousandTimesIsReadToItsEnd) {
    const QString tooDeep = QStringLiteral("the page nests its elements deeper than any price page");
    const QString days = page(kTenth + kNinth + kSixth);
    const struct {
        const char* open;
        QStringList read;
    } cases[] = {
        {"<span>", {tooDeep}},
        {"<b>", {tooDeep}},
        {"<svg>", {tooDeep}},
        {"<math>", {tooDeep}},
        {"<svg><g>", {tooDeep}},
        {"<template>", {tooDeep}},
        {"<table><tr><td>", {tooDeep}},
        {"<table>", kThreeDays},
        {"<a>", kThreeDays},
        {"<nobr>", kThreeDays},
        {"<select>", kThreeDays},
        {"<p>", kThreeDays},
        // A list item (its marker) around the table: none of what the reader lays out whole.
        {"<li>", {"the element <li> stands in or around the price table: the program does not lay it out"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(read(QString::fromLatin1(c.open).repeated(10000) + days)), joined(c.read)) << c.open;
}

// A long price table comes whole and in its order: each row's cells as the page holds them,
// however many rows are kept before they are handed on.
TEST(HistoryPageStandard, EveryRowOfALongTableIsHandedOnAsItStands) {
    QString rows;
    QStringList expected;
    QDate day(2012, 1, 10);
    for (int k = 0; k < 20000; ++k, day = day.addDays(-1)) {
        const QString date = QLocale::c().toString(day, QStringLiteral("d-MMM-yy"));
        const QString close = QString::number(k) + (k % 7 == 0 ? QStringLiteral(".5") : QString());
        rows += dayWith(date, k % 11 == 0 ? QString() : close);
        expected.append(date + u'|' + (k % 11 == 0 ? QString() : close));
    }
    QStringList read;
    const marketdata::PriceTableReading reading = marketdata::readPriceTable(
        {page(rows).toUtf8(), "text/html; charset=utf-8", true},
        [&read](const marketdata::PriceTableColumns& columns, const marketdata::PriceTableRowCells& row) {
            EXPECT_EQ(columns.rows, 20000u);
            read.append(row.texts.value(0) + u'|' + row.texts.value(4));
            return true;
        });
    EXPECT_TRUE(reading.found);
    EXPECT_FALSE(reading.refusal);
    EXPECT_EQ(read, expected);
}

// The page's style sheets are not read, and a style attribute is read only as far as its
// declarations are on the list of what cannot hide, move, cover, shrink or add text
// (alignment, a font's weight, style and family, a readable size, wrapping, an underline,
// colours): any other declaration on the price table, a row group, a row, a column, a cell,
// an element in a cell, or an element around the table refuses the page naming the element
// and the declaration, and so does one a browser's CSS reads otherwise than the reader could
// (a string ended by a CR or FF written as a reference). Before, declarations judged by a
// table of what may hide were kept where Chromium still hides, covers or adds a digit with
// them (opacity or zoom nested deep, a relative position under the cell's background, a
// coloured line through the text, a border, border-image or padding with a background over
// the row above, quotes on a q, a list item's marker), and "font-family:'&#13;;display:none"
// hid a digit the page was stored with. A row with style="display:none" was stored before
// styles were read at all.
TEST(HistoryPageStandard, AStyleNotOnTheListOfWhatCannotHideRefusesThePage) {
    const QString styled = QStringLiteral("the price table is drawn with a style the program does not read: ");
    const QString closeOfNinth = QStringLiteral("11.<span style=\"%1\">9</span>00");
    const auto ninthWith = [&](const QString& style) {
        return page(kTenth + dayWith("9-Jan-12", closeOfNinth.arg(style)) + kSixth);
    };
    const struct {
        const char* what;
        QString page;
        QString refusal;  // empty: the three days are read
    } cases[] = {
        {"a row not displayed", page(kTenth + QString(kNinth).replace("<tr>", "<tr style=\"display:none\">") + kSixth),
         "<tr style=\"display:none\">"},
        {"a collapsed row",
         page(kTenth + QString(kNinth).replace("<tr>", "<tr style=\"VISIBILITY: Collapse\">") + kSixth),
         "<tr style=\"VISIBILITY: Collapse\">"},
        {"a digit of no size", ninthWith("font-size:0"), "<span style=\"font-size:0\">"},
        {"a digit too small to read", ninthWith("font-size:5px"), "<span style=\"font-size:5px\">"},
        {"a digit of a smaller relative size, which nests without end", ninthWith("font-size:.5em"),
         "<span style=\"font-size:.5em\">"},
        {"a hidden digit after a colour",
         page(kTenth + dayWith("9-Jan-12", "11.0<b style=\"color:red;visibility:hidden\">9</b>0") + kSixth),
         "<b style=\"visibility:hidden\">"},
        {"a floated part", page(kTenth + dayWith("9-Jan-12", "<span style=\"float:right\">11</span>.00") + kSixth),
         "<span style=\"float:right\">"},
        {"a reversed flex box",
         page(kTenth +
              dayWith("9-Jan-12",
                      "<div style=\"display:flex;flex-direction:row-reverse\">"
                      "<span>00</span><span>11.</span></div>") +
              kSixth),
         "<div style=\"display:flex\">"},
        {"an overridden cell",
         page(kTenth +
              "<tr><td>9-Jan-12</td><td>1</td><td>2</td><td>1</td>"
              "<td style=\"direction:rtl;unicode-bidi:bidi-override\">00.11</td><td>5</td></tr>" +
              kSixth),
         "<td style=\"direction:rtl\">"},
        {"nested opacity",
         page(kTenth + dayWith("9-Jan-12", "11.<span style=\"opacity:.5\"><b style=\"opacity:.5\">9</b></span>00") +
              kSixth),
         "<span style=\"opacity:.5\">"},
        {"a zoom", ninthWith("zoom:.5"), "<span style=\"zoom:.5\">"},
        {"a digit under the cell's background", ninthWith("position:relative;z-index:-1"),
         "<span style=\"position:relative\">"},
        {"a line through in white", ninthWith("text-decoration:line-through #fff 3em"),
         "<span style=\"text-decoration:line-through #fff 3em\">"},
        {"a border over the row above",
         page(kTenth +
              QString(kNinth).replace("<td>11.00", "<td style=\"border-top:40px solid;background:#fff\">11.00") +
              kSixth),
         "<td style=\"border-top:40px solid\">"},
        {"a border image", ninthWith("border-image:url(x.png) 30"), "<span style=\"border-image:url(x.png) 30\">"},
        {"padding with a background",
         page(kTenth + QString(kNinth).replace("<tr>", "<tr style=\"background:#fff;padding-top:40px\">") + kSixth),
         "<tr style=\"padding-top:40px\">"},
        {"quotes on a q", page(kTenth + dayWith("9-Jan-12", "<q style=\"quotes:'9' ''\"></q>11.00") + kSixth),
         "<q style=\"quotes:'9' ''\">"},
        {"a list item's marker",
         page(kTenth + dayWith("9-Jan-12", "<li style=\"list-style:inside '9'\">11.00</li>") + kSixth),
         "<li style=\"list-style:inside '9'\">"},
        {"a value the reader cannot know", ninthWith("font-size:var(--s)"), "<span style=\"font-size:var(--s)\">"},
        {"a size it cannot know", ninthWith("font-size:calc(1em - 16px)"),
         "<span style=\"font-size:calc(1em - 16px)\">"},
        {"a table body of no height",
         "<html><body><table>" + kHeader + "<tbody style=\"height:0;overflow:hidden\">" + kTenth + kNinth + kSixth +
             "</tbody></table></body></html>",
         "<tbody style=\"height:0\">"},
        {"a column collapsed",
         "<html><body><table><col style=\"visibility:collapse\">" + kHeader + kTenth + kNinth + kSixth +
             "</table></body></html>",
         "<col style=\"visibility:collapse\">"},
        {"a turned table",
         page(kTenth + kNinth + kSixth).replace("<table>", "<table style=\"transform:rotate(180deg)\">"),
         "<table style=\"transform:rotate(180deg)\">"},
        {"a div around it not displayed",
         page(kTenth + kNinth + kSixth).replace("<table>", "<div style=\"display:none\"><table>"),
         "<div style=\"display:none\">"},
        {"a wrapper that places the table",
         page(kTenth + kNinth + kSixth).replace("<table>", "<div style=\"margin:0 auto\"><table>"),
         "<div style=\"margin:0 auto\">"},
        {"a later body", page(kTenth + kNinth + kSixth, "<body style=\"display:none\">"),
         "<body style=\"display:none\">"},
        {"a hidden element's style, which shows it",
         page(kTenth + dayWith("9-Jan-12", "11.00<span hidden style=\"display:block\">9</span>") + kSixth),
         "<span style=\"display:block\">"},
        {"a script shown",
         page(kTenth + dayWith("9-Jan-12", "11.00<script style=\"display:inline\">9</script>") + kSixth),
         "<script style=\"display:inline\">"},
        {"a drawing's text hidden",
         page(kTenth + dayWith("9-Jan-12", "11.00<svg><text style=\"display:none\">9</text></svg>") + kSixth),
         "<text style=\"display:none\">"},
        // CSS Syntax's preprocessing: "&#13;" and "&#12;" end a string, and "\73" before
        // "&#13;&#10;" is an "s", so a browser hides the digit.
        {"a string ended by a CR", ninthWith("font-family:'&#13;;display:none"), "<span style=\"font-family:'\">"},
        {"a string ended by a FF", ninthWith("font-family:'&#12;;display:none"), "<span style=\"font-family:'\">"},
        {"an escape before CR LF", ninthWith("di\\73&#13;&#10;play:none"), "<span style=\"di\\73 play:none\">"},
        {"what only aligns, weighs, names the font, sizes it readably, wraps and underlines",
         page("<tr style=\"text-align:right\">" + kTenth.mid(4) +
              "<tr><td style=\"text-align:right;font-weight:bold;font-family:Arial, sans-serif\">9-Jan-12</td>"
              "<td style=\"font-size:9pt\">1</td><td style=\"white-space:nowrap;vertical-align:top\">2</td>"
              "<td style=\"font-style:italic\">1</td><td><a href=\"x\" style=\"text-decoration:none\">11.00</a></td>"
              "<td style=\"font-size:larger;font-weight:400 !important\">5</td></tr>" +
              kSixth),
         {}},
        {"a custom property, an empty value, a statement that is no declaration",
         page(kTenth + QString(kNinth).replace("<tr>", "<tr style=\"--hide:none; text-align: ; x{y}; z\">") + kSixth),
         {}},
        {"a style outside the price table",
         "<html><body><p style=\"display:none\">x</p><table><tr><td style=\"float:left\">ad</td></tr></table>"
         "<table>" +
             kHeader + kTenth + kNinth + kSixth + "</table></body></html>",
         {}},
        {"a style of a hidden element in a cell that keeps it hidden",
         page(kTenth + dayWith("9-Jan-12", "11.00<span hidden style=\"font-weight:bold\">9</span>") + kSixth),
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(read(c.page)), joined(c.refusal.isEmpty() ? kThreeDays : QStringList{styled + c.refusal}))
            << c.what;
}

// A declarative shadow root (a template with shadowrootmode "open" or "closed", in any letter
// case, on an element that may host one: a valid shadow host name, none hosted yet) is drawn
// in place of its host's children (a slot draws them); the reader does not lay that tree out.
// One in the price table's header row or the rows after it, or around the table (the body, a
// div), refuses the page naming its host; one elsewhere changes nothing, nor does a template
// that is no shadow root (the old "shadowroot" attribute, another value, on a cell, a row or
// an element that hosts none), whose content is inert; a table in a shadow tree is no table of
// the page. Before, every such template was inert and the host's children read: "<span>
// <template shadowrootmode=open>9</template>11.00</span>", which Chromium draws 9, was stored
// as 11.00, and a shadow root on the body (which draws no table) let the page's days be stored.
TEST(HistoryPageStandard, ADeclarativeShadowRootInOrAroundThePriceTableRefusesThePageNamingItsHost) {
    const auto onHost = [](const char* host) {
        return QStringList{
            QStringLiteral("a shadow root stands in or around the price table, on <%1>: the program does "
                           "not lay out its tree")
                .arg(QLatin1String(host))};
    };
    const QString days = kTenth + kNinth + kSixth;
    const PageCase cases[] = {
        {"a host drawing 9 for its value",
         page(kTenth + dayWith("9-Jan-12", "<span><template shadowrootmode=open>9</template>11.00</span>") + kSixth),
         onHost("span")},
        {"a 9 after its slot",
         page(kTenth +
              dayWith("9-Jan-12", "<span><template shadowrootmode=open><slot></slot>9</template>11.00</span>") +
              kSixth),
         onHost("span")},
        {"an empty shadow root hiding a digit",
         page(kTenth + dayWith("9-Jan-12", "11.<span><template shadowrootmode=\"Closed\"></template>9</span>00") +
              kSixth),
         onHost("span")},
        {"a date's host",
         page(kTenth +
              "<tr><td><p><template shadowrootmode=closed>6-Jan-12</template>9-Jan-12</p></td><td>1</td><td>2</td>"
              "<td>1</td><td>11.00</td><td>5</td></tr>" +
              kSixth),
         onHost("p")},
        {"a custom element hosting one",
         page(kTenth + dayWith("9-Jan-12", "<x-price><template shadowrootmode=OPEN>9</template>11.00</x-price>") +
              kSixth),
         onHost("x-price")},
        {"a header cell's",
         page(days).replace("<th>Close</th>", "<th><div><template shadowrootmode=open>Open</template>Close</div></th>"),
         onHost("div")},
        {"the body's", page(days).replace("<body>", "<body><template shadowrootmode=open></template>"), onHost("body")},
        {"a div's around the table drawing another",
         page(days).replace("<table>", "<div><template shadowrootmode=open><table>" + kHeader +
                                           dayWith("10-Jan-12", "111.40") + "</table></template><table>"),
         onHost("div")},
        {"a second on the same host",
         page(kTenth +
              dayWith("9-Jan-12",
                      "<span><template shadowrootmode=open>9</template><template shadowrootmode=open>8</template>"
                      "11.00</span>") +
              kSixth),
         onHost("span")},
        {"a div before the table holding no table",
         page(days).replace("<table>", "<div><template shadowrootmode=open><table>" + kHeader +
                                           dayWith("10-Jan-12", "111.40") + "</table></template>ad</div><table>"),
         kThreeDays},
        {"a row before the header",
         "<html><body><table><tr><td colspan=6><span><template "
         "shadowrootmode=open>x</template>Prices</span></td></tr>" +
             kHeader + days + "</table></body></html>",
         kThreeDays},
        {"the old attribute",
         page(kTenth + dayWith("9-Jan-12", "<span><template shadowroot=open>9</template>11.00</span>") + kSixth),
         kThreeDays},
        {"another value",
         page(kTenth + dayWith("9-Jan-12", "<span><template shadowrootmode=opened>9</template>11.00</span>") + kSixth),
         kThreeDays},
        {"on a cell, which hosts none",
         page(kTenth + dayWith("9-Jan-12", "<template shadowrootmode=open>9</template>11.00") + kSixth), kThreeDays},
        {"on a row, which hosts none",
         page(kTenth + "<tr><template shadowrootmode=open>9</template>" + kNinth.mid(4) + kSixth), kThreeDays},
        {"on a b, which hosts none",
         page(kTenth + dayWith("9-Jan-12", "<b><template shadowrootmode=open>9</template>11.00</b>") + kSixth),
         kThreeDays},
        {"on the table, which hosts none",
         page(days).replace("<table>", "<table><template shadowrootmode=open>9</template>"), kThreeDays},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(read(c.page)), joined(c.read)) << c.what;
}

// In the price table (the table, its caption and columns, its header row and the rows after
// it, their row groups and cells and all a browser draws in them) and around it (each element
// it stands in), the reader reads only what it lays out whole: text, the phrasing elements,
// plain blocks, the table's parts, a select's face (html/HtmlTags.cpp), with the attributes it
// reads or knows to change nothing drawn. Anything else a browser draws there refuses the
// page, naming it (the first the page makes); what a browser never draws (a script, an
// element with "hidden", an audio without controls) and what stands beside the table or in a
// row before its header changes nothing. Before, "11.00<object data=x.svg>9</object>"
// (Chromium draws a picture) was stored as 11.009, "11<img alt>.00" as 11.00 where a browser
// draws a picture's box between the digits, "11.<q>0</q>0" (drawn 11."0"0) as 11.00.
TEST(HistoryPageStandard, WhatTheReaderDoesNotLayOutInOrAroundThePriceTableRefusesThePageNamingIt) {
    const auto element = [](const char* name) {
        return QStringList{
            QStringLiteral("the element %1 stands in or around the price table: the program does not lay it out")
                .arg(QLatin1String(name))};
    };
    const auto attribute = [](const char* name) {
        return QStringList{
            QStringLiteral("the attribute %1 stands in or around the price table: the program does not read it")
                .arg(QLatin1String(name))};
    };
    const QString days = kTenth + kNinth + kSixth;
    const auto inValue = [](const QString& close) { return page(kTenth + dayWith("9-Jan-12", close) + kSixth); };
    const PageCase cases[] = {
        // Embedded, replaced and form elements, generated marks, lists, anything not named.
        {"an object", inValue("11.00<object data=\"x.svg\">9</object>"), element("<object>")},
        {"an image", inValue("11<img alt>.00"), element("<img>")},
        {"an image by its old name", inValue("11<image>.00"), element("<img>")},
        {"a frame", inValue("11<iframe></iframe>.00"), element("<iframe>")},
        {"an embed", inValue("11.00<embed src=\"x\">"), element("<embed>")},
        {"a video", inValue("11.00<video></video>"), element("<video>")},
        {"an audio player", inValue("11.00<audio controls></audio>"), element("<audio>")},
        {"a canvas", inValue("<canvas>9</canvas>11.00"), element("<canvas>")},
        {"a drawing", inValue("11.00<svg width=9></svg>"), element("<svg>")},
        {"a formula", inValue("<math><mn>11.00</mn></math>"), element("<math>")},
        {"a quotation", inValue("11.<q>0</q>0"), element("<q>")},
        {"a footnote mark", inValue("11.00<sup>1</sup>"), element("<sup>")},
        {"a field", inValue("11.00<input value=9>"), element("<input>")},
        {"a button", inValue("11.00<button>9</button>"), element("<button>")},
        {"a gauge", inValue("<meter value=1>11.00</meter>"), element("<meter>")},
        {"a progress bar", inValue("11.00<progress></progress>"), element("<progress>")},
        {"an output", inValue("<output>11.00</output>"), element("<output>")},
        {"a label", inValue("<label>11.00</label>"), element("<label>")},
        {"a list item", inValue("<li>11.00</li>"), element("<li>")},
        {"a marquee", inValue("<marquee>11.00</marquee>"), element("<marquee>")},
        {"an open details", inValue("<details open>11.00</details>"), element("<details>")},
        {"a custom element", inValue("<x-value>11.00</x-value>"), element("<x-value>")},
        {"an element of no known name", inValue("<blink>11.00</blink>"), element("<blink>")},
        {"a rule", inValue("11.00<hr>"), element("<hr>")},
        {"an image in the header", page(days).replace("<th>Close</th>", "<th>Close<img src=\"sort.gif\"></th>"),
         element("<img>")},
        {"an image in a table in a cell", inValue("11.00<table><tr><td><img></td></tr></table>"), element("<img>")},
        {"the first made of two", inValue("<q>11<img>.00</q>"), element("<q>")},
        // Attributes.
        {"a cell's", page(kTenth + QString(kNinth).replace("<td>1</td>", "<td contenteditable>1</td>") + kSixth),
         attribute("<td contenteditable>")},
        {"a row's", page(kTenth + QString(kNinth).replace("<tr>", "<tr draggable=true>") + kSixth),
         attribute("<tr draggable>")},
        {"a row group's", page("<tbody inert>" + days + "</tbody>"), attribute("<tbody inert>")},
        {"a span's in a value", inValue("<span slot=\"x\">11.00</span>"), attribute("<span slot>")},
        {"a column's", page("<col foo>" + days), attribute("<col foo>")},
        {"a caption's", page("<caption align=bottom>Prices</caption>" + days), attribute("<caption align>")},
        {"the table's", page(days).replace("<table>", "<table hspace=9>"), attribute("<table hspace>")},
        {"a height on a column", page("<col height=1>" + days), attribute("<col height>")},
        // Around the table.
        {"a list around it", page(days).replace("<table>", "<ul><li><table>"), element("<ul>")},
        {"a fieldset around it", page(days).replace("<table>", "<fieldset><table>"), element("<fieldset>")},
        {"a layout table's cell around it", page(days).replace("<table>", "<table><tr><td foo=1><table>"),
         attribute("<td foo>")},
        {"the body's background picture", page(days).replace("<body>", "<body background=\"paper.png\">"),
         attribute("<body background>")},
        {"a later body's", page(days, "<body contenteditable>"), attribute("<body contenteditable>")},
        {"a later html's", page(days, "<html foo>"), attribute("<html foo>")},
        // Read.
        {"the phrasing elements and blocks read",
         inValue("<a href=\"/q?s=IBM\" target=_top><b>1</b><i>1</i><font color=\"#c00\" face=Arial size=2>."
                 "<nobr><small>0</small></nobr></font><abbr title=x><code>0</code></abbr></a><wbr>"),
         kThreeDays},
        {"the attributes read",
         page("<tbody align=right valign=top bgcolor=\"#eee\">" +
              QString(days)
                  .replace("<tr>", "<tr class=r id=x onclick=\"go()\" data-day=1 aria-label=day role=row height=20>")
                  .replace("<td>", "<td nowrap width=50 align=right headers=h scope=row bgcolor=\"#fff\" lang=en>") +
              "</tbody>")
             .replace("<table>",
                      "<center><form action=\"/q\" method=get><div align=center><table border=0 cellpadding=2 "
                      "cellspacing=1 width=\"100%\" summary=prices><caption>Prices</caption><colgroup span=6 "
                      "width=50><col align=right></colgroup>")
             .replace("<body>", "<body bgcolor=white text=black topmargin=0 leftmargin=0 onload=\"init()\">")
             .replace("<html>", "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:og=\"x\" xml:lang=en lang=en>"),
         kThreeDays},
        {"what a browser never draws",
         inValue("<script>x</script><img hidden><input type=hidden name=s><audio></audio><style>b{}</style>"
                 "<template><img></template><span popover><iframe></iframe></span>11.00"),
         kThreeDays},
        {"beside the table",
         page(days).replace("<table>", "<img src=logo.gif><ul><li>Home</ul><table>") + "<iframe src=ad></iframe>",
         kThreeDays},
        {"in a row before the header",
         "<html><body><table><tr><td colspan=6><img src=logo.gif><q>IBM</q></td></tr>" + kHeader + days +
             "</table></body></html>",
         kThreeDays},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(read(c.page)), joined(c.read)) << c.what;
}

// A colour (an attribute's: font color, body text and link, bgcolor of the body, the table
// and its parts; a style's: color, -webkit-text-fill-color, background) is kept only where the
// text drawn in it stands clearly apart from the background behind it at its place (a
// contrast ratio of 3 at least), the canvas's white unless the page paints another; a colour
// whose contrast cannot be known (transparent, an alpha below 1, a system colour, one the
// reader does not read, any where the page may be drawn dark) refuses the page too, naming
// the element and the colour; so does text the tree construction moves into other colours
// after it was read (a misnested font's copy). Before, text in white on the white canvas, or
// in a system colour, was stored as a value a browser draws for no one to see.
TEST(HistoryPageStandard, AColourThatMayNotStandApartFromItsBackgroundRefusesThePage) {
    const QString faint = QStringLiteral(
        "the price table's text is drawn in a colour that may not stand apart from its background: ");
    const auto ninthWith = [&](const QString& close) { return page(kTenth + dayWith("9-Jan-12", close) + kSixth); };
    const auto bodyWith = [&](const QString& attributes, const QString& table = {}) {
        return page(table.isEmpty() ? kTenth + kNinth + kSixth : table).replace("<body>", "<body " + attributes + ">");
    };
    const struct {
        const char* what;
        QString page;
        QString refusal;  // empty: the three days are read
    } cases[] = {
        {"a white digit", ninthWith("11.<font color=white>9</font>00"), "<font color=\"white\">"},
        {"a white digit of a style", ninthWith("11.<span style=\"color:#fff\">9</span>00"),
         "<span style=\"color:#fff\">"},
        {"a digit of the canvas's colour", ninthWith("11.<span style=\"color:Canvas\">9</span>00"),
         "<span style=\"color:Canvas\">"},
        {"a digit filled white", ninthWith("11.<span style=\"-webkit-text-fill-color:white\">9</span>00"),
         "<span style=\"-webkit-text-fill-color:white\">"},
        {"a transparent digit", ninthWith("11.<span style=\"color:transparent\">9</span>00"),
         "<span style=\"color:transparent\">"},
        {"a digit half seen", ninthWith("11.<span style=\"color:rgba(0,0,0,.5)\">9</span>00"),
         "<span style=\"color:rgba(0,0,0,.5)\">"},
        {"a light grey digit", ninthWith("11.<span style=\"color:#999\">9</span>00"), "<span style=\"color:#999\">"},
        {"a white body text", bodyWith("text=white"), "<body text=\"white\">"},
        {"a black cell", page(kTenth + QString(kNinth).replace("<td>11.00", "<td bgcolor=black>11.00") + kSixth),
         "<td bgcolor=\"black\">"},
        {"a navy row", page(kTenth + QString(kNinth).replace("<tr>", "<tr bgcolor=navy>") + kSixth),
         "<tr bgcolor=\"navy\">"},
        {"a black background behind a value", ninthWith("<span style=\"background:#000\">11.00</span>"),
         "<span style=\"background:#000\">"},
        {"white on a yellow cell",
         page(kTenth + QString(kNinth).replace("<td>11.00", "<td style=\"background:yellow\"><font color=white>11.00") +
              kSixth),
         "<font color=\"white\">"},
        {"a mark's yellow behind a yellow digit", ninthWith("<mark style=\"color:yellow\">11.00</mark>"),
         "<mark style=\"color:yellow\">"},
        {"white links", bodyWith("link=white", kTenth + dayWith("9-Jan-12", "<a href=\"x\">11.00</a>") + kSixth),
         "<body link=\"white\">"},
        {"visited links in white",
         bodyWith("vlink=#fff", kTenth + dayWith("9-Jan-12", "<a href=\"x\">11.00</a>") + kSixth),
         "<body vlink=\"#fff\">"},
        {"a column's background, behind cells that are no children of it",
         "<html><body><table><col bgcolor=black>" + kHeader + kTenth + kNinth + kSixth + "</table></body></html>",
         "<col bgcolor=\"black\">"},
        {"a later white body text", page(kTenth + kNinth + kSixth, "<body text=white>"), "<body text=\"white\">"},
        {"a page that may be drawn dark, with colours of its own",
         page(kTenth + dayWith("9-Jan-12", "<font color=black>11.00</font>") + kSixth)
             .replace("<title>", "<meta name=color-scheme content=\"light dark\"><title>"),
         "<meta content=\"light dark\">"},
        {"a page drawn dark after its colours were read",
         page(kTenth + dayWith("9-Jan-12", "<font color=black>11.00</font>") + kSixth,
              "<meta name=color-scheme content=dark>"),
         "<meta content=\"dark\">"},
        {"a digit a misnested font leaves in the cell's black",
         page(kTenth +
              "<tr><td>9-Jan-12</td><td>1</td><td>2</td><td>1</td><td bgcolor=black><font color=black>"
              "<font color=white><div>11.00</font>9</div></font></td><td>5</td></tr>" +
              kSixth),
         "<font color=\"black\">"},
        {"a value a misnested font moves into its white after it was read in red",
         page(kTenth +
              "<tr><td>9-Jan-12</td><td>1</td><td>2</td><td>1</td><td><font color=white><b style=\"color:red\">"
              "<div>11.00</font></div></td><td>5</td></tr>" +
              kSixth),
         "<font color=\"white\">"},
        {"a value a misnested font leaves in its white on black",
         page(kTenth +
              "<tr><td>9-Jan-12</td><td>1</td><td>2</td><td>1</td><td bgcolor=black><font color=white>"
              "<div>11.00</font></div></td><td>5</td></tr>" +
              kSixth),
         {}},
        {"white on black, and a header in white on a dark row",
         bodyWith("bgcolor=black text=white", QString(kTenth + kNinth + kSixth))
             .replace(kHeader, "<tr bgcolor=\"#003366\"><th><font color=white>Date</font>" + kHeader.mid(12)),
         {}},
        {"colours that stand apart",
         page(kTenth +
              "<tr style=\"background:#eee;color:#333\"><td><font color=green>9-Jan-12</font></td><td>1</td>"
              "<td style=\"color:rgb(200 0 0)\">2</td><td style=\"color:#767676\">1</td>"
              "<td bgcolor=\"#036\"><span style=\"color:white\">11.00</span></td>"
              "<td><a href=\"x\">5</a></td></tr>" +
              kSixth),
         {}},
        {"white on white where nothing is drawn",
         page(kTenth + dayWith("9-Jan-12", "11.00<font color=white> &nbsp; </font>") + kSixth),
         {}},
        {"a page that may be drawn dark, in its browser's colours",
         page(kTenth + kNinth + kSixth).replace("<title>", "<meta name=color-scheme content=\"dark\"><title>"),
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(read(c.page)), joined(c.refusal.isEmpty() ? kThreeDays : QStringList{faint + c.refusal}))
            << c.what;
}
