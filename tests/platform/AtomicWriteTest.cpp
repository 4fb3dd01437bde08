// Atomic writes through symbolic links, under a file-size limit, with long names, and the
// temporary files a killed program leaves behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileBytes.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

namespace {

using platformtest::readBytes;
using platformtest::writeBytes;

// A symbolic link holding exactly 'points' (relative stays relative).
bool makeLink(const QString& points, const QString& link) {
    return ::symlink(QFile::encodeName(points).constData(), QFile::encodeName(link).constData()) == 0;
}

// Every entry of the folder, hidden ones included.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(AtomicFile, WritesThroughSymbolicLinksToTheirTarget) {
    struct Case {
        const char* what;
        const char* link;    // the path written, relative to the folder
        const char* points;  // what it points to (as stored in the link)
    } cases[] = {
        {"absolute link", "conf/settings.conf", "@/real/settings.conf"},
        {"relative link", "conf/settings.conf", "../real/settings.conf"},
        {"link to a link", "conf/settings.conf", "hop.conf"},
        {"link to a missing file", "conf/settings.conf", "../real/new.conf"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString root = dir.path();
        QDir().mkpath(root + "/conf");
        QDir().mkpath(root + "/real");
        writeBytes(root + "/real/settings.conf", "old");
        QString points = QString::fromUtf8(c.points);
        points.replace("@", root);
        const QString link = root + "/" + c.link;
        ASSERT_TRUE(makeLink(points, link)) << c.what;
        if (points == "hop.conf") {
            ASSERT_TRUE(makeLink(root + "/real/settings.conf", root + "/conf/hop.conf"));
        }

        QString error;
        ASSERT_TRUE(platform::writeFileAtomic(link, "new", &error)) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.what;
        EXPECT_EQ(readBytes(link), "new") << c.what;
        const QString target = points.endsWith("new.conf") ? root + "/real/new.conf" : root + "/real/settings.conf";
        EXPECT_EQ(readBytes(target), "new") << c.what;
        EXPECT_EQ(QDir::cleanPath(platform::finalLinkTarget(link)), target) << c.what;
        EXPECT_EQ(entriesOf(root + "/real").filter(".kvtmp").size(), 0) << c.what;
    }
}

TEST(AtomicFile, ALinkLoopIsAFailedWrite) {
    QTemporaryDir dir;
    const QString a = dir.path() + "/a", b = dir.path() + "/b";
    ASSERT_TRUE(makeLink(b, a));
    ASSERT_TRUE(makeLink(a, b));
    QString error;
    EXPECT_FALSE(platform::writeFileAtomic(a, "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(entriesOf(dir.path()), QStringList({"a", "b"}));
}

TEST(AtomicFile, TheSettingsStoreKeepsItsLink) {
    QTemporaryDir dir;
    writeBytes(dir.path() + "/dotfiles/kv.conf", "[_Programm]\nSprache=English\n");
    QDir().mkpath(dir.path() + "/config");
    const QString link = dir.path() + "/config/KORVALIN-VESKA.conf";
    ASSERT_TRUE(makeLink("../dotfiles/kv.conf", link));
    platform::SettingsStore store(link);
    EXPECT_EQ(store.value("_Programm", "Sprache"), "English");
    ASSERT_TRUE(store.setValue("CHART", "Chart_KAMA_Flag", "1"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(readBytes(dir.path() + "/dotfiles/kv.conf").contains("Chart_KAMA_Flag=1"));
}

// The file-size limit of a child process: the program has not prepared for it (the signal
// the limit raises keeps its default, which would end the process), so this is what a
// user's limit or a full quota does to the running program.
TEST(AtomicFile, AWriteBeyondTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        rlim_t limit;
        qsizetype size;
        bool written;
    } cases[] = {
        {"far beyond", 16, 4096, false}, {"one byte beyond", 100, 101, false}, {"at the limit", 100, 100, true}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/^_MEINE_FAVORITEN.List";
        writeBytes(path, "SAP.DE\r\n");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_DFL);  // as a program that never heard of the limit
            rlimit limit{c.limit, c.limit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            QString error;
            const bool written = platform::writeFileAtomic(path, QByteArray(c.size, 'x'), &error);
            ::_exit(written ? 0 : (error.isEmpty() ? 2 : 1));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.what << ": ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.written ? 0 : 1) << c.what;
        EXPECT_EQ(entriesOf(dir.path()), QStringList({"^_MEINE_FAVORITEN.List"})) << c.what;
        EXPECT_EQ(readBytes(path), c.written ? QByteArray(c.size, 'x') : QByteArray("SAP.DE\r\n")) << c.what;
    }
}

TEST(AtomicFile, ANameThatFitsTheFolderCanBeRewritten) {
    QTemporaryDir dir;
    const long nameMax = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 20);
    for (long length : {nameMax - 12, nameMax - 1, nameMax}) {
        const QString path = dir.path() + "/" + QString(length - 5, 'A') + ".List";
        writeBytes(path, "old");
        QString error;
        EXPECT_TRUE(platform::writeFileAtomic(path, "new", &error)) << length << ": " << error.toStdString();
        EXPECT_EQ(readBytes(path), "new") << length;
        QFile::remove(path);
    }
}

TEST(AtomicFile, TemporaryFilesOfKilledWritesAreRecognisedAndCleanedAtStart) {
    struct Case {
        const char* name;
        bool temporary;
    } cases[] = {{".kvtmp-Ab12Cd", true},
                 {"^DJI.List.kvtmp-x9Y8z7", true},
                 {"KORVALIN-VESKA.conf.kvtmp-aaaaaa", true},
                 {"^DJI.List", false},
                 {".List", false},
                 {".kvtmp-abc", false},
                 {"kvtmp-Ab12Cd", false},
                 {"SAP.DE.csv", false}};
    for (const Case& c : cases) EXPECT_EQ(platform::isInterruptedWriteName(c.name), c.temporary) << c.name;

    QTemporaryDir dir;
    const QString root = dir.path() + "/program";
    for (const Case& c : cases) {
        writeBytes(root + "/DATA/PORTFOLIOS/" + c.name, "x");
        writeBytes(root + "/DATA/SECTORS/TECHNOLOGY/" + c.name, "x");
    }
    platform::ProgramFolder(root).prepare(QString());
    QStringList kept;
    for (const Case& c : cases)
        if (!c.temporary) kept << c.name;
    kept.sort();
    EXPECT_EQ(entriesOf(root + "/DATA/PORTFOLIOS"), kept);
    EXPECT_EQ(entriesOf(root + "/DATA/SECTORS/TECHNOLOGY"), kept);

    // The config folder is cleaned when the store is opened.
    writeBytes(dir.path() + "/config/.kvtmp-Qw3Er4", "[CHART]\n");
    writeBytes(dir.path() + "/config/regional.conf", "[International]\nsDecimal=.\n");
    platform::SettingsStore store(dir.path() + "/config/KORVALIN-VESKA.conf");
    EXPECT_EQ(entriesOf(dir.path() + "/config"), QStringList({"regional.conf"}));
}

// A conditional rewrite asks right before it replaces the target: a "no" leaves the
// target as it is and no temporary file behind.
TEST(AtomicFile, AConditionalWriteReplacesOnlyWhenStillCurrent) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/AAPL.csv";
    writeBytes(path, "old");
    int asked = 0;
    QString error;
    EXPECT_FALSE(platform::writeFileAtomicIf(path, "new", [&] { return ++asked, false; }, &error));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"AAPL.csv"});
    EXPECT_TRUE(platform::writeFileAtomicIf(path, "new", [&] { return ++asked, true; }, &error));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(readBytes(path), "new");
}

namespace {

// A child process that holds the write lock of a temporary file, as a write in progress in
// another instance of the program does, until it is killed.
class LiveWriter {
public:
    explicit LiveWriter(const QString& path) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        const QByteArray name = QFile::encodeName(path);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT, 0644);
            const bool locked = fd >= 0 && ::write(fd, "half", 4) == 4 && ::flock(fd, LOCK_EX) == 0;
            const char answer = locked ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            for (;;) ::pause();
        }
        char answer = 'n';
        if (pid_ > 0) (void)!::read(ready[0], &answer, 1);
        ::close(ready[0]);
        ::close(ready[1]);
        locked_ = answer == 'y';
    }
    ~LiveWriter() { kill(); }
    bool locked() const { return locked_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool locked_ = false;
};

void setAge(const QString& path, int seconds) {
    const timespec ago[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), ago, 0);
}

}  // namespace

// A save through the file dialog into a folder of the user's: the write is killed half-way
// (its process ends when the write crosses the file-size limit, as by kill -9), and its
// temporary file is found the next time a file of that folder is read or written. A
// temporary file whose write is still alive in another process is left alone, and so is
// an empty one of the last minute (a write that has only just created it).
TEST(AtomicFile, OnlyStaleTemporaryFilesBesideAFileAreRemoved) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Eigene Systeme";
    const QString system = folder + "/RSI-Test.SIM";
    writeBytes(system, "HS_START=\r\n");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, [](int) { ::_exit(3); });  // ends the process in the middle of the write
        rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        platform::writeFileAtomic(system, QByteArray(10000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the write was not cut short";
    const QStringList left = entriesOf(folder).filter(".kvtmp-");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(readBytes(system), "HS_START=\r\n");

    LiveWriter live(folder + "/.kvtmp-Live01");
    ASSERT_TRUE(live.locked());
    writeBytes(folder + "/.kvtmp-New001", "");
    writeBytes(folder + "/.kvtmp-Old001", "");
    setAge(folder + "/.kvtmp-Old001", 3600);
    writeBytes(folder + "/notes.kvtmp", "not ours");

    EXPECT_FALSE(platform::removeInterruptedWritesBeside(system)) << "two may still be in use";
    EXPECT_EQ(entriesOf(folder),
              QStringList({".kvtmp-Live01", ".kvtmp-New001", "RSI-Test.SIM", "notes.kvtmp"}));

    live.kill();
    setAge(folder + "/.kvtmp-New001", 120);
    EXPECT_TRUE(platform::removeInterruptedWritesBeside(system));
    EXPECT_EQ(entriesOf(folder), QStringList({"RSI-Test.SIM", "notes.kvtmp"}));
}

TEST(AtomicFile, TheStartDoesNotRemoveTheLiveTemporaryFileOfAnotherInstance) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/program";
    writeBytes(root + "/DATA/PORTFOLIOS/^DJI.List", "AAPL\r\n");
    LiveWriter live(root + "/DATA/PORTFOLIOS/.kvtmp-Ab12Cd");
    ASSERT_TRUE(live.locked());
    platform::ProgramFolder(root).prepare(QString());
    EXPECT_EQ(entriesOf(root + "/DATA/PORTFOLIOS"), QStringList({".kvtmp-Ab12Cd", "^DJI.List"}));
}
