// The search dialog's search: by company name (the lookup page of the local quote
// service), by symbol (a price file) and by sector text (the sector lists).
#include "marketdata/PortfolioLists.h"
#include "marketdata/ShareSearch.h"
#include "marketdata/ListFiles.h"
#include "marketdata/WebFixture.h"
#include "shell/PortfolioTree.h"
#include "shell/WebAnswerMessages.h"

using marketdata::SearchCriterion;
using marketdata::ShareSearch;
using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct RecordingHost : marketdata::ShareSearchHost {
    void Show_Share(const QString& symbol) override { shown.append(symbol); }
    void Close_Search_Dialog() override { ++closed; }
    bool Select_Portfolio_Tree_Path(const QString& fullPath) override {
        selected.append(fullPath);
        return treePaths.contains(fullPath);
    }
    QStringList shown, selected, treePaths;
    int closed = 0;
};

// The main window as the portfolio table sees it: the node the search selected.
struct SelectedNodeView : PortfolioListsView {
    explicit SelectedNodeView(const RecordingHost& host) : host_(host) {}
    QString Selected_Portfolio_Node_Path() override { return host_.selected.value(host_.selected.size() - 1); }
    const RecordingHost& host_;
};

struct ShareSearchTest : webtest::WebFixture {
    PortfolioLists portfolios{files, msg, texts};
    PortfolioTree tree{files, [this](const QString& path) { return marketdata::readListFile(files, path); }};
    ShareSearch search{{files, msg, texts, quotes, fundamentals, portfolios, tree}};
    RecordingHost host;
    SelectedNodeView view{host};

    ShareSearchTest() {
        search.setHost(&host);
        portfolios.setView(&view);
    }
    const auto& boxes() const { return services.boxes->boxes; }
};

}  // namespace

TEST_F(ShareSearchTest, ByCompanyNameTheFirstHitIsShown) {
    service.setLookupPage("SAP", CannedAnswer::html(CannedQuoteService::lookupPage("SAP.DE", "SAP SE")));
    folder.writeFile("DATA/FUNDAMENTAL/SAP.DE.csv", "SAP SE,17,5,150,9B,170B,Software\r\n");
    EXPECT_EQ(search.Search(SearchCriterion::CompanyName, "sap"), ShareSearch::Outcome::Shown);
    EXPECT_EQ(host.shown, QStringList{"SAP.DE"});
    EXPECT_EQ(fundamentals.Fund_Name, "SAP SE");

    // A later search without a hit says so and shows nothing of the earlier share.
    service.setLookupPage("PROCTER & GAMBLE", CannedAnswer::html(CannedQuoteService::lookupPageWithoutHit()));
    EXPECT_EQ(search.Search(SearchCriterion::CompanyName, "Procter & Gamble"), ShareSearch::Outcome::NotFound);
    EXPECT_EQ(server.targets().back(), "/lookup?s=PROCTER%20%26%20GAMBLE&t=S&m=US");
    EXPECT_EQ(host.shown.size(), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Searchtext_Not_Found_Header);
    EXPECT_EQ(boxes()[0].prompt, texts.Msg_Searchtext_Not_Found_Text_01);
}

// The search by company name against a lookup service that fails in each way a service
// fails: one message saying what happened, naming the service and the search, in German and
// in English; "not found" only for a page the service answered without a hit. Before, every
// failure was said as "Zu diesem Unternehmensnamen wurde keine Aktie gefunden", after the
// time-out's own message for a silent service.
TEST_F(ShareSearchTest, ACompanyNameSearchSaysWhatTheServiceMetInOneMessage) {
    quotes.Name_Waits_With(texts);
    Say_No_Answers_Of(client, msg, texts);
    for (const char* language : {"Language_GER.txt", "Language_ENG.txt"}) {
        texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/" + language);
        texts.Load_Other_Texts(testsupport::shippedDataPath() + "/Localization/" + language);
        for (const testsupport::FailingService& c :
             testsupport::failingServices(CannedAnswer::html("<html><body>Wartungsarbeiten</body></html>"))) {
            SCOPED_TRACE(std::string(language) + ": " + c.what);
            failAs(c);
            service.setLookupPage("APPLE", c.answer);
            services.boxes->boxes.clear();
            EXPECT_EQ(search.Search(SearchCriterion::CompanyName, "Apple"), ShareSearch::Outcome::ServiceFailed);
            ASSERT_EQ(boxes().size(), 1u);
            const testsupport::SaidBox said =
                testsupport::failureSaid(c, texts, "127.0.0.1", texts.Txt_Asking_Search + "APPLE");
            EXPECT_EQ(boxes()[0].title, said.title);
            EXPECT_EQ(boxes()[0].prompt, said.prompt);
            EXPECT_TRUE(host.shown.isEmpty());
        }
        // A page the service answered without a hit: not found.
        service.pointSettingsAt(store);
        service.setLookupPage("APPLE", CannedAnswer::html(CannedQuoteService::lookupPageWithoutHit()));
        services.boxes->boxes.clear();
        EXPECT_EQ(search.Search(SearchCriterion::CompanyName, "Apple"), ShareSearch::Outcome::NotFound);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].title, texts.Msg_Searchtext_Not_Found_Header);
        EXPECT_EQ(boxes()[0].prompt, texts.Msg_Searchtext_Not_Found_Text_01);
    }
    // The words are each language's own.
    EXPECT_EQ(texts.Msg_Service_Error_Answer_Text_02, " answered with an error: HTTP ");
}

TEST_F(ShareSearchTest, BySymbolAPriceFileOfTheProgramFolder) {
    folder.writeFile("DATA/Kurse/SAP.DE.csv", "2012/01/02,1,1,1,1,1\r\n");
    EXPECT_EQ(search.Search(SearchCriterion::Symbol, "sap.de"), ShareSearch::Outcome::Shown);
    EXPECT_EQ(host.shown, QStringList{"SAP.DE"});
    // A symbol without a file, and one that would leave the price folder, are not found; the
    // message names the symbol searched for (it spoke of a company name).
    folder.writeFile("DATA/secret.csv", "x");
    for (const char* text : {"qqqq", "../secret", "..\\secret"})
        EXPECT_EQ(search.Search(SearchCriterion::Symbol, text), ShareSearch::Outcome::NotFound) << text;
    EXPECT_EQ(host.shown.size(), 1);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[0].title, "Nicht gefunden");
    EXPECT_EQ(boxes()[0].prompt, QString::fromUtf8("Für diese Aktie gibt es keine Kursdaten: QQQQ"));
    EXPECT_EQ(boxes()[1].prompt, QString::fromUtf8("Für diese Aktie gibt es keine Kursdaten: ../SECRET"));
    texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_ENG.txt");
    EXPECT_EQ(search.Search(SearchCriterion::Symbol, "QQQQ"), ShareSearch::Outcome::NotFound);
    ASSERT_EQ(boxes().size(), 4u);
    EXPECT_EQ(boxes()[3].title, "Not found");
    EXPECT_EQ(boxes()[3].prompt, "There are no prices for this share: QQQQ");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ShareSearchTest, BySectorTheListNodeOfTheFirstMatch) {
    folder.writeFile("DATA/SECTORS/TECHNOLOGY/Hardware.List", "IBM\r\n");
    folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software.List", "MSFT\r\nSAP\r\n");
    host.treePaths = {"SECTORS\\TECHNOLOGY\\Software"};
    services.boxes->answers = {platform::MsgAnswerYes};
    EXPECT_EQ(search.Search(SearchCriterion::Sector, "soft"), ShareSearch::Outcome::SectorOpened);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Searchtext_Found_Header);
    EXPECT_EQ(boxes()[0].prompt, texts.Msg_Searchtext_Found_Text_01 + "SOFT" + texts.Msg_Searchtext_Found_Text_02 +
                                     "TECHNOLOGY\\SOFTWARE\r\n" + texts.Msg_Searchtext_Found_Text_03);
    EXPECT_EQ(host.closed, 1);
    // Only the list's node in the sector branch is selected, and its table opened.
    EXPECT_EQ(host.selected, QStringList{"SECTORS\\TECHNOLOGY\\Software"});
    EXPECT_EQ(portfolios.Portfolio_Symbols, (QStringList{"MSFT", "SAP"}));

    // "tech" names the sector: its first list is taken; No leaves everything.
    EXPECT_EQ(search.Search(SearchCriterion::Sector, "tech"), ShareSearch::Outcome::SectorKept);
    EXPECT_TRUE(boxes().back().prompt.contains("TECHNOLOGY\\HARDWARE"));
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(search.Search(SearchCriterion::Sector, "energy"), ShareSearch::Outcome::NotFound);
    EXPECT_EQ(boxes().back().prompt, texts.Msg_Searchtext_Not_Found_Text_02);
    EXPECT_EQ(search.Search(SearchCriterion::Sector, ""), ShareSearch::Outcome::NoText);
    EXPECT_EQ(boxes().back().title, texts.Msg_No_Searchtext_Entered_Header);
}
