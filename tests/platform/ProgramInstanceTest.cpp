// One program on one set of files: the locks of a start's folders, taken all or none, a
// later start asking the copy that holds them to come forward through its socket and taking
// them once that copy has ended, and the copy's socket under connections that are no start
// (both ends in this process, or starts forked from it; tests/app/SecondStartTest.cpp starts
// the program itself several times).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QLocalServer>
#include <QTemporaryDir>
#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/LineListener.h"
#include "platform/ProgramInstance.h"
#include "support/HeldLock.h"
#include "support/TestSupport.h"

using platform::ProgramInstance;

namespace {

using testsupport::HeldLock;
using testsupport::lockFree;
using testsupport::waitUntil;

struct Folders {
    QTemporaryDir dir;
    QString data = dir.path() + "/share/KORVALIN-VESKA";
    QString config = dir.path() + "/config/KORVALIN-VESKA";
    QStringList both() const { return {data, config}; }
};

struct Counted {
    explicit Counted(ProgramInstance& instance) {
        QObject::connect(&instance, &ProgramInstance::comeForwardAsked, [this] { ++comeForward; });
        QObject::connect(&instance, &ProgramInstance::runningCopyAnswered, [this] { ++answered; });
    }
    int comeForward = 0;
    int answered = 0;
};

// A connection to the folder's socket, as whatever connects there (a start, or not).
std::unique_ptr<QLocalSocket> connectedTo(const QString& folder) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(ProgramInstance::socketPath(folder));
    return socket->waitForConnected(5000) ? std::move(socket) : nullptr;
}

}  // namespace

// The first start holds both folders; a later one on them does not run, asks the first to
// come forward and gets its answer. Starts on other folders run beside it, and a start
// sharing only one folder with it does not run: either folder's files would be written twice.
TEST(ProgramInstance, ALaterStartOnTheSameFoldersDoesNotRunAndBringsTheFirstForward) {
    Folders folders, other;
    ProgramInstance first(folders.both());
    ASSERT_TRUE(first.runsAlone());
    EXPECT_TRUE(QFile::exists(ProgramInstance::lockFilePath(folders.data)));
    EXPECT_TRUE(QFile::exists(ProgramInstance::lockFilePath(folders.config)));
    ASSERT_TRUE(first.listen());
    const Counted firstSeen(first);

    ProgramInstance later(folders.both());
    EXPECT_FALSE(later.runsAlone());
    EXPECT_TRUE(folders.both().contains(later.folderHeldElsewhere())) << qPrintable(later.folderHeldElsewhere());
    const Counted laterSeen(later);
    later.askRunningCopyForward();
    ASSERT_TRUE(waitUntil([&] { return laterSeen.answered == 1; }));
    EXPECT_EQ(firstSeen.comeForward, 1);

    ProgramInstance beside(other.both());
    EXPECT_TRUE(beside.runsAlone());
    ProgramInstance dataShared({folders.data, other.dir.path() + "/config3"});
    EXPECT_EQ(dataShared.folderHeldElsewhere(), folders.data);
    ProgramInstance configShared({other.dir.path() + "/share3", folders.config});
    EXPECT_EQ(configShared.folderHeldElsewhere(), folders.config);
    const Counted configSharedSeen(configShared);
    configShared.askRunningCopyForward();
    ASSERT_TRUE(waitUntil([&] { return configSharedSeen.answered == 1; }));
    EXPECT_EQ(firstSeen.comeForward, 2);
}

// A copy that is still starting (not listening yet) is asked again until it answers; what a
// killed copy left at the socket's place keeps no copy from listening there.
TEST(ProgramInstance, ACopyThatListensOnlyLaterIsAskedUntilItAnswers) {
    Folders folders;
    ProgramInstance first(folders.both());
    ASSERT_TRUE(first.runsAlone());
    QFile left(ProgramInstance::socketPath(folders.data));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    ProgramInstance later(folders.both());
    const Counted laterSeen(later);
    later.askRunningCopyForward();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(laterSeen.answered, 0);
    const Counted firstSeen(first);
    ASSERT_TRUE(first.listen());
    ASSERT_TRUE(waitUntil([&] { return laterSeen.answered == 1; }));
    EXPECT_EQ(firstSeen.comeForward, 1);
}

// Whatever connects and says something else, or says nothing or not a whole line within a
// short time, is no start of the program: it brings nothing forward and is disconnected.
TEST(ProgramInstance, AConnectionThatAsksForNothingKnownInTimeBringsNothingForward) {
    Folders folders;
    ProgramInstance first(folders.both());
    ASSERT_TRUE(first.listen());
    const Counted firstSeen(first);
    for (const QByteArray& said : {QByteArray("hello\n"), QByteArray(200, 'x'), QByteArray(), QByteArray("sho")}) {
        QLocalSocket socket;
        socket.connectToServer(ProgramInstance::socketPath(folders.config));
        ASSERT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }));
        socket.write(said);
        socket.flush();
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }))
            << said.left(10).constData();
        EXPECT_EQ(socket.readAll(), QByteArray());
    }
    EXPECT_EQ(firstSeen.comeForward, 0);
}

// The lock goes with the copy that holds it, also when that copy has started another
// program (kv-download) that runs on: the next start runs.
TEST(ProgramInstance, TheLocksEndWithTheCopyNotWithAProgramItStarted) {
    Folders folders;
    auto first = std::make_unique<ProgramInstance>(folders.both());
    ASSERT_TRUE(first->runsAlone());
    QProcess child;
    child.start("sleep", {"60"});
    ASSERT_TRUE(child.waitForStarted());
    EXPECT_FALSE(ProgramInstance(folders.both()).runsAlone());
    first.reset();
    EXPECT_TRUE(ProgramInstance(folders.both()).runsAlone());
    child.kill();
    child.waitForFinished();
}

// Another start has taken one of the locks and not yet the other (the test holds it here):
// a start meeting it takes none, also when it had taken the one before it in the order, so
// that the other start can take the rest and run. Both used to wait for ever, each holding
// one lock. Once the lock is free, the waiting start takes both at its next look and runs.
TEST(ProgramInstance, AStartFindingOneLockHeldTakesNoneAndRunsOnceItIsFree) {
    for (const bool dataHeld : {true, false}) {
        SCOPED_TRACE(dataHeld ? "the data folder's lock held" : "the config folder's lock held");
        Folders folders;
        const QString held = dataHeld ? folders.data : folders.config;
        const QString other = dataHeld ? folders.config : folders.data;
        ASSERT_TRUE(QDir().mkpath(held));
        HeldLock between(held);
        ASSERT_TRUE(between.held());

        ProgramInstance start(folders.both());
        EXPECT_FALSE(start.runsAlone());
        EXPECT_EQ(start.folderHeldElsewhere(), held);
        EXPECT_TRUE(lockFree(other));
        bool runs = false;
        QObject::connect(&start, &ProgramInstance::locksTaken, [&runs] { runs = true; });
        start.askRunningCopyForward();
        between.release();
        ASSERT_TRUE(waitUntil([&] { return runs; }));
        EXPECT_TRUE(start.runsAlone());
        EXPECT_FALSE(lockFree(held));
        EXPECT_FALSE(lockFree(other));
    }
}

// Starts released together, each a process of its own (a double click and an autostart, a
// desktop restoring its session): in every round exactly one of them runs.
TEST(ProgramInstance, OfStartsReleasedTogetherExactlyOneRuns) {
    constexpr int kRounds = 10;
    constexpr int kStarts = 8;
    Folders folders;
    for (int round = 0; round < kRounds; ++round) {
        int release[2], told[2];
        ASSERT_EQ(::pipe(release), 0);
        ASSERT_EQ(::pipe(told), 0);
        std::vector<pid_t> starts;
        for (int i = 0; i < kStarts; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(release[1]);
                char go = 0;
                // Every start reads the end of the pipe at the same moment: when the test closes it.
                (void)!::read(release[0], &go, 1);
                const ProgramInstance start(folders.both());
                const char runs = start.runsAlone() ? 'r' : 'w';
                (void)!::write(told[1], &runs, 1);
                for (;;) ::pause();
            }
            if (child > 0) starts.push_back(child);
        }
        ::close(release[0]);
        ::close(told[1]);
        ::close(release[1]);
        int heard = 0, running = 0;
        pollfd answers{told[0], POLLIN, 0};
        // A start that died before it could tell would leave the read waiting for ever.
        while (heard < kStarts && ::poll(&answers, 1, 60000) == 1) {
            char said = 0;
            if (::read(told[0], &said, 1) != 1) break;
            ++heard;
            running += said == 'r';
        }
        ::close(told[0]);
        for (const pid_t child : starts) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ASSERT_EQ(heard, kStarts) << "round " << round;
        ASSERT_EQ(running, 1) << "round " << round;
    }
    EXPECT_TRUE(ProgramInstance(folders.both()).runsAlone());
}

// A waiting start says what it waits for: a copy that has the request and does not answer
// (busy, or stopped: here a socket nobody reads), then a copy it cannot reach (its socket
// gone), and it runs as soon as that copy has ended (its locks free), answered or not.
TEST(ProgramInstance, AWaitingStartSaysWhatItWaitsForAndRunsOnceTheCopyHasEnded) {
    Folders folders;
    for (const QString& folder : folders.both()) ASSERT_TRUE(QDir().mkpath(folder));
    auto dataLock = std::make_unique<HeldLock>(folders.data);
    auto configLock = std::make_unique<HeldLock>(folders.config);
    ASSERT_TRUE(dataLock->held() && configLock->held());
    auto busy = std::make_unique<QLocalServer>();
    ASSERT_TRUE(busy->listen(ProgramInstance::socketPath(folders.data)));

    ProgramInstance start(folders.both());
    ASSERT_FALSE(start.runsAlone());
    const Counted seen(start);
    bool runs = false;
    QObject::connect(&start, &ProgramInstance::locksTaken, [&runs] { runs = true; });
    start.askRunningCopyForward();
    ASSERT_TRUE(waitUntil([&] { return start.waiting() == ProgramInstance::Waiting::ForAnswer; }));

    busy.reset();
    ASSERT_TRUE(waitUntil([&] { return start.waiting() == ProgramInstance::Waiting::ForReach; }));
    EXPECT_FALSE(runs);

    dataLock.reset();
    configLock.reset();
    ASSERT_TRUE(waitUntil([&] { return runs; }));
    EXPECT_TRUE(start.runsAlone());
    EXPECT_EQ(seen.answered, 0);
    EXPECT_FALSE(lockFree(folders.data));
    EXPECT_FALSE(lockFree(folders.config));
}

namespace {

// What lies where a symbolic link points, as the test planted it: a file and what it held
// (nothing when it did not exist), or a whole folder that did not exist.
struct LinkTarget {
    QString path;
    std::optional<QByteArray> content;
    bool unchanged() const {
        QFile file(path);
        if (!content) return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
        return file.open(QIODevice::ReadOnly) && file.readAll() == *content;
    }
};

}  // namespace

// A symbolic link planted at a lock file's place is not followed: the start takes no lock
// (also not the other folder's), runs nothing, names the link and never asks a copy to come
// forward; nothing is created or changed where the link points. Before, a start created an
// empty file there and locked that; a link into a folder that cannot be written left the
// start without any lock, so that every start on the folders ran.
TEST(ProgramInstance, ALockFileThatIsASymbolicLinkIsNotFollowedAndKeepsTheStartOut) {
    enum class Points { ToAMissingFile, ToAnExistingFile, IntoAMissingFolder, ToTheOtherLockFile };
    const struct {
        const char* name;
        bool dataLinked;
        Points points;
    } cases[] = {
        {"data lock to a missing file", true, Points::ToAMissingFile},
        {"config lock to a missing file", false, Points::ToAMissingFile},
        {"data lock to an existing file", true, Points::ToAnExistingFile},
        {"config lock into a missing folder", false, Points::IntoAMissingFolder},
        {"data lock to the config folder's lock", true, Points::ToTheOtherLockFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        for (const QString& folder : folders.both()) ASSERT_TRUE(QDir().mkpath(folder));
        const QString linkedFolder = c.dataLinked ? folders.data : folders.config;
        const QString other = c.dataLinked ? folders.config : folders.data;
        const QString lockFile = ProgramInstance::lockFilePath(linkedFolder);
        LinkTarget target{folders.dir.path() + "/elsewhere/planted", std::nullopt};
        switch (c.points) {
            case Points::ToAMissingFile:
                ASSERT_TRUE(QDir().mkpath(folders.dir.path() + "/elsewhere"));
                break;
            case Points::ToAnExistingFile: {
                ASSERT_TRUE(QDir().mkpath(folders.dir.path() + "/elsewhere"));
                QFile file(target.path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("someone else's file\n");
                target.content = "someone else's file\n";
                break;
            }
            case Points::IntoAMissingFolder:
                break;
            case Points::ToTheOtherLockFile:
                // Followed, both locks would be one file: the start would find it held by itself.
                target.path = ProgramInstance::lockFilePath(other);
                break;
        }
        ASSERT_TRUE(QFile::link(target.path, lockFile));

        // The other lock file is the program's own: the start may make it as ever.
        const bool foreign = c.points != Points::ToTheOtherLockFile;
        ProgramInstance start(folders.both());
        EXPECT_FALSE(start.runsAlone());
        EXPECT_EQ(start.linkedLockFile(), lockFile);
        EXPECT_TRUE(start.folderHeldElsewhere().isEmpty());
        EXPECT_TRUE(!foreign || target.unchanged());
        EXPECT_TRUE(QFileInfo(lockFile).isSymLink());
        EXPECT_TRUE(lockFree(other));
        // It asks no copy (there is none to ask) and never comes to run.
        bool runs = false;
        QObject::connect(&start, &ProgramInstance::locksTaken, [&runs] { runs = true; });
        start.askRunningCopyForward();
        QCoreApplication::processEvents();
        EXPECT_FALSE(runs);
        EXPECT_TRUE(!foreign || target.unchanged());

        // The link taken away, the next start runs as before.
        ASSERT_TRUE(QFile::remove(lockFile));
        const ProgramInstance next(folders.both());
        EXPECT_TRUE(next.runsAlone());
        EXPECT_TRUE(next.linkedLockFile().isEmpty());
        EXPECT_FALSE(QFileInfo(lockFile).isSymLink());
        EXPECT_TRUE(!foreign || target.unchanged());
    }
}

// A start waiting for a copy finds, once the copy has ended, a link where a lock file was
// (planted while the copy ran): it asks no more and does not run in the copy's place.
TEST(ProgramInstance, AWaitingStartThatFindsALockFileLinkedRunsNothing) {
    Folders folders;
    for (const QString& folder : folders.both()) ASSERT_TRUE(QDir().mkpath(folder));
    auto copy = std::make_unique<ProgramInstance>(folders.both());
    ASSERT_TRUE(copy->runsAlone());
    ProgramInstance start(folders.both());
    ASSERT_FALSE(start.runsAlone());
    bool runs = false, linked = false;
    QObject::connect(&start, &ProgramInstance::locksTaken, [&runs] { runs = true; });
    QObject::connect(&start, &ProgramInstance::lockFileLinked, [&linked] { linked = true; });
    start.askRunningCopyForward();

    const QString lockFile = ProgramInstance::lockFilePath(folders.config);
    const QString target = folders.dir.path() + "/planted";
    ASSERT_TRUE(QFile::remove(lockFile));
    ASSERT_TRUE(QFile::link(target, lockFile));
    copy.reset();
    ASSERT_TRUE(waitUntil([&] { return linked || runs; }));
    EXPECT_TRUE(linked);
    EXPECT_FALSE(runs);
    EXPECT_FALSE(start.runsAlone());
    EXPECT_EQ(start.linkedLockFile(), lockFile);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(lockFree(folders.data));
}

namespace {

// The process's open-file limit lowered for a while (its descriptors beyond it stay open).
class OpenFileLimit {
public:
    explicit OpenFileLimit(rlim_t descriptors) {
        set_ = ::getrlimit(RLIMIT_NOFILE, &old_) == 0;
        rlimit lowered = old_;
        lowered.rlim_cur = descriptors;
        set_ = set_ && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~OpenFileLimit() {
        if (set_) ::setrlimit(RLIMIT_NOFILE, &old_);
    }
    bool set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
};

// The descriptor the next open file gets: every one below it is in use.
int lowestFreeDescriptor() {
    int descriptor = 0;
    while (::fcntl(descriptor, F_GETFD) != -1) ++descriptor;
    return descriptor;
}

bool anyClosed(const std::vector<std::unique_ptr<QLocalSocket>>& sockets) {
    return std::any_of(sockets.begin(), sockets.end(),
                       [](const auto& socket) { return socket->state() == QLocalSocket::UnconnectedState; });
}

// A start's request through the folder's socket, and the copy's answer ("" when none came).
QByteArray askedThrough(const QString& folder) {
    const std::unique_ptr<QLocalSocket> asking = connectedTo(folder);
    if (!asking) return QByteArray();
    asking->write("show\n");
    asking->flush();
    waitUntil([&] { return asking->canReadLine() || asking->state() == QLocalSocket::UnconnectedState; });
    return asking->readLine();
}

}  // namespace

// More connections at once than starts ever make, none saying its line: one past them is
// closed unanswered at once, even when it asks as a start does (a start asks again a moment
// later). Once their time is up, the copy answers again on the same socket.
TEST(ProgramInstance, TheCopyKeepsFewConnectionsOpenAndAnswersWhenTheirTimeIsUp) {
    Folders folders;
    ProgramInstance first(folders.both());
    ASSERT_TRUE(first.listen());
    const Counted firstSeen(first);
    // All of them are waiting at the socket before the copy takes any (the test's loop is
    // the copy's), the request last.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < platform::LineListener::kMostConnections; ++i) {
        idle.push_back(connectedTo(folders.data));
        ASSERT_TRUE(idle.back());
    }
    const std::unique_ptr<QLocalSocket> past = connectedTo(folders.data);
    ASSERT_TRUE(past);
    past->write("show\n");
    past->flush();
    ASSERT_TRUE(waitUntil([&] { return past->state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(past->readAll(), QByteArray());
    EXPECT_EQ(firstSeen.comeForward, 0);

    ASSERT_TRUE(waitUntil([&] { return anyClosed(idle); }));
    EXPECT_EQ(askedThrough(folders.data), "shown\n");
    EXPECT_EQ(firstSeen.comeForward, 1);
}

// An accept the system refuses (no descriptor left below the open-file limit, as under a
// flood of connections that never say a line) leaves the copy listening: it had closed its
// socket for good. Here the limit leaves room for one connection of four waiting.
TEST(ProgramInstance, TheCopyListensOnAfterAnAcceptFailedForWantOfDescriptors) {
    Folders folders;
    ProgramInstance first(folders.both());
    ASSERT_TRUE(first.listen());
    // (A start answered first: whatever the sanitizers look up once, they have then.)
    ASSERT_EQ(askedThrough(folders.data), "shown\n");
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 4; ++i) {
        idle.push_back(connectedTo(folders.data));
        ASSERT_TRUE(idle.back());
    }
    {
        const OpenFileLimit limit(static_cast<rlim_t>(lowestFreeDescriptor() + 1));
        ASSERT_TRUE(limit.set());
        // The copy takes the first and is refused the others; the first goes when its time
        // is up.
        ASSERT_TRUE(waitUntil([&] { return anyClosed(idle); }));
    }
    idle.clear();
    EXPECT_EQ(askedThrough(folders.data), "shown\n");
}
