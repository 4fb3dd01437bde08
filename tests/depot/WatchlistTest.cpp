// The watchlist file and the edits of the watchlist windows.
#include <gtest/gtest.h>

#include "depot/DepotFixture.h"
#include "depot/Watchlist.h"
#include "support/FileSizeLimit.h"

using depot::WatchEdit;
using depot::WatchRemoval;

namespace {

// Three entries in the file's form: symbol, name, indicator, lower and upper threshold, separated
// by commas, each line ending in CRLF. XOM's upper threshold is the text NA and SAP.DE's lower one
// is negative, so the round trip below shows that both are read and written again unchanged.
const QByteArray kList =
    "AAPL,Apple Inc.,RSI,30,70\r\n"
    "XOM,Exxon Mobil Corp,CLOSE,50.5,NA\r\n"
    "SAP.DE,SAP SE,BOLLINGER-POSITION,-10,110\r\n";

// Each test gets one Watchlist over the fixture's files, settings, shell, message boxes and texts,
// plus a view that counts how often the list is shown.
struct WatchlistTest : ::testing::Test, depottest::DepotFixture {
    // The fixture base is built before this member, so the objects handed to the Watchlist already
    // exist.
    depot::Watchlist watchlist{files, settings, shell, msg, texts};
    const QString listFile = "DATA/STOCKWATCHER/Stockwatcher.List";

    // Counts the calls so that a test can check that an edit shows the list exactly once.
    struct CountingView : depot::WatchlistView {
        void Show_Watchlist() override { ++shown; }
        int shown = 0;
    } view;

    // The view is set in the constructor, so every edit in every test reaches the counter.
    WatchlistTest() { watchlist.setView(&view); }
    void writeList(const QByteArray& content) { folder.writeFile(listFile, content); }
    // Reads whatever file shell.Watchlist_File_Path names, so writeList and load only meet while
    // that path is the list file.
    bool load() { return watchlist.Load_Watchlist_File(shell.Watchlist_File_Path); }
};

}  // namespace

TEST_F(WatchlistTest, AFileTheProgramWroteReadsBackAndIsWrittenAgainByteForByte) {
    writeList(kList);
    ASSERT_TRUE(load());
    // Watch_Last_Index is the index of the last entry, not the count: three entries give 2.
    EXPECT_EQ(watchlist.Watch_Last_Index, 2);
    EXPECT_EQ(watchlist.Watch_Names[1], "Exxon Mobil Corp");
    EXPECT_EQ(watchlist.Watch_Upper_Thresholds[1], "NA");
    // Writing to another file and comparing the bytes with kList checks the CRLF endings, the NA
    // field and the negative threshold together.
    ASSERT_TRUE(watchlist.Save_Watchlist_File(path("DATA/STOCKWATCHER/Copy.List")));
    EXPECT_EQ(bytes("DATA/STOCKWATCHER/Copy.List"), kList);
}

// The second line has only four fields, so only that line is dropped and the lines around it load.
TEST_F(WatchlistTest, AMalformedLineIsSkippedAloneAndAMissingFileKeepsTheEntries) {
    writeList("AAPL,Apple Inc.,RSI,30,70\r\nXOM,Exxon,CLOSE,50\r\nSAP.DE,SAP SE,RSI,1,2\r\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(watchlist.Watch_Symbols, QStringList({"AAPL", "SAP.DE"}));
    // Malformed lines are counted from 1: the file's second line is reported as 2.
    EXPECT_EQ(watchlist.Malformed_Lines, QList<int>({2}));
    EXPECT_FALSE(watchlist.Load_Watchlist_File(path("DATA/STOCKWATCHER/Missing.List")));
    EXPECT_EQ(titles(), QStringList({"Msg_File_Not_Available_Header"}));
    // The prompt is the text followed directly by the full path of the missing file.
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_File_Not_Available_Text_01" + path("DATA/STOCKWATCHER/Missing.List"));
    // The failed load leaves the two entries of the earlier load in place.
    EXPECT_EQ(watchlist.count(), 2);
}

// With no current file, Add_Entry creates the default list file and writes the cleaned entry into
// it.
TEST_F(WatchlistTest, AnAddedEntryIsAppendedWithACleanNameAndBecomesCurrent) {
    shell.Watchlist_File_Path.clear();
    // Traced: " xom " becomes "XOM" and "close" becomes "CLOSE". In the name the comma turns into
    // a space (hence two spaces after Exxon), while the quotes and the CRLF are dropped.
    ASSERT_EQ(watchlist.Add_Entry(" xom ", "Exxon, \"Mobil\"\r\nCorp", "close", "50.4", "61.6"), WatchEdit::Stored);
    EXPECT_EQ(shell.Watchlist_File_Path, path("DATA/STOCKWATCHER/Meine_Stockliste.List"));
    EXPECT_EQ(bytes("DATA/STOCKWATCHER/Meine_Stockliste.List"), "XOM,Exxon  MobilCorp,CLOSE,50.4,61.6\r\n");
    EXPECT_EQ(watchlist.count(), 1);
    // The add shows the list once.
    EXPECT_EQ(view.shown, 1);
    // A failed name look-up gives an empty name, which is written as such.
    ASSERT_EQ(watchlist.Add_Entry("AAPL", "", "RSI", "30", "70"), WatchEdit::Stored);
    EXPECT_EQ(watchlist.Watch_Names[1], "");
    EXPECT_EQ(watchlist.Watch_Lower_Thresholds[1], "30");
}

// An empty symbol and a symbol holding '/' are refused as no share chosen; a lower threshold above
// the upper one is refused as an invalid band.
TEST_F(WatchlistTest, AnEntryWithoutSymbolOrWithAReversedBandIsRefused) {
    const struct {
        const char *symbol, *lower, *upper, *title;
    } cases[] = {
        {"", "1", "2", "Msg_No_Stock_Chosen_Header"},
        {"A/B", "1", "2", "Msg_No_Stock_Chosen_Header"},
        {"AAPL", "70", "30", "Msg_Invalid_Treshold_Header"},
    };
    for (const auto& c : cases) {
        // Clearing the boxes for each case leaves titles() with only that case's message.
        forgetBoxes();
        EXPECT_EQ(watchlist.Add_Entry(c.symbol, "Name", "RSI", c.lower, c.upper), WatchEdit::Refused) << c.symbol;
        EXPECT_EQ(titles(), QStringList({c.title})) << c.symbol;
    }
    // Nothing has written the list file in this test, so a refusal that wrote anyway would make it
    // exist.
    EXPECT_FALSE(files.File_Exists(shell.Watchlist_File_Path));
}

// A threshold with a decimal comma (pasted, or a text the box did not make) is one number
// for the band check and for the file: "2,5" is 2.5 in both. Read by its leading number it
// passed the check as 2, and the file, whose fields lose their commas, stored "25".
TEST_F(WatchlistTest, AThresholdWithADecimalCommaIsCheckedAndStoredAsTheSameNumber) {
    enum class Edit { Add, Lower, Upper };
    const struct {
        const char* name;
        Edit edit;
        const char *lower, *upper;
        const char* stored;  // the entry's line afterwards, nullptr: refused
        const char* title;   // the message of a refusal
    } cases[] = {
        {"added", Edit::Add, "2,5", "10", "AAPL,Apple,RSI,2.5,10\r\n", nullptr},
        {"added above the upper", Edit::Add, "2,5", "2", nullptr, "Msg_Invalid_Treshold_Header"},
        {"added below the lower", Edit::Add, "3", "2,5", nullptr, "Msg_Invalid_Treshold_Header"},
        {"a lower edited", Edit::Lower, "2,5", "70", "AAPL,Apple Inc.,RSI,2.5,70\r\n", nullptr},
        {"a lower above the upper", Edit::Lower, "2,5", "2", nullptr, "Msg_Wrong_Lower_Treshold_Header"},
        {"an upper edited", Edit::Upper, "30", "30,5", "AAPL,Apple Inc.,RSI,30,30.5\r\n", nullptr},
        {"an upper below the lower", Edit::Upper, "2,5", "2", nullptr, "Msg_Invalid_Treshold_Header"},
    };
    // Each case starts from a fresh file at listFile: an empty one for an add, kList for an edit
    // of entry 0.
    for (const auto& c : cases) {
        shell.Watchlist_File_Path = path(listFile);
        // In both cases the entry checked is the file's first line, which is why startsWith is
        // enough at the end of the loop.
        writeList(c.edit == Edit::Add ? QByteArray() : kList);
        load();
        forgetBoxes();
        // A refused edit must leave these bytes unchanged.
        const QByteArray before = bytes(listFile);
        // The setters take both threshold texts, so each check compares the new value against the
        // other one as given, e.g. a lower of 2,5 (2.5) against an upper of 2.
        const WatchEdit result = c.edit == Edit::Add     ? watchlist.Add_Entry("AAPL", "Apple", "RSI", c.lower, c.upper)
                                 : c.edit == Edit::Lower ? watchlist.Set_Lower_Threshold(0, c.lower, c.upper)
                                                         : watchlist.Set_Upper_Threshold(0, c.lower, c.upper);
        // A refused upper edit gets the same message as a refused add, while a refused lower edit
        // gets its own.
        if (!c.stored) {
            EXPECT_EQ(result, WatchEdit::Refused) << c.name;
            EXPECT_EQ(titles(), QStringList({c.title})) << c.name;
            EXPECT_EQ(bytes(listFile), before) << c.name;
            continue;
        }
        EXPECT_EQ(result, WatchEdit::Stored) << c.name;
        EXPECT_TRUE(titles().isEmpty()) << c.name;
        EXPECT_TRUE(bytes(listFile).startsWith(c.stored)) << c.name << ": " << bytes(listFile).constData();
    }
}

// Each accepted setter rewrites the file at once, so the single byte comparison below shows all
// four edits.
TEST_F(WatchlistTest, ThresholdAndIndicatorEditsAreSavedAtOnceOrRefused) {
    writeList(kList);
    load();
    EXPECT_EQ(watchlist.Set_Lower_Threshold(0, "25", "70"), WatchEdit::Stored);
    EXPECT_EQ(watchlist.Set_Upper_Threshold(0, "25", "75.5"), WatchEdit::Stored);
    EXPECT_EQ(watchlist.Set_Indicator(0, "MFI"), WatchEdit::Stored);
    // Entry 2 gets 110 as its lower threshold against an upper of 110, and a band with equal ends
    // is accepted.
    EXPECT_EQ(watchlist.Set_Lower_Threshold(2, "110", "110"), WatchEdit::Stored) << "equal thresholds are a band";
    EXPECT_EQ(bytes(listFile),
              "AAPL,Apple Inc.,MFI,25,75.5\r\nXOM,Exxon Mobil Corp,CLOSE,50.5,NA\r\n"
              "SAP.DE,SAP SE,BOLLINGER-POSITION,110,110\r\n");

    forgetBoxes();
    EXPECT_EQ(watchlist.Set_Lower_Threshold(0, "80", "75.5"), WatchEdit::Refused);
    ASSERT_EQ(titles(), QStringList({"Msg_Wrong_Lower_Treshold_Header"}));
    // The prompt puts the entered lower threshold (80) after the first text and the upper
    // threshold (75.5) on its own line between the second and third texts, with CRLF between the
    // parts.
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Wrong_Lower_Treshold_Text_0180\r\nMsg_Wrong_Lower_Treshold_Text_02\r\n"
              "75.5\r\nMsg_Wrong_Lower_Treshold_Text_03");
    forgetBoxes();
    // An upper threshold of -3 below the lower of 25 is refused, and the entry in memory keeps 25
    // and 75.5.
    EXPECT_EQ(watchlist.Set_Upper_Threshold(0, "25", "-3"), WatchEdit::Refused);
    EXPECT_EQ(titles(), QStringList({"Msg_Invalid_Treshold_Header"}));
    EXPECT_EQ(watchlist.Watch_Lower_Thresholds[0], "25");
    EXPECT_EQ(watchlist.Watch_Upper_Thresholds[0], "75.5");

    // While the current file does not exist, edits stay in memory.
    shell.Watchlist_File_Path = path("DATA/STOCKWATCHER/Gone.List");
    // The setter still reports Stored, but with the current file gone nothing is created.
    EXPECT_EQ(watchlist.Set_Indicator(1, "RSI"), WatchEdit::Stored);
    EXPECT_FALSE(files.File_Exists(shell.Watchlist_File_Path));
    EXPECT_EQ(watchlist.Watch_Indicators[1], "RSI");
}

TEST_F(WatchlistTest, RemovingAnEntryAsksFirstAndReadsTheCurrentFileAgain) {
    writeList(kList);
    load();
    // Answering No keeps the entry and brings a second box saying nothing was deleted; the file
    // stays byte for byte kList.
    boxes.answers = {platform::MsgAnswerNo};
    EXPECT_EQ(watchlist.Remove_Entry(1), WatchRemoval::Kept);
    EXPECT_EQ(titles(), QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_Delete_No_Data_Header"}));
    // The warning names the entry by its symbol.
    EXPECT_EQ(boxes.boxes[0].prompt, "XOM");
    EXPECT_EQ(bytes(listFile), kList);

    // The current file, not the one the setting names, is read again afterwards.
    settings.Save_Setting("_Programm", "Dateiname_Watchlist", path("DATA/STOCKWATCHER/Other.List"));
    forgetBoxes();
    boxes.answers = {platform::MsgAnswerYes};
    // After Yes the XOM line leaves the file and the entries are read back from the current
    // listFile, not from Other.List, which the setting names but which was never written.
    EXPECT_EQ(watchlist.Remove_Entry(1), WatchRemoval::Removed);
    EXPECT_EQ(titles(), QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_Delete_Data_Header"}));
    EXPECT_EQ(boxes.boxes[1].prompt, "Msg_Delete_Data_Text_01XOM");
    EXPECT_EQ(bytes(listFile), "AAPL,Apple Inc.,RSI,30,70\r\nSAP.DE,SAP SE,BOLLINGER-POSITION,-10,110\r\n");
    EXPECT_EQ(watchlist.Watch_Symbols, QStringList({"AAPL", "SAP.DE"}));
}

// With the last entry removed the user is warned about the whole watchlist, then the file is
// deleted and the list is empty.
TEST_F(WatchlistTest, RemovingTheOnlyEntryAsksThenDeletesTheWatchlist) {
    writeList("AAPL,Apple Inc.,RSI,30,70\r\n");
    load();
    boxes.answers = {platform::MsgAnswerYes};
    EXPECT_EQ(watchlist.Remove_Entry(0), WatchRemoval::FileDeleted);
    EXPECT_EQ(titles(),
              QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_Watchlist_Will_Be_Deleted_Header"}));
    EXPECT_FALSE(files.File_Exists(shell.Watchlist_File_Path));
    EXPECT_EQ(watchlist.count(), 0);
    shell.Watchlist_File_Path.clear();
    // With no current file there is nothing to remove.
    EXPECT_EQ(watchlist.Remove_Entry(0), WatchRemoval::Nothing);
}

// A line skipped as malformed survives rewrites, but it is written after the entries, so it moves
// to the end of the file.
TEST_F(WatchlistTest, ASkippedLineIsKeptWhenEntriesAreEditedOrRemoved) {
    const QByteArray skipped = "XOM,Exxon,CLOSE,50";
    writeList("AAPL,Apple Inc.,RSI,30,70\r\n" + skipped + "\r\nSAP.DE,SAP SE,RSI,1,2\r\n");
    load();
    EXPECT_EQ(watchlist.Set_Indicator(0, "CCI"), WatchEdit::Stored);
    EXPECT_EQ(bytes(listFile), "AAPL,Apple Inc.,CCI,30,70\r\nSAP.DE,SAP SE,RSI,1,2\r\n" + skipped + "\r\n");

    boxes.answers = {platform::MsgAnswerYes};
    EXPECT_EQ(watchlist.Remove_Entry(0), WatchRemoval::Removed);
    // The only entry left: the file stays, for the line it still holds.
    boxes.answers = {platform::MsgAnswerYes};
    // After both removals the file still holds the skipped line, so it stays, with no entries
    // loaded from it.
    EXPECT_EQ(watchlist.Remove_Entry(0), WatchRemoval::Removed);
    EXPECT_EQ(bytes(listFile), skipped + "\r\n");
    EXPECT_EQ(watchlist.count(), 0);
}

TEST_F(WatchlistTest, AWatchlistIsLoadedFromTheSettingOrTheChosenFileAndSavedUnderANewName) {
    writeList(kList);
    settings.Save_Setting("_Programm", "Dateiname_Watchlist", path(listFile));
    // The path comes from the setting _Programm / Dateiname_Watchlist.
    watchlist.Load_Watchlist_Of_Setting();
    EXPECT_EQ(watchlist.count(), 3);

    EXPECT_EQ(watchlist.Load_Chosen_Watchlist(path("DATA/STOCKWATCHER/None.List")), std::nullopt);
    EXPECT_EQ(titles(), QStringList({"Msg_Watchlist_Not_Available_Header"}));
    forgetBoxes();
    // A name of blanks is refused before anything is written.
    EXPECT_FALSE(watchlist.Save_Watchlist_As("  "));
    EXPECT_EQ(titles(), QStringList({"Msg_Invalid_Filename_Header"}));
    // Saving under a new name keeps the name as given, with no extension added, writes kList's
    // bytes and stores the new path in the setting.
    ASSERT_TRUE(watchlist.Save_Watchlist_As(path("DATA/STOCKWATCHER/Neu")));
    EXPECT_EQ(bytes("DATA/STOCKWATCHER/Neu"), kList) << "the name is used as chosen";
    EXPECT_EQ(settings.Setting("_Programm", "Dateiname_Watchlist"), path("DATA/STOCKWATCHER/Neu"));
    // Loading a chosen file makes it current and returns a window title built from its file name
    // alone.
    EXPECT_EQ(*watchlist.Load_Chosen_Watchlist(path(listFile)), "Watchlist - Stockwatcher.List");
    watchlist.Store_Watchlist_Setting();
    // Store_Watchlist_Setting writes the current file, now listFile again, back into the setting.
    EXPECT_EQ(settings.Setting("_Programm", "Dateiname_Watchlist"), path(listFile));
}

// The add dialog hands Add_Entry the texts of its threshold boxes: each is read with the one
// reading of the program's number boxes and stored as the number it reads as, or refused
// with one message naming its box. Read by its leading number, "1,2,3" was checked as 1 and
// stored as "123" (the file's fields lose their commas), and an empty box was stored empty,
// read as 0 ever after.
TEST_F(WatchlistTest, EachThresholdIsStoredAsTheNumberItReadsAsOrRefusedNamingItsBox) {
    // Accepted: a decimal comma or point, thousands separators of either kind, a sign and
    // surrounding blanks. Refused: an exponent, letters, two commas, an empty box, NA (though the
    // file itself may hold NA), and a sign apart from its number.
    const struct {
        const char* typed;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"10,5", "10.5"},   {"10.5", "10.5"}, {"1.000,5", "1000.5"}, {"1,000.5", "1000.5"},
        {"-5", "-5"},       {" 70 ", "70"},   {"1e3", nullptr},      {"12a3", nullptr},
        {"1,2,3", nullptr}, {"", nullptr},    {"NA", nullptr},       {"- 5", nullptr},
    };
    // The file is written once; each stored case appends a line, so the check looks at the file's
    // end.
    shell.Watchlist_File_Path = path(listFile);
    writeList(kList);
    // The other threshold is 2000 or -100, so every accepted value falls inside the band and only
    // the number reading can refuse.
    for (const bool lowerBox : {true, false}) {
        // The refusal message must contain the name of the box being tested.
        const QString box = lowerBox ? watchlist.Box_Names.Text_ADD_NEW_Untere : watchlist.Box_Names.Text_ADD_NEW_Obere;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(lowerBox ? "lower " : "upper ") + '"' + c.typed + '"');
            forgetBoxes();
            const QByteArray before = bytes(listFile);
            const WatchEdit edit = lowerBox ? watchlist.Add_Entry("MSFT", "Microsoft", "RSI", c.typed, "2000")
                                            : watchlist.Add_Entry("MSFT", "Microsoft", "RSI", "-100", c.typed);
            if (!c.stored) {
                EXPECT_EQ(edit, WatchEdit::Refused);
                ASSERT_EQ(titles(), QStringList({"Msg_Box_Not_A_Number_Header"}));
                EXPECT_TRUE(boxes.boxes[0].prompt.contains(box)) << qPrintable(boxes.boxes[0].prompt);
                EXPECT_EQ(bytes(listFile), before);
                continue;
            }
            EXPECT_EQ(edit, WatchEdit::Stored);
            EXPECT_TRUE(titles().isEmpty());
            const QByteArray stored(c.stored);
            const QByteArray line = "MSFT,Microsoft,RSI," + (lowerBox ? stored + ",2000" : "-100," + stored) + "\r\n";
            EXPECT_TRUE(bytes(listFile).endsWith(line)) << bytes(listFile).constData();
        }
    }
    // Read back through the watchlist's loader, the entries hold the numbers stored.
    ASSERT_TRUE(load());
    // kList gives entries 0 to 2, the six accepted lower-box cases give 3 to 8 and the six
    // accepted upper-box cases give 9 to 14, hence mid(3, 6) and mid(9).
    EXPECT_EQ(watchlist.Watch_Lower_Thresholds.mid(3, 6),
              QStringList({"10.5", "10.5", "1000.5", "1000.5", "-5", "70"}));
    EXPECT_EQ(watchlist.Watch_Upper_Thresholds.mid(9), QStringList({"10.5", "10.5", "1000.5", "1000.5", "-5", "70"}));
}

// A full disk (here the file-size limit): an edit, an added share, a removal and a save
// under another name are not done, each says that the file could not be written, and the
// rows show what the file holds.
TEST_F(WatchlistTest, AnEditThatCannotBeWrittenIsSaidAndTheRowsShowTheFile) {
    writeList(kList);
    load();
    forgetBoxes();
    {
        // The size limit lasts only for this block, so every rewrite of a list file inside it
        // fails.
        testsupport::FileSizeLimit full(16);
        EXPECT_EQ(watchlist.Set_Lower_Threshold(0, "25", "70"), WatchEdit::NotWritten);
        EXPECT_EQ(watchlist.Add_Entry("MSFT", "Microsoft", "RSI", "30", "70"), WatchEdit::NotWritten);
        boxes.answers = {platform::MsgAnswerYes};
        EXPECT_EQ(watchlist.Remove_Entry(1), WatchRemoval::NotWritten);
        EXPECT_FALSE(watchlist.Save_Watchlist_As(path("DATA/STOCKWATCHER/Neu.List")));
    }
    // One box per failed write; the removal first asks (answered Yes) and only then reports that
    // it could not write, so five titles in all.
    EXPECT_EQ(titles(), QStringList({"Msg_File_Not_Written_Header", "Msg_File_Not_Written_Header",
                                     "Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_File_Not_Written_Header",
                                     "Msg_File_Not_Written_Header"}));
    // The message names the file that could not be written.
    EXPECT_TRUE(boxes.boxes[0].prompt.startsWith("Msg_File_Not_Written_Text_01" + path(listFile)));
    EXPECT_EQ(bytes(listFile), kList);
    // After the failed write, the in-memory threshold is again the one in the file, and the failed
    // add and removal leave the three entries.
    EXPECT_EQ(watchlist.Watch_Lower_Thresholds[0], "30") << "the row shows the stored threshold again";
    EXPECT_EQ(watchlist.count(), 3);
    EXPECT_FALSE(QFile::exists(path("DATA/STOCKWATCHER/Neu.List")));
    // The failed save under a new name creates no file and does not change the current file.
    EXPECT_EQ(shell.Watchlist_File_Path, path(listFile));
}

// The share name comes from the quote service in any script: the file keeps what
// Windows-1252 holds of it, and an added entry never turns the file's earlier part into
// another encoding.
TEST_F(WatchlistTest, NamesAreStoredInWindows1252AndAnAppendKeepsOneEncoding) {
    // The names in this line are written in UTF-8, with two bytes for each é.
    writeList("GLE.PA,Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale,RSI,30,70\r\n");  // as an earlier version wrote it
    load();
    // Č has no Windows-1252 form and is stored as C, and the name's comma turns into a space.
    ASSERT_EQ(watchlist.Add_Entry("CEZ.PR", QString::fromUtf8("ČEZ, a.s."), "close", "800", "1000"), WatchEdit::Stored);
    // The append rewrites the older line too, so each é is now one Windows-1252 byte and the file
    // holds one encoding.
    EXPECT_EQ(bytes(listFile), "GLE.PA,Soci\xE9t\xE9 G\xE9n\xE9rale,RSI,30,70\r\n"
                               "CEZ.PR,CEZ  a.s.,CLOSE,800,1000\r\n");
    EXPECT_EQ(watchlist.Watch_Names, QStringList({QString::fromUtf8("Société Générale"), "CEZ  a.s."}));
    // A later edit writes the same Windows-1252 bytes again.
    EXPECT_EQ(watchlist.Set_Indicator(0, "MFI"), WatchEdit::Stored);
    EXPECT_EQ(bytes(listFile), "GLE.PA,Soci\xE9t\xE9 G\xE9n\xE9rale,MFI,30,70\r\n"
                               "CEZ.PR,CEZ  a.s.,CLOSE,800,1000\r\n");
}
