/*
 * Checks how a language code is found for a name, how each language-file key maps to a text field,
 * and how loading a language file fills those fields. A load runs the window appliers in a fixed
 * order, each with the file's path, and reads the [MESSAGE_BOXES] and [OTHER] sections after them;
 * a key the file lacks leaves its field as it was. A missing or oversized file shows one
 * information box per load. That box uses the message texts already loaded, or German wording
 * where there are none. The fixture writes files with writeLanguage and gives their paths with
 * pathOf.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "shell/LanguageCodes.h"
#include "shell/LanguageLookup.h"
#include "LanguageFixture.h"

namespace {

// TEST_F hands each body a fresh copy of the fixture's texts, recording services, writeLanguage
// and pathOf.
struct LanguageTextsTest : ::testing::Test, LanguageFixture {};

// The variable name the naming rule gives a key: the words after the prefix, each with a
// capital first letter, YGHD and CORR kept in capitals.
QString nameByRule(const QString& key, const QString& prefix, const QString& variablePrefix) {
    // Drops the prefix and the closing '=' and splits at underscores.
    // "FRM_ID_MSGBOX_PROGRAM_END_HEADER=" with prefix "FRM_ID_MSGBOX_" gives PROGRAM, END and
    // HEADER, which are joined as "Msg_Program_End_Header".
    QStringList words = key.mid(prefix.size()).chopped(1).split(u'_');
    for (QString& word : words) {
        // Only words spelled exactly YGHD or CORR keep their capitals; every other word is
        // lower-cased after its first letter, so "TEXT_01" becomes "Text_01".
        if (word == "YGHD" || word == "CORR") continue;
        word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return variablePrefix + words.join(u'_');
}

}  // namespace

// Matching ignores case, so "english" and "Englisch" both give ENG, but spaces are not trimmed: "
// ENGLISH" and "ENGLISH " fall back to GER. So do the empty name and names missing from the table,
// such as "SPANISCH". The spelling "UKRANIAN" gives UKR, while "UKRAINIAN" gives GER.
TEST(Language_Code_For_Name, MapsUpperCasedNamesAndFallsBackToGerman) {
    const struct {
        const char* name;
        const char* code;
    } cases[] = {{"english", "ENG"},       {" ENGLISH", "GER"},     {"", "GER"},
                 {"SPANISCH", "GER"},      {"WEISSRUSSISCH", "BEL"}, {"Deutsch", "GER"},
                 {"german", "GER"},        {"Englisch", "ENG"},      {"chinese (simplified)", "CHS"},
                 {"UKRANIAN", "UKR"},      {"UKRAINIAN", "GER"},     {"arabisch", "ARA"},
                 {"Bulgarisch", "BUL"},    {"SWEDISH", "SWE"},       {"ENGLISH ", "GER"}};
    // The name is streamed after a failed check so the output shows which case broke.
    for (const auto& c : cases) EXPECT_EQ(Language_Code_For_Name(c.name), c.code) << c.name;
}

TEST(Language_Code_For_Name, TheTableHoldsThirtyOneDistinctLanguages) {
    QSet<QString> codes, names;
    // Each row's list name and each of its further names must lead back to that row's code. The
    // two sets then prove that no rows share a code or a list name, since a duplicate would leave
    // fewer than 31 entries.
    for (const LanguageCodeRow& row : languageCodeTable()) {
        codes.insert(row.code);
        names.insert(row.listName);
        EXPECT_EQ(Language_Code_For_Name(row.listName), row.code);
        for (const char* further : row.furtherNames) EXPECT_EQ(Language_Code_For_Name(further), row.code);
    }
    EXPECT_EQ(languageCodeTable().size(), 31u);
    EXPECT_EQ(codes.size(), 31);
    EXPECT_EQ(names.size(), 31);
}

// Holds 434 message keys and 66 other keys to the naming rule, so each key fills the field named
// after it.
TEST(LanguageTextKeys, EveryKeyFillsTheVariableItsNameGives) {
    struct Section {
        const std::vector<LanguageTextKey>& keys;
        const char* prefix;
        const char* variablePrefix;
        size_t count;
    } sections[] = {{messageTextKeys(), "FRM_ID_MSGBOX_", "Msg_", 434},
                    {otherTextKeys(), "FRM_ID_OTHER_", "Txt_", 66}};
    QStringList allKeys;
    for (const Section& section : sections) {
        EXPECT_EQ(section.keys.size(), section.count);
        for (const LanguageTextKey& key : section.keys) {
            const QString text = QLatin1String(key.key);
            // ASSERT ends the test here because nameByRule needs both the prefix and the trailing
            // '=' to cut the name correctly.
            ASSERT_TRUE(text.startsWith(QLatin1String(section.prefix)) && text.endsWith(u'=')) << key.key;
            EXPECT_EQ(nameByRule(text, section.prefix, section.variablePrefix), QLatin1String(key.name));
            allKeys.append(text);
        }
    }
    // No key may be found inside another one, or the lookup would take the wrong line.
    for (const QString& key : allKeys) {
        for (const QString& other : allKeys) {
            // Comparing addresses skips only the key itself, so two equal keys at different
            // positions fail, since each contains the other.
            if (&key != &other) {
                EXPECT_FALSE(other.contains(key, Qt::CaseInsensitive)) << qPrintable(key);
            }
        }
    }
}

// "english" resolves to ENG. Each applier records its window, the path it got and the current
// Msg_Program_End_Header. That header must still be empty in all five records, which shows the
// message section is read only after every window has run.
TEST_F(LanguageTextsTest, LoadLanguageAppliesTheWindowsInOrderThenLoadsTheTexts) {
    writeLanguage("ENG", "[MESSAGE_BOXES]\r\nFRM_ID_MSGBOX_PROGRAM_END_HEADER=Quit\r\n"
                         "[OTHER]\r\nFRM_ID_OTHER_SORT_ELEMENTS=Sorting\r\n");
    QStringList calls;
    auto recorder = [&](const char* window) {
        // window is copied into the inner lambda, while calls is taken by reference so the records
        // land in the test's list.
        return [&calls, this, window](const QString& path) {
            // The message texts are loaded after the window texts.
            calls << QString("%1 %2 %3").arg(window, path, texts.Msg_Program_End_Header);
        };
    };
    texts.Apply_Language_Texts_FRM_CHART_Step = recorder("FRM_CHART");
    texts.Apply_Language_Texts_Frm_INDIKATOR_Step = recorder("Frm_INDIKATOR");
    texts.Apply_Language_Texts_Frm_MAIN_Step = recorder("Frm_MAIN");
    texts.Apply_Language_Texts_Frm_SETTINGS_Step = recorder("Frm_SETTINGS");
    texts.Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL_Step = recorder("Frm_PORTFOLIO_AUSWAHL");

    texts.Load_Language_For_Name("english");

    const QString path = pathOf("ENG");
    EXPECT_EQ(texts.Language_File_Path, path);
    EXPECT_EQ(calls, QStringList({"FRM_CHART " + path + " ", "Frm_INDIKATOR " + path + " ",
                                  "Frm_MAIN " + path + " ", "Frm_SETTINGS " + path + " ",
                                  "Frm_PORTFOLIO_AUSWAHL " + path + " "}));
    EXPECT_EQ(texts.Msg_Program_End_Header, "Quit");
    EXPECT_EQ(texts.Txt_Sort_Elements, "Sorting");
    // A successful load shows no box.
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// Only the main window's applier is set. The other four stay empty, and the load must skip them,
// run the main one exactly once and still read [OTHER].
TEST_F(LanguageTextsTest, EmptyAppliersAreSkipped) {
    writeLanguage("GER", "[OTHER]\r\nFRM_ID_OTHER_SORT_ELEMENTS=Sortieren\r\n");
    int mainCalls = 0;
    texts.Apply_Language_Texts_Frm_MAIN_Step = [&](const QString&) { ++mainCalls; };
    texts.Load_Language("GER");
    EXPECT_EQ(mainCalls, 1);
    EXPECT_EQ(texts.Txt_Sort_Elements, "Sortieren");
}

// The empty name falls back to GER, whose file was never written. The path still moves to it, no
// applier runs and the message texts stay empty.
TEST_F(LanguageTextsTest, AMissingFileIsReportedOnceAndChangesNothing) {
    int appliers = 0;
    texts.Apply_Language_Texts_FRM_CHART_Step = [&](const QString&) { ++appliers; };
    texts.Apply_Language_Texts_Frm_MAIN_Step = [&](const QString&) { ++appliers; };

    texts.Load_Language_For_Name("");

    EXPECT_EQ(texts.Language_File_Path, pathOf("GER"));
    EXPECT_EQ(appliers, 0);
    // One failed load gives exactly one box.
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    // Before any message text is loaded the box has its own German wording.
    const testsupport::RecordedBox& box = services.boxes->boxes[0];
    EXPECT_EQ(box.title, "Sprachdatei nicht gefunden");
    EXPECT_EQ(box.prompt, "Die Sprachdatei wurde nicht gefunden: " + pathOf("GER") + "\r\n");
    EXPECT_EQ(box.style, platform::MsgStyleInformation);
    EXPECT_TRUE(texts.Msg_Program_End_Header.isEmpty());
}

// The failing FRE load words its box with the ENG message texts loaded just before: the header as
// given, and TEXT_01 followed by the path and a CRLF.
TEST_F(LanguageTextsTest, AMissingFileAfterALoadedLanguageIsReportedInThatLanguage) {
    writeLanguage("ENG", "[MESSAGE_BOXES]\r\nFRM_ID_MSGBOX_NO_LANGUAGE_FILE_HEADER=No language file\r\n"
                         "FRM_ID_MSGBOX_NO_LANGUAGE_FILE_TEXT_01=Missing: \r\n");
    texts.Load_Language("ENG");
    texts.Load_Language("FRE");
    // The successful ENG load added no box, so the FRE failure accounts for the only one.
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "No language file");
    EXPECT_EQ(services.boxes->boxes[0].prompt, "Missing: " + pathOf("FRE") + "\r\n");
    EXPECT_EQ(texts.Language_File_Path, pathOf("FRE"));
}

// GER sets WRONG_ENTRY_HEADER, empties PROGRAM_END_TEXT with an empty value and adds
// NO_STOCK_CHOSEN_HEADER. Every key GER lacks keeps its ENG value.
TEST_F(LanguageTextsTest, ALaterLanguageOverwritesOnlyTheTextsItsFileHolds) {
    writeLanguage("ENG", "[MESSAGE_BOXES]\r\n"
                         "FRM_ID_MSGBOX_WRONG_ENTRY_TEXT_01=Unknown entry: \r\n"
                         "FRM_ID_MSGBOX_WRONG_ENTRY_HEADER=Invalid entry\r\n"
                         "FRM_ID_MSGBOX_PROGRAM_END_TEXT=Quit now?\r\n"
                         "[OTHER]\r\nFRM_ID_OTHER_STOCK_SEARCH=Search share\r\n");
    writeLanguage("GER", "[MESSAGE_BOXES]\r\n"
                         "FRM_ID_MSGBOX_WRONG_ENTRY_HEADER=Ungültige Eingabe\r\n"
                         "FRM_ID_MSGBOX_PROGRAM_END_TEXT=\r\n"
                         "FRM_ID_MSGBOX_NO_STOCK_CHOSEN_HEADER=Keine Aktie\r\n");
    texts.Load_Language("ENG");
    texts.Load_Language("GER");
    EXPECT_EQ(texts.Msg_Wrong_Entry_Header, "Ungültige Eingabe");
    EXPECT_EQ(texts.Msg_Wrong_Entry_Text_01, "Unknown entry: ");  // kept from English
    EXPECT_EQ(texts.Txt_Stock_Search, "Search share");              // the file has no [OTHER]
    EXPECT_EQ(texts.Msg_Program_End_Text, "");                      // an empty value empties it
    EXPECT_EQ(texts.Msg_No_Stock_Chosen_Header, "Keine Aktie");
    // Msg_No_Stock_Choosen_Header is a separate field from Msg_No_Stock_Chosen_Header and receives
    // nothing from the CHOSEN key.
    EXPECT_EQ(texts.Msg_No_Stock_Choosen_Header, "");  // a different message
}

// Only languages whose file exists are offered: none at first, then two. GER was written after
// ENG, yet DEUTSCH comes first.
TEST_F(LanguageTextsTest, TheLanguageListOffersTheLanguagesWhoseFileExists) {
    EXPECT_TRUE(texts.Language_List_Names().isEmpty());
    writeLanguage("ENG", "[OTHER]\r\n");
    writeLanguage("GER", "[OTHER]\r\n");
    EXPECT_EQ(texts.Language_List_Names(), QStringList({"DEUTSCH", "ENGLISH"}));
}

// A language file of 12 MB (ten values of 1 MB) starts with the texts that fit, and says so
// once: in the file's own words where they fit, else in the program's German ones.
TEST_F(LanguageTextsTest, ALanguageFileTooLargeStartsWithTheTextsThatFitAndSaysSoOnce) {
    // Ten lines, each with a 1,048,576-byte value, push the [OTHER] section past the first MB, and
    // each of them is longer than the line limit.
    QByteArray tail;
    for (int k = 0; k < 10; ++k) tail += "FRM_ID_OTHER_BIG_" + QByteArray::number(k) + "=" + QByteArray(1 << 20, 'y') + "\r\n";
    tail += "[OTHER]\r\nFRM_ID_OTHER_SORT_ELEMENTS=Sorting\r\n";
    int appliers = 0;
    texts.Apply_Language_Texts_FRM_CHART_Step = [&](const QString&) { ++appliers; };
    texts.Apply_Language_Texts_Frm_MAIN_Step = [&](const QString&) { ++appliers; };
    const testsupport::RecordedBox* box = nullptr;

    // The message line near the start lies within the first MB, so "Quit" is read, and both
    // appliers still run.
    writeLanguage("ENG", "[MESSAGE_BOXES]\r\nFRM_ID_MSGBOX_PROGRAM_END_HEADER=Quit\r\n" + tail);
    texts.Load_Language("ENG");
    EXPECT_EQ(appliers, 2);
    EXPECT_EQ(texts.Msg_Program_End_Header, "Quit");
    EXPECT_EQ(texts.Txt_Sort_Elements, "");  // beyond the first MB
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    box = &services.boxes->boxes[0];
    // ENG holds no too-large texts yet, so the box falls back to the program's German wording.
    EXPECT_EQ(box->title, QString::fromUtf8("Sprachdatei zu groß"));
    EXPECT_EQ(box->prompt, "Die Sprachdatei ist zu groß oder hat zu lange Zeilen: " + pathOf("ENG") +
                               QString::fromUtf8("\r\nDas Programm verwendet nur die Texte im ersten MB der Datei "
                                                 "und in Zeilen bis 4096 Zeichen; die übrigen Texte bleiben, wie sie "
                                                 "waren."));
    EXPECT_EQ(box->style, platform::MsgStyleInformation);

    // The file's own texts for the box, where they fit; a long line alone is said, too.
    writeLanguage("ENG", "[MESSAGE_BOXES]\r\nFRM_ID_MSGBOX_LANGUAGE_FILE_TOO_LARGE_HEADER=Too large\r\n"
                         "FRM_ID_MSGBOX_LANGUAGE_FILE_TOO_LARGE_TEXT_01=Too large: \r\n"
                         "FRM_ID_MSGBOX_LANGUAGE_FILE_TOO_LARGE_TEXT_02=Some texts stay.\r\n"
                         "FRM_ID_MSGBOX_PROGRAM_END_TEXT=" +
                             QByteArray(kMaxLanguageLineLength, 'x') +
                             "\r\n[OTHER]\r\nFRM_ID_OTHER_SORT_ELEMENTS=Sorting\r\n");
    // This file is small, so [OTHER] is read this time. One value of kMaxLanguageLineLength
    // characters plus its key exceeds the line limit, and that line alone brings up the box;
    // PROGRAM_END_TEXT stays empty.
    texts.Load_Language("ENG");
    EXPECT_EQ(texts.Txt_Sort_Elements, "Sorting");
    EXPECT_EQ(texts.Msg_Program_End_Text, "");
    // Each load reports at most once, so the second load adds exactly one box.
    ASSERT_EQ(services.boxes->boxes.size(), 2u);
    // The pointer is taken again because the list grew and its elements may have moved.
    box = &services.boxes->boxes[1];
    EXPECT_EQ(box->title, "Too large");
    // Header and TEXT_01 now come from the file, and the prompt joins TEXT_01, the path, a CRLF
    // and TEXT_02.
    EXPECT_EQ(box->prompt, "Too large: " + pathOf("ENG") + "\r\nSome texts stay.");
}
