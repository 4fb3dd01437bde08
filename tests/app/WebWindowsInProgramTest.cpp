// The update check at start, the update, search and about windows opened from the main
// window, the stale price update of the share display and of a whole portfolio, in the
// whole program against the local quote service. With KV_SCREENSHOT_DIR set (and a real
// display, e.g. under xvfb-run with QT_QPA_PLATFORM=xcb) the windows are also saved as
// pictures there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "ProgramFixture.h"
#include "WindowPictures.h"
#include "charts/gui/ShareDisplay.h"
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "support/FileSizeLimit.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct WebWindowsInProgramTest : ::testing::Test, ProgramFixture {
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};

    WebWindowsInProgramTest() { service.pointSettingsAt(context().store); }

    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        return window;
    }
    void publish(const QString& version) {
        service.setMakerPage("/KVESKA_DOWNLOAD/KVESKA_Update_Checker.htm",
                             CannedAnswer::html(CannedQuoteService::versionPage(version)));
    }
    // SAP.DE and ^GDAXI stored as given, the service's page adding 2012/01/10, and the
    // automatic update of old prices on.
    void staleOnTheService(const QByteArray& stored) {
        const QByteArray page = CannedQuoteService::historyPage(
            {{"10-Jan-12", "11", "11.5", "10.9", "11.4", "1,000"}, {"5-Jan-12", "10.2", "10.8", "10", "10.7", "2,000"}});
        for (const char* symbol : {"SAP.DE", "^GDAXI"}) {
            folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), stored);
            service.setHistoryPage(symbol, CannedAnswer::html(page));
        }
        context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    }
    static void settle() { testsupport::settleWindows(); }
    static void screenshot(QWidget& window, const char* name) { testsupport::saveWindowPicture(window, name); }
};

}  // namespace

TEST_F(WebWindowsInProgramTest, TheStartOffersANewerVersionOnly) {
    const struct {
        const char* flag;
        const char* published;
        bool dialog;
        int requests;
    } cases[] = {{"1", "1.3.0", true, 1}, {"1", "1.2.695", false, 1}, {"0", "9.0.0", false, 0}};  // the page once
    for (const auto& c : cases) {
        ProgramFixture program;  // a program of its own for each start
        program.context().store.setValue("_Programm", "Suche_nach_Update_beim_ProgrammStart", c.flag);
        service.pointSettingsAt(program.app->store);
        publish(c.published);
        server.clearRequests();
        EXPECT_TRUE(program.main().Form_Load());
        EXPECT_EQ(program.app->hasUpdateKveska(), c.dialog) << c.published;
        EXPECT_EQ(static_cast<int>(server.requests().size()), c.requests) << c.published;
        if (c.dialog) {
            Frm_UPDATE_KVESKA& dialog = program.app->updateKveska();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.Label_Server_Version->text(), "1.3.0");
            screenshot(dialog, "update_dialog_outdated");
        }
    }
}

TEST_F(WebWindowsInProgramTest, TheMenuOpensTheUpdateDialogAnewEachTime) {
    Frm_MAIN& window = started();
    publish("1.2.695");
    window.MENU_PRG_aktualisieren->trigger();
    ASSERT_TRUE(app->hasUpdateKveska());
    Frm_UPDATE_KVESKA* first = &app->updateKveska();
    EXPECT_FALSE(first->CMD_OK->isHidden());
    screenshot(*first, "update_dialog_current");
    first->CMD_OK->click();
    settle();
    EXPECT_FALSE(app->hasUpdateKveska());
    publish("1.2.700");
    window.MENU_PRG_aktualisieren->trigger();
    EXPECT_EQ(app->updateKveska().Label_Server_Version->text(), "1.2.700");
}

TEST_F(WebWindowsInProgramTest, TheSearchDialogShowsAShareAndOpensASectorList) {
    folder.writeFile("DATA/Kurse/SAP.DE.csv", "2026/12/10,10,11,9,10.5,100\r\n2026/12/11,10.5,12,10,11.5,200\r\n");
    Frm_MAIN& window = started();
    window.CMD_SEARCH->click();
    ASSERT_TRUE(app->hasSuchen());
    Frm_SUCHEN& dialog = app->suchen();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Option_SUCHKRITERIUM[1]->isChecked());
    dialog.Suchtext->setText("sap.de");
    screenshot(dialog, "search_dialog");
    dialog.CMD_Search->click();
    EXPECT_EQ(window.Label_AktienSymbol->text(), "SAP.DE");
    EXPECT_EQ(app->prices.Days_In_File, 2);
    EXPECT_TRUE(app->hasSuchen());  // it stays open

    dialog.Option_SUCHKRITERIUM[2]->setChecked(true);
    dialog.Suchtext->setText("soft");
    boxes->answers = {platform::MsgAnswerYes};
    dialog.CMD_Search->click();
    settle();
    EXPECT_FALSE(app->hasSuchen());
    ASSERT_NE(window.TreeView_Portfolio->currentItem(), nullptr);
    EXPECT_EQ(Frm_MAIN::Node_Full_Path(window.TreeView_Portfolio->currentItem()), "SECTORS\\TECHNOLOGY\\Software");
    EXPECT_EQ(app->portfolios.Portfolio_Symbols, (QStringList{"MSFT", "ORCL", "SAP"}));
}

TEST_F(WebWindowsInProgramTest, TheAboutBoxIsMadeOnceAndHidden) {
    Frm_MAIN& window = started();
    window.MENU_About->trigger();
    Frm_PRGINFO& box = app->prgInfo();
    EXPECT_TRUE(box.isVisible());
    screenshot(box, "about_box");
    box.CMD_WEITER->click();
    EXPECT_FALSE(box.isVisible());
    window.MENU_About->trigger();
    EXPECT_EQ(&app->prgInfo(), &box);
    EXPECT_TRUE(box.isVisible());
}

// With the automatic update of old prices on, showing a share first brings its file up to
// today; a portfolio's shares are brought up to date all at once with the progress window.
TEST_F(WebWindowsInProgramTest, StalePricesOfTheShownShareAndOfAPortfolio) {
    services.clock->at = QDateTime(QDate(2012, 1, 10), QTime(18, 0));
    const QByteArray stored = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    staleOnTheService(stored);
    started();
    app->shareDisplay().Show_Stock("SAP.DE");
    const QByteArray extended = stored + "2012/01/10,11,11.5,10.9,11.4,1000\r\n";
    EXPECT_EQ(folder.readFile("DATA/Kurse/SAP.DE.csv"), extended);

    app->Update_Stale_Portfolio_Prices("^_MEINE_FAVORITEN");
    EXPECT_EQ(folder.readFile("DATA/Kurse/^GDAXI.csv"), extended);
    EXPECT_EQ(folder.readFile("DATA/Kurse/SAP.DE.csv"), extended);
    EXPECT_FALSE(app->status().isVisible());
    EXPECT_EQ(app->status().windowTitle(), app->texts.Txt_Check_Current_Stockquote);
}

// A price file the update cannot extend (the disk is full) stays as it was, and the user is
// told with the file-not-written message: once for the shown share, once for a portfolio's
// run however many of its files stay.
TEST_F(WebWindowsInProgramTest, APriceFileTheUpdateCannotWriteIsSaid) {
    services.clock->at = QDateTime(QDate(2012, 1, 10), QTime(18, 0));
    // Longer than any other file the program writes meanwhile (the error log, the settings).
    QByteArray stored;
    for (QDate day(1990, 1, 2); day < QDate(2012, 1, 4); day = day.addDays(3))
        stored += day.toString("yyyy/MM/dd").toLatin1() + ",10.1,10.5,9.9,10.2,1000\r\n";
    stored += "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n2012/01/05,10.2,10.8,10,10.7,2000\r\n";
    staleOnTheService(stored);
    Frm_MAIN& window = started();
    // The share chosen, as a click in the tree makes it: a redraw the windows ask for
    // meanwhile (their frames arriving) draws it too.
    window.Label_AktienSymbol->setText("SAP.DE");
    boxes->boxes.clear();
    const auto saidNotWritten = [this](const char* symbol) {
        ASSERT_EQ(boxes->boxes.size(), 1u);
        const testsupport::RecordedBox& box = boxes->boxes[0];
        EXPECT_EQ(box.title, app->texts.Msg_File_Not_Written_Header);
        EXPECT_TRUE(box.prompt.contains(folder.programPath() + QStringLiteral("/DATA/Kurse/%1.csv").arg(symbol)))
            << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.contains("File too large")) << box.prompt.toStdString();
        boxes->boxes.clear();
    };
    {
        const testsupport::FileSizeLimit fullDisk(static_cast<rlim_t>(stored.size()));
        app->shareDisplay().Show_Stock("SAP.DE");
    }
    saidNotWritten("SAP.DE");
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "SAP.DE");
    {
        const testsupport::FileSizeLimit fullDisk(static_cast<rlim_t>(stored.size()));
        app->Update_Stale_Portfolio_Prices("^_MEINE_FAVORITEN");
    }
    saidNotWritten("SAP.DE");
    for (const char* symbol : {"SAP.DE", "^GDAXI"})
        EXPECT_EQ(folder.readFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)), stored) << symbol;
}
