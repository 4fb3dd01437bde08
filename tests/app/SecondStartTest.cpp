// The program started twice, as a user starts it twice: real processes of the program on the
// suite's temporary folders (offscreen). A start while a copy runs on the same folders brings
// that copy forward and ends, having changed nothing; while the copy does not answer or
// cannot be reached, the start says which and ends once it answers, or runs in its place once
// it has ended; a start that meets another between its two locks leaves it both; a copy that
// was killed keeps no start out; copies on other folders run side by side. The running
// copy's side in this process: its main window brought forward.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

// A copy runs on the folders and is stopped (as one busy in a long run on the user
// interface's thread), the shipped file taken away; a second start says it waits for the
// copy's answer.
void secondStartWhileTheCopyIsStopped(Start& first, std::optional<Start>& second, const UserFolders& folders) {
    ASSERT_TRUE(startedOn(first, folders)) << qPrintable(first.saidOnError());
    ASSERT_TRUE(QFile::remove(folders.shippedPortfolio()));
    first.signal(SIGSTOP);
    second.emplace(folders);
    ASSERT_TRUE(second->says(saidWhileNotAnswered())) << qPrintable(second->saidOnError());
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
        std::optional<Start> second;
        secondStartWhileTheCopyIsStopped(first, second, folders);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(second->running());
        EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));

        if (answersAgain) {
            first.signal(SIGCONT);
            ASSERT_TRUE(second->ended());
            EXPECT_EQ(second->process.exitCode(), 0) << qPrintable(second->saidOnError());
            EXPECT_TRUE(first.running());
        } else {
            first.process.kill();
            ASSERT_TRUE(first.ended());
            expectRunsAsTheProgram(*second, folders);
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

// A symbolic link planted at a lock file's place (to a missing file, to someone's file, or at
// both lock files and pointing nowhere, with two starts): every start runs nothing and says so
// in its box, naming the lock file, in the language of the settings where the folder has its
// language files and in the program's own German where it has not been prepared yet (a first
// start); nothing is created or changed
// where a link points. Before, the first start created the missing file and locked it, and
// with both links pointing into a folder that did not exist two starts ran side by side.
// Once the links are taken away, a start runs as the program.
TEST(SecondStart, ALockFileThatIsASymbolicLinkKeepsEveryStartOutNamingIt) {
    const struct {
        const char* name;
        bool ranBefore;  // the folders were prepared by a run in English before the link came
        bool dataLinked, configLinked;
        bool targetExists;
        int starts;
    } cases[] = {
        {"the data folder's lock to a missing file", false, true, false, false, 1},
        {"the config folder's lock to someone's file, after a run", true, false, true, true, 1},
        {"both locks pointing into a missing folder, two starts", false, true, true, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserFolders folders;
        if (c.ranBefore) {
            QFile settings(folders.config() + "/KORVALIN-VESKA.conf");
            ASSERT_TRUE(settings.open(QIODevice::Append));
            settings.write("Sprache=English\n");
            settings.close();
            Start before(folders);
            ASSERT_TRUE(startedOn(before, folders)) << qPrintable(before.saidOnError());
            before.process.terminate();
            ASSERT_TRUE(before.ended());
            ASSERT_TRUE(QFile::remove(folders.shippedPortfolio()));
        }
        const QString elsewhere = folders.dir.path() + (c.targetExists ? "/elsewhere" : "/missing");
        ASSERT_TRUE(!c.targetExists || QDir().mkpath(elsewhere));
        QStringList links, targets;
        for (const auto& [linked, folder] :
             {std::pair{c.dataLinked, folders.data()}, {c.configLinked, folders.config()}}) {
            if (!linked) continue;
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString lockFile = platform::ProgramInstance::lockFilePath(folder);
            const QString target = elsewhere + "/" + QFileInfo(folder).path().section('/', -1) + ".lock";
            if (c.targetExists) {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("kept\n");
            }
            QFile::remove(lockFile);
            ASSERT_TRUE(QFile::link(target, lockFile));
            links << lockFile;
            targets << target;
        }
        const auto targetsUntouched = [&] {
            for (const QString& target : targets) {
                QFile file(target);
                if (c.targetExists ? !file.open(QIODevice::ReadOnly) || file.readAll() != "kept\n"
                                   : QFileInfo::exists(target))
                    return false;
            }
            return true;
        };

        std::vector<std::unique_ptr<Start>> starts;
        for (int i = 0; i < c.starts; ++i) starts.push_back(std::make_unique<Start>(folders));
        for (const auto& start : starts) {
            // The first lock file in the starts' order (the folders' paths) is the one named.
            ASSERT_TRUE(
                start->says(saidForLinkedLock(links.size() == 2 ? links[1] : links[0], c.ranBefore ? "ENG" : "GER")))
                << qPrintable(start->saidOnError());
            // Its box waits for the user; the start has run nothing meanwhile.
            EXPECT_TRUE(start->running());
        }
        EXPECT_FALSE(listensOn(folders.data()));
        EXPECT_FALSE(listensOn(folders.config()));
        EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));
        EXPECT_TRUE(targetsUntouched());
        for (const QString& folder : folders.both())
            EXPECT_TRUE(links.contains(platform::ProgramInstance::lockFilePath(folder)) ||
                        testsupport::lockFree(folder));
        starts.clear();

        for (const QString& link : links) ASSERT_TRUE(QFile::remove(link));
        Start after(folders);
        expectRunsAsTheProgram(after, folders);
        EXPECT_TRUE(targetsUntouched());
    }
}

// A start waiting for a copy that does not answer (stopped) finds, once the copy has ended,
// a symbolic link where the copy's lock file was: it does not run in the copy's place but
// says so, naming the lock file, and nothing comes into being where the link points.
TEST(SecondStart, AWaitingStartThatFindsALockFileLinkedOnceTheCopyHasEndedRunsNothing) {
    UserFolders folders;
    Start first(folders);
    std::optional<Start> second;
    secondStartWhileTheCopyIsStopped(first, second, folders);
    if (HasFatalFailure()) return;

    const QString lockFile = platform::ProgramInstance::lockFilePath(folders.data());
    const QString target = folders.dir.path() + "/planted.lock";
    // Put in the lock file's place at once: the waiting start, looking meanwhile, would make
    // a new lock file in a gap.
    const QString planted = folders.dir.path() + "/link";
    ASSERT_TRUE(QFile::link(target, planted));
    ASSERT_EQ(std::rename(QFile::encodeName(planted).constData(), QFile::encodeName(lockFile).constData()), 0);
    first.process.kill();
    ASSERT_TRUE(first.ended());
    ASSERT_TRUE(second->says(saidForLinkedLock(lockFile))) << qPrintable(second->saidOnError());
    EXPECT_TRUE(second->running());
    EXPECT_FALSE(listensOn(folders.data()));
    EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));
    EXPECT_FALSE(QFileInfo::exists(target));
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
