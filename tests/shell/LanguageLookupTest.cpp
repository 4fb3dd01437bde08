/*
 * Tests Language_Lookup and Read_Language_File. The lookup finds the header anywhere in the text,
 * then searches for the key from there onward without regard to case, even past later headers. The
 * first match wins, and the value runs untrimmed to the next CR or LF. Read_Language_File opens
 * and decodes a file, cuts it to its limits and reports in a LanguageFileCut what it left out.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "shell/FileServices.h"
#include "shell/LanguageLookup.h"
#include "support/TestSupport.h"

namespace {

// name labels a failure; found tells whether a value is expected, and value gives its text.
struct LookupCase {
    const char* name;
    const char* text;
    const char* header;
    const char* key;
    bool found;
    const char* value;
};

}  // namespace

TEST(Language_Lookup, FollowsTheSearchRule) {
    // The key includes its "=", so "A_KEY =" misses; being a plain search, it matches after ";" or
    // inside another value ("drin" wins over "eigen").
    const LookupCase cases[] = {
        {"plain CR LF line", "[OTHER]\r\nA_KEY=Wert\r\nB_KEY=x\r\n", "[OTHER]", "A_KEY=", true, "Wert"},
        {"LF line end", "[OTHER]\nA_KEY=Wert\nB_KEY=x\n", "[OTHER]", "A_KEY=", true, "Wert"},
        {"lone CR line end", "[OTHER]\rA_KEY=Wert\rB_KEY=x\r", "[OTHER]", "A_KEY=", true, "Wert"},
        {"last line without line end", "[OTHER]\r\nA_KEY=Ende", "[OTHER]", "A_KEY=", true, "Ende"},
        {"header and key in lower case", "[other]\r\na_key=klein\r\n", "[OTHER]", "A_KEY=", true, "klein"},
        {"value not trimmed", "[OTHER]\r\nA_KEY=  zwei  \r\n", "[OTHER]", "A_KEY=", true, "  zwei  "},
        {"quotes and tabs stay", "[OTHER]\r\nA_KEY=\t\"x\"\r\n", "[OTHER]", "A_KEY=", true, "\t\"x\""},
        {"empty value is found", "[OTHER]\r\nA_KEY=\r\nB_KEY=x\r\n", "[OTHER]", "A_KEY=", true, ""},
        {"first occurrence counts", "[OTHER]\r\nA_KEY=eins\r\nA_KEY=zwei\r\n", "[OTHER]", "A_KEY=", true, "eins"},
        {"blank before = is not the key", "[OTHER]\r\nA_KEY =x\r\n", "[OTHER]", "A_KEY=", false, ""},
        {"text before the key on its line", "[OTHER]\r\n;A_KEY=mit\r\n", "[OTHER]", "A_KEY=", true, "mit"},
        {"key only ahead of its header", "A_KEY=davor\r\n[OTHER]\r\nB_KEY=x\r\n", "[OTHER]", "A_KEY=", false, ""},
        {"key found in a later section", "[OTHER]\r\nB_KEY=x\r\n[LATER]\r\nA_KEY=spaet\r\n", "[OTHER]", "A_KEY=",
         true, "spaet"},
        {"first header counts", "[OTHER]\r\nB=1\r\nA_KEY=erst\r\n[OTHER]\r\nA_KEY=zweit\r\n", "[OTHER]", "A_KEY=",
         true, "erst"},
        {"header inside a line", "Titel [OTHER] A_KEY=mitten\r\n", "[OTHER]", "A_KEY=", true, "mitten"},
        {"header missing", "[MESSAGE_BOXES]\r\nA_KEY=x\r\n", "[OTHER]", "A_KEY=", false, ""},
        {"key inside an earlier value", "[OTHER]\r\nB_KEY=see A_KEY=drin\r\nA_KEY=eigen\r\n", "[OTHER]", "A_KEY=",
         true, "drin"},
        {"umlaut key without regard to case", "[FRM]\r\nID_Fläche=F\r\n", "[FRM]", "ID_FLÄCHE=", true, "F"},
    };
    for (const LookupCase& c : cases) {
        const std::optional<QString> value =
            Language_Lookup(QString::fromUtf8(c.text), QString::fromUtf8(c.header), QString::fromUtf8(c.key));
        EXPECT_EQ(value.has_value(), c.found) << c.name;
        // The value is compared only when both expect one, so a wrong found fails once, at
        // has_value.
        if (value && c.found) {
            EXPECT_EQ(*value, QString::fromUtf8(c.value)) << c.name;
        }
    }
}

// An empty path and a missing file give no text, while a path in other letter case still opens the
// German file.
TEST(Language_Lookup, ReadsTheFileOnlyWhenItCanBeOpened) {
    testsupport::TempProgramFolder folder;
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    FileServices files(folder.programPath(), clock);
    // A byte-order mark ahead of the first header reads like the file without it.
    folder.writeFile("Localization/Language_GER.txt", "\xEF\xBB\xBF[OTHER]\r\nA_KEY=Wert\r\n");
    EXPECT_FALSE(Read_Language_File(files, QString()).has_value());
    EXPECT_FALSE(Read_Language_File(files, folder.programPath() + "/Localization/Language_ENG.txt").has_value());
    const std::optional<QString> text =
        Read_Language_File(files, folder.programPath() + "/localization/language_ger.TXT");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(Language_Lookup(*text, "[OTHER]", "A_KEY="), QString("Wert"));

    // A file written in Windows-1252 matches keys with German letters all the same.
    folder.writeFile("Localization/Language_ENG.txt",
                     "[FRM_PRG_SETTINGS]\r\nFRM_PRG_SETTINGS_ID_INDI_GD_Fl\xE4"
                     "che=Fl\xE4"
                     "che\r\n");
    const std::optional<QString> ansi =
        Read_Language_File(files, folder.programPath() + "/Localization/Language_ENG.txt");
    ASSERT_TRUE(ansi.has_value());
    const QString key = QString::fromUtf8("FRM_PRG_SETTINGS_ID_INDI_GD_Fläche=");
    EXPECT_EQ(Language_Lookup(*ansi, "[FRM_PRG_SETTINGS]", key), QString::fromUtf8("Fläche"));
}

// A language file is read only as far as it fits: the first MB up to its last line end,
// without the lines longer than 4096 characters; what is left out is told to the caller.
TEST(Language_Lookup, AFileIsReadOnlyAsFarAsItFits) {
    testsupport::TempProgramFolder folder;
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    FileServices files(folder.programPath(), clock);
    const QString path = folder.programPath() + "/Localization/Language_GER.txt";
    // The value alone has kMaxLanguageLineLength characters, so with "B_KEY=" the line is too long
    // and is dropped.
    const QByteArray longValue(kMaxLanguageLineLength, 'x');  // with its key, one too long

    // Ten values of 1 MB between the texts: those before the first MB are read.
    QByteArray large = "[OTHER]\r\nA_KEY=vorn\r\nB_KEY=" + longValue + "\r\nC_KEY=danach\r\n";
    // A, B and C lie within the first MB; the line of BIG_0 crosses that limit, so it and all
    // later lines are not read.
    for (int k = 0; k < 10; ++k) large += "BIG_" + QByteArray::number(k) + "=" + QByteArray(1024 * 1024, 'y') + "\r\n";
    large += "D_KEY=hinten\r\n";
    folder.writeFile("Localization/Language_GER.txt", large);
    LanguageFileCut cut;
    std::optional<QString> text = Read_Language_File(files, path, &cut);
    ASSERT_TRUE(text.has_value());
    // Only B is counted as long: the 1 MB lines lie beyond the part that was read.
    EXPECT_TRUE(cut.tooLarge);
    EXPECT_EQ(cut.longLines, 1);
    EXPECT_LE(text->size(), kMaxLanguageFileBytes);
    EXPECT_EQ(Language_Lookup(*text, "[OTHER]", "A_KEY="), QString("vorn"));
    EXPECT_FALSE(Language_Lookup(*text, "[OTHER]", "B_KEY=").has_value());
    EXPECT_EQ(Language_Lookup(*text, "[OTHER]", "C_KEY="), QString("danach"));
    EXPECT_FALSE(Language_Lookup(*text, "[OTHER]", "BIG_0=").has_value());
    EXPECT_FALSE(Language_Lookup(*text, "[OTHER]", "D_KEY=").has_value());

    // A file of a gigabyte (sparse: zeros after the texts) is read as far as it fits, too.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Line ends are mixed (LF, CR, LF); "C_KEY=" has 6 characters, so this line is exactly
        // kMaxLanguageLineLength long and is kept.
        file.write("[OTHER]\nA_KEY=vorn\rC_KEY=" + QByteArray(kMaxLanguageLineLength - 6, 'z') + "\n");
        // Pads the file with zero bytes up to 2^30; the zeros follow the last line end, so they
        // are cut off.
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    }
    text = Read_Language_File(files, path, &cut);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(cut.tooLarge);
    EXPECT_EQ(cut.longLines, 0);
    EXPECT_EQ(Language_Lookup(*text, "[OTHER]", "A_KEY="), QString("vorn"));
    EXPECT_EQ(Language_Lookup(*text, "[OTHER]", "C_KEY=")->size(), kMaxLanguageLineLength - 6);

    // Within both limits nothing is left out.
    folder.writeFile("Localization/Language_GER.txt", "[OTHER]\r\nA_KEY=" + longValue.left(100) + "\r\n");
    text = Read_Language_File(files, path, &cut);
    // cut still held the earlier result, so being false shows that the read resets it.
    EXPECT_FALSE(cut);
    EXPECT_EQ(Language_Lookup(*text, "[OTHER]", "A_KEY=")->size(), 100);
}
