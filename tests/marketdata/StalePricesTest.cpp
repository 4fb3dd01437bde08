// The stale price update: the price file it extends from the history page (only by its new
// days, byte for byte, atomically; stored rows that can be no day moved beside it) for one
// share and for a whole portfolio at once. The page's reader: HistoryPageTest.cpp.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <atomic>
#include <random>

#include "html/HtmlDecoding.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/HistoryPage.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/StalePrices.h"
#include "marketdata/PriceFileParser.h"
#include "marketdata/WebFixture.h"
#include "platform/AtomicFile.h"
#include "StoredPriceFiles.h"

using marketdata::StaleUpdate;
using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;
using Row = CannedQuoteService::HistoryPageRow;

namespace {

struct StalePricesTest : webtest::WebFixture {
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles priceFiles{prices, statistics, files, settings, *services.clock};
    marketdata::StalePrices stale{quotes, priceFiles, files, *services.clock};

    StalePricesTest() { services.clock->at = QDateTime(QDate(2012, 1, 10), QTime(18, 0)); }
};

// Two stored days up to 5 January 2012, the second in the format the downloader writes.
const QByteArray kStored = "2012/01/04,10.1,10.5,9.9,10.2,1000,10.2\r\n2012/01/05,10.2,10.8,10,10.7,N/A\r\n";

std::vector<Row> januaryRows() {
    return {{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "1,234,500"},
            {"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"},
            {"6-Jan-12", "10.70", "11.00", "10.60", "10.90", "800,100"},
            {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "700,000"},
            {"4-Jan-12", "10.10", "10.50", "9.90", "10.20", "600,000"}};
}

}  // namespace

TEST_F(StalePricesTest, AStaleFileGainsExactlyItsNewDays) {
    folder.writeFile("DATA/Kurse/AAPL.csv", kStored);
    service.setHistoryPage("AAPL", CannedAnswer::html(CannedQuoteService::historyPage(januaryRows())));
    const StaleUpdate update = stale.Update_Stale_Kurse_File("aapl");
    EXPECT_EQ(update.result, StaleUpdate::Result::Extended);
    EXPECT_EQ(update.daysAdded, 3);
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"),
              kStored + "2012/01/06,10.7,11,10.6,10.9,800100\r\n"
                        "2012/01/09,10.9,11.1,10.8,11,900000\r\n"
                        "2012/01/10,11,11.5,10.9,11.4,1234500\r\n");
    EXPECT_EQ(stale.New_Days_Count, 5);  // the whole page
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/q/hp?s=AAPL&a=00&b=05&c=2012&d=00&e=10&f=2012&g=d");

    // The loader reads the extended file: the new newest day and the stored days below it.
    priceFiles.Load_Kurse_File_Whole_History("AAPL");
    EXPECT_EQ(prices.Days_In_File, 5);
    EXPECT_EQ(prices.Date_Series[1], "2012/01/10");
    EXPECT_EQ(prices.Volume_Series[1], 1234500.0);
    EXPECT_EQ(prices.Date_Series[5], "2012/01/04");
}

// A file written with dashed dates (which the loader reads) is asked for from its newest
// day, as the other, and gets its new days in its own form.
// The share click's page is read through Read_Page_Step (the application's reads it off
// the window's thread): the step is handed the page's address and what was asked for, and
// the reading it runs gives the days. A reading the user cancelled takes nothing: the file
// stays byte for byte (also one with stored rows that can be no day), and nothing is logged
// or said.
TEST_F(StalePricesTest, ThePageIsReadThroughItsStepAndAReadingTheUserCancelledTakesNothing) {
    const QByteArray withRowOfNoDay = kStored + "2099/12/31,1,1,1,1,1\r\n";
    folder.writeFile("DATA/Kurse/AAPL.csv", kStored);
    folder.writeFile("DATA/Kurse/IBM.csv", kStored);
    folder.writeFile("DATA/Kurse/MSFT.csv", withRowOfNoDay);
    for (const char* symbol : {"AAPL", "IBM", "MSFT"})
        service.setHistoryPage(symbol, CannedAnswer::html(CannedQuoteService::historyPage(januaryRows())));
    QUrl page;
    QString subject;
    bool cancel = false;
    stale.Read_Page_Step = [&](const QUrl& asked, const QString& what, const marketdata::PageReading& reading) {
        page = asked;
        subject = what;
        const std::atomic<bool> cancelled = cancel;
        reading(cancelled);
        return !cancel;
    };
    const StaleUpdate read = stale.Update_Stale_Kurse_File("aapl");
    EXPECT_EQ(read.result, StaleUpdate::Result::Extended);
    EXPECT_EQ(read.daysAdded, 3);
    EXPECT_EQ(stale.New_Days_Count, 5);
    EXPECT_EQ(page.host(), "127.0.0.1");
    EXPECT_EQ(page.path() + '?' + page.query(), "/q/hp?s=AAPL&a=00&b=05&c=2012&d=00&e=10&f=2012&g=d");
    EXPECT_EQ(subject, quotes.Asked_Text({marketdata::QuoteService::Asking::Quotes, "AAPL"}));

    cancel = true;
    const QString logged = errorLog();
    for (const char* symbol : {"IBM", "MSFT"}) {
        const StaleUpdate cancelled = stale.Update_Stale_Kurse_File(symbol);
        EXPECT_EQ(cancelled.result, StaleUpdate::Result::Cancelled) << symbol;
        EXPECT_EQ(cancelled.daysAdded, 0) << symbol;
        EXPECT_FALSE(cancelled.firstRefusal) << symbol;
        EXPECT_TRUE(cancelled.movedRows.empty()) << symbol;
        EXPECT_FALSE(cancelled.firstMove) << symbol;
        marketdata::Say_If_Prices_Refused(msg, texts, symbol, cancelled);
        marketdata::Say_If_Price_Rows_Moved(msg, texts, symbol, cancelled);
    }
    EXPECT_EQ(folder.readFile("DATA/Kurse/IBM.csv"), kStored);
    EXPECT_EQ(folder.readFile("DATA/Kurse/MSFT.csv"), withRowOfNoDay);
    EXPECT_FALSE(QFileInfo::exists(folder.programPath() + "/DATA/Kurse/.MSFT.csv.refused"));
    EXPECT_EQ(errorLog(), logged);
    EXPECT_TRUE(services.boxes->boxes.empty());
}

TEST_F(StalePricesTest, AFileWithDashedDatesGainsItsNewDaysInItsOwnForm) {
    QByteArray dashed = kStored;
    dashed.replace('/', '-');
    folder.writeFile("DATA/Kurse/AAPL.csv", dashed);
    service.setHistoryPage("AAPL", CannedAnswer::html(CannedQuoteService::historyPage(januaryRows())));
    const StaleUpdate update = stale.Update_Stale_Kurse_File("AAPL");
    EXPECT_EQ(update.result, StaleUpdate::Result::Extended);
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"),
              dashed + "2012-01-06,10.7,11,10.6,10.9,800100\r\n"
                       "2012-01-09,10.9,11.1,10.8,11,900000\r\n"
                       "2012-01-10,11,11.5,10.9,11.4,1234500\r\n");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/q/hp?s=AAPL&a=00&b=05&c=2012&d=00&e=10&f=2012&g=d");
}

// The downloader runs on its own: while the page is asked for, it writes the share's whole
// history anew. That newer file is never overwritten from the copy read before.
TEST_F(StalePricesTest, AFileChangedWhileThePageWasAskedForStaysAsItIs) {
    const QString path = folder.programPath() + "/DATA/Kurse/AAPL.csv";
    const QByteArray fresh = "2011/01/03,9,9,9,9,9\r\n2012/01/04,10.1,10.5,9.9,10.2,1000\r\n"
                             "2012/01/05,10.2,10.8,10,10.7,700000\r\n";
    const struct {
        const char* what;
        std::function<void()> change;  // what happens on disk between the read and the write
        bool exists;
    } cases[] = {
        {"removed", [&] { QFile::remove(path); }, false},
        {"replaced by the downloader", [&] { EXPECT_TRUE(platform::writeFileAtomic(path, fresh)); }, true},
        {"rewritten in place",
         [&] {
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(fresh);
         },
         true},
    };
    const QByteArray page = CannedQuoteService::historyPage(januaryRows());
    for (const auto& c : cases) {
        folder.writeFile("DATA/Kurse/AAPL.csv", kStored);
        server.on("/q/hp", [&](const testsupport::HttpRequestSeen&) {
            c.change();
            return CannedAnswer::html(page);
        });
        EXPECT_EQ(stale.Update_Stale_Kurse_File("AAPL").result, StaleUpdate::Result::ReplacedMeanwhile) << c.what;
        EXPECT_EQ(QFile::exists(path), c.exists) << c.what;
        if (c.exists) {
            EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), fresh) << c.what;
        }
    }
    // No temporary file of the refused write is left.
    EXPECT_EQ(QDir(folder.programPath() + "/DATA/Kurse").entryList(QDir::Files | QDir::Hidden),
              QStringList{"AAPL.csv"});
}

// A dividend line (its date, then one cell spanning the row) repeats the day before it;
// it is passed over on its own, and the trading day after it is stored.
TEST_F(StalePricesTest, ADividendLineTakesNoCellOfTheNextDay) {
    folder.writeFile("DATA/Kurse/AAPL.csv", kStored);
    const std::vector<Row> january = januaryRows();
    QString page = QString::fromUtf8(CannedQuoteService::historyPage({january.begin(), january.begin() + 4}));
    const QString sixth = "<tr><td class=\"yfnc_tabledata1\" nowrap align=\"right\">6-Jan-12";
    ASSERT_TRUE(page.contains(sixth));
    page.replace(sixth, "<tr><td class=\"yfnc_tabledata1\" nowrap align=\"right\">9-Jan-12</td>"
                        "<td class=\"yfnc_tabledata1\" align=\"center\" colspan=\"6\">0.47 Dividend</td></tr>\n" +
                            sixth);
    service.setHistoryPage("AAPL", CannedAnswer::html(page.toUtf8()));
    const StaleUpdate update = stale.Update_Stale_Kurse_File("AAPL");
    EXPECT_EQ(update.result, StaleUpdate::Result::Extended);
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"),
              kStored + "2012/01/06,10.7,11,10.6,10.9,800100\r\n"
                        "2012/01/09,10.9,11.1,10.8,11,900000\r\n"
                        "2012/01/10,11,11.5,10.9,11.4,1234500\r\n");
    ASSERT_EQ(stale.New_Days_Count, 4);
    EXPECT_EQ(stale.New_Days[2].date, "2012/01/06");
    EXPECT_EQ(stale.New_Days[2].open, "10.70");
}

namespace {

// The page's rows of the weekdays from 'newest' back to 'oldest', newest first, each day
// at the same prices (written "10,11,9,10.5,1000").
std::vector<Row> weekdayRows(const QDate& newest, const QDate& oldest) {
    std::vector<Row> rows;
    for (QDate day = newest; day >= oldest; day = day.addDays(-1))
        if (day.dayOfWeek() <= 5)
            rows.push_back({QLocale::c().toString(day, QStringLiteral("d-MMM-yy")), "10.00", "11.00", "9.00", "10.50",
                            "1,000"});
    return rows;
}

// The lines the update writes for weekdayRows(newest, oldest), oldest first.
QByteArray weekdayLines(const QDate& newest, const QDate& oldest) {
    QByteArray lines;
    for (QDate day = oldest; day <= newest; day = day.addDays(1))
        if (day.dayOfWeek() <= 5) lines += day.toString("yyyy/MM/dd").toLatin1() + ",10,11,9,10.5,1000\r\n";
    return lines;
}

}  // namespace

// The file ends on Wednesday 21 April 2021; on 5 May the page brings only 5, 4 and 3 May:
// the service cut its own page (its length met, no </table>), or sent a whole page of those
// three days. Taken, they would leave 22 April to 30 April out for good, the next update
// asking from 5 May. Such a page takes nothing: the file stays byte for byte (the loader
// reads its newest day as before), the refusal names the days the page did not bring, and
// the next update asks for the same days again. A page that reaches back to the newest
// stored day, or whose oldest day is the day after it (no day can be missing), is taken; a
// page without a later day stores nothing, as before.
TEST_F(StalePricesTest, APageThatDoesNotReachBackTakesNothingAndTheNextUpdateAsksAgain) {
    const QDate today(2021, 5, 5), newest(2021, 4, 21);
    const QByteArray stored = "2021/04/20,10.1,10.5,9.9,10.2,1000\r\n2021/04/21,10.2,10.8,10,10.7,2000\r\n";
    const QByteArray threeDays = CannedQuoteService::historyPage(weekdayRows(today, QDate(2021, 5, 3)));
    const QByteArray cutByTheService = threeDays.left(threeDays.indexOf("</table>"));
    const QString notBrought =
        "the page does not reach back: the days 2021/04/22 to 2021/04/23, 2021/04/26 to 2021/04/30 did not come";
    const struct {
        const char* what;
        QByteArray page;
        StaleUpdate::Result result;
        QString refusal;    // why the page is refused ("" for none)
        QByteArray added;   // the lines the file gains
    } cases[] = {
        {"the service's page cut after three days, its length met", cutByTheService, StaleUpdate::Result::Refused,
         notBrought, ""},
        {"a whole page of three days", threeDays, StaleUpdate::Result::Refused, notBrought, ""},
        {"one day missing",
         CannedQuoteService::historyPage(weekdayRows(today, QDate(2021, 4, 23))), StaleUpdate::Result::Refused,
         "the page does not reach back: the day 2021/04/22 did not come", ""},
        {"reaching back to the newest stored day", CannedQuoteService::historyPage(weekdayRows(today, QDate(2021, 4, 19))),
         StaleUpdate::Result::Extended, "", weekdayLines(today, QDate(2021, 4, 22))},
        {"beginning the day after it", CannedQuoteService::historyPage(weekdayRows(today, QDate(2021, 4, 22))),
         StaleUpdate::Result::Extended, "", weekdayLines(today, QDate(2021, 4, 22))},
        {"no day at all", CannedQuoteService::historyPage({}), StaleUpdate::Result::NothingNew, "", ""},
        {"only stored days", CannedQuoteService::historyPage(weekdayRows(newest, QDate(2021, 4, 1))),
         StaleUpdate::Result::NothingNew, "", ""},
    };
    const QString path = folder.programPath() + "/DATA/Kurse/IBM.csv";
    for (const auto& c : cases) {
        folder.writeFile("DATA/Kurse/IBM.csv", stored);
        QStringList asked;
        const marketdata::HistoryPageFetch fetch = [&](const marketdata::HistoryPageRange& r) {
            asked.append(QStringList{r.a, r.b, r.c, r.d, r.e, r.f}.join(u','));
            return marketdata::HistoryPageAnswer{c.page, "text/html; charset=utf-8", true};
        };
        const StaleUpdate update = marketdata::updateStalePriceFile(path, today, fetch);
        EXPECT_EQ(update.result, c.result) << c.what;
        EXPECT_EQ(update.problem, c.refusal) << c.what;
        EXPECT_EQ(update.daysAdded, c.added.count('\n')) << c.what;
        EXPECT_EQ(folder.readFile("DATA/Kurse/IBM.csv"), stored + c.added) << c.what;
        priceFiles.Load_Kurse_File_Whole_History("IBM");
        EXPECT_EQ(prices.Days_In_File, 2 + c.added.count('\n')) << c.what;
        EXPECT_EQ(prices.Date_Series[1], c.added.isEmpty() ? "2021/04/21" : "2021/05/05") << c.what;
        EXPECT_EQ(prices.Date_Series[2 + c.added.count('\n')], "2021/04/20") << c.what;

        // Nothing taken, the next update asks for the same days again; the file that gained
        // them is current.
        const StaleUpdate next = marketdata::updateStalePriceFile(path, today, fetch);
        const QString range = "03,21,2021,04,5,2021";
        EXPECT_EQ(asked, c.added.isEmpty() ? QStringList({range, range}) : QStringList{range}) << c.what;
        EXPECT_EQ(next.result, c.added.isEmpty() ? c.result : StaleUpdate::Result::Current) << c.what;
        if (c.result == StaleUpdate::Result::Refused) {
            EXPECT_EQ(update.refusal.fault, marketdata::PriceRowFault::DaysMissing) << c.what;
        }
    }
}

// A page that does not reach back is refused as a page with a row the update cannot take:
// logged at every update, said once for the share in the run (the share, the days the page
// did not bring, that the price download fills them, that the file stays as it was), and the
// portfolio run counts the share as failed and logs it.
TEST_F(StalePricesTest, APageThatDoesNotReachBackIsLoggedSaidOncePerShareAndCountedFailed) {
    const std::vector<Row> january = januaryRows();
    for (const char* symbol : {"AAPL", "IBM"}) folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), kStored);
    service.setHistoryPage("AAPL", CannedAnswer::html(CannedQuoteService::historyPage({january[0], january[1]})));
    service.setHistoryPage("IBM", CannedAnswer::html(CannedQuoteService::historyPage(january)));
    const QString logged =
        "Fetch_History_Page AAPL: answer could not be read: the page does not reach back: the day 2012/01/06 did not "
        "come";
    for (const bool first : {true, false}) {
        const StaleUpdate update = stale.Update_Stale_Kurse_File("AAPL");
        EXPECT_EQ(update.result, StaleUpdate::Result::Refused);
        EXPECT_EQ(update.firstRefusal, first);
        marketdata::Say_If_Prices_Refused(msg, texts, "AAPL", update);
    }
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), kStored);
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, texts.Msg_Prices_Refused_Header);
    EXPECT_EQ(services.boxes->boxes[0].prompt,
              texts.Msg_Prices_Refused_Text_01 + "AAPL" + texts.Msg_Prices_Refused_Text_02 + "\r\n" +
                  texts.Msg_Prices_Refused_Days_Missing + "2012/01/06" + "\r\n" + texts.Msg_Prices_Refused_Text_03);
    EXPECT_TRUE(texts.Msg_Prices_Refused_Days_Missing.contains("Kurs-Download"))
        << texts.Msg_Prices_Refused_Days_Missing.toStdString();
    EXPECT_EQ(errorLog().count(logged), 2) << errorLog().toStdString();

    const auto run = stale.Update_Stale_Kurse_Files({"AAPL", "IBM"}, {}, 2);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.extended, 1);
    EXPECT_EQ(run.updates[0].result, StaleUpdate::Result::Refused);
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), kStored);
    EXPECT_EQ(folder.readFile("DATA/Kurse/IBM.csv"), kStored + "2012/01/06,10.7,11,10.6,10.9,800100\r\n"
                                                               "2012/01/09,10.9,11.1,10.8,11,900000\r\n"
                                                               "2012/01/10,11,11.5,10.9,11.4,1234500\r\n");
    EXPECT_EQ(errorLog().count(logged), 3) << errorLog().toStdString();
}

// Saturdays and Sundays are no days a page lacks: on Wednesday 5 May 2021, a file that ends
// on a Friday (or a Saturday) takes a page whose oldest day is the Monday after, and a page
// that lacks a weekday takes nothing, its refusal naming only the weekdays that did not
// come, in their runs from Monday to Friday (of more than three runs the first and the last).
// A weekday is missing whatever it was (holidays are not known). A refused page is logged at
// every update, said once for its share, and the next update asks for the same days again;
// each file written reads back through the loader, every line a day, in date order, each
// day once. Before, Saturday 17 and Sunday 18 April were named as days that did not come,
// and the page after Friday 16 April was refused at every update.
TEST_F(StalePricesTest, SaturdaysAndSundaysAreNoDaysAPageLacks) {
    const QDate today(2021, 5, 5);
    services.clock->at = QDateTime(today, QTime(18, 0));
    const auto storedUpTo = [](const QDate& newest) {
        QByteArray lines;
        for (const QDate day : {newest.addDays(-1), newest})
            lines += day.toString("yyyy/MM/dd").toLatin1() + ",10,10,10,10,1000\r\n";
        return lines;
    };
    const QDate friday(2021, 4, 16), monday(2021, 4, 19);
    const struct {
        const char* symbol;
        QDate newestStored, oldestOnPage;
        QString missing;              // the weekdays the box names; "" the page is taken
        std::vector<Row> extra = {};  // the page's rows besides its weekdays
    } cases[] = {
        {"FRIDAY", friday, monday, ""},
        {"SATURDAY", friday.addDays(1), monday, ""},
        {"SUNDAYROW", friday, monday, "", {{"18-Apr-21", "9.00", "9.50", "8.90", "9.20", "10"}}},
        {"MONDAY", friday, monday.addDays(1), "2021/04/19"},
        {"THURSDAY", friday.addDays(-1), monday, "2021/04/16"},
        {"AROUNDWEEKEND", QDate(2021, 4, 14), QDate(2021, 4, 21),
         QString::fromUtf8("2021/04/15 \u2013 2021/04/16, 2021/04/19 \u2013 2021/04/20")},
        {"FOURWEEKS", QDate(2021, 4, 2), QDate(2021, 5, 3),
         QString::fromUtf8("2021/04/05 \u2013 2021/04/09, \u2026, 2021/04/26 \u2013 2021/04/30")},
    };
    for (const auto& c : cases) {
        const QString file = QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol);
        const QByteArray stored = storedUpTo(c.newestStored);
        folder.writeFile(file, stored);
        std::vector<Row> page = weekdayRows(today, c.oldestOnPage);
        page.insert(page.end(), c.extra.begin(), c.extra.end());
        service.setHistoryPage(c.symbol, CannedAnswer::html(CannedQuoteService::historyPage(page)));
        QByteArray added = weekdayLines(today, c.oldestOnPage);
        if (!c.extra.empty()) added.prepend("2021/04/18,9,9.5,8.9,9.2,10\r\n");
        if (!c.missing.isEmpty()) added.clear();
        const QString asked = QStringLiteral("/q/hp?s=%1&a=03&b=%2&c=2021&d=04&e=5&f=2021&g=d")
                                  .arg(c.symbol, c.newestStored.toString("dd"));

        for (const bool first : {true, false}) {
            const StaleUpdate update = stale.Update_Stale_Kurse_File(c.symbol);
            EXPECT_EQ(update.result, c.missing.isEmpty()
                                         ? (first ? StaleUpdate::Result::Extended : StaleUpdate::Result::Current)
                                         : StaleUpdate::Result::Refused)
                << c.symbol;
            EXPECT_EQ(update.firstRefusal, first && !c.missing.isEmpty()) << c.symbol;
            marketdata::Say_If_Prices_Refused(msg, texts, c.symbol, update);
            EXPECT_EQ(folder.readFile(file), stored + added) << c.symbol;
            if (!c.missing.isEmpty()) {
                EXPECT_EQ(update.refusal.fault, marketdata::PriceRowFault::DaysMissing) << c.symbol;
            }
        }
        // Refused, the next update asked for the same days again.
        QList<QByteArray> targets;
        for (const testsupport::HttpRequestSeen& request : server.requests())
            if (request.queryValue("s") == c.symbol) targets.append(request.target);
        EXPECT_EQ(targets, QList<QByteArray>(c.missing.isEmpty() ? 1 : 2, asked.toLatin1())) << c.symbol;
        // Said once, naming the weekdays that did not come.
        const auto boxes = services.boxes->boxes;
        services.boxes->boxes.clear();
        if (c.missing.isEmpty()) {
            EXPECT_TRUE(boxes.empty()) << c.symbol;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.symbol;
            EXPECT_EQ(boxes[0].prompt.toStdString(),
                      (texts.Msg_Prices_Refused_Text_01 + c.symbol + texts.Msg_Prices_Refused_Text_02 + "\r\n" +
                       texts.Msg_Prices_Refused_Days_Missing + c.missing + "\r\n" + texts.Msg_Prices_Refused_Text_03)
                          .toStdString());
            EXPECT_EQ(errorLog().count(QStringLiteral("Fetch_History_Page %1: answer could not be read: the page "
                                                      "does not reach back: ")
                                           .arg(c.symbol)),
                      2)
                << errorLog().toStdString();
        }

        // Every line a day of the loader's, in date order, each once.
        priceFiles.Load_Kurse_File_Whole_History(c.symbol);
        const QByteArray written = stored + added;
        ASSERT_EQ(prices.Days_In_File, written.count('\n')) << c.symbol;
        const QList<QByteArray> lines = written.trimmed().split('\n');
        for (int day = 1; day <= prices.Days_In_File; ++day)
            EXPECT_EQ(prices.Date_Series[day], lines[prices.Days_In_File - day].left(10).toStdString())
                << c.symbol << " day " << day;
        for (int day = 2; day <= prices.Days_In_File; ++day)
            EXPECT_LT(prices.Date_Series[day], prices.Date_Series[day - 1]) << c.symbol << " day " << day;
    }
    EXPECT_TRUE(
        errorLog().contains("Fetch_History_Page AROUNDWEEKEND: answer could not be read: the page does not "
                            "reach back: the days 2021/04/15 to 2021/04/16, 2021/04/19 to 2021/04/20 did "
                            "not come"))
        << errorLog().toStdString();
    EXPECT_TRUE(
        errorLog().contains("Fetch_History_Page MONDAY: answer could not be read: the page does not reach "
                            "back: the day 2021/04/19 did not come"))
        << errorLog().toStdString();
}

TEST_F(StalePricesTest, TheFileStaysByteForByteWhenNothingIsNew) {
    const QByteArray stored = kStored.chopped(2);  // without its last line end
    const std::vector<Row> january = januaryRows();
    const struct {
        const char* what;
        std::function<void()> prepare;
        StaleUpdate::Result result;
    } cases[] = {
        {"only stored days", [&] {
             service.setHistoryPage("AAPL", CannedAnswer::html(CannedQuoteService::historyPage(
                                                {january.begin() + 3, january.end()})));
         }, StaleUpdate::Result::NothingNew},
        {"a page without its table", [&] { service.setHistoryPage("AAPL", CannedAnswer::html("<html></html>")); },
         StaleUpdate::Result::PageUnreadable},
        {"a server error", [&] { service.setHistoryPage("AAPL", CannedAnswer::text("oops", 500)); },
         StaleUpdate::Result::NoAnswer},
        {"the server down", [&] { goOffline(); }, StaleUpdate::Result::NoAnswer},
    };
    for (const auto& c : cases) {
        folder.writeFile("DATA/Kurse/AAPL.csv", stored);
        c.prepare();
        EXPECT_EQ(stale.Update_Stale_Kurse_File("AAPL").result, c.result) << c.what;
        EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored) << c.what;
    }
    EXPECT_TRUE(errorLog().contains("Fetch_History_Page AAPL")) << errorLog().toStdString();
}

TEST_F(StalePricesTest, NothingIsAskedForACurrentOrMissingFile) {
    folder.writeFile("DATA/Kurse/AAPL.csv", "2012/01/09,1,1,1,1,1\r\n2012/01/10,1,1,1,1,1\r\n");
    EXPECT_EQ(stale.Update_Stale_Kurse_File("AAPL").result, StaleUpdate::Result::Current);
    EXPECT_EQ(stale.Update_Stale_Kurse_File("MSFT").result, StaleUpdate::Result::NoFile);
    EXPECT_EQ(stale.Update_Stale_Kurse_File("../AAPL").result, StaleUpdate::Result::NoFile);
    folder.writeFile("DATA/Kurse/BAD.csv", "not a price file\r\n");
    EXPECT_EQ(stale.Update_Stale_Kurse_File("BAD").result, StaleUpdate::Result::NoStoredDay);
    EXPECT_TRUE(server.requests().empty());
}

// A portfolio runs on several clients at once; a cancelled run leaves every file either as
// it was or whole with its new days.
TEST_F(StalePricesTest, APortfolioIsUpdatedAtOnceAndACancelLeavesEveryFileWhole) {
    QStringList symbols;
    for (int k = 0; k < 24; ++k) {
        const QString symbol = QStringLiteral("S%1").arg(k);
        symbols.append(symbol);
        folder.writeFile("DATA/Kurse/" + symbol + ".csv", kStored);
        CannedAnswer page = CannedAnswer::html(CannedQuoteService::historyPage(januaryRows()));
        page.delayMs = 40;
        service.setHistoryPage(symbol, page);
    }
    symbols.append("MISSING");
    const auto whole = stale.Update_Stale_Kurse_Files(symbols, {}, 8);
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(whole.extended, 24);
    EXPECT_EQ(whole.failed, 0);
    EXPECT_EQ(whole.updates.back().result, StaleUpdate::Result::NoFile);
    const QByteArray extended = folder.readFile("DATA/Kurse/S0.csv");
    EXPECT_EQ(extended.count('\n'), 5);
    for (const QString& symbol : symbols.mid(0, 24)) EXPECT_EQ(folder.readFile("DATA/Kurse/" + symbol + ".csv"), extended);

    for (const QString& symbol : symbols.mid(0, 24)) folder.writeFile("DATA/Kurse/" + symbol + ".csv", kStored);
    const auto cancelled =
        stale.Update_Stale_Kurse_Files(symbols, [](std::size_t done, std::size_t) { return done < 4; }, 4);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_LT(cancelled.extended, 24);
    for (const QString& symbol : symbols.mid(0, 24)) {
        const QByteArray file = folder.readFile("DATA/Kurse/" + symbol + ".csv");
        EXPECT_TRUE(file == kStored || file == extended) << symbol.toStdString();
    }
}

namespace {

// The lines the update writes for 6, 9 and 10 January from januaryRows(), in the
// program's form.
const QByteArray kNewDays =
    "2012/01/06,10.7,11,10.6,10.9,800100\r\n"
    "2012/01/09,10.9,11.1,10.8,11,900000\r\n"
    "2012/01/10,11,11.5,10.9,11.4,1234500\r\n";

std::vector<Row> rowsOf(const std::vector<int>& order) {
    const std::vector<Row> january = januaryRows();
    std::vector<Row> rows;
    for (const int k : order) rows.push_back(january[static_cast<std::size_t>(k)]);
    return rows;
}

// januaryRows() as a reformatted page writes them: every cell led or followed by blanks.
std::vector<Row> blankRows() {
    const QString nbsp(QChar(0x00A0));
    std::vector<Row> rows = januaryRows();
    for (Row& row : rows) {
        row.date = "\n  " + row.date;
        row.open = "\n  " + row.open;
        row.high = "\t" + row.high + "\n";
        row.low = nbsp + row.low;
        row.close = "\n\t " + row.close + nbsp;
        row.volume = "\r\n  " + row.volume + " ";
    }
    return rows;
}

// Rows that are no rows of the price table, at 999 (and one day after the newest the page
// has): taken, they would be the chart's newest close.
const QString kHeader999 = QStringLiteral(
    "<tr><th>Date</th><th>Open</th><th>High</th><th>Low</th><th>Close*</th>"
    "<th>Volume</th><th>Adj Close*</th></tr>");
const QString kRows999 = QStringLiteral(
    "<tr><td>11-Jan-12</td><td>999</td><td>999</td><td>999</td><td>999</td><td>999</td><td>999</td></tr>"
    "<tr><td>8-Jan-12</td><td>999</td><td>999</td><td>999</td><td>999</td><td>999</td><td>999</td></tr>");

// januaryRows() with row 'at' (0: 10 January .. 4: 4 January) given as 'row'.
std::vector<Row> januaryRowsWith(std::size_t at, const Row& row) {
    std::vector<Row> rows = januaryRows();
    rows[at] = row;
    return rows;
}

// januaryRows()'s page with each cell's attributes in another order, and a note spanning
// the table.
QByteArray alignFirstPage() {
    QString page = QString::fromUtf8(CannedQuoteService::historyPage(
        januaryRows(),
        "<tr><td colspan=\"7\" align=\"center\">* Close price adjusted for dividends and splits.</td></tr>"));
    page.replace("<td class=\"yfnc_tabledata1\" nowrap align=\"right\">",
                 "<td nowrap align=right class=yfnc_tabledata1>");
    page.replace("<td class=\"yfnc_tabledata1\" align=\"right\">", "<td align=\"right\" class=\"yfnc_tabledata1\">");
    return page.toUtf8();
}

// januaryRows() with the markup pages put around values: entities, inline elements,
// comments.
std::vector<Row> markupRows() {
    std::vector<Row> rows = januaryRows();
    for (Row& row : rows) {
        row.date = "<b>" + row.date + "</b>";
        row.open = "&nbsp;" + row.open;
        row.high = "<span>" + row.high + "</span>";
        row.low = row.low.replace(u'.', "&#46;");
        row.close = row.close + "<!-- 999 -->";
        row.volume = row.volume.replace(u',', "&#44;");
    }
    return rows;
}

// januaryRows()'s page with its columns in the header's order (an adjusted close repeats
// the close).
QByteArray pageInColumns(const QStringList& header) {
    QString page = "<html><body><table><tr><th>" + header.join("</th><th>") + "</th></tr>";
    for (const Row& row : januaryRows()) {
        page += "<tr>";
        for (const QString& name : header) {
            const QString column = QString(name).remove(u'*').trimmed().toLower();
            const QString& value = column == "date"     ? row.date
                                   : column == "open"   ? row.open
                                   : column == "high"   ? row.high
                                   : column == "low"    ? row.low
                                   : column == "volume" ? row.volume
                                                        : row.close;
            page += "<td>" + value + "</td>";
        }
        page += "</tr>";
    }
    return (page + "</table></body></html>").toUtf8();
}

}  // namespace

// A portfolio run over January's pages whose dated rows a browser draws where the reader
// does not read them (the newest day beside a header whose cells span into its row, the
// newest in a table in the caption, a dividend line alone) or whose row a cell spans into
// makes no possible day (the sixth lacking its High under the ninth's volume): each page is
// refused, each file stays byte for byte, each share counts as failed and is logged with the
// row. A page whose header stands in a thead after its rows gives its days. The next run,
// the pages whole, takes every day the refused pages held: a refused row leaves no hole.
// Before, the newest day beside the header and the one in the caption were dropped, the
// file gained the days after them, and the next update asked from the later day on.
TEST_F(StalePricesTest, APageWithADatedRowItDoesNotReadStoresNothingAndTheNextRunTakesEveryDay) {
    const QByteArray whole = CannedQuoteService::historyPage(januaryRows());
    const QString table = QStringLiteral("<table class=\"yfnc_datamodoutline1\">");
    const QString header = QString::fromUtf8(whole).section(table, 1).section("\n", 0, 0) + "\n";
    const QString tenth = QString::fromUtf8(CannedQuoteService::historyPage({januaryRows()[0]}))
                              .section(header, 1)
                              .section("</table>", 0, 0);
    QString spanning = QString::fromUtf8(whole);
    spanning.replace("<th scope", "<th rowspan=\"2\" scope")
        .replace("<td class=\"yfnc_tablehead1\"", "<td rowspan=\"2\" class=\"yfnc_tablehead1\"");
    const QString caption = QString::fromUtf8(CannedQuoteService::historyPage(rowsOf({1, 2, 3, 4})))
                                .replace(table, table + "<caption><table>" + tenth + "</table></caption>");
    const QString dividend = QString::fromUtf8(
        CannedQuoteService::historyPage({}, "<tr><td>9-Jan-12</td><td colspan=\"6\">0.47 Dividend</td></tr>"));
    QString noHigh = QString::fromUtf8(whole);
    noHigh.replace("align=\"right\">900,000</td>", "align=\"right\" rowspan=\"2\">900,000</td>")
        .replace("align=\"right\">11.00</td><td class=\"yfnc_tabledata1\" align=\"right\">10.60",
                 "align=\"right\">10.60");
    QString theadLast = QString::fromUtf8(whole);
    theadLast.remove(header)
        .replace(table, table + "<tbody>")
        .replace("</table>", "</tbody><thead>" + header + "</thead></table>");
    const struct {
        const char* symbol;
        QString page;
        QString logged;  // why it is refused, "" for a page taken
    } shares[] = {
        {"SPANHEAD", spanning,
         "the row Date | Open | High | Low | Close* | Volume | Adj Close* | 10-Jan-12 cannot be "
         "read whole"},
        {"CAPTION", caption,
         "the row 10-Jan-12 | 11.00 | 11.50 | 10.90 | 11.40 | 1,234,500 | 11.40 stands outside "
         "the price table"},
        {"DIVIDEND", dividend,
         "the page draws the row 9-Jan-12 | 0.47 Dividend of a day, but its price table gives "
         "no day"},
        {"NOHIGH", noHigh,
         "the row 6-Jan-12 | 10.70 | 10.60 | 10.90 | 800,100 | 900,000 | 10.90, into which a cell "
         "of a row above spans, makes no possible day"},
        {"THEADLAST", theadLast, ""},
    };
    QStringList symbols;
    for (const auto& share : shares) {
        symbols.append(share.symbol);
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(share.symbol), kStored);
        service.setHistoryPage(share.symbol, CannedAnswer::html(share.page.toUtf8()));
    }
    const auto run = stale.Update_Stale_Kurse_Files(symbols, {}, 2);
    EXPECT_EQ(run.failed, 4);
    EXPECT_EQ(run.extended, 1);
    for (std::size_t k = 0; k < std::size(shares); ++k) {
        const QString file = QStringLiteral("DATA/Kurse/%1.csv").arg(shares[k].symbol);
        if (shares[k].logged.isEmpty()) {
            EXPECT_EQ(run.updates[k].result, StaleUpdate::Result::Extended);
            EXPECT_EQ(folder.readFile(file), kStored + kNewDays);
            continue;
        }
        EXPECT_EQ(run.updates[k].result, StaleUpdate::Result::Refused) << shares[k].symbol;
        EXPECT_EQ(folder.readFile(file), kStored) << shares[k].symbol;
        EXPECT_TRUE(errorLog().contains(QStringLiteral("Fetch_History_Page %1: answer could not be read: %2")
                                            .arg(shares[k].symbol, shares[k].logged)))
            << errorLog().toStdString();
    }

    for (const auto& share : shares) service.setHistoryPage(share.symbol, CannedAnswer::html(whole));
    const auto next = stale.Update_Stale_Kurse_Files(symbols, {}, 2);
    EXPECT_EQ(next.failed, 0);
    EXPECT_EQ(next.extended, 4);
    for (const auto& share : shares) {
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(share.symbol)), kStored + kNewDays)
            << share.symbol;
        priceFiles.Load_Kurse_File_Whole_History(share.symbol);
        EXPECT_EQ(prices.Days_In_File, 5) << share.symbol;
        EXPECT_EQ(prices.Date_Series[1], "2012/01/10") << share.symbol;
    }
}

// A table of pages and stored files, on 10 January 2012: what each update stores is a
// record the loader reads (the numbers of the cells in the program's own form, not the
// blanks or markup around them, each from the column its header names), every day after
// the newest stored day of the page's price table whatever the page's order, nothing of a
// page with a dated row whose value is no number or a row of its price table that cannot
// be read whole, nothing of a page that may be cut inside its price table (its table closed
// only by its end, the answer's length not met: without a Content-Length, or chunked) or
// that does not reach back to the newest stored day (its length met), of a page whose
// header lacks
// a price column or names one twice, or of a page with two price tables; stored rows that
// can be no trading day are never the newest stored day and leave the file for the file
// beside it, the rest in date order. A second click adds nothing.
TEST_F(StalePricesTest, EachPageAndStoredFileGivesTheDaysThatCanBeAndNoneTwice) {
    QByteArray dashed = kStored;
    dashed.replace('/', '-');
    QByteArray dashedNew = kNewDays;
    dashedNew.replace('/', '-');
    const QByteArray future = "2099/12/31,505,505,505,505,100\r\n";
    // Pages as markup: a second table behind the price table, a price row in a comment,
    // cells with their attributes in another order, a dated row with cells missing.
    const QByteArray secondTable =
        CannedQuoteService::historyPage(januaryRows(), {}, "<table>" + kHeader999 + kRows999 + "</table>");
    const QByteArray commented = CannedQuoteService::historyPage(januaryRows(), "<!-- " + kRows999 + " -->");
    const QByteArray alignFirst = alignFirstPage();
    const QByteArray notWhole =
        CannedQuoteService::historyPage(januaryRows(), "<tr><td>8-Jan-12</td><td>1</td><td>2</td><td>1</td></tr>");
    // A comparison table of the same columns before the price table; a small table of the
    // date, the close and a dividend before it.
    const QByteArray comparison = "<table>" + kHeader999.toUtf8() + kRows999.toUtf8() + "</table>" +
                                  CannedQuoteService::historyPage(januaryRows());
    const QByteArray dividends =
        "<table><tr><th>Date</th><th>Close</th><th>Dividend</th></tr><tr><td>11-Jan-12</td><td>999</td>"
        "<td>0.47</td></tr></table>" +
        CannedQuoteService::historyPage(januaryRows());
    // The page cut after its second row (the connection closed early).
    const QByteArray whole = CannedQuoteService::historyPage(januaryRows());
    const qsizetype secondRowEnd = whole.indexOf("</tr>", whole.indexOf("9-Jan-12")) + 5;
    const QByteArray cut = whole.left(secondRowEnd);
    // Pages a browser shows as one price table: a script written the old way after the
    // second row, the header again there and in the table's foot, no </table> before the
    // body's end.
    const QByteArray oldScript = QByteArray(whole).insert(
        secondRowEnd,
        "<script><!-- document.write('<script src=\"/ad.js\"></script>'); var box = '</td></tr></table>'; "
        "//--></script>");
    const QByteArray headerRow = whole.mid(whole.indexOf("<tr>"), whole.indexOf("</tr>") + 5 - whole.indexOf("<tr>"));
    const QByteArray headerAgain = QByteArray(whole)
                                       .insert(whole.indexOf("</table>"), "<tfoot>" + headerRow + "</tfoot>")
                                       .insert(secondRowEnd, headerRow);
    const QByteArray bodyEnd = QByteArray(whole).replace("</table>", "");
    // An ad row holding "</body></html>" after the second row, the answer ending right after
    // it: the standard passes both over inside the table, so only the answer's length can
    // tell whether the page came whole.
    const QByteArray adEnd =
        cut + "<tr><td colspan=\"7\"><div class=\"ad\"></div></td></tr></body></html>";
    const struct Case {
        const char* symbol;
        QByteArray stored;
        std::vector<Row> page;  // none: no page is asked for
        StaleUpdate::Result result;
        QByteArray after;  // the price file afterwards
        QByteArray aside;  // the file beside it afterwards ("" none)
        const char* newest;
        QByteArray html = {};  // the page as markup, in place of 'page'
        // How 'html' comes: with its Content-Length, without one (the connection closed after
        // it), or chunked.
        enum class Served { WithLength, WithoutLength, Chunked } served = Served::WithLength;
    } cases[] = {
        {"BLANKS", kStored, blankRows(), StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10"},
        {"OLDESTFIRST", kStored, rowsOf({3, 2, 1, 0}), StaleUpdate::Result::Extended, kStored + kNewDays, "",
         "2012/01/10"},
        {"MIXED", kStored, rowsOf({1, 3, 0, 2}), StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10"},
        {"NONUMBER",
         kStored,
         {{"10-Jan-12", "11.00", "11.50", "10.90", "11.40", "1,234,500"},
          {"9-Jan-12", "10.90", "11.10", "10.80", "abc", "900,000"},
          {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "700,000"}},
         StaleUpdate::Result::Refused,
         kStored,
         "",
         "2012/01/05"},
        // The page as an HTML parser reads it: the rows of its price table only, each cell
        // its text whatever markup it carries; a row of the table that cannot be read whole,
        // a second price table and a page cut inside its price table refuse the page, no day
        // is ever lost; a small table of dividends before the price table is passed over.
        {"SECONDTABLE", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", secondTable},
        {"COMPARISON", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", comparison},
        {"DIVIDENDS", kStored, {}, StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10", dividends},
        {"CUT", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", cut,
         Case::Served::WithoutLength},
        {"CUTCHUNKED", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", cut,
         Case::Served::Chunked},
        // The answer's promised length came: the page is what the service sent, whole, but
        // it does not reach back to the newest stored day (the 6th is not on it).
        {"CUTLENGTH", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", cut},
        {"ADEND", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", adEnd,
         Case::Served::WithoutLength},
        {"ADENDCHUNKED", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", adEnd,
         Case::Served::Chunked},
        {"ADENDLENGTH", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", adEnd},
        {"WHOLECHUNKED", kStored, {}, StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10", whole,
         Case::Served::Chunked},
        {"OLDSCRIPT", kStored, {}, StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10", oldScript},
        {"HEADERAGAIN", kStored, {}, StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10", headerAgain},
        {"BODYEND", kStored, {}, StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10", bodyEnd},
        // Each value from the column its header names.
        {"VOLUMEFIRST",
         kStored,
         {},
         StaleUpdate::Result::Extended,
         kStored + kNewDays,
         "",
         "2012/01/10",
         pageInColumns({"Date", "Open", "High", "Low", "Volume", "Close*", "Adj Close*"})},
        {"SWAPPED",
         kStored,
         {},
         StaleUpdate::Result::Extended,
         kStored + kNewDays,
         "",
         "2012/01/10",
         pageInColumns({"Date", "Close", "High", "Low", "Open", "Volume"})},
        {"NOVOLUME",
         kStored,
         {},
         StaleUpdate::Result::Refused,
         kStored,
         "",
         "2012/01/05",
         pageInColumns({"Date", "Open", "High", "Low", "Close*", "Adj Close*"})},
        {"CLOSETWICE",
         kStored,
         {},
         StaleUpdate::Result::Refused,
         kStored,
         "",
         "2012/01/05",
         pageInColumns({"Date", "Open", "High", "Low", "Close", "Volume", "Close*"})},
        {"COMMENTED", kStored, {}, StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10", commented},
        {"ALIGNFIRST", kStored, {}, StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10", alignFirst},
        {"MARKUP", kStored, markupRows(), StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10"},
        {"OWNFORM",
         kStored,
         {{"10-Jan-12", "1.34e2", "+135", ".5e3", "0134.000", "70,000,000"},
          {"9-Jan-12", "1,234.50", "1,235", "1,200", "1,234.5", "0"},
          januaryRows()[3]},
         StaleUpdate::Result::Extended,
         kStored + "2012/01/09,1234.5,1235,1200,1234.5,0\r\n2012/01/10,134,135,500,134,70000000\r\n",
         "",
         "2012/01/10"},
        {"CENTURY", kStored, januaryRowsWith(4, {"14-Oct-1921", "1", "1", "1", "1", "1"}),
         StaleUpdate::Result::Extended, kStored + kNewDays, "", "2012/01/10"},
        {"COMMA", kStored, januaryRowsWith(1, {"9-Jan-12", "10.90", "11.10", "10.80", "143,5", "900,000"}),
         StaleUpdate::Result::Refused, kStored, "", "2012/01/05"},
        {"ISODATE", kStored, januaryRowsWith(1, {"2012-01-09", "10.90", "11.10", "10.80", "11.00", "900,000"}),
         StaleUpdate::Result::Refused, kStored, "", "2012/01/05"},
        {"MAIDATE", kStored, januaryRowsWith(1, {"9-Mai-12", "10.90", "11.10", "10.80", "11.00", "900,000"}),
         StaleUpdate::Result::Refused, kStored, "", "2012/01/05"},
        {"NOTWHOLE", kStored, {}, StaleUpdate::Result::Refused, kStored, "", "2012/01/05", notWhole},
        {"FUTURE", kStored + future, januaryRows(), StaleUpdate::Result::Extended, kStored + kNewDays,
         "2098/01/01,1,1,1,1,1\r\n" + future, "2012/01/10"},
        {"BADROWS",
         "2012/01/05,10.2,10.8,10,10.7,N/A\r\n2012/02/31,1,1,1,1,1\r\n2012/01/03,9,9,-1,9,9\r\n"
         "2012/01/04,10.1,10.5,9.9,10.2,1000,10.2\r\n2012/01/02,9,9,9,9,1e400\r\n",
         januaryRows(), StaleUpdate::Result::Extended,
         "2012/01/04,10.1,10.5,9.9,10.2,1000,10.2\r\n2012/01/05,10.2,10.8,10,10.7,N/A\r\n" + kNewDays,
         "2012/02/31,1,1,1,1,1\r\n2012/01/03,9,9,-1,9,9\r\n2012/01/02,9,9,9,9,1e400\r\n", "2012/01/10"},
        {"CURRENT",
         kStored + "2012/01/10,11,11.5,10.9,11.4,5\r\n" + future,
         {},
         StaleUpdate::Result::Current,
         kStored + "2012/01/10,11,11.5,10.9,11.4,5\r\n",
         future,
         "2012/01/10"},
        {"DASHED", dashed + "2099-12-31,505,505,505,505,100", januaryRows(), StaleUpdate::Result::Extended,
         dashed + dashedNew, "2099-12-31,505,505,505,505,100\r\n", "2012-01-10"},
        {"ONLYFUTURE", future, {}, StaleUpdate::Result::NoStoredDay, "", future, ""},
    };
    // A file beside one price file from an earlier move: it is added to, not replaced.
    folder.writeFile("DATA/Kurse/.FUTURE.csv.refused", "2098/01/01,1,1,1,1,1");
    for (const auto& c : cases) {
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol), c.stored);
        if (!c.page.empty())
            service.setHistoryPage(c.symbol, CannedAnswer::html(CannedQuoteService::historyPage(c.page)));
        if (!c.html.isEmpty())
            service.setHistoryPage(c.symbol, c.served == Case::Served::WithLength      ? CannedAnswer::html(c.html)
                                             : c.served == Case::Served::WithoutLength ? CannedAnswer::htmlEndedByClose(c.html)
                                                                                       : CannedAnswer::chunkedHtml(c.html));
    }
    for (const auto& c : cases) {
        const QString file = QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol);
        const QString aside = QStringLiteral("DATA/Kurse/.%1.csv.refused").arg(c.symbol);
        const StaleUpdate update = stale.Update_Stale_Kurse_File(c.symbol);
        EXPECT_EQ(update.result, c.result) << c.symbol;
        EXPECT_EQ(folder.readFile(file), c.after) << c.symbol;
        EXPECT_EQ(folder.readFile(aside), c.aside) << c.symbol;
        EXPECT_EQ(update.movedTo.isEmpty(), c.aside.isEmpty()) << c.symbol;
        if (!c.aside.isEmpty()) {
            EXPECT_EQ(update.movedTo, folder.programPath() + "/" + aside) << c.symbol;
            EXPECT_TRUE(update.firstMove) << c.symbol;
        }

        // The loader reads every day written, newest first.
        priceFiles.Load_Kurse_File_Whole_History(c.symbol);
        EXPECT_EQ(prices.Days_In_File, c.after.count('\n')) << c.symbol;
        EXPECT_EQ(prices.Date_Series[1], c.newest) << c.symbol;
        for (int day = 2; day <= prices.Days_In_File; ++day)
            EXPECT_LT(prices.Date_Series[day], prices.Date_Series[day - 1]) << c.symbol << " day " << day;
        if (c.after.endsWith(kNewDays)) {
            EXPECT_DOUBLE_EQ(prices.Close_Series[1], 11.4) << c.symbol;
            EXPECT_DOUBLE_EQ(prices.Volume_Series[1], 1234500.0) << c.symbol;
            EXPECT_DOUBLE_EQ(prices.Open_Series[3], 10.7) << c.symbol;
        }

        // Clicked again, nothing is added or moved.
        const StaleUpdate again = stale.Update_Stale_Kurse_File(c.symbol);
        EXPECT_NE(again.result, StaleUpdate::Result::Extended) << c.symbol;
        EXPECT_TRUE(again.movedRows.empty()) << c.symbol;
        EXPECT_EQ(folder.readFile(file), c.after) << c.symbol;
        EXPECT_EQ(folder.readFile(aside), c.aside) << c.symbol;
    }
    // The stored day after tomorrow is never the newest stored day: the page is asked from
    // the 5th.
    bool askedFuture = false;
    for (const auto& request : server.requests())
        if (request.queryValue("s") == "FUTURE") {
            askedFuture = true;
            EXPECT_EQ(request.target, "/q/hp?s=FUTURE&a=00&b=05&c=2012&d=00&e=10&f=2012&g=d");
        }
    EXPECT_TRUE(askedFuture);
    // No list of the program's folder takes a file beside a price file for one.
    files.List_Files_In_Folder(folder.programPath() + "/DATA/Kurse");
    for (int k = 0; k <= files.Dir_File_Last_Index; ++k)
        EXPECT_TRUE(files.Dir_File_Names[k].endsWith(".csv")) << files.Dir_File_Names[k].toStdString();
    EXPECT_EQ(files.Dir_File_Last_Index + 1, static_cast<int>(std::size(cases)));
    // Each move is in the error log, with why.
    EXPECT_TRUE(errorLog().contains("Update_Stale_Kurse_File BADROWS: stored rows that can be no prices moved to " +
                                    folder.programPath() +
                                    "/DATA/Kurse/.BADROWS.csv.refused: 2012/02/31,1,1,1,1,1 "
                                    "(2012/02/31 is no calendar day); 2012/01/03,9,9,-1,9,9 (the value -1 of "
                                    "2012/01/03 is no price or volume (it is negative))"))
        << errorLog().toStdString();
}

// The table of stored files (StoredPriceFiles.h) through the share click, on 10 January
// 2012, with a page that brings 6, 9 and 10 January: every stored line is read, the rows
// that can be no day (a first field that is no calendar day in the program's form, the
// extra rows of a day held twice) leave each file for the file beside it and are said, the
// rest is written in date order with the new days, and every file written reads back
// through the loader. Clicked again, the share adds nothing and moves nothing.
TEST_F(StalePricesTest, EveryStoredLineIsReadAndTheRowsThatCanBeNoDayLeaveEachFile) {
    for (const storedfiles::StoredFileCase& c : storedfiles::storedFileCases()) {
        const QString file = QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol);
        const QString aside = QStringLiteral("DATA/Kurse/.%1.csv.refused").arg(c.symbol);
        folder.writeFile(file, c.stored);
        service.setHistoryPage(c.symbol, CannedAnswer::html(CannedQuoteService::historyPage(januaryRows())));
        const StaleUpdate update = stale.Update_Stale_Kurse_File(c.symbol);
        EXPECT_EQ(update.result, StaleUpdate::Result::Extended) << c.symbol;
        EXPECT_EQ(folder.readFile(file), c.kept + kNewDays) << c.symbol;
        EXPECT_EQ(folder.readFile(aside), c.aside) << c.symbol;
        EXPECT_EQ(update.movedRows.size(), static_cast<std::size_t>(c.aside.count('\n'))) << c.symbol;
        EXPECT_EQ(update.firstMove, !c.aside.isEmpty()) << c.symbol;
        if (!c.aside.isEmpty()) {
            EXPECT_TRUE(
                errorLog().contains(QStringLiteral("Update_Stale_Kurse_File %1: stored rows that can be no prices "
                                                   "moved to %2/%3: ")
                                        .arg(c.symbol, folder.programPath(), aside)))
                << c.symbol << "\n"
                << errorLog().toStdString();
        }

        priceFiles.Load_Kurse_File_Whole_History(c.symbol);
        EXPECT_EQ(prices.Days_In_File,
                  (c.kept + kNewDays).count('\n') - (c.kept.startsWith("Prices") ? 1 : 0))
            << c.symbol;
        EXPECT_EQ(prices.Date_Series[1], "2012/01/10") << c.symbol;
        for (int day = 2; day <= prices.Days_In_File; ++day)
            EXPECT_LT(prices.Date_Series[day], prices.Date_Series[day - 1]) << c.symbol << " day " << day;

        const StaleUpdate again = stale.Update_Stale_Kurse_File(c.symbol);
        EXPECT_EQ(again.result, StaleUpdate::Result::Current) << c.symbol;
        EXPECT_TRUE(again.movedRows.empty()) << c.symbol;
        EXPECT_EQ(folder.readFile(file), c.kept + kNewDays) << c.symbol;
        EXPECT_EQ(folder.readFile(aside), c.aside) << c.symbol;
    }
}

// Any stored file, clicked on 10 February 2012 with a page of days in February: what the
// click writes holds records the loader reads as days, in date order, each day once; a
// second click (a page of the same days) writes nothing and moves nothing.
TEST_F(StalePricesTest, AnyStoredFileClickedAgainStaysAsItIs) {
    std::mt19937 random(10);
    const QDate today(2012, 2, 10);
    const QString path = folder.programPath() + "/DATA/Kurse/ANY.csv";
    // The page reaches back before every stored day.
    const QString page = QString::fromUtf8(CannedQuoteService::historyPage({{"10-Feb-12", "11", "12", "10", "11.5", "100"},
                                                                           {"9-Feb-12", "10", "11", "9", "10.5", "90"},
                                                                           {"9-Jan-12", "9", "9", "9", "9", "9"}}));
    const marketdata::HistoryPageFetch fetch = [&](const marketdata::HistoryPageRange&) {
        return marketdata::HistoryPageAnswer{page.toUtf8(), "text/html; charset=utf-8", true};
    };
    PriceSeries read;
    marketdata::PriceFileBytes bytes;
    for (int round = 0; round < 120; ++round) {
        const std::string stored = storedfiles::randomStoredFile(random);
        folder.writeFile("DATA/Kurse/ANY.csv", QByteArray::fromStdString(stored));
        QFile::remove(folder.programPath() + "/DATA/Kurse/.ANY.csv.refused");
        marketdata::updateStalePriceFile(path, today, fetch);
        const QByteArray written = folder.readFile("DATA/Kurse/ANY.csv");
        bytes.assign(written.constData(), static_cast<std::size_t>(written.size()));
        const marketdata::PriceRecordCount count = marketdata::readPriceRecords(bytes, read);
        for (int day = 1; day <= count.kept; ++day) {
            ASSERT_NE(marketdata::readPriceDate(read.Date_Series[day]), marketdata::PriceDateReading::NoDate)
                << testing::PrintToString(stored);
            if (day > 1) {
                QByteArray newer = QByteArray::fromStdString(read.Date_Series[day - 1]).replace('-', '/');
                QByteArray older = QByteArray::fromStdString(read.Date_Series[day]).replace('-', '/');
                ASSERT_LT(older, newer) << testing::PrintToString(stored);
            }
        }
        const StaleUpdate again = marketdata::updateStalePriceFile(path, today, fetch);
        ASSERT_TRUE(again.movedRows.empty()) << testing::PrintToString(stored);
        ASSERT_EQ(folder.readFile("DATA/Kurse/ANY.csv"), written) << testing::PrintToString(stored);
    }
}

// Rows that cannot be put aside (the file beside cannot be written) stay where they are:
// the price file is not touched, and the failure is said as a write that failed, naming the
// file that could not be written.
TEST_F(StalePricesTest, RowsThatCannotBePutAsideStayInThePriceFile) {
    const QByteArray stored = kStored + "2099/12/31,505,505,505,505,100\r\n";
    folder.writeFile("DATA/Kurse/AAPL.csv", stored);
    ASSERT_TRUE(QDir().mkpath(folder.programPath() + "/DATA/Kurse/.AAPL.csv.refused"));
    service.setHistoryPage("AAPL", CannedAnswer::html(CannedQuoteService::historyPage(januaryRows())));
    const StaleUpdate update = stale.Update_Stale_Kurse_File("AAPL");
    EXPECT_EQ(update.result, StaleUpdate::Result::WriteFailed);
    EXPECT_EQ(update.daysAdded, 0);
    EXPECT_TRUE(update.movedRows.empty());
    EXPECT_FALSE(update.firstMove);
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored);
    const QString aside = folder.programPath() + "/DATA/Kurse/.AAPL.csv.refused";
    EXPECT_EQ(update.failedFile, aside);
    EXPECT_EQ(update.path, folder.programPath() + "/DATA/Kurse/AAPL.csv");
    EXPECT_TRUE(errorLog().contains(aside + ": " + update.problem)) << errorLog().toStdString();
}

// A history page over the client's size cap is refused like every other page the update
// cannot take: the file stays byte for byte, the error log has the refusal, and the share
// click says it once in the run (the service's state, whatever share was asked); the
// portfolio run logs it for each share and counts it failed.
TEST_F(StalePricesTest, APageOverTheSizeCapIsRefusedLoggedAndSaidOnce) {
    for (const char* symbol : {"BIG", "HUGE"}) {
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), kStored);
        service.setHistoryPage(symbol, CannedAnswer::chunked(2 << 20));  // the fixture's client takes 1 MiB
    }
    const StaleUpdate big = stale.Update_Stale_Kurse_File("BIG");
    EXPECT_EQ(big.result, StaleUpdate::Result::PageTooLarge);
    EXPECT_TRUE(big.firstRefusal);
    EXPECT_EQ(folder.readFile("DATA/Kurse/BIG.csv"), kStored);
    EXPECT_TRUE(errorLog().contains("/q/hp (BIG): answer refused: the answer exceeds 1048576 bytes"))
        << errorLog().toStdString();
    marketdata::Say_If_Prices_Refused(msg, texts, "big", big);
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, texts.Msg_Prices_Refused_Header);
    EXPECT_EQ(services.boxes->boxes[0].prompt,
              texts.Msg_Prices_Refused_Text_01 + "BIG" + texts.Msg_Prices_Refused_Text_02 + "\r\n" +
                  texts.Msg_Prices_Refused_Too_Large + "\r\n" + texts.Msg_Prices_Refused_Text_03);

    const StaleUpdate huge = stale.Update_Stale_Kurse_File("HUGE");
    EXPECT_EQ(huge.result, StaleUpdate::Result::PageTooLarge);
    EXPECT_FALSE(huge.firstRefusal);

    // The portfolio's workers take the program's size cap (32 MiB).
    service.setHistoryPage("HUGE", CannedAnswer::chunked(33 << 20));
    const auto run = stale.Update_Stale_Kurse_Files({"HUGE"}, {}, 1);
    ASSERT_EQ(run.updates.size(), 1u);
    EXPECT_EQ(run.updates[0].result, StaleUpdate::Result::PageTooLarge);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(folder.readFile("DATA/Kurse/HUGE.csv"), kStored);
    EXPECT_TRUE(errorLog().contains("/q/hp (HUGE): answer refused: the answer exceeds 33554432 bytes"))
        << errorLog().toStdString();
}

// A page with a status of success that is empty (or blank) is an answer without its price
// table, as an error page is: the file stays byte for byte, the error log has it, and the
// share click says it once in the run (the service's state, whatever share was asked); the
// portfolio run logs it for each share and counts it failed.
// A history page whose connection closed before it came whole is refused like every other
// page the update cannot take, wherever the cut lies: the file stays byte for byte, the
// request is in the error log, and the share click says it once for the share. The portfolio
// run logs it for each share and counts it failed.
TEST_F(StalePricesTest, APageItsConnectionCutIsRefusedLoggedAndSaidOncePerShare) {
    const QByteArray page = CannedQuoteService::historyPage(januaryRows());
    const struct {
        const char* symbol;
        qsizetype sent;  // of the page's Content-Length
    } cases[] = {
        {"NOTHING", 0},
        {"INTABLE", page.indexOf("</tr>", page.indexOf("9-Jan-12")) + 5},
        {"AFTERTABLE", page.indexOf("</table>") + 8},
        {"LASTBYTE", page.size() - 1},
    };
    QStringList symbols;
    for (const auto& c : cases) {
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol), kStored);
        service.setHistoryPage(c.symbol, CannedAnswer::cutHtml(page, c.sent));
        symbols.append(c.symbol);
    }
    for (const auto& c : cases) {
        for (const bool first : {true, false}) {
            const StaleUpdate update = stale.Update_Stale_Kurse_File(c.symbol);
            EXPECT_EQ(update.result, StaleUpdate::Result::PageCut) << c.symbol;
            EXPECT_EQ(update.firstRefusal, first) << c.symbol;
            EXPECT_EQ(update.daysAdded, 0) << c.symbol;
            EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol)), kStored) << c.symbol;
            services.boxes->boxes.clear();
            marketdata::Say_If_Prices_Refused(msg, texts, c.symbol, update);
            if (first) {
                ASSERT_EQ(services.boxes->boxes.size(), 1u) << c.symbol;
                EXPECT_EQ(services.boxes->boxes[0].title, texts.Msg_Prices_Refused_Header);
                EXPECT_EQ(services.boxes->boxes[0].prompt,
                          texts.Msg_Prices_Refused_Text_01 + c.symbol + texts.Msg_Prices_Refused_Text_02 + "\r\n" +
                              texts.Msg_Prices_Refused_Cut + "\r\n" + texts.Msg_Prices_Refused_Text_03);
            } else {
                EXPECT_TRUE(services.boxes->boxes.empty()) << c.symbol;
            }
        }
        EXPECT_EQ(errorLog().count(QStringLiteral("/q/hp (%1): answer refused: it did not come whole (Connection "
                                                  "closed)")
                                       .arg(c.symbol)),
                  2)
            << errorLog().toStdString();
    }
    EXPECT_FALSE(texts.Msg_Prices_Refused_Cut.isEmpty());

    const auto run = stale.Update_Stale_Kurse_Files(symbols, {}, 2);
    EXPECT_EQ(run.failed, static_cast<int>(std::size(cases)));
    for (const StaleUpdate& update : run.updates) EXPECT_EQ(update.result, StaleUpdate::Result::PageCut);
    for (const auto& c : cases) {
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol)), kStored) << c.symbol;
        // As the share click's request logs it: three lines each.
        EXPECT_EQ(errorLog().count(QStringLiteral("/q/hp (%1): answer refused: it did not come whole (Connection "
                                                  "closed)")
                                       .arg(c.symbol)),
                  3)
            << errorLog().toStdString();
    }

    // A chunked page without its last chunk, cut inside its price table: Qt tells the cut
    // at times only by the page, which then ends inside its price table. Either way nothing
    // is stored, the refusal is logged, and the share is told once why.
    folder.writeFile("DATA/Kurse/CHUNKED.csv", kStored);
    service.setHistoryPage("CHUNKED", CannedAnswer::cutChunkedHtml(page, page.indexOf("6-Jan-12")));
    services.boxes->boxes.clear();
    for (int click = 0; click < 3; ++click) {
        const StaleUpdate update = stale.Update_Stale_Kurse_File("CHUNKED");
        EXPECT_TRUE(update.result == StaleUpdate::Result::PageCut ||
                    (update.result == StaleUpdate::Result::Refused &&
                     update.refusal.fault == marketdata::PriceRowFault::TableNotEnded))
            << update.problem.toStdString();
        EXPECT_EQ(update.firstRefusal, click == 0);
        EXPECT_EQ(folder.readFile("DATA/Kurse/CHUNKED.csv"), kStored);
        marketdata::Say_If_Prices_Refused(msg, texts, "CHUNKED", update);
        EXPECT_TRUE(errorLog().contains("/q/hp (CHUNKED): answer refused: it did not come whole (Connection closed)") ||
                    errorLog().contains("Fetch_History_Page CHUNKED: answer could not be read: the page ends inside "
                                        "its price table (it did not come whole)"))
            << errorLog().toStdString();
    }
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_TRUE(services.boxes->boxes[0].prompt.contains(texts.Msg_Prices_Refused_Cut) ||
                services.boxes->boxes[0].prompt.contains(texts.Msg_Prices_Refused_Table_Not_Ended))
        << services.boxes->boxes[0].prompt.toStdString();
}

TEST_F(StalePricesTest, AnEmptyPageIsRefusedLoggedAndSaidAsEveryPageWithoutItsTable) {
    const struct {
        const char* symbol;
        QByteArray page;
        const char* logged;
    } cases[] = {
        {"EMPTY", "", "the page is empty"},
        {"BLANK", " \r\n\t ", "the page is empty"},
        {"ERROR", "<html><body><h1>Service unavailable</h1></body></html>",
         "<html><body><h1>Service unavailable</h1></body></html>"},
    };
    QStringList symbols;
    for (const auto& c : cases) {
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol), kStored);
        service.setHistoryPage(c.symbol, CannedAnswer::html(c.page));
        symbols.append(c.symbol);
    }
    for (const auto& c : cases) {
        const StaleUpdate update = stale.Update_Stale_Kurse_File(c.symbol);
        EXPECT_EQ(update.result, StaleUpdate::Result::PageUnreadable) << c.symbol;
        EXPECT_EQ(update.firstRefusal, &c == &cases[0]) << c.symbol;
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol)), kStored) << c.symbol;
        EXPECT_TRUE(errorLog().contains(
            QStringLiteral("Fetch_History_Page %1: answer could not be read: %2").arg(c.symbol, c.logged)))
            << errorLog().toStdString();
        marketdata::Say_If_Prices_Refused(msg, texts, c.symbol, update);
    }
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].prompt,
              texts.Msg_Prices_Refused_Text_01 + "EMPTY" + texts.Msg_Prices_Refused_Text_02 + "\r\n" +
                  texts.Msg_Prices_Refused_No_History + "\r\n" + texts.Msg_Prices_Refused_Text_03);

    const auto run = stale.Update_Stale_Kurse_Files(symbols, {}, 2);
    EXPECT_EQ(run.failed, 3);
    for (const StaleUpdate& update : run.updates) EXPECT_EQ(update.result, StaleUpdate::Result::PageUnreadable);
    EXPECT_EQ(errorLog().count("Fetch_History_Page EMPTY: answer could not be read: the page is empty"), 2)
        << errorLog().toStdString();
}

// A page is read in whatever encoding browsers read it in, named by the answer's charset or
// the page's own <meta>: its days are stored as from any page (the file read back by its
// loader), and its text in the script of the encoding is read as written, as a value holding
// it shows when it is refused. A page in an encoding the program cannot read stores nothing
// and is refused naming the encoding: "replacement" (the encoding browsers give the labels
// of ISO-2022-KR, HZ-GB-2312 and ISO-2022-CN, so that no page is read in them), named by the
// label the page gave, and an encoding the program has no decoder for. Before, every label
// but those of UTF-8, UTF-16 and windows-1252 was passed over and the page read as
// windows-1252 (its text read otherwise than a browser shows it), an ISO-2022-KR page too.
TEST_F(StalePricesTest, APageIsReadInItsEncodingOrRefusedNamingIt) {
    const QDate today(2021, 5, 5), newest(2021, 4, 30);
    const QByteArray stored = "2021/04/29,10.1,10.5,9.9,10.2,1000\r\n2021/04/30,10.2,10.8,10,10.7,2000\r\n";
    const QByteArray page = CannedQuoteService::historyPage(weekdayRows(today, newest));
    const QByteArray added = weekdayLines(today, newest.addDays(1));
    // Text in each encoding (as Python's codecs write it) and what a browser shows of it.
    const struct {
        const char* label;
        QByteArray bytes;
        QString text;
    } legacy[] = {
        {"koi8-r", "\xE3\xC5\xCE\xC1", QString::fromUtf8("Цена")},
        {"macintosh", "Schlu\xA7kurs", QString::fromUtf8("Schlußkurs")},
        {"windows-1251", "\xC4\xE8\xE2\xE8\xE4\xE5\xED\xE4", QString::fromUtf8("Дивиденд")},
        {"gb18030", "\xCA\xD5\xC5\xCC\xBC\xDB \x95\x32\x82\x36", QString::fromUtf8("收盘价 \xF0\xA0\x80\x80")},
        {"Big5", "\xA6\xAC\xBD\x4C\xBB\xF9", QString::fromUtf8("收盤價")},
        {"Shift_JIS", "\x8F\x49\x92\x6C \xB6\xCC\xDE", QString::fromUtf8("終値 ｶﾌﾞ")},
        {"EUC-JP", "\xBD\xAA\xC3\xCD \x8F\xB0\xA1", QString::fromUtf8("終値 丂")},
        {"ISO-2022-JP", "\x1B$B=*CM\x1B(B", QString::fromUtf8("終値")},
        {"EUC-KR", "\xC1\xBE\xB0\xA1", QString::fromUtf8("종가")},
    };
    const QString path = folder.programPath() + "/DATA/Kurse/IBM.csv";
    const auto update = [&](const QByteArray& body, const QByteArray& contentType) {
        folder.writeFile("DATA/Kurse/IBM.csv", stored);
        return marketdata::updateStalePriceFile(path, today, [&](const marketdata::HistoryPageRange&) {
            return marketdata::HistoryPageAnswer{body, contentType, true};
        });
    };
    const auto storedDays = [&] {
        priceFiles.Load_Kurse_File_Whole_History("IBM");
        return prices.Days_In_File;
    };
    for (const auto& e : legacy) {
        const QByteArray meta = "<head><meta charset=\"" + QByteArray(e.label) + "\"></head>";
        const QByteArray named[][2] = {
            {QByteArray(page).replace("<table", "<p>" + e.bytes + "</p><table"),
             "text/html; charset=" + QByteArray(e.label)},
            {QByteArray(page).replace("<body>", meta + "<body><p>" + e.bytes + "</p>"), "text/html"},
        };
        for (const auto& [body, contentType] : named) {
            const StaleUpdate taken = update(body, contentType);
            EXPECT_EQ(taken.result, StaleUpdate::Result::Extended) << e.label << " " << contentType.constData();
            EXPECT_EQ(folder.readFile("DATA/Kurse/IBM.csv"), stored + added) << e.label;
            EXPECT_EQ(storedDays(), 5) << e.label;
            EXPECT_EQ(prices.Date_Series[1], "2021/05/05") << e.label;
        }
        const QByteArray inAValue = QByteArray(page).replace(">10.50<", ">10.50" + e.bytes + "<");
        const StaleUpdate refused = update(inAValue, "text/html; charset=" + QByteArray(e.label));
        EXPECT_EQ(refused.result, StaleUpdate::Result::Refused) << e.label;
        EXPECT_EQ(refused.problem, "the value 10.50" + e.text + " of 2021/05/05 is no number") << e.label;
        EXPECT_EQ(folder.readFile("DATA/Kurse/IBM.csv"), stored) << e.label;
    }

    // Refused, naming the encoding: by the label the page gave for replacement, by its name
    // for an encoding without a decoder here (should ICU read every encoding, none is).
    QStringList refusedAs;
    for (const char* label : {"iso-2022-kr", "csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext"})
        refusedAs.append(QString::fromLatin1(label).toUpper());
    QByteArrayList labels = {"iso-2022-kr", "csiso2022kr", "hz-gb-2312", "iso-2022-cn", " ISO-2022-CN-ext "};
    for (int k = 0; k < html::kEncodings; ++k) {
        const auto encoding = static_cast<html::Encoding>(k);
        if (html::canDecode(encoding)) continue;
        const std::string_view name = html::encodingName(encoding);
        labels.append(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
        refusedAs.append(QString::fromLatin1(labels.back()));
    }
    for (qsizetype k = 0; k < labels.size(); ++k) {
        const QByteArray& label = labels[k];
        const QByteArray ways[][2] = {
            {page, "text/html; charset=\"" + label + "\""},
            {QByteArray(page).replace("<body>", "<head><meta charset=\"" + label + "\"></head><body>"), "text/html"},
            {QByteArray(page).replace("</table>", "</table><meta charset=\"" + label + "\">"), "text/html"},
        };
        for (const auto& [body, contentType] : ways) {
            const StaleUpdate refused = update(body, contentType);
            EXPECT_EQ(refused.result, StaleUpdate::Result::Refused) << label.constData();
            EXPECT_EQ(refused.refusal.fault, marketdata::PriceRowFault::EncodingNotRead) << label.constData();
            EXPECT_EQ(refused.problem, "the page is written in the encoding " + refusedAs[k] +
                                           ", which the program cannot read")
                << label.constData();
            EXPECT_EQ(folder.readFile("DATA/Kurse/IBM.csv"), stored) << label.constData();
            EXPECT_EQ(storedDays(), 2) << label.constData();
            EXPECT_EQ(prices.Date_Series[1], "2021/04/30") << label.constData();
        }
    }
}

// A page refused for its encoding is the service's, whatever share was asked: logged at every
// update, said once in the run, naming the encoding.
TEST_F(StalePricesTest, APageInAnEncodingNotReadIsLoggedAndSaidOnceInTheRun) {
    const std::vector<Row> january = januaryRows();
    CannedAnswer korean = CannedAnswer::html(CannedQuoteService::historyPage(january));
    korean.contentType = "text/html; charset=ISO-2022-KR";
    for (const char* symbol : {"AAPL", "IBM"}) {
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), kStored);
        service.setHistoryPage(symbol, korean);
    }
    for (const char* symbol : {"AAPL", "IBM", "AAPL"}) {
        const StaleUpdate update = stale.Update_Stale_Kurse_File(symbol);
        EXPECT_EQ(update.result, StaleUpdate::Result::Refused) << symbol;
        EXPECT_EQ(update.firstRefusal, symbol == std::string_view("AAPL") && services.boxes->boxes.empty()) << symbol;
        marketdata::Say_If_Prices_Refused(msg, texts, symbol, update);
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), kStored) << symbol;
    }
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].prompt, texts.Msg_Prices_Refused_Text_01 + "AAPL" +
                                                   texts.Msg_Prices_Refused_Text_02 + "\r\n" +
                                                   texts.Msg_Prices_Refused_Encoding + "ISO-2022-KR\r\n" +
                                                   texts.Msg_Prices_Refused_Text_03);
    EXPECT_TRUE(texts.Msg_Prices_Refused_Encoding.contains("Zeichenkodierung"))
        << texts.Msg_Prices_Refused_Encoding.toStdString();
    EXPECT_EQ(errorLog().count("Fetch_History_Page IBM: answer could not be read: the page is written in the "
                               "encoding ISO-2022-KR, which the program cannot read"),
              1)
        << errorLog().toStdString();
}
