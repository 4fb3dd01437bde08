// The filter definition file: what the window writes reads back byte for byte, keys are
// found only at the start of a line followed by "=", and the order of application.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/TextCodec.h"
#include "screener/FilterFile.h"
#include "screener/FilterValidation.h"
#include "screener/ScreenerFixture.h"
#include "support/FileSizeLimit.h"

namespace {

using screener::FilterAssignment;

QString valueOf(const std::vector<FilterAssignment>& values, const QString& control) {
    for (const FilterAssignment& a : values)
        if (a.control == control) return a.value;
    return QStringLiteral("<none>");
}

// Index of the first assignment for the control in the reader's list, or -1 when it is missing;
// the order test compares these indexes to pin which assignment comes directly before another.
int positionOf(const std::vector<FilterAssignment>& values, const QString& control) {
    for (std::size_t k = 0; k < values.size(); ++k)
        if (values[k].control == control) return static_cast<int>(k);
    return -1;
}

// A definition that differs from the starting settings in ways the file must carry: a switched-off
// criterion, a changed period, a bound with blanks around it (written trimmed as "33"), the sign
// of the DM box whose key starts its switch's key, and two candle formations for the list line.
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
    screener::FilterSettings definition = aDefinition();
    // The five keys of its own get values other than the starting ones, so the five lines after
    // the 104 are checked against what was set; the date given with blanks comes out trimmed, and
    // the branch, not set here, keeps its starting value.
    definition.set("Check_Alter_Absolut", "1");
    definition.set("Combo_Datum", " 2021/04/01 ");
    definition.set("Option_INPUT", "2");
    definition.set("Combo_Index", "^DJI");
    const QString text = screener::Filter_File_Text(definition);
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 110);  // 104 lines, the 5 of our own and the piece after the last CR LF
    // Indexes count from zero: index 19 is the twentieth key, CCI's switch, with the "0" that
    // aDefinition set.
    EXPECT_EQ(lines[0], "ALTER_AN=1");
    EXPECT_EQ(lines[19], "CCI_AN=0");
    EXPECT_EQ(lines[49], "RSI_PERIODE=21");
    EXPECT_EQ(lines[50], "RSI_GR=33");
    EXPECT_EQ(lines[103], "CS_FORMATIONEN_AUSWAHL=BULL Harami,BEAR Harami Cross");
    EXPECT_EQ(lines.mid(104, 5), QStringList({"ALTER_ABSOLUT=1", "ALTER_DATUM=2021/04/01", "EINGABE_LISTE=2",
                                              "EINGABE_INDEX=^DJI", "EINGABE_BRANCHE=BASIC MATERIALS"}));
    EXPECT_TRUE(lines[109].isEmpty());
}

// A reader that finds a key anywhere in the text, in any case, finds each key on its own
// line only when no key is part of another; the keys of our own keep that, and come after
// the 104, so such a reader still finds those first.
TEST(FilterFile, NoKeyIsPartOfAnother) {
    QStringList keys;
    // Each key is tested with its "=", so one key may start a longer one only where the next
    // character differs: "DM_PLUS_MINUS=" is not inside "DM_PLUS_MINUS_AN=", because after the
    // shared letters one has "=" and the other "_".
    for (const screener::FilterFileKey& k : screener::Filter_File_Keys()) keys << QString::fromUtf8(k.key) + "=";
    for (const screener::FilterFileKey& k : screener::Filter_File_Extra_Keys()) keys << QString::fromUtf8(k.key) + "=";
    // The 104 keys of the format plus the 5 of the program's own, as in the written file.
    ASSERT_EQ(keys.size(), 109);
    for (const QString& a : keys) {
        for (const QString& b : keys) {
            // Only the same list element is skipped, by its address; two equal keys are two
            // elements, and each would be reported as holding the other.
            if (&a == &b) continue;
            EXPECT_FALSE(a.contains(b, Qt::CaseInsensitive)) << a.toStdString() << " holds " << b.toStdString();
        }
    }
}

TEST(FilterFile, ASavedFileLoadsAndSavesAgainByteForByte) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    const QString path = f.folder.programPath() + "/DATA/FILTER/Mein.Filter";
    ASSERT_TRUE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, aDefinition()));
    const QByteArray first = f.folder.readFile("DATA/FILTER/Mein.Filter");
    // The candle selection is the last of the 104 lines, and the first own key follows it directly
    // with its starting "0", since aDefinition does not set it.
    EXPECT_TRUE(first.contains("\r\nCS_FORMATIONEN_AUSWAHL=BULL Harami,BEAR Harami Cross\r\nALTER_ABSOLUT=0\r\n"));
    EXPECT_TRUE(first.endsWith("\r\nEINGABE_BRANCHE=BASIC MATERIALS\r\n\r\n"));

    const auto values = screener::Load_Filter_File(m.files, m.msg, m.texts, path);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 109u);
    screener::FilterSettings loaded;
    screener::Apply_Filter_Assignments(loaded, *values);
    // The regression: DM_PLUS_MINUS is its own line, not a piece of DM_PLUS_MINUS_AN.
    EXPECT_EQ(loaded.text("Combo_DM_PLUS_MINUS"), "<");
    // The switch keeps the value the definition gave it while the combo holds "<", though both
    // keys start with DM_PLUS_MINUS.
    EXPECT_EQ(loaded.text("Check_DM_PLUS_MINUS"), "1");

    const QString again = f.folder.programPath() + "/DATA/FILTER/Wieder.Filter";
    // Saving what was loaded must give the first file's bytes exactly, so write, read and apply
    // together alter, drop or reorder no value.
    ASSERT_TRUE(screener::Save_Filter_File(m.files, m.msg, m.texts, again, loaded));
    EXPECT_EQ(f.folder.readFile("DATA/FILTER/Wieder.Filter"), first);
}

TEST(FilterFile, ALoadedDefinitionPassesItsOwnValidation) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    screener::FilterSettings loaded;
    // Settings go to text and back to assignments without the disk, so only the text form and its
    // reading are under test.
    screener::Apply_Filter_Assignments(loaded, screener::Read_Filter_File_Text(screener::Filter_File_Text(aDefinition())));
    EXPECT_TRUE(screener::Validate_Filter_Settings(m.msg, m.texts, loaded));
    EXPECT_TRUE(f.boxes->boxes.empty());
}

TEST(FilterFile, KeysAreFoundOnlyAtALineStartFollowedByTheirEqualsSign) {
    // Each line tries one way a key could be mistaken: a letter before it, lower case, a blank
    // before "=", blanks before the key, the same key twice, and blanks around a value.
    const auto values = screener::Read_Filter_File_Text(
        "XALTER_AN=0\r\n"
        "dm_plus_minus_an=1\r\n"
        "DM_PLUS_MINUS =>\r\n"
        "  RSI_AN=1\r\n"
        "rsi_gr=30\r\n"
        "RSI_GR=40\r\n"
        "ADX_KL= 70 \r\n");
    // "XALTER_AN" holds ALTER_AN, but not at the line start, so the age switch gets no assignment.
    EXPECT_EQ(valueOf(values, "Check_AKTIEN_ALTER"), "<none>");
    // The lower-case key is found: keys match in any case.
    EXPECT_EQ(valueOf(values, "Check_DM_PLUS_MINUS"), "1");
    // With a blank between the key and "=", the key is not followed by its equals sign and the
    // line gives nothing.
    EXPECT_EQ(valueOf(values, "Combo_DM_PLUS_MINUS"), "<none>");
    // Leading blanks keep the key from starting the line.
    EXPECT_EQ(valueOf(values, "Check_RSI"), "<none>");
    EXPECT_EQ(valueOf(values, "Combo_RSI_Größer_als"), "30");  // the first occurrence, in any case
    EXPECT_EQ(valueOf(values, "Combo_ADX_Kleiner_als"), " 70 ");  // values are not trimmed
}

TEST(FilterFile, ValuesEndAtAnyLineEndAndKeysMatchInWindows1252) {
    // Three lines, ended by LF, by CR and by nothing at the end of the text; the second key's one
    // byte beyond ASCII must decode through decodeText to the character the key table uses.
    QByteArray bytes = "ALTER_TAGE=15\nBB_VOLATILIT\xC4T_GR=5\rCS_PERIODE=3";
    const auto values = screener::Read_Filter_File_Text(platform::decodeText(bytes));
    EXPECT_EQ(valueOf(values, "Combo_Aktienalter"), "15");
    EXPECT_EQ(valueOf(values, "Combo_Bollinger_Größer_als"), "5");
    // A last value with no line end after it is still read whole.
    EXPECT_EQ(valueOf(values, "Combo_Candle_Periode"), "3");
}

TEST(FilterFile, TheGroupSwitchGoesBeforeTheIndicatorsAndKdAfterKama) {
    const auto values = screener::Read_Filter_File_Text(screener::Filter_File_Text(aDefinition()));
    const int group = positionOf(values, "CHK_ALL_INDIKATOR");
    // The group switch sits directly after the last fundamental value and directly before the
    // first indicator switch.
    EXPECT_EQ(positionOf(values, "Combo_EBITA_Wert") + 1, group);
    EXPECT_EQ(positionOf(values, "Check_ADX"), group + 1);
    // The K%D switch follows the KAMA box directly, and its last bound is followed directly by the
    // MFI switch.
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
    // Empty text gives no names rather than one empty name, empty names between commas stay, and a
    // single trailing comma is dropped, as "A,,B," gives A, an empty name, B.
    for (const auto& c : cases) EXPECT_EQ(screener::Filter_Names_Of(c.value), c.names) << c.value;
}

// A selection with empty entries (only a file written elsewhere holds them) is read as the
// rule says and written so that it reads back the same. A "," after a last entry that is
// not empty means nothing and is not written again.
TEST(FilterFile, ASelectionReadsAndWritesBackUnchanged) {
    // Traced: "a,," reads as "a" and an empty name, which must be written "a,," again, since "a,"
    // would read as "a" alone; "," reads as one empty name and comes back as ","; "a," reads as
    // "a" and is written "a".
    const struct {
        const char *read, *written;
    } cases[] = {{"a,,", "a,,"}, {",", ","}, {",,x", ",,x"}, {"", ""},
                 {"BULL Harami,BEAR Harami Cross", "BULL Harami,BEAR Harami Cross"}, {"a,", "a"}, {"A,,B,", "A,,B"}};
    for (const auto& c : cases) {
        screener::FilterSettings settings;
        screener::Apply_Filter_Assignments(
            settings, screener::Read_Filter_File_Text(QStringLiteral("CS_FORMATIONEN_AUSWAHL=") + c.read + "\r\n"));
        const QString text = screener::Filter_File_Text(settings);
        // The CR LF on both sides makes the match a whole line, not the tail of another line.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nCS_FORMATIONEN_AUSWAHL=") + c.written + "\r\n")) << c.read;
        screener::FilterSettings again;
        screener::Apply_Filter_Assignments(again, screener::Read_Filter_File_Text(text));
        EXPECT_EQ(again.List_CANDLE_AUSWAHL, settings.List_CANDLE_AUSWAHL) << c.read;
    }
}

// The file is Windows-1252, as the format's other readers expect: the keys with "Ä"
// and the values with umlauts are one byte each, and read back as written.
TEST(FilterFile, UmlautKeysAndValuesAreWindows1252AndComeBack) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    screener::FilterSettings definition = aDefinition();
    definition.set("Combo_KAMA", QString::fromUtf8("Seitwärts"));
    definition.set("Combo_Bollinger_Trend_Oben", QString::fromUtf8("größer Schluss"));
    const QString path = f.folder.programPath() + "/DATA/FILTER/Umlaut.Filter";
    ASSERT_TRUE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, definition));
    const QByteArray bytes = f.folder.readFile("DATA/FILTER/Umlaut.Filter");
    int withUmlaut = 0;
    // Counts the key-table entries that hold QChar(0xC4).
    for (const screener::FilterFileKey& key : screener::Filter_File_Keys())
        withUmlaut += QString::fromUtf8(key.key).contains(QChar(0xC4));
    EXPECT_EQ(withUmlaut, 14);
    // The two counts agree only when each such key is written once, with that character as a
    // single byte.
    EXPECT_EQ(bytes.count("VOLATILIT\xC4T"), withUmlaut);
    // Values with umlauts are written one byte per character too.
    EXPECT_TRUE(bytes.contains("\r\nKAMA_SETTING=Seitw\xE4rts\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nBB_TREND_OBEN=gr\xF6\xDF""er Schluss\r\n"));
    EXPECT_FALSE(bytes.contains("\xC3")) << "no UTF-8 in the file";
    const auto values = screener::Load_Filter_File(m.files, m.msg, m.texts, path);
    ASSERT_TRUE(values);
    screener::FilterSettings loaded;
    screener::Apply_Filter_Assignments(loaded, *values);
    EXPECT_EQ(loaded.text("Combo_KAMA"), QString::fromUtf8("Seitwärts"));
    EXPECT_EQ(loaded.text("Combo_Bollinger_Trend_Oben"), QString::fromUtf8("größer Schluss"));
    // A value stored under a key with the umlaut reaches its control again.
    EXPECT_EQ(loaded.text("BB_VOLATILITÄT_Slider"), definition.text("BB_VOLATILITÄT_Slider"));
    EXPECT_EQ(loaded.text("Check_Volatilität_Kurs_Zeitraum"), "0");
}

// A value with a character the file's code page lacks, or a full disk: nothing is written
// and the message says why.
TEST(FilterFile, ASaveThatCannotBeWrittenIsSaid) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    // Short known message texts, so the prompts below can be matched in part.
    f.program->texts.Msg_File_Not_Written_Header = "Not written";
    f.program->texts.Msg_Characters_Not_Storable_Text_01 = "Lacking: ";
    const QString path = f.folder.programPath() + "/DATA/FILTER/Neu.Filter";
    screener::FilterSettings definition = aDefinition();
    // The arrow has no place in the file's code page, so this save fails before anything is
    // written.
    definition.set("Combo_KAMA", QString::fromUtf8("Steigend ↑"));
    EXPECT_FALSE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, definition));
    {
        // Limits file size for this scope only; the 104 lines and more exceed 64 bytes, so this
        // save fails while writing.
        testsupport::FileSizeLimit full(64);
        EXPECT_FALSE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, aDefinition()));
    }
    // Neither failed save leaves a file behind.
    EXPECT_FALSE(QFile::exists(path));
    // One message per failed save, in call order: the first names the character with its code
    // point, the second the path.
    ASSERT_EQ(f.boxes->boxes.size(), 2u);
    EXPECT_EQ(f.boxes->boxes[0].title, "Not written");
    EXPECT_TRUE(f.boxes->boxes[0].prompt.contains(QString::fromUtf8("Lacking: \"↑\" (U+2191)")))
        << f.boxes->boxes[0].prompt.toStdString();
    EXPECT_EQ(f.boxes->boxes[1].title, "Not written");
    EXPECT_TRUE(f.boxes->boxes[1].prompt.contains(path));
}

TEST(FilterFile, SavingOverAFileAsksAndNoKeepsIt) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    f.folder.writeFile("DATA/FILTER/Alt.Filter", "ALT\r\n");
    const QString path = f.folder.programPath() + "/DATA/FILTER/Alt.Filter";
    // The scripted answer to the overwrite question: with this one the save returns false and the
    // old bytes stay.
    f.boxes->answers = {7};
    EXPECT_FALSE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, aDefinition()));
    EXPECT_EQ(f.folder.readFile("DATA/FILTER/Alt.Filter"), "ALT\r\n");
    ASSERT_EQ(f.boxes->boxes.size(), 1u);
    // The question is asked with No as its default.
    EXPECT_EQ(f.boxes->boxes[0].style, platform::MsgStyleQuestionDefaultNo);
    // With the other answer the file is replaced and starts with the first key's line.
    f.boxes->answers = {6};
    EXPECT_TRUE(screener::Save_Filter_File(m.files, m.msg, m.texts, path, aDefinition()));
    EXPECT_TRUE(f.folder.readFile("DATA/FILTER/Alt.Filter").startsWith("ALTER_AN=1\r\n"));
}

TEST(FilterFile, LoadingAMissingFileShowsTheMessageOnly) {
    screenertest::ScreenerFixture f;
    screener::ScreenerModules m = f.modules();
    f.program->texts.Msg_File_Not_Available_Text_01 = "Nicht da:";
    const QString path = f.folder.programPath() + "/DATA/FILTER/Fehlt.Filter";
    // A missing file gives no assignments at all, not an empty list.
    EXPECT_FALSE(screener::Load_Filter_File(m.files, m.msg, m.texts, path));
    ASSERT_EQ(f.boxes->boxes.size(), 1u);
    // The prompt is the message text, CR LF, then the path; the style is compared as a raw number.
    EXPECT_EQ(f.boxes->boxes[0].prompt, "Nicht da:\r\n" + path);
    EXPECT_EQ(f.boxes->boxes[0].style, 64);
}
