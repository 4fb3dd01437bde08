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
    explicit FileSizeLimit(rlim_t bytes) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

}  // namespace

TEST(TextCodec, ReadsWindows1252AndUtf8Alike) {
    const QString fromAnsi = platform::decodeText(QByteArray("\xC4pfel \x80", 7));
    const QString fromUtf8 = platform::decodeText(QByteArray("\xC3\x84pfel \xE2\x82\xAC"));
    EXPECT_EQ(fromAnsi, QStringLiteral("Äpfel €"));
    EXPECT_EQ(fromUtf8, fromAnsi);
    EXPECT_EQ(platform::decodeText(QByteArray("\xEF\xBB\xBFgut")), QStringLiteral("gut"));
    EXPECT_EQ(platform::encodeText(QStringLiteral("Ä")), QByteArray("\xC3\x84"));
}

TEST(TextCodec, SplitsEveryKindOfLineEnd) {
    EXPECT_EQ(platform::splitLines(QStringLiteral("a\r\nb\nc\rd")),
              (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(platform::splitLines(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(platform::splitLines(QString()).isEmpty());
}

TEST(PathResolver, FindsComponentsWithoutRegardToCase) {
    QTemporaryDir dir;
    writeBytes(dir.path() + "/DATA/Kurse/sap.de.csv", "x");
    const QString found = platform::resolvePath(dir.path() + "\\DATA\\KURSE\\SAP.DE.csv");
    EXPECT_EQ(found, dir.path() + "/DATA/Kurse/sap.de.csv");
    // A missing tail keeps its spelling after the resolved head.
    EXPECT_EQ(platform::resolvePath(dir.path() + "/data/kurse/NEW.csv"),
              dir.path() + "/DATA/Kurse/NEW.csv");
}

TEST(PathResolver, EnsureFolderReusesAnExistingSpelling) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/DATA/KURSE");
    EXPECT_EQ(platform::ensureFolder(dir.path() + "/DATA/Kurse"), dir.path() + "/DATA/KURSE");
    EXPECT_EQ(QDir(dir.path() + "/DATA").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(platform::ensureFolder(dir.path() + "/DATA/Neu/Tief"), dir.path() + "/DATA/Neu/Tief");
    writeBytes(dir.path() + "/plain", "x");
    EXPECT_TRUE(platform::ensureFolder(dir.path() + "/plain").isEmpty());
}

TEST(NameValidator, RefusesNamesThatCouldLeaveTheirFolder) {
    for (const char* bad : {"../x", "a/b", "a\\b", "..", ".", "", "a:b", "a*", "a?", "a\"b", "<a>",
                            "a|b", "tab\there"})
        EXPECT_FALSE(platform::isSafeName(QString::fromUtf8(bad))) << bad;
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
        FileSizeLimit limit(16);
        EXPECT_FALSE(platform::writeFileAtomic(path, QByteArray(4096, 'n'), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("old content"));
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
    EXPECT_FALSE(platform::appendToFile(dir.path() + "/missing/log.txt", "a"));
}
