// The focus under a window manager, where the user looks: a window the user opens from a
// menu or a picture of the main window gets it (Enter presses the about box's OK), a window
// the program brings up again for another share leaves it where it is, and the main menu's
// shortcuts work while a chart or indicator window has it.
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
