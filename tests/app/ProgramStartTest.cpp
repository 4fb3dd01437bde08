// The whole program starts: its caption and the stored selection.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/AppContext.h"
#include "shell/gui/Frm_MAIN.h"
#include "support/TestSupport.h"

TEST(Frm_MAIN, StartsWithItsCaptionAndTheSavedSelection) {
    testsupport::TempProgramFolder folder;
    auto services = testsupport::makeTestServices();
    AppContext app(std::move(services.services), folder.programPath(), folder.configPath());
    // Stored before the main window is made and loaded, so that Form_Load finds MSFT as the last
    // share shown.
    app.settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    Frm_MAIN& main = app.main();
    // ASSERT stops the test here if loading fails, since the caption and label checks below depend
    // on it.
    ASSERT_TRUE(main.Form_Load());
    EXPECT_EQ(main.windowTitle(), "KORVALIN-VESKA Version 1.2.695");
    EXPECT_EQ(main.Label_AktienSymbol->text(), "MSFT");
}
