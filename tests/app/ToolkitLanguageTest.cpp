// The toolkit's own texts (the standard buttons of the message boxes) speak the
// interface language and switch with it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <span>

#include "ProgramFixture.h"

namespace {

struct ToolkitLanguageTest : ::testing::Test, ProgramFixture {};

QString yesNo() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text() + "/" + box.button(QMessageBox::No)->text();
}

}  // namespace

TEST_F(ToolkitLanguageTest, StandardButtonsFollowTheInterfaceLanguage) {
    // The fault: the German quit question had English "Yes" and "No" buttons.
    ASSERT_EQ(yesNo(), "&Yes/&No");
    const struct {
        const char* language;  // the setting "Sprache", or the name picked later
        const char* buttons;
    } steps[] = {
        {"", "&Ja/&Nein"},        // no setting: German
        {"ENGLISH", "&Yes/&No"},  // picked in the settings dialog
        {"FRENCH", "&Yes/&No"},   // no French language file: nothing changes
        {"DEUTSCH", "&Ja/&Nein"},
    };
    context().settings.Save_Setting("_Programm", "Sprache", steps[0].language);
    ASSERT_TRUE(main().Form_Load());
    EXPECT_EQ(yesNo(), steps[0].buttons);
    for (const auto& step : std::span(steps).subspan(1)) {
        app->texts.Load_Language_For_Name(step.language);
        EXPECT_EQ(yesNo(), step.buttons) << step.language;
    }
    // The program gone, the toolkit speaks its own English again.
    app.reset();
    EXPECT_EQ(yesNo(), "&Yes/&No");
}
