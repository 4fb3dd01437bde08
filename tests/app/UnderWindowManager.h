#pragma once
// What the cases under a window manager share: the program started as a user starts it,
// waiting for the window manager, frames as the window system has them, how much of a
// window the screen shows, and the screen saved as a picture (KV_SCREENSHOT_DIR).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "TreeNodes.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "screener/gui/Frm_FILTER.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/WindowPlacement.h"
#include "app/PortfolioWindows.h"
#include "shell/gui/Frm_MAIN.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& point, std::ostream* os) { *os << '(' << point.x() << ", " << point.y() << ')'; }
inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << 'x' << size.height(); }
inline void PrintTo(const QRect& rect, std::ostream* os) {
    PrintTo(rect.topLeft(), os);
    *os << ' ';
    PrintTo(rect.size(), os);
}

inline bool underWindowManager() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("KV_WINDOW_MANAGER");
}

// How long a case waits at most for the window manager or a window: a busy machine (a CI
// host under load) answers in seconds where a quiet one takes milliseconds. A case waits for
// the event it needs, never for a time, so only a failing case waits this long.
constexpr int kWindowManagerDeadlineMs = 60000;

// The control that has the keyboard's focus.
inline QWidget* focused() { return QApplication::focusWidget(); }

// Lets the window manager and the windows do their work until the condition holds.
inline bool waitFor(const std::function<bool()>& condition, int ms = kWindowManagerDeadlineMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(20);
    }
    return true;
}

// The window manager has done what it was asked before now, and the program has taken in
// what it did (a window framed, moved, raised or given the focus): the manager is asked for
// the frame of a window it does not manage, which it answers in turn, after every request
// before it. For a case that looks at what did not happen (no window took the focus), where
// there is no event to wait for. (UnderWindowManager.cpp)
bool windowManagerCaughtUp();

// The X server's keyboard is in the window: keys typed now reach it. The toolkit takes a
// window for the active one already when its own request to activate it comes back, before
// the window manager has given it the keyboard. (UnderWindowManager.cpp)
bool hasTheKeyboard(const QWidget& window);

// Another program (a pager, a tool of the user's) asks the X server to put the window's inside
// at the point, over a connection of its own; the window manager does so as it does for the
// program's own requests. True once the X server has passed the request on.
// (UnderWindowManager.cpp)
bool movedByAnotherProgram(const QWidget& window, const QPoint& insideTopLeft);

// On the screen with the frame the window manager gave it.
inline bool framed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed() &&
           (!handle->frameMargins().isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The frame as the window system has it (the widget's own idea of its frame can lag behind).
inline QRect frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

// Framed, and standing still: once the window is framed the program may place it again
// (onto the screen, at its own place), so it stands where it stays when a round trip to the
// window manager changes nothing of its frame.
inline bool framedAndSettled(const QWidget& window) {
    return waitFor([&] {
        if (!framed(window)) return false;
        const QRect before = frameOf(window);
        return windowManagerCaughtUp() && framed(window) && frameOf(window) == before;
    });
}

inline QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// How much of the window the screen shows (0 to 1): its pixels on the screen compared with
// the window's own drawing. A window covered by another one shows little of itself.
inline double seenOnScreen(QWidget& window) {
    const QImage own = window.grab().toImage();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int same = 0, all = 0;
    for (int y = 0; y < own.height(); y += 3)
        for (int x = 0; x < own.width(); x += 3) {
            const QPoint at = window.mapToGlobal(QPoint(x, y));
            if (!screen.rect().contains(at)) continue;
            ++all;
            if (screen.pixel(at) == own.pixel(x, y)) ++same;
        }
    return all ? static_cast<double>(same) / all : 0.0;
}

inline void screenPicture(const QString& name) {
    const QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    // What the windows were just told to show is painted first.
    QTest::qWait(100);
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + name + ".png");
}

// The scroll area a window fitted to a small screen shows its inside in (none otherwise).
inline QScrollArea* screenFitScroll(const QWidget& window) {
    return window.findChild<QScrollArea*>(QStringLiteral("ScreenFit_Scroll"));
}

// What the user points at: the widget under the pointer and the point in it.
struct Pointed {
    QWidget* widget = nullptr;
    QPoint at;
    bool on(const QWidget* control) const { return widget && (widget == control || control->isAncestorOf(widget)); }
};

// The user scrolls the control wholly into view (a text box alone would show only its
// cursor) and points at its point `at`, its centre by default.
inline Pointed pointAt(QWidget& window, QWidget* control, std::optional<QPoint> at = std::nullopt) {
    if (QScrollArea* scroll = screenFitScroll(window); scroll && scroll->widget()->isAncestorOf(control)) {
        const QPoint centre = control->mapTo(scroll->widget(), control->rect().center());
        scroll->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
        QWidget* viewport = scroll->viewport();
        const auto inView = [&] {
            return viewport->rect().contains(control->mapTo(viewport, control->rect().center()));
        };
        EXPECT_TRUE(waitFor(inView)) << qPrintable(control->objectName()) << " not scrolled into view";
    }
    const QPoint inWindow = control->mapTo(&window, at.value_or(control->rect().center()));
    QWidget* hit = window.childAt(inWindow);
    return {hit, hit ? hit->mapFrom(&window, inWindow) : QPoint()};
}

// Clicks whatever is under the pointer there; true when that is the control.
inline bool clickOn(QWidget& window, QWidget* control, std::optional<QPoint> at = std::nullopt) {
    const Pointed pointed = pointAt(window, control, at);
    if (pointed.widget) QTest::mouseClick(pointed.widget, Qt::LeftButton, Qt::NoModifier, pointed.at);
    return pointed.on(control);
}

// A check box is clicked on its box.
inline QPoint onTheBox(const QWidget* check) { return QPoint(8, check->height() / 2); }

// The widget with the focus and the active window, for a failure's message.
inline std::string focusNamed() {
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* active = QApplication::activeWindow();
    return "focus in " + (focus ? focus->objectName().toStdString() : std::string("nothing")) + ", active window " +
           (active ? active->objectName().toStdString() : std::string("none"));
}

// The user clicks into the box and waits until it has the focus: the click may first make
// the window the active one again (after a progress window or a box above it went), and
// the focus comes when the window manager has given it, as a user waits for it.
inline ::testing::AssertionResult clickedInto(QWidget& window, QWidget* box) {
    if (!clickOn(window, box))
        return ::testing::AssertionFailure() << qPrintable(box->objectName()) << " is not under the pointer";
    if (waitFor([&] { return QApplication::focusWidget() == box; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(box->objectName()) << " got no focus: " << focusNamed();
}

// The user clicks into the box, selects what it holds and types over it.
inline void typeOver(QWidget& window, QWidget* box, const QString& text) {
    ASSERT_TRUE(clickedInto(window, box));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// The user clicks into the box, selects what it holds and pastes the text over it (Ctrl+V).
inline void pasteOver(QWidget& window, QWidget* box, const QString& text) {
    ASSERT_TRUE(clickedInto(window, box));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The user clicks the tab of the tab widget.
inline void clickTab(QWidget& window, QTabWidget* tabs, int index) {
    ASSERT_TRUE(clickOn(window, tabs->tabBar(), tabs->tabBar()->tabRect(index).center()));
    ASSERT_EQ(tabs->currentIndex(), index);
}

// What a box or dialog looked like while it was up.
struct SeenBox {
    QString title;
    QString prompt;
    QRect frame;
    double seen = 0;
    bool active = false;
    bool hasFocus = false;
};

// How the user answers a message box, from inside its loop once it is up and looked at.
using BoxAnswer = std::function<void(QMessageBox&)>;

// Looks at the modal box or dialog once it is up and framed, active with the focus in it
// and drawn on the screen (or the deadline has passed: what it then shows is what is
// seen), then answers it: as `answer` says for a message box, else No where there is a No,
// else Escape.
inline SeenBox lookAtTheModalWindow(const QString& picture, const BoxAnswer& answer = nullptr) {
    SeenBox seen;
    QWidget* modal = nullptr;
    const auto up = [&] {
        modal = QApplication::activeModalWidget();
        return modal && framed(*modal) && QApplication::activeWindow() == modal && QApplication::focusWidget() &&
               QApplication::focusWidget()->window() == modal;
    };
    if (!waitFor(up)) modal = QApplication::activeModalWidget();
    if (!modal) return seen;
    windowManagerCaughtUp();
    waitFor([&] { return seenOnScreen(*modal) > 0.95; });
    seen.title = modal->windowTitle();
    seen.frame = frameOf(*modal);
    seen.seen = seenOnScreen(*modal);
    seen.active = QApplication::activeWindow() == modal;
    seen.hasFocus = QApplication::focusWidget() && QApplication::focusWidget()->window() == modal;
    screenPicture(picture);
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && answer)
        answer(*box);
    else if (box && box->button(QMessageBox::No))
        box->button(QMessageBox::No)->click();
    else
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Escape);
    return seen;
}

// The real message boxes; each is looked at once it is up, then answered.
class WatchedBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString& title, const QString& prompt, int style) override {
        const QString picture = QStringLiteral("message_box_%1_over_the_chart").arg(seen.size() + 1);
        BoxAnswer answer;
        if (!answers.empty()) {
            answer = std::move(answers.front());
            answers.pop_front();
        }
        QTimer::singleShot(0, [this, picture, prompt, answer] {
            SeenBox box = lookAtTheModalWindow(picture, answer);
            box.prompt = prompt;
            seen.push_back(box);
        });
        return real_.show(title, prompt, style);
    }
    std::vector<SeenBox> seen;
    // How the user answers the next boxes; the boxes after them get the default answer.
    std::deque<BoxAnswer> answers;

private:
    platform::QtMessageBoxBackend real_;
};

struct UnderWindowManager : ::testing::Test, ProgramFixture {
    void SetUp() override {
        if (!underWindowManager()) GTEST_SKIP() << "needs a window manager (scripts/under-window-manager.sh)";
    }
    // The program shows its real message boxes, each looked at and answered (call before
    // the program is made).
    WatchedBoxes& realBoxes() {
        auto watched = std::make_unique<WatchedBoxes>();
        WatchedBoxes& boxesSeen = *watched;
        services.services.messageBoxes = std::move(watched);
        return boxesSeen;
    }
    // The window is the active one again and has the keyboard, no box or dialog over it;
    // otherwise the failure names the window that is.
    static ::testing::AssertionResult backIn(const QWidget& window) {
        if (waitFor([&] {
                return QApplication::activeWindow() == &window && !QApplication::activeModalWidget() &&
                       hasTheKeyboard(window);
            }))
            return ::testing::AssertionSuccess();
        const auto named = [](const QWidget* w) {
            return w ? (w->objectName() + " \"" + w->windowTitle() + '"').toStdString() : std::string("none");
        };
        return ::testing::AssertionFailure() << "active: " << named(QApplication::activeWindow())
                                             << ", modal: " << named(QApplication::activeModalWidget());
    }
    // The chart and indicator windows framed, and shown by the window system where and as
    // large as the program placed them last: the window manager answers the program's
    // requests in turn, and until it has answered the last one a window may still stand where
    // it was asked to be before.
    bool chartWindowsPlaced() const {
        return framed(app->chart()) && framed(app->indikator()) && !platform::placementPending(&app->chart()) &&
               !platform::placementPending(&app->indikator());
    }
    // The program started as a user starts it, its chart and indicator windows placed, and
    // whatever the window manager does with the windows of the start done.
    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        EXPECT_TRUE(waitFor([&] { return chartWindowsPlaced(); }));
        EXPECT_TRUE(windowManagerCaughtUp());
        return window;
    }
    // The program started with a portfolio of AAPL, MSFT and NVDA, and the share drawn by
    // clicks in the tree.
    Frm_MAIN& startedShowing(const QString& symbol) {
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\nMSFT\r\nNVDA\r\n");
        Frm_MAIN& window = started();
        clickInTree(window, {"^_MEINE_FAVORITEN"});
        clickInTree(window, {"^_MEINE_FAVORITEN", symbol});
        EXPECT_EQ(app->shareDisplay().Shown_Share(), symbol);
        return window;
    }
    // Quits (saving the settings) and starts the program again over the same folders.
    Frm_MAIN& restarted() {
        boxes->answers = {platform::MsgAnswerYes};
        main().MENU_prog_quit->trigger();
        EXPECT_EQ(programEnds, 1);
        programEnds = 0;
        app.reset();
        testsupport::TestServices next = testsupport::makeTestServices();
        boxes = next.boxes;
        services = std::move(next);
        return started();
    }
    // A window of the program as the user opens it.
    struct Opener {
        const char* what;
        std::function<QWidget&()> open;
    };
    Opener realtimeBoard() {
        return {"realtime board", [this]() -> QWidget& {
                    app->main().CMD_REALTIME->click();
                    return app->realtime();
                }};
    }
    // Opens the window and lets the window manager frame it.
    static QWidget& openFramed(const Opener& opener) {
        QWidget& shown = opener.open();
        EXPECT_TRUE(framedAndSettled(shown)) << opener.what;
        return shown;
    }
    // Clicks a node of the portfolio tree (its path from the top), as the user does.
    static void clickInTree(Frm_MAIN& window, const QStringList& path) {
        ASSERT_TRUE(testsupport::clickTreeNode(window.TreeView_Portfolio, path)) << qPrintable(path.join("\\"));
    }
    static void expectWholeFrameOnTheScreen(const QWidget& window, const char* what) {
        EXPECT_TRUE(framed(window)) << what;
        const QRect frame = frameOf(window);
        EXPECT_TRUE(area().contains(frame))
            << what << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
};
