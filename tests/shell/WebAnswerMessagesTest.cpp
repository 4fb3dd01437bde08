// A service that let the user wait to its time-out is named once per user action, even
// when the action waited for two services, and never in an action a timer started: through
// the client as the program plugs it.
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "platform/HttpClient.h"
#include "shell/WebAnswerMessages.h"
#include "support/LocalHttpServer.h"

namespace {

struct WebAnswerMessagesTest : ::testing::Test, LanguageFixture {
    // Two silent services under hosts of their own.
    testsupport::LocalHttpServer server, other{QStringLiteral("127.0.0.2")};
    platform::HttpClient client{platform::HttpSettings{300, 1 << 20, 5}};

    WebAnswerMessagesTest() {
        const QString language = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
        texts.Load_Message_Texts(language);
        for (testsupport::LocalHttpServer* service : {&server, &other})
            service->on("/q/hp", testsupport::CannedAnswer::silence());
        Say_No_Answers_Of(client, msg, texts);
    }
    static QUrl silent(const testsupport::LocalHttpServer& service) {
        return QUrl(service.baseAddress() + QStringLiteral("/q/hp?s=IBM"));
    }
};

}  // namespace

TEST_F(WebAnswerMessagesTest, AServiceWithoutAnAnswerIsNamedOncePerUserAction) {
    {
        const platform::MessageBoxService::Action action(msg);
        EXPECT_EQ(client.get(silent(server)).outcome, platform::HttpAnswer::Outcome::TimedOut);
        EXPECT_EQ(client.get(silent(other)).outcome, platform::HttpAnswer::Outcome::TimedOut);
    }
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Keine Antwort");
    EXPECT_EQ(services.boxes->boxes[0].prompt,
              "Der Dienst 127.0.0.1 hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es später erneut.");
    {
        const platform::MessageBoxService::Action next(msg);
        client.get(silent(other));
    }
    ASSERT_EQ(services.boxes->boxes.size(), 2u);
    EXPECT_TRUE(services.boxes->boxes[1].prompt.contains("127.0.0.2"));
    {
        // A timer's action says nothing: its window does.
        const platform::MessageBoxService::Action tick(msg, platform::MessageBoxService::Started::ByTimer);
        EXPECT_EQ(client.get(silent(server)).outcome, platform::HttpAnswer::Outcome::TimedOut);
    }
    EXPECT_EQ(services.boxes->boxes.size(), 2u);
    // Outside an action every time-out is its own.
    client.get(silent(server));
    client.get(silent(server));
    EXPECT_EQ(services.boxes->boxes.size(), 4u);
}

// An answer refused for its name: one message when the user's action ends, naming every
// share refused in it (one message named one share, and each later action one more), and
// each share once in the run (a window's timer asks for it every minute). An action a
// timer started says nothing: its window says it, and the user's next action that meets
// the share names it.
TEST_F(WebAnswerMessagesTest, ARefusedAnswerIsNamedWithTheOthersOfItsActionAndEachShareOnceInTheRun) {
    RefusedAnswerMessage say(msg, texts);
    const auto& boxes = services.boxes->boxes;
    {
        const platform::MessageBoxService::Action action(msg);
        say("foo");
        say("BAR");
        say("FOO");
        EXPECT_TRUE(boxes.empty());
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Antwort nicht übernommen");
    EXPECT_EQ(boxes[0].prompt,
              "Die Antworten des Kursdienstes für FOO, BAR konnten nicht gelesen werden und wurden nicht übernommen: "
              "Die Namen darin enthalten Steuerzeichen, die verändern würden, wie sie angezeigt werden.\r\n"
              "Für diese Aktien wird das bis zum nächsten Programmstart nicht noch einmal gemeldet.");
    {
        const platform::MessageBoxService::Action tick(msg, platform::MessageBoxService::Started::ByTimer);
        say("FOO");
        say("BAZ");
    }
    EXPECT_EQ(boxes.size(), 1u);
    {
        const platform::MessageBoxService::Action next(msg);
        say("FOO");
        say("bar");
        say("BAZ");
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].prompt,
              "Die Antwort des Kursdienstes für BAZ konnte nicht gelesen werden und wurde nicht übernommen: Der Name "
              "darin enthält Steuerzeichen, die verändern würden, wie er angezeigt wird.\r\n"
              "Für diese Aktie wird das bis zum nächsten Programmstart nicht noch einmal gemeldet.");
    const platform::MessageBoxService::Action last(msg);
    say("foo");
    say("baz");
    EXPECT_EQ(boxes.size(), 2u);
}
