// A service that let the user wait to its time-out is named once per user action, even
// when the action waited for two services.
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "shell/WebAnswerMessages.h"

namespace {

struct WebAnswerMessagesTest : ::testing::Test, LanguageFixture {
    WebAnswerMessagesTest() {
        const QString language = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
        texts.Load_Message_Texts(language);
    }
};

}  // namespace

TEST_F(WebAnswerMessagesTest, AServiceWithoutAnAnswerIsNamedOncePerUserAction) {
    NoAnswerMessage say(msg, texts);
    {
        const platform::MessageBoxService::Action action(msg);
        say(QUrl("https://finance.example.com/q/hp?s=IBM"));
        say(QUrl("https://www.korvalin-veska.example/KVESKA_DOWNLOAD/x.htm"));
    }
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Keine Antwort");
    EXPECT_EQ(
        services.boxes->boxes[0].prompt,
        "Der Dienst finance.example.com hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es später erneut.");
    {
        const platform::MessageBoxService::Action next(msg);
        say(QUrl("https://finance.example.com/d/quotes.csv?s=IBM"));
    }
    // Outside an action every time-out is its own.
    say(QUrl("https://finance.example.com/"));
    say(QUrl("https://finance.example.com/"));
    EXPECT_EQ(services.boxes->boxes.size(), 4u);
}
