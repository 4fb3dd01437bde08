/*
 * Tests Check_Number_Format against a fake regional store and a message box service that records
 * each box. The check shows a Yes/No question whenever the decimal separator is not "." or the
 * thousand separator is not ",". On Yes it stores both separators and reports the change, or shows
 * a critical box if the store refuses the write. On No it shows an end message and returns false.
 * Each test queues its box answers before calling check().
 */
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "platform/CoreServices.h"
#include "shell/NumberFormatCheck.h"

namespace {

// The fixture gives every text a distinct value, so each test can tell which box appeared from its
// title and prompt alone.
struct NumberFormatCheckTest : ::testing::Test, LanguageFixture {
    NumberFormatCheckTest() {
        texts.Msg_Wrong_Registry_Settings_Header = "Zahlenformat";
        texts.Msg_Wrong_Registry_Settings_Text_01 = "Erste Zeile";
        texts.Msg_Wrong_Registry_Settings_Text_02 = "Umstellen?";
        texts.Msg_Registry_Settings_Changed_Header = "Geändert";
        texts.Msg_Registry_Settings_Changed_Text_01 = "Jetzt . und ,";
        texts.Msg_Registry_Settings_Not_Stored_Text_01 = "Nicht gespeichert, gilt bis zum Ende.";
        texts.Msg_Program_End_Header = "Ende";
        texts.Msg_Program_End_Text_01 = "Das Programm endet.";
    }
    // The store is cleared first, so a null argument leaves that key absent instead of holding the
    // previous case's value. An empty but non-null QString would still be stored.
    void setSeparators(const QString& decimal, const QString& thousand) {
        services.regional->values.clear();
        if (!decimal.isNull()) services.regional->values["sDecimal"] = decimal;
        if (!thousand.isNull()) services.regional->values["sThousand"] = thousand;
    }
    // The return value tells whether the program goes on: true after Yes, false after No.
    bool check() { return Check_Number_Format(*services.regional, msg, texts); }
};

}  // namespace

TEST_F(NumberFormatCheckTest, AsksWhenEitherSeparatorDiffers) {
    // Only "." with "," passes without a question. Swapped separators, an apostrophe or space as
    // thousand separator, two equal separators, and both keys absent all ask.
    const struct {
        QString decimal;
        QString thousand;
        bool asked;
    } cases[] = {{".", ",", false}, {",", ".", true}, {".", "'", true}, {".", " ", true},
                 {",", ",", true},  {QString(), QString(), true}};
    // Each case clears the recorded boxes and queues a Yes, so check() returns true every time and
    // only the presence of a box differs. The failure message names the case by its two
    // separators.
    for (const auto& c : cases) {
        setSeparators(c.decimal, c.thousand);
        services.boxes->boxes.clear();
        services.boxes->answers = {platform::MsgAnswerYes};
        EXPECT_TRUE(check());
        EXPECT_EQ(!services.boxes->boxes.empty(), c.asked) << qPrintable(c.decimal + c.thousand);
    }
}

// The prompt is text 01, then one line per registry value naming the separator it should have,
// then text 02, all joined with CRLF. The sDecimal line ends in " oder " before its CRLF.
TEST_F(NumberFormatCheckTest, TheQuestionCarriesItsFixedLines) {
    setSeparators(",", ".");
    services.boxes->answers = {platform::MsgAnswerYes};
    check();
    ASSERT_FALSE(services.boxes->boxes.empty());
    const testsupport::RecordedBox& question = services.boxes->boxes[0];
    EXPECT_EQ(question.title, "Zahlenformat");
    EXPECT_EQ(question.prompt,
              "Erste Zeile\r\n"
              "HKEY_CURRENT_USER\\Control Panel\\International\\sDecimal <>. oder \r\n"
              "HKEY_CURRENT_USER\\Control Panel\\International\\sThousand <>,\r\n"
              "Umstellen?");
    EXPECT_EQ(question.style, platform::MsgStyleQuestionYesNo);
}

// After Yes both values are stored, the second box is the informational "changed" message, and the
// check goes on.
TEST_F(NumberFormatCheckTest, YesStoresPointAndCommaAndGoesOn) {
    setSeparators(",", ".");
    services.boxes->answers = {platform::MsgAnswerYes};
    EXPECT_TRUE(check());
    EXPECT_EQ(services.regional->values.value("sDecimal"), ".");
    EXPECT_EQ(services.regional->values.value("sThousand"), ",");
    ASSERT_EQ(services.boxes->boxes.size(), 2u);
    EXPECT_EQ(services.boxes->boxes[1].title, "Geändert");
    EXPECT_EQ(services.boxes->boxes[1].prompt, "Jetzt . und ,");
    EXPECT_EQ(services.boxes->boxes[1].style, platform::MsgStyleInformation);
    // Asked once: the next start finds the wanted separators.
    services.boxes->boxes.clear();
    // The second run reads "." and "," back from the store and shows no box.
    EXPECT_TRUE(check());
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// After No the stored values stay as they were, the second box announces the end, and the check
// returns false.
TEST_F(NumberFormatCheckTest, NoShowsTheEndMessageAndEndsWithNothingStored) {
    setSeparators(",", ".");
    services.boxes->answers = {platform::MsgAnswerNo};
    EXPECT_FALSE(check());
    EXPECT_EQ(services.regional->values.value("sDecimal"), ",");
    EXPECT_EQ(services.regional->values.value("sThousand"), ".");
    ASSERT_EQ(services.boxes->boxes.size(), 2u);
    EXPECT_EQ(services.boxes->boxes[1].title, "Ende");
    EXPECT_EQ(services.boxes->boxes[1].prompt, "Das Programm endet.");
    EXPECT_EQ(services.boxes->boxes[1].style, platform::MsgStyleInformation);
    // After the end box, the message state holds Ok rather than the No given to the question.
    EXPECT_EQ(msg.MsgBox_Answer, platform::MsgAnswerOk);
}

TEST_F(NumberFormatCheckTest, AFailedStoreIsReportedInsteadOfTheChange) {
    setSeparators(",", ".");
    // refuseWrites makes the fake store fail its writes. The check still returns true, and a
    // critical "not stored" box takes the place of the "changed" box.
    services.regional->refuseWrites = true;
    services.boxes->answers = {platform::MsgAnswerYes};
    EXPECT_TRUE(check());
    ASSERT_EQ(services.boxes->boxes.size(), 2u);
    EXPECT_EQ(services.boxes->boxes[1].style, platform::MsgStyleCritical);
    EXPECT_EQ(services.boxes->boxes[1].prompt, "Nicht gespeichert, gilt bis zum Ende.");
}

TEST_F(NumberFormatCheckTest, ARefusedStoreAsksOnceAndTheAnswerHoldsForTheRun) {
    // The program's own regional settings in a config folder that cannot be written.
    folder.writeFile("config-blocked", "a file where the config folder should be");
    // This is a real file-backed store whose folder path is taken by a plain file, so
    // regional.conf cannot be created there.
    platform::FileRegionalSettings regional(folder.programPath() + "/config-blocked/regional.conf");
    regional.setValue("sDecimal", ",");
    regional.setValue("sThousand", ".");
    services.boxes->answers = {platform::MsgAnswerYes};
    // Even though the write cannot reach the disk, the new separators are held in memory for the
    // rest of the run.
    EXPECT_TRUE(Check_Number_Format(regional, msg, texts));
    ASSERT_EQ(services.boxes->boxes.size(), 2u);  // the question, then once: not stored
    EXPECT_EQ(services.boxes->boxes[1].prompt, "Nicht gespeichert, gilt bis zum Ende.");
    EXPECT_EQ(regional.value("sDecimal"), ".");
    EXPECT_EQ(regional.value("sThousand"), ",");
    // The second run finds the in-memory "." and "," and asks nothing, so no box is added.
    EXPECT_TRUE(Check_Number_Format(regional, msg, texts));
    EXPECT_EQ(services.boxes->boxes.size(), 2u);
}
