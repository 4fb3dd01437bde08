/*
 * Tests how marketdata reads and writes list files, one entry per line. readListItems splits text
 * into items at line breaks and commas, trims them and honours double quotes. writeListFile writes
 * each item followed by CRLF, quoting items that would not read back unchanged, and choosing
 * between Windows-1252 and UTF-8. The ListFileWriting fixture gets `folder` and `files` from
 * testsupport::FileParts; the file tests write raw bytes through `folder`, call the marketdata
 * functions with `files`, and compare the bytes on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "marketdata/ListFiles.h"
#include "shell/FileServices.h"
#include "support/ShellFixtures.h"

// CR, LF and CRLF all end a line. Blank or whitespace-only lines are dropped, but an empty field
// between commas is kept: "A,,B" gives three items with "" in the middle. An unclosed quote keeps
// its text ("open"), and empty text gives no items.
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

// path() differs in letter case from the file names that some tests create, so writes must find
// the existing file rather than add one.
struct ListFileWriting : ::testing::Test, testsupport::FileParts {
    QString path() const { return folder.programPath() + "/DATA/PORTFOLIOS/^X.List"; }
};

TEST_F(ListFileWriting, EveryEntryEndsWithCrLfAndAnEmptyListIsAnEmptyFile) {
    folder.writeFile("DATA/PORTFOLIOS/^x.list", "OLD\r\n");
    // "^x.list" already exists, so the write replaces its content, and no second file under the
    // name path() is created.
    ASSERT_TRUE(marketdata::writeListFile(files, path(), {"SAP.DE", "^GDAXI"}));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^x.list"), "SAP.DE\r\n^GDAXI\r\n");  // rewritten in place
    EXPECT_FALSE(QFile::exists(path()));

    // An empty list leaves a zero-byte file, which reads back as no items.
    ASSERT_TRUE(marketdata::writeListFile(files, path(), {}));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^x.list"), "");
    EXPECT_TRUE(marketdata::readListFile(files, path()).isEmpty());
}

TEST_F(ListFileWriting, ARefusedWriteIsReportedAndLogged) {
    // A folder where the file should be: no write can replace it.
    QDir().mkpath(path());
    // The write fails for both a non-empty and an empty list, and the folder stays as it was.
    for (const QStringList& entries : {QStringList{"NEW"}, QStringList{}}) {
        EXPECT_FALSE(marketdata::writeListFile(files, path(), entries));
        EXPECT_TRUE(QFileInfo(path()).isDir());
    }
    // Each refusal goes into Errhandler.txt, naming both Write_Text_File and writeListFile.
    const QByteArray log = folder.readFile("Errhandler.txt");
    EXPECT_TRUE(log.contains("Write_Text_File"));
    EXPECT_TRUE(log.contains("writeListFile"));
}

// Each case reads a file, writes back what was read, and reads it again. Items that are empty,
// hold a comma, or begin or end with whitespace come back quoted. A quote inside an unquoted item
// ("ab\"c") stays literal, so the third read must equal the first.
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
    // UTF-8 bytes for Ü are read as one character and written back as the single Windows-1252 byte
    // 0xDC, like Ä as 0xC4.
    folder.writeFile("DATA/PORTFOLIOS/^X.List", "M\xC3\x9CV2.DE\r\n");
    const QStringList read = marketdata::readListFile(files, path());
    EXPECT_EQ(read, QStringList({QString::fromUtf8("MÜV2.DE")}));
    ASSERT_TRUE(marketdata::writeListFile(files, path(), read + QStringList({QString::fromUtf8("BÄR.SW")})));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^X.List"), "M\xDCV2.DE\r\nB\xC4R.SW\r\n");
    EXPECT_EQ(marketdata::readListFile(files, path()), QStringList({QString::fromUtf8("MÜV2.DE"), QString::fromUtf8("BÄR.SW")}));
}

// A list read in UTF-8 whose text Windows-1252 cannot hold ("ČEZ.PR") stays in UTF-8, so it
// can still be changed; a list in Windows-1252 stays so, and what that code page lacks is
// refused with the characters named.
TEST_F(ListFileWriting, AListWindows1252CannotHoldStaysInUtf8) {
    // Each case starts with no file. An empty `file` writes nothing, and an empty `written`
    // expects a refusal with the file left as it was.
    const QString cez = QString::fromUtf8("ČEZ.PR");
    struct Case {
        const char* what;
        QByteArray file;  // "" for no file
        QStringList entries;
        QByteArray written;  // "" for refused
    } cases[] = {
        {"UTF-8, a share added", "\xC4\x8C" "EZ.PR\r\nSAP.DE\r\n", {cez, "SAP.DE", "BAS.DE"},
         "\xC4\x8C" "EZ.PR\r\nSAP.DE\r\nBAS.DE\r\n"},
        {"UTF-8, a share removed", "\xC4\x8C" "EZ.PR\r\nSAP.DE\r\n", {cez}, "\xC4\x8C" "EZ.PR\r\n"},
        {"UTF-8 with umlauts", "M\xC3\x9CV2.DE\r\n", {QString::fromUtf8("MÜV2.DE"), cez},
         "M\xC3\x9CV2.DE\r\n\xC4\x8C" "EZ.PR\r\n"},
        {"plain ASCII", "SAP.DE\r\n", {"SAP.DE", cez}, "SAP.DE\r\n\xC4\x8C" "EZ.PR\r\n"},
        {"a new list", "", {cez}, "\xC4\x8C" "EZ.PR\r\n"},
        {"UTF-8, the last such share removed", "\xC4\x8C" "EZ.PR\r\nM\xC3\x9CV2.DE\r\n",
         {QString::fromUtf8("MÜV2.DE")}, "M\xDCV2.DE\r\n"},
        {"Windows-1252", "M\xDCV2.DE\r\n", {QString::fromUtf8("MÜV2.DE"), cez}, ""},
    };
    for (const Case& c : cases) {
        // Removing path() first keeps a previous case's file from deciding this case's encoding.
        QFile::remove(path());
        if (!c.file.isEmpty()) folder.writeFile("DATA/PORTFOLIOS/^X.List", c.file);
        // The write stays in UTF-8 only when the file was UTF-8, plain ASCII or absent and some
        // entry is outside Windows-1252. With no such entry left, a UTF-8 list goes back to 0xDC.
        const bool written = marketdata::writeListFile(files, path(), c.entries);
        EXPECT_EQ(written, !c.written.isEmpty()) << c.what;
        EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^X.List"), c.written.isEmpty() ? c.file : c.written) << c.what;
        if (written) {
            EXPECT_EQ(marketdata::readListFile(files, path()), c.entries) << c.what;
        }
    }
    // Only the Windows-1252 case is refused, and the problem it leaves names Č as the character
    // that cannot be stored.
    EXPECT_EQ(files.Last_Write_Problem().unstorable, QString::fromUtf8("Č"));
}
