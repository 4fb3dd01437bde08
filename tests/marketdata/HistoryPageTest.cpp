// The quote service's history page as the stale price update reads it: the price table as
// an HTML parser sees it, the page's dates, values and row shapes, the query, the lines a
// price file gains, and that no page the service may send is printed or fetches anything.
#include <gtest/gtest.h>

#include <QDate>

#include "marketdata/HistoryPage.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

using marketdata::HistoryRow;
using marketdata::PriceRowFault;
using testsupport::CannedQuoteService;
using Row = CannedQuoteService::HistoryPageRow;

namespace {

const std::vector<Row> kTwoDays = {{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "1,234,500"},
                                   {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"}};

QString pageOf(const std::vector<Row>& rows) { return QString::fromUtf8(CannedQuoteService::historyPage(rows)); }

// The page of kTwoDays with 'markup' in its price table after its rows and 'after' behind
// the table.
QString pageWith(const QString& markup, const QString& after = {}) {
    return QString::fromUtf8(CannedQuoteService::historyPage(kTwoDays, markup, after));
}

// A row of cells, each as "<td>text</td>".
QString rowOf(const QStringList& cells) {
    return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
}

// The rows read as "date close" texts; "no price table" for none.
QStringList datesAndCloses(const QString& page) {
    const auto read = marketdata::readHistoryPage(page);
    if (!read) return {"no price table"};
    if (read->refusal) return {QString::fromStdString(read->refusal.reason())};
    QStringList rows;
    for (const HistoryRow& row : read->rows) rows.append(row.date + u' ' + row.close);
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
    const auto read = marketdata::readHistoryPage(pageOf(rows));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->refusal);
    ASSERT_EQ(read->rows.size(), 5u);
    const HistoryRow& tenth = read->rows[0];
    EXPECT_EQ(QStringList({tenth.date, tenth.open, tenth.high, tenth.low, tenth.close, tenth.volume}),
              QStringList({"2012/01/10", "11.00", "11.50", "10.90", "11.40", "1234500"}));
    EXPECT_EQ(read->rows[1].date, "2012/01/09");
    EXPECT_EQ(read->rows[3].date, "2012/01/05");
    EXPECT_EQ(read->rows[3].close, "10.70");
    EXPECT_EQ(read->rows[4].date, "2012/01/04");  // below the newest stored day: read all the same
    EXPECT_FALSE(marketdata::readHistoryPage("<html>no table</html>"));
}

// Only the rows of the price table count, each cell as the parser reads it: whatever the
// attributes, the inline markup, the entities, comments and scripts, and whatever other
// tables the page holds before, after or inside it.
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
        {"a second table after it", pageWith({}, "<table>" + header + later + "</table>"), both},
        // Of two price tables the first counts.
        {"a price table before it", "<table>" + header + later + "</table>" + pageOf(kTwoDays), {"2012/01/11 999"}},
        {"a table of rows before it", "<table>" + later + "</table>" + pageOf(kTwoDays), both},
        {"a row inside a comment", pageWith("<!-- " + later + " -->"), both},
        {"a table inside a cell of it", pageWith("<tr><td colspan=\"7\"><table>" + later + "</table></td></tr>"), both},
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
        {"the page ends inside the table", pageOf(kTwoDays).section(QStringLiteral("</table>"), 0, 0), both},
        // The real page's layout: the price table inside a layout table's cell.
        {"inside layout tables",
         "<table><tr><td><table><tr><td>" + pageOf(kTwoDays) + "</td></tr></table></td></tr></table>", both},
        {"a header in lower case, without its asterisk",
         "<table><thead><tr><th>date</th><th>open</th><th>high</th><th>low</th><th>close</th><th>volume</th>"
         "<th>adj close</th></tr></thead><tbody>" +
             later + "</tbody></table>",
         {"2012/01/11 999"}},
        // The encoding hint of a page does not change what it holds (it comes as text).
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
    for (const auto& c : cases) EXPECT_EQ(datesAndCloses(c.page), c.read) << c.what;

    // A cell is read up to a length no date or value reaches; one cut there never reads as
    // what its start is.
    const auto longCells =
        marketdata::readHistoryPage(pageWith(rowOf({"11-Jan-12", QString(5000, u' ') + "12", "13", "11",
                                                    "12.25" + QString(5000, u' ') + "abc", "1,000", "12.25"})));
    ASSERT_TRUE(longCells && longCells->rows.size() == 3u);
    EXPECT_EQ(longCells->rows[2].open, "12");
    EXPECT_TRUE(longCells->rows[2].close.startsWith("12.25") && longCells->rows[2].close.endsWith(QChar(0x2026)));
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
        const auto read = marketdata::readHistoryPage(pageOf({{"9-Jan-12", "1", "2", "1", c.cell, "5"}}));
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
// day for good. Only a dividend or split line, and a row of neither (a note, an empty
// row), is passed over.
TEST(HistoryPage, ARowThatCannotBeReadWholeRefusesThePage) {
    const struct {
        QString row;
        std::string refusal;  // "" passed over
    } cases[] = {
        {"<tr><td>9-Jan-12</td><td colspan=\"6\">0.47 Dividend</td></tr>", ""},
        {"<tr><td>9-Jan-12</td><td colspan=\"6\">2 : 1 Stock Split</td></tr>", ""},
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
        {rowOf({"8-Jan-12", "1", "2", "1", "1", "5"}), "the row 8-Jan-12 | 1 | 2 | 1 | 1 | 5 cannot be read whole"},
        {rowOf({"8-Jan-12", "1", "2", "1", "1", "5", "1", "1"}),
         "the row 8-Jan-12 | 1 | 2 | 1 | 1 | 5 | 1 | 1 cannot be read whole"},
        {rowOf({"8-Jan-12"}), "the row 8-Jan-12 cannot be read whole"},
        {rowOf({"8-Jan-12", ""}), "the row 8-Jan-12 | cannot be read whole"},
        {rowOf({"8-Jan-12", "1,234"}), "the row 8-Jan-12 | 1,234 cannot be read whole"},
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
            EXPECT_EQ(read, QStringList({"2012/01/10 11.40", "2012/01/09 11.00"})) << c.row.toStdString();
        }
    }
    // The page is refused whatever the rows around the one that cannot be read.
    const auto read = marketdata::readHistoryPage(pageWith(rowOf({"2012-01-08", "1", "2", "1", "1", "5", "1"})));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->refusal.fault, PriceRowFault::RowNotWhole);
    EXPECT_TRUE(read->rows.empty());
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
        const std::vector<HistoryRow> rows = {{"2012/01/09", c.cell, c.cell, c.cell, c.cell, c.cell}};
        const QByteArray w(c.written);
        EXPECT_EQ(marketdata::newDayLines(rows, QDate(2012, 1, 5), QDate(2012, 1, 10)),
                  "2012/01/09," + w + ',' + w + ',' + w + ',' + w + ',' + w + "\r\n")
            << c.cell;
    }
}

TEST(HistoryPage, OnlyLaterValidRowsBecomeLines) {
    const std::vector<HistoryRow> rows = {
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
    const std::pair<std::vector<HistoryRow>, const char*> refused[] = {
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

// A page cut off anywhere (a service that stops writing) gives no price table, the rows of
// the page before the cut, or a refusal: never a row of what it did not send.
TEST(HistoryPage, APageCutAnywhereGivesItsFirstRowsOrARefusal) {
    const std::vector<Row> rows = {{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "1,234,500"},
                                   {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"},
                                   {"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800,100"}};
    const QString page = pageOf(rows);
    const auto whole = marketdata::readHistoryPage(page);
    ASSERT_TRUE(whole && whole->rows.size() == 3u);
    int refused = 0, cut = 0;
    for (qsizetype length = 0; length <= page.size(); ++length) {
        const auto read = marketdata::readHistoryPage(page.left(length));
        if (!read) continue;
        if (read->refusal) {
            ++refused;
            EXPECT_TRUE(read->rows.empty()) << length;
            continue;
        }
        ASSERT_LE(read->rows.size(), whole->rows.size()) << length;
        if (read->rows.size() < whole->rows.size()) ++cut;
        for (std::size_t k = 0; k < read->rows.size(); ++k) {
            const HistoryRow& a = read->rows[k];
            const HistoryRow& b = whole->rows[k];
            EXPECT_EQ(QStringList({a.date, a.open, a.high, a.low, a.close, a.volume}),
                      QStringList({b.date, b.open, b.high, b.low, b.close, b.volume}))
                << "cut after " << length << " characters";
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(cut, 0);
}

// The page is outside data: whatever it holds, the parser prints nothing (a broken page is
// the reader's to judge) and fetches nothing (no external entity, document type, script or
// picture), and it takes no longer on a page nested deep or wide than on a flat one.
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
        marketdata::readHistoryPage(page);
        const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, "") << page.left(120).toStdString();
    }
    EXPECT_EQ(server.connectionsAccepted(), 0) << server.targets().join(' ').toStdString();
    // Nested deep or wide, the price table is still read.
    EXPECT_EQ(datesAndCloses(deep), QStringList({"2012/01/10 11.40", "2012/01/09 11.00"}));
    EXPECT_EQ(datesAndCloses(tables), QStringList({"2012/01/10 11.40", "2012/01/09 11.00"}));
}
