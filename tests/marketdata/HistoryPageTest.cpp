// The quote service's history page as the stale price update reads it: the price table as
// an HTML parser sees it, the page's dates, values and row shapes, the query, the lines a
// price file gains, and that no page the service may send is printed or fetches anything.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include "marketdata/HistoryPage.h"
#include "marketdata/HistoryPageTable.h"
#include "html/HtmlTreeBuilder.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"
#include "fuzz/HistoryPageInput.h"

using marketdata::HistoryRow;
using marketdata::PriceRowFault;
using testsupport::CannedQuoteService;
using Row = CannedQuoteService::HistoryPageRow;

namespace {

const std::vector<Row> kTwoDays = {{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "1,234,500"},
                                   {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"}};

QString pageOf(const std::vector<Row>& rows) { return QString::fromUtf8(CannedQuoteService::historyPage(rows)); }

// The page as an answer brings it: UTF-8, so named; 'lengthMet': its promised length came.
marketdata::HistoryPageAnswer answerOf(const QString& page, bool lengthMet = false) {
    return {page.toUtf8(), "text/html; charset=utf-8", lengthMet};
}

std::optional<marketdata::HistoryPageRows> readPage(const QString& page, bool lengthMet = false) {
    return marketdata::readHistoryPage(answerOf(page, lengthMet));
}

// The page of kTwoDays with 'markup' in its price table after its rows and 'after' behind
// the table.
QString pageWith(const QString& markup, const QString& after = {}) {
    return QString::fromUtf8(CannedQuoteService::historyPage(kTwoDays, markup, after));
}

// A row of cells, each as "<td>text</td>".
QString rowOf(const QStringList& cells) {
    return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
}

// A text of a row read.
QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A text given as UTF-8 that may hold NUL.
template <std::size_t N>
QString u8(const char (&text)[N]) {
    return QString::fromUtf8(text, N - 1);
}

// The rows read as "date close" texts; "no price table" for none.
QStringList datesAndCloses(const QString& page) {
    const auto read = readPage(page);
    if (!read) return {"no price table"};
    if (read->refusal) return {QString::fromStdString(read->refusal.reason())};
    QStringList rows;
    for (const HistoryRow row : read->rows) rows.append(textOf(row.date) + u' ' + textOf(row.close));
    return rows;
}

// The table tags of a page without comments or scripts: table, caption, colgroup, col,
// thead, tbody, tfoot, tr, td and th, start and end tags.
qsizetype tableTagsOf(const QString& page) {
    static const QRegularExpression tag(QStringLiteral("</?(table|caption|colgroup|col|thead|tbody|tfoot|tr|td|th)[\\s>/]"),
                                        QRegularExpression::CaseInsensitiveOption);
    return page.count(tag);
}

std::string joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

// The reasons of the refusals the tests meet most.
const QString kTwoTables = QStringLiteral("the page holds two price tables");
const QString kNotEnded = QStringLiteral("the page ends inside its price table (it did not come whole)");

// A page of one table whose header row names 'header' and whose row holds 'cells'.
QString pageOfColumns(const QStringList& header, const QStringList& cells) {
    return QStringLiteral("<html><body><table><tr><th>") + header.join(QStringLiteral("</th><th>")) +
           QStringLiteral("</th></tr>") + rowOf(cells) + QStringLiteral("</table></body></html>");
}


const QString kPriceHeader =
    QStringLiteral("<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close</th><th>Volume</th></tr>");

// A row of the price table whose close cell holds 'close' as markup.
QString dayRow(const QString& date, const QString& close) {
    return "<tr><td>" + date + "</td><td>1</td><td>2</td><td>1</td><td>" + close + "</td><td>5</td></tr>";
}

// The row as its cells' texts read.
QString cellsOf(const QString& date, const QString& close) { return date + "|1|2|1|" + close + "|5"; }

// A whole page of the price table with 'rows' after its header.
QString tablePage(const QString& rows) {
    return "<!DOCTYPE html><html><head><title>IBM</title></head><body><table>" + kPriceHeader + rows +
           "</table></body></html>";
}

// The rows the price table gives, each as its cells' texts joined by "|" (a cell of more
// than one line with its lines joined by "\n"); the refusal, or "no price table".
QStringList cellsRead(const QString& page, bool lengthMet = false) {
    QStringList rows;
    const marketdata::PriceTableReading reading = marketdata::readPriceTable(
        answerOf(page, lengthMet),
        [&rows](const marketdata::PriceTableColumns&, const marketdata::PriceTableRowCells& row) {
            rows.append(row.texts.join(u'|'));
            return true;
        });
    if (reading.refusal) return {QString::fromStdString(reading.refusal.reason())};
    if (!reading.found) return {"no price table"};
    return rows;
}

}  // namespace

TEST(HistoryPage, WebDatesBecomePriceFileDates) {
    const struct {
        const char* web;
        const char* date;
    } cases[] = {{"3-Jan-12", "2012/01/03"},
                 {"13-Dec-11", "2011/12/13"},
                 {"7-sep-09", "2009/09/07"},
                 // A four-digit year stands as it is.
                 {"14-Oct-1921", "1921/10/14"},
                 {"3-JAN-2012", "2012/01/03"},
                 // Any other form is no date of the page.
                 {"1-Foo-12", ""},
                 {"28-Mai-21", ""},
                 {"2021-04-28", ""},
                 {"Apr 28, 2021", ""},
                 {"123-Jan-12", ""},
                 {"3-Jan-123", ""},
                 {"3-Jan-12-1", ""},
                 {"3-January-12", ""},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(marketdata::Convert_Web_Date(c.web), c.date) << c.web;
}

TEST(HistoryPage, TheQueryAsksFromTheNewestStoredDayToToday) {
    const marketdata::HistoryPageRange range = marketdata::History_Page_Range("2012/01/05", QDate(2012, 1, 10));
    EXPECT_EQ(QStringList({range.a, range.b, range.c, range.d, range.e, range.f}),
              QStringList({"00", "05", "2012", "00", "10", "2012"}));
}

// The page is read whole, whatever its order; only a row the page repeats is passed over.
// Each cell is taken without the blanks around it (a reformatted page writes line feeds,
// tabs and non-breaking spaces there).
TEST(HistoryPage, EveryRowIsReadEachCellWithoutItsBlanks) {
    std::vector<Row> rows = {{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "1,234,500"},
                             {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"},
                             {"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800,100"},
                             {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "700,000"},
                             {"4-Jan-12", "10.10", "10.50", "9.90", "10.20", "600,000"}};
    rows.insert(rows.begin() + 1, rows[1]);  // the same day twice: the second is passed over
    const QString nbsp(QChar(0x00A0)), thin(QChar(0x2009));
    rows[0] = {"\n   10-Jan-12 ",     "\n  11.00",        "\t11.50\t",
               nbsp + "10.90" + nbsp, thin + "11.40\r\n", "\n 1,234,500 \n"};
    const auto read = readPage(pageOf(rows));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->refusal);
    ASSERT_EQ(read->rows.size(), 5u);
    const HistoryRow tenth = read->rows[0];
    EXPECT_EQ(QStringList({textOf(tenth.date), textOf(tenth.open), textOf(tenth.high), textOf(tenth.low),
                           textOf(tenth.close), textOf(tenth.volume)}),
              QStringList({"2012/01/10", "11.00", "11.50", "10.90", "11.40", "1234500"}));
    EXPECT_EQ(read->rows[1].date, "2012/01/09");
    EXPECT_EQ(read->rows[3].date, "2012/01/05");
    EXPECT_EQ(read->rows[3].close, "10.70");
    EXPECT_EQ(read->rows[4].date, "2012/01/04");  // below the newest stored day: read all the same
    EXPECT_FALSE(readPage("<html>no table</html>"));
}

// Only the rows of the price table count, each cell as the parser reads it: whatever the
// attributes, the inline markup, the entities, comments and scripts, and whatever other
// tables the page holds before, after or inside it (a day in one refuses the page). The
// price table is the one table whose header names the six price columns: a page with two is
// refused (which holds the share's prices cannot be told), another table naming some of
// them is passed over.
TEST(HistoryPage, OnlyThePriceTableIsReadWhateverMarkupItsCellsCarry) {
    const QStringList both = {"2012/01/10 11.40", "2012/01/09 11.00"};
    const QString later = rowOf({"11-Jan-12", "999", "999", "999", "999", "999", "999"});
    const QString header = QStringLiteral(
        "<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close*</th>"
        "<th>Volume</th><th>Adj Close*</th></tr>");
    const QString alignFirst = QStringLiteral(
        "<tr><td align=\"right\" nowrap class=\"yfnc_tabledata1\">11-Jan-12</td>"
        "<td align=right class=yfnc_tabledata1>12.00</td><td align=\"right\" class=\"yfnc_tabledata1\">12.50</td>"
        "<td align=\"right\" class=\"yfnc_tabledata1\">11.90</td><td align=\"right\" class=\"yfnc_tabledata1\">"
        "12.25</td><td align=\"right\" class=\"yfnc_tabledata1\">1,000</td><td align=\"right\" "
        "class=\"yfnc_tabledata1\">12.25</td></tr>");
    const struct {
        const char* what;
        QString page;
        QStringList read;
    } cases[] = {
        {"the price table", pageOf(kTwoDays), both},
        {"a second price table after it", pageWith({}, "<table>" + header + later + "</table>"), {kTwoTables}},
        {"a price table before it", "<table>" + header + later + "</table>" + pageOf(kTwoDays), {kTwoTables}},
        {"a price table inside a cell of it",
         pageWith("<tr><td colspan=\"7\"><table>" + header + later + "</table></td></tr>"),
         {kTwoTables}},
        // A day in a table before it is drawn above the price table and is no day of it: refused
        // as one outside it (before, a table before the price table was not looked at).
        {"a table of rows before it",
         "<table>" + later + "</table>" + pageOf(kTwoDays),
         {"the row 11-Jan-12 | 999 | 999 | 999 | 999 | 999 | 999 stands outside the price table"}},
        {"a table of the date, the close and a dividend before it",
         "<table><tr><th>Date</th><th>Close</th><th>Dividend</th></tr>" + rowOf({"11-Jan-12", "999", "0.47 Dividend"}) +
             "</table>" + pageOf(kTwoDays),
         both},
        {"a row inside a comment", pageWith("<!-- " + later + " -->"), both},
        // A day in a table inside a cell is no day of the price table, and is refused as one
        // outside it (before, such a row was passed over without a word).
        {"a table of a day inside a cell of it",
         pageWith("<tr><td colspan=\"7\"><table>" + later + "</table></td></tr>"),
         {"the row 11-Jan-12 | 999 | 999 | 999 | 999 | 999 | 999 stands outside the price table"}},
        {"align before class", pageWith(alignFirst), both + QStringList{"2012/01/11 12.25"}},
        {"entities and inline markup",
         pageWith(rowOf({"<b>11-Jan-12</b>", "&nbsp;12.00", "<span>12.50</span>", "11&#46;90", "<span>12</span>.25",
                         "1&#44;000", "12.25"})),
         both + QStringList{"2012/01/11 12.25"}},
        {"a comment and a script in a cell",
         pageWith(rowOf({"11-Jan-12", "12", "13", "11", "12.<!-- 999 -->25<script>document.write('9')</script>",
                         "1,000<style>td{}</style>", "12.25"})),
         both + QStringList{"2012/01/11 12.25"}},
        {"cells without their end tags, upper-case tags",
         pageWith("<TR><TD>11-Jan-12<TD>12<TD>13<TD>11<TD>12.25<TD>1,000<TD>12.25"),
         both + QStringList{"2012/01/11 12.25"}},
        {"the page ends inside the table", pageOf(kTwoDays).section(QStringLiteral("</table>"), 0, 0), {kNotEnded}},
        // The real page's layout: the price table inside a layout table's cell.
        {"inside layout tables",
         "<table><tr><td><table><tr><td>" + pageOf(kTwoDays) + "</td></tr></table></td></tr></table>", both},
        {"a header in lower case, without its asterisk",
         "<table><thead><tr><th>date</th><th>open</th><th>high</th><th>low</th><th>close</th><th>volume</th>"
         "<th>adj close</th></tr></thead><tbody>" +
             later + "</tbody></table>",
         {"2012/01/11 999"}},
        // The answer's charset outweighs the page's own <meta>.
        {"an encoding hint",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">" +
             pageWith(rowOf({"11-Jan-12", "12", "13", "11", QString(QChar(0x00A0)) + "12.25", "1,000", "12.25"})),
         both + QStringList{"2012/01/11 12.25"}},
        {"no table", "<html><body>Close*</td></body></html>", {"no price table"}},
        {"only the adjusted close",
         "<table><tr><th>Date</th><th>Adj Close*</th></tr>" + later + "</table>",
         {"no price table"}},
        {"its header inside a comment", "<!-- " + pageOf(kTwoDays) + " -->", {"no price table"}},
        {"no page", "", {"no price table"}},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(datesAndCloses(c.page)), joined(c.read)) << c.what;

    // A cell is read up to a length no date or value reaches (a run of more than 16 blanks
    // inside it as its first 16); one cut there never reads as what its start is.
    const auto longCells = readPage(pageWith(rowOf({"11-Jan-12", QString(5000, u' ') + "12", "13", "11",
                                                    "12.25" + QString(5000, u' ') + "abc", "1,000",
                                                    "12.25" + QString(5000, u'0')})));
    ASSERT_TRUE(longCells && longCells->rows.size() == 3u);
    EXPECT_EQ(longCells->rows[2].open, "12");
    EXPECT_EQ(textOf(longCells->rows[2].close), "12.25" + QString(16, u' ') + "abc");
    const QStringList cells = cellsRead(pageWith(rowOf({"11-Jan-12", "12", "13", "11", "12.25",
                                                        "1,000", "12.25" + QString(5000, u'0')})))
                                  .value(2)
                                  .split(u'|');
    ASSERT_EQ(cells.size(), 7);
    EXPECT_EQ(cells[6], "12.25" + QString(1019, u'0') + QChar(0x2026));
    marketdata::PriceRowProblem problem;
    EXPECT_EQ(marketdata::newDayLines(longCells->rows, QDate(2012, 1, 5), QDate(2012, 1, 10), &problem), "");
    EXPECT_EQ(problem.fault, PriceRowFault::NoNumber);
}

// A comma in a value is a thousands separator only between groups of exactly three digits;
// any other comma leaves a text that is no number, and the page is refused as for "abc".
TEST(HistoryPage, ACommaIsAThousandsSeparatorOnlyBetweenGroupsOfThreeDigits) {
    const struct {
        const char* cell;
        const char* value;
    } cases[] = {{"70,000,000", "70000000"}, {"1,234.50", "1234.50"}, {"1,234", "1234"},    {"-1,000", "-1000"},
                 {"+1,000.", "+1000."},      {"999", "999"},          {"143,5", "143,5"},   {"1,23", "1,23"},
                 {"1234,567", "1234,567"},   {",500", ",500"},        {"1,,234", "1,,234"}, {"1,234,5", "1,234,5"},
                 {"1,234.5,0", "1,234.5,0"}, {"1,234e3", "1,234e3"},  {"1,2345", "1,2345"}, {"1, 234", "1, 234"}};
    for (const auto& c : cases) {
        const auto read = readPage(pageOf({{"9-Jan-12", "1", "2", "1", c.cell, "5"}}));
        ASSERT_TRUE(read && read->rows.size() == 1u) << c.cell;
        EXPECT_EQ(read->rows[0].close, c.value) << c.cell;
        marketdata::PriceRowProblem problem;
        marketdata::newDayLines(read->rows, QDate(2012, 1, 5), QDate(2012, 1, 10), &problem);
        if (QByteArray(c.value).contains(',')) {
            EXPECT_EQ(problem.reason(), "the value " + std::string(c.cell) + " of 2012/01/09 is no number");
        } else {
            EXPECT_NE(problem.fault, PriceRowFault::NoNumber) << c.cell;
        }
    }
}

// A row of the price table that has a date in any form or the six value cells but cannot
// be read whole refuses the page, naming the row: taking the other days would lose its
// day for good. Only a dividend or split line as the service writes it (a date and
// "0.47 Dividend" or "2:1 Stock Split", the words in any letter case), and a row of
// neither (a note, an empty row), is passed over. A row is a day only where it lines up
// with the header cell for cell: one without its adjusted close, or with a cell of text
// after it, refuses the page as well (which cell it lacks or holds too many cannot be
// told); an empty cell after its last is no part of it.
TEST(HistoryPage, ARowThatCannotBeReadWholeRefusesThePage) {
    const struct {
        QString row;
        std::string refusal;  // "" passed over, or read as 'day'
        QString day = {};     // the row read as a day ("date close"), after the page's two
    } cases[] = {
        {"<tr><td>9-Jan-12</td><td colspan=\"6\">0.47 Dividend</td></tr>", ""},
        {"<tr><td>9-Jan-12</td><td colspan=\"6\">2 : 1 Stock Split</td></tr>", ""},
        {rowOf({"9-Jan-12", "1:10 STOCK SPLIT"}), ""},
        {rowOf({"9-Jan-2012", "3 :2 stock &nbsp;split"}), ""},
        {rowOf({"9-Jan-12", ".47 dividend"}), ""},
        {rowOf({"9-Jan-12", "0.52&nbsp;DIVIDEND"}), ""},
        {"<tr><td colspan=\"7\">* Close price adjusted for dividends and splits.</td></tr>", ""},
        {"<tr></tr>", ""},
        {"<tr><td></td></tr>", ""},
        {rowOf({"2012-01-08", "1", "2", "1", "1", "5", "1"}),
         "the row 2012-01-08 | 1 | 2 | 1 | 1 | 5 | 1 cannot be read whole"},
        {rowOf({"8-Mai-12", "1", "2", "1", "1", "5", "1"}),
         "the row 8-Mai-12 | 1 | 2 | 1 | 1 | 5 | 1 cannot be read whole"},
        {rowOf({"Jan 8, 2012", "1", "2", "1", "1", "5", "1"}),
         "the row Jan 8, 2012 | 1 | 2 | 1 | 1 | 5 | 1 cannot be read whole"},
        {rowOf({"32-Jan-12", "1", "2", "1", "1", "5", "1"}),
         "the row 32-Jan-12 | 1 | 2 | 1 | 1 | 5 | 1 cannot be read whole"},
        // A row without its adjusted close, or with a cell of text after it; an empty cell
        // after it.
        {rowOf({"8-Jan-12", "1", "2", "1", "1", "5"}), "the row 8-Jan-12 | 1 | 2 | 1 | 1 | 5 cannot be read whole"},
        {rowOf({"8-Jan-12", "1", "2", "1", "1", "5", "1", "1"}),
         "the row 8-Jan-12 | 1 | 2 | 1 | 1 | 5 | 1 | 1 cannot be read whole"},
        {rowOf({"8-Jan-12", "1", "2", "1", "1", "5", "1", "&nbsp;"}), "", "2012/01/08 1"},
        {rowOf({"8-Jan-12", "1", "2", "1", "1"}), "the row 8-Jan-12 | 1 | 2 | 1 | 1 cannot be read whole"},
        {rowOf({"8-Jan-12"}), "the row 8-Jan-12 cannot be read whole"},
        {rowOf({"8-Jan-12", ""}), "the row 8-Jan-12 | cannot be read whole"},
        {rowOf({"8-Jan-12", "1,234"}), "the row 8-Jan-12 | 1,234 cannot be read whole"},
        // A date and one cell of text is a dividend or split line only as the service
        // writes one: the days of this row and of the table inside its cell would be lost.
        {rowOf({"8-Jan-12", "1.1<table><tr><td>7-Jan-12</td><td>1</td></tr></table>"}),
         "the row 8-Jan-12 | 1.1 7-Jan-12 1 cannot be read whole"},
        {rowOf({"8-Jan-12", "11.40 Close"}), "the row 8-Jan-12 | 11.40 Close cannot be read whole"},
        {rowOf({"8-Jan-12", "Dividend"}), "the row 8-Jan-12 | Dividend cannot be read whole"},
        {rowOf({"8-Jan-12", "0.47Dividend"}), "the row 8-Jan-12 | 0.47Dividend cannot be read whole"},
        {rowOf({"8-Jan-12", "0.47 Dividend 11.40"}), "the row 8-Jan-12 | 0.47 Dividend 11.40 cannot be read whole"},
        {rowOf({"8-Jan-12", "0.47<br>Dividend"}), "the row 8-Jan-12 | 0.47 Dividend cannot be read whole"},
        {rowOf({"8-Jan-12", "$0.47 Dividend"}), "the row 8-Jan-12 | $0.47 Dividend cannot be read whole"},
        {rowOf({"8-Jan-12", "2/1 Stock Split"}), "the row 8-Jan-12 | 2/1 Stock Split cannot be read whole"},
        {rowOf({"8-Jan-12", "2:1 Split"}), "the row 8-Jan-12 | 2:1 Split cannot be read whole"},
        {rowOf({"2012-01-08", "0.47 Dividend"}), "the row 2012-01-08 | 0.47 Dividend cannot be read whole"},
        {rowOf({"8-Jan-12<br>7-Jan-12", "0.47 Dividend"}),
         "the row 8-Jan-12 7-Jan-12 | 0.47 Dividend cannot be read whole"},
        {rowOf({"", "1", "2", "1", "1", "5", "1"}), "the row | 1 | 2 | 1 | 1 | 5 | 1 cannot be read whole"},
        {rowOf({"1", "2", "1", "1", "5", "1"}), "the row 1 | 2 | 1 | 1 | 5 | 1 cannot be read whole"},
        {rowOf({"8-Jan", "1", QString(100, u'2'), "1", "1", "5", "1"}),
         "the row 8-Jan | 1 | " + std::string(68, '2') + "… cannot be read whole"},
    };
    for (const auto& c : cases) {
        const QStringList read = datesAndCloses(pageWith(c.row));
        if (!c.refusal.empty()) {
            EXPECT_EQ(read, QStringList{QString::fromStdString(c.refusal)}) << c.row.toStdString();
        } else {
            QStringList days{"2012/01/10 11.40", "2012/01/09 11.00"};
            if (!c.day.isEmpty()) days.append(c.day);
            EXPECT_EQ(read, days) << c.row.toStdString();
        }
    }
    // The page is refused whatever the rows around the one that cannot be read.
    const auto read = readPage(pageWith(rowOf({"2012-01-08", "1", "2", "1", "1", "5", "1"})));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->refusal.fault, PriceRowFault::RowNotWhole);
    EXPECT_TRUE(read->rows.empty());
}

// A row is read only where it lines up with its header cell for cell: at the first slot of
// every header cell begins a cell of the row (its own, or one coming down from a row above
// into a slot the row leaves free), no other cell of the row within the header holds text,
// and beyond the header lie only empty cells. Any other dated row refuses the page, naming
// the row: a browser shows it shifted, and which cell it lacks or holds too many cannot be
// told. Before, a row whose six price columns' slots held cells was read whatever it lacked
// or held too many: a row without its High was stored with its low as its high, its volume
// as its close and its adjusted close as its volume.
TEST(HistoryPage, ARowIsReadOnlyWhereItLinesUpWithItsHeaderCellForCell) {
    const QString header =
        "<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close*</th><th>Volume</th><th>Adj Close*</th></tr>";
    const QString twentySeventh =
        "<tr><td>27-Apr-21</td><td>112.30</td><td>112.99</td><td>112.01</td><td>112.55</td><td>7001111</td>"
        "<td>112.44</td></tr>";
    // The 26th's row of cells, each "<td>text</td>" unless it is markup of its own.
    const auto day = [](const QStringList& cells) {
        QString row = "<tr>";
        for (const QString& cell : cells) row += cell.startsWith(u'<') ? cell : "<td>" + cell + "</td>";
        return row + "</tr>";
    };
    const QStringList whole = {"26-Apr-21", "112.11", "112.99", "112.01", "112.55", "7002222", "112.44"};
    const auto without = [&whole](qsizetype cell) { return whole.mid(0, cell) + whole.mid(cell + 1); };
    const auto tableOf = [](const QString& head, const QString& rows) {
        return "<!DOCTYPE html><html><body><table>" + head + rows + "</table></body></html>";
    };
    // Each row read as "date open high low close volume", or why the page is refused.
    const auto values = [](const QString& page) {
        const auto read = readPage(page, true);
        if (!read) return QStringList{"no price table"};
        if (read->refusal) return QStringList{QString::fromStdString(read->refusal.reason())};
        QStringList rows;
        for (const HistoryRow r : read->rows)
            rows.append(QStringList({textOf(r.date), textOf(r.open), textOf(r.high), textOf(r.low), textOf(r.close),
                                     textOf(r.volume)})
                            .join(u' '));
        return rows;
    };
    const QString read27 = "2021/04/27 112.30 112.99 112.01 112.55 7001111";
    const QString read26 = "2021/04/26 112.11 112.99 112.01 112.55 7002222";
    const auto refused = [](const QString& row) { return QStringList{"the row " + row + " cannot be read whole"}; };
    const QString volumeDown = QString(twentySeventh).replace("<td>7001111</td>", "<td rowspan=\"2\">7001111</td>");
    const QString emptyBeforeVolume = QString(header).replace("<th>Volume", "<th></th><th>Volume");
    const struct {
        const char* what;
        QString page;
        QStringList read;
    } cases[] = {
        {"rows as the service writes them", tableOf(header, twentySeventh + day(whole)), {read27, read26}},
        // Refused: the row lacks a cell or holds one too many.
        {"a row without its High", tableOf(header, twentySeventh + day(without(2))),
         refused("26-Apr-21 | 112.11 | 112.01 | 112.55 | 7002222 | 112.44")},
        {"a row whose High is hidden",
         tableOf(header, twentySeventh + day(whole.mid(0, 2) + QStringList{"<td hidden>112.99</td>"} + whole.mid(3))),
         refused("26-Apr-21 | 112.11 | 112.01 | 112.55 | 7002222 | 112.44")},
        {"a row without its Close", tableOf(header, twentySeventh + day(without(4))),
         refused("26-Apr-21 | 112.11 | 112.99 | 112.01 | 7002222 | 112.44")},
        {"a row with a cell too many after its Open",
         tableOf(header, twentySeventh + day(whole.mid(0, 2) + QStringList{"112.50"} + whole.mid(2))),
         refused("26-Apr-21 | 112.11 | 112.50 | 112.99 | 112.01 | 112.55 | 7002222 | 112.44")},
        {"a row without its Adj Close", tableOf(header, twentySeventh + day(without(6))),
         refused("26-Apr-21 | 112.11 | 112.99 | 112.01 | 112.55 | 7002222")},
        {"a row with a cell of text after its Adj Close",
         tableOf(header, twentySeventh + day(whole + QStringList{"x"})),
         refused("26-Apr-21 | 112.11 | 112.99 | 112.01 | 112.55 | 7002222 | 112.44 | x")},
        {"an empty header cell before the Volume, the rows without it", tableOf(emptyBeforeVolume, twentySeventh),
         refused("27-Apr-21 | 112.30 | 112.99 | 112.01 | 112.55 | 7001111 | 112.44")},
        {"an empty header cell after the Adj Close, the rows without it",
         tableOf(QString(header).replace("</tr>", "<th></th></tr>"), twentySeventh),
         refused("27-Apr-21 | 112.30 | 112.99 | 112.01 | 112.55 | 7001111 | 112.44")},
        {"a Volume over the next day, which keeps its own seven cells", tableOf(header, volumeDown + day(whole)),
         refused("26-Apr-21 | 112.11 | 112.99 | 112.01 | 112.55 | 7001111 | 7002222 | 112.44")},
        // Lined up with the header, but a cell from above leaves its slot to the row's own
        // cells, whichever it lacks: values that make no possible day refuse the page. Before,
        // the 26th without its High was stored as 2021/04/26,112.11,112.01,112.55,7002222,7001111.
        {"a Volume over the next day, which lacks its High",
         tableOf(header, volumeDown + day(without(2))),
         {"the row 26-Apr-21 | 112.11 | 112.01 | 112.55 | 7002222 | 7001111 | 112.44, into which a cell of a row "
          "above spans, makes no possible day"}},
        {"a Volume over the next day, which lacks its Open",
         tableOf(header, volumeDown + day(without(1))),
         {"the row 26-Apr-21 | 112.99 | 112.01 | 112.55 | 7002222 | 7001111 | 112.44, into which a cell of a row "
          "above spans, makes no possible day"}},
        {"a date over the next row, which lacks its date",
         tableOf(header,
                 QString(twentySeventh).replace("<td>27-Apr-21", "<td rowspan=\"2\">27-Apr-21") + day(without(0))),
         {read27, "2021/04/27 112.11 112.99 112.01 112.55 7002222"}},
        {"a High over the next day, which lacks its Close",
         tableOf(header, QString(twentySeventh).replace("<td>112.99", "<td rowspan=\"2\">112.99") + day(without(4))),
         {"the row 26-Apr-21 | 112.11 | 112.99 | 112.99 | 112.01 | 7002222 | 112.44, into which a cell of a row "
          "above spans, makes no possible day"}},
        // Read: the row lines up with the header.
        {"a Volume over the next day, which leaves its slot free",
         tableOf(header, volumeDown + day(without(5))),
         {read27, "2021/04/26 112.11 112.99 112.01 112.55 7001111"}},
        {"an empty cell after the Adj Close",
         tableOf(header, twentySeventh + day(whole + QStringList{"", "&nbsp;"})),
         {read27, read26}},
        {"the row's Adj Close over two slots",
         tableOf(header, twentySeventh + day(whole.mid(0, 6) + QStringList{"<td colspan=\"2\">112.44</td>"})),
         {read27, read26}},
        {"the header's Adj Close over two slots",
         tableOf(QString(header).replace("<th>Adj", "<th colspan=\"2\">Adj"), twentySeventh + day(whole)),
         {read27, read26}},
        {"an empty header cell before the Volume, the rows with an empty cell there",
         tableOf(emptyBeforeVolume, QString(twentySeventh).replace("<td>7001111", "<td></td><td>7001111") +
                                        day(whole.mid(0, 5) + QStringList{""} + whole.mid(5))),
         {read27, read26}},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(values(c.page)), joined(c.read)) << c.what;
}

// Each column is taken by the name its header gives it, in whatever order the header puts
// them; "Adj Close" is not the close. A header that lacks a price column, or names one
// twice, refuses the page: its values cannot be told apart. A row without the adjusted
// close refuses it too, wherever the adjusted close stands: the row does not line up with
// the header (before, it was read where the adjusted close stood after the six columns).
TEST(HistoryPage, EachColumnIsTakenByItsHeadersName) {
    const struct {
        const char* what;
        QStringList header, cells;
        QString read;  // "date open high low close volume", or why the page is refused
    } cases[] = {
        {"as the service writes it",
         {"Date", "Open", "High", "Low", "Close*", "Volume", "Adj Close*"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000", "10.95"},
         "2012/01/09 10.90 11.10 10.80 11.00 900000"},
        {"the volume before the close",
         {"Date", "Open", "High", "Low", "Volume", "Close", "Adj Close*"},
         {"9-Jan-12", "134.50", "135.10", "133.20", "70,000,000", "134.75", "134.75"},
         "2012/01/09 134.50 135.10 133.20 134.75 70000000"},
        {"the open and the close swapped",
         {"Date", "Close", "High", "Low", "Open", "Volume"},
         {"9-Jan-12", "11.00", "11.10", "10.80", "10.90", "900"},
         "2012/01/09 10.90 11.10 10.80 11.00 900"},
        {"the date last, no adjusted close",
         {"Open", "High", "Low", "Close", "Volume", "Date"},
         {"10.90", "11.10", "10.80", "11.00", "900", "9-Jan-12"},
         "2012/01/09 10.90 11.10 10.80 11.00 900"},
        {"the adjusted close before the close",
         {"Date", "Open", "High", "Low", "Adj Close*", "Close*", "Volume"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "10.95", "11.00", "900"},
         "2012/01/09 10.90 11.10 10.80 11.00 900"},
        {"other letter cases, asterisks and blanks",
         {" date ", "OPEN", "high*", "Low **", "cLoSe", "\n Volume\t"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900"},
         "2012/01/09 10.90 11.10 10.80 11.00 900"},
        {"no volume",
         {"Date", "Open", "High", "Low", "Close*", "Adj Close*"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "10.95"},
         "the header of the price table does not name Volume"},
        {"the adjusted close for the close",
         {"Date", "Open", "High", "Low", "Adj Close*", "Volume"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "10.95", "900"},
         "the header of the price table does not name Close"},
        {"no open and no volume",
         {"Date", "High", "Low", "Close"},
         {"9-Jan-12", "11.10", "10.80", "11.00"},
         "the header of the price table does not name Open, Volume"},
        {"the close twice",
         {"Date", "Open", "High", "Low", "Close", "Volume", "Close*"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900", "10.95"},
         "the header of the price table names Close twice"},
        {"the date twice",
         {"Date", "Open", "High", "Low", "Close", "Volume", "date"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900", "9-Jan-12"},
         "the header of the price table names Date twice"},
        {"a row without the adjusted close after its volume",
         {"Date", "Open", "High", "Low", "Close", "Volume", "Adj Close*"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900"},
         "the row 9-Jan-12 | 10.90 | 11.10 | 10.80 | 11.00 | 900 cannot be read whole"},
        {"a row without the adjusted close before its volume: the volume under the adjusted close",
         {"Date", "Open", "High", "Low", "Close", "Adj Close*", "Volume"},
         {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900"},
         "the row 9-Jan-12 | 10.90 | 11.10 | 10.80 | 11.00 | 900 cannot be read whole"},
    };
    for (const auto& c : cases) {
        const auto read = readPage(pageOfColumns(c.header, c.cells));
        ASSERT_TRUE(read) << c.what;
        QString got = QString::fromStdString(read->refusal.reason());
        if (!read->refusal && read->rows.size() == 1u) {
            const HistoryRow r = read->rows[0];
            got = QStringList({textOf(r.date), textOf(r.open), textOf(r.high), textOf(r.low), textOf(r.close),
                               textOf(r.volume)})
                      .join(u' ');
        }
        EXPECT_EQ(got.toStdString(), c.read.toStdString()) << c.what;
        EXPECT_TRUE(!read->refusal || read->rows.empty()) << c.what;
    }
}

// The page is cut into tags, comments and text as a browser cuts it, in one pass; the
// parser is handed its text (its references decoded, each text on its own) and its table
// tags only, without their attributes.

// The page is cut into tags, comments and text as a browser cuts it, in one pass, and each
// cell's text is what a browser shows of it: the row of 10 January with 'markup' as its
// close gives the rows below (an HTML5 parser's, html5lib's), each cell's text joined by
// "|" (or the page is refused). The attributes are ones the reader reads, and the text area
// and the frame have "hidden": a browser draws neither, and a drawn one refuses the page
// (a control, a frame: no text the reader lays out), which would hide how their text is cut.
TEST(HistoryPage, ThePageIsCutAsABrowserCutsIt) {
    const QString ninth = dayRow("9-Jan-12", "11.00");
    const struct {
        QString markup;
        const char* tenth;  // the first row, or why the page is refused
    } cases[] = {
        {u8("<TABLE class=\"a\"><Tr><tD align=right>1</Td></tR></table>"), "10-Jan-12|1|2|1|1|5"},
        {u8("<td title=\"a > b\" id='<td>' class=<td>>1"), "10-Jan-12|1|2|1||>1|5"},
        {u8("<td id=\"1\"class=2 nowrap headers = 'e'/>1<td/>2"), "10-Jan-12|1|2|1||1|2"},
        {u8("<td><b>1</b><br><span class=x>2</span></td>"), "10-Jan-12|1|2|1||1\n2|5"},
        {u8("1 < 2 <3 <<td>4"), "10-Jan-12|1|2|1|1 < 2 <3 <|4|5"},
        {u8("a &amp; b&nbsp;&#46;"), "10-Jan-12|1|2|1|a & b\xC2\xA0.|5"},
        {u8("&notit; &notin; &period; &amp5 &#x80; &#0; &#x110000; &#xD800; &#65 &#x41x &#; &#x; &bogus; &"), "10-Jan-12|1|2|1|\xC2\xACit; \xE2\x88\x89 . &5 \xE2\x82\xAC \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD A Ax &#; &#x; &bogus; &|5"},
        {u8("<td>13&#x3<!---->4;.5<td>&#4<!-- x -->9;<td>1&#<b>46;</b>5"), "10-Jan-12|1|2|1||13\x03" "4;.5|\x04" "9;"},
        {u8("&lt;td&gt;&#60;/td>"), "10-Jan-12|1|2|1|<td></td>|5"},
        {u8("<!-- <td>1</td> -->2<!---->3<!-->4<!--->5<!-- --!>6"), "10-Jan-12|1|2|1|23456|5"},
        {u8("<!DOCTYPE html><?xml version=\"1.0\"?><![CDATA[<td>]]>1"), "10-Jan-12|1|2|1|]]>1|5"},
        {u8("<script>if (a<b) document.write('</td><td>')</script><style>td{}</style>1"), "10-Jan-12|1|2|1|1|5"},
        {u8("<SCRIPT type=x>'</scriptx>'</Script >2"), "10-Jan-12|1|2|1|2|5"},
        {u8("<script><!-- document.write('<script src=\"/ad.js\"></script>'); var box = '</td></tr></table>'; //--></script><td>1"), "10-Jan-12|1|2|1||1|5"},
        {u8("<SCRIPT><!--<SCRIPT/></SCRIPT\t></td>--></SCRIPT>1"), "10-Jan-12|1|2|1|1|5"},
        {u8("<script><!-- x = '</script>'; --></script>2"), "10-Jan-12|1|2|1|'; -->2|5"},
        {u8("<script><!-- <script> --></script>2"), "10-Jan-12|1|2|1|2|5"},
        {u8("<script><!-- <scripts> </script>2"), "10-Jan-12|1|2|1|2|5"},
        {u8("<script><!--><td></script>2"), "10-Jan-12|1|2|1|2|5"},
        {u8("<script><!- <td> --></script>2"), "10-Jan-12|1|2|1|2|5"},
        {u8("<script><!-- <script></td> </script> </td> --></script>2"), "10-Jan-12|1|2|1|2|5"},
        {u8("<style><!-- </style> -->1"), "10-Jan-12|1|2|1|-->1|5"},
        {u8("<title><td>1</title><textarea hidden><td>&amp;</textarea>2"), "10-Jan-12|1|2|1|2|5"},
        {u8("<xmp><td>&amp;</xmp>"), "10-Jan-12|1|2|1|<td>&amp;|5"},
        {u8("<noscript><td>1</noscript><iframe hidden><td>2</iframe><noembed>3</noembed><noframes>4</noframes>5"), "10-Jan-12|1|2|1|5|5"},
        {u8("<plaintext></td><td>1"), "the page ends inside its price table (it did not come whole)"},
        {u8("<?php '</td>' ?>1"), "10-Jan-12|1|2|1|' ?>1|5"},
        {u8("</>1</ td>2</3>4"), "10-Jan-12|1|2|1|124|5"},
        {u8("1</td"), "10-Jan-12|1|2|1|1|5"},
        {u8("1</"), "10-Jan-12|1|2|1|1|5"},
        {u8("1<td class=\"never closed>2</td>"), "the page ends inside its price table (it did not come whole)"},
        {u8("1<!-- never closed <td>"), "the page ends inside its price table (it did not come whole)"},
        {u8("1<script><td>"), "the page ends inside its price table (it did not come whole)"},
        {u8("1\x00" "2\xEF\xBF\xBD" "3\xC3\xA4\xF0\x9F\x98\x80"), "10-Jan-12|1|2|1|12\xEF\xBF\xBD" "3\xC3\xA4\xF0\x9F\x98\x80|5"},
        {u8("<div id class title lang><td>1"), "10-Jan-12|1|2|1||1|5"},
        {u8("1\x01\x0C" "2\xEF\xBF\xBF\x7F"), "10-Jan-12|1|2|1|1\x01 2\xEF\xBF\xBF\x7F|5"},
    };
    for (const auto& c : cases) {
        const QString first = QString::fromUtf8(c.tenth);
        const QStringList rows = first.startsWith("10-Jan-12") ? QStringList{first, cellsOf("9-Jan-12", "11.00")}
                                                               : QStringList{first};
        EXPECT_EQ(joined(cellsRead(tablePage(dayRow("10-Jan-12", c.markup) + ninth))), joined(rows))
            << c.markup.toStdString();
    }
}

// Pages a browser shows as one price table give its rows, each cell's text as the browser
// shows it: the rows below are those an HTML5 parser builds (the HTML standard's tokenizer
// and tree construction, worked out state by state), the text of scripts, styles, titles,
// noscript, iframes, noembed and noframes left out as a browser does not show it. The
// reader of before ended the table inside the old-style script, joined the references the
// comments split (134.5, "1") and refused the pages that repeat their header.
TEST(HistoryPage, ThePriceTableGivesTheRowsAnHtml5ParserGives) {
    const QString tenth = dayRow("10-Jan-12", "11.40"), ninth = dayRow("9-Jan-12", "11.00");
    const QStringList both = {cellsOf("10-Jan-12", "11.40"), cellsOf("9-Jan-12", "11.00")};
    const QString oldScript = QStringLiteral(
        "<script><!-- document.write('<script src=\"/ad.js\"></script>'); var box = '</td></tr></table>'; "
        "//--></script>");
    const struct {
        const char* what;
        QString page;
        QStringList rows;
    } cases[] = {
        // Scripts: "<!--" begins the escaped text, "<script" + a blank, "/" or ">" in it the
        // double-escaped text, where "</script>" ends only the double escape; "-->" ends
        // either. Without "<script" in it, the escaped text ends at "</script>".
        {"an old-style script between the rows", tablePage(tenth + oldScript + ninth), both},
        {"an old-style script in a cell", tablePage(dayRow("10-Jan-12", "11.40" + oldScript) + ninth), both},
        {"in capitals, the inner script's end tag escaped for the script",
         tablePage(tenth +
                   "<SCRIPT type=\"text/javascript\"><!--\ndocument.write('<SCRIPT SRC=\"/ad.js\"><\\/SCRIPT>');\n"
                   "// --></SCRIPT>" +
                   ninth),
         both},
        {"an escaped script without an inner one ends at its end tag",
         tablePage(dayRow("10-Jan-12", "11.40<script><!-- x = '</script>'; --></script>") + ninth),
         {cellsOf("10-Jan-12", "11.40'; -->"), cellsOf("9-Jan-12", "11.00")}},
        {"a double escape ended by -->",
         tablePage(dayRow("10-Jan-12", "11<script><!-- <script> --></script>.40") + ninth), both},
        {"\"<scripts>\" begins no double escape",
         tablePage(dayRow("10-Jan-12", "11<script><!-- <scripts> </script>.40") + ninth), both},
        {"a script whose end tag a comment of its own holds",
         tablePage(dayRow("10-Jan-12", "11.40<script><!-- </td> --></script>") + ninth), both},
        // Raw text and RCDATA: no markup in them, only RCDATA decodes references.
        {"a style ends at its first end tag, comment or not",
         tablePage(dayRow("10-Jan-12", "11.40<style><!-- </style> --></style>") + ninth),
         {cellsOf("10-Jan-12", "11.40 -->"), cellsOf("9-Jan-12", "11.00")}},
        {"a style that holds cells",
         tablePage(dayRow("10-Jan-12", "11.40<style>td:after { content: \"</td><td>9\" }</style>") + ninth), both},
        {"a title that holds cells", tablePage(dayRow("10-Jan-12", "11.40<title></td><td>9</title>") + ninth), both},
        // A text area's text is RCDATA, markup and all: the control's value, no text of the cell.
        // (The text area and the frame have "hidden": a drawn one refuses the page, a control
        // or a frame the reader does not lay out, which would hide how their text is cut.)
        {"a text area holds its text, markup and all",
         tablePage(dayRow("10-Jan-12", "<textarea hidden></td><td>11&#46;40</textarea>11.40") + ninth), both},
        {"noscript, iframe, noembed, noframes",
         tablePage(dayRow("10-Jan-12",
                          "11.40<noscript><td>9</noscript><iframe hidden><td>9</iframe><noembed><td>9</noembed>"
                          "<noframes><td>9</noframes>") +
                   ninth),
         both},
        {"xmp shows its text",
         tablePage(dayRow("10-Jan-12", "<xmp><b>11.40</b></xmp>") + ninth),
         {cellsOf("10-Jan-12", "<b>11.40</b>"), cellsOf("9-Jan-12", "11.00")}},
        // Comments, and what is passed over as one.
        {"comments of their own: <!--> and <!--->", tablePage(dayRow("10-Jan-12", "11<!-->.4<!--->0") + ninth), both},
        {"comments ended by --!>, holding -- and <!--",
         tablePage(dayRow("10-Jan-12", "1<!-- a -- b --!>1<!-- <!-- -->.4<!-- --!-->0") + ninth), both},
        {"a row in a comment ended by --!>", tablePage(tenth + "<!-- " + dayRow("8-Jan-12", "9") + " --!>" + ninth),
         both},
        {"a processing instruction ends at its first \">\"",
         tablePage(dayRow("10-Jan-12", "11<?php echo '</td>' ?>.40") + ninth),
         {cellsOf("10-Jan-12", "11' ?>.40"), cellsOf("9-Jan-12", "11.00")}},
        {"\"</ x>\" and \"</>\" are nothing shown", tablePage(dayRow("10-Jan-12", "11</ x>.4</>0") + ninth), both},
        {"CDATA is a comment in HTML",
         tablePage(dayRow("10-Jan-12", "11<![CDATA[.40]]>") + ninth),
         {cellsOf("10-Jan-12", "11"), cellsOf("9-Jan-12", "11.00")}},
        // References, decoded in each text alone: the control characters U+0003 and U+0004
        // of the references stand as they are (no number either way).
        {"a reference split by a comment",
         tablePage(dayRow("10-Jan-12", "13&#x3<!---->4;.5") + ninth),
         {cellsOf("10-Jan-12", "13" + QString(QChar(3)) + "4;.5"), cellsOf("9-Jan-12", "11.00")}},
        {"a decimal one split by a comment",
         tablePage(dayRow("10-Jan-12", "&#4<!-- x -->9;") + ninth),
         {cellsOf("10-Jan-12", QString(QChar(4)) + "9;"), cellsOf("9-Jan-12", "11.00")}},
        {"a reference split by a tag",
         tablePage(dayRow("10-Jan-12", "1&#<b>46;</b>5") + ninth),
         {cellsOf("10-Jan-12", "1&#46;5"), cellsOf("9-Jan-12", "11.00")}},
        {"a reference ended by markup", tablePage(dayRow("10-Jan-12", "11&#46<!-- -->40") + ninth), both},
        {"references of the standard's table, with and without their \";\"",
         tablePage(dayRow("10-Jan-12", "&nbsp11&period;4&#x30;&nbsp;") + ninth), both},
        {"a comment between digits", tablePage(dayRow("10-Jan-12", "11<!-- 9 -->.4<b></b>0") + ninth), both},
        // "</body>" and "</html>" close no table: the page may have been cut after them
        // (APageWhoseTableOnlyItsEndClosesIsWholeOnlyWhenItsLengthCame).
        {"no </table>: the body's end closes no table",
         "<html><body><table>" + kPriceHeader + tenth + ninth + "</body></html>\n", {kNotEnded}},
        {"no </table>, no </tr>, </html> only", "<table>" + kPriceHeader + tenth + ninth.chopped(5) + "</html>",
         {kNotEnded}},
        // A row that repeats the header's names is passed over, wherever it stands.
        {"the header again after some rows", tablePage(tenth + kPriceHeader + ninth), both},
        {"the header again in the table's foot", tablePage(tenth + ninth + "<tfoot>" + kPriceHeader + "</tfoot>"),
         both},
        {"the header in its head and foot before the body",
         "<table><thead>" + kPriceHeader + "</thead><tfoot>" + kPriceHeader + "</tfoot><tbody>" + tenth + ninth +
             "</tbody></table>",
         both},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(cellsRead(c.page)), joined(c.rows)) << c.what;

    // The cell of the split reference is no number: the page is refused, as a browser shows
    // no number there.
    for (const QString& close : {QStringLiteral("13&#x3<!---->4;.5"), QStringLiteral("&#4<!-- x -->9;")}) {
        const auto read = readPage(tablePage(dayRow("10-Jan-12", close) + ninth));
        ASSERT_TRUE(read && read->rows.size() == 2u) << close.toStdString();
        marketdata::PriceRowProblem problem;
        EXPECT_EQ(marketdata::newDayLines(read->rows, QDate(2012, 1, 5), QDate(2012, 1, 10), &problem), "");
        EXPECT_EQ(problem.fault, PriceRowFault::NoNumber) << close.toStdString();
    }
}

// A price table closed only by the page's end is whole when the answer brought all the
// length it promised, and refused otherwise: "</body>" and "</html>" inside the table close
// nothing (the standard passes them over there), so a page cut after them, or anywhere
// else inside its table, would give only its newest days. Before, a page whose last tag
// was "</body>" or "</html>" was taken whole whatever its answer said (an ad row holding
// them, the answer ending there: the five newest of ten days stored, the others lost).
TEST(HistoryPage, APageWhoseTableOnlyItsEndClosesIsWholeOnlyWhenItsLengthCame) {
    const QString start =
        "<html><body><table>" + kPriceHeader + dayRow("10-Jan-12", "11.40") + dayRow("9-Jan-12", "11.00");
    const QStringList both = {cellsOf("10-Jan-12", "11.40"), cellsOf("9-Jan-12", "11.00")};
    const struct {
        const char* what;
        QString page;
        QStringList rowsOfAWholeAnswer;  // its length met; without, the page is refused
    } cases[] = {
        {"</body></html>", start + "</body></html>", both},
        {"</body> alone", start + "</body>", both},
        {"</HTML > after blanks", start + "\r\n</HTML >\r\n", both},
        {"a comment and text after </html>", start + "</body></html><!-- 0.2 s -->\n", both},
        {"a comment cut after </html>", start + "</body></html><!-- 0.", both},
        {"a cut after a row", start, both},
        {"a cut inside a cell", start + "<tr><td>8-Jan-12</td><td>1", both + QStringList{"8-Jan-12|1"}},
        {"a tag cut after </html>", start + "</body></html><td class=\"x", both},
        {"a tag after </html> (a row without cells is none)", start + "</body></html><tr>", both},
        {"rows after </body>", start + "</body>" + dayRow("8-Jan-12", "9"),
         both + QStringList{cellsOf("8-Jan-12", "9")}},
        {"</body></html> inside a script", start + "<script>'</body></html>'", both},
        {"</body></html> inside a comment", start + "<!-- </body></html> -->", both},
        {"</body></html> inside a cell's text area (hidden: a drawn one is a control the reader refuses)",
         start + "<tr><td>1<textarea hidden></body></html>",
         both + QStringList{"1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joined(cellsRead(c.page, true)), joined(c.rowsOfAWholeAnswer)) << c.what;
        EXPECT_EQ(joined(cellsRead(c.page, false)), joined({kNotEnded})) << c.what;
    }
    // Closed by its end tag, the table is whole either way; a header repeated in another
    // order is a row that cannot be read whole.
    const QString headerAgain =
        start + "<tr><th>Date</th><th>Close</th><th>High</th><th>Low</th><th>Open</th><th>Volume</th></tr></table>";
    for (const bool lengthMet : {false, true}) {
        EXPECT_EQ(cellsRead(headerAgain, lengthMet), both + QStringList{"Date|Close|High|Low|Open|Volume"});
        EXPECT_EQ(marketdata::readHistoryPage(answerOf(headerAgain, lengthMet))->refusal.reason(),
                  "the row Date | Close | High | Low | Open | Volume cannot be read whole");
    }
}

// No page costs more than its size: one element of 160,000 attributes is read as any other,
// and a page that holds more table tags than a page of the longest history, nests its
// elements deeper than any page a browser shows whole (512, as browsers cap their trees),
// or makes the tree construction walk its stack more often than its size allows, is
// refused. Tables nested 100 deep and 1,000 captions in a row (each closing the one before,
// as the standard has it) are read.
TEST(HistoryPage, APageOfMoreMarkupThanAnyPricePageIsRefused) {
    QString attributes = QStringLiteral("<div");
    // The page's own data (data-...), which the reader knows draws nothing: around the price
    // table, an attribute it does not read refuses the page.
    for (int k = 0; k < 160000; ++k) attributes += QStringLiteral(" data-a%1=\"%1\"").arg(k);
    // Cells to make the page of two days hold as many table tags as a page may.
    const qsizetype pageTags = tableTagsOf(pageOf(kTwoDays));
    const QString cells = QStringLiteral("<td>1").repeated(html::kMostTableTags - 2 - pageTags);
    const QStringList both = {"2012/01/10 11.40", "2012/01/09 11.00"};
    const QString tooMuch = QStringLiteral("the page holds more table rows and cells than any price page");
    const QString tooDeep = QStringLiteral("the page nests its elements deeper than any price page");
    const QString tooMuchMarkup = QStringLiteral("the page holds more markup than its reading goes through for its size");
    const struct {
        const char* what;
        QString page;
        QStringList read;
    } cases[] = {
        {"an element of 160,000 attributes", attributes + ">" + pageOf(kTwoDays), both},
        {"as many table tags as a page of the longest history has, four times over",
         "<table>" + cells + "</table>" + pageOf(kTwoDays), both},
        {"one more", "<table>" + cells + "<td>1</table>" + pageOf(kTwoDays), {tooMuch}},
        {"tables 20 deep", QStringLiteral("<table><tr><td>").repeated(20) + pageOf(kTwoDays), both},
        {"tables 100 deep", QStringLiteral("<table><tr><td>").repeated(100) + pageOf(kTwoDays), both},
        {"tables 130 deep", QStringLiteral("<table><tr><td>").repeated(130) + pageOf(kTwoDays), {tooDeep}},
        {"captions 1,000 in a row", pageWith(QStringLiteral("<caption>").repeated(1000)), both},
        // html, body, the divisions, table, tbody, tr, td: 512 elements open at once.
        {"elements 512 deep", QStringLiteral("<div>").repeated(506) + pageOf(kTwoDays), both},
        {"elements 513 deep", QStringLiteral("<div>").repeated(507) + pageOf(kTwoDays), {tooDeep}},
        {"end tags each walking 500 elements for a <p>",
         QStringLiteral("<div>").repeated(500) + QStringLiteral("</p>").repeated(20000) + pageOf(kTwoDays),
         {tooMuchMarkup}},
        {"end tags that end nothing",
         QStringLiteral("<table><tr><td>").repeated(20) + QStringLiteral("</caption>").repeated(100000) +
             pageOf(kTwoDays),
         both},
        {"other elements 100,000 deep", QStringLiteral("<div><span>").repeated(100000) + pageOf(kTwoDays),
         {tooDeep}},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(datesAndCloses(c.page)), joined(c.read)) << c.what;
}

// The inputs the history page's fuzz target begins from (tests/data/fuzz/history_page: price
// pages, spans, controls, foreign content, every encoding, markup of every insertion mode)
// are read by this build too, as the target reads them (fuzz/HistoryPageInput.h), so that
// its sanitizers look at each where clang is not found, and each reading holds what the
// target asks of every reading (the same days read twice, none from a refused page, each a
// real day once with its row's values). Among them is the page on which the
// page tree read a freed node (a text put into the newest element while the store of nodes
// was full, use-after-free.html): it is read as any other page.
TEST(HistoryPage, TheInputsTheFuzzTargetBeginsFromAreRead) {
    const auto readInput = [](const QString& name) {
        const QByteArray input = testsupport::readTestData("fuzz/history_page/" + name);
        return fuzzinput::readAsTheStaleUpdateDoes(fuzzinput::historyPageAnswerOf(input.constData(), input.size()));
    };
    const QStringList inputs = QDir(testsupport::testDataPath("fuzz/history_page")).entryList(QDir::Files, QDir::Name);
    ASSERT_TRUE(inputs.contains("use-after-free.html")) << inputs.join(' ').toStdString();
    // Each holds what the fuzz target asks of every reading (fuzzinput::brokenProperty).
    for (const QString& name : inputs) {
        const QByteArray input = testsupport::readTestData("fuzz/history_page/" + name);
        EXPECT_EQ(fuzzinput::brokenProperty(fuzzinput::historyPageAnswerOf(input.constData(), input.size())), "")
            << name.toStdString();
    }

    // An input is read as the answer it stands for: its first line the Content-Type ("~"
    // before it: the answer did not come whole), none for a page alone.
    const auto outcomeOf = [&](const QString& name) {
        const std::optional<marketdata::HistoryPageRows> read = readInput(name);
        if (!read) return QStringLiteral("no price table");
        if (read->refusal) return QString::fromStdString(read->refusal.reason());
        return QStringLiteral("%1 days").arg(read->rows.size());
    };
    EXPECT_EQ(outcomeOf("month-utf8.html"), "8 days");
    EXPECT_EQ(outcomeOf("month-no-type.html"), "5 days");
    EXPECT_EQ(outcomeOf("cut-answer.html"), "the page ends inside its price table (it did not come whole)");
    EXPECT_EQ(outcomeOf("replacement.html"),
              "the page is written in the encoding ISO-2022-KR, which the program cannot read");
    // Its price table is found (its rows, garbled, refuse it).
    EXPECT_TRUE(readInput("use-after-free.html"));
    // Style attributes of every kind; the first not on the list of what cannot hide (the
    // table's own, which frames it) refuses it.
    EXPECT_EQ(outcomeOf("styles.html").toStdString(),
              "the price table is drawn with a style the program does not read: "
              "<table style=\"border-collapse:collapse\">");
}

// Each value is written in the program's own form, never as the page writes it.
TEST(HistoryPage, ValuesAreWrittenInTheProgramsOwnForm) {
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {{"1.34e2", "134"},
                 {"+135", "135"},
                 {".5e3", "500"},
                 {"0134.000", "134"},
                 {"10.70", "10.7"},
                 {"1E2", "100"},
                 {"-0", "0"},
                 {"0.0001", "0.0001"},
                 {"70000000", "70000000"},
                 {"1234.50", "1234.5"},
                 {"134.309998", "134.309998"}};
    for (const auto& c : cases) {
        const marketdata::HistoryRows rows = {{"2012/01/09", c.cell, c.cell, c.cell, c.cell, c.cell},
                                              {"2012/01/05", "1", "1", "1", "1", "1"}};
        const QByteArray w(c.written);
        EXPECT_EQ(marketdata::newDayLines(rows, QDate(2012, 1, 5), QDate(2012, 1, 10)),
                  "2012/01/09," + w + ',' + w + ',' + w + ',' + w + ',' + w + "\r\n")
            << c.cell;
    }
}

TEST(HistoryPage, OnlyLaterValidRowsBecomeLines) {
    const marketdata::HistoryRows rows = {
        {"2012/01/10", "11", "12", "10", "11.5", "100"}, {"2012//01", "1", "2", "1", "1", "5"},    // no date
        {"2012/13/06", "1", "2", "1", "1", "5"},                                                   // no date
        {"2012/01/06", "10", "11", "9", "10.5", "90"},   {"2012/01/05", "9", "9", "9", "9", "9"},  // stored
        {"2012/01/06", "10.0", "11", "9", "10.50", "90"}};                                         // again
    EXPECT_EQ(marketdata::newDayLines(rows, QDate(2012, 1, 5), QDate(2012, 1, 10)),
              "2012/01/06,10,11,9,10.5,90\r\n2012/01/10,11,12,10,11.5,100\r\n");
    EXPECT_EQ(marketdata::newDayLines(rows, QDate(2012, 1, 5), QDate(2012, 1, 10), nullptr, '-'),
              "2012-01-06,10,11,9,10.5,90\r\n2012-01-10,11,12,10,11.5,100\r\n");
    // A dated row whose cells are all there, one of them no number: the page gives a day it
    // cannot mean, and nothing is taken.
    const std::pair<marketdata::HistoryRows, const char*> refused[] = {
        {{rows[0], {"2012/01/09", "1", "2", "1", "abc", "5"}}, "the value abc of 2012/01/09 is no number"},
        {{{"2012/01/09", "1", "2", "1", "1", ""}, rows[0]}, "the value \"\" of 2012/01/09 is no number"},
        {{rows[0], {"2012/01/09", "1", "-", "1", "1", "5"}}, "the value - of 2012/01/09 is no number"},
    };
    for (const auto& [page, why] : refused) {
        marketdata::PriceRowProblem problem;
        EXPECT_EQ(marketdata::newDayLines(page, QDate(2012, 1, 5), QDate(2012, 1, 10), &problem), "") << why;
        EXPECT_EQ(problem.fault, PriceRowFault::NoNumber) << why;
        EXPECT_EQ(problem.reason(), why);
    }
}

// A page cut off (a connection that closes early) is refused whole when the cut lies inside
// its price table: the rows before the cut would be only the newest days, and the next
// page is asked from the newest day stored, so the days after them would never come. Cut
// after every row, inside every cell and inside the table's end tag, the page gives no row;
// cut anywhere, it gives no price table, a refusal, or every row.
TEST(HistoryPage, APageCutInsideItsPriceTableIsRefusedWhole) {
    const std::vector<Row> rows = {{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "1,234,500"},
                                   {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"},
                                   {"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800,100"}};
    const QString page = pageOf(rows);
    const auto whole = readPage(page);
    ASSERT_TRUE(whole && whole->rows.size() == 3u && !whole->refusal);
    const qsizetype tableEnd = page.indexOf(QStringLiteral("</table>"));
    // After the header and each row, inside each cell, inside the table's end tag.
    std::vector<qsizetype> cuts;
    for (qsizetype at = page.indexOf(QStringLiteral("</tr>")); at >= 0 && at < tableEnd;
         at = page.indexOf(QStringLiteral("</tr>"), at + 1))
        cuts.push_back(at + 5);
    for (qsizetype at = page.indexOf(QStringLiteral("<td class=\"yfnc_tabledata1\"")); at >= 0;
         at = page.indexOf(QStringLiteral("<td class=\"yfnc_tabledata1\""), at + 1))
        cuts.push_back(page.indexOf(u'>', at) + 3);  // every value has three characters or more
    cuts.push_back(tableEnd + 4);
    ASSERT_EQ(cuts.size(), 4u + 3u * 7u + 1u);  // the header and three rows, seven cells a row
    for (const qsizetype cut : cuts) {
        const auto read = readPage(page.left(cut));
        ASSERT_TRUE(read) << cut;
        EXPECT_EQ(QString::fromStdString(read->refusal.reason()), kNotEnded) << page.left(cut).right(30).toStdString();
        EXPECT_TRUE(read->rows.empty()) << cut;
    }
    // Anywhere: never a part of the rows.
    for (qsizetype length = 0; length <= page.size(); ++length) {
        const auto read = readPage(page.left(length));
        if (!read || read->refusal) {
            EXPECT_TRUE(!read || read->rows.empty()) << length;
            EXPECT_LT(length, tableEnd + 8) << length;
            continue;
        }
        EXPECT_GE(length, tableEnd + 8) << length;
        EXPECT_EQ(read->rows.size(), whole->rows.size()) << length;
    }
}

// The page is outside data: whatever it holds, the parser prints nothing (a broken page is
// the reader's to judge) and fetches nothing (no external entity, document type, script or
// picture).
TEST(HistoryPage, NoPagePrintsAnythingOrFetchesAnything) {
    testsupport::LocalHttpServer server;
    const QString address = server.baseAddress();
    const QString deep = QStringLiteral("<div>").repeated(50000) + pageOf(kTwoDays);
    const QString tables = QStringLiteral("<table><tr><td>").repeated(20000) + pageOf(kTwoDays);
    const QString pages[] = {
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"" + address + "/dtd\">" + pageOf(kTwoDays),
        "<!DOCTYPE html [<!ENTITY x SYSTEM \"" + address + "/entity\">]><html>&x;" + pageOf(kTwoDays),
        "<?xml version=\"1.0\"?><?xml-stylesheet href=\"" + address + "/style\"?>" + pageOf(kTwoDays),
        pageWith(rowOf(
            {"11-Jan-12", "<img src=\"" + address + "/img\">1", "<script src=\"" + address + "/script\"></script>2",
             "<iframe src=\"" + address + "/frame\"></iframe>1", "<link rel=stylesheet href=\"" + address + "/link\">1",
             "<xi:include href=\"" + address + "/include\"/>1", "1"})),
        pageWith("</td></tr></td><td><tr></table></tr><td>&#xFFFFFFFF;&#0;&bogus;&#x110000;<![CDATA[1]]>"),
        pageWith(QString(QChar(0)) + "<tr><td>" + QString(QChar(0xFFFF)) + "\x01\x02</td>" + QChar(0xD800)),
        pageOf(kTwoDays).replace(QStringLiteral("<td"), QStringLiteral("<td =\"\" a=b=c <<")),
        "<!-- never closed " + pageOf(kTwoDays),
        "<table><tr><th>Date</th><th>Close</th></tr><tr><td " + QString(100000, u'a') + "=\"" + QString(100000, u'b'),
        deep,
        tables,
        QStringLiteral("</table>").repeated(10000) + pageOf(kTwoDays),
    };
    for (const QString& page : pages) {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        readPage(page);
        const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, "") << page.left(120).toStdString();
    }
    EXPECT_EQ(server.connectionsAccepted(), 0) << server.targets().join(' ').toStdString();
    // Nested deeper than any page a browser shows whole, the page is refused.
    EXPECT_EQ(datesAndCloses(deep), QStringList{"the page nests its elements deeper than any price page"});
    EXPECT_EQ(datesAndCloses(tables), QStringList{"the page nests its elements deeper than any price page"});
}
