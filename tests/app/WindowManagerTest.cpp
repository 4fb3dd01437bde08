// The windows under a window manager, as a user's desktop has them: frames with title bars,
// bands of windows kept on top, focus. CTest runs these cases on a virtual screen of
// 1366 x 768 pixels with openbox (scripts/under-window-manager.sh); elsewhere (the
// offscreen platform has no window manager) they are skipped.
//   - every window opens with its whole frame on the screen (the chart and indicator
//     windows at the first start, the realtime board, the tile map, the single-share window);
//   - the chart and indicator windows come back where they were left, start after start,
//     and placed twice in a row (as at every start) they end where the second placement put
//     them, whatever earlier places the window manager still reports (offscreen,
//     ChartWindowsWithALateWindowManager plays such a manager);
//   - a window closed and opened again comes back where it was, not moved by its frame;
//   - a window asked elsewhere and back counts as placed whichever answers the toolkit drops,
//     and so does a window whose resize the window manager refuses or clamps, or that another
//     program moves back to a place the program had asked for before;
//   - a message box or a dialog comes above the chart windows and takes the focus, and a
//     start with a last share too short for the chart says so once;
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
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <optional>

#include "UnderWindowManager.h"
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
#include "support/TestSupport.h"

namespace {

// The two chart windows' places and sizes in pixels, as the settings hand them over (twips);
// the indicator window shares the chart window's left edge and width.
ChartWindowRects chartWindowRects(int left, int top, int width, int chartHeight, int indicatorTop,
                                  int indicatorHeight) {
    ChartWindowRects rects;
    rects.chartLeft = rects.indicatorLeft = platform::pixelsToTwips(left);
    rects.chartTop = platform::pixelsToTwips(top);
    rects.chartWidth = rects.indicatorWidth = platform::pixelsToTwips(width);
    rects.chartHeight = platform::pixelsToTwips(chartHeight);
    rects.indicatorTop = platform::pixelsToTwips(indicatorTop);
    rects.indicatorHeight = platform::pixelsToTwips(indicatorHeight);
    return rects;
}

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
    ASSERT_TRUE(waitFor([&] { return chartWindowsPlaced(); }));
    const QRect chart = frameOf(app->chart());
    const QRect indicator = frameOf(app->indikator());
    ASSERT_EQ(chart.topLeft(), QPoint(260, 170));
    ASSERT_EQ(indicator.topLeft(), QPoint(300, 480));
    for (int start = 1; start <= 3; ++start) {
        restarted();
        EXPECT_EQ(frameOf(app->chart()), chart) << "start " << start;
        // The indicator window takes the chart window's left edge and width.
        EXPECT_EQ(frameOf(app->indikator()), QRect(chart.left(), indicator.top(), chart.width(), indicator.height()))
            << "start " << start;
    }
}

// A window asked elsewhere and back where the window system showed it last, before the
// program took in the answers: the toolkit drops the first answer when the second is in
// already, and the second shows the window where it was last reported, so no event at all
// comes of the two. The window counts as placed once the window manager has answered.
TEST_F(UnderWindowManager, AWindowAskedBackWhereItWasCountsAsPlacedWhicheverAnswersTheToolkitDrops) {
    started();
    FRM_CHART& chart = app->chart();
    const QRect before = frameOf(chart);
    for (int round = 1; round <= 5; ++round) {
        platform::moveFrame(&chart, before.topLeft() + QPoint(40, 30));
        platform::moveFrame(&chart, before.topLeft());
        // The answers come in while the program is busy.
        QThread::msleep(300);
        ASSERT_TRUE(windowManagerCaughtUp()) << "round " << round;
        EXPECT_FALSE(platform::placementPending(&chart)) << "round " << round;
        EXPECT_EQ(frameOf(chart), before) << "round " << round;
    }
}

// A window manager may refuse a resize (a least size of its own) or clamp it: it keeps the
// window as it was, or gives it its least size, and the toolkit makes no event of an answer
// equal to the last report it delivered. Asked twice for a size below the least one, the
// second answer equals the first. The window counts as placed where the manager keeps it.
TEST_F(UnderWindowManager, AResizeTheWindowManagerRefusesOrClampsCountsAsPlacedWhereItKeepsTheWindow) {
    started();
    FRM_CHART& chart = app->chart();
    QWindow* native = chart.windowHandle();
    const QSize shown = platform::placedSize(&chart);
    const QSize small = shown - QSize(300, 200);
    const auto placedAt = [&](const QSize& size) -> ::testing::AssertionResult {
        if (!waitFor([&] { return !platform::placementPending(&chart); }))
            return ::testing::AssertionFailure() << "the placement stays pending";
        if (!windowManagerCaughtUp()) return ::testing::AssertionFailure() << "the window manager does not answer";
        // As the window system shows it and as the program counts it placed.
        const QSize sizes[] = {native->geometry().size(), platform::placedSize(&chart),
                               frameOf(chart).size().shrunkBy(native->frameMargins())};
        for (const QSize& seen : sizes)
            if (seen != size)
                return ::testing::AssertionFailure()
                       << "shown " << sizes[0].width() << "x" << sizes[0].height() << ", placed " << sizes[1].width()
                       << "x" << sizes[1].height() << ", its frame's inside " << sizes[2].width() << "x"
                       << sizes[2].height();
        return ::testing::AssertionSuccess();
    };
    // The manager's least size (in the size hints, not the widget's own least size, which
    // would keep the program from asking) is the window's size: it refuses.
    native->setMinimumSize(shown);
    chart.resize(small);
    EXPECT_TRUE(placedAt(shown)) << "refused";
    // A least size between: it clamps, then again after a resize back.
    const QSize least = shown - QSize(100, 80);
    native->setMinimumSize(least);
    for (int round = 1; round <= 4; ++round) {
        chart.resize(shown);
        chart.resize(small);
        // The answers come in while the program is busy.
        if (round > 1) QThread::msleep(300);
        EXPECT_TRUE(placedAt(least)) << "clamped, round " << round;
    }
}

// Another program (or the user) moves the window back to a place the program asked for
// before, once the window manager has answered every request: that is where the window is,
// no late answer to the program's own request.
TEST_F(UnderWindowManager, AWindowAnotherProgramMovesBackToAnEarlierPlaceCountsAsPlacedThere) {
    started();
    FRM_CHART& chart = app->chart();
    const QPoint first(240, 110), second(300, 150);
    platform::moveFrame(&chart, first);
    ASSERT_TRUE(waitFor([&] { return chartWindowsPlaced(); }));
    const QPoint firstInside = chart.windowHandle()->geometry().topLeft();
    platform::moveFrame(&chart, second);
    ASSERT_TRUE(waitFor([&] { return chartWindowsPlaced(); }));
    ASSERT_EQ(frameOf(chart).topLeft(), second);
    ASSERT_TRUE(movedByAnotherProgram(chart, firstInside));
    const auto there = [&] { return frameOf(chart).topLeft() == first; };
    ASSERT_TRUE(waitFor(there)) << frameOf(chart).x() << "," << frameOf(chart).y();
    ASSERT_TRUE(windowManagerCaughtUp());
    EXPECT_FALSE(platform::placementPending(&chart));
    EXPECT_EQ(platform::placedFramePosition(&chart), first);
}

// At a start the chart windows are placed twice in a row: before the window manager framed
// them, and again with the frames known. Its reports come late and out of turn: it may
// report the first places and sizes after the program asked for the second. The chart
// window's layout, which gives the indicator window the chart window's left edge and width
// at each size, keeps the indicator window's place and height from the second placement (it
// came back a title bar higher, or at the height it was shown with). Here both placements go
// out before any answer is read; whether the first answers are seen depends on how soon the
// manager sends the later ones (the toolkit drops a report when a later one for the window
// is already in), so a few rounds are placed. ChartWindowsWithALateWindowManager plays the
// late reports offscreen, every time alike.
TEST_F(UnderWindowManager, TheChartWindowsPlacedTwiceInARowEndWhereTheSecondPlacementPutThem) {
    started();
    FRM_CHART& chart = app->chart();
    Frm_INDIKATOR& indikator = app->indikator();
    const struct {
        ChartWindowRects first, second;
    } rounds[] = {
        {chartWindowRects(200, 100, 760, 360, 520, 150), chartWindowRects(240, 120, 820, 380, 560, 170)},
        {chartWindowRects(300, 80, 700, 400, 540, 180), chartWindowRects(220, 140, 860, 340, 500, 160)},
        {chartWindowRects(260, 60, 840, 420, 520, 200), chartWindowRects(280, 90, 780, 370, 510, 190)},
        {chartWindowRects(240, 150, 720, 300, 480, 140), chartWindowRects(200, 110, 800, 390, 560, 175)},
    };
    ShareDisplay& display = app->shareDisplay();
    for (const auto& round : rounds) {
        display.beginLayout();
        chart.Set_Window_Rects(round.first);
        chart.Set_Window_Rects(round.second);
        display.endLayout();
        ASSERT_TRUE(waitFor([&] { return chartWindowsPlaced(); }));
        const QRect placed(
            platform::twipsToPixels(round.second.chartLeft), platform::twipsToPixels(round.second.indicatorTop),
            platform::twipsToPixels(round.second.chartWidth), platform::twipsToPixels(round.second.indicatorHeight));
        const QMargins margins = indikator.windowHandle()->frameMargins();
        EXPECT_EQ(frameOf(indikator), QRect(placed.topLeft(), placed.size().grownBy(margins)));
        EXPECT_EQ(frameOf(chart).topLeft(), QPoint(placed.left(), platform::twipsToPixels(round.second.chartTop)));
        // The program reads them where the window system shows them.
        EXPECT_EQ(indikator.pos(), placed.topLeft());
        EXPECT_EQ(indikator.size(), placed.size());
    }
}

// A window manager's reports come late: after the program has asked for another place it
// may still report a window where it stood before (at a start the chart windows are placed
// twice, before they are framed and again once the frames are known). Offscreen the test
// plays such a manager: it reports the indicator window where it stood and the chart window
// at the first of two placements, then answers the chart window's last request. The chart
// window's layout, run at each size reported, gives the indicator window the chart window's
// left edge and width; the indicator window keeps the place and height of the program's
// last placement.
struct ChartWindowsWithALateWindowManager : ::testing::Test, ProgramFixture {};

TEST_F(ChartWindowsWithALateWindowManager, TheIndicatorWindowKeepsItsPlaceWhenTheWindowManagerReportsAnEarlierOne) {
    ASSERT_TRUE(main().Form_Load());
    QApplication::processEvents();
    FRM_CHART& chart = app->chart();
    Frm_INDIKATOR& indikator = app->indikator();
    const QRect indicatorBefore = indikator.windowHandle()->geometry();
    ShareDisplay& display = app->shareDisplay();
    display.beginLayout();
    chart.Set_Window_Rects(chartWindowRects(10, 20, 700, 300, 360, 120));
    const QRect chartFirst = chart.windowHandle()->geometry();
    chart.Set_Window_Rects(chartWindowRects(30, 40, 740, 320, 400, 150));
    const QRect chartSecond = chart.windowHandle()->geometry();
    display.endLayout();
    ASSERT_NE(chartFirst.size(), chartSecond.size());

    indikator.windowHandle()->setGeometry(indicatorBefore);
    chart.windowHandle()->setGeometry(chartFirst);
    QApplication::processEvents();
    chart.windowHandle()->setGeometry(chartSecond);
    QApplication::processEvents();

    EXPECT_EQ(chart.pos(), QPoint(30, 40));
    EXPECT_EQ(chart.size(), QSize(740, 320));
    // Asked for there last, where the window system shows it once it has answered.
    EXPECT_EQ(indikator.pos(), QPoint(30, 400));
    EXPECT_EQ(indikator.size(), QSize(740, 150));
    EXPECT_EQ(indikator.windowHandle()->geometry().size(), QSize(740, 150));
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
            ASSERT_TRUE(windowManagerCaughtUp()) << w.what;
            shown = &openFramed(w);
            EXPECT_EQ(frameOf(*shown).topLeft(), first.topLeft()) << w.what << ", opening " << opening;
            EXPECT_EQ(frameOf(*shown).size(), first.size()) << w.what << ", opening " << opening;
            expectWholeFrameOnTheScreen(*shown, w.what);
        }
        screenPicture(QStringLiteral("%1_opened_again").arg(QString::fromLatin1(w.what).replace(' ', '_')));
        shown->close();
        ASSERT_TRUE(waitFor([&] { return !shown->isVisible(); })) << w.what;
        ASSERT_TRUE(windowManagerCaughtUp()) << w.what;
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
    ASSERT_TRUE(waitFor([&] { return chartWindowsPlaced(); }));
    ASSERT_TRUE(windowManagerCaughtUp());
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
        EXPECT_TRUE(box.frame.intersects(frameOf(app->chart())) || box.frame.intersects(frameOf(app->indikator())))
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

// A start whose last share has too few days for the chart: the window manager frames the
// chart windows while the box says so, the program places them anew with their frames and
// draws the share again once the box is answered; it is refused again, without a second box.
TEST_F(UnderWindowManager, AStartWithALastShareTooShortForTheChartSaysSoOnce) {
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/Kurse/SHORT.csv", testsupport::priceFileOf(150));
    context().store.setValue("Portfolio", "Portfolio_Last_Stock_Show", "SHORT");
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    ASSERT_TRUE(waitFor([&] { return chartWindowsPlaced(); }));
    ASSERT_TRUE(windowManagerCaughtUp());
    QApplication::processEvents();
    QStringList titles;
    for (const SeenBox& box : seen.seen) titles << box.title;
    EXPECT_EQ(titles.join(" | ").toStdString(), context().texts.Msg_Not_Enough_Stockquotes_Header.toStdString());
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "");
    EXPECT_EQ(window.Label_AktienSymbol->text(), "SHORT");
}

TEST_F(UnderWindowManager, TheDashboardFromTheMenuStaysAboveTheMainWindow) {
    Frm_MAIN& window = started();
    window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    Frm_INDICATOR_DASHBOARD& dashboard = app->dashboard();
    ASSERT_TRUE(waitFor([&] { return framed(dashboard); }));
    EXPECT_TRUE(waitFor([&] { return seenOnScreen(dashboard) > 0.9; })) << seenOnScreen(dashboard);
    // A click into the main window (its tree) makes it the active window.
    QWidget* tree = window.TreeView_Portfolio->viewport();
    QTest::mouseClick(tree, Qt::LeftButton, Qt::NoModifier, QPoint(tree->width() / 2, tree->height() - 5));
    window.activateWindow();
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
    // The window manager has stacked the windows for the click and the activation.
    ASSERT_TRUE(windowManagerCaughtUp());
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
