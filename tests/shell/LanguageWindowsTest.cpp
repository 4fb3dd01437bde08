/*
 * Checks language behaviour over the fixture's program folder with the shipped language files. The
 * language combo must gain the shipped languages after its existing items. Message boxes from the
 * number-format check must use the wording of whichever language was loaded last.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "MainWindowFixture.h"
#include "shell/NumberFormatCheck.h"
#include "shell/gui/LanguageCombo.h"

namespace {

// The application over a program folder with the shipped language files.
struct LanguageWindowsTest : ::testing::Test, MainWindowFixture {
    // Building the bench in the constructor makes app usable from the first line of each test.
    LanguageWindowsTest() { context(); }
};

}  // namespace

TEST_F(LanguageWindowsTest, TheLanguageListAddsTheShippedLanguagesBehindItsText) {
    QComboBox Combo_PRG_LAN;
    Combo_PRG_LAN.addItem("ENGLISCH");
    // The existing "ENGLISCH" item stays at index 0, and the two shipped names follow it, giving
    // three items.
    Fill_Language_Combo(app->texts, Combo_PRG_LAN);
    ASSERT_EQ(Combo_PRG_LAN.count(), 3);
    EXPECT_EQ(Combo_PRG_LAN.itemText(1), "DEUTSCH");
    EXPECT_EQ(Combo_PRG_LAN.itemText(2), "ENGLISH");
}

TEST_F(LanguageWindowsTest, MessageBoxesSpeakTheChosenLanguage) {
    const struct {
        const char* language;
        const char* title;
        const char* endText;
    } cases[] = {
        {"ENGLISH", "Number format", "The program cannot work without this setting. It will now end."},
        {"DEUTSCH", "Zahlenformat",
         "Ohne diese Einstellung kann das Programm nicht arbeiten. Es wird jetzt beendet."}};
    // For each language, a comma decimal setting and a No answer make the check fail with two
    // boxes. The first box's title and the second box's prompt must be in that language; clearing
    // the boxes keeps each round's count separate.
    for (const auto& c : cases) {
        app->texts.Load_Language_For_Name(c.language);
        regional->values["sDecimal"] = ",";
        boxes->boxes.clear();
        boxes->answers = {platform::MsgAnswerNo};
        EXPECT_FALSE(Check_Number_Format(*app->platform.regional, app->msg, app->texts));
        ASSERT_EQ(boxes->boxes.size(), 2u);
        EXPECT_EQ(boxes->boxes[0].title, c.title);
        EXPECT_EQ(boxes->boxes[1].prompt, QString::fromUtf8(c.endText));
    }
}
