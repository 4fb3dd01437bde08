/*
 * Tests the reading, writing and listing of trading-system SIM files. Loading and saving go
 * through the fixture's module, which holds one SimulationRecord; SIM_File_Text and
 * Read_SIM_File_Text are checked on their own as the pure text writer and reader. The fixture
 * records every message box and window caption, so each test checks what the user is told as well
 * as the bytes on disk. Saves are compared against the RSI-Test fixture byte for byte, showing
 * that lines come back in order and unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ModuleFixture.h"
#include "tradingsystems/SimFile.h"

using namespace tradingsystems;

namespace {

// Relative to the fixture folder: copied there by the constructor, then loaded through path(). Its
// folder, Oscillators, is one of the listed categories.
const QString kFixture = "DATA/HANDELS_SIM/Oscillators/RSI-Test.SIM";

// Creates the Other folder so saves into it can succeed. Fehlt is never created, which gives one
// test a folder that is not there.
struct SimFile : tstest::ModuleFixture {
    SimFile() {
        copyTestFile(kFixture);
        QDir().mkpath(path("DATA/HANDELS_SIM/Other"));
    }
};

// Ends every line with end, the last one too. For example, lines({"A=1","B"}) gives
// "A=1\r\nB\r\n". The CRLF default matches the writer, and passing "\n" tests files with bare line
// feeds.
QString lines(std::initializer_list<const char*> list, const char* end = "\r\n") {
    QString text;
    for (const char* line : list) text += QString::fromUtf8(line) + end;
    return text;
}

}  // namespace

// Covers one full round trip of the fixture, and shows that a period which is not a whole number
// blocks the save.
TEST_F(SimFile, AStoredSystemComesBackWholeAndIsWrittenAsReadWhereItsNumbersAreNumbers) {
    EXPECT_TRUE(module.Load_HS_SIM_File(path(kFixture)));
    const SimulationRecord& r = module.record;
    EXPECT_EQ(r.Combo_Kauf_Indikator[0], "SRSI");
    // The period comes back as the text "14.5", not cut to 14; the save below is what rejects it.
    EXPECT_EQ(r.Combo_Kauf_Parameter_Periode[0], "14.5");
    EXPECT_EQ(r.Combo_Verkauf_Indikator_Periode[0], "20");
    EXPECT_TRUE(r.Check_2te_KAUF_Bedingung);
    EXPECT_FALSE(r.Check_2te_VERKAUF_Bedingung);
    EXPECT_EQ(r.Combo_Kauf_Indikator[1], QString::fromUtf8("BOLLINGER VOLATILITÄT"));
    // A condition list separated by commas is kept as a single value.
    EXPECT_EQ(r.Combo_Kauf_Bedingung[1], ">(3x),<(2x)");
    EXPECT_EQ(r.Combo_Verkauf_Parameter[1], "-20");
    // The description spans several lines, including an empty one, and comes back joined with \n.
    EXPECT_EQ(r.Text_HS_Beschreibung,
              "SRSI gegen RSI,\nkauft nach dem Kreuzen von unten\n\nund verkauft beim Kreuzen von oben.");
    EXPECT_TRUE(r.Check_ADD_STOP_LOSS);
    EXPECT_EQ(r.Combo_Stop_Loss_Typ, QString::fromUtf8("Close unter Unterstützung Pivot2"));
    EXPECT_EQ(r.Combo_STOPLOSS_PCT, "3");
    // A successful load shows the record in the view at least once.
    EXPECT_GE(view.recordShown, 1);

    // "14.5" is no whole number of days: the save names its box and writes nothing (before,
    // it was written back, and every run took it as the period 14).
    const QString copy = path("DATA/HANDELS_SIM/Other/Copy");
    // The save fails before anything is written, so no .SIM file appears.
    EXPECT_FALSE(module.Save_HS_SIM_File(copy));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The fake shows message keys unresolved, so the prompt is the keys joined with the bad value
    // and the label of its box.
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Box_Not_A_Number_Text_0114.5Msg_Box_Not_A_Number_Text_02Kauf-Bedingungen (Indikatoren): "
              "PeriodeMsg_Box_Not_A_Number_Text_03Msg_Box_Takes_Whole");
    EXPECT_FALSE(QFile::exists(copy + ".SIM"));
    // With a whole period every other line is written as it was read.
    module.record.Combo_Kauf_Parameter_Periode[0] = "14";
    EXPECT_TRUE(module.Save_HS_SIM_File(copy));
    QByteArray expected = bytes(kFixture);
    // The only expected difference from the fixture is the period line. Order, line ends and every
    // other value must survive the round trip unchanged.
    expected.replace("\r\nKAUF_PARAMETER_PERIODE_1=14.5\r\n", "\r\nKAUF_PARAMETER_PERIODE_1=14\r\n");
    EXPECT_EQ(bytes("DATA/HANDELS_SIM/Other/Copy.SIM"), expected);
    // Still one box: the successful save adds no message.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// Writes a default record, with two fields set, and checks the fixed line layout.
TEST_F(SimFile, TheWriterPutsTheTwentyEightLinesInTheirOrder) {
    SimulationRecord r;
    // The spaces around "RSI" are trimmed on write, as the third line shows.
    r.Combo_Kauf_Indikator[0] = "  RSI ";
    r.Combo_Verkauf_Parameter[1] = "CLOSE";
    const QStringList written = SIM_File_Text(r).split("\r\n");
    // The last line also ends in CRLF, so splitting gives 28 lines plus an empty piece after them.
    ASSERT_EQ(written.size(), 29);  // 28 lines and the piece after the last line end
    EXPECT_EQ(written[0], "HS_START=");
    EXPECT_EQ(written[1], "HS_ENDE=");
    EXPECT_EQ(written[2], "KAUF_INDIKATOR_1=RSI");
    // A default record writes 14 as the buy period.
    EXPECT_EQ(written[3], "KAUF_INDIKATOR_PERIODE_1=14");
    EXPECT_EQ(written[12], "2te_KAUF_BEDINGUNG=0");
    EXPECT_EQ(written[22], "VERKAUF_PARAMETER_2=CLOSE");
    EXPECT_EQ(written[24], "HS_BESCHREIBUNG=");
    EXPECT_EQ(written[25], "HS_STOP_LOSS_FLAG=0");
    EXPECT_EQ(written[27], "HS_STOP_LOSS_VALUE=5");
    EXPECT_EQ(written[28], "");
    // SIM_File_Keys lists the 28 keys in write order, and each written line must begin with its
    // own key.
    for (int i = 0; i < 28; ++i) EXPECT_TRUE(written[i].startsWith(SIM_File_Keys()[i])) << i;
}

// Keys match in any case, and a line with no key ("zwei") continues the description on a new line.
TEST_F(SimFile, TheReaderTakesLinesEndedByLineFeedsAndKeysInAnyCase) {
    SimulationRecord r;
    Read_SIM_File_Text(lines({"hs_start=2010/01/01", "kauf_indikator_1=ADX", "verkauf_indikator_1=CCI",
                              "2TE_VERKAUF_BEDINGUNG=1", "hs_beschreibung=eins", "zwei", "hs_stop_loss_value=10"},
                             "\n"),
                       r);
    EXPECT_EQ(r.Combo_Kauf_Indikator[0], "ADX");
    EXPECT_EQ(r.Combo_Verkauf_Indikator[0], "CCI");
    EXPECT_TRUE(r.Check_2te_VERKAUF_Bedingung);
    EXPECT_EQ(r.Text_HS_Beschreibung, "eins\nzwei");
    EXPECT_EQ(r.Combo_STOPLOSS_PCT, "10");
}

// VERKAUF_INDIKATOR_1 contains KAUF_INDIKATOR_1 as its tail, so keys must match whole. Otherwise
// CCI would land in the buy box.
TEST_F(SimFile, ASellLineBeforeItsBuyTwinDoesNotReachTheBuyBox) {
    SimulationRecord r;
    r.Combo_Kauf_Indikator[1] = "KEPT";
    r.Check_2te_KAUF_Bedingung = true;
    Read_SIM_File_Text(lines({"VERKAUF_INDIKATOR_1=CCI", "KAUF_INDIKATOR_1=ADX"}), r);
    EXPECT_EQ(r.Combo_Kauf_Indikator[0], "ADX");
    EXPECT_EQ(r.Combo_Verkauf_Indikator[0], "CCI");
    // Keys the file lacks keep what the record held.
    EXPECT_EQ(r.Combo_Kauf_Indikator[1], "KEPT");
    EXPECT_TRUE(r.Check_2te_KAUF_Bedingung);
    // 20000 is the default starting capital, and it survives a read that has no such key.
    EXPECT_EQ(r.TXT_Startkapital, "20000");
}

// ".SIM" is added only when the name lacks it, and a lower-case ".sim" counts as present.
TEST_F(SimFile, SavingAppendsTheExtensionOnceAndAsksBeforeReplacing) {
    module.record.Combo_Kauf_Indikator[0] = "ADX";
    EXPECT_TRUE(module.Save_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Neu")));
    EXPECT_TRUE(QFile::exists(path("DATA/HANDELS_SIM/Other/Neu.SIM")));
    EXPECT_TRUE(module.Save_HS_SIM_File(path("DATA/HANDELS_SIM/Other/klein.sim")));
    EXPECT_TRUE(QFile::exists(path("DATA/HANDELS_SIM/Other/klein.sim")));
    EXPECT_FALSE(QFile::exists(path("DATA/HANDELS_SIM/Other/klein.sim.SIM")));

    const QByteArray before = bytes("DATA/HANDELS_SIM/Other/Neu.SIM");
    module.record.Combo_Kauf_Indikator[0] = "CCI";
    // The fake answers the next question with No. The save returns false and leaves the bytes on
    // disk as they were.
    boxes.answers = {platform::MsgAnswerNo};
    EXPECT_FALSE(module.Save_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Neu.SIM")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_File_Already_Exist_Header");
    EXPECT_EQ(boxes.boxes[0].style, platform::MsgStyleQuestionDefaultNo);
    EXPECT_EQ(bytes("DATA/HANDELS_SIM/Other/Neu.SIM"), before);
    boxes.answers = {platform::MsgAnswerYes};
    EXPECT_TRUE(module.Save_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Neu.SIM")));
    EXPECT_TRUE(bytes("DATA/HANDELS_SIM/Other/Neu.SIM").contains("KAUF_INDIKATOR_1=CCI\r\n"));
}

// Each case fails with one message box, whose title and file name depend on why nothing was
// written.
TEST_F(SimFile, ASaveThatWritesNothingSaysSo) {
    struct Case {
        const char* target;
        const char* title;
        const char* named;  // what the message names
    };
    const Case cases[] = {
        // A name the program does not write under: the name is a wrong entry.
        {"DATA/HANDELS_SIM/Other/a:b", "Msg_Wrong_Entry_Header", "a:b.SIM"},
        {"DATA/HANDELS_SIM/Other/RSI..neu.SIM", "Msg_Wrong_Entry_Header", "RSI..neu.SIM"},
        // A folder that is not there: the file cannot be written (it says so, not that a
        // file was not found).
        {"DATA/HANDELS_SIM/Fehlt/Neu", "Msg_File_Not_Written_Header", "DATA/HANDELS_SIM/Fehlt/Neu.SIM"},
    };
    for (const Case& c : cases) {
        // The recorded boxes and captions are cleared for each case so every case counts exactly
        // one box.
        boxes.boxes.clear();
        view.captions.clear();
        EXPECT_FALSE(module.Save_HS_SIM_File(path(c.target))) << c.target;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.target;
        EXPECT_EQ(boxes.boxes[0].title, c.title) << c.target;
        EXPECT_TRUE(boxes.boxes[0].prompt.contains(c.named)) << boxes.boxes[0].prompt.toStdString();
        // A failed save leaves the window caption alone.
        EXPECT_TRUE(view.captions.isEmpty()) << c.target;
    }
    // The name with a colon is refused before any file is created.
    EXPECT_FALSE(QFile::exists(path("DATA/HANDELS_SIM/Other/a:b.SIM")));
}

// The file is Windows-1252, as every reader of the format expects: a reader of that code
// page sees "Durchstösst von unten", not "DurchstÃ¶sst", so the condition names its rule.
// A file an earlier version wrote in UTF-8 loads alike and is saved in Windows-1252.
TEST_F(SimFile, UmlautOperandsAndConditionsAreWrittenInWindows1252AndComeBack) {
    // The record is saved with umlauts and a euro sign, which Windows-1252 holds as single bytes.
    SimulationRecord& r = module.record;
    r.Combo_Kauf_Indikator[0] = QString::fromUtf8("BOLLINGER VOLATILITÄT");
    r.Combo_Kauf_Bedingung[0] = QString::fromUtf8("Durchstösst von unten");
    r.Combo_Verkauf_Indikator[0] = QString::fromUtf8("CHAIKIN VOLATILITÄT");
    r.Combo_Verkauf_Bedingung[0] = QString::fromUtf8("Durchstösst von oben");
    r.Text_HS_Beschreibung = QString::fromUtf8("Kauf über dem Band, 5 € Gebühr");
    ASSERT_TRUE(module.Save_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Umlaut")));
    const QByteArray written = bytes("DATA/HANDELS_SIM/Other/Umlaut.SIM");
    // In Windows-1252, Ä is 0xC4, ö is 0xF6, ü is 0xFC and € is 0x80.
    EXPECT_TRUE(written.contains("\r\nKAUF_INDIKATOR_1=BOLLINGER VOLATILIT\xC4T\r\n"));
    EXPECT_TRUE(written.contains("\r\nKAUF_BEDINGUNG_1=Durchst\xF6sst von unten\r\n"));
    EXPECT_TRUE(written.contains("\r\nVERKAUF_BEDINGUNG_1=Durchst\xF6sst von oben\r\n"));
    EXPECT_TRUE(written.contains("\r\nHS_BESCHREIBUNG=Kauf \xFC""ber dem Band, 5 \x80 Geb\xFChr\r\n"));
    // 0xC3 is the UTF-8 lead byte for Ä, ö and ü; its absence shows no UTF-8 text was written.
    EXPECT_FALSE(written.contains("\xC3")) << "no UTF-8 in the file";

    const SimulationRecord saved = r;
    module.record = SimulationRecord();
    ASSERT_TRUE(module.Load_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Umlaut.SIM")));
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], saved.Combo_Kauf_Indikator[0]);
    EXPECT_EQ(module.record.Combo_Kauf_Bedingung[0], saved.Combo_Kauf_Bedingung[0]);
    EXPECT_EQ(module.record.Combo_Verkauf_Indikator[0], saved.Combo_Verkauf_Indikator[0]);
    EXPECT_EQ(module.record.Combo_Verkauf_Bedingung[0], saved.Combo_Verkauf_Bedingung[0]);
    EXPECT_EQ(module.record.Text_HS_Beschreibung, saved.Text_HS_Beschreibung);

    // The same system as an earlier version stored it.
    QFile old(path("DATA/HANDELS_SIM/Other/Alt.SIM"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // This is the same text in UTF-8 with an extra CRLF, as an older file would be. Loading it
    // must give the same record.
    old.write((SIM_File_Text(saved) + "\r\n").toUtf8());
    old.close();
    module.record = SimulationRecord();
    ASSERT_TRUE(module.Load_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Alt.SIM")));
    EXPECT_EQ(module.record.Combo_Kauf_Bedingung[0], saved.Combo_Kauf_Bedingung[0]);
    boxes.answers = {platform::MsgAnswerYes};
    ASSERT_TRUE(module.Save_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Alt.SIM")));
    // Saving over the older file gives exactly the Windows-1252 bytes above, so both the encoding
    // and the trailing line end are normalised.
    EXPECT_EQ(bytes("DATA/HANDELS_SIM/Other/Alt.SIM"), written);
}

// A description with a character Windows-1252 lacks: nothing is written, the message names
// the character, and the system stays in the window to be changed.
TEST_F(SimFile, ACharacterTheFileCannotHoldIsNamedAndNothingIsWritten) {
    // The arrow U+2192 has no Windows-1252 byte, so the save must refuse.
    module.record.Text_HS_Beschreibung = QString::fromUtf8("Kauf → Verkauf");
    EXPECT_FALSE(module.Save_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Pfeil")));
    EXPECT_FALSE(QFile::exists(path("DATA/HANDELS_SIM/Other/Pfeil.SIM")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_File_Not_Written_Header");
    // The message names both the character and its code point, so the user can find it in the
    // text.
    EXPECT_TRUE(boxes.boxes[0].prompt.contains(QString::fromUtf8("Msg_Characters_Not_Storable_Text_01\"→\" (U+2192)")))
        << boxes.boxes[0].prompt.toStdString();
    EXPECT_TRUE(view.captions.isEmpty());
    // The refused save leaves the description as it was, so it can be edited.
    EXPECT_EQ(module.record.Text_HS_Beschreibung, QString::fromUtf8("Kauf → Verkauf"));
}

// The commands also update the file name, the stored path, the caption and the category counts.
TEST_F(SimFile, TheSaveAndLoadCommandsNameTheFileInTheCaption) {
    module.Save_Command(path("DATA/HANDELS_SIM/Other/Mein System"));
    EXPECT_EQ(module.SIM_File_Name(), "Mein System.SIM");
    // The saved path carries the added extension.
    EXPECT_EQ(module.SIM_Save_Path, path("DATA/HANDELS_SIM/Other/Mein System.SIM"));
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Mein System.SIM)");
    // Index 4 is the Other category, which now counts the one system just saved.
    EXPECT_EQ(module.listing.Captions[4], "Other (1)");

    module.record.Check_RUN_ALL_HS = true;
    // The spaces around the path are trimmed before loading.
    module.Load_Command(" " + path(kFixture) + " ");
    EXPECT_EQ(module.SIM_Open_Path, path(kFixture));
    EXPECT_EQ(module.SIM_File_Name(), "RSI-Test.SIM");
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (RSI-Test.SIM)");
    // Loading a single system clears the run-all flag.
    EXPECT_FALSE(module.record.Check_RUN_ALL_HS);
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], "SRSI");
}

// An empty path fails without a message. A missing file fails with one. Neither changes the
// record.
TEST_F(SimFile, AMissingFileIsReportedAndChangesNothing) {
    const SimulationRecord before = module.record;
    EXPECT_FALSE(module.Load_HS_SIM_File(""));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(module.Load_HS_SIM_File(path("DATA/HANDELS_SIM/Other/Fehlt.SIM")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_File_Not_Available_Header");
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_File_Not_Available_Text_01\r\n" + path("DATA/HANDELS_SIM/Other/Fehlt.SIM") +
                                         "Msg_Wrong_Entry_Text_02");
    EXPECT_EQ(module.record, before);
}

// Only files ending in .SIM, in any case, are counted, and only in the five known categories.
// Eigene and notiz.txt are left out.
TEST_F(SimFile, TheCategoriesCountTheirSystemsAndGiveTheRunList) {
    folder.writeFile("DATA/HANDELS_SIM/Oscillators/klein.sim", "");
    folder.writeFile("DATA/HANDELS_SIM/Oscillators/notiz.txt", "");
    folder.writeFile("DATA/HANDELS_SIM/Bands/B1.SIM", "");
    folder.writeFile("DATA/HANDELS_SIM/Trendfollower/T1.SIM", "");
    folder.writeFile("DATA/HANDELS_SIM/PIVOT_Points/P1.SIM", "");
    folder.writeFile("DATA/HANDELS_SIM/Other/O1.SIM", "");
    folder.writeFile("DATA/HANDELS_SIM/Eigene/E1.SIM", "");
    module.List_HS_SIM_Files();
    // The captions follow the category order shown here, with the PIVOT_Points folder shown as
    // "PIVOT-Points".
    EXPECT_EQ(view.categoryCaptions, (std::array<QString, 5>{"Oscillators (2)", "Trendfollower (1)", "Bands (1)",
                                                             "PIVOT-Points (1)", "Other (1)"}));
    // The run list takes the categories in its own order: Oscillators, Bands, Trendfollower,
    // PIVOT_Points, Other. It pairs each name with its full path.
    EXPECT_EQ(module.listing.HS_Run_List_Names,
              QStringList({"klein.sim", "RSI-Test.SIM", "B1.SIM", "T1.SIM", "P1.SIM", "O1.SIM"}));
    EXPECT_EQ(module.listing.HS_Run_List_Paths[2], path("DATA/HANDELS_SIM/Bands/B1.SIM"));

    // Clearing a category's run flag drops its systems from the run list. Its caption and count
    // stay.
    module.record.Check_RUN_Oszillatoren = false;
    module.record.Check_RUN_PIVOTPOINTS = false;
    module.List_HS_SIM_Files();
    EXPECT_EQ(module.listing.HS_Run_List_Names, QStringList({"B1.SIM", "T1.SIM", "O1.SIM"}));
    EXPECT_EQ(module.listing.Captions[0], "Oscillators (2)");
}

// The tree has every subfolder, sorted by name, including _best_of and the empty Other. Systems
// appear without their extension, and files that are not .SIM are skipped.
TEST_F(SimFile, TheTradingSystemTreeListsEveryFolderWithItsSystems) {
    folder.writeFile("DATA/HANDELS_SIM/_best_of/Top.SIM", "");
    folder.writeFile("DATA/HANDELS_SIM/Bands/B1.SIM", "");
    folder.writeFile("DATA/HANDELS_SIM/Bands/readme.txt", "");
    QDir().mkpath(path("DATA/HANDELS_SIM/Other"));
    const std::vector<TradingSystemFolder> tree = Trading_System_Tree(files);
    ASSERT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree[0].name, "_best_of");
    // _best_of gets the Best_of image; the other folder checked here gets HS_Folder.
    EXPECT_EQ(tree[0].imageKey, "Best_of");
    EXPECT_EQ(tree[0].systems, QStringList({"Top"}));
    EXPECT_EQ(tree[1].name, "Bands");
    EXPECT_EQ(tree[1].imageKey, "HS_Folder");
    EXPECT_EQ(tree[1].systems, QStringList({"B1"}));
    EXPECT_EQ(tree[2].name, "Oscillators");
    EXPECT_EQ(tree[2].systems, QStringList({"RSI-Test"}));
    EXPECT_TRUE(tree[3].systems.isEmpty());
    EXPECT_EQ(Trading_System_Path(files, "Bands", "B1"), path("DATA/HANDELS_SIM/Bands/B1.SIM"));
    // A folder of ".." or a name with a slash gives an empty path, so no path escapes its category
    // folder.
    EXPECT_EQ(Trading_System_Path(files, "..", "B1"), "");
    EXPECT_EQ(Trading_System_Path(files, "Bands", "a/b"), "");
}
