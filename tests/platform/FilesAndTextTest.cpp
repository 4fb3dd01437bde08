// Text codec, case-insensitive paths, the name validator and atomic writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileBytes.h"
#include "platform/AtomicFile.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/TextCodec.h"

namespace {

using platformtest::readBytes;
using platformtest::writeBytes;

// Lets a test make every write beyond 'bytes' fail, as a full disk would.
class FileSizeLimit {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process; only the soft limit is lowered, so the hard limit saved in old_ can be set back.
    explicit FileSizeLimit(rlim_t bytes) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limits saved at construction, so the cap lasts only as long as the object's
    // scope.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

}  // namespace

// The same text comes from either encoding: 0xC4 and 0x80 read as "Ä" and "€", their UTF-8 forms
// likewise, and a leading UTF-8 byte order mark is dropped.
TEST(TextCodec, ReadsWindows1252AndUtf8Alike) {
    const QString fromAnsi = platform::decodeText(QByteArray("\xC4pfel \x80", 7));
    const QString fromUtf8 = platform::decodeText(QByteArray("\xC3\x84pfel \xE2\x82\xAC"));
    EXPECT_EQ(fromAnsi, QStringLiteral("Äpfel €"));
    EXPECT_EQ(fromUtf8, fromAnsi);
    EXPECT_EQ(platform::decodeText(QByteArray("\xEF\xBB\xBFgut")), QStringLiteral("gut"));
    EXPECT_EQ(platform::encodeText(QStringLiteral("Ä")), QByteArray("\xC3\x84"));
}

// What the shared files hold: the filter keys with "Ä", the trading-system operands and
// conditions with umlauts, one byte each, read back as the same text.
TEST(TextCodec, SharedFilesAreWrittenInWindows1252AndReadBack) {
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"BB_VOLATILITÄT_AN=1", QByteArray("BB_VOLATILIT\xC4T_AN=1")},
        {"VOLATILITÄT_KURS_ZEITRAUM_SCHWANKUNGEN=40", QByteArray("VOLATILIT\xC4T_KURS_ZEITRAUM_SCHWANKUNGEN=40")},
        {"KAUF_BEDINGUNG_1=Durchstösst von unten", QByteArray("KAUF_BEDINGUNG_1=Durchst\xF6sst von unten")},
        {"KAUF_INDIKATOR_1=CHAIKIN VOLATILITÄT", QByteArray("KAUF_INDIKATOR_1=CHAIKIN VOLATILIT\xC4T")},
        {"BOLLINGER VOLATILITÄT,größer Schluss,Seitwärts", QByteArray("BOLLINGER VOLATILIT\xC4T,gr\xF6\xDF""er Schluss,Seitw\xE4rts")},
        {"Société Générale, Škoda € 9.95", QByteArray("Soci\xE9t\xE9 G\xE9n\xE9rale, \x8Akoda \x80 9.95")},
        {"plain", QByteArray("plain")},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QByteArray bytes;
        QString unstorable = "unchanged";
        // unstorable starts non-empty so that the check below shows a successful encode clears it.
        ASSERT_TRUE(platform::encodeText(text, platform::TextEncoding::Windows1252, bytes, &unstorable)) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
        EXPECT_TRUE(unstorable.isEmpty()) << c.text;
        EXPECT_EQ(platform::decodeText(bytes), text) << c.text;
        ASSERT_TRUE(platform::encodeText(text, platform::TextEncoding::Utf8, bytes));
        EXPECT_EQ(bytes, text.toUtf8()) << c.text;
    }
    // Each of the 256 byte values maps to a character that maps back to the same byte.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(platform::unicodeToWindows1252(platform::windows1252ToUnicode(static_cast<unsigned char>(byte))), byte);
}

TEST(TextCodec, ACharacterWindows1252LacksStopsTheEncodingAndIsNamed) {
    const QString text = QString::fromUtf8("ČEZ → Č 😀");
    // Prefilled so that the check below shows a failed encode leaves the output as it was.
    QByteArray bytes = "untouched";
    QString unstorable;
    EXPECT_FALSE(platform::encodeText(text, platform::TextEncoding::Windows1252, bytes, &unstorable));
    EXPECT_EQ(bytes, "untouched");
    // Each character Windows-1252 lacks is named once, in order of first appearance: "Č" occurs
    // twice in the text but is listed once, and spaces and "EZ" encode and are not listed.
    EXPECT_EQ(unstorable, QString::fromUtf8("Č→😀"));
    // "😀" is one character here, with its single code point, though QString holds it as two UTF-16
    // units.
    EXPECT_EQ(platform::describeCharacters(unstorable), QString::fromUtf8("\"Č\" (U+010C), \"→\" (U+2192), \"😀\" (U+1F600)"));
}

// Names from the quote service keep what Windows-1252 can hold of them.
TEST(TextCodec, NamesFromOutsideKeepTheirBaseLetters) {
    const struct {
        const char *name, *stored;
    } cases[] = {
        {"ČEZ a.s.", "CEZ a.s."},
        {"Société Générale", "Société Générale"},
        {"Orlen S.A. (Płock)", "Orlen S.A. (Plock)"},
        {"Őrség Kft.", "Orség Kft."},
        {"Türkiye İş Bankası", "Türkiye Is Bankasi"},
        {"Toyota トヨタ", "Toyota ???"},
        {"Arrow → Co 😀", "Arrow ? Co ?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::windows1252Letters(QString::fromUtf8(c.name)), QString::fromUtf8(c.stored)) << c.name;
}

// "\r\n", "\n" and a lone "\r" each end a line; a line end at the very end adds no empty line, and
// an empty text gives no lines.
TEST(TextCodec, SplitsEveryKindOfLineEnd) {
    EXPECT_EQ(platform::splitLines(QStringLiteral("a\r\nb\nc\rd")),
              (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(platform::splitLines(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(platform::splitLines(QString()).isEmpty());
}

TEST(PathResolver, FindsComponentsWithoutRegardToCase) {
    QTemporaryDir dir;
    writeBytes(dir.path() + "/DATA/Kurse/sap.de.csv", "x");
    // Backslashes count as separators, and each existing component takes its spelling on disk.
    const QString found = platform::resolvePath(dir.path() + "\\DATA\\KURSE\\SAP.DE.csv");
    EXPECT_EQ(found, dir.path() + "/DATA/Kurse/sap.de.csv");
    // A missing tail keeps its spelling after the resolved head.
    EXPECT_EQ(platform::resolvePath(dir.path() + "/data/kurse/NEW.csv"),
              dir.path() + "/DATA/Kurse/NEW.csv");
}

TEST(PathResolver, EnsureFolderReusesAnExistingSpelling) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/DATA/KURSE");
    // An existing folder matched without case is returned as spelled on disk, and no second folder
    // is made beside it, as the count of one below checks.
    EXPECT_EQ(platform::ensureFolder(dir.path() + "/DATA/Kurse"), dir.path() + "/DATA/KURSE");
    EXPECT_EQ(QDir(dir.path() + "/DATA").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(platform::ensureFolder(dir.path() + "/DATA/Neu/Tief"), dir.path() + "/DATA/Neu/Tief");
    writeBytes(dir.path() + "/plain", "x");
    // A file standing at the path gives an empty result, not a folder.
    EXPECT_TRUE(platform::ensureFolder(dir.path() + "/plain").isEmpty());
}

TEST(NameValidator, RefusesNamesThatCouldLeaveTheirFolder) {
    // Refused: separators, "." and "..", the empty name, characters reserved in Windows file
    // names, and control characters such as a tab.
    for (const char* bad : {"../x", "a/b", "a\\b", "..", ".", "", "a:b", "a*", "a?", "a\"b", "<a>",
                            "a|b", "tab\there"})
        EXPECT_FALSE(platform::isSafeName(QString::fromUtf8(bad))) << bad;
    // Built with QChar(0), since a C string literal would end at the NUL.
    EXPECT_FALSE(platform::isSafeName(QString(QChar(0)) + "x"));
    for (const char* good : {"SAP.DE", "^GDAXI", "^_MEINE_FAVORITEN", "BRK-B", "Technologie Werte"})
        EXPECT_TRUE(platform::isSafeName(QString::fromUtf8(good))) << good;
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/list.txt";
    writeBytes(path, "old content");
    QString error;
    {
        // With 16 bytes allowed, the 4096-byte write fails partway; the scope ends the limit
        // before the file is checked and written again.
        FileSizeLimit limit(16);
        EXPECT_FALSE(platform::writeFileAtomic(path, QByteArray(4096, 'n'), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("old content"));
    // QDir::Hidden is included so that a temporary file whose name starts with a dot would be
    // counted too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left behind
    EXPECT_TRUE(platform::writeFileAtomic(path, "new"));
    EXPECT_EQ(readBytes(path), QByteArray("new"));
}

TEST(AtomicFile, AppendCreatesAndExtends) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/log.txt";
    EXPECT_TRUE(platform::appendToFile(path, "a"));
    EXPECT_TRUE(platform::appendToFile(path, "b"));
    EXPECT_EQ(readBytes(path), QByteArray("ab"));
    // Appending creates a missing file but not a missing folder.
    EXPECT_FALSE(platform::appendToFile(dir.path() + "/missing/log.txt", "a"));
}
