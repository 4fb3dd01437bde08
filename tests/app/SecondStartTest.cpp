// The program started twice, as a user starts it twice: real processes of the program on the
// suite's temporary folders (offscreen). A start while a copy runs on the same folders brings
// that copy forward and ends, having changed nothing; while the copy does not answer, the
// start says so and ends once it answers; a copy that was killed keeps no start out; copies
// on other folders run side by side. The running copy's side in this process: its main window
// brought forward.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "ProgramFixture.h"
#include "app/RunningCopy.h"
#include "platform/ProgramInstance.h"
#include "support/TestSupport.h"

namespace {

using testsupport::waitUntil;

// The folders of one user: XDG_DATA_HOME and XDG_CONFIG_HOME of their own, with settings
// whose first price download has run (the first start's question would wait for an answer).
struct UserFolders {
    UserFolders() {
        QDir().mkpath(config());
        QFile settings(config() + "/KORVALIN-VESKA.conf");
        if (settings.open(QIODevice::WriteOnly)) settings.write("[_Programm]\nStocks_initial_Update=Yes\n");
    }
    QTemporaryDir dir;
    QString dataHome() const { return dir.path() + "/share"; }
    QString configHome() const { return dir.path() + "/config"; }
    QString data() const { return dataHome() + "/KORVALIN-VESKA"; }
    QString config() const { return configHome() + "/KORVALIN-VESKA"; }
    // A file the program ships: every start that runs puts it back where it is missing.
    QString shippedPortfolio() const { return data() + "/DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List"; }
};

// A start of the program on the folders.
struct Start {
    explicit Start(const UserFolders& folders) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", folders.dataHome());
        environment.insert("XDG_CONFIG_HOME", folders.configHome());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // "." and "," as the program's numbers: no number-format question at the start.
        environment.insert("LC_ALL", "C");
        // The program's end is not this test's subject; Qt's caches would count as leaks.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { said += QString::fromUtf8(process.readAllStandardError()); });
        process.start(QStringLiteral(KV_PROGRAM), {});
        process.waitForStarted();
    }
    ~Start() {
        if (process.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
        process.kill();
        process.waitForFinished();
    }
    bool running() const { return process.state() == QProcess::Running; }
    bool ended() {
        return waitUntil([this] { return process.state() == QProcess::NotRunning; });
    }
    void signal(int number) const { ::kill(static_cast<pid_t>(process.processId()), number); }
    // What the start wrote to its error output so far.
    QString saidOnError() {
        said += QString::fromUtf8(process.readAllStandardError());
        return said;
    }
    QProcess process;
    QString said;
};

// A copy of the program runs on the folders and answers there.
bool listensOn(const QString& folder) {
    QLocalSocket socket;
    socket.connectToServer(platform::ProgramInstance::socketPath(folder));
    const bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

bool startedOn(Start& start, const UserFolders& folders) {
    return waitUntil([&] { return !start.running() || (listensOn(folders.data()) && listensOn(folders.config())); }) &&
           start.running();
}

}  // namespace

// A second start on the folders of a running copy ends (that copy answered that its main
// window is in front) and has started nothing of the program: the shipped file taken away
// stays away (every start that runs puts it back before anything else).
TEST(SecondStart, OnTheFoldersOfARunningCopyBringsItForwardAndEndsHavingStartedNothing) {
    UserFolders folders;
    Start first(folders);
    ASSERT_TRUE(startedOn(first, folders)) << qPrintable(first.saidOnError());
    ASSERT_TRUE(QFile::remove(folders.shippedPortfolio()));

    Start second(folders);
    ASSERT_TRUE(second.ended());
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0) << qPrintable(second.saidOnError());
    EXPECT_TRUE(first.running());
    EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));
}

// A copy that does not answer (stopped here, as one busy in a long run on the user
// interface's thread): the second start says so, runs nothing meanwhile, and ends as soon
// as the copy answers again.
TEST(SecondStart, WhileTheRunningCopyDoesNotAnswerSaysSoAndEndsWhenItAnswers) {
    UserFolders folders;
    Start first(folders);
    ASSERT_TRUE(startedOn(first, folders)) << qPrintable(first.saidOnError());
    ASSERT_TRUE(QFile::remove(folders.shippedPortfolio()));
    first.signal(SIGSTOP);

    Start second(folders);
    ASSERT_TRUE(waitUntil([&] {
        return !second.running() || second.saidOnError().contains("KORVALIN-VESKA läuft bereits");
    })) << qPrintable(second.saidOnError());
    EXPECT_TRUE(second.running());
    EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));

    first.signal(SIGCONT);
    ASSERT_TRUE(second.ended());
    EXPECT_EQ(second.process.exitCode(), 0) << qPrintable(second.saidOnError());
    EXPECT_TRUE(first.running());
}

// A copy killed (SIGKILL: no quit, its lock and its socket left behind as the kernel has
// them) keeps no start out: the next start runs as the program, prepares its folder and
// answers the starts after it.
TEST(SecondStart, AfterTheRunningCopyWasKilledRunsAsTheProgram) {
    UserFolders folders;
    {
        Start killed(folders);
        ASSERT_TRUE(startedOn(killed, folders)) << qPrintable(killed.saidOnError());
        killed.process.kill();
        ASSERT_TRUE(killed.ended());
    }
    ASSERT_TRUE(QFile::remove(folders.shippedPortfolio()));

    Start next(folders);
    ASSERT_TRUE(startedOn(next, folders)) << qPrintable(next.saidOnError());
    EXPECT_TRUE(QFile::exists(folders.shippedPortfolio()));
    Start third(folders);
    ASSERT_TRUE(third.ended());
    EXPECT_EQ(third.process.exitCode(), 0) << qPrintable(third.saidOnError());
    EXPECT_TRUE(next.running());
}

// Two users' folders (or a test's): a copy on each, side by side.
TEST(SecondStart, CopiesOnOtherFoldersRunSideBySide) {
    UserFolders one, other;
    Start first(one);
    Start second(other);
    ASSERT_TRUE(startedOn(first, one)) << qPrintable(first.saidOnError());
    ASSERT_TRUE(startedOn(second, other)) << qPrintable(second.saidOnError());
    EXPECT_TRUE(first.running());
}

namespace {
struct RunningCopyTest : ::testing::Test, ProgramFixture {};
}  // namespace

// The running copy asked by a later start: its main window, minimised by the user, comes
// back as it was (maximised), in front and with the focus; then the start is answered.
TEST_F(RunningCopyTest, ItsMinimisedMainWindowComesBackInFrontWithTheFocusWhenALaterStartAsks) {
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    const QStringList folders = {folder.programPath(), folder.configPath()};
    platform::ProgramInstance running(folders);
    ASSERT_TRUE(running.runsAlone());
    Answer_Later_Starts(running, window);
    window.showMinimized();
    ASSERT_TRUE(waitUntil([&] { return window.isMinimized(); }));

    platform::ProgramInstance later(folders);
    ASSERT_FALSE(later.runsAlone());
    bool answered = false;
    QObject::connect(&later, &platform::ProgramInstance::runningCopyAnswered, [&answered] { answered = true; });
    later.askRunningCopyForward();
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window; }, 5000));
}
