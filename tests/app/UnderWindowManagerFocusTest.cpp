// The focus under a window manager, where the user looks: a window the user opens from a
// menu or a picture of the main window gets it (Enter presses the about box's OK), a window
// the program brings up again for another share leaves it where it is, the main menu's
// shortcuts work while a chart or indicator window has it, and a window the window manager
// iconified comes back where it was, with the focus, when its opener is used.
#include <QAction>
#include <QTreeWidget>

#include "UnderWindowManager.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_MONTH.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "shell/LanguageTexts.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/PictureCommand.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

namespace {

bool activeWithFocus(const QWidget& window) {
    return QApplication::activeWindow() == &window && QApplication::focusWidget() &&
           QApplication::focusWidget()->window() == &window;
}

// Makes the window the active one, as a click on its title bar does.
void activate(QWidget& window) {
    window.raise();
    window.activateWindow();
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; })) << qPrintable(window.objectName());
}

}  // namespace

TEST_F(UnderWindowManager, AWindowTheUserOpensTakesTheFocus) {
    Frm_MAIN& window = started();
    activate(window);

    // The about box from the menu: Enter presses its OK.
    window.MENU_About->trigger();
    Frm_PRGINFO& about = app->prgInfo();
    ASSERT_TRUE(waitFor([&] { return framed(about) && activeWithFocus(about); }));
    screenPicture("about_box_with_the_focus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return !about.isVisible(); }));

    // The depot list from its picture in the function bar.
    activate(window);
    QTest::mouseClick(window.IMG_DEPOT, Qt::LeftButton);
    Frm_DEPOT_LISTE& depot = app->depotListe();
    EXPECT_TRUE(waitFor([&] { return framed(depot) && activeWithFocus(depot); }));
    screenPicture("depot_list_with_the_focus");
    depot.close();
}

TEST_F(UnderWindowManager, TheMenuShortcutsWorkFromTheChartWindows) {
    started();
    // Strg+Q in the chart window asks whether to end the program (No: it goes on).
    activate(app->chart());
    boxes->answers = {platform::MsgAnswerNo};
    const std::size_t before = boxes->boxes.size();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &app->chart(), Qt::Key_Q,
                    Qt::ControlModifier);
    ASSERT_EQ(boxes->boxes.size(), before + 1);
    EXPECT_EQ(boxes->boxes.back().title, app->texts.Msg_Program_End_Header);
    EXPECT_EQ(programEnds, 0);

    // Strg+E in the indicator window opens the settings.
    activate(app->indikator());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &app->indikator(), Qt::Key_E,
                    Qt::ControlModifier);
    EXPECT_TRUE(app->hasSettingsDialog() && app->settingsDialog().isVisible());
}

TEST_F(UnderWindowManager, AMinimisedWindowComesBackWithTheFocusWhenItsOpenerIsUsed) {
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "MSFT\r\nNVDA\r\n");
    Frm_MAIN& window = started();
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    clickInTree(window, {"^_MEINE_FAVORITEN", "NVDA"});
    const Opener simulation{"trading-system window", [&]() -> QWidget& {
                                QTest::mouseClick(window.IMG_SIMULATION, Qt::LeftButton);
                                return app->simulation();
                            }};
    QWidget& opened = openFramed(simulation);
    ASSERT_TRUE(waitFor([&] { return !platform::placementPending(&opened) && activeWithFocus(opened); }));
    const QRect frame = frameOf(opened);

    // The window manager iconifies it (a WM_CHANGE_STATE request, as for its title bar's
    // button): it leaves the screen, and the user works in the main window.
    opened.windowHandle()->showMinimized();
    ASSERT_TRUE(waitFor([&] { return opened.isMinimized() && !opened.windowHandle()->isExposed(); }));
    activate(window);
    screenPicture("trading_system_window_minimised");

    // "Simulation" again: the manager shows it where it was, in front, with the focus.
    simulation.open();
    EXPECT_TRUE(waitFor([&] { return framed(opened) && !opened.isMinimized() && activeWithFocus(opened); }))
        << "minimised: " << opened.isMinimized() << ", exposed: " << opened.windowHandle()->isExposed();
    EXPECT_TRUE(waitFor([&] { return frameOf(opened) == frame; })) << "at " << ::testing::PrintToString(frameOf(opened));
    EXPECT_TRUE(waitFor([&] { return seenOnScreen(opened) > 0.9; })) << seenOnScreen(opened);
    screenPicture("trading_system_window_back_with_the_focus");

    // The chart window, kept above without the focus, comes back for a share chosen in the
    // tree, and the tree keeps the keys.
    FRM_CHART& chart = app->chart();
    const QRect chartFrame = frameOf(chart);
    chart.windowHandle()->showMinimized();
    ASSERT_TRUE(waitFor([&] { return chart.isMinimized() && !chart.windowHandle()->isExposed(); }));
    activate(window);
    clickInTree(window, {"^_MEINE_FAVORITEN", "MSFT"});
    EXPECT_TRUE(waitFor([&] { return framed(chart) && !chart.isMinimized() && frameOf(chart) == chartFrame; }))
        << "at " << ::testing::PrintToString(frameOf(chart));
    // Whatever the window manager does with the chart window shown again is done.
    ASSERT_TRUE(windowManagerCaughtUp());
    EXPECT_EQ(QApplication::activeWindow(), &window)
        << qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none");
    EXPECT_EQ(QApplication::focusWidget(), window.TreeView_Portfolio)
        << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none");
    screenPicture("chart_window_back_for_a_share");
}
