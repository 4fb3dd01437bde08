// The screener window's starting values: the price folder's shares, the combo boxes' items
// and choices from today's date, and the captions with the user's periods.
#include <gtest/gtest.h>

#include <QDir>

#include "screener/FilterSetup.h"
#include "screener/ScreenerFixture.h"

TEST(FilterSetup, ThePriceFolderGivesItsShareFilesOnly) {
    // The fixture's price folder is removed first, so the scan sees only the five files below,
    // each holding one price line.
    screenertest::ScreenerFixture f;
    QDir(f.folder.programPath() + "/DATA/Kurse").removeRecursively();
    for (const char* name : {"MSFT.csv", "AAPL.CSV", "^GDAXI.csv", "notes.txt", "SAP.DE.csv"})
        f.folder.writeFile(QStringLiteral("DATA/Kurse/") + name, "2021/04/21,1,1,1,1,1\r\n");
    // "AAPL.CSV" counts despite its upper-case ending, while the index file "^GDAXI.csv" and
    // "notes.txt" are left out. "SAP.DE" keeps its inner dot. The names come back in alphabetical
    // order, not in the order written.
    EXPECT_EQ(screener::Scan_Kurse_Folder(f.program->files), QStringList({"AAPL", "MSFT", "SAP.DE"}));
}

TEST(FilterSetup, TheDateBoxesFollowToday) {
    // With today on 5 March 2025, the start box offers 2 January of 2023, 2024 and 2025 and
    // selects this year's. The end box offers the same three dates plus today and selects today.
    const auto combos = screener::Filter_Combo_Setup(QDate(2025, 3, 5));
    // Names are compared as UTF-8 strings, so control names with umlauts such as
    // Combo_Williams_Größer_als match.
    const auto find = [&](const char* control) {
        for (const screener::ComboSetup& c : combos)
            if (QString::fromUtf8(c.control) == QString::fromUtf8(control)) return c;
        return screener::ComboSetup{};
    };
    EXPECT_EQ(find("Combo_KURS_Schwankungen_Start").items, QStringList({"2023/01/02", "2024/01/02", "2025/01/02"}));
    EXPECT_EQ(find("Combo_KURS_Schwankungen_Start").selected, "2025/01/02");
    EXPECT_EQ(find("Combo_KURS_Schwankungen_Ende").items,
              QStringList({"2023/01/02", "2024/01/02", "2025/01/02", "2025/03/05"}));
    EXPECT_EQ(find("Combo_KURS_Schwankungen_Ende").selected, "2025/03/05");
    EXPECT_EQ(find("Combo_Williams_Größer_als").items.first(), "100");
    EXPECT_EQ(find("Combo_Bollinger_Indikator_Oben").selected, "68");
    // Whatever the box, its selected value must be one of its own items.
    for (const screener::ComboSetup& c : combos)
        EXPECT_TRUE(c.items.contains(c.selected)) << c.control;
}

TEST(FilterSetup, CaptionsShowTheUserPeriods) {
    IndicatorParameters p;
    p.TBI_Short_User = 14;
    p.TBI_Long_User = 28;
    p.Bollinger_Period_User = 20;
    p.MFI_Period_User = 14;
    // Setup_Caption builds the caption from the user's periods in IndicatorParameters, which gives
    // two numbers for TBI. Slider_Caption takes one slider value, so TBI then shows "(9)" alone.
    for (const screener::PeriodCaption& row : screener::Period_Captions()) {
        const QString check = QString::fromUtf8(row.check);
        if (check == "Check_TBI") {
            EXPECT_EQ(screener::Setup_Caption(row, p), "TBI (14,28)");
            EXPECT_EQ(screener::Slider_Caption(row, 9), "TBI (9)");
        }
        if (check == "Check_Bollinger_VOLATILITÄT") {
            // The two captions of the Bollinger volatility switch differ in wording: the set-up
            // one says "Volatility", the slider one "Volatilität".
            EXPECT_EQ(screener::Setup_Caption(row, p), "BB-Volatility (20)");
            EXPECT_EQ(screener::Slider_Caption(row, 25), "BB-Volatilität (25)");
        }
        if (check == "Check_MFI") {
            // The MFI slider caption has no space before the bracket, unlike TBI's.
            EXPECT_EQ(screener::Slider_Caption(row, 14), "MFI(14)");
        }
    }
    // Exactly twenty caption rows exist.
    EXPECT_EQ(screener::Period_Captions().size(), 20u);
}
