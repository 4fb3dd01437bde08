// The portfolio windows in the whole program: start-up loads the selection hidden with its
// texts, the main window's portfolio commands open the selection and the table, the
// realtime, tile map and data check commands and the chart's realtime button open their
// windows. With KV_SCREENSHOT_DIR set (and a real display, e.g. under xvfb-run with
// QT_QPA_PLATFORM=xcb) every window is also saved as a picture there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "ProgramFixture.h"
#include "WindowPictures.h"
#include "app/PortfolioWindows.h"
#include "charts/gui/FRM_CHART.h"
#include "shell/gui/PictureCommand.h"
#include "platform/gui/Frm_STATUS.h"
#include "support/SelfClosingBoxes.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct PortfolioWindowsInProgramTest : ::testing::Test, ProgramFixture {
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};

    PortfolioWindowsInProgramTest() {
        service.pointSettingsAt(context().store);
        folder.writeFile("DATA/Kurse/AAPL.csv", testsupport::readTestData("DATA/Kurse/AAPL.csv"));
        folder.writeFile("DATA/Kurse/XOM.csv", testsupport::readTestData("DATA/Kurse/XOM.csv"));
    }
    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        return window;
    }
    AppContext::PortfolioWindows& windows() { return app->portfolioWindows(); }
    static void settle() { testsupport::settleWindows(); }
    void selectNode(Frm_MAIN& window, const QString& fullPath) {
        for (QTreeWidgetItemIterator node(window.TreeView_Portfolio); *node; ++node)
            if (Frm_MAIN::Node_Full_Path(*node) == fullPath) window.TreeView_Portfolio->setCurrentItem(*node);
    }
    static void screenshot(QWidget& window, const char* name) { testsupport::saveWindowPicture(window, name); }
};

}  // namespace

TEST_F(PortfolioWindowsInProgramTest, StartUpLoadsTheSelectionHiddenWithItsTexts) {
    started();
    ASSERT_TRUE(windows().auswahl);
    Frm_PORTFOLIO_AUSWAHL& selection = *windows().auswahl;
    EXPECT_FALSE(selection.isVisible());
    EXPECT_EQ(selection.windowTitle(), "Portfolio-Auswahl");
    EXPECT_EQ(selection.Combo_Index->count(), 1);  // ^_MEINE_FAVORITEN
    // A new language reaches the hidden window at once.
    app->texts.Load_Language("ENG");
    EXPECT_EQ(selection.windowTitle(), "Portfolio selection");
    EXPECT_EQ(selection.CMD_OK->text(), "Load portfolio");
}

TEST_F(PortfolioWindowsInProgramTest, EditingThePortfolioOpensTheSelection) {
    Frm_MAIN& window = started();
    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    window.MENU_PORTFOLIO_bearbeiten->trigger();
    Frm_PORTFOLIO_AUSWAHL& selection = app->portfolioAuswahl();
    EXPECT_TRUE(selection.isVisible());
    EXPECT_EQ(selection.Combo_Index->currentText(), "^_MEINE_FAVORITEN");
    EXPECT_EQ(selection.List_Stocks_of_Portfolio->count(), 2);
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), "2");

    // Cancel gives the window up; the next opening loads a new one.
    selection.CMD_CANCEL->click();
    settle();
    EXPECT_FALSE(windows().auswahl);
    window.MENU_PORTFOLIO_bearbeiten->trigger();
    EXPECT_TRUE(app->portfolioAuswahl().isVisible());
}

// "Portfolio bearbeiten": renaming ^TECH onto the name of an existing portfolio, with the
// program's real boxes. The question says that the existing list is replaced by the renamed
// one, and a Return answers its default, No: both lists stay. The fault: the question spoke
// of an empty portfolio, and Return (its default was Yes) replaced ^_MEINE_FAVORITEN's
// shares with ^TECH's.
TEST(PortfolioRenameInProgramTest, RenamingOntoAnExistingNameAsksWhatHappensAndReturnKeepsBothLists) {
    ProgramFixture program;
    auto ownBoxes = std::make_unique<testsupport::SelfClosingBoxes>();
    testsupport::SelfClosingBoxes& boxes = *ownBoxes;
    program.services.services.messageBoxes = std::move(ownBoxes);
    program.folder.writeFile("DATA/PORTFOLIOS/^TECH.List", "AAPL\r\nMSFT\r\nNVDA\r\n");
    const QByteArray favourites = program.folder.readFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List");
    Frm_MAIN& window = program.main();
    ASSERT_TRUE(window.Form_Load());
    window.Label_PortfolioName->setText("^TECH");
    window.MENU_PORTFOLIO_bearbeiten->trigger();
    Frm_PORTFOLIO_AUSWAHL& selection = program.app->portfolioAuswahl();
    ASSERT_EQ(selection.Combo_Index->currentText(), "^TECH");
    selection.inputBox = [](const QString&, const QString&) { return QStringLiteral("_meine_favoriten"); };

    boxes.boxes.clear();
    boxes.replies = {testsupport::SelfClosingBoxes::Reply::Return};
    selection.CMD_PORTFOLIO_RENAME->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Portfolio vorhanden");
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Es gibt bereits ein Portfolio mit dem Namen: ^_MEINE_FAVORITEN\r\n"
              "Wenn Sie fortfahren, wird es durch das umbenannte Portfolio ersetzt: ^TECH\r\n"
              "Möchten Sie fortfahren?");
    EXPECT_EQ(program.folder.readFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List"), favourites);
    EXPECT_EQ(program.folder.readFile("DATA/PORTFOLIOS/^TECH.List"), "AAPL\r\nMSFT\r\nNVDA\r\n");
    EXPECT_EQ(selection.Combo_Index->currentText(), "^TECH");

    // Yes replaces the list with the renamed one, as the question said.
    boxes.replies = {testsupport::SelfClosingBoxes::Reply::Yes};
    selection.CMD_PORTFOLIO_RENAME->click();
    EXPECT_EQ(program.folder.readFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List"), "AAPL\r\nMSFT\r\nNVDA\r\n");
    EXPECT_FALSE(QFile::exists(program.folder.programPath() + "/DATA/PORTFOLIOS/^TECH.List"));
    EXPECT_EQ(boxes.unanswerable, 0);
}

// A first start: no portfolio chosen yet, and the shipped empty list ".List" (the template
// of new portfolios) in the portfolio folder. "Portfolio" (the picture and the menu entry)
// does nothing: it said that "DATA/PORTFOLIOS/.List" was not found, naming a file that is
// there.
TEST_F(PortfolioWindowsInProgramTest, ThePortfolioCommandBeforeAnyPortfolioIsChosenDoesNothing) {
    ASSERT_TRUE(QFile::exists(folder.programPath() + "/DATA/PORTFOLIOS/.List"));
    Frm_MAIN& window = started();
    ASSERT_EQ(window.Label_PortfolioName->text(), "");
    boxes->boxes.clear();
    QTest::mouseClick(window.IMG_PORTFOLIO_SHOW, Qt::LeftButton);
    window.MENU_PORTFOLIO_anzeigen->trigger();
    settle();
    EXPECT_TRUE(boxes->boxes.empty()) << qPrintable(boxes->boxes.front().prompt);
    EXPECT_FALSE(windows().liste);
}

TEST_F(PortfolioWindowsInProgramTest, ShowingThePortfolioOpensItsTable) {
    folder.writeFile("DATA/PORTFOLIOS/^SHARES.List", "AAPL\r\nXOM\r\nNOPRICE\r\n");
    Frm_MAIN& window = started();
    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    window.Label_AktienSymbol->setText("XOM");
    window.MENU_PORTFOLIO_anzeigen->trigger();
    ASSERT_TRUE(windows().liste);
    Frm_PORTFOLIO_LISTE& table = *windows().liste;
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(table.Label_Stammaktien->text(), "^_MEINE_FAVORITEN=Unbekannt");
    EXPECT_EQ(table.Combo_Index->currentText(), "^_MEINE_FAVORITEN");
    EXPECT_EQ(window.Label_AktienSymbol->text(), "XOM");
    // The display's share is not touched by the build.
    EXPECT_EQ(app->prices.Days_Loaded, 0);

    // Opening it for another list while it is open shows that list.
    window.Label_PortfolioName->setText("^SHARES");
    emit window.IMG_PORTFOLIO_SHOW->clicked();
    EXPECT_EQ(table.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(table.ListView1->topLevelItem(2)->text(10), "N/A");

    // A sector list through the tree's selection.
    selectNode(window, "SECTORS\\TECHNOLOGY\\Software");
    window.Label_PortfolioName->setText("TECHNOLOGY");
    emit window.IMG_PORTFOLIO_SHOW->clicked();
    EXPECT_EQ(table.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(table.Combo_Index->currentText(), "TECHNOLOGY\\SOFTWARE");
    table.CMD_OK->click();
    settle();
    EXPECT_FALSE(windows().liste);
    EXPECT_EQ(window.Label_PortfolioName->text(), "TECHNOLOGY\\SOFTWARE");
}

TEST_F(PortfolioWindowsInProgramTest, TheFirstClickInTheTableIsNotTakenByItsListBox) {
    Frm_MAIN& window = started();
    selectNode(window, "SECTORS\\TECHNOLOGY\\Software");
    window.Label_PortfolioName->setText("TECHNOLOGY");
    emit window.IMG_PORTFOLIO_SHOW->clicked();
    ASSERT_TRUE(windows().liste);
    Frm_PORTFOLIO_LISTE& table = *windows().liste;
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    // The list box has the focus, with the list named in the tree's spelling.
    table.Combo_Index->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(table.Combo_Index->currentText(), "TECHNOLOGY\\SOFTWARE");
    ASSERT_FALSE(table.Check_Indikator_Stand_anzeigen->isChecked());

    QTest::mouseClick(table.Check_Indikator_Stand_anzeigen, Qt::LeftButton);
    EXPECT_TRUE(table.Check_Indikator_Stand_anzeigen->isChecked());
    EXPECT_EQ(table.Combo_Index->currentText(), "TECHNOLOGY\\SOFTWARE");
}

TEST_F(PortfolioWindowsInProgramTest, TheRealtimeAndTileMapCommandsOpenTheirWindows) {
    Frm_MAIN& window = started();
    window.CMD_REALTIME->click();
    ASSERT_TRUE(windows().board);
    EXPECT_TRUE(windows().board->isVisible());
    window.CMD_Portfolio_HeatMap->click();
    ASSERT_TRUE(windows().heatmap);
    EXPECT_TRUE(windows().heatmap->isVisible());

    window.Label_AktienSymbol->setText("");
    app->chart().CMD_Realtime->click();
    EXPECT_FALSE(windows().rtSingle);
    window.Label_AktienSymbol->setText("XOM");
    app->chart().CMD_Realtime->click();
    ASSERT_TRUE(windows().rtSingle);
    EXPECT_TRUE(windows().rtSingle->isVisible());
    windows().rtSingle->CMD_Close->click();
    settle();
    EXPECT_FALSE(windows().rtSingle);
}

TEST_F(PortfolioWindowsInProgramTest, TheHiddenDataCheckButtonChecksThePriceFolder) {
    Frm_MAIN& window = started();
    boxes->boxes.clear();
    window.CMD_INTERNE_FKT->click();
    ASSERT_EQ(boxes->boxes.size(), 6u);
    EXPECT_EQ(boxes->boxes[0].prompt, "Anzahl der Aktien mit zuwenig Kursdaten:0");
    // The AAPL file is not adjusted for its split of 2020.
    EXPECT_EQ(boxes->boxes[3].prompt, "Splitaktien:AAPL,");
    EXPECT_FALSE(app->status().isVisible());
    EXPECT_EQ(app->prices.Days_Loaded, 0);
}

TEST_F(PortfolioWindowsInProgramTest, TheSimulationWindowsListFollowsAndKeepsItsPortfolio) {
    started();
    Frm_SIMULATION& simulation = app->simulation();
    simulation.Combo_Index->setEditText("^_MEINE_FAVORITEN");
    folder.writeFile("DATA/PORTFOLIOS/^NEW.List", "XOM\r\n");
    app->portfolios.Fill_Portfolio_Combos();
    EXPECT_EQ(simulation.Combo_Index->count(), 2);
    EXPECT_EQ(simulation.Combo_Index->currentText(), "^_MEINE_FAVORITEN");
}

TEST_F(PortfolioWindowsInProgramTest, Screenshots) {
    if (qEnvironmentVariable("KV_SCREENSHOT_DIR").isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR not set";
    folder.writeFile("DATA/PORTFOLIOS/^SHARES.List", "AAPL\r\nXOM\r\nNOPRICE\r\nSAP.DE\r\nBAS.DE\r\n");
    folder.writeFile("DATA/FUNDAMENTAL/AAPL.csv", "Apple Inc.,28.46,5.11,160,110.9B,2213.5B,Consumer Electronics\r\n");
    folder.writeFile("DATA/FUNDAMENTAL/XOM.csv", "Exxon Mobil Corporation,N/A,-5.25,62.5,25.6B,237.1B,Oil & Gas\r\n");
    const QByteArray rows[][2] = {
        {"AAPL", "\"4:00pm - <b>133.50</b>\",\"Apple Inc.\",133.45,133.60,\"+0.39 - +0.29%\"\r\n"},
        {"XOM", "\"4:00pm - <b>56.00</b>\",\"Exxon Mobil\",55.98,56.10,\"+0.71 - +1.28%\"\r\n"},
        {"NOPRICE", "\"4:01pm - <b>12.20</b>\",\"No Price\",12.10,12.25,\"-0.30 - -2.40%\"\r\n"},
        {"SAP.DE", "\"4:02pm - <b>118.00</b>\",\"SAP SE\",117.00,119.00,\"N/A - 0.00%\"\r\n"},
        {"BAS.DE", "\"4:03pm - <b>60.00</b>\",\"BASF SE\",59.90,60.05,\"+3.13 - +5.50%\"\r\n"}};
    for (const auto& row : rows) service.setQuoteLine(row[0], "k1nb3b2k2", row[1]);
    const QByteArray quick[][2] = {{"AAPL", "133.5,+0.39,\"+0.29%\"\r\n"},
                                   {"XOM", "56,+0.71,\"+1.28%\"\r\n"},
                                   {"NOPRICE", "12.2,-0.3,\"-2.40%\"\r\n"},
                                   {"SAP.DE", "118,-7.5,\"-6.00%\"\r\n"},
                                   {"BAS.DE", "60,+3.3,\"+5.50%\"\r\n"}};
    for (const auto& q : quick) service.setQuoteLine(q[0], "l1c1p2", q[1]);
    service.setQuoteLine("XOM", "t1l1c1p2b3b2ovmnt7",
                         "\"4:00pm\",56.00,+0.71,\"+1.28%\",55.98,56.10,55.20,16564694,\"54.30 - 56.13\","
                         "\"Exxon Mobil Corporation\",\"&nbsp;+0+0+&nbsp;\"\r\n");

    Frm_MAIN& window = started();
    window.Label_PortfolioName->setText("^SHARES");
    window.MENU_PORTFOLIO_bearbeiten->trigger();
    Frm_PORTFOLIO_AUSWAHL& selection = app->portfolioAuswahl();
    selection.List_Stocks_of_Portfolio->setCurrentRow(1);
    screenshot(selection, "portfolio_selection");
    selection.CMD_CANCEL->click();

    window.MENU_PORTFOLIO_anzeigen->trigger();
    Frm_PORTFOLIO_LISTE& table = app->portfolioListe();
    table.Check_Indikator_Stand_anzeigen->click();
    screenshot(table, "portfolio_table");
    table.CMD_OK->click();

    app->shell.Current_Portfolio_Name = "^SHARES";
    window.CMD_REALTIME->click();
    Frm_REALTIME& board = app->realtime();
    board.CMD_REALTIME->click();
    screenshot(board, "realtime_board");

    window.CMD_Portfolio_HeatMap->click();
    Frm_Portfolio_Heatmap& heatmap = app->portfolioHeatmap();
    heatmap.CMD_SHOW->click();
    screenshot(heatmap, "portfolio_tile_map");

    window.Label_AktienSymbol->setText("XOM");
    app->chart().CMD_Realtime->click();
    Frm_RT_SINGLE_STOCK& single = app->rtSingleStock();
    single.Refresh_Quote();
    screenshot(single, "realtime_single_share");
}
