// The filter definition file: what the window writes reads back byte for byte, keys are
// found only at the start of a line followed by "=", and the order of application.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/TextCodec.h"
#include "screener/FilterFile.h"
#include "screener/FilterValidation.h"
#include "screener/ScreenerFixture.h"

namespace {

using screener::FilterAssignment;

QString valueOf(const std::vector<FilterAssignment>& values, const QString& control) {
    for (const FilterAssignment& a : values)
        if (a.control == control) return a.value;
    return QStringLiteral("<none>");
}

int positionOf(const std::vector<FilterAssignment>& values, const QString& control) {
    for (std::size_t k = 0; k < values.size(); ++k)
        if (values[k].control == control) return static_cast<int>(k);
    return -1;
}

screener::FilterSettings aDefinition() {
    screener::FilterSettings s = screenertest::startingSettings(QDate(2025, 3, 5));
    s.set("Check_CCI", "0");
    s.set("RSI_Slider", "21");
    s.set("Combo_RSI_Größer_als", " 33 ");
    s.set("Combo_DM_PLUS_MINUS", "<");
    s.List_CANDLE_AUSWAHL = {"BULL Harami", "BEAR Harami Cross"};
    return s;
}

}  // namespace

TEST(FilterFile, WritesOneLinePerKeyInFileOrderAndAClosingEmptyLine) {
    const QString text = screener::Filter_File_Text(aDefinition());
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 105);  // 104 lines and the piece after the last CR LF
    EXPECT_EQ(lines[0], "ALTER_AN=1");
    EXPECT_EQ(lines[19], "CCI_AN=0");
    EXPECT_EQ(lines[49], "RSI_PERIODE=21");
    EXPECT_EQ(lines[50], "RSI_GR=33");
    EXPECT_EQ(lines[103], "CS_FORMATIONEN_AUSWAHL=BULL Harami,BEAR Harami Cross");
    EXPECT_TRUE(lines[104].isEmpty());
}

TEST(FilterFile, ASavedFileLoadsAndSavesAgainByteForByte) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    const QString path = f.folder.programPath() + "/DATA/FILTER/Mein.Filter";
    ASSERT_TRUE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, aDefinition()));
    const QByteArray first = f.folder.readFile("DATA/FILTER/Mein.Filter");
    EXPECT_TRUE(first.endsWith("CS_FORMATIONEN_AUSWAHL=BULL Harami,BEAR Harami Cross\r\n\r\n"));

    const auto values = screener::Load_Filter_File(m.files, m.msg, m.texts, path);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 104u);
    screener::FilterSettings loaded;
    screener::Apply_Filter_Assignments(loaded, *values);
    // The regression: DM_PLUS_MINUS is its own line, not a piece of DM_PLUS_MINUS_AN.
    EXPECT_EQ(loaded.text("Combo_DM_PLUS_MINUS"), "<");
    EXPECT_EQ(loaded.text("Check_DM_PLUS_MINUS"), "1");

    const QString again = f.folder.programPath() + "/DATA/FILTER/Wieder.Filter";
    ASSERT_TRUE(screener::Save_Filter_File(m.files, m.msg, m.texts, again, loaded));
    EXPECT_EQ(f.folder.readFile("DATA/FILTER/Wieder.Filter"), first);
}

TEST(FilterFile, ALoadedDefinitionPassesItsOwnValidation) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    screener::FilterSettings loaded;
    screener::Apply_Filter_Assignments(loaded, screener::Read_Filter_File_Text(screener::Filter_File_Text(aDefinition())));
    EXPECT_TRUE(screener::Validate_Filter_Settings(m.msg, m.texts, loaded));
    EXPECT_TRUE(f.boxes->boxes.empty());
}

TEST(FilterFile, KeysAreFoundOnlyAtALineStartFollowedByTheirEqualsSign) {
    const auto values = screener::Read_Filter_File_Text(
        "XALTER_AN=0\r\n"
        "dm_plus_minus_an=1\r\n"
        "DM_PLUS_MINUS =>\r\n"
        "  RSI_AN=1\r\n"
        "rsi_gr=30\r\n"
        "RSI_GR=40\r\n"
        "ADX_KL= 70 \r\n");
    EXPECT_EQ(valueOf(values, "Check_AKTIEN_ALTER"), "<none>");
    EXPECT_EQ(valueOf(values, "Check_DM_PLUS_MINUS"), "1");
    EXPECT_EQ(valueOf(values, "Combo_DM_PLUS_MINUS"), "<none>");
    EXPECT_EQ(valueOf(values, "Check_RSI"), "<none>");
    EXPECT_EQ(valueOf(values, "Combo_RSI_Größer_als"), "30");  // the first occurrence, in any case
    EXPECT_EQ(valueOf(values, "Combo_ADX_Kleiner_als"), " 70 ");  // values are not trimmed
}

TEST(FilterFile, ValuesEndAtAnyLineEndAndKeysMatchInWindows1252) {
    QByteArray bytes = "ALTER_TAGE=15\nBB_VOLATILIT\xC4T_GR=5\rCS_PERIODE=3";
    const auto values = screener::Read_Filter_File_Text(platform::decodeText(bytes));
    EXPECT_EQ(valueOf(values, "Combo_Aktienalter"), "15");
    EXPECT_EQ(valueOf(values, "Combo_Bollinger_Größer_als"), "5");
    EXPECT_EQ(valueOf(values, "Combo_Candle_Periode"), "3");
}

TEST(FilterFile, TheGroupSwitchGoesBeforeTheIndicatorsAndKdAfterKama) {
    const auto values = screener::Read_Filter_File_Text(screener::Filter_File_Text(aDefinition()));
    const int group = positionOf(values, "CHK_ALL_INDIKATOR");
    EXPECT_EQ(positionOf(values, "Combo_EBITA_Wert") + 1, group);
    EXPECT_EQ(positionOf(values, "Check_ADX"), group + 1);
    EXPECT_EQ(positionOf(values, "Combo_KAMA") + 1, positionOf(values, "Check_K_PCT_D"));
    EXPECT_EQ(positionOf(values, "Combo_K_PCT_D_KLEINER_als") + 1, positionOf(values, "Check_MFI"));
}

TEST(FilterFile, SelectionPieces) {
    const struct {
        const char* value;
        QStringList names;
    } cases[] = {
        {"", {}},
        {"BULL Harami", {"BULL Harami"}},
        {"BULL Harami,BEAR Harami Cross", {"BULL Harami", "BEAR Harami Cross"}},
        {"A,,B,", {"A", "", "B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(screener::Filter_Names_Of(c.value), c.names) << c.value;
}

TEST(FilterFile, SavingOverAFileAsksAndNoKeepsIt) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    f.folder.writeFile("DATA/FILTER/Alt.Filter", "ALT\r\n");
    const QString path = f.folder.programPath() + "/DATA/FILTER/Alt.Filter";
    f.boxes->answers = {7};
    EXPECT_FALSE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, aDefinition()));
    EXPECT_EQ(f.folder.readFile("DATA/FILTER/Alt.Filter"), "ALT\r\n");
    ASSERT_EQ(f.boxes->boxes.size(), 1u);
    EXPECT_EQ(f.boxes->boxes[0].style, 36);
    f.boxes->answers = {6};
    EXPECT_TRUE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, aDefinition()));
    EXPECT_TRUE(f.folder.readFile("DATA/FILTER/Alt.Filter").startsWith("ALTER_AN=1\r\n"));
}

TEST(FilterFile, LoadingAMissingFileShowsTheMessageOnly) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    f.program->texts.Msg_File_Not_Available_Text_01 = "Nicht da:";
    const QString path = f.folder.programPath() + "/DATA/FILTER/Fehlt.Filter";
    EXPECT_FALSE(screener::Load_Filter_File(m.files, m.msg, m.texts, path));
    ASSERT_EQ(f.boxes->boxes.size(), 1u);
    EXPECT_EQ(f.boxes->boxes[0].prompt, "Nicht da:\r\n" + path);
    EXPECT_EQ(f.boxes->boxes[0].style, 64);
}
