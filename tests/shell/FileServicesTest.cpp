#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/FileServices.h"
#include "support/TestSupport.h"

namespace {
struct FileServicesTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7))};
    FileServices files{folder.programPath(), clock};
    QString at(const QString& relative) const { return folder.programPath() + "/" + relative; }
};
}  // namespace

TEST_F(FileServicesTest, FileExistsOnlyForReadableFiles) {
    folder.writeFile("DATA/Kurse/sap.de.csv", "x");
    EXPECT_TRUE(files.File_Exists(at("DATA\\KURSE\\SAP.DE.csv")));
    EXPECT_FALSE(files.File_Exists(folder.programPath()));
    EXPECT_FALSE(files.File_Exists(""));
    EXPECT_FALSE(files.File_Exists(at("DATA/Kurse/none.csv")));
}

TEST_F(FileServicesTest, WriteThenReadGivesTheTextAndCrLf) {
    EXPECT_TRUE(files.Write_Text_File(at("a.txt"), "a"));
    EXPECT_EQ(files.Read_Whole_File(at("a.txt")), "a\r\n");
    EXPECT_EQ(files.Read_Whole_File(""), "");
    folder.writeFile("empty.txt", "");
    EXPECT_EQ(files.Read_Whole_File(at("empty.txt")), "");
    // A writer whose target exists in another letter case rewrites that file.
    folder.writeFile("DATA/PORTFOLIOS/Mine.List", "old");
    EXPECT_TRUE(files.Write_Text_File(at("DATA/PORTFOLIOS/MINE.list"), "new"));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/Mine.List"), "new\r\n");
    EXPECT_EQ(QDir(at("DATA/PORTFOLIOS")).entryList(QDir::Files).size(), 1);
}

TEST_F(FileServicesTest, AFailedWriteIsReportedAndLogged) {
    EXPECT_FALSE(files.Write_Text_File(at("no/such/folder/x.txt"), "a"));
    const QByteArray log = folder.readFile("Errhandler.txt");
    EXPECT_TRUE(log.contains("Write_Text_File")) << log.constData();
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
    ASSERT_EQ(files.Dir_File_Last_Index, 2);
    EXPECT_EQ(files.Dir_File_Names.mid(0, 3), (QStringList{"AAPL.csv", "Ibm.csv", "msft.csv"}));
    files.List_Files_In_Folder(at("DATA/Kurse"));  // without trailing separator: the same
    EXPECT_EQ(files.Dir_File_Last_Index, 2);

    QDir().mkpath(at("DATA/empty"));
    files.List_Files_In_Folder(at("DATA/empty"));
    EXPECT_EQ(files.Dir_File_Last_Index, -1);
    EXPECT_EQ(files.Dir_File_Names.value(0), "AAPL.csv");  // unchanged beyond the new end
}

TEST_F(FileServicesTest, ListsSubfolders) {
    QDir().mkpath(at("DATA/SECTORS/Technology"));
    QDir().mkpath(at("DATA/SECTORS/energy"));
    folder.writeFile("DATA/SECTORS/file.txt", "");
    EXPECT_EQ(files.List_Subfolders(at("DATA/SECTORS"), 0), (QStringList{"energy", "Technology"}));
    EXPECT_EQ(files.Subfolder_Count, 2);
    EXPECT_EQ(files.Subfolder_List.value(1), "Technology");
}

TEST_F(FileServicesTest, CountsCommas) {
    EXPECT_EQ(FileServices::Count_Commas("a,,c,d"), 3);
    EXPECT_EQ(FileServices::Count_Commas(""), 0);
}

TEST_F(FileServicesTest, LogErrorAppendsOneLinePerErrorAndClearsIt) {
    ErrorInfo none;
    files.Log_Error(none);
    EXPECT_FALSE(QFile::exists(at("Errhandler.txt")));

    ErrorInfo first{13, "Type mismatch"};
    files.Log_Error(first);
    ErrorInfo second{91, "Object variable not set"};
    files.Log_Error(second);
    EXPECT_EQ(first.Number, 0);
    EXPECT_TRUE(second.Description.isEmpty());
    EXPECT_EQ(folder.readFile("Errhandler.txt"),
              "13.12.2026 09:05:07\t ; \t13 ; \tType mismatch\r\n"
              "13.12.2026 09:05:07\t ; \t91 ; \tObject variable not set\r\n");
}
