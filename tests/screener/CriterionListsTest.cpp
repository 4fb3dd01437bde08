// The criterion result lists: headers with the window's settings at the click, rows in
// the stages' order, values formatted or as stored.
#include <gtest/gtest.h>

#include "screener/CriterionLists.h"
#include "screener/ScreenerFixture.h"

namespace {

// Lines in these lists end with CR LF; this is used to tell which headers end with one.
const QString kCrLf = QStringLiteral("\r\n");

// Passes Criterion_List_For the prefix and suffix around the count, as in "Die folgenden 2
// Aktien:". It dereferences the optional result, so only labels that have a list may be given.
screener::CriterionListText listOf(const QString& label, const screener::FilterResults& results,
                                   const screener::FilterSettings& settings) {
    return *screener::Criterion_List_For(label, results, settings, "Die folgenden ", " Aktien:");
}

}  // namespace

// Criterion_List_Labels holds 29 labels, and the two labels checked below get an empty optional.
TEST(CriterionLists, TwentyNineLabelsListTheirCriterion) {
    EXPECT_EQ(screener::Criterion_List_Labels().size(), 29);
    EXPECT_FALSE(screener::Criterion_List_For("Label_Count_ADX", {}, {}, "", ""));
    EXPECT_FALSE(screener::Criterion_List_For("Label_ALTER_OUTPUT", {}, {}, "", ""));
}

// The slider's 21 names the column RSI(21), and the two combo values fill the header's second
// line. Before any result, the list has only its column row and a count of 0. Afterwards the rows
// come in appended order with values at two decimals, so 71.456 becomes 71.46.
TEST(CriterionLists, RsiBeforeAndAfterARun) {
    screener::FilterSettings s = screenertest::startingSettings(QDate(2025, 3, 5));
    s.set("RSI_Slider", "21");
    s.set("Combo_RSI_Größer_als", "30");
    s.set("Combo_RSI_Kleiner_als", "70");
    screener::FilterResults r;
    screener::CriterionListText list = listOf("Label_RSI_OUTPUT", r, s);
    EXPECT_EQ(list.header, "Die folgenden 0 Aktien:\r\n(größer als=30, kleiner als=70)\r\n");
    EXPECT_EQ(list.resultText, "SYMBOL,RSI(21)\r\n");
    r.RSI_Pass.append("AAA", "71.456");
    r.RSI_Pass.append("BBB", "29.5");
    list = listOf("Label_RSI_OUTPUT", r, s);
    EXPECT_EQ(list.resultText, "SYMBOL,RSI(21)\r\nAAA,71.46\r\nBBB,29.50\r\n");
    EXPECT_TRUE(list.header.startsWith("Die folgenden 2 Aktien:"));
}

// The starting settings give ADX bounds of 50 and 100 and Bollinger bounds of 3% and 8%, as the
// header checks show.
TEST(CriterionLists, HeadersAndColumnsOfTheOtherLists) {
    screener::FilterSettings s = screenertest::startingSettings(QDate(2025, 3, 5));
    screener::FilterResults r;
    r.ADX_Pass.append("A", "55");
    r.BB_Volatility_Pass.append("A", "4.5");
    r.BB_Engpass_Pass.append("A", "3,2.50");
    r.CS_Hit.append("A", "BULL Harami,2021/04/20");
    r.CS_Hit.append("A", "BEAR Engulfing,2021/04/21");
    r.Age_Failed.append("OLD", "45");
    r.Marktkapital_Pass.append("A", "12.3B");
    r.BB_Trend_Lower_Pass.append("L", "96.5");
    r.BB_Trend_Upper_Pass.append("L", "97.1");
    r.BB_Trend_Upper_Pass.append("U", "97.7");
    r.BB_Ausreisser_Pass.append("A", "oberhalb");

    EXPECT_TRUE(listOf("Label_ADX_OUTPUT", r, s).header.contains("(größer als=50 und kleiner als=100)"));
    EXPECT_TRUE(listOf("Label_BOLLINGER_OUTPUT", r, s).header.contains("(größer als=3%, kleiner als=8%)"));
    // The stored value 3,2.50 carries its own comma, so it fills two columns and stays
    // unformatted.
    EXPECT_EQ(listOf("Label_BOLLINGER_Engpass_OUTPUT", r, s).resultText,
              "SYMBOL,vor xx Tagen,Minimum der BOLLINGER-Volatilität(14) in %\r\nA,3,2.50\r\n");
    // Two hits for one symbol give two rows in appended order. The column row keeps its trailing
    // spaces.
    EXPECT_EQ(listOf("Label_CS_Output_passed", r, s).resultText,
              "SYMBOL,CS-Formation,Datum   \r\nA,BULL Harami,2021/04/20\r\nA,BEAR Engulfing,2021/04/21\r\n");
    EXPECT_EQ(listOf("Label_Count_Alter", r, s).resultText, "SYMBOL,Alter in Tagen\r\nOLD,45\r\n");
    // The two adjacent literals join into "> als 20B", which follows the count directly.
    EXPECT_EQ(listOf("Label_EPS_Input", r, s).header, "Die folgenden 1 Aktien:>" " als 20B\r\n");
    EXPECT_EQ(listOf("Label_EPS_Input", r, s).resultText, "SYMBOL,Kapitalisierung\r\nA,12.3B\r\n");
    // With nothing appended, the list holds only its column row.
    EXPECT_EQ(listOf("Label_DM_PLUS_MINUS_OUTPUT", r, s).resultText, "SYMBOL,DMI(14)\r\n");
    EXPECT_EQ(listOf("Label_BOLLINGER_Ausreisser_OUTPUT", r, s).resultText,
              "SYMBOL,Band-Ausbruch BOLLINGER(14)\r\nA,oberhalb\r\n");
    // The trends list joins the lower and upper results. The header has one line each: "Folgende
    // 1 Aktien:" for the lower and the usual prefix with 2 for the upper. The rows put the lower
    // result first, each value at two decimals.
    const screener::CriterionListText trends = listOf("Label_BOLLINGER_Trends_OUTPUT", r, s);
    EXPECT_EQ(trends.header, "Folgende  1 Aktien:\r\nDie folgenden 2 Aktien:\r\n");
    EXPECT_EQ(trends.resultText, "SYMBOL,BOLLINGER(14)\r\nL,96.50\r\nL,97.10\r\nU,97.70\r\n");
    // These three headers end without a line end.
    for (const char* label : {"Label_BOLLINGER_Engpass_OUTPUT", "Label_VOLATILITÄT_Kurs_Output",
                              "Label_VOLATILITÄT_Kurs_Output2"})
        EXPECT_FALSE(listOf(QString::fromUtf8(label), r, s).header.endsWith(kCrLf)) << label;
    // Unlike the two price headers, the volume header does end with CR LF.
    EXPECT_TRUE(listOf("Label_VOLATILITÄT_Volumen_Output", r, s).header.endsWith(kCrLf));
}

// Values that parse as numbers get two decimals without grouping, so 1234567 becomes 1234567.00,
// and 2.675 is shown as 2.68. Words, the empty string and 3,2.50 come back unchanged.
TEST(CriterionLists, ValuesAreFormattedWhenTheyAreNumbers) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"71.456", "71.46"}, {"-0.5", "-0.50"}, {"1234567", "1234567.00"}, {"2.675", "2.68"},
                 {"oberhalb", "oberhalb"}, {"", ""}, {"3,2.50", "3,2.50"}};
    for (const auto& c : cases) EXPECT_EQ(screener::Formatted_List_Value(c.stored), c.shown) << c.stored;
}
