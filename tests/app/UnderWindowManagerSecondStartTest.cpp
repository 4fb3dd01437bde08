// A second start of the program under a window manager while the running copy does not
// answer (stopped here, as one busy in a long run on its user interface's thread): both are
// real processes of the program on the test's screen. The copy keeps its chart and indicator
// windows on top, and the user worked in them last; the start's box, which says why nothing
// comes, must not open beneath them, unseen, where a Return meant for the copy closes it.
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

std::vector<StackedWindow> windowsOf(qint64 pid) {
    std::vector<StackedWindow> shown;
    for (const StackedWindow& window : stackedWindows())
        if (window.pid == pid) shown.push_back(window);
    return shown;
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
