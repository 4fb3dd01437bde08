/*
 * Runs FileServices against a temporary program folder with a fixed clock and recording message
 * boxes, so log lines and file contents can be compared byte for byte. The tests cover finding
 * files whatever the separator and letter case of the path, CRLF line ends on writing and
 * appending, and listings sorted without regard to case that leave out hidden, temporary and
 * folder entries. They also check the error log's line format and how it escapes characters,
 * output in Windows-1252 next to UTF-8, and failed writes kept as Last_Write_Problem until a write
 * succeeds. The last test covers removing leftover temporary files while a locked one stays.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

namespace {
struct FileServicesTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    // A fixed clock makes every timestamp in Errhandler.txt predictable.
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7))};
    FileServices files{folder.programPath(), clock};
    testsupport::RecordingMessageBoxes boxes;
    platform::MessageBoxService msg{boxes};
    LanguageTexts texts{files, msg};
    // Absolute path of a file inside the program folder.
    QString at(const QString& relative) const { return folder.programPath() + "/" + relative; }
};
}  // namespace

TEST_F(FileServicesTest, FileExistsOnlyForReadableFiles) {
    folder.writeFile("DATA/Kurse/sap.de.csv", "x");
    // The path uses backslashes and other letter case, yet it finds the file stored in lower case;
    // a folder and an empty path are not files.
    EXPECT_TRUE(files.File_Exists(at("DATA\\KURSE\\SAP.DE.csv")));
    EXPECT_FALSE(files.File_Exists(folder.programPath()));
    EXPECT_FALSE(files.File_Exists(""));
    EXPECT_FALSE(files.File_Exists(at("DATA/Kurse/none.csv")));
}

TEST_F(FileServicesTest, WriteThenReadGivesTheTextAndCrLf) {
    EXPECT_TRUE(files.Write_Text_File(at("a.txt"), "a"));
    // A written text always gains a trailing CRLF, while an empty file reads back empty with
    // nothing added.
    EXPECT_EQ(files.Read_Whole_File(at("a.txt")), "a\r\n");
    EXPECT_EQ(files.Read_Whole_File(""), "");
    folder.writeFile("empty.txt", "");
    EXPECT_EQ(files.Read_Whole_File(at("empty.txt")), "");
    // A writer whose target exists in another letter case rewrites that file.
    folder.writeFile("DATA/PORTFOLIOS/Mine.List", "old");
    EXPECT_TRUE(files.Write_Text_File(at("DATA/PORTFOLIOS/MINE.list"), "new"));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/Mine.List"), "new\r\n");
    // Only one file remains, so the write went into the existing name rather than creating a
    // second one in the new letter case.
    EXPECT_EQ(QDir(at("DATA/PORTFOLIOS")).entryList(QDir::Files).size(), 1);
}

TEST_F(FileServicesTest, AFailedWriteIsReportedAndLogged) {
    // The parent folder does not exist, so the write fails and a line naming Write_Text_File goes
    // to Errhandler.txt in the program folder.
    EXPECT_FALSE(files.Write_Text_File(at("no/such/folder/x.txt"), "a"));
    const QByteArray log = folder.readFile("Errhandler.txt");
    EXPECT_TRUE(log.contains("Write_Text_File")) << log.constData();
    // Appending creates a missing file and ends each line with CRLF.
    EXPECT_TRUE(files.Append_Line_To_File(at("list.txt"), "one"));
    EXPECT_TRUE(files.Append_Line_To_File(at("list.txt"), "two"));
    EXPECT_EQ(folder.readFile("list.txt"), "one\r\ntwo\r\n");
}

TEST_F(FileServicesTest, ListsPlainFilesSortedWithoutRegardToCase) {
    folder.writeFile("DATA/Kurse/msft.csv", "");
    folder.writeFile("DATA/Kurse/AAPL.csv", "");
    folder.writeFile("DATA/Kurse/Ibm.csv", "");
    folder.writeFile("DATA/Kurse/.hidden", "");
    // What writes cut short by a killed program leave behind, in both namings.
    folder.writeFile("DATA/Kurse/.kvtmp-Ab12Cd", "");
    folder.writeFile("DATA/Kurse/AAPL.csv.kvtmp-x9Y8z7", "");
    QDir().mkpath(at("DATA/Kurse/sub"));
    files.List_Files_In_Folder(at("DATA\\KURSE\\"));
    // Dir_File_Last_Index is the last valid index, one below the count, so three files give 2.
    ASSERT_EQ(files.Dir_File_Last_Index, 2);
    EXPECT_EQ(files.Dir_File_Names.mid(0, 3), (QStringList{"AAPL.csv", "Ibm.csv", "msft.csv"}));
    files.List_Files_In_Folder(at("DATA/Kurse"));  // without trailing separator: the same
    EXPECT_EQ(files.Dir_File_Last_Index, 2);

    QDir().mkpath(at("DATA/empty"));
    files.List_Files_In_Folder(at("DATA/empty"));
    EXPECT_EQ(files.Dir_File_Last_Index, -1);
    // An empty folder sets the index to -1 but leaves the old names in the list, so readers must
    // stop at Dir_File_Last_Index.
    EXPECT_EQ(files.Dir_File_Names.value(0), "AAPL.csv");  // unchanged beyond the new end
}

TEST_F(FileServicesTest, ListsSubfolders) {
    QDir().mkpath(at("DATA/SECTORS/Technology"));
    QDir().mkpath(at("DATA/SECTORS/energy"));
    folder.writeFile("DATA/SECTORS/file.txt", "");
    // Plain files are left out and the subfolders are sorted without regard to case; the returned
    // list, Subfolder_List and Subfolder_Count agree.
    EXPECT_EQ(files.List_Subfolders(at("DATA/SECTORS"), 0), (QStringList{"energy", "Technology"}));
    EXPECT_EQ(files.Subfolder_Count, 2);
    EXPECT_EQ(files.Subfolder_List.value(1), "Technology");
}

TEST_F(FileServicesTest, CountsCommas) {
    // Every comma is counted, adjacent ones included.
    EXPECT_EQ(FileServices::Count_Commas("a,,c,d"), 3);
    EXPECT_EQ(FileServices::Count_Commas(""), 0);
}

TEST_F(FileServicesTest, LogErrorAppendsOneLinePerErrorAndClearsIt) {
    ErrorInfo none;
    files.Log_Error(none);
    // An ErrorInfo with nothing set writes nothing, and does not even create the log file.
    EXPECT_FALSE(QFile::exists(at("Errhandler.txt")));

    ErrorInfo first{13, "Type mismatch"};
    files.Log_Error(first);
    ErrorInfo second{91, "Object variable not set"};
    files.Log_Error(second);
    // Logging clears the ErrorInfo, so the same error is never written twice.
    EXPECT_EQ(first.Number, 0);
    EXPECT_TRUE(second.Description.isEmpty());
    EXPECT_EQ(folder.readFile("Errhandler.txt"),
              "13.12.2026 09:05:07\t ; \t13 ; \tType mismatch\r\n"
              "13.12.2026 09:05:07\t ; \t91 ; \tObject variable not set\r\n");
}

// What a description brings from outside (a web answer, a file name) cannot break the
// log's lines or steer how they read: control and format characters and line separators
// are written as their code points.
TEST_F(FileServicesTest, TheErrorLogShowsControlAndFormatCharactersAsCodePoints) {
    // CR, LF, tab, the bidi override, the line separator and the zero-width joiner become "U+XXXX"
    // text, while letters such as ä and characters outside the basic plane stay as UTF-8.
    files.Log_Error(5, QString::fromUtf8("Foo \u202Eexe.cnI\r\nnext\tline\u2028\u200D \u00E4 \U0001F600"));
    EXPECT_EQ(
        folder.readFile("Errhandler.txt"),
        QString::fromUtf8("13.12.2026 09:05:07\t ; \t5 ; \tFoo U+202Eexe.cnIU+000DU+000AnextU+0009lineU+2028U+200D "
                          "\u00E4 \U0001F600\r\n")
            .toUtf8());
}

TEST_F(FileServicesTest, SharedFilesAreWrittenInWindows1252AndAnAppendLeavesOneEncoding) {
    using platform::TextEncoding;
    QDir().mkpath(at("DATA/FILTER"));
    EXPECT_TRUE(files.Write_Text_File(at("DATA/FILTER/A.Filter"), QString::fromUtf8("BB_VOLATILITÄT_AN=1"),
                                      TextEncoding::Windows1252));
    // Ä is the single byte 0xC4 in Windows-1252.
    EXPECT_EQ(folder.readFile("DATA/FILTER/A.Filter"), "BB_VOLATILIT\xC4T_AN=1\r\n");
    EXPECT_TRUE(files.Write_Text_File(at("settings.txt"), QString::fromUtf8("Ä")));
    // The default encoding is UTF-8, where Ä takes the two bytes 0xC3 0x84.
    EXPECT_EQ(folder.readFile("settings.txt"), "\xC3\x84\r\n") << "the program's own files stay UTF-8";

    // An old file in either encoding, and a last line without line end: after the append
    // the whole file is Windows-1252 and reads back as written.
    const struct {
        const char* what;
        QByteArray old;
    } cases[] = {{"UTF-8", QByteArray("GLE.PA,Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale")},
                 {"Windows-1252", QByteArray("GLE.PA,Soci\xE9t\xE9 G\xE9n\xE9rale\r\n")}};
    for (const auto& c : cases) {
        folder.writeFile("DATA/STOCKWATCHER/W.List", c.old);
        // Appending in Windows-1252 reads the old file in either encoding, supplies its missing
        // last line end and rewrites the whole file in Windows-1252.
        ASSERT_TRUE(files.Append_Line_To_File(at("DATA/STOCKWATCHER/W.List"), QString::fromUtf8("BN.PA,Danone Société"),
                                              TextEncoding::Windows1252))
            << c.what;
        EXPECT_EQ(folder.readFile("DATA/STOCKWATCHER/W.List"),
                  "GLE.PA,Soci\xE9t\xE9 G\xE9n\xE9rale\r\nBN.PA,Danone Soci\xE9t\xE9\r\n")
            << c.what;
        // Read_Whole_File decodes the Windows-1252 result back to the original characters.
        EXPECT_EQ(files.Read_Whole_File(at("DATA/STOCKWATCHER/W.List")),
                  QString::fromUtf8("GLE.PA,Société Générale\r\nBN.PA,Danone Société\r\n"))
            << c.what;
    }
}

TEST_F(FileServicesTest, ATextWithACharacterTheCodePageLacksIsNotWrittenAndTheCharacterIsNamed) {
    folder.writeFile("DATA/HANDELS_SIM/Other/A.SIM", "old");
    EXPECT_FALSE(files.Write_Text_File(at("DATA/HANDELS_SIM/Other/A.SIM"), QString::fromUtf8("HS_BESCHREIBUNG=ČEZ → Kauf"),
                                       platform::TextEncoding::Windows1252));
    EXPECT_EQ(folder.readFile("DATA/HANDELS_SIM/Other/A.SIM"), "old");
    const FileWriteProblem problem = files.Last_Write_Problem();
    EXPECT_EQ(problem.path, at("DATA/HANDELS_SIM/Other/A.SIM"));
    // The unstorable characters are listed in the order they appear in the text.
    EXPECT_EQ(problem.unstorable, QString::fromUtf8("Č→"));
    EXPECT_TRUE(folder.readFile("Errhandler.txt").contains("A.SIM")) << "logged too";

    texts.Msg_File_Not_Written_Text_01 = "Not written: ";
    texts.Msg_File_Not_Written_Text_02 = "Nothing changed.";
    texts.Msg_Characters_Not_Storable_Text_01 = "Lacking: ";
    texts.Msg_Characters_Not_Storable_Text_02 = "Please replace them.";
    // The message is the first not-written line with the file name, then each unstorable character
    // quoted with its code point, comma separated, the replace line, and the not-written closing
    // line, all joined by CRLF.
    EXPECT_EQ(File_Not_Written_Text(texts, "A.SIM", problem),
              QString::fromUtf8("Not written: A.SIM\r\nLacking: \"Č\" (U+010C), \"→\" (U+2192)\r\n"
                                "Please replace them.\r\nNothing changed."));
}

TEST_F(FileServicesTest, AFailedWriteKeepsTheSystemsReasonUntilAWriteWorks) {
    folder.writeFile("DATA/DEPOT/Depot.KVE", "SAP.DE\r\n");
    {
        // The limit holds only inside this scope, so the 100-character write fails while later
        // writes are not limited.
        testsupport::FileSizeLimit limit(16);
        EXPECT_FALSE(files.Write_Text_File(at("DATA/DEPOT/Depot.KVE"), QString(100, u'x')));
    }
    // A failed write leaves the old content in place.
    EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"), "SAP.DE\r\n");
    const FileWriteProblem problem = files.Last_Write_Problem();
    EXPECT_EQ(problem.path, at("DATA/DEPOT/Depot.KVE"));
    EXPECT_FALSE(problem.reason.isEmpty());
    // The reason is the system's text, and the test checks it does not start with "write:".
    EXPECT_FALSE(problem.reason.startsWith("write:")) << problem.reason.toStdString();
    EXPECT_TRUE(problem.unstorable.isEmpty());

    texts.Msg_File_Not_Written_Text_01 = "Not written: ";
    texts.Msg_File_Not_Written_Text_02 = "Nothing changed.";
    // Without unstorable characters, the message puts the reason in parentheses between the two
    // not-written lines.
    EXPECT_EQ(File_Not_Written_Text(texts, "D", problem), "Not written: D\r\n(" + problem.reason + ")\r\nNothing changed.");

    EXPECT_TRUE(files.Write_Text_File(at("DATA/DEPOT/Depot.KVE"), "AAPL"));
    // A successful write clears the recorded problem.
    EXPECT_TRUE(files.Last_Write_Problem().path.isEmpty());
}

// A filter or trading system saved through the file dialog outside the program folder,
// whose write was killed: its temporary file goes when a file of that folder is next read
// or written; the live temporary file of another instance's write stays.
TEST_F(FileServicesTest, StaleTemporaryFilesBesideAFileGoWhenItIsReadOrWritten) {
    QTemporaryDir elsewhere;
    const QString filter = elsewhere.path() + "/Mein.Filter";
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(filter, "ALTER_AN=1\r\n"));
    // A killed write's leftover, holding half-written content, in the same folder as the filter
    // file.
    ASSERT_TRUE(write(elsewhere.path() + "/.kvtmp-Kill01", "ALTER_AN=0\r\nADX"));
    ASSERT_TRUE(write(elsewhere.path() + "/.kvtmp-Live01", "ALTER_AN=1\r\nADX"));
    // A write of another instance in progress holds its file's lock.
    const int live = ::open(QFile::encodeName(elsewhere.path() + "/.kvtmp-Live01").constData(), O_RDONLY);
    // An exclusive flock stands in for another instance's write in progress; while it is held the
    // file must not be removed.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    const auto temporaries = [&] {
        // The names start with a dot, so QDir::Hidden is needed to list them at all.
        return QDir(elsewhere.path()).entryList({".kvtmp-*"}, QDir::Files | QDir::Hidden, QDir::Name);
    };

    EXPECT_EQ(files.Read_Whole_File(filter), "ALTER_AN=1\r\n");
    // Reading the filter removed the unlocked leftover but kept the locked one.
    EXPECT_EQ(temporaries(), QStringList({".kvtmp-Live01"}));

    ::close(live);  // that write has ended (its process is gone)
    ASSERT_TRUE(write(elsewhere.path() + "/.kvtmp-Kill02", "ALTER"));
    EXPECT_TRUE(files.Write_Text_File(filter, "ALTER_AN=0", platform::TextEncoding::Windows1252));
    // Once the lock is released, the next write in that folder removes both leftovers, and its own
    // temporary file does not stay behind.
    EXPECT_TRUE(temporaries().isEmpty());
}
