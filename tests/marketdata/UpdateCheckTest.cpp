// The update check: the version the maker's page publishes and whether it is newer than
// this program (1.2.695).
#include "marketdata/UpdateCheck.h"
#include "marketdata/WebFixture.h"

using marketdata::UpdateCheck;
using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

// Each test publishes a version cell on the local maker's update page, then has the check fetch
// it.
struct UpdateCheckTest : webtest::WebFixture {
    UpdateCheck check{quotes};
    void publish(const QString& cell) {
        service.setMakerPage("/KVESKA_DOWNLOAD/KVESKA_Update_Checker.htm",
                             CannedAnswer::html(CannedQuoteService::versionPage(cell)));
    }
};

}  // namespace

TEST_F(UpdateCheckTest, ThePublishedVersionAgainstThisProgram) {
    const struct {
        const char* published;
        bool newer;
    } cases[] = {{"1.2.695", false}, {"1.2.700", true},  {"1.3.0", true},    {"1.1.800", false},
                 {"0.9.999", false}, {"2.0.0", true},    {"1.10.100", true}, {" 1.2.696 ", true}};
    // Parts compare as numbers, not text: in "1.10.100" the minor part 10 exceeds 2, so it is
    // newer than 1.2.695. In " 1.2.696 " the blanks are trimmed, as the expected text shows.
    for (const auto& c : cases) {
        publish(c.published);
        ASSERT_TRUE(check.Fetch_Server_Version()) << c.published;
        EXPECT_EQ(marketdata::Version_Text(check.Server_Version()), QString(c.published).trimmed());
        EXPECT_EQ(check.Newer_Version_Exists(), c.newer) << c.published;
    }
}

// A version that cannot be read whole changes none of the numbers.
TEST_F(UpdateCheckTest, AnUnreadableVersionKeepsTheNumbers) {
    publish("1.3.5");
    ASSERT_TRUE(check.Fetch_Server_Version());
    // A version with two parts, a letter, a negative part, markup, trailing words or nothing at
    // all each fails the fetch and leaves 1.3.5 in place.
    for (const char* cell : {"1.4", "1.4.x", "2.0.7 beta", "1.-4.0", "<b>1.4.0</b>", ""}) {
        publish(cell);
        EXPECT_FALSE(check.Fetch_Server_Version()) << cell;
        EXPECT_EQ(marketdata::Version_Text(check.Server_Version()), "1.3.5") << cell;
    }
    // With no connection the fetch fails too, and the service's note is set to the no-connection
    // note.
    goOffline();
    EXPECT_FALSE(check.Fetch_Server_Version());
    EXPECT_EQ(quotes.Txtnote, marketdata::QuoteService::kNoConnectionNote);
    EXPECT_EQ(marketdata::Version_Text(check.Server_Version()), "1.3.5");
}

TEST(UpdateCheck, NothingReadIsVersionZero) {
    // A cell after a label other than "Version" reads as nothing; an attribute on the value cell
    // does not stop the read.
    EXPECT_FALSE(marketdata::readVersionCell("<td>Release</td><td>1.2.3</td>"));
    EXPECT_EQ(marketdata::readVersionCell("<td>Version</td><td class=\"v\">1.2.3</td>"), QString("1.2.3"));
    const auto read = marketdata::readVersionNumbers("1.10.100");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Minor, 10);
    EXPECT_EQ(read->Revision, 100);
}
