// A service that let the user wait to its time-out is named once per user action, even
// when the action waited for two services: through the client as the program plugs it.
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "platform/HttpClient.h"
#include "shell/WebAnswerMessages.h"
#include "support/LocalHttpServer.h"

namespace {

struct WebAnswerMessagesTest : ::testing::Test, LanguageFixture {
    testsupport::LocalHttpServer server;
    platform::HttpClient client{platform::HttpSettings{300, 1 << 20, 5}};

    WebAnswerMessagesTest() {
        const QString language = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
        texts.Load_Message_Texts(language);
        server.on("/q/hp", testsupport::CannedAnswer::silence());
        Say_No_Answers_Of(client, msg, texts);
    }
    // The silent service under a name of its own: the loopback address or its host name.
    QUrl silent(const char* host) const {
        return QUrl(QStringLiteral("http://%1:%2/q/hp?s=IBM").arg(QLatin1String(host)).arg(server.port()));
    }
};

}  // namespace

TEST_F(WebAnswerMessagesTest, AServiceWithoutAnAnswerIsNamedOncePerUserAction) {
    {
        const platform::MessageBoxService::Action action(msg);
        EXPECT_EQ(client.get(silent("127.0.0.1")).outcome, platform::HttpAnswer::Outcome::TimedOut);
        EXPECT_EQ(client.get(silent("localhost")).outcome, platform::HttpAnswer::Outcome::TimedOut);
    }
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Keine Antwort");
    EXPECT_EQ(services.boxes->boxes[0].prompt,
              "Der Dienst 127.0.0.1 hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es später erneut.");
    {
        const platform::MessageBoxService::Action next(msg);
        client.get(silent("localhost"));
    }
    ASSERT_EQ(services.boxes->boxes.size(), 2u);
    EXPECT_TRUE(services.boxes->boxes[1].prompt.contains("localhost"));
    // Outside an action every time-out is its own.
    client.get(silent("127.0.0.1"));
    client.get(silent("127.0.0.1"));
    EXPECT_EQ(services.boxes->boxes.size(), 4u);
}
