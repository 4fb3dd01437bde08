// kv-download: the history CSV turned into a price file, its command line, and the
// program itself started by the program with form A against the local server.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <random>
#include <set>

#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/DownloadProgress.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/PriceFileLines.h"
#include "marketdata/PriceFileParser.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/WebFixture.h"
#include "marketdata/download/DownloadOptions.h"
#include "marketdata/download/HistoryCsv.h"
#include "marketdata/download/PriceDownload.h"
#include "marketdata/download/PriceFileMerge.h"
#include "platform/CoreServices.h"
#include "support/FixedDownloadTime.h"
#include "StoredPriceFiles.h"

using testsupport::CannedAnswer;
using testsupport::FixedDownloadTime;

namespace {

std::string priceFileOf(const char* csv) {
    const auto converted = marketdata::convertHistoryCsv(csv);
    return converted ? converted->priceFile : std::string("(none)");
}

marketdata::DownloadOptions optionsOf(const QStringList& arguments) {
    const auto parsed = marketdata::parseDownloadArguments(arguments);
    if (const QString* problem = std::get_if<QString>(&parsed)) ADD_FAILURE() << problem->toStdString();
    return std::get_if<marketdata::DownloadOptions>(&parsed) ? std::get<marketdata::DownloadOptions>(parsed)
                                                             : marketdata::DownloadOptions{};
}

}  // namespace

TEST(HistoryCsv, TheServicesCsvBecomesAPriceFile) {
    // Newest day first with a header, a day without prices and an adjusted close.
    EXPECT_EQ(priceFileOf("Date,Open,High,Low,Close,Volume,Adj Close\n"
                          "2012-01-04,14.1,14.5,13.9,14.3,1200,14.2\n"
                          "2012-01-03,null,null,null,null,null,null\n"
                          "2012-01-02,13.5,14.0,13.4,13.9,900,13.8\n"),
              "2012/01/02,13.5,14.0,13.4,13.9,900\r\n2012/01/04,14.1,14.5,13.9,14.3,1200\r\n");
    // Oldest first, CR LF, slashes and blanks: kept in order.
    EXPECT_EQ(priceFileOf("Date,Open,High,Low,Close,Volume\r\n2012/01/02, 1.5 ,2,1,1.5,10\r\n2012/01/03,2,2.5,2,2,20\r\n"),
              "2012/01/02,1.5,2,1,1.5,10\r\n2012/01/03,2,2.5,2,2,20\r\n");
    // Mixed order and a repeated day: sorted, the day once.
    EXPECT_EQ(priceFileOf("Date,Open,High,Low,Close,Volume\n2012-01-03,2,2,2,2,2\n2012-01-02,1,1,1,1,1\n"
                          "2012-01-04,3,3,3,3,3\n2012-01-02,1,1,1,1,1\n"),
              "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n2012/01/04,3,3,3,3,3\r\n");

    const auto counted = marketdata::convertHistoryCsv(
        "Date,Open,High,Low,Close,Volume\n2012-01-02,1,1,1,1,1\n2012-01-03,null,null,null,null,null\n"
        "2012-01-02,1,1,1,1,1\n");
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->days, 1);
    EXPECT_EQ(counted->skipped, 2);
}

// An answer is a history only when it is one: the header line first, then rows. An error
// page with status 200 that holds a line of a date and five numbers is none.
TEST(HistoryCsv, AnythingButAHistoryIsNone) {
    const char* header = "Date,Open,High,Low,Close,Volume\n";
    const std::pair<std::string, const char*> cases[] = {
        {"", "holds no daily prices"},
        {header, "holds no daily prices"},
        {std::string(header) + "2012-01-02,null,null,null,null,null\n", "holds no daily prices"},
        {"<html><body><h1>Service unavailable</h1><pre>\n2021-04-22,1,2,3,4,5\n</pre></body></html>\n",
         "does not begin with the line"},
        {"2021-04-22,1,2,3,4,5\n", "does not begin with the line"},
        {"Date,Open,High,Low,Close\n2021-04-22,1,2,3,4\n", "does not begin with the line"},
        {"Date,Open,High,Low,Close,Adj Close,Volume\n2021-04-22,1,2,3,4,5,6\n", "does not begin with the line"},
        // The line quoted, at most 40 characters.
        {std::string(header) + "2012-01-02,1,1,1,1,1\n</pre></body></html>\n",
         "line 3 is no day: </pre></body></html>)"},
        {std::string(header) + "2012-13-01,1,1,1,1,1\n", "line 2 is no day: 2012-13-01,1,1,1,1,1)"},
        {std::string(header) + "12-01-02,1,1,1,1,1\n", "line 2 is no day: 12-01-02,1,1,1,1,1)"},
        {std::string(header) + "2012-01-02,1,1,1,1\n", "line 2 is no day: 2012-01-02,1,1,1,1)"},
        {std::string(header) + "2012-01-02,1,1,1,1,1,1\n", "line 2 is no day: 2012-01-02,1,1,1,1,1,1)"},
        {std::string(header) + "Date,Open,High,Low,Close,Volume,1,2,3,4,5,6,7,8,9,10,11,12,13\n",
         "line 2 is no day: Date,Open,High,Low,Close,Volume,1,2,3,4…)"},
        // A dated row with a value that is no number: the day and the value named.
        {std::string(header) + "2012-01-02,1,1,x,1,1\n", "(line 2: the value x of 2012-01-02 is no number)"},
        {std::string(header) + "2012-01-02,1,1,null,abc,1\n", "(line 2: the value abc of 2012-01-02 is no number)"},
        {"Date,Open,High,Low,Close,Volume,Adj Close\n2012-01-02,1,1,1,1,1,n/a\n",
         "(line 2: the value n/a of 2012-01-02 is no number)"},
        {std::string(header) + "\n2012-01-02,1,1,1,1,1\r\n2012-01-03,1,1,1,1,1\r2012-01-04,1,\x01,1,1,1\n",
         "(line 5: the value \x01 of 2012-01-04 is no number)"},
    };
    for (const auto& [answer, why] : cases) {
        marketdata::HistoryProblem problem;
        EXPECT_FALSE(marketdata::convertHistoryCsv(answer, &problem)) << answer;
        EXPECT_NE(problem.text().find(why), std::string::npos) << answer << " -> " << problem.text();
    }
    // The header's names in another letter case, blanks and a byte-order mark do no harm.
    EXPECT_EQ(priceFileOf("\xEF\xBB\xBF date, open,HIGH,Low,Close,Volume \n2012-01-02,1,1,1,1,1\n"),
              "2012/01/02,1,1,1,1,1\r\n");
}

TEST(HistoryCsv, AtMostTheNewest30000Days) {
    const QByteArray csv = testsupport::CannedQuoteService::historyCsv(30010, QDate(1900, 1, 1), 7);
    const auto converted = marketdata::convertHistoryCsv(std::string_view(csv.constData(), csv.size()));
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->days, 30000);
    // The newest day of the answer is the file's last line.
    const QByteArray newest = csv.mid(csv.indexOf('\n') + 1, 10).replace('-', '/');
    const std::string& file = converted->priceFile;
    EXPECT_EQ(file.substr(file.rfind("\r\n", file.size() - 3) + 2, 10), newest.toStdString());
}

// A download never leaves fewer days than the file had: the answer's days replace those of
// the same date, every other stored line stays byte for byte where it stood.
TEST(PriceFileMerge, TheStoredDaysTheAnswerLacksStay) {
    struct Case {
        const char* what;
        const char* stored;
        const char* answer;
        const char* joined;
        int storedDays, answerDays, days, keptDays;
    };
    const Case cases[] = {
        {"no file yet", "", "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n",
         "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n", 0, 2, 2, 0},
        {"a short answer: the newest day corrected, one more",
         "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n2012/01/04,3,3,3,3,3\r\n",
         "2012/01/04,3,3.5,3,3.5,30\r\n2012/01/05,4,4,4,4,4\r\n",
         "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n2012/01/04,3,3.5,3,3.5,30\r\n2012/01/05,4,4,4,4,4\r\n", 3, 2,
         4, 2},
        {"the same days: the file as it was, its own line ends and no last line end",
         "2012/01/02,1,1,1,1,1\n2012/01/03,2,2,2,2,2", "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n",
         "2012/01/02,1,1,1,1,1\n2012/01/03,2,2,2,2,2", 2, 2, 2, 0},
        {"a day the answer passed over", "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n2012/01/04,3,3,3,3,3\r\n",
         "2012/01/02,1,1,1,1,1\r\n2012/01/04,3,3,3,3,3\r\n",
         "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n2012/01/04,3,3,3,3,3\r\n", 3, 2, 3, 1},
        {"older days than the file's", "2012/01/04,3,3,3,3,3\r\n2012/01/05,4,4,4,4,4",
         "2012/01/02,1,1,1,1,1\r\n2012/01/04,9,9,9,9,9\r\n2012/01/06,6,6,6,6,6\r\n",
         "2012/01/02,1,1,1,1,1\r\n2012/01/04,9,9,9,9,9\r\n2012/01/05,4,4,4,4,4\r\n2012/01/06,6,6,6,6,6\r\n", 2, 3, 4,
         1},
        {"lines that are no record stay in their place",
         "Prices of ACME\r\n2012/01/02,1,1,1,1,1\r\n\r\n2012/01/04,3,3,3,3,3\r\n",
         "2012/01/03,2,2,2,2,2\r\n2012/01/05,5,5,5,5,5\r\n",
         "Prices of ACME\r\n2012/01/02,1,1,1,1,1\r\n\r\n2012/01/03,2,2,2,2,2\r\n"
         "2012/01/04,3,3,3,3,3\r\n2012/01/05,5,5,5,5,5\r\n",
         2, 2, 4, 2},
    };
    for (const Case& c : cases) {
        const marketdata::PriceFileMerge merge = marketdata::mergePriceFile(c.stored, c.answer);
        EXPECT_EQ(merge.priceFile, c.joined) << c.what;
        EXPECT_EQ(merge.storedDays, c.storedDays) << c.what;
        EXPECT_EQ(merge.answerDays, c.answerDays) << c.what;
        EXPECT_EQ(merge.days, c.days) << c.what;
        EXPECT_EQ(merge.keptDays, c.keptDays) << c.what;
        // Joined again with the same answer, nothing changes.
        EXPECT_EQ(marketdata::mergePriceFile(merge.priceFile, c.answer).priceFile, merge.priceFile) << c.what;
    }
}

// The stored file is read as the loader reads it and written in date order; rows that
// can be no trading day leave it; joining the same answer a second time changes nothing.
TEST(PriceFileMerge, TheStoredFileIsReadAsTheLoaderReadsItAndWrittenInDateOrder) {
    const long long latest = QDate(2012, 1, 11).toJulianDay();
    struct Case {
        const char* what;
        std::string stored, answer, joined;
        std::vector<std::string> refused;
    };
    const std::string answer = "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n2012/01/04,3,3,3,3,3\r\n";
    const Case cases[] = {
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "2012/01/02,1,1,1,1,1\r\n2012/01/03,2,2,2,2,2\r\n",
         answer,
         answer,
         {}},
        {"lone CRs",
         "2011/12/30,9,9,9,9,9\r2012/01/02,1,1,1,1,1\r",
         answer,
         "2011/12/30,9,9,9,9,9\r2012/01/02,1,1,1,1,1\r2012/01/03,2,2,2,2,2\r\n2012/01/04,3,3,3,3,3\r\n",
         {}},
        {"a day out of order",
         "2012/01/01,5,5,5,5,5\r\n2012/01/05,4,4,4,4,4\r\n2011/12/30,9,9,9,9,9\r\nno day\r\n",
         answer,
         "2011/12/30,9,9,9,9,9\r\n2012/01/01,5,5,5,5,5\r\n" + answer + "2012/01/05,4,4,4,4,4\r\nno day\r\n",
         {}},
        {"rows that can be no day",
         "2012/01/01,5,5,5,5,5\r\n2012/02/30,1,1,1,1,1\r\n2012/01/02,1,-1,1,1,1\r\n2099/12/31,7,7,7,7,7\r\n"
         "2012/01/03,2,2,2,2,N/A",
         answer,
         "2012/01/01,5,5,5,5,5\r\n" + answer,
         {"2012/02/30,1,1,1,1,1", "2012/01/02,1,-1,1,1,1", "2099/12/31,7,7,7,7,7"}},
        {"first fields that are no date in the program's forms",
         "2012/01/01,5,5,5,5,5\r\n2012/1/3,1,1,1,1,1\r\n 2012/01/03,1,1,1,1,1\r\n03.01.2012,1,1,1,1,1\r\n"
         "2012/13/01,1,1,1,1,1\r\n\xEF\xBB\xBF"
         "2012/01/02,1,1,1,1,1\r\nDate,Open,High,Low,Close,Volume\r\n",
         answer,
         "2012/01/01,5,5,5,5,5\r\n" + answer,
         {"2012/1/3,1,1,1,1,1", " 2012/01/03,1,1,1,1,1", "03.01.2012,1,1,1,1,1", "2012/13/01,1,1,1,1,1",
          "\xEF\xBB\xBF"
          "2012/01/02,1,1,1,1,1",
          "Date,Open,High,Low,Close,Volume"}},
        // A day held twice keeps its last row; where the answer has the day, the answer's.
        {"days held twice",
         "2012/01/01,5,5,5,5,5\r\n2012/01/02,8,8,8,8,8\r\n2011/12/30,9,9,9,9,9\r\n2012-01-01,6,6,6,6,6\r\n"
         "2012/01/02,7,7,7,7,7\r\n2011/12/30,9,9,9,9,9\r\n",
         answer,
         "2011/12/30,9,9,9,9,9\r\n2012/01/01,6,6,6,6,6\r\n" + answer,
         {"2012/01/01,5,5,5,5,5", "2012/01/02,8,8,8,8,8", "2011/12/30,9,9,9,9,9"}},
    };
    for (const Case& c : cases) {
        const marketdata::PriceFileMerge merge = marketdata::mergePriceFile(c.stored, c.answer, latest);
        EXPECT_EQ(merge.priceFile, c.joined) << c.what;
        std::vector<std::string> refused;
        for (const marketdata::RefusedPriceRow& row : merge.refusedRows) refused.push_back(row.line);
        EXPECT_EQ(refused, c.refused) << c.what;
        const marketdata::PriceFileMerge again = marketdata::mergePriceFile(merge.priceFile, c.answer, latest);
        EXPECT_EQ(again.priceFile, merge.priceFile) << c.what;
        EXPECT_TRUE(again.refusedRows.empty()) << c.what;
        EXPECT_EQ(again.changedDays, 0) << c.what;
    }
}

// Any stored file, joined with an answer and joined again with the same answer, is the
// same file byte for byte: nothing is moved or changed the second time. The joined file
// holds only records the loader reads as days, in date order, each day once, and every
// stored record is in it (its day) or among the rows moved out.
TEST(PriceFileMerge, AnyStoredFileJoinedAgainWithTheSameAnswerIsTheSameFile) {
    std::mt19937 random(57);
    const long long latest = QDate(2012, 2, 1).toJulianDay();
    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    for (int round = 0; round < 3000; ++round) {
        const std::string stored = storedfiles::randomStoredFile(random);
        const std::string answer = storedfiles::randomAnswer(random);
        const marketdata::PriceFileMerge merge = marketdata::mergePriceFile(stored, answer, latest);
        const marketdata::PriceFileMerge again = marketdata::mergePriceFile(merge.priceFile, answer, latest);
        ASSERT_EQ(again.priceFile, merge.priceFile) << testing::PrintToString(stored);
        ASSERT_TRUE(again.refusedRows.empty()) << testing::PrintToString(stored);
        ASSERT_EQ(again.changedDays, 0) << testing::PrintToString(stored);

        bytes.assign(merge.priceFile.data(), merge.priceFile.size());
        const marketdata::PriceRecordCount count = marketdata::readPriceRecords(bytes, prices);
        std::set<std::string> joinedDays;
        for (int day = 1; day <= count.kept; ++day) {
            const std::string date = prices.Date_Series[day];
            ASSERT_EQ(marketdata::readPriceDate(date), marketdata::PriceDateReading::Day) << date;
            if (day > 1) {
                ASSERT_LT(date, prices.Date_Series[day - 1]) << testing::PrintToString(stored);
            }
            joinedDays.insert(date);
        }
        std::size_t refused = 0;
        std::string_view rest = stored;
        if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
        while (!rest.empty()) {
            const marketdata::PriceFileLine line = marketdata::nextPriceFileLine(rest);
            if (std::count(line.text.begin(), line.text.end(), ',') < 5) continue;
            std::string date(line.text.substr(0, line.text.find(',')));
            if (date.size() == 10) date[4] = date[7] = '/';
            const bool moved =
                std::any_of(merge.refusedRows.begin(), merge.refusedRows.end(),
                            [&](const marketdata::RefusedPriceRow& row) { return row.line == line.text; });
            refused += moved ? 1 : 0;
            ASSERT_TRUE(moved || joinedDays.count(date)) << line.text << " of " << testing::PrintToString(stored);
        }
        ASSERT_LE(merge.refusedRows.size(), refused);
    }
}

TEST(KvDownloadOptions, BothFormsAndOptionsOfItsOwn) {
    const QString list = "/home/anna maria/DATA/PORTFOLIOS/temp.list";
    const QString kurse = "/home/anna maria/DATA/Kurse";
    for (auto form : {marketdata::DownloaderForm::A, marketdata::DownloaderForm::B}) {
        const auto options = optionsOf(marketdata::Downloader_Arguments(form, list, kurse));
        EXPECT_EQ(options.listFile, list);
        EXPECT_EQ(options.targetFolder, kurse);
        EXPECT_EQ(options.parallel, 8);
        EXPECT_FALSE(options.help);
    }
    // The form's text as a Windows command line hands it over, quotes included.
    const auto quoted = optionsOf({" -s", "\"" + list + "\"", "-d", "\"" + kurse + "\"", "-n", "\"\"Y\"\"", "-a"});
    EXPECT_EQ(quoted.listFile, list);
    EXPECT_EQ(quoted.targetFolder, kurse);

    const auto own = optionsOf({"-s", "l", "-d", "d", "--parallel", "3", "--timeout", "5", "--from", "2001-02-03",
                                "--settings", "/x/KORVALIN-VESKA.conf", "--history-address", "http://127.0.0.1:9"});
    EXPECT_EQ(own.parallel, 3);
    EXPECT_EQ(own.timeoutSeconds, 5);
    EXPECT_EQ(own.from, QDate(2001, 2, 3));
    EXPECT_EQ(own.settingsFile, "/x/KORVALIN-VESKA.conf");
    EXPECT_EQ(own.historyAddress, "http://127.0.0.1:9");
    EXPECT_TRUE(optionsOf({"--help"}).help);

    for (const QStringList& wrong :
         {QStringList{"-d", "d"}, QStringList{"-s", "l"}, QStringList{"-s"},
          QStringList{"-s", "l", "-d", "d", "--parallel", "0"},
          QStringList{"-s", "l", "-d", "d", "--from", "2001-13-01"}, QStringList{"-s", "l", "-d", "d", "-q", "1"}})
        EXPECT_TRUE(std::holds_alternative<QString>(marketdata::parseDownloadArguments(wrong)))
            << wrong.join(' ').toStdString();
}

TEST(KvDownloadOptions, TheSymbolsOfTheList) {
    EXPECT_EQ(marketdata::downloadSymbols(" AAPL \r\n\r\nmsft\r\nAapl\r\n^GDAXI\r\n\"SAP.DE\"\r\n"),
              (QStringList{"AAPL", "msft", "^GDAXI", "SAP.DE"}));
}

// What kv-download leaves for the program: both counts, or nothing that can be believed.
TEST(DownloadResult, BothCountsOrNothing) {
    const marketdata::DownloadResult written{
        507, 2, 31, QDateTime(QDate(2026, 12, 13), QTime(14, 32, 5)), {"BAD", "SAP.DE"}, {}, {}, {}, {}};
    const auto read = marketdata::Read_Download_Result(marketdata::Download_Result_Text(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->symbols, 507);
    EXPECT_EQ(read->failed, 2);
    EXPECT_EQ(read->changed, 31);
    EXPECT_EQ(read->ended, written.ended);
    EXPECT_EQ(read->failedSymbols, written.failedSymbols);
    for (const char* text :
         {"", "symbols=5\n", "failed=2\n", "symbols=2\nfailed=5\n", "symbols=x\nfailed=0\n", "symbols=3\nfailed=-1\n"})
        EXPECT_FALSE(marketdata::Read_Download_Result(text)) << text;
}

// A download the user cancelled names the shares it did not download for the cancel,
// apart from the failed ones; how far a download has come reads back, or not at all.
TEST(DownloadResult, ACancelledDownloadNamesTheSharesItLeftAndItsProgressReadsBack) {
    marketdata::DownloadResult written{12, 1, 0, QDateTime(QDate(2012, 1, 10), QTime(18, 4)), {"BAD"}, {""}, {}};
    written.cancelled = 2;
    written.cancelledSymbols = {"SLOW", "A,B"};
    const auto read = marketdata::Read_Download_Result(marketdata::Download_Result_Text(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->failed, 1);
    EXPECT_EQ(read->cancelled, 2);
    EXPECT_EQ(read->cancelledSymbols, written.cancelledSymbols);
    EXPECT_FALSE(marketdata::Read_Download_Result("symbols=3\nfailed=2\ncancelled=2\n"));
    const auto ranToItsEnd = marketdata::Read_Download_Result("symbols=3\nfailed=1\n");
    ASSERT_TRUE(ranToItsEnd);
    EXPECT_EQ(ranToItsEnd->cancelled, 0);

    const marketdata::DownloadProgress progress{7, 2, 30};
    EXPECT_EQ(marketdata::Read_Download_Progress(marketdata::Download_Progress_Text(progress)), progress);
    for (const char* text : {"", "done=1\nfailed=0\n", "done=4\nfailed=0\ntotal=3\n", "done=1\nfailed=2\ntotal=3\n",
                             "done=x\nfailed=0\ntotal=3\n", "done=-1\nfailed=0\ntotal=3\n"})
        EXPECT_FALSE(marketdata::Read_Download_Progress(text)) << text;
}

// The shares that failed come back with their reasons and those whose stored days changed
// with what changed, whatever their texts hold (a comma, a "%", a line end, a format
// character); a result of an earlier kv-download (a failed symbol alone, no changed
// shares) reads as before, and a changed-share line that cannot be read is passed over.
TEST(DownloadResult, ReasonsAndChangedSharesComeBackAndAnEarlierResultStillReads) {
    marketdata::DownloadResult written{
        10,
        3,
        3,
        QDateTime(QDate(2012, 1, 10), QTime(18, 4)),
        {"BAD", "A,B", "RTL"},
        {"HTTP status 500", "the answer is refused (line 2: 100%, then\nmore)", QString::fromUtf8("name \u202Eexe")},
        {},
        {},
        {}};
    written.changedShares = {{"SWAPPED", 5402, 5402, 178.9, "low", "2003/05/01"},
                             {"VOL,UME", 1, 3, 12.5, "volume", "2012/01/06"},
                             {"NOFIELD", 2, 2, 0.0, "", ""}};
    const QByteArray text = marketdata::Download_Result_Text(written);
    EXPECT_EQ(text.count('\n'), 10) << text.toStdString();
    EXPECT_TRUE(text.contains("changedSymbol=SWAPPED,5402,5402,178.9,low,2003/05/01\n")) << text.toStdString();
    const auto read = marketdata::Read_Download_Result(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->failedSymbols, written.failedSymbols);
    EXPECT_EQ(read->failedReasons, written.failedReasons);
    ASSERT_EQ(read->changedShares.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const marketdata::ChangedShare& a = read->changedShares[k];
        const marketdata::ChangedShare& b = written.changedShares[k];
        EXPECT_EQ(a.symbol, b.symbol);
        EXPECT_EQ(a.changedDays, b.changedDays);
        EXPECT_EQ(a.storedDays, b.storedDays);
        EXPECT_DOUBLE_EQ(a.largestChangePercent, b.largestChangePercent);
        EXPECT_EQ(a.field, b.field);
        EXPECT_EQ(a.date, b.date);
    }

    const auto earlier = marketdata::Read_Download_Result(
        "symbols=4\nfailed=2\nchanged=8\nended=2026-12-13T14:32:05\nfailedSymbol=BAD\nfailedSymbol=NONE\n");
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->failedSymbols, QStringList({"BAD", "NONE"}));
    EXPECT_EQ(earlier->failedReasons, QStringList({"", ""}));
    EXPECT_EQ(earlier->changed, 8);
    EXPECT_TRUE(earlier->changedShares.isEmpty());

    const auto broken = marketdata::Read_Download_Result(
        "symbols=4\nfailed=0\nchanged=4\nchangedSymbol=X,many,3\nchangedSymbol=,1,2\nchangedSymbol=Y,1\n"
        "changedSymbol=Z,1,2,lots,low,2012/01/04\nchangedSymbol=W,1,2,5.5,price,2012/01/04\n");
    ASSERT_TRUE(broken);
    ASSERT_EQ(broken->changedShares.size(), 2);
    for (const marketdata::ChangedShare& share : broken->changedShares) {
        EXPECT_EQ(share.changedDays, 1) << share.symbol.toStdString();
        EXPECT_EQ(share.field, "") << share.symbol.toStdString();
    }
}

// Why each symbol failed and the rows moved out of price files come back from the result
// file as kv-download left them (texts with commas, "%" and line ends among them); a moved
// share names at most its first 20 dates; an earlier result still reads, its failures
// without their kind.
TEST(DownloadResult, FailuresAndMovedSharesComeBackAsLeft) {
    marketdata::DownloadResult written;
    written.symbols = 4;
    written.failed = 2;
    written.failedSymbols = {"A,B", "FUTURE"};
    written.failedReasons = {"the file /x/A,B.csv: rename: denied", "the answer is refused (line 3: ...)"};
    marketdata::DownloadFailure notWritten;
    notWritten.kind = marketdata::DownloadFailure::Kind::NotWritten;
    notWritten.file = "/x/A,B 100%.csv";
    notWritten.detail = "rename: Operation not permitted";
    marketdata::DownloadFailure refused;
    refused.kind = marketdata::DownloadFailure::Kind::Refused;
    refused.line = 3;
    refused.fault = marketdata::PriceRowFault::NotAPrice;
    refused.date = "2012-01-09";
    refused.value = "-5,5\n";
    written.failures = {notWritten, refused};
    QStringList many;
    for (int d = 0; d < 30; ++d) many.append(QStringLiteral("2021/03/%1").arg(d));
    written.movedShares = {{"M,1", 30, "/x/.M,1.csv.refused", many}, {"M2", 1, "/x/.M2.csv.refused", {"2021/13/01"}}};
    const auto read = marketdata::Read_Download_Result(marketdata::Download_Result_Text(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->failedSymbols, written.failedSymbols);
    EXPECT_EQ(read->failedReasons, written.failedReasons);
    ASSERT_EQ(read->failures.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const marketdata::DownloadFailure& a = read->failures[k];
        const marketdata::DownloadFailure& b = written.failures[k];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.line, b.line);
        EXPECT_EQ(a.fault, b.fault);
        EXPECT_EQ(a.date, b.date);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.file, b.file);
        EXPECT_EQ(a.detail, b.detail);
    }
    ASSERT_EQ(read->movedShares.size(), 2);
    EXPECT_EQ(read->movedShares[0].symbol, "M,1");
    EXPECT_EQ(read->movedShares[0].rows, 30);
    EXPECT_EQ(read->movedShares[0].file, "/x/.M,1.csv.refused");
    EXPECT_EQ(read->movedShares[0].dates, many.mid(0, marketdata::kNamedMovedDates));
    EXPECT_EQ(read->movedShares[1].dates, QStringList{"2021/13/01"});

    const auto earlier =
        marketdata::Read_Download_Result("symbols=2\nfailed=2\nfailedSymbol=BAD,HTTP status 500\nfailedSymbol=NONE\n");
    ASSERT_TRUE(earlier);
    ASSERT_EQ(earlier->failures.size(), 2);
    for (const marketdata::DownloadFailure& failure : earlier->failures)
        EXPECT_EQ(failure.kind, marketdata::DownloadFailure::Kind::Unknown);
    EXPECT_EQ(earlier->failedReasons, QStringList({"HTTP status 500", ""}));
    EXPECT_TRUE(earlier->movedShares.isEmpty());
}

namespace {

struct KvDownloadTest : webtest::WebFixture {
    QString kurse() const { return folder.programPath() + "/DATA/Kurse"; }

    // The program starts kv-download with a list of DATA/PORTFOLIOS; the launcher waits
    // for it and keeps its exit code and output.
    void runDownloader(marketdata::DownloaderForm form, const QString& listName) {
        settings.Downloader_Exe_Path = QStringLiteral(KV_DOWNLOAD_PROGRAM);
        marketdata::OutsideDownloader downloader(files, settings, msg, texts, launcher);
        ASSERT_TRUE(downloader.Start_Downloader(form, downloader.Portfolio_List_File(listName)));
    }
    // Each case's stored file and the service's answer for its symbol; the symbols in a list
    // of DATA/PORTFOLIOS.
    template <class Cases>
    void storeAndServe(const Cases& cases, const QString& listName) {
        QByteArray list;
        for (const auto& c : cases) {
            folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol), c.stored);
            service.setHistoryCsv(c.symbol, CannedAnswer::text(c.answer));
            list += QByteArray(c.symbol) + "\r\n";
        }
        folder.writeFile("DATA/PORTFOLIOS/" + listName, list);
    }
    // kv-download started with a list of DATA/PORTFOLIOS and a result file, as the program
    // starts it: what it printed and what it left in the result file.
    struct Run {
        QByteArray output, errors, result;
    };
    Run runWithResultFile(const QString& listName) {
        folder.writeFile("result.txt", "");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(marketdata::kDownloadResultVariable, folder.programPath() + "/result.txt");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KV_DOWNLOAD_PROGRAM), {"-s", folder.programPath() + "/DATA/PORTFOLIOS/" + listName,
                                                            "-d", kurse(), "--settings", store.filePath()});
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.readAllStandardOutput(), process.readAllStandardError(), folder.readFile("result.txt")};
    }
    testsupport::WaitingLauncher launcher;
};

}  // namespace

// The program starts kv-download with form A; three shares come, the fourth fails and
// its old file stays; the program then loads the new files.
TEST_F(KvDownloadTest, StartedWithFormAItWritesThePriceFiles) {
    const QStringList good = {"AAPL", "MSFT", "^GDAXI"};
    for (int k = 0; k < good.size(); ++k)
        service.setHistoryCsv(
            good[k], CannedAnswer::text(testsupport::CannedQuoteService::historyCsv(300 + k, QDate(2011, 1, 3), k)));
    service.setHistoryCsv("BAD", CannedAnswer::text("Date,Open\n2012-01-02,1\n", 500));
    const QByteArray oldBad = "2012/01/02,1,1,1,1,1\r\n";
    folder.writeFile("DATA/Kurse/BAD.csv", oldBad);
    // Rewritten in its own spelling; its day older than the answer's stays.
    const QByteArray oldMsft = "2000/01/03,9,9,9,9,9\r\n";
    folder.writeFile("DATA/Kurse/msft.csv", oldMsft);
    folder.writeFile("DATA/PORTFOLIOS/temp.list", "AAPL\r\nMSFT\r\n^GDAXI\r\nBAD\r\n");

    runDownloader(marketdata::DownloaderForm::A, "temp.list");

    EXPECT_EQ(launcher.exitCode, 1);
    EXPECT_TRUE(launcher.errors.contains("kv-download: BAD: ")) << launcher.errors.toStdString();
    EXPECT_TRUE(launcher.output.contains("3 of 4 symbols downloaded, 1 failed")) << launcher.output.toStdString();
    EXPECT_EQ(folder.readFile("DATA/Kurse/BAD.csv"), oldBad);
    EXPECT_FALSE(QFile::exists(kurse() + "/MSFT.csv"));
    for (const QString& name : {QStringLiteral("AAPL.csv"), QStringLiteral("msft.csv"), QStringLiteral("^GDAXI.csv")}) {
        const QByteArray file = folder.readFile("DATA/Kurse/" + name);
        EXPECT_TRUE(file.startsWith((name == "msft.csv" ? oldMsft : QByteArray()) + "2011/01/03,")) << name.toStdString();
        EXPECT_TRUE(file.endsWith("\r\n"));
    }
    // The history was asked for from 1900 to today.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.path, "/table.csv");
        EXPECT_EQ(request.queryValue("c"), "1900");
        EXPECT_EQ(request.queryValue("g"), "d");
    }

    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles loader(prices, statistics, files, settings, *services.clock);
    for (int k = 0; k < good.size(); ++k) {
        loader.Load_Kurse_File(good[k]);
        const bool msft = good[k] == "MSFT";
        EXPECT_EQ(prices.Days_In_File, 300 + k + (msft ? 1 : 0)) << good[k].toStdString();
        EXPECT_EQ(prices.Date_Series[prices.Days_In_File], msft ? "2000/01/03" : "2011/01/03");
        EXPECT_GT(prices.Close_Series[1], 0.0);
    }
}

// What "Kurse des geladenen Portfolio aktualisieren" starts (form B over the portfolio's
// list), against shares with 5,402 stored days: an error page with status 200 that holds a
// line of a date and five numbers leaves its share's file byte for byte, and an answer of
// two days replaces the one day they share and adds the other, keeping the 5,401 before.
TEST_F(KvDownloadTest, AnErrorPageOrAShortAnswerNeverCostsStoredDays) {
    const QByteArray history = testsupport::CannedQuoteService::historyCsv(5402, QDate(2000, 1, 3), 5);
    const QByteArray stored = QByteArray::fromStdString(
        marketdata::convertHistoryCsv(std::string_view(history.constData(), history.size()))->priceFile);
    ASSERT_EQ(stored.count('\n'), 5402);
    folder.writeFile("DATA/Kurse/AAPL.csv", stored);
    folder.writeFile("DATA/Kurse/MSFT.csv", stored);
    const qsizetype lastLine = stored.lastIndexOf("\r\n", stored.size() - 3) + 2;
    const QByteArray newest = stored.mid(lastLine, 10);  // "yyyy/mm/dd"
    const QDate newestDay = QDate::fromString(QString::fromLatin1(newest), "yyyy/MM/dd");
    const QByteArray nextDay = newestDay.addDays(1).toString("yyyy-MM-dd").toLatin1();

    service.setHistoryCsv("AAPL", CannedAnswer::html("<html><body><h1>Temporarily unavailable</h1>\n"
                                                     "<p>Last good quote:</p><pre>\n2021-04-22,1,2,3,4,5\n</pre>"
                                                     "</body></html>\n"));
    service.setHistoryCsv("MSFT", CannedAnswer::text("Date,Open,High,Low,Close,Volume,Adj Close\n" + nextDay +
                                                     ",50.5,51,50,50.75,1000,50.75\n" +
                                                     newestDay.toString("yyyy-MM-dd").toLatin1() +
                                                     ",49,50.5,48.5,50.25,900,50.25\n"));
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", "AAPL\r\nMSFT\r\n");

    runDownloader(marketdata::DownloaderForm::B, "^MINE.List");

    EXPECT_EQ(launcher.exitCode, 1);
    EXPECT_TRUE(launcher.errors.contains("kv-download: AAPL: the answer is no price history"))
        << launcher.errors.toStdString();
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored);

    const QByteArray msft = folder.readFile("DATA/Kurse/MSFT.csv");
    EXPECT_EQ(msft, stored.left(lastLine) + newest + ",49,50.5,48.5,50.25,900\r\n" +
                        QByteArray(nextDay).replace('-', '/') + ",50.5,51,50,50.75,1000\r\n");
    // The answer changed the newest stored day: the file does not just keep its other days.
    EXPECT_TRUE(
        launcher.output.contains("kv-download: MSFT: the answer held 2 days, the file 5402; the file now "
                                 "holds 5403\n"))
        << launcher.output.toStdString();
    EXPECT_TRUE(
        launcher.output.contains("kv-download: MSFT: the answer changed 1 of the 5402 stored days; the "
                                 "largest price change "))
        << launcher.output.toStdString();
    EXPECT_TRUE(
        launcher.output.contains("1 of 2 symbols downloaded, 1 failed, 1 with an answer shorter than the file, "
                                 "1 with changed stored days"))
        << launcher.output.toStdString();
}

// Every answer is checked before it is joined, against three stored days up to 6 January
// 2012, on the 10th: an answer with a row that cannot be a trading day of the share is
// refused with its reason and the file stays byte for byte; what real services send
// (tomorrow's day from a service a time zone ahead, zero prices and volumes, a high below
// the low, a day repeated as it stands) is taken; a stored file with yyyy-mm-dd dates is
// joined without a day twice and written in the program's form; an answer that changes
// stored days (another share's history, a correction) is taken and said.
TEST_F(KvDownloadTest, EveryAnswerIsCheckedAndWhatItChangedIsSaid) {
    const QByteArray stored =
        "2012/01/04,10,10.5,9.5,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n"
        "2012/01/06,10.7,11,10.5,10.9,1500\r\n";
    const QByteArray header = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    const QByteArray ninth = "2012-01-09,10.9,11.2,10.8,11.1,1800,11.1\n";
    const struct {
        const char* symbol;
        QByteArray stored, answer;
        QByteArray after;  // the file afterwards; empty: as it was
        const char* said;  // a line of kv-download's output
    } cases[] = {
        {"FUTURE", stored, header + ninth + "2099-12-31,505,505,505,505,100,505\n", "",
         "FUTURE: the answer is refused (line 3: 2099-12-31 lies after tomorrow, the latest day a service may give)"},
        {"AFTERTOMORROW", stored, header + "2012-01-12,11,11,11,11,1,11\n" + ninth, "",
         "AFTERTOMORROW: the answer is refused (line 2: 2012-01-12 lies after tomorrow, the latest day a service "
         "may give)"},
        {"TOMORROW", stored, header + "2012-01-11,11.2,11.4,11,11.3,900,11.3\n",
         stored + "2012/01/11,11.2,11.4,11,11.3,900\r\n",
         "TOMORROW: the answer held 1 days, the file 3; the file keeps its other days and now holds 4"},
        {"NODAY", stored, header + ninth + "2011-02-29,1,1,1,1,1,1\n", "",
         "NODAY: the answer is refused (line 3: 2011-02-29 is no calendar day)"},
        {"YEARZERO", stored, header + "0000-01-01,1,1,1,1,1,1\n", "",
         "YEARZERO: the answer is refused (line 2: 0000-01-01 is no calendar day)"},
        {"NEGATIVE", stored, header + "2012-01-09,10.9,11.2,10.8,-5,1800,11.1\n", "",
         "NEGATIVE: the answer is refused (line 2: the value -5 of 2012-01-09 is no price or volume (it is "
         "negative))"},
        {"NEGVOLUME", stored, header + "2012-01-09,10.9,11.2,10.8,11.1,-1000,11.1\n", "",
         "NEGVOLUME: the answer is refused (line 2: the value -1000 of 2012-01-09"},
        {"HUGE", stored, header + "2012-01-09,10.9,11.2,10.8,1e308,1800,11.1\n", "",
         "HUGE: the answer is refused (line 2: the value 1e308 of 2012-01-09 is no price or volume (it is no "
         "finite number the program can compute with))"},
        {"NAN", stored, header + "2012-01-09,nan,11.2,10.8,11.1,1800,11.1\n", "",
         "NAN: the answer is refused (line 2: the value nan of 2012-01-09"},
        {"TWICE", stored, header + ninth + "2012-01-09,10.9,11.2,10.8,11.5,1800,11.5\n", "",
         "TWICE: the answer is refused (2012-01-09 is given twice with different prices)"},
        {"TWICEBACK", stored, header + "2012-01-09,10.9,11.2,10.8,11.5,1800,11.5\n" + ninth, "",
         "TWICEBACK: the answer is refused (2012-01-09 is given twice with different prices)"},
        {"SAMEAGAIN", stored, header + ninth + ninth, stored + "2012/01/09,10.9,11.2,10.8,11.1,1800\r\n",
         "SAMEAGAIN: the answer held 1 days, the file 3; the file keeps its other days and now holds 4"},
        {"ZEROS", stored, header + "2012-01-10,11,10.5,11.2,11,0,11\n2012-01-09,0,0,0,0,0,0\n",
         stored + "2012/01/09,0,0,0,0,0\r\n2012/01/10,11,10.5,11.2,11,0\r\n", "ZEROS: the answer held 2 days"},
        {"DASHED", QByteArray(stored).replace('/', '-'), header + ninth + "2012-01-06,10.7,11,10.5,10.9,1500,10.9\n",
         stored + "2012/01/09,10.9,11.2,10.8,11.1,1800\r\n",
         "DASHED: the answer held 2 days, the file 3; the file keeps its other days and now holds 4"},
        {"SWAPPED", stored,
         header + "2012-01-06,27.8,28.5,27.6,28.4,52000,28.4\n2012-01-05,27.5,28,27,27.8,51000,27.8\n"
                  "2012-01-04,27,28,26.5,27.5,50000,27.5\n",
         "2012/01/04,27,28,26.5,27.5,50000\r\n2012/01/05,27.5,28,27,27.8,51000\r\n"
         "2012/01/06,27.8,28.5,27.6,28.4,52000\r\n",
         "SWAPPED: the answer changed 3 of the 3 stored days; the largest price change 178.9 % (the low of "
         "2012/01/04)"},
        {"CORRECTED", stored, header + ninth + "2012-01-06,10.7,11,10.5,11,1500,11\n",
         QByteArray(stored).replace("10.9,1500", "11,1500") + "2012/01/09,10.9,11.2,10.8,11.1,1800\r\n",
         "CORRECTED: the answer held 2 days, the file 3; the file now holds 4\n"},
    };
    storeAndServe(cases, "^CHECKED.List");
    const FixedDownloadTime now("2012-01-10T18:00:00");

    runDownloader(marketdata::DownloaderForm::B, "^CHECKED.List");

    const QString said = launcher.output + launcher.errors;
    for (const auto& c : cases) {
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol)),
                  c.after.isEmpty() ? c.stored : c.after)
            << c.symbol;
        EXPECT_TRUE(said.contains(QStringLiteral("kv-download: ") + c.said)) << c.said << "\n" << said.toStdString();
    }
    EXPECT_TRUE(
        said.contains("kv-download: CORRECTED: the answer changed 1 of the 3 stored days; the largest price "
                      "change 0.9 % (the close of 2012/01/06)"))
        << said.toStdString();
    EXPECT_TRUE(
        said.contains("kv-download: 6 of 16 symbols downloaded, 10 failed, 5 with an answer shorter than the "
                      "file, 2 with changed stored days"))
        << said.toStdString();
    EXPECT_EQ(launcher.exitCode, 1);
}

// A table of stored files and answers, on 10 January 2012, through the program the
// program starts: the stored file is read as the loader reads it (a byte-order mark, lone
// CRs) and written in date order; stored rows that can be no trading day leave it for the
// file beside it, said with where; an answer with a day before the first day asked for
// (1900-01-01) is refused as one after tomorrow is; a change of the volume alone is said
// as one. Run a second time with the same answers, kv-download changes no file and moves
// nothing; every file it wrote is read back through the loader.
TEST_F(KvDownloadTest, EachStoredFileIsJoinedInDateOrderAndTheSameAnswerChangesNothingAgain) {
    const QByteArray fourth = "2012/01/04,10,10.5,9.5,10.2,1000\r\n";
    const QByteArray fifth = "2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    const QByteArray sixth = "2012/01/06,10.7,11,10.5,10.9,1500\r\n";
    const QByteArray stored = fourth + fifth + sixth;
    const QByteArray ninth = "2012/01/09,10.9,11.2,10.8,11.1,1800\r\n";
    const QByteArray future = "2099/12/31,505,505,505,505,100\r\n";
    const QByteArray header = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    const QByteArray ninthRow = "2012-01-09,10.9,11.2,10.8,11.1,1800,11.1\n";
    const QByteArray whole = header + ninthRow + "2012-01-06,10.7,11,10.5,10.9,1500,10.9\n" +
                             "2012-01-05,10.2,10.8,10,10.7,2000,10.7\n2012-01-04,10,10.5,9.5,10.2,1000,10.2\n";
    const struct {
        const char* symbol;
        QByteArray stored, answer;
        QByteArray after;  // the file afterwards; empty: as it was
        QByteArray aside;  // the file beside it afterwards
        const char* said;  // a line of kv-download's output ("": none)
    } cases[] = {
        {"BOM", "\xEF\xBB\xBF" + stored, whole, stored + ninth, "", ""},
        {"LONECR", QByteArray(stored).replace("\r\n", "\r"), whole, QByteArray(stored).replace("\r\n", "\r") + ninth,
         "", ""},
        {"OUTOFORDER", fourth + sixth + fifth, header + ninthRow, stored + ninth, "",
         "OUTOFORDER: the answer held 1 days, the file 3"},
        {"STOREDFUTURE", stored + future, header + ninthRow, stored + ninth, future,
         "STOREDFUTURE: 1 stored row that can be no price was moved to "},
        {"STOREDBAD", fourth + "2012/01/05,10.2,10.8,10,-10.7,2000\r\n2012/02/30,1,1,1,1,1\r\n" + sixth,
         header + ninthRow, fourth + sixth + ninth, "2012/01/05,10.2,10.8,10,-10.7,2000\r\n2012/02/30,1,1,1,1,1\r\n",
         "STOREDBAD: 2 stored rows that can be no prices were moved to "},
        {"ANCIENT", stored, header + ninthRow + "1066-10-14,1,1,1,1,1,1\n", "", "",
         "ANCIENT: the answer is refused (line 3: 1066-10-14 lies before 1900-01-01, the first day asked for)"},
        {"YEARONE", stored, header + "0001-01-01,1,1,1,1,1,1\n" + ninthRow, "", "",
         "YEARONE: the answer is refused (line 2: 0001-01-01 lies before 1900-01-01, the first day asked for)"},
        {"VOLUME", stored, header + ninthRow + "2012-01-06,10.7,11,10.5,10.9,3000,10.9\n",
         fourth + fifth + "2012/01/06,10.7,11,10.5,10.9,3000\r\n" + ninth, "",
         "VOLUME: the answer changed 1 of the 3 stored days; only volumes changed; the largest volume change "
         "100.0 % (the volume of 2012/01/06)\n"},
    };
    storeAndServe(cases, "^JOINED.List");
    const FixedDownloadTime now("2012-01-10T18:00:00");
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles loader(prices, statistics, files, settings, *services.clock);

    runDownloader(marketdata::DownloaderForm::B, "^JOINED.List");
    const QString said = launcher.output + launcher.errors;
    for (const auto& c : cases) {
        const QString file = QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol);
        const QString aside = QStringLiteral("DATA/Kurse/.%1.csv.refused").arg(c.symbol);
        EXPECT_EQ(folder.readFile(file), c.after.isEmpty() ? c.stored : c.after) << c.symbol;
        EXPECT_EQ(folder.readFile(aside), c.aside) << c.symbol;
        const QString line = *c.said ? QStringLiteral("kv-download: ") + c.said
                                     : QStringLiteral("kv-download: %1:").arg(c.symbol);  // none of its own
        EXPECT_EQ(said.contains(line), *c.said != 0) << line.toStdString() << "\n" << said.toStdString();
        if (!c.aside.isEmpty()) {
            EXPECT_TRUE(said.contains(c.symbol + QStringLiteral(": ") + QString::number(c.aside.count('\n')) +
                                      " stored " + (c.aside.count('\n') == 1 ? "row" : "rows") + " that can be no " +
                                      (c.aside.count('\n') == 1 ? "price was" : "prices were") + " moved to " +
                                      folder.programPath() + "/" + aside + ": "))
                << said.toStdString();
        }
        if (c.after.isEmpty()) continue;
        loader.Load_Kurse_File(c.symbol);
        EXPECT_EQ(prices.Days_In_File, c.after.count('\n') + c.after.count('\r') - c.after.count("\r\n")) << c.symbol;
        EXPECT_EQ(prices.Date_Series[1], "2012/01/09") << c.symbol;
        for (int day = 2; day <= prices.Days_In_File; ++day)
            EXPECT_LT(prices.Date_Series[day], prices.Date_Series[day - 1]) << c.symbol << " day " << day;
    }
    EXPECT_TRUE(
        said.contains("STOREDFUTURE.csv.refused: 2099/12/31,505,505,505,505,100 (2099/12/31 lies after "
                      "tomorrow, the latest day a service may give)"))
        << said.toStdString();

    // The same answers again: no file changes, nothing is moved or said changed.
    runDownloader(marketdata::DownloaderForm::B, "^JOINED.List");
    for (const auto& c : cases) {
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol)),
                  c.after.isEmpty() ? c.stored : c.after)
            << c.symbol;
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/.%1.csv.refused").arg(c.symbol)), c.aside) << c.symbol;
    }
    EXPECT_FALSE(launcher.output.contains("moved to")) << launcher.output.toStdString();
    EXPECT_TRUE(
        launcher.output.contains("6 of 8 symbols downloaded, 2 failed, 4 with an answer shorter than the "
                                 "file, 0 with changed stored days"))
        << launcher.output.toStdString();
}

// The table of stored files (StoredPriceFiles.h) through the program the program starts,
// on 10 January 2012, with answers that bring 6, 9 and 10 January: every stored line is
// read, the rows that can be no day (a first field that is no calendar day in the
// program's form, the extra rows of a day held twice) leave each file for the file beside
// it, the rest is written in date order with the new days, and every file written reads
// back through the loader. The program's closing message names each share whose rows were
// moved with their dates and the file, and so does the error log. Run a second time,
// kv-download changes no file and moves nothing.
TEST_F(KvDownloadTest, EveryStoredLineIsReadAndTheRowsThatCanBeNoDayLeaveEachFile) {
    const std::vector<storedfiles::StoredFileCase> cases = storedfiles::storedFileCases();
    QByteArray list;
    for (const auto& c : cases) {
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol), c.stored);
        service.setHistoryCsv(c.symbol, CannedAnswer::text(storedfiles::kNewDaysCsv));
        list += QByteArray(c.symbol) + "\r\n";
    }
    folder.writeFile("DATA/PORTFOLIOS/^STORED.List", list);
    const FixedDownloadTime now("2012-01-10T18:00:00");
    settings.Downloader_Exe_Path = QStringLiteral(KV_DOWNLOAD_PROGRAM);
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles loader(prices, statistics, files, settings, *services.clock);
    const auto aside = [&](const char* symbol) { return QStringLiteral("DATA/Kurse/.%1.csv.refused").arg(symbol); };

    for (int run = 0; run < 2; ++run) {
        services.boxes->boxes.clear();
        marketdata::OutsideDownloader downloader(files, settings, msg, texts, launcher);
        ASSERT_TRUE(
            downloader.Start_Downloader(marketdata::DownloaderForm::B, downloader.Portfolio_List_File("^STORED.List")));
        downloader.Check_Watched_Downloads();
        ASSERT_EQ(services.boxes->boxes.size(), 1u) << launcher.errors.toStdString();
        const QStringList lines = services.boxes->boxes[0].prompt.split("\r\n");
        const QString said = launcher.output + launcher.errors;
        for (const auto& c : cases) {
            const QByteArray after = (c.joined.isEmpty() ? c.kept : c.joined) + storedfiles::kNewDays;
            EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(c.symbol)), after) << c.symbol;
            EXPECT_EQ(folder.readFile(aside(c.symbol)), c.aside) << c.symbol;
            const QString path = folder.programPath() + "/" + aside(c.symbol);
            const QString movedLine = QString(c.symbol) + texts.Msg_Download_Moved_Share_Text_01;
            const bool named =
                std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(movedLine); });
            // Said in the first run only, with the rows' dates and the file.
            EXPECT_EQ(named, run == 0 && !c.aside.isEmpty()) << c.symbol << "\n" << lines.join("\n").toStdString();
            EXPECT_EQ(said.contains(QString(c.symbol) + ": " + QString::number(c.aside.count('\n')) + " stored row"),
                      run == 0 && !c.aside.isEmpty())
                << c.symbol;
            if (run == 0 && !c.aside.isEmpty()) {
                QStringList dates;  // as the result file gives them, without blanks around
                for (const QByteArray& row : c.aside.split('\n'))
                    if (!row.isEmpty()) dates.append(QString::fromUtf8(row.left(row.indexOf(','))).trimmed());
                const QString expected = movedLine + dates.join(", ") + texts.Msg_Download_Moved_Share_Text_02 + path;
                EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n"
                                                      << lines.join("\n").toStdString();
                EXPECT_TRUE(
                    errorLog().contains(QStringLiteral("kv-download %1: %2 stored rows that can be no prices moved "
                                                       "to %3: %4")
                                            .arg(c.symbol)
                                            .arg(dates.size())
                                            .arg(path, dates.join(", "))))
                    << errorLog().toStdString();
            }
            loader.Load_Kurse_File_Whole_History(c.symbol);
            EXPECT_EQ(prices.Days_In_File, after.count('\n') - (after.startsWith("Prices") ? 1 : 0)) << c.symbol;
            EXPECT_EQ(prices.Date_Series[1], "2012/01/10") << c.symbol;
            for (int day = 2; day <= prices.Days_In_File; ++day)
                EXPECT_LT(prices.Date_Series[day], prices.Date_Series[day - 1]) << c.symbol << " day " << day;
        }
        int moved = 0;
        for (const auto& c : cases) moved += c.aside.isEmpty() ? 0 : 1;
        EXPECT_EQ(lines.contains(texts.Msg_Download_Moved_Rows_Text + QString::number(moved)), run == 0)
            << lines.join("\n").toStdString();
    }
}

// A refused value or date is quoted at most 40 characters wherever it is said: a value of
// 5 MB in an answer makes a result file of a few lines, a printed line and a closing message
// line of a few words.
TEST_F(KvDownloadTest, ARefusedValueIsQuotedAtMostFortyCharacters) {
    const QByteArray huge(5 << 20, '9');
    service.setHistoryCsv("HUGE",
                          CannedAnswer::text("Date,Open,High,Low,Close,Volume\n2012-01-09,1,2,1,-" + huge + ",5\n"));
    folder.writeFile("DATA/Kurse/STORED.csv", "2012/01/09,1,2,1,1,1\r\n2012/01/0" + huge + ",1,1,1,1,1\r\n");
    service.setHistoryCsv("STORED", CannedAnswer::text(storedfiles::kNewDaysCsv));
    folder.writeFile("DATA/PORTFOLIOS/^HUGE.List", "HUGE\r\nSTORED\r\n");
    const FixedDownloadTime now("2012-01-10T18:00:00");
    const Run run = runWithResultFile("^HUGE.List");
    const QByteArray printed = run.output + run.errors;
    const QByteArray& resultText = run.result;
    EXPECT_LT(resultText.size(), 1000) << resultText.left(300).toStdString();
    EXPECT_LT(printed.size(), 2000) << printed.left(300).toStdString();
    const QByteArray quoted = "-" + QByteArray(38, '9') + "\xE2\x80\xA6";  // 39 characters and the "…"
    EXPECT_TRUE(printed.contains("the value " + quoted + " of 2012-01-09 is no price or volume (it is negative)"))
        << printed.left(500).toStdString();
    const auto result = marketdata::Read_Download_Result(resultText);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->failures.size(), 1);
    EXPECT_EQ(result->failures[0].value, QString::fromUtf8(quoted));
    ASSERT_EQ(result->movedShares.size(), 1);
    EXPECT_EQ(result->movedShares[0].dates,
              QStringList{QString::fromUtf8("2012/01/0" + QByteArray(30, '9') + "\xE2\x80\xA6")});
    // The row itself is kept whole beside the price file.
    EXPECT_EQ(folder.readFile("DATA/Kurse/.STORED.csv.refused"), "2012/01/0" + huge + ",1,1,1,1,1\r\n");

    marketdata::OutsideDownloader downloader(files, settings, msg, texts, launcher);
    const QString text = downloader.Download_Ended_Text(*result);
    EXPECT_LT(text.size(), 1000) << text.left(300).toStdString();
    EXPECT_TRUE(
        text.contains("HUGE (" + texts.Msg_Prices_Refused_Not_A_Price + QString::fromUtf8(quoted) + " (2012-01-09))"))
        << text.toStdString();
}

// The result kv-download leaves names each share that failed with the reason it printed,
// and each share whose stored days the answer changed with what it printed of the change;
// the program's closing message names them, a line each, in the language's words.
TEST_F(KvDownloadTest, TheResultNamesTheFailedAndChangedSharesAsKvDownloadSaysThem) {
    const QByteArray stored =
        "2012/01/04,10,10.5,9.5,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n"
        "2012/01/06,10.7,11,10.5,10.9,1500\r\n";
    const QByteArray header = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    const QByteArray ninth = "2012-01-09,10.9,11.2,10.8,11.1,1800,11.1\n";
    const QStringList list = {"SWAPPED", "BAD", "CORRECTED", "GOOD", "ERRORPAGE", "NONE", "VOLUME"};
    for (const QString& symbol : list) folder.writeFile("DATA/Kurse/" + symbol + ".csv", stored);
    service.setHistoryCsv("SWAPPED", CannedAnswer::text(header + "2012-01-06,27.8,28.5,27.6,28.4,52000,28.4\n"
                                                                 "2012-01-05,27.5,28,27,27.8,51000,27.8\n"
                                                                 "2012-01-04,27,28,26.5,27.5,50000,27.5\n"));
    service.setHistoryCsv("BAD", CannedAnswer::text("oops", 500));
    service.setHistoryCsv("CORRECTED", CannedAnswer::text(header + ninth + "2012-01-06,10.7,11,10.5,11,1500,11\n"));
    service.setHistoryCsv("GOOD", CannedAnswer::text(header + ninth));
    service.setHistoryCsv("VOLUME", CannedAnswer::text(header + ninth + "2012-01-06,10.7,11,10.5,10.9,3000,10.9\n"));
    service.setHistoryCsv("ERRORPAGE", CannedAnswer::html("<html><body><h1>Service unavailable</h1></body></html>"));
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", list.join("\r\n").toUtf8() + "\r\n");
    const FixedDownloadTime now("2012-01-10T18:00:00");

    const Run run = runWithResultFile("^MINE.List");
    const QString printed = QString::fromUtf8(run.errors);
    const auto result = marketdata::Read_Download_Result(run.result);
    ASSERT_TRUE(result) << run.result.toStdString();
    EXPECT_EQ(result->symbols, 7);
    EXPECT_EQ(result->failed, 3);
    EXPECT_EQ(result->changed, 3);
    ASSERT_EQ(result->failedSymbols, QStringList({"BAD", "ERRORPAGE", "NONE"}));
    ASSERT_EQ(result->failedReasons.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const QString& reason = result->failedReasons[k];
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(printed.contains("kv-download: " + result->failedSymbols[k] + ": " + reason + "\n"))
            << reason.toStdString() << "\n"
            << printed.toStdString();
    }
    ASSERT_EQ(result->changedShares.size(), 3);
    const marketdata::ChangedShare& swapped = result->changedShares[0];
    EXPECT_EQ(swapped.symbol, "SWAPPED");
    EXPECT_EQ(swapped.changedDays, 3);
    EXPECT_EQ(swapped.storedDays, 3);
    EXPECT_DOUBLE_EQ(swapped.largestChangePercent, 178.9);
    EXPECT_EQ(swapped.field, "low");
    EXPECT_EQ(swapped.date, "2012/01/04");
    const marketdata::ChangedShare& corrected = result->changedShares[1];
    EXPECT_EQ(corrected.symbol, "CORRECTED");
    EXPECT_EQ(corrected.changedDays, 1);
    EXPECT_DOUBLE_EQ(corrected.largestChangePercent, 0.9);
    EXPECT_EQ(corrected.field, "close");
    EXPECT_EQ(corrected.date, "2012/01/06");
    // A change of the volume alone names the volume, as kv-download prints it.
    const marketdata::ChangedShare& volume = result->changedShares[2];
    EXPECT_EQ(volume.symbol, "VOLUME");
    EXPECT_DOUBLE_EQ(volume.largestChangePercent, 100.0);
    EXPECT_EQ(volume.field, "volume");
    EXPECT_EQ(volume.date, "2012/01/06");

    marketdata::OutsideDownloader downloader(files, settings, msg, texts, *services.launcher);
    const QStringList lines = downloader.Download_Ended_Text(*result).split("\r\n");
    const auto changedLine = [&](const QString& symbol, int changed, const char* largest, const QString& field,
                                 const char* date) {
        return symbol + texts.Msg_Download_Changed_Share_Text_01 + QString::number(changed) +
               texts.Msg_Download_Changed_Share_Text_02 + "3" + texts.Msg_Download_Changed_Share_Text_03 +
               texts.Msg_Download_Changed_Share_Text_04 + largest + " % (" + field +
               texts.Msg_Download_Changed_Share_Text_05 + date + ")";
    };
    ASSERT_EQ(lines.size(), 10) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[1], texts.Msg_Download_Failed_Shares_Text.trimmed());
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(lines[2 + k].startsWith(result->failedSymbols[k] + " (")) << lines[2 + k].toStdString();
        EXPECT_TRUE(lines[2 + k].endsWith(")")) << lines[2 + k].toStdString();
        EXPECT_LE(lines[2 + k].size(),
                  result->failedSymbols[k].size() + 3 + marketdata::OutsideDownloader::kReasonLength);
    }
    EXPECT_EQ(lines[5], texts.Msg_Download_Changed_Days_Text + "3");
    EXPECT_EQ(lines[6], changedLine("SWAPPED", 3, "178.9", texts.Msg_Download_Changed_Low, "2012/01/04"));
    EXPECT_EQ(lines[7], changedLine("CORRECTED", 1, "0.9", texts.Msg_Download_Changed_Close, "2012/01/06"));
    EXPECT_EQ(lines[8], changedLine("VOLUME", 1, "100.0", texts.Msg_Download_Changed_Volume, "2012/01/06"));
    EXPECT_EQ(lines[9], texts.Msg_Download_Ended_At_Text + "2012/01/10 18:00");
}

// A history service that takes the connection and closes it without an answer is there: the
// share failed for that, and the closing message says so, where it said that the service
// could not be reached ("Der Kursdienst ist nicht erreichbar: 127.0.0.1").
TEST_F(KvDownloadTest, AConnectionTheServiceClosedUnansweredIsNoUnreachableService) {
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n";
    folder.writeFile("DATA/Kurse/GONE.csv", stored);
    CannedAnswer dropped;
    dropped.dropConnection = true;
    service.setHistoryCsv("GONE", dropped);
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", "GONE\r\n");
    const FixedDownloadTime now("2012-01-10T18:00:00");

    const Run run = runWithResultFile("^MINE.List");
    const auto result = marketdata::Read_Download_Result(run.result);
    ASSERT_TRUE(result) << run.result.toStdString();
    ASSERT_EQ(result->failures.size(), 1);
    EXPECT_EQ(result->failures[0].kind, marketdata::DownloadFailure::Kind::Closed);
    EXPECT_EQ(folder.readFile("DATA/Kurse/GONE.csv"), stored);
    marketdata::OutsideDownloader downloader(files, settings, msg, texts, *services.launcher);
    const QStringList lines = downloader.Download_Ended_Text(*result).split("\r\n");
    EXPECT_TRUE(lines.contains("GONE (" + texts.Msg_Download_Reason_Closed + ")")) << lines.join("\n").toStdString();
    EXPECT_FALSE(texts.Msg_Download_Reason_Closed.isEmpty());
}

TEST_F(KvDownloadTest, EverySymbolDownloadedEndsWithZero) {
    service.setHistoryCsv("AAPL",
                          CannedAnswer::text(testsupport::CannedQuoteService::historyCsv(20, QDate(2012, 1, 2), 1)));
    folder.writeFile("DATA/PORTFOLIOS/one.list", "AAPL\r\n");
    // What a killed run left behind goes; the folder holds only price files afterwards.
    folder.writeFile("DATA/Kurse/.kvtmp-Ab12Cd", "2012/01/02,1,1,1,");
    folder.writeFile("DATA/Kurse/AAPL.csv.kvtmp-9zY8xW", "2012/01/02,1,1,1,1,1\r\n2012/0");
    QProcess process;
    process.start(QStringLiteral(KV_DOWNLOAD_PROGRAM), {"-s", folder.programPath() + "/DATA/PORTFOLIOS/ONE.LIST", "-d",
                                                        kurse(), "--parallel", "2", "--settings", store.filePath()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(folder.readFile("DATA/Kurse/AAPL.csv").startsWith("2012/01/02,"));
    EXPECT_EQ(QDir(kurse()).entryList(QDir::Files | QDir::Hidden), QStringList{"AAPL.csv"});

    QProcess help;
    help.start(QStringLiteral(KV_DOWNLOAD_PROGRAM), {"--help"});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().startsWith("Usage: kv-download -s LIST -d FOLDER"));

    QProcess missing;
    missing.start(QStringLiteral(KV_DOWNLOAD_PROGRAM), {"-s", folder.programPath() + "/none.list", "-d", kurse()});
    ASSERT_TRUE(missing.waitForFinished(60000));
    EXPECT_EQ(missing.exitCode(), 2);
}

// In the library: the outcomes come back in the order of the symbols, whatever the number
// of downloads at once, and a symbol that is no safe name is never requested.
TEST_F(KvDownloadTest, OutcomesInTheOrderOfTheSymbols) {
    QStringList symbols;
    for (int k = 0; k < 12; ++k) {
        symbols.append(QStringLiteral("S%1").arg(k));
        if (k % 3 != 0)
            service.setHistoryCsv(symbols.back(), CannedAnswer::text(testsupport::CannedQuoteService::historyCsv(
                                                      10, QDate(2012, 1, 2), k)));
    }
    symbols.append("../evil");
    QDir().mkpath(kurse());
    marketdata::PriceDownloadSettings settings;
    settings.historyAddress = server.baseAddress();
    settings.to = QDate(2026, 12, 13);
    settings.parallel = 4;
    int lastDone = 0, lastFailed = 0;
    const auto outcomes = marketdata::downloadPrices(symbols, kurse(), settings, [&](int done, int failed, int total) {
        EXPECT_EQ(total, 13);
        lastDone = done;
        lastFailed = failed;
    });
    ASSERT_EQ(outcomes.size(), 13u);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(outcomes[k].symbol, symbols[k]);
        EXPECT_EQ(outcomes[k].ok, k % 3 != 0) << k;
        EXPECT_EQ(outcomes[k].days, k % 3 != 0 ? 10 : 0);
    }
    EXPECT_FALSE(outcomes[12].ok);
    EXPECT_EQ(outcomes[12].error, "not a valid symbol");
    EXPECT_EQ(lastDone, 13);
    EXPECT_EQ(lastFailed, 5);
    EXPECT_EQ(server.requests().size(), 12u);
}

// In the library: a stop gives up the requests under way at once (a silent service would
// hold them to their time-out) and begins no further symbol. Those symbols are cancelled,
// not failed, their files byte for byte; the symbol whose answer had come is joined whole.
TEST_F(KvDownloadTest, AStopGivesUpTheRequestsUnderWayAndBeginsNoOther) {
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n";
    const QStringList symbols = {"QUICK", "SILENT1", "SILENT2", "LATER"};
    for (const QString& symbol : symbols) folder.writeFile("DATA/Kurse/" + symbol + ".csv", stored);
    const CannedAnswer day = CannedAnswer::text("Date,Open,High,Low,Close,Volume\n2012-01-05,11,12,10,11.5,900\n");
    service.setHistoryCsv("QUICK", day);
    service.setHistoryCsv("LATER", day);
    for (const char* symbol : {"SILENT1", "SILENT2"}) service.setHistoryCsv(symbol, CannedAnswer::silence());
    marketdata::PriceDownloadSettings settings;
    settings.historyAddress = server.baseAddress();
    settings.to = QDate(2012, 1, 10);
    // Two at once: QUICK's thread goes on to SILENT2, and LATER waits for a thread.
    settings.parallel = 2;
    bool stopped = false;
    const auto outcomes = marketdata::downloadPrices(symbols, kurse(), settings, {}, [&] {
        stopped = stopped || server.requests().size() >= 3;
        return stopped;
    });
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_TRUE(outcomes[0].ok);
    EXPECT_FALSE(outcomes[0].cancelled);
    EXPECT_EQ(folder.readFile("DATA/Kurse/QUICK.csv"), stored + "2012/01/05,11,12,10,11.5,900\r\n");
    const char* reasons[] = {"", "cancelled before the answer came", "cancelled before the answer came",
                             "cancelled before it was asked for"};
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(outcomes[k].symbol, symbols[k]);
        EXPECT_FALSE(outcomes[k].ok) << k;
        EXPECT_TRUE(outcomes[k].cancelled) << k;
        EXPECT_EQ(outcomes[k].error, reasons[k]) << k;
        EXPECT_EQ(folder.readFile("DATA/Kurse/" + symbols[k] + ".csv"), stored) << k;
    }
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(QDir(kurse()).entryList(QDir::Files | QDir::Hidden).size(), 4) << "a file left beside the prices";
}

// Stored rows that cannot be put aside (the file beside cannot be written) stay in their
// price file: the symbol fails and its file stays byte for byte.
TEST_F(KvDownloadTest, RowsThatCannotBePutAsideFailTheSymbolAndStayInTheirFile) {
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n2099/12/31,505,505,505,505,100\r\n";
    folder.writeFile("DATA/Kurse/AAPL.csv", stored);
    ASSERT_TRUE(QDir().mkpath(kurse() + "/.AAPL.csv.refused"));
    service.setHistoryCsv("AAPL", CannedAnswer::text("Date,Open,High,Low,Close,Volume\n2012-01-05,1,1,1,1,1\n"));
    marketdata::PriceDownloadSettings settings;
    settings.historyAddress = server.baseAddress();
    settings.to = QDate(2012, 1, 10);
    const auto outcomes = marketdata::downloadPrices({"AAPL"}, kurse(), settings);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_TRUE(outcomes[0].movedRows.empty());
    EXPECT_TRUE(outcomes[0].error.startsWith("the stored rows that can be no prices could not be put aside"))
        << outcomes[0].error.toStdString();
    EXPECT_EQ(folder.readFile("DATA/Kurse/AAPL.csv"), stored);
}

namespace {

// The program's own launcher, with the environment of the last start kept.
class DetachedLauncherSeen final : public platform::ProcessLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override {
        return real.startDetached(program, arguments);
    }
    bool startWatchable(const QString& program, const QStringList& arguments, const QStringList& variables,
                        qint64* pid) override {
        environment = variables;
        return real.startWatchable(program, arguments, variables, pid);
    }
    bool isRunning(qint64 pid) override { return real.isRunning(pid); }
    QString resultFile() const { return environment.value(0).section(u'=', 1); }

    platform::DetachedProcessLauncher real;
    QStringList environment;
};

// Lets the event loop run until the downloader has no download to watch (at most a minute).
bool waitForTheEnd(const marketdata::OutsideDownloader& downloader) {
    for (int waited = 0; downloader.Watched_Downloads() > 0; waited += 50) {
        if (waited > 60000) return false;
        testsupport::processEventsFor(50);
    }
    return true;
}

}  // namespace

// The program does not wait for the downloader but watches it: a download is said once,
// when it has ended, with the shares that failed and why; one by another downloader that leaves
// no result says nothing.
TEST_F(KvDownloadTest, ADownloadThatEndsWithFailuresIsSaidOnceWhenItHasEnded) {
    CannedAnswer slow = CannedAnswer::text(testsupport::CannedQuoteService::historyCsv(20, QDate(2012, 1, 2), 1));
    slow.delayMs = 800;
    service.setHistoryCsv("AAPL", slow);
    service.setHistoryCsv("MSFT",
                          CannedAnswer::text(testsupport::CannedQuoteService::historyCsv(20, QDate(2012, 1, 2), 2)));
    service.setHistoryCsv("BAD", CannedAnswer::text("oops", 500));  // and NONE is not known at all
    folder.writeFile("DATA/PORTFOLIOS/temp.list", "AAPL\r\nMSFT\r\nBAD\r\nNONE\r\n");
    folder.writeFile("DATA/PORTFOLIOS/good.list", "AAPL\r\nMSFT\r\n");
    DetachedLauncherSeen launcher;
    const FixedDownloadTime now("2026-12-13T14:32:05");
    settings.Downloader_Exe_Path = QStringLiteral(KV_DOWNLOAD_PROGRAM);
    marketdata::OutsideDownloader downloader(files, settings, msg, texts, launcher);
    const auto& boxes = services.boxes->boxes;

    ASSERT_TRUE(
        downloader.Start_Downloader(marketdata::DownloaderForm::A, downloader.Portfolio_List_File("temp.list")));
    // The start came back while the download runs.
    EXPECT_EQ(downloader.Watched_Downloads(), 1);
    EXPECT_FALSE(QFile::exists(kurse() + "/AAPL.csv"));
    const QString resultFile = launcher.resultFile();
    EXPECT_TRUE(QFile::exists(resultFile)) << resultFile.toStdString();
    ASSERT_TRUE(waitForTheEnd(downloader));
    EXPECT_TRUE(QFile::exists(kurse() + "/AAPL.csv"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, texts.Msg_Update_Incomplete_Header);
    // Each failed share on a line of its own with why, in the user interface's language.
    EXPECT_EQ(boxes[0].prompt.toStdString(),
              (texts.Msg_Download_Incomplete_Text_01 + "2" + texts.Msg_Download_Incomplete_Text_02 + "4" +
               texts.Msg_Download_Incomplete_Text_03 + "\r\n" + texts.Msg_Download_Failed_Shares_Text.trimmed() +
               "\r\nBAD (" + texts.Msg_Download_Reason_Status + "500)\r\nNONE (" + texts.Msg_Download_Reason_Status +
               "404)\r\n" + texts.Msg_Download_Changed_Days_Text + "0\r\n" + texts.Msg_Download_Ended_At_Text +
               "2026/12/13 14:32")
                  .toStdString());
    EXPECT_EQ(boxes[0].style, platform::MsgStyleInformation);
    EXPECT_FALSE(QFile::exists(resultFile));
    testsupport::processEventsFor(1500);
    EXPECT_EQ(boxes.size(), 1u);

    ASSERT_TRUE(
        downloader.Start_Downloader(marketdata::DownloaderForm::B, downloader.Portfolio_List_File("good.list")));
    ASSERT_TRUE(waitForTheEnd(downloader));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, texts.Msg_Download_Ended_Header);
    EXPECT_EQ(boxes[1].prompt, texts.Msg_Download_Complete_Text_01 + "2" + texts.Msg_Download_Complete_Text_02 +
                                   "\r\n" + texts.Msg_Download_Changed_Days_Text + "0\r\n" +
                                   texts.Msg_Download_Ended_At_Text + "2026/12/13 14:32");
    folder.writeFile("YGHD/other-downloader", "#!/bin/sh\nexit 3\n");
    const QString other = folder.programPath() + "/YGHD/other-downloader";
    QFile::setPermissions(other, QFile::permissions(other) | QFileDevice::ExeOwner);
    settings.Downloader_Exe_Path = other;
    ASSERT_TRUE(
        downloader.Start_Downloader(marketdata::DownloaderForm::B, downloader.Portfolio_List_File("good.list")));
    ASSERT_TRUE(waitForTheEnd(downloader));
    EXPECT_FALSE(QFile::exists(launcher.resultFile()));
    EXPECT_EQ(boxes.size(), 2u);
}

// kv-download as the program starts it for a portfolio the user waits for: it reports how
// far it has come, and the program's cancel ends it at once although two of its requests
// wait for a service that never answers: every file is as it was or joined whole, nothing
// is left beside them, and its result names the shares it did not download, which the
// program says as soon as the wait is over.
TEST_F(KvDownloadTest, TheCancelEndsKvDownloadWithEveryFileAsItWasOrJoinedWhole) {
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n";
    for (const char* symbol : {"QUICK", "SILENT1", "SILENT2"})
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), stored);
    service.setHistoryCsv("QUICK",
                          CannedAnswer::text("Date,Open,High,Low,Close,Volume\n2012-01-05,11,12,10,11.5,900\n"));
    for (const char* symbol : {"SILENT1", "SILENT2"}) service.setHistoryCsv(symbol, CannedAnswer::silence());
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", "QUICK\r\nSILENT1\r\nSILENT2\r\n");
    DetachedLauncherSeen launcher;
    const FixedDownloadTime now("2012-01-10T18:04:09");
    settings.Downloader_Exe_Path = QStringLiteral(KV_DOWNLOAD_PROGRAM);
    marketdata::OutsideDownloader downloader(files, settings, msg, texts, launcher);
    std::vector<marketdata::DownloadProgress> seen;
    bool endedAfterTheCancel = false;
    QString progressFile;
    // The user waits until one share is done, then cancels.
    const auto wait = [&](marketdata::RunningDownload& download) {
        for (const QString& entry : launcher.environment)
            if (entry.startsWith("KV_DOWNLOAD_PROGRESS=")) progressFile = entry.section(u'=', 1);
        QElapsedTimer clock;
        clock.start();
        while (!download.Ended() && clock.elapsed() < 60000) {
            const auto progress = download.Progress();
            if (progress && (seen.empty() || *progress != seen.back())) seen.push_back(*progress);
            if (progress && progress->done == 1) break;
            QThread::msleep(5);
        }
        download.Cancel();
        while (!download.Ended() && clock.elapsed() < 60000) QThread::msleep(5);
        endedAfterTheCancel = download.Ended() && (seen.empty() || seen.back().done == 1);
    };

    ASSERT_TRUE(
        downloader.Start_Downloader(marketdata::DownloaderForm::B, downloader.Portfolio_List_File("^MINE.List"), wait));
    // Ended by the cancel, long before the requests' time-out of a minute.
    EXPECT_TRUE(endedAfterTheCancel);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), (marketdata::DownloadProgress{1, 0, 3}));
    for (const marketdata::DownloadProgress& progress : seen) EXPECT_EQ(progress.total, 3);
    EXPECT_EQ(folder.readFile("DATA/Kurse/QUICK.csv"), stored + "2012/01/05,11,12,10,11.5,900\r\n");
    for (const char* symbol : {"SILENT1", "SILENT2"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
    EXPECT_EQ(QDir(kurse()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "a file left beside the prices";

    // Said when the wait is over, not a second later.
    const auto& boxes = services.boxes->boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, texts.Msg_Download_Cancelled_Header);
    EXPECT_EQ(boxes[0].prompt.toStdString(),
              (texts.Msg_Download_Cancelled_Text_01 + "1" + texts.Msg_Download_Cancelled_Text_02 + "3" +
               texts.Msg_Download_Cancelled_Text_03 + "\r\n" + texts.Msg_Download_Cancelled_Shares_Text.trimmed() +
               "\r\nSILENT1\r\nSILENT2\r\n" + texts.Msg_Download_Changed_Days_Text + "0\r\n" +
               texts.Msg_Download_Ended_At_Text + "2012/01/10 18:04")
                  .toStdString());
    EXPECT_EQ(downloader.Watched_Downloads(), 0);
    ASSERT_FALSE(progressFile.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(progressFile).path()));
}
