// The index composition check against the local quote service: the supported indices,
// the member count and members over several pages, the comparison and the rewrite.
#include "marketdata/IndexComposition.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/WebFixture.h"
#include "shell/WebAnswerMessages.h"

using marketdata::IndexComposition;
using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct IndexCompositionTest : webtest::WebFixture {
    PortfolioLists portfolios{files, msg, texts};
    IndexComposition check{quotes, portfolios, msg, texts};

    // The portfolio's list in memory and on disk, as the selection window leaves it.
    void holdPortfolio(const QString& name, const QStringList& symbols) {
        folder.writeFile("DATA/PORTFOLIOS/" + name + ".List", (symbols.join("\r\n") + "\r\n").toUtf8());
        portfolios.Portfolio_List_Relative_Path = "PORTFOLIOS\\" + name + ".List";
        portfolios.Portfolio_Symbols = symbols;
        portfolios.Portfolio_Count = static_cast<int>(symbols.size());
    }
    static QStringList members(int count, const char* prefix = "M") {
        QStringList list;
        for (int k = 1; k <= count; ++k) list.append(QString::fromLatin1(prefix) + QString::number(k));
        return list;
    }
    void serve(const QString& index, const QStringList& all) {
        for (int page = 0; page * 50 < all.size(); ++page)
            service.setIndexMembersPage(index, page,
                                        CannedAnswer::html(CannedQuoteService::indexMembersPage(
                                            index, static_cast<int>(all.size()), all.mid(page * 50, 50))));
    }
    const auto& boxes() const { return services.boxes->boxes; }
};

}  // namespace

TEST(IndexComposition, TheSupportedIndicesInTheirOwnSpelling) {
    EXPECT_EQ(marketdata::Supported_Index_Request_Name("^dji"), QString("dji"));
    EXPECT_EQ(marketdata::Supported_Index_Request_Name("GDAXI"), QString("GDAXI"));
    EXPECT_EQ(marketdata::Supported_Index_Request_Name("^Nasdaq"), QString("IXIC"));
    EXPECT_FALSE(marketdata::Supported_Index_Request_Name("^_MEINE_FAVORITEN"));
    EXPECT_FALSE(marketdata::Supported_Index_Request_Name("^N225"));
}

TEST(IndexComposition, MembersWithMarkupOrUnsafeNamesAreNotAvailable) {
    const QString page =
        "<a href=\"/q?s=^DJI\">x</a> <a href=\"/q?s=AAPL\">AAPL</a> <a href=\"/q?s=A=B\">y</a> "
        "<a href=\"/q?s=..\\evil\">z</a> <a href=\"/q?s=BRK-B\">BRK-B</a>";
    EXPECT_EQ(marketdata::readIndexMembers(page), (QStringList{"AAPL", "N/A", "N/A", "BRK-B"}));
    EXPECT_EQ(marketdata::readIndexMemberCount(QString::fromUtf8(CannedQuoteService::indexMembersPage("DJI", 30, {}))),
              30);
    EXPECT_FALSE(marketdata::readIndexMemberCount("<html>no pager</html>"));
}

// 120 members: the page without a number, then "&c=1" and "&c=2" (50, 50, 20 members).
TEST_F(IndexCompositionTest, OneHundredAndTwentyMembersOverThreePages) {
    const QStringList all = members(120);
    serve("GSPC", all);
    holdPortfolio("^GSPC", members(119));
    services.boxes->answers = {platform::MsgAnswerYes};
    EXPECT_EQ(check.Check_Index_Composition("^GSPC"), IndexComposition::Result::Updated);
    EXPECT_EQ(server.targets(), (QByteArrayList{"/q/cp?s=%5EGSPC", "/q/cp?s=%5EGSPC&c=1", "/q/cp?s=%5EGSPC&c=2"}));
    EXPECT_EQ(check.Index_Member_Count, 120);
    EXPECT_EQ(check.Index_Member_Symbols.value(1), "M1");
    EXPECT_EQ(check.Index_Member_Symbols.value(120), "M120");
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^GSPC.List"), (all.join("\r\n") + "\r\n").toUtf8());
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Index_Has_Changed_Header);
    EXPECT_EQ(boxes()[0].prompt, texts.Msg_Index_Has_Changed_Text_01 + "\r\n" + texts.Msg_Index_Has_Changed_Text_03);
    EXPECT_EQ(boxes()[1].title, texts.Msg_Portfolio_Was_Updated_Header);
}

TEST_F(IndexCompositionTest, TheSameMembersInAnotherOrderAreCurrent) {
    const QStringList all = members(30);
    serve("dji", all);
    QStringList reversed(all.rbegin(), all.rend());
    reversed[0] = reversed[0].toLower();
    holdPortfolio("^dji", reversed);
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^dji.List");
    EXPECT_EQ(check.Check_Index_Composition("^dji"), IndexComposition::Result::Current);
    EXPECT_EQ(server.targets(), QByteArrayList{"/q/cp?s=%5Edji"});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, texts.Msg_Index_Is_Current_Text_01 + "\r\n" + texts.Msg_Index_Is_Current_Text_02);
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^dji.List"), before);
}

TEST_F(IndexCompositionTest, OneOtherMemberAsksAndNoKeepsTheList) {
    QStringList listed = members(30);
    serve("DJI", listed);
    listed[7] = "OLD";
    holdPortfolio("^DJI", listed);
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^DJI.List");
    EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::Kept);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), before);
}

TEST_F(IndexCompositionTest, FailuresEndTheCheckAndLeaveTheList) {
    holdPortfolio("^DJI", members(30));
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^DJI.List");
    EXPECT_EQ(check.Check_Index_Composition("^_MEINE_FAVORITEN"), IndexComposition::Result::NotSupported);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_No_Update_Possible_Header);

    // The pager announces 80 members, but the second page is missing (the service answers
    // 404); then a first page without the pager; then no connection. Each is said once (they
    // were said by nothing).
    service.setIndexMembersPage("DJI", 0,
                                CannedAnswer::html(CannedQuoteService::indexMembersPage("DJI", 80, members(50))));
    EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::NoAnswer);
    service.setIndexMembersPage("DJI", 0, CannedAnswer::html("<html>redesigned</html>"));
    EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::Unreadable);
    goOffline();
    EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::NoAnswer);
    EXPECT_EQ(quotes.Txtnote, marketdata::QuoteService::kNoConnectionNote);
    QStringList titles;
    for (const auto& box : boxes()) titles << box.title;
    EXPECT_EQ(titles,
              (QStringList{texts.Msg_No_Update_Possible_Header, texts.Msg_Service_Error_Answer_Header,
                           texts.Msg_Service_Answer_Unreadable_Header, texts.Msg_Internet_Not_Available_Header}));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), before);
}

// Whichever page fails, the first or a later one, and however it fails, the check ends with
// one message saying what the page met (naming the service and the index), and the list
// stays. Before, a failed page ended the check without a word.
TEST_F(IndexCompositionTest, AFailedPageIsSaidAsWhatItMetInOneMessage) {
    quotes.Name_Waits_With(texts);
    Say_No_Answers_Of(client, msg, texts);
    holdPortfolio("^DJI", members(30));
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^DJI.List");
    for (const int failedPage : {0, 1}) {
        for (const testsupport::FailingService& c :
             testsupport::failingServices(CannedAnswer::html("<html><body>Wartungsarbeiten</body></html>"))) {
            SCOPED_TRACE(std::string(c.what) + " on page " + std::to_string(failedPage));
            // No connection fails the first page; a later page without member links is a
            // count the pages do not bear out, said as such (the test below).
            if (failedPage == 1 && (c.offline() || c.said == testsupport::FailureSaid::Unreadable)) continue;
            failAs(c);
            serve("DJI", members(80));
            service.setIndexMembersPage("DJI", failedPage, c.answer);
            services.boxes->boxes.clear();
            const IndexComposition::Result result = check.Check_Index_Composition("^DJI");
            EXPECT_TRUE(result == IndexComposition::Result::NoAnswer || result == IndexComposition::Result::Unreadable);
            ASSERT_EQ(boxes().size(), 1u);
            const testsupport::SaidBox said =
                testsupport::failureSaid(c, texts, "127.0.0.1", texts.Txt_Asking_Index_Members + "^DJI");
            EXPECT_EQ(boxes()[0].title, said.title);
            EXPECT_EQ(boxes()[0].prompt, said.prompt);
            EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), before);
        }
    }
}

// The announced count is believed only when the member links bear it out: a count that is
// no positive number, too large (the service answers every page number with the same
// page), too small or short of a second page changes nothing, asks nothing and says why.
TEST_F(IndexCompositionTest, ACountThePagesDoNotBearOutChangesNothingAndSaysWhy) {
    const struct {
        const char* what;
        int announced;
        int onFirstPage;
        int onSecondPage;  // -1: every page number gets the first page again
        int read;          // the readable members the message names
        int requests;
    } cases[] = {
        {"of 0", 0, 30, 0, 30, 1},
        {"of -5", -5, 30, 0, 30, 1},
        {"of 9999, the same page for every number", 9999, 50, -1, 50, 2},
        {"of 5 with 30 members", 5, 30, 0, 30, 1},
        {"of 80 with a short second page", 80, 50, 10, 60, 2},
    };
    holdPortfolio("^DJI", members(30));
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^DJI.List");
    for (const auto& c : cases) {
        const QByteArray first = CannedQuoteService::indexMembersPage("DJI", c.announced, members(c.onFirstPage));
        const QByteArray second =
            c.onSecondPage < 0 ? first
                               : CannedQuoteService::indexMembersPage("DJI", c.announced, members(c.onSecondPage, "N"));
        server.on("/q/cp", [&](const testsupport::HttpRequestSeen& request) {
            return CannedAnswer::html(request.queryValue("c").isEmpty() ? first : second);
        });
        server.clearRequests();
        services.boxes->boxes.clear();
        services.boxes->answers = {platform::MsgAnswerYes};
        EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::CountMismatch) << c.what;
        EXPECT_EQ(static_cast<int>(server.requests().size()), c.requests) << c.what;
        ASSERT_EQ(boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes()[0].title, texts.Msg_No_Update_Possible_Header) << c.what;
        EXPECT_EQ(boxes()[0].prompt, texts.Msg_Index_Count_Mismatch_Text_01 + QString::number(c.announced) +
                                         texts.Msg_Index_Count_Mismatch_Text_02 + QString::number(c.read) +
                                         texts.Msg_Index_Count_Mismatch_Text_03)
            << c.what;
        EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), before) << c.what;
    }
}

// Pages that list no member and announce none say so, and change nothing. Before, the
// message read "The index page announces 0 members, but 0 were read", where nothing
// disagreed.
TEST_F(IndexCompositionTest, APageThatListsNoMemberSaysSoAndChangesNothing) {
    holdPortfolio("^DJI", members(30));
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^DJI.List");
    for (const int announced : {0, -5}) {
        service.setIndexMembersPage("DJI", 0,
                                    CannedAnswer::html(CannedQuoteService::indexMembersPage("DJI", announced, {})));
        services.boxes->boxes.clear();
        services.boxes->answers = {platform::MsgAnswerYes};
        EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::NoMembers) << announced;
        ASSERT_EQ(boxes().size(), 1u) << announced;
        EXPECT_EQ(boxes()[0].title, texts.Msg_No_Update_Possible_Header);
        EXPECT_EQ(boxes()[0].prompt, texts.Msg_Index_No_Members_Text_01);
        EXPECT_EQ(boxes()[0].prompt, QString::fromUtf8("Die Indexseite nennt keine Mitglieder. Das Portfolio bleibt "
                                                       "unverändert."));
        EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), before);
    }
}

// Member links that are no symbol are left out of the list and counted in the question;
// a page of nothing but such links changes nothing.
TEST_F(IndexCompositionTest, UnreadableMembersAreLeftOutAndCounted) {
    QStringList onPage = members(30);
    onPage[3] = "A=B";
    onPage[9] = "..\\evil";
    serve("DJI", onPage);
    holdPortfolio("^DJI", members(30));
    services.boxes->answers = {platform::MsgAnswerYes};
    EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::Updated);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].prompt, texts.Msg_Index_Has_Changed_Text_01 + "\r\n" +
                                     texts.Msg_Index_Members_Unreadable_Text_01 + "2\r\n" +
                                     texts.Msg_Index_Has_Changed_Text_03);
    QStringList kept = members(30);
    kept.removeAt(9);
    kept.removeAt(3);
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), (kept.join("\r\n") + "\r\n").toUtf8());
    EXPECT_EQ(check.Index_Member_Count, 30);
    EXPECT_EQ(check.Index_Members_Unreadable, 2);
    EXPECT_FALSE(check.Index_Member_Symbols.contains("N/A"));

    serve("DJI", QStringList(30, "A=B"));
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^DJI.List");
    services.boxes->boxes.clear();
    EXPECT_EQ(check.Check_Index_Composition("^DJI"), IndexComposition::Result::CountMismatch);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].prompt.endsWith(texts.Msg_Index_Members_Unreadable_Text_01 + "30"))
        << boxes()[0].prompt.toStdString();
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), before);
}

// A service that stops answering after the first of three pages: the check waits for that
// page's time-out only, asks for no further page and leaves the list.
TEST_F(IndexCompositionTest, APageWithoutAnswerEndsTheCheckAfterOneTimeOut) {
    serve("GSPC", members(120));
    service.setIndexMembersPage("GSPC", 1, CannedAnswer::silence());
    // Short, yet time enough for the first page's answer on a busy machine.
    client.setSettings(platform::HttpSettings{3000, 1 << 20, 5});
    holdPortfolio("^GSPC", members(119));
    const QByteArray before = folder.readFile("DATA/PORTFOLIOS/^GSPC.List");
    EXPECT_EQ(check.Check_Index_Composition("^GSPC"), IndexComposition::Result::NoAnswer);
    EXPECT_EQ(server.targets(), (QByteArrayList{"/q/cp?s=%5EGSPC", "/q/cp?s=%5EGSPC&c=1"}));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^GSPC.List"), before);
}
