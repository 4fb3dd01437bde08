// The program started twice, as a user starts it twice: real processes of the program on the
// suite's temporary folders (offscreen). A start while a copy runs on the same folders brings
// that copy forward and ends, having changed nothing; while the copy does not answer or
// cannot be reached, the start says which and ends once it answers, or runs in its place once
// it has ended; a start that meets another between its two locks leaves it both; a copy that
// was killed keeps no start out; copies on other folders run side by side. The running
// copy's side in this process: its main window brought forward.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ProgramFixture.h"
#include "ProgramStarts.h"
#include "app/RunningCopy.h"
#include "platform/ProgramInstance.h"
#include "support/HeldLock.h"
#include "support/TestSupport.h"

using namespace programstarts;
using testsupport::waitUntil;

namespace {

// The start runs as the program: it prepares the program folder (the shipped file taken away
// comes back) and answers a start after it, one of its own session.
void expectRunsAsTheProgram(Start& start, const UserFolders& folders, const StartedAs& as = {}) {
    ASSERT_TRUE(waitUntil([&] { return !start.running() || QFile::exists(folders.shippedPortfolio()); }));
    ASSERT_TRUE(start.running()) << qPrintable(start.saidOnError());
    Start after(folders, as);
    ASSERT_TRUE(after.ended());
    EXPECT_EQ(after.process.exitCode(), 0) << qPrintable(after.saidOnError());
    EXPECT_TRUE(start.running());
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
// interface's thread): the second start says so and runs nothing meanwhile. When the copy
// answers again, the start ends; when the copy ends without answering (killed), the start,
// whose box said it would run then, runs as the program in the copy's place (it waited for
// ever, its box promising the copy's window).
TEST(SecondStart, WhileTheRunningCopyDoesNotAnswerSaysSoAndEndsOnItsAnswerOrRunsOnItsEnd) {
    for (const bool answersAgain : {true, false}) {
        SCOPED_TRACE(answersAgain ? "the copy answers again" : "the copy ends without answering");
        UserFolders folders;
        Start first(folders);
        ASSERT_TRUE(startedOn(first, folders)) << qPrintable(first.saidOnError());
        ASSERT_TRUE(QFile::remove(folders.shippedPortfolio()));
        first.signal(SIGSTOP);

        Start second(folders);
        ASSERT_TRUE(second.says(saidWhileNotAnswered())) << qPrintable(second.saidOnError());
        EXPECT_TRUE(second.running());
        EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));

        if (answersAgain) {
            first.signal(SIGCONT);
            ASSERT_TRUE(second.ended());
            EXPECT_EQ(second.process.exitCode(), 0) << qPrintable(second.saidOnError());
            EXPECT_TRUE(first.running());
        } else {
            first.process.kill();
            ASSERT_TRUE(first.ended());
            expectRunsAsTheProgram(second, folders);
        }
    }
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
    expectRunsAsTheProgram(next, folders);
}

// A copy that cannot be reached from the start (its socket deleted; or the start comes from
// another session, whose runtime folder has no socket of it): the start says so, not that the
// copy is busy, and runs once the copy has ended.
TEST(SecondStart, WhileTheRunningCopyCannotBeReachedSaysSoAndRunsOnceItHasEnded) {
    for (const bool fromAnotherSession : {false, true}) {
        SCOPED_TRACE(fromAnotherSession ? "a start from another session" : "the copy's socket deleted");
        UserFolders folders;
        Start first(folders);
        ASSERT_TRUE(startedOn(first, folders)) << qPrintable(first.saidOnError());
        ASSERT_TRUE(QFile::remove(folders.shippedPortfolio()));
        StartedAs as;
        if (fromAnotherSession)
            as.runtime = folders.otherRuntime();
        else
            for (const QString& folder : folders.both())
                ASSERT_TRUE(QFile::remove(platform::ProgramInstance::socketPath(folder)));
        Start second(folders, as);
        ASSERT_TRUE(second.says(saidWhileNotReached())) << qPrintable(second.saidOnError());
        EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));

        first.process.terminate();
        ASSERT_TRUE(first.ended());
        expectRunsAsTheProgram(second, folders, as);
    }
}

// Another start has taken one of the two locks and not yet the other (the test holds it
// here): the start meeting it takes none, also not the one it may have taken before it (both
// waited for ever, each holding one), and runs once the other has let go.
TEST(SecondStart, MeetingAnotherStartBetweenItsTwoLocksTakesNoneAndRunsWhenItLetsGo) {
    for (const bool dataHeld : {true, false}) {
        SCOPED_TRACE(dataHeld ? "the data folder's lock held" : "the config folder's lock held");
        UserFolders folders;
        const QString held = dataHeld ? folders.data() : folders.config();
        const QString other = dataHeld ? folders.config() : folders.data();
        ASSERT_TRUE(QDir().mkpath(held));
        testsupport::HeldLock between(held);
        ASSERT_TRUE(between.held());

        Start start(folders);
        // Its box says it waits: it has found the lock held. (The folders are new: the box
        // speaks the program's own German, the language files are not there yet.)
        ASSERT_TRUE(start.says(runsAlreadyTitle())) << qPrintable(start.saidOnError());
        EXPECT_TRUE(testsupport::lockFree(other));
        between.release();
        expectRunsAsTheProgram(start, folders);
    }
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
