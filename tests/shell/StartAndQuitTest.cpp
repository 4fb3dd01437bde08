// The rules of start-up and quit that need no window: caption, indicator list, favourite
// indicator, version comparison, start questions and sounds.
#include <gtest/gtest.h>

#include "shell/StartAndQuit.h"

// The caption must carry the same 1.2.695 that Program_Version reports in the version test below.
TEST(StartAndQuit, TheCaptionNamesProductAndVersion) {
    EXPECT_EQ(Program_Caption(), "KORVALIN-VESKA Version 1.2.695");
}

TEST(StartAndQuit, TheIndicatorListHoldsTheFortyThreeNamesInTheirOrder) {
    const QStringList expected = {
        "ADX UND ADXR", "AROON", "AWESOME OSCILLATOR (AO)", "BOLLINGER%B", "BOP", "CCI", "CG OSZILLATOR",
        QString::fromUtf8("CHAIKIN VOLATILITÄT"), "CMF", "CMO", "COPPOCK", "DEM", "DMI", "DM+ UND DM-",
        "DSS(BRESSERT)", "ELDER RAY", "GAPO", "VELTRAKE", "IBSI", "IMI", "K%D", "LINEARE REGRESSION", "MACD",
        "MASS", "MFI", "MOMENTUM", "PAIN", "PFE", "PPO", "QSTICK", "RAVI", "ROC", "RSI", "RVI", "SHO", "STC",
        "TBI", "TCF", "TDI", "TII", "TRIX", "TSI", "WILLIAMS%R"};
    // The count is checked first, so a missing or extra name fails with a plain size before the
    // long list comparison.
    ASSERT_EQ(Indicator_Combo_Entries().size(), 43);
    EXPECT_EQ(Indicator_Combo_Entries(), expected);
    // Index 1, not 0, is the start selection, so reordering the list changes which indicator the
    // program starts with.
    EXPECT_EQ(Indicator_Combo_Entries()[1], "AROON");  // the entry selected at start-up
}

TEST(StartAndQuit, AnEmptyFavouriteIndicatorShowsRsi) {
    const struct {
        const char* stored;
        // Only empty or all-blank stored text falls back to RSI; any other text, even padded or
        // unknown, is shown exactly as stored.
        const char* shown;
    } cases[] = {{"", "RSI"}, {"   ", "RSI"}, {"MACD", "MACD"}, {" MACD ", " MACD "}, {"FOURIER", "FOURIER"}};
    for (const auto& c : cases) EXPECT_EQ(Favourite_Indicator_Text(c.stored), c.shown) << c.stored;
}

TEST(StartAndQuit, VersionsCompareAsMajorMinorRevisionInThatOrder) {
    const ProgramVersion program{1, 2, 695};
    const struct {
        ProgramVersion server;
        bool upToDate;
    } cases[] = {
        {{1, 2, 695}, true},  {{1, 2, 700}, false}, {{1, 3, 0}, false}, {{2, 0, 0}, false},
        {{1, 1, 800}, true},  {{0, 9, 999}, true},  {{1, 2, 694}, true}, {{0, 0, 0}, true},
    };
    // Major decides first, then minor, then revision: against 1.2.695 a server at 1.1.800 is still
    // up to date because its minor 1 is below 2, although 800 exceeds 695.
    for (const auto& c : cases)
        EXPECT_EQ(Is_Program_Up_To_Date(program, c.server), c.upToDate)
            << c.server.Major << "." << c.server.Minor << "." << c.server.Revision;
    const ProgramVersion build = Program_Version();
    EXPECT_EQ(build.Major, 1);
    EXPECT_EQ(build.Minor, 2);
    EXPECT_EQ(build.Revision, 695);
}

TEST(StartAndQuit, AVersionTextIsSplitAtItsPoints) {
    const struct {
        const char* text;
        ProgramVersion version;
    } cases[] = {{"1.2.695", {1, 2, 695}}, {"1.3", {1, 3, 0}}, {"", {0, 0, 0}}, {"2.0.7 beta", {2, 0, 7}},
                 {"x.y.z", {0, 0, 0}}};
    // Missing parts read 0, text after a number is dropped ("2.0.7 beta" gives revision 7), and
    // non-numeric parts read 0.
    for (const auto& c : cases) {
        const ProgramVersion v = Parse_Version_Text(c.text);
        EXPECT_EQ(v.Major, c.version.Major) << c.text;
        EXPECT_EQ(v.Minor, c.version.Minor) << c.text;
        EXPECT_EQ(v.Revision, c.version.Revision) << c.text;
    }
}

TEST(StartAndQuit, StartQuestionsAndSoundsFollowTheirSettings) {
    // Only text that reads as the number 1 asks for the update check, so "1.0" and " 1" count
    // while "yes" does not.
    for (const char* flag : {"1", "1.0", " 1"}) EXPECT_TRUE(Update_Check_Wanted(flag)) << flag;
    for (const char* flag : {"", "0", "2", "abc", "yes"}) EXPECT_FALSE(Update_Check_Wanted(flag)) << flag;

    // Only the exact text "No" asks for the first download: case and trailing spaces matter.
    EXPECT_TRUE(Initial_Download_Wanted("No"));
    for (const char* value : {"", "Yes", "no", "NO", "No "}) EXPECT_FALSE(Initial_Download_Wanted(value)) << value;

    // A false first argument silences every sound; with true, sound is off only when the setting
    // reads 1.
    EXPECT_TRUE(Sound_Wanted(true, ""));
    EXPECT_TRUE(Sound_Wanted(true, "0"));
    EXPECT_TRUE(Sound_Wanted(true, "stumm"));  // not a number: reads 0, sounds on
    EXPECT_FALSE(Sound_Wanted(true, "1"));
    EXPECT_FALSE(Sound_Wanted(false, ""));
}
