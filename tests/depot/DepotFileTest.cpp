// The depot file: its reader and writers, the removal of a position, the date texts, the
// path that never is empty, and a write that is killed half-way.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "depot/Depot.h"
#include "depot/DepotDates.h"
#include "depot/RecordLines.h"
#include "depot/DepotFixture.h"
#include "support/FileSizeLimit.h"

using depot::Depot;

namespace {

// Three positions as the program writes them: two open, one sold.
const QByteArray kThree =
    "SAP.DE,15/03/2010,100,45.10,9.95,9.95,00.00,00-xxx-00,49.61\r\n"
    "AAPL,02/01/2019,10,157.92,9.95,9.95,171.50,20/06/2019,180.00\r\n"
    "XOM,2011/07/01,50,80.00,5,5.00,00.00,00-xxx-00,88.00\r\n";

struct DepotFileTest : ::testing::Test, depottest::DepotFixture {
    // DepotFixture is a base class, so its files, settings, shell, msg and texts are built before
    // this member, which takes them as constructor arguments.
    Depot depot{files, settings, shell, msg, texts};
    const QString depotFile = "DATA/DEPOT/Depot.KVE";

    void writeDepot(const QByteArray& content) { folder.writeFile(depotFile, content); }
    // load reads whatever shell.Depot_File_Path holds at the time of the call; the fixture's start
    // values make that path the same file as depotFile.
    bool load() { return depot.Load_Depot_File(shell.Depot_File_Path); }
};

}  // namespace

// The reader keeps each field as the text it read, so the fee written as 5, the year-first date
// and the CRLF line ends all come back unchanged when the positions are saved under another name.
TEST_F(DepotFileTest, AFileTheProgramWroteReadsBackAndIsWrittenAgainByteForByte) {
    writeDepot(kThree);
    ASSERT_TRUE(load());
    // The last index is the count less one: three positions give 2, an empty depot gives -1.
    EXPECT_EQ(depot.Depot_Last_Index, 2);
    EXPECT_EQ(depot.Depot_Symbols, QStringList({"SAP.DE", "AAPL", "XOM"}));
    EXPECT_EQ(depot.Depot_Buy_Fees[2], "5");
    EXPECT_EQ(depot.Depot_Sell_Dates[1], "20/06/2019");
    EXPECT_TRUE(depot.isOpen(0));
    EXPECT_FALSE(depot.isOpen(1));
    ASSERT_TRUE(depot.Save_Depot_File(path("DATA/DEPOT/Copy.KVE")));
    EXPECT_EQ(bytes("DATA/DEPOT/Copy.KVE"), kThree);
}

// An empty file is a readable depot, not a failure, and saving no positions still creates the
// file, with zero bytes.
TEST_F(DepotFileTest, AnEmptyFileIsAnEmptyDepotAndNoPositionsWriteAnEmptyFile) {
    writeDepot("");
    ASSERT_TRUE(load());
    EXPECT_EQ(depot.Depot_Last_Index, -1);
    ASSERT_TRUE(depot.Save_Depot_File(path("DATA/DEPOT/Empty.KVE")));
    EXPECT_TRUE(QFile::exists(folder.programPath() + "/DATA/DEPOT/Empty.KVE"));
    EXPECT_EQ(bytes("DATA/DEPOT/Empty.KVE"), "");
}

TEST_F(DepotFileTest, AMalformedLineIsSkippedAloneAndReportedOnceInTheErrorLog) {
    // Line 2 has eight fields, line 4 ten; neither shifts the positions after it.
    writeDepot(
        "SAP.DE,15/03/2010,100,45.10,9.95,9.95,00.00,00-xxx-00,49.61\r\n"
        "BROKEN,15/03/2010,100,45.10,9.95,9.95,00.00,00-xxx-00\r\n"
        "AAPL,02/01/2019,10,157.92,9.95,9.95,171.50,20/06/2019,180.00\r\n"
        "TOO,MANY,1,2,3,4,5,6,7,8\r\n"
        "  \"XOM\",2011/07/01,50,80.00,5,5.00,00.00,00-xxx-00,88.00");
    // Only lines of exactly nine fields become positions; the fifth line is read although it has
    // leading blanks, a quoted symbol and no final line end.
    ASSERT_TRUE(load());
    EXPECT_EQ(depot.Depot_Symbols, QStringList({"SAP.DE", "AAPL", "XOM"}));
    EXPECT_EQ(depot.Depot_Targets, QStringList({"49.61", "180.00", "88.00"}));
    // Malformed_Lines counts file lines from 1, so the eight-field and ten-field lines are 2 and
    // 4.
    EXPECT_EQ(depot.Malformed_Lines, QList<int>({2, 4}));
    load();  // the list reads the file again on every scroll step
    const QString log = QString::fromUtf8(bytes("Errhandler.txt"));
    // Loading the same file twice logs the skipped lines once, with their numbers comma-separated
    // after a colon.
    EXPECT_EQ(log.count("lines skipped"), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(": 2,4")) << log.toStdString();
}

TEST_F(DepotFileTest, ASkippedLineIsKeptByEveryRewriteAfterThePositions) {
    // A hand-edited position with a field too many is no position, but a sale, a removal
    // or a save under another name must not lose it.
    const QByteArray skipped = "IBM,05/03/2021,30,125.00,9.95,9.95,00.00,00-xxx-00,135.00,EXTRA";
    // The skipped line is put second in the file, between the first position and the other two.
    writeDepot(kThree.left(kThree.indexOf('\n') + 1) + skipped + "\r\n" + kThree.mid(kThree.indexOf('\n') + 1));
    ASSERT_TRUE(load());
    EXPECT_EQ(depot.count(), 3);
    ASSERT_TRUE(depot.Save_Depot_File(path("DATA/DEPOT/Copy.KVE")));
    // A save writes all positions first and the skipped lines after them, so the line that was
    // second ends up last.
    EXPECT_EQ(bytes("DATA/DEPOT/Copy.KVE"), kThree + skipped + "\r\n");

    // Depot_Row_Index chooses the position Save_Depot_Without_Entry leaves out;
    // Save_Depot_Without_Entry changes only the file, hence the reload before looking at the
    // positions.
    depot.Depot_Row_Index = 1;
    ASSERT_TRUE(depot.Save_Depot_Without_Entry());
    load();
    EXPECT_EQ(depot.Depot_Symbols, QStringList({"SAP.DE", "XOM"}));
    EXPECT_TRUE(bytes(depotFile).endsWith(skipped + "\r\n"));

    // Removing the last position leaves the skipped line in its file.
    for (int left = depot.count(); left > 0; --left) {
        // Each round removes the first remaining position and reloads, so index 0 stays valid
        // until none is left.
        depot.Depot_Row_Index = 0;
        ASSERT_TRUE(depot.Save_Depot_Without_Entry());
        load();
    }
    // With a skipped line left the file stays, holding only it; a depot with one position and
    // nothing skipped loses its file instead.
    EXPECT_EQ(bytes(depotFile), skipped + "\r\n");
    EXPECT_EQ(depot.count(), 0);
}

// A quoted field keeps its comma, blanks around fields are dropped, an empty quoted field is an
// empty text, the empty second line is neither a record nor reported, and the one-field third line
// is reported by its number.
TEST_F(DepotFileTest, QuotedFieldsAndLeadingBlanksAreReadAsTheOldFilesHoldThem) {
    const depot::RecordReading reading = depot::readRecords(" \"A,B\" ,  x,\"\"\r\n\r\nonly one\n", 3);
    ASSERT_EQ(reading.records.size(), 1u);
    EXPECT_EQ(reading.records[0], QStringList({"A,B", "x", ""}));
    EXPECT_EQ(reading.malformedLines, QList<int>({3}));
    // What a writer is given never splits or shifts its line.
    EXPECT_EQ(depot::recordLine({" a,b", "say \"hi\"\r\n", ""}), "ab,say hi,\r\n");
}

// Each case names the removed index and the bytes that must remain, cut from kThree: removing 0
// drops the first line, 1 joins the first line to the last, 2 keeps all before the last line.
TEST_F(DepotFileTest, RemovingAPositionKeepsTheOthersInTheirOrder) {
    const struct {
        int removed;
        QByteArray left;
    } cases[] = {
        {0, kThree.mid(kThree.indexOf('\n') + 1)},
        {1, kThree.left(kThree.indexOf('\n') + 1) + kThree.mid(kThree.lastIndexOf("XOM"))},
        {2, kThree.left(kThree.lastIndexOf("XOM"))},
    };
    for (const auto& c : cases) {
        writeDepot(kThree);
        load();
        depot.Depot_Row_Index = c.removed;
        ASSERT_TRUE(depot.Save_Depot_Without_Entry()) << c.removed;
        EXPECT_EQ(bytes(depotFile), c.left) << c.removed;
        EXPECT_EQ(depot.count(), 3) << "the positions in memory stay until the caller reloads";
        // While positions remain, the stored setting still points at this depot file.
        EXPECT_EQ(settings.Setting("_Programm", "Dateiname_Depot"), shell.Depot_File_Path);
    }
}

TEST_F(DepotFileTest, RemovingTheOnlyPositionDeletesTheFileAndClearsTheSetting) {
    writeDepot(kThree.left(kThree.indexOf('\n') + 1));
    load();
    // The setting is stored first so that its clearing can be seen.
    settings.Save_Setting("_Programm", "Dateiname_Depot", shell.Depot_File_Path);
    depot.Depot_Row_Index = 0;
    ASSERT_TRUE(depot.Save_Depot_Without_Entry());
    EXPECT_FALSE(files.File_Exists(shell.Depot_File_Path));
    EXPECT_EQ(settings.Setting("_Programm", "Dateiname_Depot"), "");
    // The list then shows no depot, and nothing of the deleted position stays in memory
    // to be written back by a later save.
    EXPECT_FALSE(load());
    // The failed load clears the positions in memory too, so nothing deleted can be written back.
    EXPECT_EQ(depot.Depot_Last_Index, -1);
    EXPECT_EQ(depot.count(), 0);
}

// Remove_Position asks a yes/no question first; boxes.answers supplies the replies in order.
TEST_F(DepotFileTest, RemovePositionAsksFirstAndRemovesThePositionOfTheClickedRow) {
    writeDepot(kThree);
    load();
    boxes.answers = {platform::MsgAnswerNo};
    EXPECT_FALSE(depot.Remove_Position(1));
    // With No a second box says nothing was deleted, the call returns false and the file stays.
    EXPECT_EQ(titles(), QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_Data_Not_Delteted_Header"}));
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_Warning_Data_Will_Be_Deleted_Text_01AAPL");
    EXPECT_EQ(bytes(depotFile), kThree);
    boxes.answers = {platform::MsgAnswerYes};
    EXPECT_TRUE(depot.Remove_Position(1));
    // Unlike Save_Depot_Without_Entry, a confirmed Remove_Position leaves the remaining positions
    // in memory at once.
    EXPECT_EQ(depot.Depot_Symbols, QStringList({"SAP.DE", "XOM"}));
}

// With no path, reading and saving fail, but appending a position takes the default file, stores
// its path in the shell state and writes the position as its only line.
TEST_F(DepotFileTest, AnEmptyDepotPathFallsBackToTheDefaultFileForEveryWriter) {
    shell.Depot_File_Path.clear();
    EXPECT_FALSE(depot.Load_Depot_File(shell.Depot_File_Path));
    EXPECT_FALSE(depot.Save_Depot_File(""));
    ASSERT_TRUE(depot.Append_Depot_Position(
        {"SAP.DE", "15/03/2010", "100", "45.10", "9.95", "9.95", "00.00", "00-xxx-00", "49.61"}));
    EXPECT_EQ(shell.Depot_File_Path, path("DATA/DEPOT/Depot.KVE"));
    EXPECT_EQ(bytes(depotFile), kThree.left(kThree.indexOf('\n') + 1));
}

TEST_F(DepotFileTest, AnAppendedPositionNeverJoinsALastLineWithoutLineEnd) {
    // chopped(2) removes the final CRLF, leaving the last position without a line end.
    writeDepot(kThree.chopped(2));
    ASSERT_TRUE(depot.Append_Depot_Position(
        {"SAP.DE", "15/03/2010", "100", "45.10", "9.95", "9.95", "00.00", "00-xxx-00", "49.61"}));
    // The append writes a line end first, so the result is kThree followed by the new line, not
    // one joined line.
    EXPECT_EQ(bytes(depotFile), kThree + kThree.left(kThree.indexOf('\n') + 1));
}

TEST_F(DepotFileTest, ADepotIsLoadedFromTheSettingAndTheChosenFileAndSavedUnderANewName) {
    writeDepot(kThree);
    settings.Save_Setting("_Programm", "Dateiname_Depot", path(depotFile));
    depot.Load_Depot_Of_Setting();
    EXPECT_EQ(depot.count(), 3);

    // A name of blanks with an extension and a file that does not exist both yield no heading;
    // between them they show one box, and the current path stays.
    EXPECT_EQ(depot.Load_Chosen_Depot(" .kve "), std::nullopt);
    EXPECT_EQ(depot.Load_Chosen_Depot(path("DATA/DEPOT/Missing.KVE")), std::nullopt);
    EXPECT_EQ(titles(), QStringList({"Msg_Depot_Not_Available_Header"}));
    EXPECT_EQ(shell.Depot_File_Path, path(depotFile));

    forgetBoxes();
    EXPECT_FALSE(depot.Save_Depot_As(""));
    EXPECT_EQ(titles(), QStringList({"Msg_No_Filename_Header"}));
    forgetBoxes();
    // A successful Save As writes the same bytes and makes the new name the current depot path.
    ASSERT_TRUE(depot.Save_Depot_As(path("DATA/DEPOT/Mein.Depot.KVE")));
    EXPECT_EQ(titles(), QStringList({"Msg_Depot_Was_Saved_Header"}));
    EXPECT_EQ(bytes("DATA/DEPOT/Mein.Depot.KVE"), kThree);
    // Only the last extension is cut off, so the point inside the name stays.
    EXPECT_EQ(depot::fileDisplayName(shell.Depot_File_Path), "Mein.Depot");

    // Replacing an existing file asks; No leaves the path and the file alone.
    forgetBoxes();
    boxes.answers = {platform::MsgAnswerNo};
    EXPECT_FALSE(depot.Save_Depot_As(path(depotFile)));
    EXPECT_EQ(shell.Depot_File_Path, path("DATA/DEPOT/Mein.Depot.KVE"));
    // A chosen depot that loads returns a heading of a fixed text and the file's name.
    EXPECT_EQ(*depot.Load_Chosen_Depot(path(depotFile)), "Depot-Overview - Depot.KVE");
    // Store_Depot_Setting writes the current path, the one just loaded, to the setting.
    depot.Store_Depot_Setting();
    EXPECT_EQ(settings.Setting("_Programm", "Dateiname_Depot"), path(depotFile));
}

// An empty setting and one of blanks both lead to Default_Depot_Path, and the depot written there
// is loaded.
TEST_F(DepotFileTest, WithoutAStoredDepotTheListShowsTheDefaultDepot) {
    writeDepot(kThree);
    for (const char* stored : {"", "  "}) {
        settings.Save_Setting("_Programm", "Dateiname_Depot", stored);
        shell.Depot_File_Path.clear();
        depot.Load_Depot_Of_Setting();
        EXPECT_EQ(shell.Depot_File_Path, depot.Default_Depot_Path());
        EXPECT_EQ(depot.count(), 3);
    }
}

// Either slash or backslash ends the directory part; with no point after it, or no text, the name
// is Unbekannt even when a directory holds a point.
TEST(DepotName, IsThePartBetweenTheLastSeparatorAndTheLastPoint) {
    EXPECT_EQ(depot::fileDisplayName("/home/u/DATA/DEPOT/Mein.Depot.KVE"), "Mein.Depot");
    EXPECT_EQ(depot::fileDisplayName("C:\\Depots\\Alt.KVE"), "Alt");
    EXPECT_EQ(depot::fileDisplayName("/home/u.v/Depot"), "Unbekannt");
    EXPECT_EQ(depot::fileDisplayName(""), "Unbekannt");
}

TEST(DepotDates, AreWrittenDayFirstAndReadDayFirstOrYearFirst) {
    EXPECT_EQ(depot::depotDateText(QDate(2010, 3, 15)), "15/03/2010");
    EXPECT_EQ(depot::depotDateText(QDate(2024, 12, 1)), "01/12/2024");
    // Reading takes day-first and year-first with slash, point or hyphen, unpadded parts,
    // surrounding blanks and two-digit years (10 is 2010, 95 is 1995); it refuses the open marker,
    // impossible days, month 15, empty text, a fourth part and a three-digit year.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"15/03/2010", QDate(2010, 3, 15)},
        {"2010/03/15", QDate(2010, 3, 15)},
        {"15.03.2010", QDate(2010, 3, 15)},
        {"2010-03-15", QDate(2010, 3, 15)},
        {"1/2/2011", QDate(2011, 2, 1)},
        {" 05/11/1999 ", QDate(1999, 11, 5)},
        {"15/03/10", QDate(2010, 3, 15)},
        {"15/03/95", QDate(1995, 3, 15)},
        {"00-xxx-00", QDate()},
        {"31/02/2010", QDate()},
        {"2010/15/03", QDate()},
        {"", QDate()},
        {"15/03/2010/1", QDate()},
        {"15/3/201", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> read = depot::parseDepotDate(c.text);
        if (c.date.isValid()) {
            ASSERT_TRUE(read) << c.text;
            EXPECT_EQ(*read, c.date) << c.text;
        } else {
            EXPECT_FALSE(read) << c.text;
        }
    }
}

// A save killed half-way (the process dies while it writes) leaves the previous file
// whole: the depot file is always one of the two complete versions.
TEST_F(DepotFileTest, AKillDuringASaveLeavesThePreviousFileWhole) {
    // Twenty thousand copies of the three lines give 60000 positions, so a save of them lasts long
    // enough to be cut off.
    QByteArray big;
    for (int k = 0; k < 20000; ++k) big += kThree;
    writeDepot(big);
    ASSERT_TRUE(load());
    ASSERT_EQ(depot.count(), 60000);
    // The file goes back to three positions while memory keeps 60000, so each save in the child
    // replaces the small file with the big one.
    writeDepot(kThree);
    const QString target = shell.Depot_File_Path;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // fork gives the child a copy of the loaded depot; the child saves in an endless loop and
        // leaves only through the kill.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) depot.Save_Depot_File(target);  // killed from outside
        }
        // The waits grow from 20 to 35 to 50 milliseconds, so the kill falls at different points
        // of a save.
        usleep(static_cast<useconds_t>(20000 + 15000 * attempt));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QByteArray now = bytes(depotFile);
        // Any size other than the old three lines or all 60000 positions means a half-written file
        // was left.
        EXPECT_TRUE(now == kThree || now == big) << "attempt " << attempt << ": " << now.size() << " bytes";
    }
}

// While FileSizeLimit(16) is in scope no file over 16 bytes can be written, and every line of
// kThree is longer.
TEST_F(DepotFileTest, ARemovalOrSaveAsThatCannotBeWrittenIsSaid) {
    writeDepot(kThree);
    ASSERT_TRUE(load());
    forgetBoxes();
    boxes.answers = {platform::MsgAnswerYes};
    {
        testsupport::FileSizeLimit full(16);
        EXPECT_FALSE(depot.Remove_Position(1));
        EXPECT_FALSE(depot.Save_Depot_As(path("DATA/DEPOT/Kopie.KVE")));
    }
    // Three boxes: the removal's question, then one failure box for the removal and one for Save
    // As.
    EXPECT_EQ(titles(), QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_File_Not_Written_Header",
                                     "Msg_File_Not_Written_Header"}));
    EXPECT_TRUE(boxes.boxes[2].prompt.startsWith("Msg_File_Not_Written_Text_01" + path("DATA/DEPOT/Kopie.KVE")));
    EXPECT_EQ(bytes(depotFile), kThree);
    EXPECT_EQ(depot.count(), 3);
    // The depot file, the positions in memory and the current path are as before, and no file of
    // the new name exists.
    EXPECT_FALSE(QFile::exists(path("DATA/DEPOT/Kopie.KVE")));
    EXPECT_EQ(shell.Depot_File_Path, path(depotFile)) << "the current depot stays";
}

// A depot of an earlier version (UTF-8) gets a position: the whole file is Windows-1252
// afterwards, so no reader sees two encodings in it.
TEST_F(DepotFileTest, AnAppendedPositionLeavesTheFileInOneEncoding) {
    // The second line has three fields, so it is skipped as a position but kept in the file.
    writeDepot("SAP.DE,15/03/2010,100,45.10,9.95,9.95,00.00,00-xxx-00,49.61\r\n"
               "HAND,15/03/2010,Gr\xC3\xBC\xC3\x9F\xC3\xA9\r\n");  // a hand-edited line kept as it is
    ASSERT_TRUE(load());
    ASSERT_TRUE(depot.Append_Depot_Position({"AAPL", "02/01/2019", "10", "157.92", "9.95", "9.95", "00.00",
                                             "00-xxx-00", "180.00"}));
    // After the append each of the three two-byte characters is one byte.
    EXPECT_EQ(bytes(depotFile), "SAP.DE,15/03/2010,100,45.10,9.95,9.95,00.00,00-xxx-00,49.61\r\n"
                                "HAND,15/03/2010,Gr\xFC\xDF\xE9\r\n"
                                "AAPL,02/01/2019,10,157.92,9.95,9.95,00.00,00-xxx-00,180.00\r\n");
    ASSERT_TRUE(load());
    // Reading the file again gives back the same characters in the skipped line.
    EXPECT_EQ(depot.Skipped_Lines, QStringList({QString::fromUtf8("HAND,15/03/2010,Grüßé")}));
}
