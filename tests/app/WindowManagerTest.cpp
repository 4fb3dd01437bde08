// The windows under a window manager, as a user's desktop has them: frames with title bars,
// bands of windows kept on top, focus. CTest runs these cases on a virtual screen of
// 1366 x 768 pixels with openbox (scripts/under-window-manager.sh); elsewhere (the
// offscreen platform has no window manager) they are skipped.
//   - every window opens with its whole frame on the screen (the chart and indicator
//     windows at the first start, the realtime board, the tile map, the single-share window);
//   - the chart and indicator windows come back where they were left, start after start;
//   - a window closed and opened again comes back where it was, not moved by its frame;
//   - a message box or a dialog comes above the chart windows and takes the focus;
//   - the dashboard opened from the menu stays above the main window, and the menu entry
//     brings it back to the front with the values of the share shown now.
// With KV_SCREENSHOT_DIR set the screen is saved as a picture at each of these moments.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <optional>

#include "ProgramFixture.h"
#include "analyses/DashboardTable.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "app/PortfolioWindows.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/WindowPlacement.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& point, std::ostream* os) { *os << '(' << point.x() << ", " << point.y() << ')'; }
inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << 'x' << size.height(); }
inline void PrintTo(const QRect& rect, std::ostream* os) {
    PrintTo(rect.topLeft(), os);
    *os << ' ';
    PrintTo(rect.size(), os);
}

namespace {

bool underWindowManager() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("KV_WINDOW_MANAGER");
}

// Lets the window manager and the windows do their work until the condition holds.
bool waitFor(const std::function<bool()>& condition, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(20);
    }
    return true;
}

// On the screen with the frame the window manager gave it.
bool framed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed() && !handle->frameMargins().isNull();
}

// The frame as the window system has it (the widget's own idea of its frame can lag behind).
QRect frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// How much of the window the screen shows (0 to 1): its pixels on the screen compared with
// the window's own drawing. A window covered by another one shows little of itself.
double seenOnScreen(QWidget& window) {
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

void screenPicture(const QString& name) {
    const QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + name + ".png");
}

// What a box or dialog looked like while it was up.
struct SeenBox {
    QString title;
    QRect frame;
    double seen = 0;
    bool active = false;
    bool hasFocus = false;
};

// Looks at the modal box or dialog once it is up and framed, then answers it (No where
// there is a No, else Escape).
SeenBox lookAtTheModalWindow(const QString& picture) {
    SeenBox seen;
    QWidget* modal = nullptr;
    if (!waitFor([&] {
            modal = QApplication::activeModalWidget();
            return modal && framed(*modal) && QApplication::activeWindow() == modal;
        }))
        modal = QApplication::activeModalWidget();
    if (!modal) return seen;
    QTest::qWait(200);
    seen.title = modal->windowTitle();
    seen.frame = frameOf(*modal);
    seen.seen = seenOnScreen(*modal);
    seen.active = QApplication::activeWindow() == modal;
    seen.hasFocus = QApplication::focusWidget() && QApplication::focusWidget()->window() == modal;
    screenPicture(picture);
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->button(QMessageBox::No))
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
        QTimer::singleShot(0, [this, picture] { seen.push_back(lookAtTheModalWindow(picture)); });
        return real_.show(title, prompt, style);
    }
    std::vector<SeenBox> seen;

private:
    platform::QtMessageBoxBackend real_;
};

struct UnderWindowManager : ::testing::Test, ProgramFixture {
    void SetUp() override {
        if (!underWindowManager()) GTEST_SKIP() << "needs a window manager (scripts/under-window-manager.sh)";
    }
    // The program started as a user starts it, its chart and indicator windows framed.
    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        EXPECT_TRUE(waitFor([&] { return framed(app->chart()) && framed(app->indikator()); }));
        QTest::qWait(300);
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
        EXPECT_TRUE(waitFor([&] { return framed(shown); })) << opener.what;
        QTest::qWait(300);
        return shown;
    }
    static void expectWholeFrameOnTheScreen(const QWidget& window, const char* what) {
        EXPECT_TRUE(framed(window)) << what;
        const QRect frame = frameOf(window);
        EXPECT_TRUE(area().contains(frame))
            << what << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
};

}  // namespace

TEST_F(UnderWindowManager, EveryWindowOpensWithItsWholeFrameOnTheScreen) {
    Frm_MAIN& window = started();
    screenPicture("start");
    // At the first start the designed places: the indicator window below the chart window
    // would reach below a screen of 768 pixels.
    expectWholeFrameOnTheScreen(app->chart(), "chart window");
    expectWholeFrameOnTheScreen(app->indikator(), "indicator window");

    // Windows without a place of their own: not over the main window's menu, the title bar
    // and close box on the screen.
    const int menuBottom = window.menuBar()->mapToGlobal(QPoint(0, window.menuBar()->height())).y();
    const Opener opened[] = {
        realtimeBoard(),
        {"tile map",
         [&]() -> QWidget& {
             window.CMD_Portfolio_HeatMap->click();
             return app->portfolioHeatmap();
         }},
        {"single-share window",
         [&]() -> QWidget& {
             window.Label_AktienSymbol->setText("SAP.DE");
             app->chart().CMD_Realtime->click();
             return app->rtSingleStock();
         }},
    };
    for (const Opener& w : opened) {
        QWidget& shown = openFramed(w);
        screenPicture(QString::fromLatin1(w.what).replace(' ', '_'));
        expectWholeFrameOnTheScreen(shown, w.what);
        EXPECT_GE(frameOf(shown).top(), menuBottom) << w.what;
        EXPECT_GT(seenOnScreen(shown), 0.9) << w.what;
        shown.close();
    }
}

TEST_F(UnderWindowManager, TheChartWindowsComeBackWhereTheyWereLeft) {
    started();
    // The user puts them elsewhere.
    platform::moveFrame(&app->chart(), {260, 170});
    platform::moveFrame(&app->indikator(), {300, 480});
    ASSERT_TRUE(waitFor([&] {
        return frameOf(app->chart()).topLeft() == QPoint(260, 170) &&
               frameOf(app->indikator()).topLeft() == QPoint(300, 480);
    }));
    const QRect chart = frameOf(app->chart());
    const QRect indicator = frameOf(app->indikator());
    for (int start = 1; start <= 3; ++start) {
        restarted();
        EXPECT_EQ(frameOf(app->chart()), chart) << "start " << start;
        // The indicator window takes the chart window's left edge and width.
        EXPECT_EQ(frameOf(app->indikator()),
                  QRect(chart.left(), indicator.top(), chart.width(), indicator.height()))
            << "start " << start;
    }
}

TEST_F(UnderWindowManager, AWindowClosedAndOpenedAgainComesBackToTheSamePlace) {
    // Windows kept while closed (the month view beside the chart window, the daily values
    // below it) and windows made anew at each opening (the realtime board in the middle,
    // the dashboard beside the chart window) come to the same place at every opening: none
    // creeps by its title bar from one opening to the next.
    Frm_MAIN& window = started();
    window.Label_AktienSymbol->setText("NVDA");
    app->shareDisplay().Show_Stock("NVDA");
    const Opener windows[] = {
        {"month view",
         [&]() -> QWidget& {
             app->chart().CMD_MONTHVIEW->click();
             return app->month();
         }},
        {"daily values",
         [&]() -> QWidget& {
             app->chart().CMD_Tageskurse->click();
             return app->werte();
         }},
        realtimeBoard(),
        {"dashboard",
         [&]() -> QWidget& {
             window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
             return app->dashboard();
         }},
    };
    for (const Opener& w : windows) {
        QWidget* shown = &openFramed(w);
        const QRect first = frameOf(*shown);
        expectWholeFrameOnTheScreen(*shown, w.what);
        for (int opening = 2; opening <= 4; ++opening) {
            shown->close();
            ASSERT_TRUE(waitFor([&] { return !shown->isVisible(); })) << w.what;
            QTest::qWait(200);
            shown = &openFramed(w);
            EXPECT_EQ(frameOf(*shown).topLeft(), first.topLeft()) << w.what << ", opening " << opening;
            EXPECT_EQ(frameOf(*shown).size(), first.size()) << w.what << ", opening " << opening;
            expectWholeFrameOnTheScreen(*shown, w.what);
        }
        screenPicture(QStringLiteral("%1_opened_again").arg(QString::fromLatin1(w.what).replace(' ', '_')));
        shown->close();
        QTest::qWait(200);
    }
}

TEST_F(UnderWindowManager, BoxesAndDialogsComeAboveTheChartWindowsWithTheFocus) {
    auto watched = std::make_unique<WatchedBoxes>();
    WatchedBoxes& seen = *watched;
    services.services.messageBoxes = std::move(watched);
    // The first start's question whether to download the prices.
    context().store.setValue("_Programm", "Stocks_initial_Update", "No");
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    ASSERT_TRUE(waitFor([&] { return framed(app->chart()) && framed(app->indikator()); }));
    QTest::qWait(300);
    // A box of a command while the chart windows are up.
    app->msg.Show(QStringLiteral("Fundamentaldaten"), QStringLiteral("Die Fundamentaldaten der Aktie"),
                  platform::MsgStyleInformation);
    QStringList titles;
    for (const SeenBox& box : seen.seen) titles << box.title;
    // The question, the note on the No, the command's box.
    ASSERT_EQ(seen.seen.size(), 3u) << titles.join(" | ").toStdString();
    for (const SeenBox& box : seen.seen) {
        EXPECT_GT(box.seen, 0.95) << box.title.toStdString();
        EXPECT_TRUE(box.active) << box.title.toStdString();
        EXPECT_TRUE(box.hasFocus) << box.title.toStdString();
        EXPECT_TRUE(box.frame.intersects(frameOf(app->chart())) ||
                    box.frame.intersects(frameOf(app->indikator())))
            << box.title.toStdString();
    }

    // A dialog of a window in the normal band (the main window), over the chart window.
    SeenBox dialog;
    QTimer::singleShot(0, [&] { dialog = lookAtTheModalWindow(QStringLiteral("input_dialog_over_the_chart")); });
    QInputDialog::getText(&window, QStringLiteral("Portfolio umbenennen"), QStringLiteral("Neuer Name:"));
    EXPECT_GT(dialog.seen, 0.95);
    EXPECT_TRUE(dialog.active);
    EXPECT_TRUE(dialog.hasFocus);
}

TEST_F(UnderWindowManager, TheDashboardFromTheMenuStaysAboveTheMainWindow) {
    Frm_MAIN& window = started();
    window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    Frm_INDICATOR_DASHBOARD& dashboard = app->dashboard();
    ASSERT_TRUE(waitFor([&] { return framed(dashboard); }));
    QTest::qWait(300);
    EXPECT_GT(seenOnScreen(dashboard), 0.9);
    // A click into the main window (its tree) makes it the active window.
    QWidget* tree = window.TreeView_Portfolio->viewport();
    QTest::mouseClick(tree, Qt::LeftButton, Qt::NoModifier, QPoint(tree->width() / 2, tree->height() - 5));
    window.activateWindow();
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
    QTest::qWait(300);
    screenPicture("dashboard_after_a_click_into_the_main_window");
    EXPECT_GT(seenOnScreen(dashboard), 0.9);
}

TEST_F(UnderWindowManager, TheDashboardsMenuEntryBringsItBackWithCurrentValues) {
    Frm_MAIN& window = started();
    app->store.setValue("DASHBOARD", "REG_OSZILLATOR_01_FLAG", "1");
    app->store.setValue("DASHBOARD", "REG_OSZILLATOR_01_INDI", "RSI");
    const auto showShare = [&](const QString& symbol) {
        window.Label_AktienSymbol->setText(symbol);
        app->shareDisplay().Show_Stock(symbol);
    };
    const auto rsi = [&] {
        return analyses::Dashboard_Slot(app->engine, analyses::DashboardGroup::Oszillator, QStringLiteral("RSI")).label;
    };
    showShare("NVDA");
    window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    Frm_INDICATOR_DASHBOARD& dashboard = app->dashboard();
    ASSERT_TRUE(waitFor([&] { return framed(dashboard); }));
    const QString nvda = dashboard.Label_Oszillator_Last[0]->text();
    ASSERT_EQ(nvda, rsi());
    ASSERT_TRUE(frameOf(dashboard).intersects(frameOf(app->chart())));
    // The user works in the chart window, which comes to the front over the dashboard, and
    // looks at another share.
    app->chart().raise();
    app->chart().activateWindow();
    ASSERT_TRUE(waitFor([&] { return seenOnScreen(dashboard) < 0.9; }));
    showShare("XOM");
    ASSERT_NE(rsi(), nvda);
    window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    EXPECT_EQ(&app->dashboard(), &dashboard);
    EXPECT_TRUE(waitFor([&] { return seenOnScreen(dashboard) > 0.9; }));
    screenPicture("dashboard_brought_back_by_the_menu");
    EXPECT_EQ(dashboard.Label_Oszillator_Last[0]->text(), rsi());
}
