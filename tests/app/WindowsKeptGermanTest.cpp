// The windows that have no section in the language files keep their German texts in every
// language, by design (src/localisation/README.md, the project README): with English chosen,
// the position-sizing window and the correlations' result list are German while the windows
// that opened them are English.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "ProgramFixture.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/PictureCommand.h"

namespace {
struct WindowsKeptGerman : ::testing::Test, ProgramFixture {};
}  // namespace

TEST_F(WindowsKeptGerman, StayGermanInEnglishWhileTheWindowsWithASectionSwitch) {
    context().settings.Save_Setting("_Programm", "Sprache", "ENGLISH");
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(window.MENU_prog_quit->text(), "Exit program");
    window.Label_AktienSymbol->setText("IBM");
    app->shareDisplay().Show_Stock("IBM");

    QTest::mouseClick(window.IMG_POSITIONSIZING, Qt::LeftButton);
    EXPECT_EQ(app->posSize().windowTitle(), QString::fromUtf8("Positionsgrößenbestimmung"));

    app->chart().CMD_CORRELATION->click();
    ASSERT_TRUE(app->hasCorrAuswahl());
    Frm_CORR_Auswahl& dialog = app->corrAuswahl();
    EXPECT_EQ(dialog.windowTitle(), "Correlation (finding similarities) of stocks or indicators");
    dialog.Option_CORR_2DIM_INDIKATOREN->click();
    dialog.CMD_CORR_AUSFÜHREN->click();
    ASSERT_TRUE(app->hasFilterErgebnis());
    EXPECT_EQ(app->filterErgebnis().windowTitle(), "Ergebnisse der Korrelation");
}
