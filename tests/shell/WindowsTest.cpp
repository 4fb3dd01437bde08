#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "app/AppContext.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_STATUS.h"
#include "support/TestSupport.h"

TEST(Frm_STATUS, HasItsControlsAndShowsProgress) {
    Frm_STATUS status;
    EXPECT_EQ(status.windowTitle(), "Status");
    EXPECT_EQ(status.size(), QSize(324, 96));
    ASSERT_NE(status.findChild<QProgressBar*>("ProgressBar1"), nullptr);
    ASSERT_NE(status.findChild<QLabel*>("Label_Statustext"), nullptr);
    status.Show_Progress(11, 4, "Analyse RSI 40 / 250");
    EXPECT_EQ(status.ProgressBar1->maximum(), 11);
    EXPECT_EQ(status.ProgressBar1->value(), 4);
    EXPECT_EQ(status.windowTitle(), "Analyse RSI 40 / 250");
}

TEST(Frm_MAIN, StartsWithItsCaptionAndTheSavedSelection) {
    testsupport::TempProgramFolder folder;
    auto services = testsupport::makeTestServices();
    AppContext app(std::move(services.services), folder.programPath(), folder.configPath());
    app.settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    Frm_MAIN& main = app.main();
    ASSERT_TRUE(main.Form_Load());
    EXPECT_EQ(main.windowTitle(), "KORVALIN-VESKA Version 1.2.695");
    EXPECT_EQ(main.Label_AktienSymbol->text(), "MSFT");
}
