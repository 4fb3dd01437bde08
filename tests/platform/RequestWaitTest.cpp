// How the user interface waits for a web answer against a local service that never
// answers: the windows repaint, neither the user's input to them nor a timer nor a new
// user action runs a handler inside the wait, the progress window shows with "Abbrechen",
// and its click ends the wait as a cancelled request.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <optional>

#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/RequestWait.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"
#include "support/WhileWaiting.h"

using platform::HttpAnswer;
using testsupport::CannedAnswer;
using Outcome = HttpAnswer::Outcome;
using testsupport::PostedWork;

namespace {

// A window that counts the paints it gets while a request runs.
class PaintedWindow final : public QWidget {
public:
    bool requestRunning = false;
    int paintsDuringRequest = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (requestRunning) ++paintsDuringRequest;
    }
};

struct RequestWaitTest : ::testing::Test {
    testsupport::LocalHttpServer server;
    // A time-out no test run reaches: only the cancel ends a wait for the silent service.
    platform::HttpClient client{platform::HttpSettings{600000, 1 << 20, 5}};
    testsupport::RecordingMessageBoxes boxes;
    platform::MessageBoxService msg{boxes};
    Frm_STATUS status;
    platform::RequestWaitWindow waits{client, msg, [this]() -> Frm_STATUS& { return status; }};

    RequestWaitTest() { server.on("/silent", CannedAnswer::silence()); }
    QUrl at(const QString& target) const { return QUrl(server.baseAddress() + target); }

    // The request from a handler of the program's event loop, as a click would start it.
    HttpAnswer getFromHandler(const QUrl& url, const std::function<void()>& before = {},
                              const QString& subject = QString()) {
        std::optional<HttpAnswer> answer;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            if (before) before();
            answer = client.get(url, -1, subject);
            loop.quit();
        });
        loop.exec();
        return answer.value_or(HttpAnswer{});
    }
};

}  // namespace

TEST_F(RequestWaitTest, TheWindowsRepaintWhileNoHandlerRunsAndAbbrechenEndsTheWait) {
    PaintedWindow window;
    window.resize(200, 100);
    window.show();
    QWidget other;
    auto* button = new QPushButton("Aktualisieren", &other);
    other.show();
    QApplication::processEvents();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });

    // While the program waits, the user clicks another window's button, presses a key and
    // a handler tries to start a user action; then the progress window shows, and the
    // user clicks its "Abbrechen".
    bool actionRefused = false;
    int ticksWhenShown = -1;
    bool abbrechenShown = false;
    PostedWork user([&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        const platform::MessageBoxService::Action action(msg);
        actionRefused = !action;
        window.update();
    });
    PostedWork cancel([&] { QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton); });
    const testsupport::ShowWatch watch(status, [&] {
        ticksWhenShown = ticks;
        abbrechenShown = !status.CMD_Abbrechen->isHidden();
        cancel.post();
    });
    QPointer<QObject> given_up = new QObject;
    const HttpAnswer answer = getFromHandler(at("/silent"), [&] {
        // Deleted later by the action that asks: not while it waits.
        given_up->deleteLater();
        timer.start();
        window.requestRunning = true;
        window.update();
        user.post();
    });
    window.requestRunning = false;
    const bool givenUpKeptThroughTheWait = !given_up.isNull();

    EXPECT_EQ(answer.outcome, Outcome::Cancelled);
    EXPECT_GT(window.paintsDuringRequest, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(actionRefused);
    EXPECT_EQ(ticksWhenShown, 0);
    EXPECT_TRUE(abbrechenShown);
    EXPECT_TRUE(givenUpKeptThroughTheWait);
    EXPECT_FALSE(status.isVisible());
    EXPECT_TRUE(boxes.boxes.empty());
    // What waited runs now: the timer, and the user's actions again.
    QTest::qWait(20);
    EXPECT_GT(ticks, 0);
    const platform::MessageBoxService::Action after(msg);
    EXPECT_TRUE(after);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// A shortcut is the user's key: typed while a request waits it runs nothing, as under a
// box, and after the wait it acts. Before, the toolkit's shortcut event passed the wait (it
// is not marked as the window system's): the quit's shortcut brought up its question inside
// the wait, where no key reached it until the request's time-out, and a second version
// check loaded a new dialog while the first one's load waited, whose dialog it deleted.
TEST_F(RequestWaitTest, AShortcutTypedWhileARequestWaitsRunsNothing) {
    QWidget window;
    auto* quit = new QAction(QStringLiteral("Programm beenden"), &window);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    window.addAction(quit);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int triggered = 0;
    QObject::connect(quit, &QAction::triggered, [&] { ++triggered; });
    // Typed before the progress window shows (then it is modal and has the keys).
    int triggeredInWait = -1;
    PostedWork user([&] {
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        triggeredInWait = triggered;
    });
    PostedWork cancel([&] { QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton); });
    const testsupport::ShowWatch watch(status, [&] { cancel.post(); });
    EXPECT_EQ(getFromHandler(at("/silent"), [&] { user.post(); }).outcome, Outcome::Cancelled);
    EXPECT_EQ(triggeredInWait, 0);
    EXPECT_EQ(triggered, 0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
}

// A run that shows the progress window already keeps it through a wait: its "Abbrechen"
// ends the wait and the run, and the window stays until the run ends.
TEST_F(RequestWaitTest, AbbrechenOfARunningBatchEndsTheWaitAndTheRun) {
    const auto progress = status.Batch_Progress("Aktienkurse");
    ASSERT_TRUE(progress(1, 5));
    PostedWork cancel([&] { QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton); });
    const HttpAnswer answer = getFromHandler(at("/silent"), [&] { cancel.post(); });
    EXPECT_EQ(answer.outcome, Outcome::Cancelled);
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.windowTitle(), "Aktienkurse");
    EXPECT_EQ(status.ProgressBar1->value(), 1);
    EXPECT_FALSE(progress(2, 5));
    QTest::qWait(20);
    EXPECT_FALSE(status.isVisible());
}

// Work a refused action left for later runs once the wait is over, when no action runs.
TEST_F(RequestWaitTest, WorkLeftDuringAWaitRunsAfterIt) {
    int redraws = 0;
    PostedWork resize([&] {
        const platform::MessageBoxService::Action action(msg);
        if (!action) msg.Run_After_Boxes(this, [&] { ++redraws; });
    });
    int redrawsInWait = -1;
    PostedWork cancel([&] {
        redrawsInWait = redraws;
        QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton);
    });
    const testsupport::ShowWatch watch(status, [&] { cancel.post(); });
    const HttpAnswer answer = getFromHandler(at("/silent"), [&] { resize.post(); });
    EXPECT_EQ(answer.outcome, Outcome::Cancelled);
    EXPECT_EQ(redrawsInWait, 0);
    EXPECT_EQ(redraws, 1);
}

// The progress window of a wait names the service and what it is asked for: alone, with
// the host as its caption; joining a run's window, in its status text, which the run gets
// back after the wait.
TEST_F(RequestWaitTest, TheProgressWindowNamesTheServiceAndWhatItIsAskedFor) {
    QString caption, text;
    PostedWork cancel([&] {
        caption = status.windowTitle();
        text = status.Label_Statustext->text();
        QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton);
    });
    {
        const testsupport::ShowWatch watch(status, [&] { cancel.post(); });
        EXPECT_EQ(getFromHandler(at("/silent"), {}, "Kurse für IBM").outcome, Outcome::Cancelled);
    }
    EXPECT_EQ(caption, "127.0.0.1");
    EXPECT_EQ(text, "127.0.0.1: Kurse für IBM");
    EXPECT_FALSE(status.isVisible());

    const auto progress = status.Batch_Progress("Aktienkurse");
    ASSERT_TRUE(progress(3, 5));
    status.Label_Statustext->setText("MSFT");
    std::atomic<bool> looked{false};
    PostedWork look([&] {
        caption = status.windowTitle();
        text = status.Label_Statustext->text();
        looked = true;
    });
    // A request of the run that gets its answer only once the progress window, joined by
    // the wait, has been looked at (however slow the build).
    server.on("/late", [&looked](const testsupport::HttpRequestSeen&) {
        for (int waited = 0; !looked && waited < 20000; waited += 5) QThread::msleep(5);
        return CannedAnswer::text("late");
    });
    const HttpAnswer answer = getFromHandler(
        at("/late"), [&] { look.post(); }, "Kurse für SAP");
    EXPECT_EQ(answer.body, "late");
    EXPECT_EQ(caption, "Aktienkurse");
    EXPECT_EQ(text, "127.0.0.1: Kurse für SAP");
    EXPECT_EQ(status.Label_Statustext->text(), "MSFT");
    EXPECT_TRUE(status.isVisible());
    status.Finish_Batch();
}
