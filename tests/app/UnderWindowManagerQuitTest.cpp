// The quit as a user ends the program after a walk that left windows, dialogs, a box and a
// request open: the program is a real process on the test's screen, every key goes through
// the X server. Before, a quit typed while a request waited brought up a question that took
// no key until the request's time-out, and the program did not end.
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "KeysAtTheServer.h"
#include "ProgramStarts.h"
#include "UnderWindowManager.h"
#include "WindowStacking.h"
#include "marketdata/QuoteAddresses.h"
#include "platform/SettingsStore.h"
#include "support/LocalHttpServer.h"

using namespace programstarts;

namespace {

// The program folder of the monkey (its shares, portfolios and lists), and every web address
// at the service.
void prepare(const UserFolders& folders, const testsupport::LocalHttpServer& service) {
    const QString data = testsupport::testDataPath(QStringLiteral("monkey"));
    for (QDirIterator file(data, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        const QString target = folders.data() + path.mid(data.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(path, target);
    }
    platform::SettingsStore settings(folders.config() + QStringLiteral("/KORVALIN-VESKA.conf"));
    for (const QString& key : {marketdata::QuoteAddresses::kQuotesKey, marketdata::QuoteAddresses::kPagesKey,
                               marketdata::QuoteAddresses::kHistoryKey, QStringLiteral("Homepage_Adresse")})
        settings.setValue(QStringLiteral("_Programm"), key, service.baseAddress());
}

// The process's window whose title begins with the text (id 0: none).
StackedWindow windowTitled(qint64 pid, const QString& title) {
    for (const StackedWindow& window : windowsOf(pid))
        if (window.title.startsWith(title)) return window;
    return {};
}

}  // namespace

TEST_F(UnderWindowManager, AQuitEndsTheProgramWhateverWindowsBoxesAndRequestsWereOpen) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    // The maker's site takes the version check's request and never answers.
    testsupport::LocalHttpServer service;
    service.on(marketdata::kUpdateCheckerPath, testsupport::CannedAnswer::silence());
    UserFolders folders;
    prepare(folders, service);
    Start program(folders, StartedAs::onTheScreen());
    ASSERT_TRUE(startedOn(program, folders)) << qPrintable(program.saidOnError());
    const qint64 pid = program.process.processId();
    const auto mainWindow = [&] { return windowTitled(pid, QStringLiteral("KORVALIN-VESKA Version")); };
    const auto stack = [] { return describeStack(stackedWindows()).toStdString(); };
    ASSERT_TRUE(waitFor([&] { return mainWindow().id != 0; })) << stack();
    const auto backInTheMainWindow = [&] {
        return atTheServer({"windowactivate", "--sync", QString::number(mainWindow().id)}) &&
               waitFor([&] { return activeWindow() == mainWindow().id; });
    };
    ASSERT_TRUE(backInTheMainWindow()) << stack();

    // Windows opened with the main menu's keys, each from the window opened before (the
    // search dialog last: its text box takes Strg+E and Strg+K as editing keys).
    for (const QString key : {"ctrl+w", "ctrl+d", "ctrl+f", "ctrl+e", "ctrl+s"}) {
        const std::size_t before = windowsOf(pid).size();
        ASSERT_TRUE(typedAtTheServer({key}, 0));
        ASSERT_TRUE(waitFor([&] { return windowsOf(pid).size() > before; })) << qPrintable(key) << ": " << stack();
    }
    ASSERT_TRUE(backInTheMainWindow()) << stack();
    // A box (the month view without a share), closed as a user closes it.
    const std::size_t windowsBeforeBox = windowsOf(pid).size();
    ASSERT_TRUE(typedAtTheServer({"ctrl+k"}, 0));
    ASSERT_TRUE(waitFor([&] { return windowsOf(pid).size() > windowsBeforeBox; })) << stack();
    ASSERT_TRUE(typedAtTheServer({"Escape"}, 0));
    ASSERT_TRUE(waitFor([&] { return windowsOf(pid).size() == windowsBeforeBox; })) << stack();
    ASSERT_TRUE(backInTheMainWindow()) << stack();
    // A request under way (the version check against the silent site), and the quit typed
    // while it waits: as under a box, nothing answers it.
    ASSERT_TRUE(typedAtTheServer({"ctrl+v"}, 0));
    ASSERT_TRUE(waitFor([&] { return !service.requests().empty(); })) << stack();
    ASSERT_TRUE(typedAtTheServer({"ctrl+q"}, 0));
    const QString question = germanMessage(QStringLiteral("FRM_ID_MSGBOX_PROGRAM_END_HEADER="));
    // The wait shows its progress window with "Abbrechen" (the service's host its caption).
    const auto progressWindow = [&] { return windowTitled(pid, QStringLiteral("127.0.0.1")); };
    ASSERT_TRUE(waitFor([&] { return progressWindow().id != 0 || windowTitled(pid, question).id != 0; }))
        << stack();
    ASSERT_EQ(windowTitled(pid, question).id, 0u) << "the quit typed while the request waited asked: " << stack();
    ASSERT_NE(progressWindow().id, 0u) << stack();
    screenPicture(QStringLiteral("quit_the_walk_left_open"));

    // The user leaves it all: Escape several times, the main window closed, Return on the
    // question.
    ASSERT_TRUE(typedAtTheServer({"Escape", "Escape", "Escape", "Escape", "Escape", "Escape"}, 300));
    ASSERT_TRUE(backInTheMainWindow()) << stack();
    ASSERT_TRUE(typedAtTheServer({"alt+F4"}, 0));
    ASSERT_TRUE(waitFor([&] {
        const StackedWindow box = windowTitled(pid, question);
        return box.id != 0 && activeWindow() == box.id;
    })) << stack();
    // The Return ends the program (before, the question took no key and the program ran on
    // however long one waited); how fast it ends is no matter of this test.
    ASSERT_TRUE(typedAtTheServer({"Return"}, 0));
    ASSERT_TRUE(program.ended()) << stack() << qPrintable(program.saidOnError());
    EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process.exitCode(), 0) << qPrintable(program.saidOnError());
    // The quit saved the places of the chart windows.
    const platform::SettingsStore saved(folders.config() + QStringLiteral("/KORVALIN-VESKA.conf"));
    EXPECT_FALSE(saved.value(QStringLiteral("CHART"), QStringLiteral("Chart_FormSize_X")).isEmpty());
}
