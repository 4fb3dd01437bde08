// The fees of a backtest in the whole program: what the user sets in the settings dialog is
// what the trading-system window shows and books, whatever window the program made before,
// unless the user typed another fee into the window since it was opened.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "HandFixtureShare.h"
#include "ProgramFixture.h"
#include "TreeNodes.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

namespace {

struct TradingFeesInProgramTest : ::testing::Test, ProgramFixture {
    TradingFeesInProgramTest() {
        // Long enough for the chart, so a click in the tree draws it.
        folder.writeFile("DATA/Kurse/FEES.csv", testsupport::handFixtureShare(1180));
        folder.writeFile("DATA/PORTFOLIOS/^FEES.List", "FEES\r\n");
        folder.writeFile("DATA/HANDELS_SIM/best_of/Two.SIM", testsupport::kHandFixtureSystem);
    }

    void start() { ASSERT_TRUE(main().Form_Load()); }

    // The user selects a box's text and types over it.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Einstellungen: the two fixed fees typed, then OK.
    void setFeesInTheSettings(const QString& buy, const QString& sell) {
        main().MENU_Programm_Einstellungen->trigger();
        Frm_SETTINGS& dialog = app->settingsDialog();
        ASSERT_TRUE(dialog.isVisible());
        retype(dialog.Text_GEBUEHR_KAUF_FIX, buy);
        retype(dialog.Text_GEBUEHR_VERKAUF_FIX, sell);
        dialog.CMD_CLOSE_SETTINGS->click();
        ASSERT_FALSE(app->hasSettingsDialog()) << "the dialog refused its OK";
    }
    // The main window's menu entry "Erstellen und Testen von Handelssystemen".
    Frm_SIMULATION& openTradingWindow() {
        main().MENU_ANALYSEN_TRADING_SYSTEMS->trigger();
        EXPECT_TRUE(app->simulation().isVisible());
        return app->simulation();
    }
    // A click on a node of the portfolio tree.
    void clickPortfolioTree(const QStringList& path) {
        QTreeWidgetItem* item = testsupport::treeNode(main().TreeView_Portfolio, path);
        ASSERT_NE(item, nullptr) << qPrintable(path.join("\\"));
        main().TreeView_Portfolio->setCurrentItem(item);
        emit main().TreeView_Portfolio->itemClicked(item, 0);
    }
    // A click on the system in the main window's trading-system tree: it runs in the
    // (hidden) trading-system window on the share shown.
    void clickTradingSystemTree() {
        main().commands.Fill_TreeView_HS();
        QTreeWidgetItem* item = testsupport::treeNode(main().TreeView_HS, {"best_of", "Two"});
        ASSERT_NE(item, nullptr);
        main().TreeView_HS->setCurrentItem(item);
        emit main().TreeView_HS->itemClicked(item, 0);
    }
    // The two-trade system typed into the window and run on the share shown; the fees
    // it booked (two buys, two sales) as the result tab shows them.
    QString runTwoTradeSystem(Frm_SIMULATION& w) {
        w.Combo_Kauf_Indikator[0]->setEditText("CLOSE");
        w.Combo_Kauf_Parameter[0]->setEditText("50");
        w.Combo_Verkauf_Indikator[0]->setEditText("CLOSE");
        w.Combo_Verkauf_Parameter[0]->setEditText("55");
        w.Check_SHOW_IN_CHART->setChecked(false);
        w.CMD_Start->click();
        EXPECT_EQ(w.Value_Label("Label_HS_Transaktionen_ALL")->text(), " 2 (100%)");
        return w.Value_Label("Label_HS_TRADE_FEES")->text();
    }
};

}  // namespace

// Kauf-Gebühr 3 in Einstellungen, the window opened and left with "Abbruch", a share
// drawn, then 7 in Einstellungen: the window opened again shows 7 and books 7 four times.
// Drawing the share made no window (one made then took the fees of that moment and kept
// them past the next OK).
TEST_F(TradingFeesInProgramTest, AWindowOpenedAfterCancelAShareDrawnAndNewFeesBooksTheNewFees) {
    start();
    setFeesInTheSettings("3", "3");
    Frm_SIMULATION& first = openTradingWindow();
    EXPECT_EQ(first.Text_HS_KAUFGebühr->text(), "3");
    first.CMD_Cancel->click();
    EXPECT_FALSE(app->hasSimulation());

    clickPortfolioTree({"^FEES", "FEES"});
    ASSERT_EQ(main().Label_AktienSymbol->text(), "FEES");
    ASSERT_EQ(app->prices.Days_Loaded, 1200);
    EXPECT_FALSE(app->hasSimulation()) << "drawing a share makes no trading-system window";

    setFeesInTheSettings("7", "7");
    Frm_SIMULATION& w = openTradingWindow();
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), "7");
    EXPECT_EQ(w.Text_HS_VERKAUFGebühr->text(), "7");
    // The window made now still tells the days of the share drawn before.
    EXPECT_EQ(w.Text_Analyse_Zeitraum->toolTip(), "Max Amount: 1200");
    EXPECT_EQ(runTwoTradeSystem(w), "28.00");
    EXPECT_TRUE(boxes->boxes.empty());
}

// A window that exists takes the fees at the settings dialog's OK: the hidden one the
// trading-system tree runs in and the open one. A fee typed into the open window is booked
// until the settings change or the window is opened anew; a share drawn leaves it.
TEST_F(TradingFeesInProgramTest, AnExistingWindowTakesTheFeesOfTheSettingsOkATypedFeeStaysUntilItIsOpenedAnew) {
    start();
    setFeesInTheSettings("3", "3");
    clickPortfolioTree({"^FEES", "FEES"});
    clickTradingSystemTree();
    ASSERT_TRUE(app->hasSimulation());
    Frm_SIMULATION& hidden = app->simulation();
    EXPECT_TRUE(hidden.isHidden());
    EXPECT_EQ(hidden.Value_Label("Label_HS_TRADE_FEES")->text(), "12.00");
    setFeesInTheSettings("7", "7");
    clickTradingSystemTree();
    EXPECT_EQ(hidden.Value_Label("Label_HS_TRADE_FEES")->text(), "28.00");

    // Opened, it shows the fees of the settings, whatever the hidden window held.
    hidden.Text_HS_KAUFGebühr->setText("8");
    Frm_SIMULATION& w = openTradingWindow();
    EXPECT_EQ(&w, &hidden);
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), "7");
    retype(w.Text_HS_KAUFGebühr, "9");
    clickPortfolioTree({"^FEES", "FEES"});
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), "9");
    EXPECT_EQ(runTwoTradeSystem(w), "32.00");  // 2 x 9 + 2 x 7
    // The menu used again only brings the open window to the front.
    EXPECT_EQ(&openTradingWindow(), &w);
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), "9");

    // Einstellungen' OK: the open window shows and books the fees set there.
    setFeesInTheSettings("4", "6");
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), "4");
    EXPECT_EQ(w.Text_HS_VERKAUFGebühr->text(), "6");
    EXPECT_EQ(runTwoTradeSystem(w), "20.00");

    // Typed again, then the window left and opened anew: the fees of the settings.
    retype(w.Text_HS_VERKAUFGebühr, "1");
    w.CMD_Cancel->click();
    Frm_SIMULATION& again = openTradingWindow();
    EXPECT_EQ(again.Text_HS_KAUFGebühr->text(), "4");
    EXPECT_EQ(again.Text_HS_VERKAUFGebühr->text(), "6");
    EXPECT_TRUE(boxes->boxes.empty());
}

// A broker that charges nothing: 0 typed in Einstellungen (the other box emptied) is stored
// as 0, shown as 0 at the next opening, whose OK stores 0 again, and no backtest books a fee.
// Where no fee was ever stored the dialog shows 5 and the window books 5 as well.
TEST_F(TradingFeesInProgramTest, AZeroFeeStaysZeroAndNoStoredFeeIsFiveEverywhere) {
    start();
    clickPortfolioTree({"^FEES", "FEES"});
    main().MENU_Programm_Einstellungen->trigger();
    EXPECT_EQ(app->settingsDialog().Text_GEBUEHR_KAUF_FIX->text(), "5");
    app->settingsDialog().close();
    Frm_SIMULATION& first = openTradingWindow();
    EXPECT_EQ(first.Text_HS_KAUFGebühr->text(), "5");
    EXPECT_EQ(first.Text_HS_VERKAUFGebühr->text(), "5");
    EXPECT_EQ(runTwoTradeSystem(first), "20.00");
    first.CMD_Cancel->click();

    setFeesInTheSettings("0", "");
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "0");
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Verkauf_FIX"), "0");
    // The next opening shows 0; its OK, for another change, keeps 0.
    main().MENU_Programm_Einstellungen->trigger();
    Frm_SETTINGS& dialog = app->settingsDialog();
    EXPECT_EQ(dialog.Text_GEBUEHR_KAUF_FIX->text(), "0");
    EXPECT_EQ(dialog.Text_GEBUEHR_VERKAUF_FIX->text(), "0");
    retype(dialog.TEXT_GD1_User, "21");
    dialog.CMD_CLOSE_SETTINGS->click();
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "0");
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Verkauf_FIX"), "0");

    Frm_SIMULATION& w = openTradingWindow();
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), "0");
    EXPECT_EQ(w.Text_HS_VERKAUFGebühr->text(), "0");
    EXPECT_EQ(runTwoTradeSystem(w), "0.00");
    EXPECT_TRUE(boxes->boxes.empty());
}
