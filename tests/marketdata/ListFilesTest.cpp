#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "marketdata/ListFiles.h"
#include "shell/FileServices.h"
#include "support/ShellFixtures.h"

TEST(ListFiles, ReadingRules) {
    struct Case {
        const char* text;
        QStringList items;
    } cases[] = {
        {"SAP.DE\r\nBAS.DE\r\n^GDAXI\r\n", {"SAP.DE", "BAS.DE", "^GDAXI"}},
        {"SAP.DE\nBAS.DE\n^GDAXI", {"SAP.DE", "BAS.DE", "^GDAXI"}},
        {"SAP.DE\rBAS.DE\r", {"SAP.DE", "BAS.DE"}},
        {"A\r\n\r\n  \t \r\nB\r\n\r\n", {"A", "B"}},
        {"^DJI,Dow Jones Industrial\r\n", {"^DJI", "Dow Jones Industrial"}},
        {"  A  ,\tB\t\r\n", {"A", "B"}},
        {"\"A\",\"B C\"", {"A", "B C"}},
        {" \"Dow, Jones\" ,X", {"Dow, Jones", "X"}},
        {"A,,B", {"A", "", "B"}},
        {"A,", {"A", ""}},
        {"\"open", {"open"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marketdata::readListItems(QString::fromLatin1(c.text)), c.items) << c.text;
}

struct ListFileWriting : ::testing::Test, testsupport::FileParts {
    QString path() const { return folder.programPath() + "/DATA/PORTFOLIOS/^X.List"; }
};

TEST_F(ListFileWriting, EveryEntryEndsWithCrLfAndAnEmptyListIsAnEmptyFile) {
    folder.writeFile("DATA/PORTFOLIOS/^x.list", "OLD\r\n");
    ASSERT_TRUE(marketdata::writeListFile(files, path(), {"SAP.DE", "^GDAXI"}));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^x.list"), "SAP.DE\r\n^GDAXI\r\n");  // rewritten in place
    EXPECT_FALSE(QFile::exists(path()));

    ASSERT_TRUE(marketdata::writeListFile(files, path(), {}));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^x.list"), "");
    EXPECT_TRUE(marketdata::readListFile(files, path()).isEmpty());
}

TEST_F(ListFileWriting, ARefusedWriteIsReportedAndLogged) {
    // A folder where the file should be: no write can replace it.
    QDir().mkpath(path());
    for (const QStringList& entries : {QStringList{"NEW"}, QStringList{}}) {
        EXPECT_FALSE(marketdata::writeListFile(files, path(), entries));
        EXPECT_TRUE(QFileInfo(path()).isDir());
    }
    const QByteArray log = folder.readFile("Errhandler.txt");
    EXPECT_TRUE(log.contains("Write_Text_File"));
    EXPECT_TRUE(log.contains("writeListFile"));
}

TEST_F(ListFileWriting, ARewriteKeepsEveryItemAsRead) {
    struct Case {
        const char* file;
        const char* rewritten;
    } cases[] = {
        {"SAP.DE\r\nBAS.DE\r\n", "SAP.DE\r\nBAS.DE\r\n"},
        {"\"Dow, Jones\",^DJI\r\n", "\"Dow, Jones\"\r\n^DJI\r\n"},
        {"A,,B\r\n", "A\r\n\"\"\r\nB\r\n"},
        {"\"\"\r\nX\r\n", "\"\"\r\nX\r\n"},
        {"\" SAP.DE \",\"\tTAB\"\r\n", "\" SAP.DE \"\r\n\"\tTAB\"\r\n"},
        {"ab\"c,\"\"\"\r\n", "ab\"c\r\n\"\"\r\n"},
        {"A,\r\n", "A\r\n\"\"\r\n"},
    };
    for (const Case& c : cases) {
        folder.writeFile("DATA/PORTFOLIOS/^X.List", c.file);
        const QStringList read = marketdata::readListFile(files, path());
        ASSERT_TRUE(marketdata::writeListFile(files, path(), read)) << c.file;
        EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^X.List"), QByteArray(c.rewritten)) << c.file;
        EXPECT_EQ(marketdata::readListFile(files, path()), read) << c.file;
    }
}

// Portfolio and sector lists are shared with other installations: Windows-1252, and a list
// an earlier version wrote in UTF-8 is rewritten in it.
TEST_F(ListFileWriting, ListsAreWrittenInWindows1252) {
    folder.writeFile("DATA/PORTFOLIOS/^X.List", "M\xC3\x9CV2.DE\r\n");
    const QStringList read = marketdata::readListFile(files, path());
    EXPECT_EQ(read, QStringList({QString::fromUtf8("MÜV2.DE")}));
    ASSERT_TRUE(marketdata::writeListFile(files, path(), read + QStringList({QString::fromUtf8("BÄR.SW")})));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^X.List"), "M\xDCV2.DE\r\nB\xC4R.SW\r\n");
    EXPECT_EQ(marketdata::readListFile(files, path()), QStringList({QString::fromUtf8("MÜV2.DE"), QString::fromUtf8("BÄR.SW")}));
}
