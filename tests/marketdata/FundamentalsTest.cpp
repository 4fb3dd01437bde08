// The fundamentals file: written from the share's own answers, read back with an industry
// that holds commas, the N/A line only for a share without a file whose answer cannot be
// read, and the file left as it was when no answer or an unreadable one comes.
#include "marketdata/PortfolioLists.h"
#include "marketdata/WebFixture.h"

using marketdata::Fundamentals;
using Result = Fundamentals::UpdateResult;
using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct FundamentalsTest : webtest::WebFixture {
    const QByteArray good = "12.5,1.03,60.00,2.1B,45.3B,\"Foo, Inc.\"\r\n";

    void setShare(const QString& symbol, const QByteArray& figures, const QString& industry) {
        service.setQuoteLine(symbol.toUpper(), "ret8j4j1n", figures);
        service.setProfilePage(symbol, CannedAnswer::html(CannedQuoteService::profilePage(industry, "Makes things.")));
    }
    QByteArray fileOf(const QString& symbol) const { return folder.readFile("DATA/FUNDAMENTAL/" + symbol + ".csv"); }
};

}  // namespace

TEST_F(FundamentalsTest, RoundTripWithAnIndustryHoldingCommas) {
    setShare("foo", good, "Tools, Hardware &amp; Accessories, Other");
    EXPECT_EQ(fundamentals.Update_Fundamental_File("foo"), Result::Written);
    EXPECT_EQ(fileOf("FOO"), "Foo Inc.,12.5,1.03,60.00,2.1B,45.3B,Tools, Hardware & Accessories, Other\r\n");
    EXPECT_EQ(fundamentals.Output_File_Path, folder.programPath() + "/DATA/FUNDAMENTAL/FOO.csv");
    EXPECT_EQ(fundamentals.Fetched_Industry, "Tools, Hardware & Accessories, Other");

    fundamentals.Load_Fundamental_File("foo");
    EXPECT_EQ(fundamentals.Fund_Name, "Foo Inc.");
    EXPECT_EQ(fundamentals.Fund_KGV, "12.5");
    EXPECT_EQ(fundamentals.Fund_EPS, "1.03");
    EXPECT_EQ(fundamentals.Fund_Target, "60.00");
    EXPECT_EQ(fundamentals.Fund_EBITA, "2.1B");
    EXPECT_EQ(fundamentals.Fund_Capitalisation, "45.3B");
    EXPECT_EQ(fundamentals.Fund_Industry, "Tools, Hardware & Accessories, Other");
}

TEST_F(FundamentalsTest, ACapitalisationWithoutBOrMIsStoredAsNA) {
    setShare("BAR", "8,0.5,9,1M,45300000,\"Bar AG\"\n", "Banks");
    fundamentals.Update_Fundamental_File("BAR");
    EXPECT_EQ(fileOf("BAR"), "Bar AG,8,0.5,9,1M,N/A,Banks\r\n");
}

TEST_F(FundamentalsTest, TheIndustryIsThisSharesOrNA) {
    // A share with an industry first, then shares whose page has none: their files never
    // get the earlier share's industry.
    setShare("FOO", good, "Semiconductors");
    fundamentals.Update_Fundamental_File("FOO");
    setShare("ETF", good, "<span>N/A</span>");
    EXPECT_EQ(fundamentals.Update_Fundamental_File("ETF"), Result::Written);
    EXPECT_EQ(fileOf("ETF"), "Foo Inc.,12.5,1.03,60.00,2.1B,45.3B,N/A\r\n");
    EXPECT_EQ(fundamentals.Fetched_Industry, "N/A");
    service.setQuoteLine("FUND", "ret8j4j1n", good);
    service.setProfilePage("FUND", CannedAnswer::html("<html>no profile</html>"));
    EXPECT_EQ(fundamentals.Update_Fundamental_File("FUND"), Result::Written);
    EXPECT_EQ(fileOf("FUND"), "Foo Inc.,12.5,1.03,60.00,2.1B,45.3B,N/A\r\n");
}

// An error page with status 200 keeps the figures stored earlier; only a share without a
// file gets the N/A line.
TEST_F(FundamentalsTest, AnAnswerThatCannotBeReadKeepsAGoodFileAndGivesANewShareTheNALine) {
    const QByteArray stored = "Old,1,2,3,4,5B,Old industry\r\n";
    folder.writeFile("DATA/FUNDAMENTAL/FOO.csv", stored);
    for (const char* symbol : {"FOO", "NEW"})
        service.setQuoteLine(symbol, "ret8j4j1n", "<html><body>Service unavailable</body></html>");
    EXPECT_EQ(fundamentals.Update_Fundamental_File("FOO"), Result::Unchanged);
    EXPECT_EQ(fileOf("FOO"), stored);
    EXPECT_EQ(fundamentals.Update_Fundamental_File("NEW"), Result::Placeholder);
    EXPECT_EQ(fileOf("NEW"), "N/A,N/A,N/A,N/A,N/A,N/A,N/A\r\n");
    EXPECT_TRUE(errorLog().contains("Update_Fundamental_File FOO"));
    EXPECT_TRUE(errorLog().contains("Update_Fundamental_File NEW"));
}

// Garbage in a quote line of six fields or more (a 12 KB name, NUL and control bytes in
// the P/E, a name that steers how it is shown: a right-to-left override that makes
// "Apple \u202Eexe.cnI" read "Apple Inc.exe", a line separator, a zero-width joiner, a
// language tag beyond the 16-bit characters) is no answer: the stored figures stay, and
// nothing is shown.
TEST_F(FundamentalsTest, GarbageInTheQuoteLineKeepsTheStoredFigures) {
    const QByteArray stored = "Old,1,2,3,4,5B,Old industry\r\n";
    folder.writeFile("DATA/FUNDAMENTAL/FOO.csv", stored);
    const QByteArray garbage[] = {
        "12.5,1.03,60.00,2.1B,45.3B,\"" + QByteArray(12 * 1024, 'X') + "\"\r\n",
        QByteArray("1\0\x01\x1b,1.03,60.00,2.1B,45.3B,\"Foo\"\r\n", 34),
        "12.5,1.03,60.00,2.1B,45.3B,\"Apple \xE2\x80\xAE"
        "exe.cnI\"\r\n",
        "12.5,1.03,60.00,2.1B,45.3B,\"Apple\xE2\x80\xA8Inc.\"\r\n",
        "12.5,1.03,60.00,2.1B,45.3B,\"Apple\xE2\x80\xA9Inc.\"\r\n",
        "12.5,1.03,60.00,2.1B,45.3B,\"App\xE2\x80\x8Dle Inc.\"\r\n",
        "12.5,1.03,60.00,2.1B,45.3B,\"Apple Inc.\xF3\xA0\x80\x81\"\r\n",
    };
    for (const QByteArray& answer : garbage) {
        setShare("FOO", answer, "Semiconductors");
        EXPECT_EQ(fundamentals.Update_Fundamental_File("FOO"), Result::Unchanged);
        EXPECT_EQ(fileOf("FOO"), stored);
        QByteArray keyLine = answer;
        keyLine.insert(keyLine.indexOf(",\""), ",5123000");
        service.setQuoteLine("FOO", "ret8j4j1a2n", keyLine);
        EXPECT_FALSE(fundamentals.Fetch_Stock_Key_Figures("FOO"));
        EXPECT_EQ(fundamentals.Key_Name, "");
        EXPECT_EQ(fundamentals.Key_PE, "");
    }
    EXPECT_TRUE(errorLog().contains("Update_Fundamental_File FOO"));
}

// No answer (empty, 404, 500, a time-out, no server) to either request: the file stays.
TEST_F(FundamentalsTest, WithoutAnAnswerTheFileStaysAsItWas) {
    const QByteArray old = "Old,1,2,3,4,5B,Old industry\r\n";
    CannedAnswer slow = CannedAnswer::text(good);
    slow.delayMs = 4000;
    const std::pair<const char*, CannedAnswer> figureAnswers[] = {
        {"empty", CannedAnswer::text("")},
        {"500", CannedAnswer::text(good, 500)},
        {"time-out", slow},
    };
    for (const auto& [what, answer] : figureAnswers) {
        folder.writeFile("DATA/FUNDAMENTAL/FOO.csv", old);
        service.setQuote("FOO", "ret8j4j1n", answer);
        EXPECT_EQ(fundamentals.Update_Fundamental_File("FOO"), Result::Unchanged) << what;
        EXPECT_EQ(fileOf("FOO"), old) << what;
        EXPECT_EQ(quotes.Txtnote, marketdata::QuoteService::kNoConnectionNote) << what;
    }
    // Figures came, the profile page did not.
    service.setQuoteLine("FOO", "ret8j4j1n", good);
    service.setProfilePage("FOO", CannedAnswer::text("", 500));
    EXPECT_EQ(fundamentals.Update_Fundamental_File("FOO"), Result::Unchanged);
    EXPECT_EQ(fileOf("FOO"), old);

    goOffline();
    EXPECT_EQ(fundamentals.Update_Fundamental_File("FOO"), Result::Unchanged);
    EXPECT_EQ(fileOf("FOO"), old);
    EXPECT_FALSE(folder.readFile("DATA/FUNDAMENTAL/BAR.csv").size());
}

TEST_F(FundamentalsTest, LoadingWithoutAFileOrWithAShortLine) {
    fundamentals.Fund_Name = fundamentals.Fund_Industry = "left from another share";
    fundamentals.Load_Fundamental_File("NONE");
    EXPECT_EQ(fundamentals.Fund_Name, "");
    EXPECT_EQ(fundamentals.Fund_Industry, "");

    folder.writeFile("DATA/FUNDAMENTAL/EMPTY.csv", "");
    fundamentals.Fund_KGV = "x";
    fundamentals.Load_Fundamental_File("empty");
    EXPECT_EQ(fundamentals.Fund_KGV, "");

    folder.writeFile("DATA/FUNDAMENTAL/SHORT.csv", "Name,12\r\n");
    fundamentals.Load_Fundamental_File("short");
    EXPECT_EQ(fundamentals.Fund_Name, "Name");
    EXPECT_EQ(fundamentals.Fund_KGV, "12");
    EXPECT_EQ(fundamentals.Fund_EPS, "");
    EXPECT_EQ(fundamentals.Fund_Industry, "");

    // A file in another letter case is found; a name that is no symbol finds nothing.
    folder.writeFile("DATA/FUNDAMENTAL/low.csv", "Low,1,2,3,4,5M,Steel\r\n");
    fundamentals.Load_Fundamental_File("LOW");
    EXPECT_EQ(fundamentals.Fund_Industry, "Steel");
    fundamentals.Load_Fundamental_File("../fundamental/low");
    EXPECT_EQ(fundamentals.Fund_Name, "");
}

TEST_F(FundamentalsTest, KeyFigures) {
    service.setQuoteLine("FOO", "ret8j4j1a2n", "12.5,1.03,60.00,2.1B,45.3B,5123000,\"Foo, Inc.\"\r\n");
    ASSERT_TRUE(fundamentals.Fetch_Stock_Key_Figures("foo"));
    EXPECT_EQ(fundamentals.Key_PE, "12.5");
    EXPECT_EQ(fundamentals.Key_Capitalisation, "45.3B");
    EXPECT_EQ(fundamentals.Key_Name, "Foo, Inc.");

    // A failed request leaves no key figures, not those of the share asked before.
    for (const CannedAnswer& answer : {CannedAnswer::text("", 500), CannedAnswer::text("N/A\r\n")}) {
        service.setQuote("BAR", "ret8j4j1a2n", answer);
        EXPECT_FALSE(fundamentals.Fetch_Stock_Key_Figures("BAR"));
        EXPECT_EQ(fundamentals.Key_Name, "");
        EXPECT_EQ(fundamentals.Key_PE, "");
    }
}

TEST_F(FundamentalsTest, CompanyProfileIsShownAsPlainTextInABox) {
    service.setProfilePage("foo", CannedAnswer::html(CannedQuoteService::profilePage("Chips", "Makes <chips> & more")));
    EXPECT_TRUE(fundamentals.Show_Company_Profile("foo"));
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "KORVALIN-VESKA");
    EXPECT_EQ(services.boxes->boxes[0].prompt, "N/A");  // markup in the summary
    EXPECT_EQ(services.boxes->boxes[0].style, platform::MsgStyleInformation);

    service.setProfilePage("foo",
                           CannedAnswer::html(CannedQuoteService::profilePage("Chips", "Makes chips &amp; more.")));
    fundamentals.Show_Company_Profile("foo");
    EXPECT_EQ(services.boxes->boxes.back().prompt, "Makes chips &amp; more.");

    service.setProfilePage("foo", CannedAnswer::html("<html>nothing</html>"));
    EXPECT_FALSE(fundamentals.Show_Company_Profile("foo"));
    EXPECT_EQ(services.boxes->boxes.size(), 2u);
}

TEST_F(FundamentalsTest, AddingAShareToAPortfolioFetchesItsKeyFiguresAndIndustry) {
    PortfolioLists lists(files, msg, texts);
    lists.Fetch_Key_Figures_Step = [this](const QString& symbol) {
        fundamentals.Fetch_Key_Figures_For_New_Stock(symbol);
    };
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "AAPL\r\n");
    lists.Load_Portfolio_File(lists.Portfolio_File_Path("^TEST"));
    service.setQuoteLine("MSFT", "ret8j4j1a2n", "30,2,40,5B,300B,1000,\"Microsoft\"\r\n");
    service.setProfilePage("MSFT", CannedAnswer::html(CannedQuoteService::profilePage("Software", "x")));
    ASSERT_TRUE(lists.Add_Stock_To_Portfolio("MSFT", "^TEST"));
    EXPECT_EQ(server.targets(), (QByteArrayList{"/d/quotes.csv?s=MSFT&d=t&f=ret8j4j1a2n", "/q/pr?s=MSFT"}));
    EXPECT_EQ(fundamentals.Key_Name, "Microsoft");
    EXPECT_EQ(fundamentals.Fetched_Industry, "Software");
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^TEST.List"), "AAPL\r\nMSFT\r\n");
}
