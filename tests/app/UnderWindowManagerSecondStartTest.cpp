// A second start of the program under a window manager while the running copy does not
// answer (stopped here, as one busy in a long run on its user interface's thread): both are
// real processes of the program on the test's screen. The copy keeps its chart and indicator
// windows on top, and the user worked in them last; the start's box, which says why nothing
// comes, must not open beneath them, unseen, where a Return meant for the copy closes it.
// A start refused for a lock file that is a symbolic link shows its box in front as well.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <QStandardPaths>

#include "ProgramStarts.h"
#include "UnderWindowManager.h"
#include "WindowStacking.h"

using namespace programstarts;

namespace {

// The user clicks into the window's middle, through the X server (xdotool, as a mouse does):
// it gets the focus, and the window manager notes the user's time, as at a user's desktop.
bool clickAtTheServer(const StackedWindow& window) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    return !tool.isEmpty() && QProcess::execute(tool, {"mousemove", "--sync", "--window", QString::number(window.id),
                                                       QString::number(window.size.width() / 2),
                                                       QString::number(window.size.height() / 2), "click", "1"}) == 0;
}

}  // namespace

TEST_F(UnderWindowManager, TheBoxOfAStartWhoseRunningCopyDoesNotAnswerStandsAboveAllItsWindows) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        << "xdotool is missing (scripts/install-deps.sh installs it)";
    UserFolders folders;
    Start first(folders, StartedAs::onTheScreen());
    ASSERT_TRUE(startedOn(first, folders)) << qPrintable(first.saidOnError());
    const qint64 copy = first.process.processId();
    // Its main window, and its chart and indicator windows kept on top.
    const auto keptOnTop = [&] {
        std::vector<StackedWindow> onTop;
        for (const StackedWindow& window : windowsOf(copy))
            if (window.keptOnTop) onTop.push_back(window);
        return onTop;
    };
    ASSERT_TRUE(waitFor([&] { return keptOnTop().size() >= 2 && windowsOf(copy).size() >= 3; }, 60000))
        << qPrintable(describeStack(stackedWindows()));
    // The user worked in the chart window last (the largest of them).
    std::vector<StackedWindow> onTop = keptOnTop();
    const StackedWindow chart = *std::max_element(onTop.begin(), onTop.end(), [](const auto& a, const auto& b) {
        return a.size.width() * a.size.height() < b.size.width() * b.size.height();
    });
    ASSERT_TRUE(clickAtTheServer(chart));
    ASSERT_TRUE(waitFor([&] { return activeWindow() == chart.id; })) << qPrintable(chart.title);
    first.signal(SIGSTOP);

    Start second(folders, StartedAs::onTheScreen());
    ASSERT_TRUE(second.says(saidWhileNotAnswered())) << qPrintable(second.saidOnError());
    const qint64 start = second.process.processId();
    // The box is the topmost window on the screen: above every window of the copy.
    const auto boxOnTop = [&] {
        const std::vector<StackedWindow> windows = stackedWindows();
        return !windows.empty() && windows.back().pid == start;
    };
    EXPECT_TRUE(waitFor(boxOnTop)) << qPrintable(describeStack(stackedWindows()));
    screenPicture(QStringLiteral("second_start_box_above_the_copy"));
    const std::vector<StackedWindow> windows = stackedWindows();
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back().title.toStdString(), runsAlreadyTitle().toStdString());

    // The copy answers again: the box goes, the start ends.
    first.signal(SIGCONT);
    ASSERT_TRUE(second.ended());
    EXPECT_EQ(second.process.exitCode(), 0) << qPrintable(second.saidOnError());
}

// A start that finds a symbolic link at its data folder's lock file: its box, naming the lock
// file, comes up in front with the focus; the user's Return closes it and the start ends
// (exit code 1) having run nothing, and nothing came into being where the link points.
TEST_F(UnderWindowManager, TheBoxOfAStartWhoseLockFileIsALinkTakesTheReturnAndTheStartEnds) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(tool.isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    UserFolders folders;
    ASSERT_TRUE(QDir().mkpath(folders.data()));
    const QString lockFile = platform::ProgramInstance::lockFilePath(folders.data());
    const QString target = folders.dir.path() + "/planted.lock";
    ASSERT_TRUE(QFile::link(target, lockFile));

    Start start(folders, StartedAs::onTheScreen());
    ASSERT_TRUE(start.says(saidForLinkedLock(lockFile))) << qPrintable(start.saidOnError());
    const qint64 pid = start.process.processId();
    const auto box = [&] {
        const std::vector<StackedWindow> windows = windowsOf(pid);
        return windows.size() == 1 && activeWindow() == windows.front().id ? windows.front() : StackedWindow{};
    };
    ASSERT_TRUE(waitFor([&] { return box().id != 0; })) << qPrintable(describeStack(stackedWindows()));
    EXPECT_EQ(box().title.toStdString(), germanMessage("FRM_ID_MSGBOX_LOCK_FILE_LINKED_HEADER=").toStdString());
    screenPicture(QStringLiteral("start_refused_for_a_linked_lock_file"));

    ASSERT_EQ(QProcess::execute(tool, {"key", "Return"}), 0);
    ASSERT_TRUE(start.ended());
    EXPECT_EQ(start.process.exitCode(), 1) << qPrintable(start.saidOnError());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(lockFile).isSymLink());
    EXPECT_FALSE(QFile::exists(folders.shippedPortfolio()));
}
