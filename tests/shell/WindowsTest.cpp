/*
 * Checks window behaviour under a running Qt application: the status window's controls and
 * progress, the main window's start-up caption and restored share, and Show_Form_Topmost raising a
 * window without activating it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "app/AppContext.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_STATUS.h"
#include "support/TestSupport.h"

TEST(Frm_STATUS, HasItsControlsAndShowsProgress) {
    Frm_STATUS status;
    EXPECT_EQ(status.windowTitle(), "Status");
    EXPECT_EQ(status.size(), QSize(324, 96));
    ASSERT_NE(status.findChild<QProgressBar*>("ProgressBar1"), nullptr);
    ASSERT_NE(status.findChild<QLabel*>("Label_Statustext"), nullptr);
    // One call sets the bar's maximum and value and replaces the "Status" title with the given
    // text.
    status.Show_Progress(11, 4, "Analyse RSI 40 / 250");
    EXPECT_EQ(status.ProgressBar1->maximum(), 11);
    EXPECT_EQ(status.ProgressBar1->value(), 4);
    EXPECT_EQ(status.windowTitle(), "Analyse RSI 40 / 250");
}

TEST(Frm_MAIN, StartsWithItsCaptionAndTheSavedSelection) {
    testsupport::TempProgramFolder folder;
    auto services = testsupport::makeTestServices();
    AppContext app(std::move(services.services), folder.programPath(), folder.configPath());
    // Saved before app.main() builds the window, so Form_Load reads this share back into the
    // symbol label.
    app.settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    Frm_MAIN& main = app.main();
    ASSERT_TRUE(main.Form_Load());
    EXPECT_EQ(main.windowTitle(), "KORVALIN-VESKA Version 1.2.695");
    EXPECT_EQ(main.Label_AktienSymbol->text(), "MSFT");
}

TEST(Show_Form_Topmost, ShowsAHiddenWindowInPlaceWithoutTakingTheFocus) {
    QWidget focused;
    focused.show();
    focused.activateWindow();
    QWidget form;
    form.setGeometry(120, 80, 300, 200);
    // The second argument 1 turns the stay-on-top flag on and 0 turns it off; the geometry is kept
    // both ways.
    Show_Form_Topmost(&form, 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.geometry(), QRect(120, 80, 300, 200));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.testAttribute(Qt::WA_ShowWithoutActivating));
    // The window shown earlier keeps the focus.
    EXPECT_NE(QApplication::activeWindow(), &form);
    Show_Form_Topmost(&form, 0);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.geometry(), QRect(120, 80, 300, 200));
}
