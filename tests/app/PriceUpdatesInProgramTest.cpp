// The price updates in the whole program against the local quote service: a share click
// that brings an old price file up to today takes only rows that can be trading days of
// the share, says once what it refused, and moves stored rows that can be no day aside;
// the portfolio's price download shows its wait with the shares done, can be cancelled,
// and says at its end which shares failed, how many had stored days changed, and when it
// ended.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <atomic>
#include <chrono>
#include <future>
#include <tuple>

#include "HeldPageReading.h"
#include "ProgramFixture.h"
#include "charts/gui/ShareDisplay.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/OutsideDownloaderResult.h"
#include "platform/CoreServices.h"
#include "platform/gui/Frm_STATUS.h"
#include "support/FixedDownloadTime.h"
#include "support/WhileWaiting.h"

using testsupport::CannedAnswer;
using testsupport::FixedDownloadTime;
using testsupport::CannedQuoteService;
using Row = CannedQuoteService::HistoryPageRow;

namespace {

// Rows of the pages of 10 January 2012 as markup: the header (with the adjusted close), the
// ninth's and the fifth's days.
const QString kHeaderRow =
    "<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close*</th><th>Volume</th><th>Adj Close*</th></tr>";
const QString kNinthRow =
    "<tr><td>9-Jan-12</td><td>10.90</td><td>11.10</td><td>10.80</td><td>11.00</td><td>900,000</td><td>10.95</td></tr>";
const QString kFifthRow =
    "<tr><td>5-Jan-12</td><td>10.20</td><td>10.80</td><td>10.00</td><td>10.70</td><td>2,000</td><td>10.65</td></tr>";

// The page of a price table whose rows (its header among them) are 'table'.
CannedAnswer pageOfTable(const QString& table) {
    return CannedAnswer::html(
        ("<html><body><table class=\"yfnc_datamodoutline1\">" + table + "</table></body></html>").toUtf8());
}

// The sixth and the fifth of January 2012 as the pages of the refusal cases give them (the
// fifth is stored already), and such a page with the ninth before them, 'close' its close.
const Row kSixth{"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800,100"};
const Row kFifth{"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"};
CannedAnswer ninthWithClose(const QString& close) {
    return CannedAnswer::html(
        CannedQuoteService::historyPage({{"9-Jan-12", "10.90", "11.10", "10.80", close, "900,000"}, kSixth, kFifth}));
}

struct PriceUpdatesInProgramTest : ::testing::Test, ProgramFixture {
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};

    PriceUpdatesInProgramTest() { services.clock->at = QDateTime(QDate(2012, 1, 10), QTime(18, 0)); }

    // The program over the local quote service with the portfolio's shares in its tree,
    // started.
    Frm_MAIN& startedWith(const QStringList& portfolio) {
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", portfolio.join("\r\n").toUtf8() + "\r\n");
        service.pointSettingsAt(context().store);
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        return window;
    }

    // The program started over the portfolio of the one share with the automatic update of
    // old prices on and the share's history page at the service; the share clicked, the
    // boxes shown before forgotten.
    Frm_MAIN& clickedWithItsPage(const QString& symbol, const std::vector<Row>& page) {
        service.setHistoryPage(symbol, CannedAnswer::html(CannedQuoteService::historyPage(page)));
        context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
        Frm_MAIN& window = startedWith({symbol});
        boxes->boxes.clear();
        click(window, symbol);
        return window;
    }

    // The program started over the portfolio of the shares, each with its stored price file
    // and its history page at the service, the automatic update of old prices on; the boxes
    // shown before forgotten.
    using FileAndPage = std::tuple<QString, QByteArray, CannedAnswer>;  // symbol, stored, page
    Frm_MAIN& startedWithFilesAndPages(const QList<FileAndPage>& shares) {
        QStringList symbols;
        for (const auto& [symbol, stored, page] : shares) {
            folder.writeFile("DATA/Kurse/" + symbol + ".csv", stored);
            service.setHistoryPage(symbol, page);
            symbols.append(symbol);
        }
        context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
        Frm_MAIN& window = startedWith(symbols);
        boxes->boxes.clear();
        return window;
    }

    // A click on the share's node of the portfolio tree.
    void click(Frm_MAIN& window, const QString& symbol) {
        QTreeWidget* tree = window.TreeView_Portfolio;
        for (QTreeWidgetItemIterator node(tree); *node; ++node)
            if ((*node)->text(0) == symbol && (*node)->parent()) {
                tree->scrollToItem(*node);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*node).center());
                return;
            }
        ADD_FAILURE() << "no node " << symbol.toStdString();
    }

    // The texts of the boxes with the title since the last look.
    QStringList boxesTitled(const QString& title) {
        QStringList prompts;
        for (const testsupport::RecordedBox& box : boxes->boxes)
            if (box.title == title) prompts.append(box.prompt);
        boxes->boxes.clear();
        return prompts;
    }

    // The click on AAPL, stored until 5 January 2012, took the sixth and the ninth as a
    // browser shows them, without a refusal: the file holds them in the program's own form,
    // and the chart, loaded from the file written, shows them (the newest day first).
    void expectSixthAndNinthTaken(const Frm_MAIN& window, const QByteArray& stored) {
        EXPECT_EQ(window.Label_AktienSymbol->text(), "AAPL");
        EXPECT_TRUE(boxesTitled(app->texts.Msg_Prices_Refused_Header).isEmpty());
        EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored +
                                                              "2012/01/06,10.7,11,10.6,10.9,800100\r\n"
                                                              "2012/01/09,10.9,11.1,10.8,11,900000\r\n");
        ASSERT_EQ(app->prices.Days_In_File, 4);
        EXPECT_EQ(app->prices.Date_Series[1], "2012/01/09");
        EXPECT_EQ(app->prices.Date_Series[2], "2012/01/06");
        EXPECT_DOUBLE_EQ(app->prices.Close_Series[1], 11.0);
        EXPECT_DOUBLE_EQ(app->prices.High_Series[1], 11.1);
        EXPECT_DOUBLE_EQ(app->prices.Open_Series[2], 10.7);
        EXPECT_DOUBLE_EQ(app->prices.High_Series[2], 11.0);
        EXPECT_DOUBLE_EQ(app->prices.Low_Series[2], 10.6);
        EXPECT_DOUBLE_EQ(app->prices.Close_Series[2], 10.9);
        EXPECT_DOUBLE_EQ(app->prices.Volume_Series[2], 800100.0);
    }

    // A click on the share, stored until 5 January 2012, whose page is refused: the file stays
    // byte for byte, the chart loads its stored days, and one box says why ('reason': the
    // text and its detail).
    void expectAClickRefusedWith(Frm_MAIN& window, const QString& symbol, const QByteArray& stored,
                                 const QString& reason) {
        click(window, symbol);
        const LanguageTexts& t = app->texts;
        const QString crLf = QStringLiteral("\r\n");
        EXPECT_EQ(window.Label_AktienSymbol->text(), symbol);
        EXPECT_EQ(folder.readFile("DATA/Kurse/" + symbol + ".csv"), stored) << symbol.toStdString();
        ASSERT_EQ(app->prices.Days_In_File, 2) << symbol.toStdString();
        EXPECT_EQ(app->prices.Date_Series[1], "2012/01/05") << symbol.toStdString();
        EXPECT_DOUBLE_EQ(app->prices.Close_Series[1], 10.7) << symbol.toStdString();
        EXPECT_EQ(boxesTitled(t.Msg_Prices_Refused_Header),
                  QStringList{t.Msg_Prices_Refused_Text_01 + symbol + t.Msg_Prices_Refused_Text_02 + crLf + reason +
                              crLf + t.Msg_Prices_Refused_Text_03})
            << symbol.toStdString();
    }

    // The program started with the shares, each stored until 5 January 2012 ('stored'), the
    // automatic update of old prices on; a click on AAPL took the sixth and the ninth.
    Frm_MAIN& startedWithAaplTaken(const QStringList& symbols, const QByteArray& stored) {
        for (const QString& symbol : symbols) folder.writeFile("DATA/Kurse/" + symbol + ".csv", stored);
        context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
        Frm_MAIN& window = startedWith(symbols);
        boxes->boxes.clear();
        click(window, "AAPL");
        expectSixthAndNinthTaken(window, stored);
        return window;
    }

    // The share clicked again after its page was refused: nothing more is said; the error log
    // holds each of 'logged'.
    void expectNotSaidAgainButLogged(Frm_MAIN& window, const QString& symbol, const QStringList& logged) {
        click(window, symbol);
        EXPECT_TRUE(boxesTitled(app->texts.Msg_Prices_Refused_Header).isEmpty());
        const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
        for (const QString& line : logged) EXPECT_TRUE(log.contains(line)) << log.toStdString();
    }

    // AAPL, stored until 5 January 2012, clicked with 'page' as its history page, took the
    // sixth and the ninth as a browser shows them.
    void expectAClickOnAaplTakesTheSixthAndNinthOf(const QByteArray& page) {
        const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
        folder.writeFile("DATA/Kurse/AAPL.csv", stored);
        service.setHistoryPage("AAPL", CannedAnswer::html(page));
        context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
        Frm_MAIN& window = startedWith({"AAPL"});
        boxes->boxes.clear();
        click(window, "AAPL");
        expectSixthAndNinthTaken(window, stored);
    }
};

}  // namespace

// Two stored days up to 5 January 2012, on the 10th, the automatic update of old prices
// on: each share's page holds one thing real services sometimes send. A row that cannot
// be a trading day refuses the whole page and the file stays byte for byte, and so does a
// page that may be cut inside its price table (its table closed only by its end, without
// its Content-Length met), a page whose connection closed before it came whole, a header
// that lacks a price column, a second price table, a day standing outside the price table
// (after a <table> start tag between the rows), a header in a table apart from its rows,
// a value shown on two lines, a page that does not reach back to the newest stored day and
// a date beside a cell that is no dividend or split line, and a drawing beside a value; a
// page that is no price table (an empty one, too) is said once in the run, a refused page
// once for each share; what real services send (tomorrow's day, zero prices and volumes, a
// high below the low, the columns in another order, a small table of dividends before the
// prices, a script written the old way inside the table, a sparkline in SVG before the
// header, a template, a hidden row, NUL, a UTF-8 page with a stray byte that names its
// encoding in a <meta>) is taken as a browser shows it.
TEST_F(PriceUpdatesInProgramTest, AShareClickTakesOnlyDaysThatCanBeAndSaysOnceWhatItRefused) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const Row fifth{"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"};
    const Row ninth{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"};
    const auto page = [&](std::vector<Row> rows) {
        rows.push_back(fifth);
        return CannedAnswer::html(CannedQuoteService::historyPage(rows));
    };
    const CannedAnswer errorPage = CannedAnswer::html("<html><body><h1>Service unavailable</h1></body></html>");
    // The ninth's page with its header's words 'from' as 'to' (a marker between, so two can
    // change places).
    const auto withHeader = [&](const Row& day, const QList<std::pair<QString, QString>>& renamed) {
        QString html = QString::fromUtf8(CannedQuoteService::historyPage({day, fifth}));
        for (const auto& [from, to] : renamed) html.replace(">" + from + "<", ">@" + to + "<");
        return CannedAnswer::html(html.replace(">@", ">").toUtf8());
    };
    const QByteArray ninthPage = CannedQuoteService::historyPage({ninth, fifth});
    const QByteArray comparison =
        "<table><tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close</th><th>Volume</th></tr>"
        "<tr><td>9-Jan-12</td><td>999</td><td>999</td><td>999</td><td>999</td><td>1</td></tr></table>";
    const QByteArray dividends =
        "<table><tr><th>Date</th><th>Close</th><th>Dividend</th></tr>"
        "<tr><td>9-Jan-12</td><td>999</td><td>0.47</td></tr></table>";
    // The ninth's page with 'markup' after the ninth's row, in the price table.
    const qsizetype afterNinth = ninthPage.indexOf("</tr>", ninthPage.indexOf("9-Jan-12")) + 5;
    const qsizetype ninthRow = ninthPage.indexOf("<tr>", ninthPage.indexOf("</tr>"));
    const auto ninthWith = [&](const QByteArray& markup) { return QByteArray(ninthPage).insert(afterNinth, markup); };
    const QByteArray note = "<tr><td colspan=\"7\">%1</td></tr>";
    // A day the page must not gain: one after tomorrow would refuse the whole page.
    const QByteArray mayDay = "<tr><td>6-May-12</td><td>1.00</td><td>1.00</td><td>1.00</td><td>1.00</td><td>1</td>"
                              "<td>1.00</td></tr>";
    // A page in UTF-8 that names its encoding only in a <meta>, with non-breaking spaces
    // around the ninth's close and one byte that is no UTF-8 in its foot.
    QByteArray strayByte = QByteArray(ninthPage)
                               .replace("<html>", "<html><head><meta charset=\"utf-8\"></head>")
                               .replace(">11.00<", ">\xC2\xA0" "11.00\xC2\xA0<")
                               .replace("</body>", "<p>\xFF</p></body>");
    CannedAnswer strayByteAnswer = CannedAnswer::html(strayByte);
    strayByteAnswer.contentType = "text/html";
    const QString crLf = QStringLiteral("\r\n");
    const struct {
        const char* symbol;
        CannedAnswer answer;
        QByteArray storedBefore;
        QByteArray added;                // the days the file gains; empty: it stays as it was
        QString LanguageTexts::*reason;  // the reason the box gives, with the detail; none: no box
        const char* detail;
    } cases[] = {
        {"FUTURE", page({{"31-Dec-99", "505", "505", "505", "505", "100"}, ninth}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_After_Today, "2099/12/31"},
        {"TOMORROW", page({{"11-Jan-12", "11.00", "11.20", "10.90", "11.10", "700"}, ninth}), stored,
         "2012/01/09,10.9,11.1,10.8,11,900000\r\n2012/01/11,11,11.2,10.9,11.1,700\r\n", nullptr, ""},
        {"NODAY", page({{"31-Feb-12", "1", "1", "1", "1", "1"}, ninth}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_No_Calendar_Day, "2012/02/31"},
        {"NEGATIVE", page({{"9-Jan-12", "10.90", "11.10", "10.80", "-5.00", "900,000"}}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Not_A_Price, "-5.00 (2012/01/09)"},
        {"NEGVOLUME", page({{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "-1,000"}}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Not_A_Price, "-1000 (2012/01/09)"},
        {"HUGE", page({{"9-Jan-12", "10.90", "1e308", "10.80", "11.00", "900"}}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Not_A_Price, "1e308 (2012/01/09)"},
        {"TWICE", page({{"9-Jan-12", "10.90", "11.10", "10.80", "11.50", "900,000"}, ninth}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Date_Twice, "2012/01/09"},
        // A dated row whose close is no number: the day would be lost for good.
        {"NONUMBER",
         page({{"9-Jan-12", "10.90", "11.10", "10.80", "abc", "900,000"}, {"6-Jan-12", "1", "1", "1", "1", "1"}}),
         stored, "", &LanguageTexts::Msg_Prices_Refused_No_Number, "abc (2012/01/09)"},
        // A comma that is no thousands separator, a date in another form: the page is refused.
        {"COMMA", page({{"9-Jan-12", "10.90", "11.10", "10.80", "143,5", "900,000"}}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_No_Number, "143,5 (2012/01/09)"},
        {"ISODATE", page({{"2012-01-09", "10.90", "11.10", "10.80", "11.00", "900,000"}}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Row_Not_Whole,
         "2012-01-09 | 10.90 | 11.10 | 10.80 | 11.00 | 900,000 | 11.00"},
        {"ZEROS", page({{"9-Jan-12", "0", "0", "0", "0", "0"}, {"6-Jan-12", "11.00", "10.50", "11.20", "11.00", "0"}}),
         stored, "2012/01/06,11,10.5,11.2,11,0\r\n2012/01/09,0,0,0,0,0\r\n", nullptr, ""},
        // The page cut after the ninth's row, the connection closed after it without a
        // Content-Length: the days before it would never come. With its Content-Length met,
        // the page is what the service sent, but it does not reach back to the stored fifth.
        {"CUT", CannedAnswer::htmlEndedByClose(ninthPage.left(afterNinth)), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Table_Not_Ended, ""},
        {"CUTLENGTH", CannedAnswer::html(ninthPage.left(afterNinth)), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Days_Missing, "2012/01/06"},
        // A date and a cell of text that is no dividend or split line as the service writes
        // one: the sixth and the fifth inside it would be lost.
        {"NODIVIDEND",
         CannedAnswer::html(ninthWith("<tr><td>6-Jan-12</td><td>1.1<table><tr><td>5-Jan-12</td><td>1</td></tr>"
                                      "</table></td></tr>")),
         stored, "", &LanguageTexts::Msg_Prices_Refused_Row_Not_Whole, "6-Jan-12 | 1.1 5-Jan-12 1"},
        // An ad row holding "</body></html>", the answer ending after it: no Content-Length
        // (the connection closed), or chunked; the standard closes no table there.
        {"ADEND",
         CannedAnswer::htmlEndedByClose(ninthPage.left(afterNinth) +
                                        QByteArray(note).replace("%1", "<div class=\"ad\"></div>") + "</body></html>"),
         stored, "", &LanguageTexts::Msg_Prices_Refused_Table_Not_Ended, ""},
        {"ADENDCHUNKED",
         CannedAnswer::chunkedHtml(ninthPage.left(afterNinth) +
                                   QByteArray(note).replace("%1", "<div class=\"ad\"></div>") + "</body></html>"),
         stored, "", &LanguageTexts::Msg_Prices_Refused_Table_Not_Ended, ""},
        // SVG and MathML are read as the standard has them: a sparkline's <script/> ends
        // itself (an ad's script after it takes no row), CDATA is text that holds no rows. The
        // drawings stand in a title row before the header: in the price table a drawing (a
        // sparkline in a note, a mark beside a value) is none of what the reader lays out whole,
        // and refuses the page (until now those pages were read).
        {"SVGNOTE",
         CannedAnswer::html(
             ninthWith(QByteArray(note).replace("%1", "<script>var ad = '</td>';</script>"))
                 .replace("<table class=\"yfnc_datamodoutline1\">",
                          "<table class=\"yfnc_datamodoutline1\">" +
                              QByteArray(note).replace("%1", "<svg width=\"9\"><script href=\"/spark.js\"/></svg>"))),
         stored, "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        {"CDATA",
         CannedAnswer::html(QByteArray(ninthPage).replace(
             "<table class=\"yfnc_datamodoutline1\">",
             "<table class=\"yfnc_datamodoutline1\">" +
                 QByteArray(note).replace("%1", "IBM<svg><![CDATA[</td></tr></table>" + mayDay + "]]></svg>"))),
         stored, "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        {"SVGVALUE", CannedAnswer::html(QByteArray(ninthPage).replace(">11.00<", ">11.00<svg width=\"9\"></svg><")),
         stored, "", &LanguageTexts::Msg_Prices_Refused_Element, "<svg>"},
        // A template's row and a hidden row are no rows (6 May would refuse the page).
        {"TEMPLATE", CannedAnswer::html(ninthWith("<template>" + mayDay + "</template>")), stored,
         "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        {"HIDDENROW", CannedAnswer::html(ninthWith(QByteArray(mayDay).replace("<tr>", "<tr hidden>"))), stored,
         "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        // Rows after a <table> start tag between the rows stand in another table; a header
        // in one table and the rows in the next.
        {"TABLEINROWS", CannedAnswer::html(ninthWith("<table>")), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Row_Outside, "5-Jan-12 | 10.20 | 10.80 | 10.00 | 10.70 | 2,000 | 10.70"},
        {"STICKY", CannedAnswer::html(QByteArray(ninthPage).insert(ninthRow, "</table><table>")), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Header_Apart, ""},
        // A value on two lines; NUL in a value; a stray byte in a UTF-8 page.
        {"TWOLINES", CannedAnswer::html(QByteArray(ninthPage).replace(">11.00<", ">1<br>1.00<")), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Row_Not_Whole,
         "9-Jan-12 | 10.90 | 11.10 | 10.80 | 1 1.00 | 900,000 | 1 1.00"},
        {"NULVALUE", CannedAnswer::html(QByteArray(ninthPage).replace(">11.00<", QByteArray(">11\0.00<", 8))), stored,
         "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        {"STRAYBYTE", strayByteAnswer, stored, "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        // Pages whose connection closed before their Content-Length, inside the price table
        // and after it: no answer, said as every page the click cannot take.
        {"CONNCUT", CannedAnswer::cutHtml(ninthPage, ninthPage.indexOf("</tr>", ninthPage.indexOf("9-Jan-12")) + 5),
         stored, "", &LanguageTexts::Msg_Prices_Refused_Cut, ""},
        {"CONNCUTLATE", CannedAnswer::cutHtml(ninthPage, ninthPage.size() - 1), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Cut, ""},
        // A script written the old way inside the price table ends no table, a browser
        // shows it as one.
        {"OLDSCRIPT",
         CannedAnswer::html(QByteArray(ninthPage).insert(
             ninthPage.indexOf("<tr>", ninthPage.indexOf("9-Jan-12")),
             "<script><!-- document.write('<script src=\"/ad.js\"></script>'); var box = '</td></tr></table>'; "
             "//--></script>")),
         stored, "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        // Each value from the column its header names; a header without the volume.
        {"VOLUMEFIRST",
         withHeader({"9-Jan-12", "10.90", "11.10", "10.80", "900,000", "11.00"},
                    {{"Close*", "Volume"}, {"Volume", "Close*"}}),
         stored, "2012/01/09,10.9,11.1,10.8,11,900000\r\n", nullptr, ""},
        {"NOVOLUME", withHeader(ninth, {{"Volume", "Umsatz"}}), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Column_Missing, "Volume"},
        // A comparison table of the same columns, a small table of dividends before the prices.
        {"COMPARISON", CannedAnswer::html(comparison + ninthPage), stored, "",
         &LanguageTexts::Msg_Prices_Refused_Two_Tables, ""},
        {"DIVIDENDS", CannedAnswer::html(dividends + ninthPage), stored, "2012/01/09,10.9,11.1,10.8,11,900000\r\n",
         nullptr, ""},
        // An empty page with a status of success, and pages that are no price table: the
        // service's state, said once.
        {"EMPTY", CannedAnswer::html(""), stored, "", &LanguageTexts::Msg_Prices_Refused_No_History, ""},
        {"ERRORPAGE", errorPage, stored, "", nullptr, ""},
        {"ERRORAGAIN", errorPage, stored, "", nullptr, ""},
        // A file with yyyy-mm-dd dates gets its new days in its own form.
        {"DASHED", page({ninth}), QByteArray(stored).replace('/', '-'), "2012-01-09,10.9,11.1,10.8,11,900000\r\n",
         nullptr, ""},
    };
    QList<FileAndPage> shares;
    for (const auto& c : cases) shares.append({c.symbol, c.storedBefore, c.answer});
    Frm_MAIN& window = startedWithFilesAndPages(shares);
    const LanguageTexts& t = app->texts;

    for (const auto& c : cases) {
        click(window, c.symbol);
        EXPECT_EQ(window.Label_AktienSymbol->text(), c.symbol);
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol)), c.storedBefore + c.added)
            << c.symbol;
        const QStringList said = boxesTitled(t.Msg_Prices_Refused_Header);
        if (!c.reason) {
            EXPECT_TRUE(said.isEmpty()) << c.symbol << ": " << said.join(" | ").toStdString();
            continue;
        }
        ASSERT_EQ(said.size(), 1) << c.symbol;
        EXPECT_EQ(said[0].toStdString(), (t.Msg_Prices_Refused_Text_01 + c.symbol + t.Msg_Prices_Refused_Text_02 +
                                          crLf + t.*c.reason + c.detail + crLf + t.Msg_Prices_Refused_Text_03)
                                             .toStdString());
    }
    // Asked again, the shares whose rows were refused are not said again; the error log
    // has each refusal.
    for (const char* symbol : {"FUTURE", "NEGATIVE", "CUT", "CONNCUT", "EMPTY"}) {
        click(window, symbol);
        EXPECT_TRUE(boxesTitled(t.Msg_Prices_Refused_Header).isEmpty()) << symbol;
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
    }
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_TRUE(log.contains("Fetch_History_Page FUTURE: answer could not be read: 2099/12/31 lies after tomorrow"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Fetch_History_Page EMPTY: answer could not be read: the page is empty"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Fetch_History_Page CUT: answer could not be read: the page ends inside its price table"))
        << log.toStdString();
    for (const char* symbol : {"CONNCUT", "CONNCUTLATE"})
        EXPECT_TRUE(log.contains(
            QStringLiteral("/q/hp (%1): answer refused: it did not come whole (Connection closed)").arg(symbol)))
            << log.toStdString();
}

// The service cut its page after the newest days (its length met, no </table>): the page
// does not reach back to the newest stored day, and the share click takes nothing, says once
// which days the page did not bring and that a price download fills them, and the chart shows
// the stored days. The next click asks for the same days again and says nothing more; once
// the page reaches back, the click takes every day.
TEST_F(PriceUpdatesInProgramTest, AShareClickWhosePageDoesNotReachBackTakesNothingAndAsksTheSameDaysAgain) {
    const QByteArray stored = testsupport::storedWeekdaysUpTo(QDate(2012, 1, 5), 1500);
    folder.writeFile("DATA/Kurse/AAPL.csv", stored);
    // Current: nothing asked.
    folder.writeFile("DATA/Kurse/MSFT.csv", testsupport::storedWeekdaysUpTo(QDate(2012, 1, 10), 1500));
    const QByteArray page = CannedQuoteService::historyPage({{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "700"},
                                                             {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900"},
                                                             {"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800"},
                                                             {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"}});
    const QByteArray cut = page.left(page.indexOf("</tr>", page.indexOf("9-Jan-12")) + 5);
    service.setHistoryPage("AAPL", CannedAnswer::html(cut));
    context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    Frm_MAIN& window = startedWith({"AAPL", "MSFT"});
    const LanguageTexts& t = app->texts;
    const QString crLf = QStringLiteral("\r\n");
    boxes->boxes.clear();

    click(window, "AAPL");
    EXPECT_EQ(boxesTitled(t.Msg_Prices_Refused_Header),
              QStringList{t.Msg_Prices_Refused_Text_01 + "AAPL" + t.Msg_Prices_Refused_Text_02 + crLf +
                          t.Msg_Prices_Refused_Days_Missing + "2012/01/06" + crLf + t.Msg_Prices_Refused_Text_03});
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored);
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
    EXPECT_EQ(app->prices.Date_Series[1], "2012/01/05");

    for (const char* symbol : {"MSFT", "AAPL"}) click(window, symbol);
    EXPECT_TRUE(boxesTitled(t.Msg_Prices_Refused_Header).isEmpty());
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored);

    service.setHistoryPage("AAPL", CannedAnswer::html(page));
    for (const char* symbol : {"MSFT", "AAPL"}) click(window, symbol);
    EXPECT_TRUE(boxesTitled(t.Msg_Prices_Refused_Header).isEmpty());
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored +
                                                          "2012/01/06,10.7,11,10.6,10.9,800\r\n"
                                                          "2012/01/09,10.9,11.1,10.8,11,900\r\n"
                                                          "2012/01/10,11,11.5,10.9,11.4,700\r\n");
    EXPECT_EQ(app->prices.Date_Series[1], "2012/01/10");

    // Each click asked for the days from the newest stored one.
    QList<QByteArray> asked;
    for (const testsupport::HttpRequestSeen& request : server.requests())
        if (request.path == "/q/hp") asked.append(request.target);
    EXPECT_EQ(asked, QList<QByteArray>(3, "/q/hp?s=AAPL&a=00&b=05&c=2012&d=00&e=10&f=2012&g=d"));
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_EQ(log.count("Fetch_History_Page AAPL: answer could not be read: the page does not reach back: the day "
                        "2012/01/06 did not come"),
              2)
        << log.toStdString();
}

// On Tuesday 10 January 2012 the service's page brings the 10th and Monday the 9th. A file
// that ends on Friday the 6th gains both: Saturday and Sunday are no days the page lacks,
// and the chart shows the file written. A file that ends on Thursday 29 December takes
// nothing, and the box names only the weekdays that did not come, in their runs; the next
// click asks for the same days again and says nothing more. Before, the Friday file was
// refused at every click, its box naming 2012/01/07 to 2012/01/08.
TEST_F(PriceUpdatesInProgramTest, AShareClickCountsNoSaturdayOrSundayAsADayThePageLacks) {
    const QByteArray friday = testsupport::storedWeekdaysUpTo(QDate(2012, 1, 6), 1500);
    const QByteArray thursday = testsupport::storedWeekdaysUpTo(QDate(2011, 12, 29), 1500);
    folder.writeFile("DATA/Kurse/AAPL.csv", friday);
    folder.writeFile("DATA/Kurse/IBM.csv", thursday);
    const QByteArray page = CannedQuoteService::historyPage({{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "700"},
                                                             {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900"}});
    for (const char* symbol : {"AAPL", "IBM"}) service.setHistoryPage(symbol, CannedAnswer::html(page));
    context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    Frm_MAIN& window = startedWith({"AAPL", "IBM"});
    const LanguageTexts& t = app->texts;
    const QString crLf = QStringLiteral("\r\n");
    boxes->boxes.clear();

    click(window, "AAPL");
    EXPECT_TRUE(boxesTitled(t.Msg_Prices_Refused_Header).isEmpty());
    const QByteArray extended = friday + "2012/01/09,10.9,11.1,10.8,11,900\r\n2012/01/10,11,11.5,10.9,11.4,700\r\n";
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), extended);
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
    ASSERT_EQ(app->prices.Days_In_File, 1502);
    EXPECT_EQ(app->prices.Date_Series[1], "2012/01/10");
    EXPECT_EQ(app->prices.Date_Series[2], "2012/01/09");
    EXPECT_EQ(app->prices.Date_Series[3], "2012/01/06");
    EXPECT_DOUBLE_EQ(app->prices.Close_Series[2], 11.0);

    for (int k = 0; k < 2; ++k) {
        click(window, "IBM");
        EXPECT_EQ(app->shareDisplay().Shown_Share(), "IBM");
        EXPECT_EQ(app->prices.Date_Series[1], "2011/12/29");
        EXPECT_EQ(folder.readFile("DATA/Kurse/IBM.csv"), thursday);
        const QStringList said = boxesTitled(t.Msg_Prices_Refused_Header);
        if (k == 0) {
            EXPECT_EQ(said, QStringList{t.Msg_Prices_Refused_Text_01 + "IBM" + t.Msg_Prices_Refused_Text_02 + crLf +
                                        t.Msg_Prices_Refused_Days_Missing +
                                        QString::fromUtf8("2011/12/30, 2012/01/02 \u2013 2012/01/06") + crLf +
                                        t.Msg_Prices_Refused_Text_03});
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();
        }
        click(window, "AAPL");
    }
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), extended);
    QList<QByteArray> asked;
    for (const testsupport::HttpRequestSeen& request : server.requests())
        if (request.path == "/q/hp" && request.queryValue("s") == "IBM") asked.append(request.target);
    EXPECT_EQ(asked, QList<QByteArray>(2, "/q/hp?s=IBM&a=11&b=29&c=2011&d=00&e=10&f=2012&g=d"));
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_EQ(log.count("Fetch_History_Page IBM: answer could not be read: the page does not reach back: the days "
                        "2011/12/30, 2012/01/02 to 2012/01/06 did not come"),
              2)
        << log.toStdString();
    EXPECT_FALSE(log.contains("Fetch_History_Page AAPL")) << log.toStdString();
}

// A price file whose last row lies in 2099 (written by hand or by another program) and a
// reformatted page whose cells begin with a line feed and blanks, on 10 January 2012: the
// click takes the 2099 row out of the file into the file beside it, says so once with
// where, and stores the page's new days as records the chart shows. Clicked again, the
// share adds nothing and says nothing.
TEST_F(PriceUpdatesInProgramTest, AShareClickMovesAStoredDayIn2099AsideAndStoresThePagesNumbers) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QByteArray future = "2099/12/31,505,505,505,505,100\r\n";
    folder.writeFile("DATA/Kurse/AAPL.csv", stored + future);
    folder.writeFile("DATA/Kurse/MSFT.csv", stored);
    const QString nbsp(QChar(0x00A0));
    service.setHistoryPage(
        "AAPL", CannedAnswer::html(CannedQuoteService::historyPage(
                    {{"\n  9-Jan-12", "\n  10.90", "\n  11.10", "\t10.80\n", nbsp + "11.00", "\n  900,000\n"},
                     {"\n  6-Jan-12", "\n  10.70", "\n  11.00", "\n  10.60", "\n  10.90", "\n  800,100"},
                     {"\n  5-Jan-12", "\n  10.20", "\n  10.80", "\n  10.00", "\n  10.70", "\n  2,000"}})));
    service.setHistoryPage("MSFT", CannedAnswer::html(CannedQuoteService::historyPage({})));
    context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    Frm_MAIN& window = startedWith({"AAPL", "MSFT"});
    const LanguageTexts& t = app->texts;
    const QString aside = folder.programPath() + "/DATA/Kurse/.AAPL.csv.refused";
    const QByteArray extended = stored +
                                "2012/01/06,10.7,11,10.6,10.9,800100\r\n"
                                "2012/01/09,10.9,11.1,10.8,11,900000\r\n";
    boxes->boxes.clear();

    click(window, "AAPL");
    EXPECT_EQ(window.Label_AktienSymbol->text(), "AAPL");
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), extended);
    EXPECT_EQ(folder.readFile("DATA/Kurse/.AAPL.csv.refused"), future);
    const QString crLf = QStringLiteral("\r\n");
    EXPECT_EQ(
        boxesTitled(t.Msg_Price_Rows_Moved_Header),
        QStringList{t.Msg_Price_Rows_Moved_Text_01 + "AAPL" + t.Msg_Price_Rows_Moved_Text_02 + crLf +
                    t.Msg_Price_Rows_Moved_Text_03 + "2099/12/31" + crLf + t.Msg_Price_Rows_Moved_Text_04 + aside});
    // The chart holds the days written, the newest the page's 9 January.
    EXPECT_EQ(app->prices.Days_In_File, 4);
    EXPECT_EQ(app->prices.Date_Series[1], "2012/01/09");
    EXPECT_DOUBLE_EQ(app->prices.Close_Series[1], 11.0);
    EXPECT_DOUBLE_EQ(app->prices.Volume_Series[2], 800100.0);

    for (const char* symbol : {"MSFT", "AAPL"}) click(window, symbol);
    EXPECT_EQ(window.Label_AktienSymbol->text(), "AAPL");
    EXPECT_TRUE(boxesTitled(t.Msg_Price_Rows_Moved_Header).isEmpty());
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), extended);
    EXPECT_EQ(folder.readFile("DATA/Kurse/.AAPL.csv.refused"), future);
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_TRUE(log.contains("Update_Stale_Kurse_File AAPL: stored rows that can be no prices moved to " + aside +
                             ": 2099/12/31,505,505,505,505,100 (2099/12/31 lies after tomorrow"))
        << log.toStdString();
}

// The share click stores the values a browser shows in the page's cells: a select's
// selected option (else its first), a value with a soft hyphen inside it and a zero-width
// space and a byte-order mark beside it. The file, read back through the loader for the
// chart, holds them. Before, the select gave 11999, and the soft hyphen refused the page with
// "10.70 is no number". (A value beside a button, which the reader once read without the
// button's label, now refuses the page: a control is none of what the reader lays out whole,
// AShareClickRefusesAPageWithWhatTheReaderDoesNotLayOut.)
TEST_F(PriceUpdatesInProgramTest, AShareClickStoresTheValuesABrowserShowsInTheCells) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    folder.writeFile("DATA/Kurse/AAPL.csv", stored);
    Frm_MAIN& window = clickedWithItsPage(
        "AAPL", {{"9-Jan-12", "10.90", "11.10", "10.80", "<select><option>11<option>999</select>", "900,000"},
                 {"6-Jan-12", "10.7&shy;0", "11", "<select><option>1<option selected>10.60</select>",
                  QStringLiteral("&#x200B;10.90\uFEFF"), "800,100"},
                 {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"}});
    expectSixthAndNinthTaken(window, stored);
}

// A page whose values carry ruby annotations and characters or elements that change the
// order in which a browser shows them, on 10 January 2012. A ruby's base is the value, its
// annotation (drawn above it) no part of it: the click stores the base, and the chart loads
// the file so written; so are a value with hidden="until-found" on an element of its line
// (which hides nothing of it) and one beside a popover (never shown). A date or value a
// browser shows in another order than the page writes it (a ruby in a right-to-left line is
// laid out as a unit) refuses the page, the file stays byte for byte, and the box names it
// as written and as shown, once for the share; marks that move no digit, and an override at
// a value's end, leave the value as it is. Markup browsers draw differently (an rtc, a row
// with until-found) refuses the page naming it and its row. Before, "<ruby>11<rt>1</rt>
// </ruby>.00" was stored as 111, "<bdo dir=rtl>00.11</bdo>" (shown 11.00) as 0.11, a ruby
// in a right-to-left cell shown 00.11 as 11, an rtc's 9 (Chromium: 11.009) left out, and
// the day of a row with until-found (Chromium draws it) lost, all without a word.
TEST_F(PriceUpdatesInProgramTest, AShareClickStoresARubysBaseAndRefusesAValueShownInAnotherOrder) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    service.setHistoryPage("AAPL", CannedAnswer::html(CannedQuoteService::historyPage(
                                       {{"9-Jan-12", "10.90", "<ruby>11.10<rp>(</rp><rt>9</rt><rp>)</rp></ruby>",
                                         "10.80", "<ruby>11<rt>1</rt></ruby>.00", "900,000<span popover>9</span>"},
                                        {"6-Jan-12", "10.70", "11<span hidden=\"until-found\">.00</span>", "10.60",
                                         "<ruby>10<rt>1</rt>.90<rt>2</rt></ruby>", "&#x200F;800,100&#x202E;"},
                                        kFifth})));
    service.setHistoryPage("BDO", ninthWithClose("<bdo dir=\"rtl\">00.11</bdo>"));
    service.setHistoryPage("RLO", ninthWithClose("11.&#x202E;04"));
    // The page with 'attribute' on the ninth's row.
    const auto ninthsRowWith = [&](const QByteArray& attribute) {
        QByteArray page = CannedQuoteService::historyPage(
            {{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"}, kSixth, kFifth});
        page.insert(page.indexOf("<tr>", page.indexOf("Adj Close")) + 3, attribute);
        return CannedAnswer::html(page);
    };
    service.setHistoryPage("RTLROW", ninthsRowWith(" dir=\"rtl\""));
    service.setHistoryPage("RUBYRTL", ninthWithClose("<span dir=\"rtl\"><ruby>11<rt>1</rt></ruby>.00</span>"));
    service.setHistoryPage("RTC", ninthWithClose("<ruby>11.00<rtc>9</rtc></ruby>"));
    service.setHistoryPage("UNTILFOUND", ninthsRowWith(" hidden=\"until-found\""));
    Frm_MAIN& window =
        startedWithAaplTaken({"AAPL", "BDO", "RLO", "RTLROW", "RUBYRTL", "RTC", "UNTILFOUND"}, stored);

    const LanguageTexts& t = app->texts;
    const struct {
        const char* symbol;
        QString reason;
    } refused[] = {
        {"BDO", t.Msg_Prices_Refused_Reordered + "00.11 (9-Jan-12)" + t.Msg_Prices_Refused_Reordered_Shown + "11.00"},
        {"RLO", t.Msg_Prices_Refused_Reordered + "11.04 (9-Jan-12)" + t.Msg_Prices_Refused_Reordered_Shown + "11.40"},
        {"RTLROW", t.Msg_Prices_Refused_Reordered + "9-Jan-12" + t.Msg_Prices_Refused_Reordered_Shown + "Jan-12-9"},
        {"RUBYRTL",
         t.Msg_Prices_Refused_Reordered + "11.00 (9-Jan-12)" + t.Msg_Prices_Refused_Reordered_Shown + "00.11"},
        {"RTC", t.Msg_Prices_Refused_Drawn_Differently +
                    "<rtc> (9-Jan-12 | 10.90 | 11.10 | 10.80 | 11.009 | 900,000 | 11.009)"},
        {"UNTILFOUND", t.Msg_Prices_Refused_Drawn_Differently +
                           "<tr hidden=\"until-found\"> (9-Jan-12 | 10.90 | 11.10 | 10.80 | 11.00 | 900,000 | 11.00)"},
    };
    for (const auto& r : refused) expectAClickRefusedWith(window, r.symbol, stored, r.reason);
    // Asked again, nothing more is said; the error log names each in English.
    expectNotSaidAgainButLogged(window, "BDO",
                                {"Fetch_History_Page BDO: answer could not be read: the value 00.11 of 9-Jan-12 is "
                                 "shown in another order: 11.00",
                                 "Fetch_History_Page RTLROW: answer could not be read: the date 9-Jan-12 is shown in "
                                 "another order: Jan-12-9",
                                 "Fetch_History_Page RTC: answer could not be read: the price table holds <rtc> in the "
                                 "row 9-Jan-12 | 10.90 | 11.10 | 10.80 | 11.009 | 900,000 | 11.009, which browsers draw "
                                 "differently"});
}

// Pages whose price table holds, or stands in, what the reader does not lay out, on 10 January
// 2012: a declarative shadow root (its tree drawn in place of its host's children: in a
// value, on the body), an element off the reader's list (an object, an image, a quotation, a
// button, a list around the table), an attribute off it. Each refuses the page, the file
// stays byte for byte, and the box names the host, the element or the attribute, once for
// the share; the error log says it in English. What the reader lays out (links, fonts, a
// select, attributes that change nothing drawn) and what stands beside the table (a picture,
// a shadow root on a div that holds no table) leave the days as a browser shows them: the
// click stores them and the chart loads the file so written. Before, each refused page was
// stored as its markup's text: the shadow root's host as 11.00 where Chromium draws 9, the
// object's fallback as 11.009 where it draws a picture, the quoted digit as 11.00 where it
// draws 11."0"0, and the days of a page whose body hosts a shadow tree (no table drawn).
TEST_F(PriceUpdatesInProgramTest, AShareClickRefusesAPageWithWhatTheReaderDoesNotLayOut) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QByteArray plain =
        CannedQuoteService::historyPage({{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"}, kSixth, kFifth});
    const auto plainWith = [&](const QByteArray& from, const QByteArray& to) {
        return CannedAnswer::html(QByteArray(plain).replace(from, to));
    };
    service.setHistoryPage(
        "AAPL", CannedAnswer::html(
                    CannedQuoteService::historyPage(
                        {{"9-Jan-12", "10.90", "<a href=\"/q?s=AAPL\" target=\"_top\"><b>11.10</b></a>", "10.80",
                          "<font color=\"#000080\" face=\"Arial\"><nobr>11.00</nobr></font>", "900,000"},
                         {"6-Jan-12", "<span class=\"up\" title=\"open\" data-x=\"1\" onclick=\"go()\">10.70</span>",
                          "11.00", "<select name=\"s\"><option value=\"1\">10.60</select>", "10.90", "800,100"},
                         kFifth})
                        .replace("<table",
                                 "<img src=\"logo.gif\"><div><template shadowrootmode=\"open\">ad</template>"
                                 "</div><table")));
    service.setHistoryPage("SHADOW",
                           ninthWithClose("<span><template shadowrootmode=\"open\">9</template>11.00</span>"));
    service.setHistoryPage("SHADOWBODY", plainWith("<body>", "<body><template shadowrootmode=\"closed\"></template>"));
    service.setHistoryPage("OBJECT", ninthWithClose("11.00<object data=\"x.svg\">9</object>"));
    service.setHistoryPage("IMAGE", ninthWithClose("11<img alt>.00"));
    service.setHistoryPage("QUOTE", ninthWithClose("11.<q>0</q>0"));
    service.setHistoryPage("BUTTON", ninthWithClose("11.00<button type=\"button\">9</button>"));
    service.setHistoryPage("LIST", plainWith("<table", "<ul><li><table"));
    service.setHistoryPage("ATTRIBUTE", plainWith("<td class=\"yfnc_tabledata1\" nowrap",
                                                  "<td class=\"yfnc_tabledata1\" contenteditable nowrap"));
    Frm_MAIN& window = startedWithAaplTaken(
        {"AAPL", "SHADOW", "SHADOWBODY", "OBJECT", "IMAGE", "QUOTE", "BUTTON", "LIST", "ATTRIBUTE"}, stored);

    const LanguageTexts& t = app->texts;
    const struct {
        const char* symbol;
        QString reason;
    } refused[] = {
        {"SHADOW", t.Msg_Prices_Refused_Shadow_Root + "<span>"},
        {"SHADOWBODY", t.Msg_Prices_Refused_Shadow_Root + "<body>"},
        {"OBJECT", t.Msg_Prices_Refused_Element + "<object>"},
        {"IMAGE", t.Msg_Prices_Refused_Element + "<img>"},
        {"QUOTE", t.Msg_Prices_Refused_Element + "<q>"},
        {"BUTTON", t.Msg_Prices_Refused_Element + "<button>"},
        {"LIST", t.Msg_Prices_Refused_Element + "<ul>"},
        {"ATTRIBUTE", t.Msg_Prices_Refused_Attribute + "<td contenteditable>"},
    };
    for (const auto& r : refused) expectAClickRefusedWith(window, r.symbol, stored, r.reason);
    expectNotSaidAgainButLogged(
        window, "SHADOW",
        {"Fetch_History_Page SHADOW: answer could not be read: a shadow root stands in or around the price table, on "
         "<span>: the program does not lay out its tree",
         "Fetch_History_Page OBJECT: answer could not be read: the element <object> stands in or around the price "
         "table: the program does not lay it out",
         "Fetch_History_Page ATTRIBUTE: answer could not be read: the attribute <td contenteditable> stands in or "
         "around the price table: the program does not read it"});
}

// A page whose price table carries style attributes and colours, on 10 January 2012. One
// whose declarations are all on the list of what cannot hide (alignment, a font's weight,
// size and family) and whose colours stand apart from their backgrounds leaves the days as a
// browser shows them: the click stores them and the chart loads the file so written. A
// declaration not on the list (a row not displayed, a digit of no size, a string a CR
// written as a reference ends, so that a browser hides the digit after it) refuses the
// page, and so does a colour that does not stand apart (a white digit, black text on a
// navy row) or whose contrast cannot be known (a system colour): the file stays byte for
// byte, and the box names the element and the declaration or colour, once for the share;
// the error log says it in English. Before, the row a browser does not draw was stored as a
// day, the close 11.<span style="font-size:0">9</span>00 (shown 11.00) as 11.9, and a white
// or Canvas-coloured 9 and the 9 after "font-family:'&#13;" were stored as digits.
TEST_F(PriceUpdatesInProgramTest, AShareClickRefusesAPageWhoseStyleOrColourMayHideItsValues) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const Row ninth{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"};
    const Row sixth{"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800,100"};
    const Row fifth{"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"};
    // The page with 'attribute' put into the first tag after the header that begins so.
    const auto styled = [&](const std::vector<Row>& rows, const QByteArray& tag, const QByteArray& attribute) {
        QByteArray page = CannedQuoteService::historyPage(rows);
        page.insert(page.indexOf(tag, page.indexOf("Adj Close")) + tag.size(), " " + attribute);
        return CannedAnswer::html(page);
    };
    // The page whose ninth's close is 'close'.
    const auto ninthWithClose = [&](const QString& close) {
        return CannedAnswer::html(
            CannedQuoteService::historyPage({{"9-Jan-12", "10.90", "11.10", "10.80", close, "900,000"}, sixth, fifth}));
    };
    service.setHistoryPage("AAPL", styled({ninth, sixth, fifth}, "<td",
                                          "style=\"text-align:right;color:#c00;font-weight:bold;font-size:9pt;"
                                          "font-family:Arial\" bgcolor=\"#f0f0f0\""));
    service.setHistoryPage("HIDDEN", styled({ninth, sixth, fifth}, "<tr", "style=\"display:none\""));
    service.setHistoryPage("SHRUNK", ninthWithClose("11.<span style=\"font-size:0\">9</span>00"));
    service.setHistoryPage("ENDED", ninthWithClose("11.<span style=\"font-family:'&#13;;display:none\">9</span>00"));
    service.setHistoryPage("WHITE", ninthWithClose("11.<font color=\"white\">9</font>00"));
    service.setHistoryPage("CANVAS", ninthWithClose("11.<span style=\"color:Canvas\">9</span>00"));
    service.setHistoryPage("NAVY", styled({ninth, sixth, fifth}, "<tr", "bgcolor=\"navy\""));
    Frm_MAIN& window = startedWithAaplTaken({"AAPL", "HIDDEN", "SHRUNK", "ENDED", "WHITE", "CANVAS", "NAVY"}, stored);

    const LanguageTexts& t = app->texts;
    const struct {
        const char* symbol;
        QString reason;
    } refused[] = {
        {"HIDDEN", t.Msg_Prices_Refused_Styled + "<tr style=\"display:none\">"},
        {"SHRUNK", t.Msg_Prices_Refused_Styled + "<span style=\"font-size:0\">"},
        {"ENDED", t.Msg_Prices_Refused_Styled + "<span style=\"font-family:'\">"},
        {"WHITE", t.Msg_Prices_Refused_Faint + "<font color=\"white\">"},
        {"CANVAS", t.Msg_Prices_Refused_Faint + "<span style=\"color:Canvas\">"},
        {"NAVY", t.Msg_Prices_Refused_Faint + "<tr bgcolor=\"navy\">"},
    };
    for (const auto& r : refused) expectAClickRefusedWith(window, r.symbol, stored, r.reason);
    expectNotSaidAgainButLogged(window, "HIDDEN",
                                {"Fetch_History_Page SHRUNK: answer could not be read: the price table is drawn with "
                                 "a style the program does not read: <span style=\"font-size:0\">",
                                 "Fetch_History_Page WHITE: answer could not be read: the price table's text is drawn "
                                 "in a colour that may not stand apart from its background: <font color=\"white\">"});
}

// A page whose price table spans cells over slots, on 10 January 2012: "Adj Close" over two
// slots (the rows with an empty cell beside it), the ninth's date over a dividend row, the
// sixth's high over the fifth (stored already), which leaves its slot free. The click stores
// each day as a browser shows it (the sixth's high its own, the dividend line passed over),
// and the chart loads the file so written. Before, the page was refused (rows of more cells
// than the header).
TEST_F(PriceUpdatesInProgramTest, AShareClickReadsCellsSpanningRowsAndColumnsAsABrowserShowsThem) {
    expectAClickOnAaplTakesTheSixthAndNinthOf(
        "<html><body><table class=\"yfnc_datamodoutline1\"><tr><th>Date</th><th>Open</th>"
        "<th>High</th><th>Low</th><th>Close*</th><th>Volume</th><th colspan=\"2\">Adj Close*</th>"
        "</tr><tr><td rowspan=\"2\">9-Jan-12</td><td>10.90</td><td>11.10</td><td>10.80</td>"
        "<td>11.00</td><td>900,000</td><td>10.95</td><td></td></tr>"
        "<tr><td colspan=\"7\">0.47 Dividend</td></tr>"
        "<tr><td>6-Jan-12</td><td>10.70</td><td rowspan=\"2\">11.00</td><td>10.60</td>"
        "<td>10.90</td><td>800,100</td><td>10.85</td><td></td></tr>"
        "<tr><td>5-Jan-12</td><td>10.20</td><td>10.00</td><td>10.70</td><td>2,000</td>"
        "<td>10.65</td><td></td></tr></table></body></html>");
}

// A page whose rows cover other slots than its header and line up with it cell for cell, on
// 10 January 2012: "Adj Close" over two slots and the ninth without a change beside it, the
// sixth with an empty cell after its adjusted close, the fifth (stored already) with its
// adjusted close over two slots and empty cells after it. The click stores each day as a
// browser shows it under its header, and the chart loads the file so written. Before, each
// such row refused the page ("cannot be read whole").
TEST_F(PriceUpdatesInProgramTest, AShareClickReadsRowsOfAnotherWidthThanTheHeader) {
    expectAClickOnAaplTakesTheSixthAndNinthOf(
        "<html><body><table class=\"yfnc_datamodoutline1\"><tr><th>Date</th><th>Open</th>"
        "<th>High</th><th>Low</th><th>Close*</th><th>Volume</th><th colspan=\"2\">Adj Close*</th>"
        "</tr><tr><td>9-Jan-12</td><td>10.90</td><td>11.10</td><td>10.80</td>"
        "<td>11.00</td><td>900,000</td><td>10.95</td></tr>"
        "<tr><td>6-Jan-12</td><td>10.70</td><td>11.00</td><td>10.60</td><td>10.90</td>"
        "<td>800,100</td><td>10.85</td><td>&nbsp;</td></tr>"
        "<tr><td>5-Jan-12</td><td>10.20</td><td>10.80</td><td>10.00</td><td>10.70</td>"
        "<td>2,000</td><td colspan=\"2\">10.65</td><td></td><td></td></tr></table></body></html>");
}

// Pages whose sixth row does not line up with the header cell for cell, on 10 January 2012:
// it lacks its High (or the cell is hidden), its Close or its Adj Close, holds a cell too
// many after its Open, or keeps its own seven cells under a volume spanning down from the
// ninth; a header with an empty cell before the Volume that the rows lack. A browser shows
// each such row shifted, and which cell it lacks or holds too many cannot be told: the click
// takes nothing, the file stays byte for byte (the chart loads its two stored days), and the
// box names the row, once for the share; the error log names it in English. Before, each
// page but the one without the Adj Close (taken as it stands) was stored shifted: the sixth
// without its High as "2012/01/06,10.7,10.6,10.9,800100,10.85", a close of 800,100 and a
// volume of 10.85.
TEST_F(PriceUpdatesInProgramTest, AShareClickRefusesARowThatDoesNotLineUpWithItsHeader) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QString& header = kHeaderRow;
    const QString& ninth = kNinthRow;
    const QString& fifth = kFifthRow;
    const QStringList sixth = {"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800,100", "10.85"};
    const auto row = [](const QStringList& cells) {
        QString markup = "<tr>";
        for (const QString& cell : cells) markup += cell.startsWith(u'<') ? cell : "<td>" + cell + "</td>";
        return markup + "</tr>";
    };
    const auto without = [&sixth](qsizetype cell) { return sixth.mid(0, cell) + sixth.mid(cell + 1); };
    const auto page = [](const QString& head, const QString& rows) { return pageOfTable(head + rows); };
    const struct {
        const char* symbol;
        CannedAnswer answer;
        const char* row;  // as the box names it
    } cases[] = {
        {"NOHIGH", page(header, ninth + row(without(2)) + fifth), "6-Jan-12 | 10.70 | 10.60 | 10.90 | 800,100 | 10.85"},
        {"HIDDENHIGH",
         page(header, ninth + row(sixth.mid(0, 2) + QStringList{"<td hidden>11.00</td>"} + sixth.mid(3)) + fifth),
         "6-Jan-12 | 10.70 | 10.60 | 10.90 | 800,100 | 10.85"},
        {"NOCLOSE", page(header, ninth + row(without(4)) + fifth),
         "6-Jan-12 | 10.70 | 11.00 | 10.60 | 800,100 | 10.85"},
        {"NOADJ", page(header, ninth + row(without(6)) + fifth), "6-Jan-12 | 10.70 | 11.00 | 10.60 | 10.90 | 800,100"},
        {"EXTRA", page(header, ninth + row(sixth.mid(0, 2) + QStringList{"10.75"} + sixth.mid(2)) + fifth),
         "6-Jan-12 | 10.70 | 10.75 | 11.00 | 10.60 | 10.90 | 800,100 | 10.85"},
        {"EMPTYHEADER", page(QString(header).replace("<th>Volume", "<th></th><th>Volume"), ninth + row(sixth) + fifth),
         "9-Jan-12 | 10.90 | 11.10 | 10.80 | 11.00 | 900,000 | 10.95"},
        {"VOLUMEDOWN",
         page(header, QString(ninth).replace("<td>900,000", "<td rowspan=\"2\">900,000") + row(sixth) + fifth),
         "6-Jan-12 | 10.70 | 11.00 | 10.60 | 10.90 | 900,000 | 800,100 | 10.85"},
    };
    QList<FileAndPage> shares;
    for (const auto& c : cases) shares.append({c.symbol, stored, c.answer});
    Frm_MAIN& window = startedWithFilesAndPages(shares);
    const LanguageTexts& t = app->texts;
    for (const auto& c : cases)
        expectAClickRefusedWith(window, c.symbol, stored, t.Msg_Prices_Refused_Row_Not_Whole + c.row);
    // The error log names the row in English; clicked again, no share says it again.
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_TRUE(
        log.contains("Fetch_History_Page VOLUMEDOWN: answer could not be read: the row 6-Jan-12 | 10.70 | "
                     "11.00 | 10.60 | 10.90 | 900,000 | 800,100 | 10.85 cannot be read whole"))
        << log.toStdString();
    for (const auto& c : cases) click(window, c.symbol);
    EXPECT_TRUE(boxesTitled(t.Msg_Prices_Refused_Header).isEmpty());
    EXPECT_EQ(folder.readFile("DATA/Kurse/NOHIGH.csv"), stored);
}

// A page whose header stands in a thead written after its rows, on 10 January 2012: a
// browser draws the first thead first, the days below it lined up with it. The click stores
// the sixth and the ninth, and the chart loads the file so written. Before, the rows before
// the header were no rows of the price table: the page gave no day, and the click took it as
// nothing new without a word.
TEST_F(PriceUpdatesInProgramTest, AShareClickStoresTheDaysOfAHeaderWrittenAfterThem) {
    expectAClickOnAaplTakesTheSixthAndNinthOf(
        pageOfTable("<tbody>" + kNinthRow +
                    "<tr><td>6-Jan-12</td><td>10.70</td><td>11.00</td><td>10.60</td><td>10.90</td><td>800,100</td>"
                    "<td>10.85</td></tr>" +
                    kFifthRow + "</tbody><thead>" + kHeaderRow + "</thead>")
            .body);
}

// Pages that draw a dated row where the reader does not read it, or whose row a cell spans
// into makes no possible day, on 10 January 2012: every header cell over two rows (a
// browser draws the ninth beside the header), the ninth in a table in the caption (drawn
// above the header), a price table of a dividend line alone, and the ninth's volume spanning
// into the sixth, which lacks its High (its low drawn as the high, its close as the low, its
// volume as the close). The click takes nothing, the file stays byte for byte (the chart
// loads its two stored days), and the box names the row, once for the share; the error log
// names it in English. Before, the ninth beside the header and the one in the caption were
// dropped without a word (the sixth taken), the dividend line alone was nothing new, and the
// sixth was stored as "2012/01/06,10.7,10.6,10.9,800100,900000".
TEST_F(PriceUpdatesInProgramTest, AShareClickRefusesADatedRowItDoesNotReadAndARowThatMakesNoPossibleDay) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QString& header = kHeaderRow;
    const QString& ninth = kNinthRow;
    const QString& fifth = kFifthRow;
    const QString sixth =
        "<tr><td>6-Jan-12</td><td>10.70</td><td>11.00</td><td>10.60</td><td>10.90</td><td>800,100</td>"
        "<td>10.85</td></tr>";
    const auto page = pageOfTable;
    const struct {
        const char* symbol;
        CannedAnswer answer;
        QString LanguageTexts::*reason;
        QString row;  // as the box names it
    } cases[] = {
        {"SPANHEAD", page(QString(header).replace("<th>", "<th rowspan=\"2\">") + ninth + sixth + fifth),
         &LanguageTexts::Msg_Prices_Refused_Row_Not_Whole,
         "Date | Open | High | Low | Close* | Volume | Adj Close* | 9-Jan-12"},
        {"CAPTION", page("<caption><table>" + ninth + "</table></caption>" + header + sixth + fifth),
         &LanguageTexts::Msg_Prices_Refused_Row_Outside, "9-Jan-12 | 10.90 | 11.10 | 10.80 | 11.00 | 900,000 | 10.95"},
        {"DIVIDEND", page(header + "<tr><td>9-Jan-12</td><td colspan=\"6\">0.47 Dividend</td></tr>"),
         &LanguageTexts::Msg_Prices_Refused_No_Day_Given, "9-Jan-12 | 0.47 Dividend"},
        {"NOHIGH",
         page(header + QString(ninth).replace("<td>900,000", "<td rowspan=\"2\">900,000") +
              QString(sixth).replace("<td>11.00</td>", "") + fifth),
         &LanguageTexts::Msg_Prices_Refused_Spanned_Row,
         "6-Jan-12 | 10.70 | 10.60 | 10.90 | 800,100 | 900,000 | 10.85"},
    };
    QList<FileAndPage> shares;
    for (const auto& c : cases) shares.append({c.symbol, stored, c.answer});
    Frm_MAIN& window = startedWithFilesAndPages(shares);
    const LanguageTexts& t = app->texts;
    for (const auto& c : cases) expectAClickRefusedWith(window, c.symbol, stored, t.*c.reason + c.row);
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    for (const QString& line :
         {QStringLiteral("Fetch_History_Page SPANHEAD: answer could not be read: the row Date | Open | High | Low | "
                         "Close* | Volume | Adj Close* | 9-Jan-12 cannot be read whole"),
          QStringLiteral("Fetch_History_Page DIVIDEND: answer could not be read: the page draws the row 9-Jan-12 | "
                         "0.47 Dividend of a day, but its price table gives no day"),
          QStringLiteral("Fetch_History_Page NOHIGH: answer could not be read: the row 6-Jan-12 | 10.70 | 10.60 | "
                         "10.90 | 800,100 | 900,000 | 10.85, into which a cell of a row above spans, makes no "
                         "possible day")})
        EXPECT_TRUE(log.contains(line)) << log.toStdString();
    for (const auto& c : cases) click(window, c.symbol);
    EXPECT_TRUE(boxesTitled(t.Msg_Prices_Refused_Header).isEmpty());
    EXPECT_EQ(folder.readFile("DATA/Kurse/NOHIGH.csv"), stored);
}

// A page refused while stored rows that can be no day leave the file: the rows go aside
// all the same, and the refusal does not claim that the file stayed as it was.
TEST_F(PriceUpdatesInProgramTest, ARefusedPageSaysNoDayWasTakenWhenStoredRowsWereMovedAside) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QByteArray future = "2099/12/31,505,505,505,505,100\r\n";
    folder.writeFile("DATA/Kurse/AAPL.csv", stored + future);
    clickedWithItsPage("AAPL", {{"9-Jan-12", "10.90", "11.10", "10.80", "abc", "900,000"}});
    const LanguageTexts& t = app->texts;
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored);
    EXPECT_EQ(folder.readFile("DATA/Kurse/.AAPL.csv.refused"), future);
    const QString crLf = QStringLiteral("\r\n");
    QStringList refused, moved;
    for (const testsupport::RecordedBox& box : boxes->boxes) {
        if (box.title == t.Msg_Prices_Refused_Header) refused.append(box.prompt);
        if (box.title == t.Msg_Price_Rows_Moved_Header) moved.append(box.prompt);
    }
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0], t.Msg_Prices_Refused_Text_01 + "AAPL" + t.Msg_Prices_Refused_Text_02_Rows_Moved + crLf +
                              t.Msg_Prices_Refused_No_Number + "abc (2012/01/09)" + crLf +
                              t.Msg_Prices_Refused_Text_03);
    EXPECT_EQ(moved.size(), 1);
}

// A share click that must move stored rows out of a price file whose file beside it cannot
// be written leaves the price file as it is, and says so naming the file that could not be
// written, in the box and in the error log.
TEST_F(PriceUpdatesInProgramTest, AShareClickWhoseRowsCannotBePutAsideNamesTheFileThatFailed) {
    const QByteArray stored =
        "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n"
        "2012/01/05,10.2,10.8,10,10.8,2100\r\n";
    folder.writeFile("DATA/Kurse/AAPL.csv", stored);
    const QString aside = folder.programPath() + "/DATA/Kurse/.AAPL.csv.refused";
    ASSERT_TRUE(QDir().mkpath(aside));  // a folder where the file should be
    clickedWithItsPage("AAPL", {{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"}});
    const LanguageTexts& t = app->texts;
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored);
    const QStringList notWritten = boxesTitled(t.Msg_File_Not_Written_Header);
    ASSERT_EQ(notWritten.size(), 1);
    EXPECT_TRUE(notWritten[0].contains(aside)) << notWritten[0].toStdString();
    EXPECT_FALSE(notWritten[0].contains("AAPL.csv (")) << notWritten[0].toStdString();
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_TRUE(log.contains(aside + ": ")) << log.toStdString();
}

// A share click whose history page is larger than the program takes refuses it like any
// other page it cannot take: the file stays, the error log has it, and it is said once in
// the run.
TEST_F(PriceUpdatesInProgramTest, AShareClickWhosePageIsOverTheSizeCapSaysSoOnce) {
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    for (const char* symbol : {"BIG", "HUGE"}) {
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), stored);
        service.setHistoryPage(symbol, CannedAnswer::chunked(2 << 20));
    }
    context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    Frm_MAIN& window = startedWith({"BIG", "HUGE"});
    app->http.setSettings(platform::HttpSettings{20000, 1 << 20, 5});
    const LanguageTexts& t = app->texts;
    boxes->boxes.clear();

    click(window, "BIG");
    EXPECT_EQ(boxesTitled(t.Msg_Prices_Refused_Header),
              QStringList{t.Msg_Prices_Refused_Text_01 + "BIG" + t.Msg_Prices_Refused_Text_02 + "\r\n" +
                          t.Msg_Prices_Refused_Too_Large + "\r\n" + t.Msg_Prices_Refused_Text_03});
    click(window, "HUGE");
    EXPECT_TRUE(boxesTitled(t.Msg_Prices_Refused_Header).isEmpty());
    for (const char* symbol : {"BIG", "HUGE"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    for (const char* symbol : {"BIG", "HUGE"})
        EXPECT_TRUE(
            log.contains(QStringLiteral("/q/hp (%1): answer refused: the answer exceeds 1048576 bytes").arg(symbol)))
            << log.toStdString();
}

// A share click's history page is read off the window's thread: while the reading is held
// (until the window's thread has taken an event, which a reading on that thread would never
// see), the program's event loop turns; then the reading gives the page's days, as ever.
TEST_F(PriceUpdatesInProgramTest, AShareClicksPageIsReadWhileTheWindowsThreadTakesEvents) {
    const QByteArray stored = testsupport::storedWeekdaysUpTo(QDate(2012, 1, 5), 1500);
    folder.writeFile("DATA/Kurse/AAPL.csv", stored);
    service.setHistoryPage("AAPL", CannedAnswer::html(CannedQuoteService::historyPage(
                                       {{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"},
                                        {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"}})));
    context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    Frm_MAIN& window = startedWith({"AAPL"});
    std::atomic<bool> offTheWindowsThread = false;
    std::promise<void> turned;
    std::future<void> turnedSeen = turned.get_future();
    bool loopTurned = false;
    testsupport::PostedWork taken([&] { turned.set_value(); });
    testsupport::holdPageReading(app->stalePrices, [&](const std::atomic<bool>&) {
        offTheWindowsThread = QThread::currentThread() != window.thread();
        if (!offTheWindowsThread) return;  // it would wait for itself
        taken.post();
        // Only a failure waits this long: the event comes as soon as the loop turns.
        loopTurned = turnedSeen.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    });
    boxes->boxes.clear();
    click(window, "AAPL");
    EXPECT_TRUE(offTheWindowsThread);
    EXPECT_TRUE(loopTurned);
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored + "2012/01/09,10.9,11.1,10.8,11,900000\r\n");
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->boxes[0].prompt.toStdString();
}

// A share click meets a very large history page: while it is read, the request's progress
// window comes up, named as the request's wait ("127.0.0.1: Kurse für BIG"); its "Abbrechen"
// stops the reading (the reading is held until it sees the cancel), and nothing is stored,
// said or logged, as after a request whose wait was cancelled. The share is drawn with its
// stored days.
TEST_F(PriceUpdatesInProgramTest, AVeryLargePageIsReadBehindTheWaitWhoseAbbrechenStopsTheReading) {
    const QByteArray stored = testsupport::storedWeekdaysUpTo(QDate(2012, 1, 5), 1500);
    folder.writeFile("DATA/Kurse/BIG.csv", stored);
    const QByteArray page = CannedQuoteService::historyPage(
        {{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"},
         {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"}},
        {}, "<p>" + QString(16 << 20, u'x') + "</p>");
    service.setHistoryPage("BIG", CannedAnswer::html(page));
    context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    Frm_MAIN& window = startedWith({"BIG"});
    const QString logged = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    Frm_STATUS& status = app->status();
    std::atomic<bool> readingBegun = false, sawTheCancel = false;
    QString caption, text;
    bool clicked = false;
    // Looked at each time the wait lets events through once the reading has begun: the
    // user clicks "Abbrechen" once the progress window shows.
    testsupport::PostedWork user([&] {
        if (!status.isVisible() || !status.CMD_Abbrechen->isVisible()) return user.post();
        caption = status.windowTitle();
        text = status.Label_Statustext->text();
        clicked = true;
        QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton);
    });
    testsupport::holdPageReading(app->stalePrices, [&](const std::atomic<bool>& cancelled) {
        readingBegun = true;
        user.post();
        sawTheCancel = testsupport::untilCancelled(cancelled);
    });
    boxes->boxes.clear();
    click(window, "BIG");
    EXPECT_TRUE(readingBegun);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(sawTheCancel);
    EXPECT_EQ(caption, "127.0.0.1");
    EXPECT_EQ(text, "127.0.0.1: " + app->texts.Txt_Asking_Quotes + "BIG");
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(folder.readFile("DATA/Kurse/BIG.csv"), stored);
    EXPECT_EQ(app->stalePrices.New_Days_Count, 0);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->boxes[0].prompt.toStdString();
    EXPECT_EQ(QString::fromUtf8(folder.readFile("Errhandler.txt")), logged);
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "BIG");
}

// "Kurse des geladenen Portfolio aktualisieren" starts kv-download for the portfolio and
// goes on; when the download has ended it is said once: the shares that failed by name
// with kv-download's reason, the shares whose stored days the answer changed (taken: a
// split is a real change) with the days and the largest change, and when it ended; also
// when nothing failed.
TEST_F(PriceUpdatesInProgramTest, ThePortfolioUpdateSaysWhatFailedAndWhatChangedWhenItEnds) {
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QByteArray header = "Date,Open,High,Low,Close,Volume\n";
    // AAPL's file holds a row of no calendar day (written by hand or by another program).
    folder.writeFile("DATA/Kurse/AAPL.csv", stored + "2012/13/01,1,1,1,1,1\r\n");
    folder.writeFile("DATA/Kurse/MSFT.csv", stored);
    folder.writeFile("DATA/Kurse/FUTURE.csv", stored);
    folder.writeFile("DATA/Kurse/ABC.csv", stored);
    folder.writeFile("DATA/Kurse/GARBAGE.csv", stored);
    // MSFT split 1:2; AAPL gains a day; FUTURE's answer is refused; NONE is not known; ABC's
    // close is no number; GARBAGE's answer holds a line that is no day.
    service.setHistoryCsv("AAPL", CannedAnswer::text(header + "2012-01-09,10.9,11.2,10.8,11.1,1800\n"));
    service.setHistoryCsv("MSFT", CannedAnswer::text(header + "2012-01-05,5.1,5.4,5,5.35,4000\n"
                                                              "2012-01-04,5,5.25,4.75,5.1,2000\n"));
    service.setHistoryCsv("FUTURE", CannedAnswer::text(header + "2099-12-31,505,505,505,505,100\n"));
    service.setHistoryCsv("ABC", CannedAnswer::text(header + "2012-01-09,10.9,11.2,10.8,abc,1800\n"));
    service.setHistoryCsv(
        "GARBAGE", CannedAnswer::text(header + "2012-01-09,10.9,11.2,10.8,11.1,1800\n"
                                               "<html><body>Service unavailable for maintenance</body></html>\n"));
    auto launcher = std::make_unique<testsupport::WaitingLauncher>();
    testsupport::WaitingLauncher* started = launcher.get();
    services.services.launcher = std::move(launcher);
    context().store.setValue("_Programm", "Pfad_YGHD", KV_DOWNLOAD_PROGRAM);
    const FixedDownloadTime now("2012-01-10T18:04:09");
    Frm_MAIN& window = startedWith({"AAPL", "MSFT", "FUTURE", "NONE", "ABC", "GARBAGE"});
    const LanguageTexts& t = app->texts;
    const QString crLf = QStringLiteral("\r\n");
    const auto waitForTheEnd = [this] {
        for (int waited = 0; app->downloader.Watched_Downloads() > 0 && waited < 60000; waited += 50)
            testsupport::processEventsFor(50);
        testsupport::processEventsFor(50);
    };

    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    window.TreeView_Portfolio->setCurrentItem(nullptr);
    boxes->boxes.clear();
    window.MENU_Aktienkurse_PORTFOLIO_aktualisieren->trigger();
    ASSERT_EQ(started->arguments.value(0), "-s");
    waitForTheEnd();
    // Each failed share with why, in the language of the user interface (a row that cannot
    // be taken by its day and what could not be read, at most 40 characters of it), each
    // changed one with the days changed and the largest change; the shares whose stored rows
    // were moved out of their price files with the rows' dates and the file that keeps them.
    const QString aside = folder.programPath() + "/DATA/Kurse/.AAPL.csv.refused";
    EXPECT_EQ(
        boxesTitled(t.Msg_Update_Incomplete_Header),
        QStringList{t.Msg_Download_Incomplete_Text_01 + "4" + t.Msg_Download_Incomplete_Text_02 + "6" +
                    t.Msg_Download_Incomplete_Text_03 + crLf + t.Msg_Download_Failed_Shares_Text.trimmed() + crLf +
                    "FUTURE (" + t.Msg_Prices_Refused_After_Today + "2099-12-31)" + crLf + "NONE (" +
                    t.Msg_Download_Reason_Status + "404)" + crLf + "ABC (" + t.Msg_Prices_Refused_No_Number +
                    "abc (2012-01-09))" + crLf + "GARBAGE (" + t.Msg_Download_Reason_No_Day +
                    "<html><body>Service unavailable for mai…)" + crLf + t.Msg_Download_Changed_Days_Text + "1" + crLf +
                    "MSFT" + t.Msg_Download_Changed_Share_Text_01 + "2" + t.Msg_Download_Changed_Share_Text_02 + "2" +
                    t.Msg_Download_Changed_Share_Text_03 + t.Msg_Download_Changed_Share_Text_04 + "50.0 % (" +
                    t.Msg_Download_Changed_Open + t.Msg_Download_Changed_Share_Text_05 + "2012/01/04)" + crLf +
                    t.Msg_Download_Moved_Rows_Text + "1" + crLf + "AAPL" + t.Msg_Download_Moved_Share_Text_01 +
                    "2012/13/01" + t.Msg_Download_Moved_Share_Text_02 + aside + crLf + t.Msg_Download_Ended_At_Text +
                    "2012/01/10 18:04"});
    for (const char* symbol : {"FUTURE", "ABC", "GARBAGE"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored + "2012/01/09,10.9,11.2,10.8,11.1,1800\r\n");
    EXPECT_EQ(folder.readFile("DATA/Kurse/.AAPL.csv.refused"), "2012/13/01,1,1,1,1,1\r\n");
    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_TRUE(
        log.contains("kv-download AAPL: 1 stored rows that can be no prices moved to " + aside + ": 2012/13/01"))
        << log.toStdString();
    EXPECT_EQ(folder.readFile("DATA/Kurse/MSFT.csv"),
              "2012/01/04,5,5.25,4.75,5.1,2000\r\n2012/01/05,5.1,5.4,5,5.35,4000\r\n");
    EXPECT_TRUE(
        started->output.contains("kv-download: MSFT: the answer changed 2 of the 2 stored days; the largest "
                                 "price change 50.0 % (the open of 2012/01/04)"))
        << started->output.toStdString();

    // Without a failure the end is said as well.
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\nMSFT\r\n");
    window.MENU_Aktienkurse_PORTFOLIO_aktualisieren->trigger();
    waitForTheEnd();
    EXPECT_EQ(
        boxesTitled(t.Msg_Download_Ended_Header),
        QStringList{t.Msg_Download_Complete_Text_01 + "2" + t.Msg_Download_Complete_Text_02 + crLf +
                    t.Msg_Download_Changed_Days_Text + "0" + crLf + t.Msg_Download_Ended_At_Text + "2012/01/10 18:04"});
    EXPECT_EQ(app->downloader.Watched_Downloads(), 0);
}

// Answers whose connection closed before they came whole (before their Content-Length,
// or chunked without the last chunk): "Kurse des geladenen Portfolio aktualisieren" says
// in its closing message that each such answer did not come whole (it said "Der Kursdienst
// antwortete mit dem Status 200") and logs it; the portfolio's run of the stale update
// logs its cut pages as the share click does. The files stay byte for byte.
TEST_F(PriceUpdatesInProgramTest, ThePortfolioUpdatesSayAndLogThatAnAnswerDidNotComeWhole) {
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QStringList portfolio = {"CUT", "NOTHING", "CHUNKED", "GOOD"};
    for (const QString& symbol : portfolio) folder.writeFile("DATA/Kurse/" + symbol + ".csv", stored);
    const QByteArray csv = "Date,Open,High,Low,Close,Volume\n2012-01-09,10.9,11.2,10.8,11.1,1800\n";
    const qsizetype insideTheRow = csv.indexOf(",11.2");
    service.setHistoryCsv("CUT", CannedAnswer::cutHtml(csv, insideTheRow));
    service.setHistoryCsv("NOTHING", CannedAnswer::cutHtml(csv, 0));
    service.setHistoryCsv("CHUNKED", CannedAnswer::cutChunkedHtml(csv, insideTheRow));
    service.setHistoryCsv("GOOD", CannedAnswer::text(csv));
    const QByteArray page = CannedQuoteService::historyPage({{"9-Jan-12", "10.90", "11.20", "10.80", "11.10", "1,800"},
                                                             {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"}});
    const qsizetype insideTheTable = page.indexOf("</tr>", page.indexOf("9-Jan-12")) + 5;
    service.setHistoryPage("CUT", CannedAnswer::cutHtml(page, insideTheTable));
    service.setHistoryPage("NOTHING", CannedAnswer::cutHtml(page, 0));
    service.setHistoryPage("CHUNKED", CannedAnswer::cutChunkedHtml(page, insideTheTable));
    auto launcher = std::make_unique<testsupport::WaitingLauncher>();
    services.services.launcher = std::move(launcher);
    context().store.setValue("_Programm", "Pfad_YGHD", KV_DOWNLOAD_PROGRAM);
    const FixedDownloadTime now("2012-01-10T18:04:09");
    Frm_MAIN& window = startedWith(portfolio);
    const LanguageTexts& t = app->texts;
    const auto log = [this] { return QString::fromUtf8(folder.readFile("Errhandler.txt")); };

    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    window.TreeView_Portfolio->setCurrentItem(nullptr);
    boxes->boxes.clear();
    window.MENU_Aktienkurse_PORTFOLIO_aktualisieren->trigger();
    for (int waited = 0; app->downloader.Watched_Downloads() > 0 && waited < 60000; waited += 50)
        testsupport::processEventsFor(50);
    testsupport::processEventsFor(50);
    const QStringList said = boxesTitled(t.Msg_Update_Incomplete_Header);
    ASSERT_EQ(said.size(), 1);
    const QStringList lines = said[0].split("\r\n");
    const QString cut = " (" + t.Msg_Prices_Refused_Cut + ")";
    EXPECT_TRUE(lines.contains("CUT" + cut)) << said[0].toStdString();
    EXPECT_TRUE(lines.contains("NOTHING" + cut)) << said[0].toStdString();
    EXPECT_FALSE(said[0].contains(t.Msg_Download_Reason_Status)) << said[0].toStdString();
    for (const char* symbol : {"CUT", "NOTHING"})
        EXPECT_TRUE(log().contains(
            QStringLiteral("kv-download %1: answer refused: the answer did not come whole (Connection closed)")
                .arg(symbol)))
            << log().toStdString();
    // Qt takes a chunked answer cut so for whole at times: its part is then no history.
    if (lines.contains("CHUNKED" + cut))
        EXPECT_TRUE(log().contains("kv-download CHUNKED: answer refused: the answer did not come whole")) << log().toStdString();
    else
        EXPECT_TRUE(lines.contains("CHUNKED (" + t.Msg_Download_Reason_No_Day + "2012-01-09,10.9)"))
            << said[0].toStdString();
    for (const char* symbol : {"CUT", "NOTHING", "CHUNKED"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
    EXPECT_EQ(folder.readFile("DATA/Kurse/GOOD.csv"), stored + "2012/01/09,10.9,11.2,10.8,11.1,1800\r\n");

    app->Update_Stale_Portfolio_Prices("^_MEINE_FAVORITEN");
    for (const char* symbol : {"CUT", "NOTHING"})
        EXPECT_TRUE(log().contains(
            QStringLiteral("/q/hp (%1): answer refused: it did not come whole (Connection closed)").arg(symbol)))
            << log().toStdString();
    // Qt takes a chunked page cut so for whole at times: it then ends inside its price table.
    EXPECT_TRUE(log().contains("/q/hp (CHUNKED): answer refused: it did not come whole (Connection closed)") ||
                log().contains("Fetch_History_Page CHUNKED: answer could not be read: the page ends inside its price "
                               "table"))
        << log().toStdString();
    for (const char* symbol : {"CUT", "NOTHING", "CHUNKED"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
}

// "Kurse des geladenen Portfolio aktualisieren" against a history service that answers two
// shares late and never answers the other two (it showed nothing for the whole time-out,
// then one box): after half a second the progress window shows, named after the
// portfolio, and its text follows the shares done of all as kv-download reports them. Its
// "Abbrechen" ends kv-download at once, long before the requests' time-out of a minute:
// the two shares answered are joined whole, the others' files stay byte for byte, nothing
// is left beside them, and the closing message says at once that the download was
// cancelled and which shares it left.
TEST_F(PriceUpdatesInProgramTest, ThePortfolioUpdateShowsItsWaitAndItsAbbrechenEndsTheDownload) {
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n";
    const QStringList portfolio = {"EARLY", "LATE", "SILENT1", "SILENT2"};
    for (const QString& symbol : portfolio) folder.writeFile("DATA/Kurse/" + symbol + ".csv", stored);
    CannedAnswer early = CannedAnswer::text("Date,Open,High,Low,Close,Volume\n2012-01-05,11,12,10,11.5,900\n");
    early.delayMs = 300;
    CannedAnswer late = early;
    late.delayMs = 2500;
    service.setHistoryCsv("EARLY", early);
    service.setHistoryCsv("LATE", late);
    for (const char* symbol : {"SILENT1", "SILENT2"}) service.setHistoryCsv(symbol, CannedAnswer::silence());
    services.services.launcher = std::make_unique<platform::DetachedProcessLauncher>();
    context().store.setValue("_Programm", "Pfad_YGHD", KV_DOWNLOAD_PROGRAM);
    const FixedDownloadTime now("2012-01-10T18:04:09");
    Frm_MAIN& window = startedWith(portfolio);
    const LanguageTexts& t = app->texts;
    Frm_STATUS& status = app->status();
    const QDir kurse(folder.programPath() + "/DATA/Kurse");
    const QStringList filesBefore = kurse.entryList(QDir::Files | QDir::Hidden);
    const QString name = "^_MEINE_FAVORITEN";
    const auto done = [&](int shares) {
        return name + ": " + QString::number(shares) + t.Txt_Download_Progress_Text_01 + "4" +
               t.Txt_Download_Progress_Text_02;
    };
    // What the progress window shows while the program waits, looked at as often as the
    // wait lets events through; "Abbrechen" once it shows two shares done.
    QStringList textsSeen;
    QString caption;
    bool clicked = false;
    testsupport::PostedWork watch([&] {
        if (clicked || !status.isVisible()) return;
        caption = status.windowTitle();
        const QString text = status.Label_Statustext->text();
        if (textsSeen.isEmpty() || textsSeen.back() != text) textsSeen.append(text);
        if (text == done(2)) {
            clicked = true;
            QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton);
            return;
        }
        // Once each time the wait lets events through.
        watch.post();
    });
    const testsupport::ShowWatch shown(status, [&] { watch.post(); });

    window.Label_PortfolioName->setText(name);
    window.TreeView_Portfolio->setCurrentItem(nullptr);
    boxes->boxes.clear();
    window.MENU_Aktienkurse_PORTFOLIO_aktualisieren->trigger();
    EXPECT_TRUE(clicked) << textsSeen.join(" | ").toStdString();
    // The cancel, not the requests' time-out, ended the download: the silent shares are
    // named as left for the cancel (after a time-out they would stand as failed).
    EXPECT_EQ(caption, t.Txt_Downloading_Prices + name);
    EXPECT_EQ(caption, "Kurs-Download: " + name);
    EXPECT_EQ(textsSeen.value(textsSeen.size() - 2), done(1)) << textsSeen.join(" | ").toStdString();
    EXPECT_EQ(textsSeen.back(), done(2));
    EXPECT_EQ(done(2), name + ": 2 von 4 Aktien bearbeitet");
    EXPECT_FALSE(status.isVisible());

    const QString crLf = QStringLiteral("\r\n");
    EXPECT_EQ(boxesTitled(t.Msg_Download_Cancelled_Header),
              QStringList{t.Msg_Download_Cancelled_Text_01 + "2" + t.Msg_Download_Cancelled_Text_02 + "4" +
                          t.Msg_Download_Cancelled_Text_03 + crLf + t.Msg_Download_Cancelled_Shares_Text.trimmed() +
                          crLf + "SILENT1" + crLf + "SILENT2" + crLf + t.Msg_Download_Changed_Days_Text + "0" + crLf +
                          t.Msg_Download_Ended_At_Text + "2012/01/10 18:04"});
    for (const char* symbol : {"EARLY", "LATE"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)),
                  stored + "2012/01/05,11,12,10,11.5,900\r\n")
            << symbol;
    for (const char* symbol : {"SILENT1", "SILENT2"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
    EXPECT_EQ(kurse.entryList(QDir::Files | QDir::Hidden), filesBefore) << "a file left beside the prices";
    EXPECT_EQ(app->downloader.Watched_Downloads(), 0);
}
