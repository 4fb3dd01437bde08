// The search by company name as a user works it on a laptop's screen under a window manager,
// with the stand-in lookup service failing and the program's real message boxes: "Suchen
// nach ...", "Aktien-Namen", "Apple" typed key by key and "Suchen" clicked. Whatever the
// service met, one box says it (the error answer with its status, no answer, the service that
// did not answer in time) and no "not found" follows; "not found" only for a page without a
// hit. In German and in English.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "KeysAtTheServer.h"
#include "UnderWindowManager.h"
#include "WindowOpeners.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

// One search of the case: the lookup service's answer, the client's time-out, and the box
// the user sees (its title and text in the case's language).
struct NameSearchCase {
    const char* what;
    CannedAnswer answer;
    int timeoutMs;
    std::function<QString(const LanguageTexts&)> title, prompt;
};

// The program started in 'language' over a lookup service; each case's search by the
// company name "Apple" brings up exactly one box, which is on the screen and says what the
// case says; the user answers it, and no other box follows.
void searchByNameSaysWhatTheServiceMet(UnderWindowManager& t, const char* language,
                                       const std::vector<NameSearchCase>& cases) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = t.realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    service.pointSettingsAt(t.context().store);
    t.context().settings.Save_Setting("_Programm", "Sprache", language);
    t.started();
    const LanguageTexts& texts = t.app->texts;
    for (const NameSearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        service.setLookupPage("APPLE", c.answer);
        t.app->http.setSettings(platform::HttpSettings{c.timeoutMs, 1 << 20, 5});
        t.openFramed(windowopeners::search(*t.app));
        Frm_SUCHEN& w = t.app->suchen();
        ASSERT_TRUE(clickOn(w, w.Option_SUCHKRITERIUM[0], onTheBox(w.Option_SUCHKRITERIUM[0])));
        ASSERT_TRUE(w.Option_SUCHKRITERIUM[0]->isChecked());
        ASSERT_TRUE(clickedInto(w, w.Suchtext));
        ASSERT_TRUE(typedAtTheServer({"ctrl+a", "BackSpace"}, 20));
        ASSERT_TRUE(typedTextAtTheServer("Apple", 20));
        ASSERT_TRUE(waitFor([&] { return w.Suchtext->text() == "Apple"; })) << qPrintable(w.Suchtext->text());
        const std::size_t before = seen.seen.size();
        ASSERT_TRUE(clickOn(w, w.CMD_Search));
        ASSERT_TRUE(waitInEventLoop([&] { return seen.seen.size() > before && !QApplication::activeModalWidget(); }));
        // Whatever the window manager still had to do, no second box came.
        EXPECT_TRUE(windowManagerCaughtUp());
        ASSERT_EQ(seen.seen.size(), before + 1);
        const SeenBox& box = seen.seen.back();
        EXPECT_EQ(box.title, c.title(texts));
        EXPECT_EQ(box.prompt, c.prompt(texts));
        EXPECT_GT(box.seen, 0.9);
        EXPECT_TRUE(t.backIn(w));
        screenPicture(QStringLiteral("name_search_%1_%2").arg(language, c.what).replace(' ', '_'));
    }
}

}  // namespace

// In German: the service answers with an error (HTTP 500), then lets the search wait to its
// time-out, then answers a page without a hit. Before, the first said "Zu diesem
// Unternehmensnamen wurde keine Aktie gefunden", the second the time-out's box and that one.
TEST_F(UnderWindowManager, TheNameSearchSaysThatTheServiceAnsweredWithAnErrorNotThatNothingWasFound) {
    const QString asked = QString::fromUtf8("\r\nAngefragt war: Suche nach APPLE");
    searchByNameSaysWhatTheServiceMet(
        *this, "DEUTSCH",
        {{"error", CannedAnswer::text("Internal Server Error", 500), 20000,
          [](const LanguageTexts&) { return QStringLiteral("Fehlerantwort"); },
          [&](const LanguageTexts&) {
              return "Der Dienst 127.0.0.1 hat mit einem Fehler geantwortet: HTTP 500" + asked;
          }},
         {"silent", CannedAnswer::silence(), 600, [](const LanguageTexts& t) { return t.Msg_Service_No_Answer_Header; },
          [](const LanguageTexts& t) {
              return t.Msg_Service_No_Answer_Text_01 + "127.0.0.1" + t.Msg_Service_No_Answer_Text_02;
          }},
         {"no hit", CannedAnswer::html(CannedQuoteService::lookupPageWithoutHit()), 20000,
          [](const LanguageTexts&) { return QStringLiteral("Nicht gefunden"); },
          [](const LanguageTexts&) {
              return QString::fromUtf8("Zu diesem Unternehmensnamen wurde keine Aktie gefunden.");
          }}});
}

// In English: the service takes the connection and closes it unanswered, then answers a page
// the search cannot read.
TEST_F(UnderWindowManager, InEnglishTheNameSearchSaysThatTheServiceGaveNoAnswerNotThatNothingWasFound) {
    CannedAnswer dropped;
    dropped.dropConnection = true;
    const QString asked = "\r\nAsked for: Search for APPLE";
    searchByNameSaysWhatTheServiceMet(
        *this, "ENGLISH",
        {{"closed", dropped, 20000, [](const LanguageTexts&) { return QStringLiteral("No answer received"); },
          [&](const LanguageTexts&) { return "The service 127.0.0.1 took the request but gave no answer." + asked; }},
         {"unreadable", CannedAnswer::html("<html><body>Maintenance</body></html>"), 20000,
          [](const LanguageTexts&) { return QStringLiteral("Answer not readable"); },
          [&](const LanguageTexts&) { return "The answer of the service 127.0.0.1 could not be read." + asked; }}});
}
