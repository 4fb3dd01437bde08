// One program on one set of files: the locks of a start's folders, and a later start asking
// the copy that holds them to come forward through its socket (both ends in this process;
// tests/app/SecondStartTest.cpp starts the program itself twice).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "platform/ProgramInstance.h"
#include "support/TestSupport.h"

using platform::ProgramInstance;

namespace {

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
    EXPECT_EQ(later.foldersHeldElsewhere(), folders.both());
    const Counted laterSeen(later);
    later.askRunningCopyForward();
    ASSERT_TRUE(waitUntil([&] { return laterSeen.answered == 1; }));
    EXPECT_EQ(firstSeen.comeForward, 1);

    ProgramInstance beside(other.both());
    EXPECT_TRUE(beside.runsAlone());
    ProgramInstance dataShared({folders.data, other.dir.path() + "/config3"});
    EXPECT_EQ(dataShared.foldersHeldElsewhere(), QStringList{folders.data});
    ProgramInstance configShared({other.dir.path() + "/share3", folders.config});
    EXPECT_EQ(configShared.foldersHeldElsewhere(), QStringList{folders.config});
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

// Whatever connects and says something else is no start of the program: it brings nothing
// forward and is disconnected.
TEST(ProgramInstance, AConnectionThatAsksForNothingKnownBringsNothingForward) {
    Folders folders;
    ProgramInstance first(folders.both());
    ASSERT_TRUE(first.listen());
    const Counted firstSeen(first);
    for (const QByteArray& said : {QByteArray("hello\n"), QByteArray(200, 'x')}) {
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
