// Every request of the quote service and the maker's site against the local server: the
// exact path and query, what each requester leaves, and the failures (no answer, a
// time-out, a 500, an answer that cannot be read).
#include <QElapsedTimer>
#include <functional>

#include "marketdata/RealtimeSingleStock.h"
#include "marketdata/WebFixture.h"

using marketdata::QuoteService;
using testsupport::CannedAnswer;

namespace {

// The fixture's members used here include the requesters quotes and fundamentals, the canned
// service, and the server that records each request's target. They also include the client's HTTP
// settings and the error log.
struct QuoteRequestsTest : webtest::WebFixture {};

}  // namespace

TEST_F(QuoteRequestsTest, EveryRequestHasItsExactPathAndQuery) {
    // The range holds texts that go into the query unchanged, in order a to f. That is why b=05
    // keeps its leading zero.
    const marketdata::HistoryPageRange range{"00", "05", "2012", "00", "10", "2012"};
    // Quote symbols are upper-cased and percent-encoded, with ^ written as %5E. Profile and
    // industry pages keep the symbol's case. The index page adds ^ but keeps the case, and adds c
    // only for a page other than 0. A lookup is trimmed, and its spaces, & and + are encoded.
    const std::pair<std::function<void()>, QByteArrayList> cases[] = {
        {[&] { quotes.Fetch_Quick_Quote("^gdaxi"); }, {"/d/quotes.csv?s=%5EGDAXI&d=t&f=l1c1p2"}},
        {[&] { quotes.Fetch_RT_Quote_Single("sap.de"); }, {"/d/quotes.csv?s=SAP.DE&d=t&f=t1l1c1p2b3b2ovmnt7"}},
        {[&] { quotes.Fetch_RT_Quote_Row("AAPL", 0); }, {"/d/quotes.csv?s=AAPL&d=t&f=k1nb3b2k2"}},
        {[&] { fundamentals.Fetch_Stock_Key_Figures("aapl"); }, {"/d/quotes.csv?s=AAPL&d=t&f=ret8j4j1a2n"}},
        {[&] { fundamentals.Fetch_Industry("brk-b"); }, {"/q/pr?s=brk-b"}},
        {[&] { fundamentals.Show_Company_Profile("Brk-B"); }, {"/q/pr?s=Brk-B"}},
        {[&] { quotes.Lookup_Symbol_Online("  sap se & co+1 "); }, {"/lookup?s=sap%20se%20%26%20co%2B1&t=S&m=US"}},
        {[&] { quotes.Fetch_Index_Members_Page("GDAXI", 0); }, {"/q/cp?s=%5EGDAXI"}},
        {[&] { quotes.Fetch_Index_Members_Page("dji", 2); }, {"/q/cp?s=%5Edji&c=2"}},
        {[&] { quotes.Fetch_History_Page_Text("aapl", range); },
         {"/q/hp?s=AAPL&a=00&b=05&c=2012&d=00&e=10&f=2012&g=d"}},
        {[&] { quotes.Download_Report_Template(); }, {"/KVESKA_DOWNLOAD/Addons/TEMPLATE_AKTIEN_AUSWERTUNG.htm"}},
        {[&] { quotes.Fetch_Server_Version_Page(); }, {"/KVESKA_DOWNLOAD/KVESKA_Update_Checker.htm"}},
    };
    for (const auto& [request, targets] : cases) {
        server.clearRequests();
        request();
        // The targets are compared as a whole list, so an extra or repeated request also fails the
        // case.
        EXPECT_EQ(server.targets(), targets) << targets.value(0).toStdString();
    }
    // The price downloader's history address and the setup the browser opens.
    const auto addresses = quotes.Addresses();
    // Months count from zero while days do not. January 1900 gives a=00 and b=1, and 13 December
    // 2026 gives d=11 and e=13; the symbol is upper-cased.
    EXPECT_EQ(marketdata::History_CSV_Url(addresses, "aapl", QDate(1900, 1, 1), QDate(2026, 12, 13)).toString(),
              server.baseAddress() + "/table.csv?s=AAPL&a=00&b=1&c=1900&d=11&e=13&f=2026&g=d&ignore=.csv");
    EXPECT_EQ(marketdata::Maker_Site_Url(settings, marketdata::kUpdateSetupPath).toString(),
              server.baseAddress() + "/KVESKA_DOWNLOAD/KVESKA_Update_Setup.exe");
}

TEST_F(QuoteRequestsTest, TheUpdateRequestAsksFiguresThenTheProfileOfTheShare) {
    // The first call gets no readable line for AAPL, and its first request is the figures request.
    fundamentals.Update_Fundamental_File("aapl");
    EXPECT_EQ(server.targets().value(0), "/d/quotes.csv?s=AAPL&d=t&f=ret8j4j1n");
    service.setQuoteLine("AAPL", "ret8j4j1n", "12.5,1.03,60.00,2.1B,45.3B,\"Apple\"\r\n");
    server.clearRequests();
    fundamentals.Update_Fundamental_File("aapl");
    // Once the figures can be read, the profile page is also asked, with the symbol in the case it
    // was given.
    EXPECT_EQ(server.targets(), (QByteArrayList{"/d/quotes.csv?s=AAPL&d=t&f=ret8j4j1n", "/q/pr?s=aapl"}));
}

TEST_F(QuoteRequestsTest, NamesThatAreNoSymbolsAreNeverSent) {
    // A path with dots and slashes, a backslash, a question mark and an empty name are tried in
    // turn. For each, every requester ends with the no-connection note and the file update reports
    // Unchanged.
    for (const QString& symbol :
         {QStringLiteral("../etc"), QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("x?y"), QString()}) {
        quotes.Fetch_Quick_Quote(symbol);
        fundamentals.Fetch_Industry(symbol);
        fundamentals.Fetch_Stock_Key_Figures(symbol);
        EXPECT_EQ(fundamentals.Update_Fundamental_File(symbol), marketdata::Fundamentals::UpdateResult::Unchanged);
        EXPECT_EQ(quotes.Txtnote, QuoteService::kNoConnectionNote);
    }
    // The single check of requests() at the end shows that no name from the whole test, including
    // a lookup of blanks, reached the server.
    quotes.Fetch_Index_Members_Page("../x", 0);
    quotes.Lookup_Symbol_Online("   ");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(QuoteRequestsTest, AddressSettingsFallBackToTheService) {
    // The fallback is used for empty or blank text, any scheme other than http or https, an
    // address without a host, and an address with a query.
    for (const QString& text :
         {QString(), QStringLiteral("  "), QStringLiteral("ftp://example.org"), QStringLiteral("javascript:alert(1)"),
          QStringLiteral("http://"), QStringLiteral("https://x.example/?q=1")})
        EXPECT_EQ(marketdata::baseAddressOr(text, "https://fallback.example"), "https://fallback.example")
            << text.toStdString();
    // A valid address is trimmed and loses its trailing slash.
    EXPECT_EQ(marketdata::baseAddressOr(" http://127.0.0.1:8080/quotes/ ", "x"), "http://127.0.0.1:8080/quotes");

    // A settings file with no entries makes Read use the built-in addresses for quotes, pages and
    // history.
    platform::SettingsStore empty(folder.configPath() + "/empty.conf");
    ProgramSettings fresh(empty, files);
    const auto addresses = marketdata::QuoteAddresses::Read(fresh);
    EXPECT_EQ(addresses.quotes, "https://download.finance.yahoo.com");
    EXPECT_EQ(addresses.pages, "https://finance.yahoo.com");
    EXPECT_EQ(addresses.history, "https://ichart.finance.yahoo.com");
}

TEST_F(QuoteRequestsTest, QuickQuote) {
    // The line is registered under the upper-cased symbol, so the lower-case request can only get
    // it if the symbol is upper-cased.
    service.setQuoteLine("SAP.DE", "l1c1p2", "25.80,\"+0.20\",\"+0.78%\"\r\n");
    quotes.Fetch_Quick_Quote("sap.de");
    EXPECT_EQ(quotes.Quick_Last, "25.80");
    EXPECT_EQ(quotes.Quick_Change, "+0.20");
    EXPECT_EQ(quotes.Quick_Pct_Change, "+0.78%");
    EXPECT_TRUE(quotes.Txtnote.isEmpty());
}

// An empty answer, a 500 and a time-out are no answer: the quick quote's texts empty, the
// note untouched, the request's failure in the error log.
TEST_F(QuoteRequestsTest, QuickQuoteWithoutAnAnswer) {
    // A good answer delayed by 4000 ms. The elapsed-time check below shows that the client gives
    // up before the answer comes.
    CannedAnswer slow = CannedAnswer::text("25.80,\"+0.20\",\"+0.78%\"\r\n");
    slow.delayMs = 4000;
    const std::pair<const char*, CannedAnswer> cases[] = {
        {"empty", CannedAnswer::text("")},
        {"500", CannedAnswer::text("25.80,\"+0.20\",\"+0.78%\"\r\n", 500)},
        {"time-out", slow},
    };
    for (const auto& [what, answer] : cases) {
        // The texts start as "old", so the checks show that a failure empties them rather than
        // leaving the earlier values.
        quotes.Quick_Last = quotes.Quick_Change = quotes.Quick_Pct_Change = "old";
        service.setQuote("SAP.DE", "l1c1p2", answer);
        QElapsedTimer timer;
        timer.start();
        quotes.Fetch_Quick_Quote("SAP.DE");
        EXPECT_LT(timer.elapsed(), 3500) << what;
        EXPECT_EQ(quotes.Quick_Last, "") << what;
        EXPECT_EQ(quotes.Quick_Change, "") << what;
        EXPECT_EQ(quotes.Quick_Pct_Change, "") << what;
        EXPECT_TRUE(quotes.Txtnote.isEmpty()) << what;
    }
    const QString log = errorLog();
    EXPECT_TRUE(log.contains("35754")) << log.toStdString();  // the 500
    EXPECT_TRUE(log.contains("35761")) << log.toStdString();  // the time-out
}

TEST_F(QuoteRequestsTest, RealtimeQuoteOfOneShare) {
    service.setQuoteLine("FOO", "t1l1c1p2b3b2ovmnt7",
                         "\"4:00pm\",25.80,+0.20,\"+0.78%\",25.79,25.81,25.60,1234500,\"25.50 - 26.10\","
                         "\"Foo, Inc.\",\"&nbsp;+-=+&nbsp;\"\r\n");
    quotes.Fetch_RT_Quote_Single("FOO");
    EXPECT_EQ(quotes.RT_Name, "Foo, Inc.");
    EXPECT_EQ(quotes.RT_Bid, "25.79");
    EXPECT_EQ(quotes.RT_Ask, "25.81");
    EXPECT_EQ(quotes.RT_Day_Range, "25.50 - 26.10");

    // Something unreadable is logged (and gives no value, see below).
    service.setQuote("FOO", "t1l1c1p2b3b2ovmnt7", CannedAnswer::text("N/A\r\n"));
    EXPECT_FALSE(quotes.Fetch_RT_Quote_Single("FOO"));
    EXPECT_TRUE(errorLog().contains("Fetch_RT_Quote_Single FOO"));
}

// Every reader of a quote gets no value from a failed request, never the quote of the
// share asked before it: no answer (time-out, server error, empty) and an answer that
// cannot be read (an error page with status 200).
TEST_F(QuoteRequestsTest, AFailedQuoteGivesNoValueNeverTheOneOfTheShareBefore) {
    // codes is the code list this reader asks for, and goodLine is an answer it can read.
    struct Reader {
        const char* name;
        QByteArray codes;
        QByteArray goodLine;
        std::function<QString(const QString& symbol)> read;  // "" for no value
    };
    const Reader readers[] = {
        {"quick quote", "l1c1p2", "45.23,+0.50,\"+1.12%\"\r\n",
         [this](const QString& symbol) {
             quotes.Fetch_Quick_Quote(symbol);
             return quotes.Quick_Last + quotes.Quick_Change + quotes.Quick_Pct_Change;
         }},
        {"realtime quote", "t1l1c1p2b3b2ovmnt7",
         "\"4:00pm\",45.23,+0.50,\"+1.12%\",45.2,45.3,44.9,1000,\"44.5 - 46.0\",\"Microsoft\",\"\"\r\n",
         [this](const QString& symbol) {
             quotes.Fetch_RT_Quote_Single(symbol);
             const marketdata::SingleStockDisplay d = marketdata::Single_Stock_Display(quotes, symbol);
             // flat requires a candle: a missing candle counts as not flat and adds "candle".
             // After a failure, the display must therefore hold a candle with a zero body and a
             // shadow whose two ends are equal.
             const bool flat = d.candle && d.candle->bodyHeight == 0.0f &&
                               d.candle->upperShadowBottom == d.candle->upperShadowTop;
             return quotes.RT_Time + quotes.RT_Last + quotes.RT_Change + quotes.RT_Pct_Change + quotes.RT_Bid +
                    quotes.RT_Ask + quotes.RT_Open + quotes.RT_Volume + quotes.RT_Day_Range + quotes.RT_Name +
                    quotes.RT_Ticker_Trend + (flat ? "" : "candle");
         }},
        {"board row", "k1nb3b2k2", "\"4:00pm - <b>45.23</b>\",\"Microsoft\",45.2,45.3,\"+0.50 - +1.12%\"\r\n",
         [this](const QString& symbol) {
             const marketdata::RealtimeRowUpdate update = quotes.Fetch_RT_Quote_Row(symbol, 0xFFFFFF);
             // Only update.read decides whether any text comes back, so values left in update.row
             // after a failure are ignored.
             return update.read ? update.row.last + update.row.name : QString();
         }},
        {"key figures", "ret8j4j1a2n", "30.1,1.5,50,10B,300B,1000,\"Microsoft\"\r\n",
         [this](const QString& symbol) {
             fundamentals.Fetch_Stock_Key_Figures(symbol);
             return fundamentals.Key_PE + fundamentals.Key_EPS + fundamentals.Key_Target + fundamentals.Key_EBITDA +
                    fundamentals.Key_Capitalisation + fundamentals.Key_Name;
         }},
    };
    const std::pair<const char*, CannedAnswer> failures[] = {
        {"time-out", CannedAnswer::silence()},
        {"server error", CannedAnswer::text("45.23,+0.50,\"+1.12%\"\r\n", 500)},
        {"empty", CannedAnswer::text("")},
        {"error page", CannedAnswer::html("<html><body>Sorry, an error occurred.</body></html>")},
    };
    // The readable share is read first, so the requester holds a full quote. The failing share
    // must then give an empty text, which shows nothing carried over from the share before it.
    for (const Reader& reader : readers)
        for (const auto& [failure, answer] : failures) {
            service.setQuoteLine("MSFT", reader.codes, reader.goodLine);
            // A short time-out only where no answer comes; an answer gets time on a busy machine.
            client.setSettings(platform::HttpSettings{20000, 1 << 20, 5});
            ASSERT_FALSE(reader.read("MSFT").isEmpty()) << reader.name;
            service.setQuote("ERR", reader.codes, answer);
            // Only the silent canned answer gets the 300 ms limit. The size limit stays at 1 << 20
            // = 1048576 bytes in both settings.
            client.setSettings(platform::HttpSettings{answer.neverAnswer ? 300 : 20000, 1 << 20, 5});
            EXPECT_EQ(reader.read("ERR"), "") << reader.name << ", " << failure;
        }
}

TEST_F(QuoteRequestsTest, RealtimeRowColours) {
    constexpr int base = 0xE0E0E0;
    struct Case {
        const char* last;
        const char* bid;
        const char* ask;
        const char* change;
        int lastColour, changeColour, bidColour, askColour;
    };
    // The sign of the percentage after " - " sets the colour of last and change: negative gives
    // the fall colour, positive the rise colour, and 0.00% or an empty change keep base. Of bid
    // and ask, the one nearer to last is marked. Last 11 is 1 from bid 10 and 3 from ask 14, so
    // the bid is marked; with bid 10 and ask 12 both are 1 away, so neither is. An N/A on either
    // side marks neither.
    const Case cases[] = {
        {"11", "10", "12", "N/A - -0.50%", marketdata::kFallColour, marketdata::kFallColour, base, base},
        {"11", "10", "12", "N/A - 0.00%", base, base, base, base},
        {"11", "10", "14", "+0.20 - +1.23%", marketdata::kRiseColour, marketdata::kRiseColour,
         marketdata::kNearerQuoteColour, base},
        {"13", "10", "14", "-0.20 - -1.23%", marketdata::kFallColour, marketdata::kFallColour, base,
         marketdata::kNearerQuoteColour},
        {"11", "N/A", "14", "+0.20 - +1.23%", marketdata::kRiseColour, marketdata::kRiseColour, base, base},
        {"N/A", "10", "14", "N/A - +1.23%", base, marketdata::kRiseColour, base, base},
        {"11", "10", "12", "", base, base, base, base},
    };
    for (const Case& c : cases) {
        marketdata::RealtimeRowUpdate update;
        update.row.last = c.last;
        update.row.bid = c.bid;
        update.row.ask = c.ask;
        update.row.change = c.change;
        marketdata::Colour_Realtime_Row(update, base);
        EXPECT_EQ(update.lastColour, c.lastColour) << c.change;
        EXPECT_EQ(update.changeColour, c.changeColour) << c.change;
        EXPECT_EQ(update.bidColour, c.bidColour) << c.last << c.bid << c.ask;
        EXPECT_EQ(update.askColour, c.askColour) << c.last << c.bid << c.ask;
        // lastIsNotAvailable is true exactly when the last price is N/A.
        EXPECT_EQ(update.lastIsNotAvailable, QString(c.last) == "N/A");
    }
}

TEST_F(QuoteRequestsTest, RealtimeRow) {
    service.setQuoteLine("FOO", "k1nb3b2k2", "\"4:00pm - <b>11</b>\",\"Foo, Inc.\",10,14,\"N/A - +1.23%\"\r\n");
    // Last 11 is nearer to bid 10 than to ask 14, so the bid gets the nearer-quote colour.
    const auto update = quotes.Fetch_RT_Quote_Row("FOO", 0);
    EXPECT_FALSE(update.noInternet);
    ASSERT_TRUE(update.read);
    EXPECT_EQ(update.row.time, "4:00pm");
    EXPECT_EQ(update.row.name, "Foo, Inc.");
    EXPECT_EQ(update.row.bid, "10");
    EXPECT_EQ(update.bidColour, marketdata::kNearerQuoteColour);

    // A row without a realtime price reached the service but cannot be read. It is not a missing
    // connection, and it is logged with the routine and the share.
    service.setQuoteLine("FOO", "k1nb3b2k2", "\"N/A\",\"Foo\",N/A,N/A,\"N/A - N/A\"\r\n");
    const auto unreadable = quotes.Fetch_RT_Quote_Row("FOO", 0);
    EXPECT_FALSE(unreadable.noInternet);
    EXPECT_FALSE(unreadable.read);
    EXPECT_TRUE(errorLog().contains("Fetch_RT_Quote_Row FOO"));

    // An error status keeps its code in the failure instead of counting as no connection.
    service.setQuote("FOO", "k1nb3b2k2", CannedAnswer::text("", 503));
    const auto errorAnswer = quotes.Fetch_RT_Quote_Row("FOO", 0);
    EXPECT_FALSE(errorAnswer.noInternet);
    EXPECT_EQ(errorAnswer.failure.kind, marketdata::ShareAnswerFailure::Kind::ErrorStatus);
    EXPECT_EQ(errorAnswer.failure.status, 503);
}

// What a row request met when the service gave the share no quote, told apart: an error
// status, nothing for the share (an empty answer, a connection closed unanswered or before
// its answer came whole), an answer no quote is (over the size cap), and a service that gave
// no answer at all (a time-out, no connection). Only the last is no connection, and only it
// keeps the service from being asked for the next share in the same user action (one
// share's error answer was said as a missing connection, and a closed connection left every
// share after it unasked). Each failure is in the error log with its share.
TEST_F(QuoteRequestsTest, AShareTheServiceAnswersWithAnErrorOrNothingIsNoMissingConnection) {
    using Kind = marketdata::ShareAnswerFailure::Kind;
    // A readable row, which the cut answer below breaks off after 5.
    const QByteArray line = "\"4:00pm - <b>11</b>\",\"Err\",10,14,\"N/A - +1.23%\"\r\n";
    CannedAnswer dropped;
    dropped.dropConnection = true;
    // Per case: the expected failure kind and status, unreadable, silent (noInternet and
    // Last_Request_Unanswered), timedOut (serviceDidNotAnswer), and a text that the log must gain.
    const struct {
        const char* what;
        CannedAnswer answer;
        Kind kind;
        int status;
        bool unreadable, silent, timedOut;
        const char* logged;
    } cases[] = {
        {"error status with a body", CannedAnswer::text("Internal error", 500), Kind::ErrorStatus, 500, false, false,
         false, "/d/quotes.csv (ERR): "},
        {"error status, empty", CannedAnswer::text("", 503), Kind::ErrorStatus, 503, false, false, false,
         "/d/quotes.csv (ERR): "},
        {"empty answer", CannedAnswer::text(""), Kind::NoAnswer, 0, false, false, false, "(ERR): the answer is empty"},
        {"connection closed unanswered", dropped, Kind::NoAnswer, 0, false, false, false, "/d/quotes.csv (ERR): "},
        {"connection closed before the answer came whole", CannedAnswer::cutHtml(line, 5), Kind::NoAnswer, 0, false,
         false, false, "(ERR): answer refused: it did not come whole"},
        {"an answer over the size cap", CannedAnswer::text(QByteArray(5000, 'x')), Kind::None, 0, true, false, false,
         "(ERR): answer refused: the answer exceeds 1000 bytes"},
        {"time-out", CannedAnswer::silence(), Kind::None, 0, false, true, true, "(ERR): no complete answer"},
    };
    service.setQuoteLine("MSFT", "k1nb3b2k2", "\"4:00pm - <b>45</b>\",\"Microsoft\",44,46,\"N/A - +1.00%\"\r\n");
    for (const auto& c : cases) {
        service.setQuote("ERR", "k1nb3b2k2", c.answer);
        // A short time-out only where no answer comes; an answer gets time on a busy machine.
        client.setSettings(platform::HttpSettings{c.timedOut ? 300 : 20000, 1000, 5});
        server.clearRequests();
        // The log's size before the request, so that only the text this request adds is searched.
        const qsizetype logged = errorLog().size();
        const platform::MessageBoxService::Action action(msg);
        const marketdata::RealtimeRowUpdate err = quotes.Fetch_RT_Quote_Row("ERR", 0);
        EXPECT_FALSE(err.read) << c.what;
        EXPECT_FALSE(err.cancelled) << c.what;
        EXPECT_EQ(err.failure.kind, c.kind) << c.what;
        EXPECT_EQ(err.failure.status, c.status) << c.what;
        EXPECT_EQ(err.unreadable, c.unreadable) << c.what;
        EXPECT_EQ(err.noInternet, c.silent) << c.what;
        EXPECT_EQ(err.serviceDidNotAnswer, c.timedOut) << c.what;
        EXPECT_EQ(quotes.Last_Request_Unanswered(), c.silent) << c.what;
        EXPECT_TRUE(quotes.Txtnote.isEmpty()) << c.what;
        EXPECT_TRUE(errorLog().mid(logged).contains(c.logged)) << c.what << ": " << errorLog().toStdString();
        // The next share of the same action: asked and read while the service is there.
        const marketdata::RealtimeRowUpdate next = quotes.Fetch_RT_Quote_Row("MSFT", 0);
        EXPECT_EQ(next.read, !c.silent) << c.what;
        EXPECT_EQ(next.noInternet, c.silent) << c.what;
        EXPECT_EQ(server.targets().count("/d/quotes.csv?s=MSFT&d=t&f=k1nb3b2k2"), c.silent ? 0 : 1) << c.what;
    }
    // No connection: the service cannot be reached at all.
    goOffline();
    // When offline, only noInternet is set. There is no failure and no service time-out, yet the
    // request counts as unanswered.
    const marketdata::RealtimeRowUpdate offline = quotes.Fetch_RT_Quote_Row("ERR", 0);
    EXPECT_TRUE(offline.noInternet);
    EXPECT_FALSE(offline.serviceDidNotAnswer);
    EXPECT_FALSE(offline.failure);
    EXPECT_TRUE(quotes.Last_Request_Unanswered());
}

TEST_F(QuoteRequestsTest, SymbolLookup) {
    // The lookup trims " sap " to "sap" to match the registered page. The page lists one hit with
    // the given symbol and name.
    service.setLookupPage("sap", CannedAnswer::html(testsupport::CannedQuoteService::lookupPage("SAP.DE", "SAP SE")));
    quotes.Lookup_Symbol_Online(" sap ");
    EXPECT_EQ(quotes.Lookup_Symbol, "SAP.DE");
    EXPECT_EQ(quotes.Lookup_Name, "SAP SE");

    // A hit with markup, or one that is no safe name, is no hit.
    for (const char* symbol : {"<b>X</b>", "../../x"}) {
        quotes.Lookup_Symbol.clear();
        service.setLookupPage("x", CannedAnswer::html(testsupport::CannedQuoteService::lookupPage(symbol, "Evil")));
        quotes.Lookup_Symbol_Online("x");
        EXPECT_EQ(quotes.Lookup_Symbol, "") << symbol;
    }

    quotes.Lookup_Symbol.clear();
    // A page without results came as an answer. It is logged but gives no no-connection note.
    service.setLookupPage("none", CannedAnswer::html("<html>No results</html>"));
    quotes.Lookup_Symbol_Online("none");
    EXPECT_EQ(quotes.Lookup_Symbol, "");
    EXPECT_TRUE(quotes.Txtnote.isEmpty());
    EXPECT_TRUE(errorLog().contains("Lookup_Symbol_Online none"));

    // No page is registered for this name, so the answer counts as none and the note is set.
    quotes.Lookup_Symbol_Online("unknown");  // 404: no answer
    EXPECT_EQ(quotes.Txtnote, QuoteService::kNoConnectionNote);
}

TEST_F(QuoteRequestsTest, ReportTemplate) {
    service.setMakerPage(marketdata::kReportTemplatePath, CannedAnswer::html("<html>{NAME}</html>"));
    quotes.Download_Report_Template();
    EXPECT_EQ(quotes.Report_Template_Text, "<html>{NAME}</html>");
    EXPECT_TRUE(quotes.Txtnote.isEmpty());
    // An answer the caller's reading does not take, and a page of blanks, are answers that
    // could not be read: logged, and no text.
    const auto isTemplate = [](const QString& answer) { return answer.contains("{NAME}"); };
    for (const QByteArray& page :
         {QByteArray("<html><body>Service Unavailable</body></html>"), QByteArray("  \r\n ")}) {
        service.setMakerPage(marketdata::kReportTemplatePath, CannedAnswer::html(page));
        quotes.Download_Report_Template(isTemplate);
        EXPECT_EQ(quotes.Report_Template_Text, "") << page.toStdString();
        EXPECT_EQ(quotes.Last_Request_Failure().kind, marketdata::RequestFailure::Kind::Unreadable)
            << page.toStdString();
    }
    EXPECT_TRUE(errorLog().contains("Download_Report_Template report template: answer could not be read"));
    service.setMakerPage(marketdata::kReportTemplatePath, CannedAnswer::html("<html>{NAME}</html>"));
    // A good page again gives kind None, so the failure kind belongs to the latest request only.
    quotes.Download_Report_Template(isTemplate);
    EXPECT_EQ(quotes.Report_Template_Text, "<html>{NAME}</html>");
    EXPECT_EQ(quotes.Last_Request_Failure().kind, marketdata::RequestFailure::Kind::None);
    // A 500 counts as no answer: there is no template text and the note is set.
    service.setMakerPage(marketdata::kReportTemplatePath, CannedAnswer::text("", 500));
    quotes.Download_Report_Template();
    EXPECT_EQ(quotes.Report_Template_Text, "");
    EXPECT_EQ(quotes.Txtnote, QuoteService::kNoConnectionNote);
}

TEST_F(QuoteRequestsTest, OfflineEveryRequestEndsWithTheNote) {
    goOffline();
    QElapsedTimer timer;
    timer.start();
    quotes.Lookup_Symbol_Online("sap");
    EXPECT_EQ(quotes.Txtnote, QuoteService::kNoConnectionNote);
    EXPECT_FALSE(fundamentals.Fetch_Stock_Key_Figures("AAPL"));
    EXPECT_EQ(quotes.Txtnote, QuoteService::kNoConnectionNote);
    EXPECT_EQ(fundamentals.Fetch_Industry("AAPL"), marketdata::Fundamentals::IndustryResult::NoAnswer);
    EXPECT_FALSE(fundamentals.Show_Company_Profile("AAPL"));
    // No message box is shown while offline, not even for the company profile.
    EXPECT_TRUE(services.boxes->boxes.empty());
    EXPECT_LT(timer.elapsed(), 3000);
}

// Each requester whose answer holds a name refused for its characters (the single-share
// quote, a realtime row, the key figures, the search's hit) logs it with the character as
// its code point and reports the share, so the program can say it; an answer that cannot
// be read for another reason is only logged, as before.
TEST_F(QuoteRequestsTest, AnAnswerRefusedForItsNameIsLoggedAndReportedWithItsShare) {
    QStringList reported;
    // The callback receives the share of each answer refused for its name.
    quotes.Set_Refused_Answer_Report([&](const QString& share) { reported.append(share); });
    // The UTF-8 bytes of a quoted name that holds the right-to-left override U+202E.
    const QByteArray name =
        "\"Apple \xE2\x80\xAE"
        "exe.cnI\"";
    service.setQuoteLine(
        "AAPL", "t1l1c1p2b3b2ovmnt7",
        "\"4:00pm\",25.80,+0.20,\"+0.78%\",25.79,25.81,25.60,1234500,\"25.50 - 26.10\"," + name + ",\"&nbsp;\"\r\n");
    service.setQuoteLine("AAPL", "k1nb3b2k2", "\"4:00pm - <b>11</b>\"," + name + ",10,14,\"N/A - +1.23%\"\r\n");
    service.setQuoteLine("AAPL", "ret8j4j1a2n", "17.5,5.1,150,9.1B,170B,1200000," + name + "\r\n");
    service.setLookupPage("apple", CannedAnswer::html(testsupport::CannedQuoteService::lookupPage(
                                       "AAPL", QString::fromUtf8("Apple \xE2\x80\xAE"
                                                                 "exe.cnI"))));
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"Fetch_RT_Quote_Single", [&] { EXPECT_FALSE(quotes.Fetch_RT_Quote_Single("AAPL")); }},
        {"Fetch_RT_Quote_Row", [&] { EXPECT_FALSE(quotes.Fetch_RT_Quote_Row("AAPL", 0).read); }},
        {"Fetch_Stock_Key_Figures", [&] { EXPECT_FALSE(fundamentals.Fetch_Stock_Key_Figures("AAPL")); }},
        {"Lookup_Symbol_Online",
         [&] {
             quotes.Lookup_Symbol.clear();
             quotes.Lookup_Symbol_Online("apple");
             EXPECT_EQ(quotes.Lookup_Symbol, "AAPL");
             EXPECT_EQ(quotes.Lookup_Name, "");
         }},
    };
    for (const auto& [routine, request] : requests) {
        reported.clear();
        request();
        // Each request must report the share exactly once, set Last_Answer_Refused, and log its
        // routine with the share and "answer refused".
        EXPECT_EQ(reported, QStringList{"AAPL"}) << routine;
        EXPECT_TRUE(quotes.Last_Answer_Refused()) << routine;
        EXPECT_TRUE(errorLog().contains(QStringLiteral("%1 AAPL: answer refused").arg(QLatin1String(routine))))
            << routine << errorLog().toStdString();
    }
    // The log writes the character as its code point and never holds the character itself.
    EXPECT_TRUE(errorLog().contains("Apple U+202Eexe.cnI")) << errorLog().toStdString();
    EXPECT_FALSE(errorLog().contains(QChar(0x202E)));

    // Unreadable for another reason: logged, not reported; the next request forgets the refusal.
    reported.clear();
    // A row without a realtime price is not reported, and Last_Answer_Refused turns false again.
    service.setQuoteLine("AAPL", "k1nb3b2k2", "\"N/A\",\"Foo\",N/A,N/A,\"N/A - N/A\"\r\n");
    EXPECT_FALSE(quotes.Fetch_RT_Quote_Row("AAPL", 0).read);
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_FALSE(quotes.Last_Answer_Refused());
}
