// The web commands in the whole program: the main window's price download with the
// program's own downloader against the local quote service, the first-start question, the
// key figures in the tree, the chart and the fundamentals files, and every command
// without a connection.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <map>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/gui/Frm_REALTIME.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "support/WhileWaiting.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct WebCommandsInProgramTest : ::testing::Test, ProgramFixture {
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};

    // The program over the local quote service, started.
    Frm_MAIN& startedOnTheService() {
        service.pointSettingsAt(context().store);
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        return window;
    }

    // The automatic updates of old prices and key figures on.
    void autoUpdates() {
        context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
        app->store.setValue("_Programm", "AutoUpdate_Stock_Fundamentaldata", "1");
    }
    // Three shares and the automatic updates, the program started; then the quote service
    // falls silent, with a time-out no test run reaches (only "Abbrechen" ends a wait).
    Frm_MAIN& startedBeforeTheServiceFallsSilent() {
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "SAP.DE\r\nMSFT\r\nAAPL\r\n");
        autoUpdates();
        Frm_MAIN& window = startedOnTheService();
        silenceService();
        app->http.setSettings(platform::HttpSettings{600000, 1 << 20, 5});
        return window;
    }
    // The quote service takes every request and never answers; requests time out soon.
    void silenceService() {
        app->http.setSettings(platform::HttpSettings{300, 1 << 20, 5});
        for (const QByteArray path : {"/d/quotes.csv", "/q/pr", "/q/hp"}) server.on(path, CannedAnswer::silence());
    }
    int requestsTo(const QByteArray& path) const {
        int n = 0;
        for (const auto& request : server.requests()) n += request.path == path ? 1 : 0;
        return n;
    }

    void clickNode(Frm_MAIN& window, const QString& text) {
        for (QTreeWidgetItemIterator node(window.TreeView_Portfolio); *node; ++node)
            if ((*node)->text(0) == text) {
                window.TreeView_Portfolio->setCurrentItem(*node);
                emit window.TreeView_Portfolio->itemClicked(*node, 0);
                return;
            }
        ADD_FAILURE() << "no node " << text.toStdString();
    }

    // Every file below the program folder with its bytes.
    std::map<QString, QByteArray> programFiles() const {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder.programPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            files[path] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
        }
        return files;
    }
};

}  // namespace

// The main window's "all prices" starts kv-download with form A; three shares come, the
// fourth fails and keeps its old file; the redraw after the start and later loads read
// the new files; when the download has ended, the failed share is named.
TEST_F(WebCommandsInProgramTest, TheProgramsDownloaderWritesThePricesItGot) {
    QDir(folder.programPath() + "/DATA/Kurse").removeRecursively();
    const QStringList good = {"AAPL", "MSFT", "^GDAXI"};
    for (const QString& symbol : good) folder.writeFile("DATA/Kurse/" + symbol + ".csv", "2000/01/03,9,9,9,9,9\r\n");
    const QByteArray oldBad = "2012/01/02,1,1,1,1,1\r\n";
    folder.writeFile("DATA/Kurse/BAD.csv", oldBad);
    for (int k = 0; k < good.size(); ++k)
        service.setHistoryCsv(good[k], CannedAnswer::text(CannedQuoteService::historyCsv(1500 + k, QDate(2010, 1, 4), k)));
    service.setHistoryCsv("BAD", CannedAnswer::text("Date,Open\n", 500));
    auto launcher = std::make_unique<testsupport::WaitingLauncher>();
    testsupport::WaitingLauncher* started = launcher.get();
    services.services.launcher = std::move(launcher);
    context().store.setValue("_Programm", "Pfad_YGHD", KV_DOWNLOAD_PROGRAM);

    Frm_MAIN& window = startedOnTheService();
    window.Label_AktienSymbol->setText("MSFT");
    boxes->answers = {platform::MsgAnswerYes};
    window.CMD_UPDATE_ALL->click();

    ASSERT_EQ(started->arguments.value(0), "-c");
    EXPECT_EQ(started->arguments.mid(12, 2), (QStringList{"-s", folder.programPath() + "/DATA/PORTFOLIOS/temp.list"}));
    EXPECT_EQ(started->exitCode, 1);
    EXPECT_TRUE(started->output.contains("3 of 4 symbols downloaded, 1 failed")) << started->output.toStdString();
    EXPECT_EQ(folder.readFile("DATA/Kurse/BAD.csv"), oldBad);
    // The redraw right after the start showed the current share with its new prices. Each
    // file keeps its stored day older than the answer's.
    EXPECT_EQ(app->prices.Days_In_File, 1502);
    EXPECT_EQ(app->prices.Stock_Loaded_Flag, 1);
    for (int k = 0; k < good.size(); ++k) {
        app->shareDisplay().Show_Stock(good[k]);
        EXPECT_EQ(app->prices.Days_In_File, 1501 + k) << good[k].toStdString();
        EXPECT_EQ(app->prices.Date_Series[app->prices.Days_In_File], "2000/01/03");
        EXPECT_EQ(app->prices.Date_Series[app->prices.Days_In_File - 1], "2010/01/04");
    }
    // The question, and once the download has ended, how many shares failed and why, in the
    // program's words.
    for (int waited = 0; boxes->boxes.size() < 2 && waited < 5000; waited += 50) testsupport::processEventsFor(50);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Update_All_Stocks_Header);
    EXPECT_EQ(boxes->boxes[1].title, app->texts.Msg_Update_Incomplete_Header);
    EXPECT_TRUE(boxes->boxes[1].prompt.startsWith(
        app->texts.Msg_Download_Incomplete_Text_01 + "1" + app->texts.Msg_Download_Incomplete_Text_02 + "4" +
        app->texts.Msg_Download_Incomplete_Text_03 + "\r\n" + app->texts.Msg_Download_Failed_Shares_Text.trimmed() +
        "\r\nBAD (" + app->texts.Msg_Download_Reason_Status + "500)\r\n" +
        app->texts.Msg_Download_Changed_Days_Text + "0\r\n" + app->texts.Msg_Download_Ended_At_Text))
        << boxes->boxes[1].prompt.toStdString();
    EXPECT_EQ(app->downloader.Watched_Downloads(), 0);
}

// Without the quote service every web command says so at once and writes nothing.
TEST_F(WebCommandsInProgramTest, OfflineEveryCommandSaysSoAndChangesNoFile) {
    context().Use_Service_Connection_Test();
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    window.Label_AktienSymbol->setText("MSFT");
    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    FRM_CHART& chart = app->chart();
    const auto before = programFiles();
    boxes->boxes.clear();

    QElapsedTimer timer;
    timer.start();
    window.CMD_UPDATE_ALL->click();
    window.CMD_Update_PORTFOLIO->click();
    window.MENU_Update_ALL_Fundamentaldaten->trigger();
    for (QToolButton* command : {chart.CMD_Update_ONE_STOCK, chart.IMG_FUNDAMENTAL_UPDATE,
                                 chart.IMG_SHOW_BUSINESS_DATA, chart.CMD_Realtime})
        command->click();
    EXPECT_LT(timer.elapsed(), 5000);  // the probe is refused; nothing waits for its time-out

    ASSERT_EQ(boxes->boxes.size(), 7u);
    for (const auto& box : boxes->boxes) {
        EXPECT_EQ(box.title, app->texts.Msg_Internet_Not_Available_Header);
        EXPECT_EQ(box.prompt, app->texts.Msg_Internet_Not_Available_Text);
    }
    EXPECT_EQ(programFiles(), before);
    EXPECT_TRUE(services.launcher->started.empty());
}

// A new settings store asks for the first download at start; No keeps asking, a started
// download ends the question.
TEST_F(WebCommandsInProgramTest, AFirstStartAsksForTheInitialDownload) {
    folder.writeFile("YGHD/kv-download", "#!/bin/sh\n");
    context().store.setValue("_Programm", "Stocks_initial_Update", "");
    app->store.setValue("_Programm", "Pfad_YGHD", folder.programPath() + "/YGHD/kv-download");
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, "Aktien-Initialisierung");
    EXPECT_EQ(boxes->boxes[1].title, "Kein Aktien-Download ausgewählt");
    EXPECT_EQ(app->settings.Setting("_Programm", "Stocks_initial_Update"), "No");

    boxes->answers = {platform::MsgAnswerYes};
    window.commands.Run_Initial_Stock_Download();
    ASSERT_EQ(services.launcher->started.size(), 1u);
    EXPECT_EQ(services.launcher->started[0].arguments,
              marketdata::Downloader_Arguments(marketdata::DownloaderForm::A,
                                                folder.programPath() + "/DATA/PORTFOLIOS/temp_initial_update.list",
                                                folder.programPath() + "/DATA/Kurse"));
    EXPECT_EQ(app->settings.Setting("_Programm", "Stocks_initial_Update"), "Yes");
    window.commands.Run_Initial_Stock_Download();
    EXPECT_EQ(boxes->boxes.size(), 3u);
}

// A share's key figures: its company name as the tree's tool tip, the chart's labels from
// its refreshed fundamentals file, and the portfolio's update with the progress window,
// which reports the share that failed.
TEST_F(WebCommandsInProgramTest, KeyFiguresReachTheTreeTheChartAndTheFiles) {
    service.setQuoteLine("SAP.DE", "ret8j4j1a2n", "17.1,5.9,150.00,9.1B,170.2B,1500000,\"SAP SE\"\r\n");
    service.setQuoteLine("SAP.DE", "ret8j4j1n", "17.1,5.9,150.00,9.1B,170.2B,\"SAP, SE\"\r\n");
    service.setProfilePage("SAP.DE", CannedAnswer::html(CannedQuoteService::profilePage("Software, Services", "ERP")));
    Frm_MAIN& window = startedOnTheService();
    clickNode(window, "SAP.DE");
    EXPECT_EQ(window.TreeView_Portfolio->toolTip(), "SAP SE");

    FRM_CHART& chart = app->chart();
    chart.IMG_FUNDAMENTAL_UPDATE->click();
    const QByteArray line = "SAP SE,17.1,5.9,150.00,9.1B,170.2B,Software, Services\r\n";
    EXPECT_EQ(folder.readFile("DATA/FUNDAMENTAL/SAP.DE.csv"), line);
    EXPECT_EQ(chart.Label_Name->text(), " SAP SE");
    EXPECT_EQ(chart.Label_Branche->text(), "Software, Services");

    boxes->boxes.clear();
    window.MENU_Update_ALL_Fundamentaldaten->trigger();
    EXPECT_EQ(folder.readFile("DATA/FUNDAMENTAL/SAP.DE.csv"), line);
    EXPECT_FALSE(QFile::exists(folder.programPath() + "/DATA/FUNDAMENTAL/^GDAXI.csv"));
    Frm_STATUS& status = app->status();
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(status.windowTitle(), app->texts.Txt_Update_Fundamental_Data + "SAP.DE - 0 / 2");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Update_Incomplete_Header);
}

// With the automatic updates on, the start asks nothing for the main window's designed
// caption (no share) and writes no file for it; a share click asks each page once: the
// price history, the figures, the profile and the key figures of the tool tip.
TEST_F(WebCommandsInProgramTest, AStartAndAShareClickAskEachPageOnceAndNothingForNoShare) {
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "SAP.DE\r\nMSFT\r\n^GDAXI\r\n");
    autoUpdates();
    app->store.setValue("Portfolio", "Portfolio_Last_Stock_Show", "NOPRICES");
    service.setQuoteLine("MSFT", "ret8j4j1n", "30.1,1.5,50,10B,300B,\"Microsoft\"\r\n");
    service.setQuoteLine("MSFT", "ret8j4j1a2n", "30.1,1.5,50,10B,300B,1000,\"Microsoft\"\r\n");
    service.setProfilePage("MSFT", CannedAnswer::html(CannedQuoteService::profilePage("Software", "Windows")));
    Frm_MAIN& window = startedOnTheService();
    for (const QByteArray& target : server.targets())
        EXPECT_FALSE(target.toUpper().contains("NICHT") || target.contains("NOPRICES")) << target.data();
    EXPECT_FALSE(QFile::exists(folder.programPath() + "/DATA/FUNDAMENTAL/AKTIE-NICHT LOKALISIEREN.csv"));
    EXPECT_FALSE(QFile::exists(folder.programPath() + "/DATA/FUNDAMENTAL/NOPRICES.csv"));

    server.clearRequests();
    clickNode(window, "MSFT");
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    EXPECT_EQ(requestsTo("/q/hp"), 1);
    EXPECT_EQ(requestsTo("/q/pr"), 1);
    EXPECT_EQ(requestsTo("/d/quotes.csv"), 2);  // the file's figures and the tool tip's
    QByteArrayList targets = server.targets();
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(std::adjacent_find(targets.begin(), targets.end()), targets.end());
    EXPECT_EQ(window.TreeView_Portfolio->toolTip(), "Microsoft");
    EXPECT_EQ(folder.readFile("DATA/FUNDAMENTAL/MSFT.csv"), "Microsoft,30.1,1.5,50,10B,300B,Software\r\n");
}

// A quote service that takes the requests and never answers: a share click waits for one
// time-out, not one for each of its four requests, says once that the service did not
// answer and leaves the tool tip without the name of the share clicked before; the start
// waits for one as well.
TEST_F(WebCommandsInProgramTest, AShareClickAsksASilentServiceOnce) {
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "SAP.DE\r\nMSFT\r\nAAPL\r\n");
    autoUpdates();
    app->store.setValue("Portfolio", "Portfolio_Last_Stock_Show", "AAPL");
    service.setQuoteLine("SAP.DE", "ret8j4j1a2n", "17.1,5.9,150.00,9.1B,170.2B,1500000,\"SAP SE\"\r\n");
    silenceService();
    service.pointSettingsAt(app->store);
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(requestsTo("/q/hp"), 1);  // AAPL's old prices; its key figures are not asked then
    EXPECT_EQ(server.requests().size(), 1u);

    server.on("/d/quotes.csv", [this](const testsupport::HttpRequestSeen& request) {
        return request.queryValue("s") == "SAP.DE" && request.queryValue("f") == "ret8j4j1a2n"
                   ? CannedAnswer::text("17.1,5.9,150.00,9.1B,170.2B,1500000,\"SAP SE\"\r\n")
                   : CannedAnswer::silence();
    });
    // An answer comes: time enough for it on a busy machine.
    app->http.setSettings(platform::HttpSettings{20000, 1 << 20, 5});
    clickNode(window, "SAP.DE");  // no price file: only the key figures of the tool tip
    ASSERT_EQ(window.TreeView_Portfolio->toolTip(), "SAP SE");
    silenceService();
    server.clearRequests();
    boxes->boxes.clear();
    clickNode(window, "MSFT");
    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Service_No_Answer_Header);
    EXPECT_EQ(boxes->boxes[0].prompt,
              app->texts.Msg_Service_No_Answer_Text_01 + "127.0.0.1" + app->texts.Msg_Service_No_Answer_Text_02);
    EXPECT_EQ(window.TreeView_Portfolio->toolTip(), "");
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
}

// A share click against a quote service that never answers (with a time-out no test run
// reaches): after half a second of waiting the progress window shows with "Abbrechen",
// whose click ends the whole click at once: nothing more is asked, no box comes, and a
// second click on the tree meanwhile opens nothing.
TEST_F(WebCommandsInProgramTest, AbbrechenEndsAShareClickThatWaitsForASilentService) {
    Frm_MAIN& window = startedBeforeTheServiceFallsSilent();
    server.clearRequests();
    boxes->boxes.clear();
    QTreeWidget* tree = window.TreeView_Portfolio;
    QTreeWidgetItem* aapl = nullptr;
    for (QTreeWidgetItemIterator node(tree); *node; ++node)
        if ((*node)->text(0) == "AAPL") aapl = *node;
    ASSERT_NE(aapl, nullptr);
    tree->scrollToItem(aapl);
    int shown = 0;
    testsupport::PostedWork secondClick(
        [&] { QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(aapl).center()); });
    testsupport::PostedWork abbrechen([&] { QTest::mouseClick(app->status().CMD_Abbrechen, Qt::LeftButton); });
    const testsupport::ShowWatch watch(app->status(), [&] {
        ++shown;
        secondClick.post();
        abbrechen.post();
    });
    clickNode(window, "MSFT");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(app->status().isVisible());
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    EXPECT_EQ(window.Label_AktienSymbol->text(), "MSFT");
    EXPECT_EQ(tree->currentItem()->text(0), "MSFT");
}

// The key figures of a portfolio with a silent quote service: one request, the service
// named as silent once, and one message that names every share as not updated.
TEST_F(WebCommandsInProgramTest, ThePortfoliosKeyFiguresAskASilentServiceOnce) {
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "SAP.DE\r\nMSFT\r\nAAPL\r\nIBM\r\nXOM\r\n");
    Frm_MAIN& window = startedOnTheService();
    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    silenceService();
    server.clearRequests();
    boxes->boxes.clear();
    window.MENU_Update_ALL_Fundamentaldaten->trigger();
    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Service_No_Answer_Header);
    EXPECT_EQ(boxes->boxes[1].title, app->texts.Msg_Update_Incomplete_Header);
    EXPECT_TRUE(boxes->boxes[1].prompt.startsWith(app->texts.Msg_Update_Incomplete_Text_01 + "5"))
        << boxes->boxes[1].prompt.toStdString();
    EXPECT_FALSE(app->status().isVisible());
}

// A share click that waits for a silent quote service names what it waits for: the
// service's host as the progress window's caption, host and share as its text. The
// user's "Abbrechen" needs no word.
TEST_F(WebCommandsInProgramTest, TheWaitOfAShareClickNamesTheServiceAndTheShare) {
    Frm_MAIN& window = startedBeforeTheServiceFallsSilent();
    boxes->boxes.clear();
    Frm_STATUS& status = app->status();
    QString caption, text;
    testsupport::PostedWork abbrechen([&] {
        caption = status.windowTitle();
        text = status.Label_Statustext->text();
        QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton);
    });
    const testsupport::ShowWatch watch(status, [&] { abbrechen.post(); });
    clickNode(window, "MSFT");
    EXPECT_EQ(caption, "127.0.0.1");
    EXPECT_EQ(text, "127.0.0.1: Kurse für MSFT");
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(status.isVisible());
}

// The share display asks the web once per share: a settings OK, a trading system's trades
// in the chart and a chart setting draw the share again without asking the history page
// or the figures again; a share click and an update of the share ask again.
TEST_F(WebCommandsInProgramTest, AShareIsAskedForOnceUntilTheUserAsksAgain) {
    folder.writeFile("YGHD/kv-download", "#!/bin/sh\n");
    context().store.setValue("_Programm", "Pfad_YGHD", folder.programPath() + "/YGHD/kv-download");
    autoUpdates();
    Frm_MAIN& window = startedOnTheService();
    server.clearRequests();
    clickNode(window, "MSFT");
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    EXPECT_EQ(requestsTo("/q/hp"), 1);
    const std::size_t asked = server.requests().size();

    window.MENU_Programm_Einstellungen->trigger();
    app->settingsDialog().CMD_CLOSE_SETTINGS->click();
    EXPECT_EQ(server.requests().size(), asked) << "settings OK";

    window.commands.Fill_TreeView_HS();
    QTreeWidgetItem* system = nullptr;
    for (QTreeWidgetItemIterator node(window.TreeView_HS); *node; ++node)
        if ((*node)->text(0) == "RSI-30-70") system = *node;
    ASSERT_NE(system, nullptr);
    app->simulation().Check_SHOW_IN_CHART->setChecked(true);
    window.TreeView_HS->setCurrentItem(system);
    emit window.TreeView_HS->itemClicked(system, 0);
    EXPECT_EQ(app->shell.Selected_HS_Name, "RSI-30-70");
    EXPECT_EQ(server.requests().size(), asked) << "trading-system click";

    app->chart().menuEntry("MENU_ADD_GD_SMA1")->trigger();
    EXPECT_EQ(server.requests().size(), asked) << "chart menu";
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    EXPECT_TRUE(boxes->boxes.empty());

    clickNode(window, "MSFT");
    EXPECT_EQ(requestsTo("/q/hp"), 2);
    app->chart().CMD_Update_ONE_STOCK->click();
    EXPECT_EQ(services.launcher->started.size(), 1u);
    EXPECT_EQ(requestsTo("/q/hp"), 3);
}

// The connection test of a command (the chart's update of one share) says why the command
// cannot go on: no connection; a service that did not answer in time, named once; after
// the user's "Abbrechen" of the test's wait, which names the test, nothing. With an
// answer the command goes on.
TEST_F(WebCommandsInProgramTest, TheConnectionTestSaysWhyACommandCannotGoOn) {
    folder.writeFile("YGHD/kv-download", "#!/bin/sh\n");
    context().store.setValue("_Programm", "Pfad_YGHD", folder.programPath() + "/YGHD/kv-download");
    context().Use_Service_Connection_Test();
    Frm_MAIN& window = startedOnTheService();
    window.Label_AktienSymbol->setText("MSFT");
    Frm_STATUS& status = app->status();
    const AppContext& program = *app;
    struct Case {
        const char* name;
        bool systemConnected;
        bool silent;
        int timeoutMs;
        bool cancel;
        QStringList boxes;
        std::size_t started;
    } cases[] = {
        {"answered", true, false, 20000, false, {}, 1},
        {"no connection", false, false, 20000, false, {program.texts.Msg_Internet_Not_Available_Header}, 0},
        {"no answer in time", true, true, 300, false, {program.texts.Msg_Service_No_Answer_Header}, 0},
        {"cancelled", true, true, 600000, true, {}, 0},
    };
    for (const Case& c : cases) {
        services.connection->connected = c.systemConnected;
        server.on("/", c.silent ? CannedAnswer::silence() : CannedAnswer::notFound());
        app->http.setSettings(platform::HttpSettings{c.timeoutMs, 1 << 20, 5});
        boxes->boxes.clear();
        services.launcher->started.clear();
        QString text;
        testsupport::PostedWork abbrechen([&] {
            text = status.Label_Statustext->text();
            QTest::mouseClick(status.CMD_Abbrechen, Qt::LeftButton);
        });
        std::optional<testsupport::ShowWatch> watch;
        if (c.cancel) watch.emplace(status, [&] { abbrechen.post(); });
        app->chart().CMD_Update_ONE_STOCK->click();
        QStringList titles;
        for (const auto& box : boxes->boxes) titles << box.title;
        EXPECT_EQ(titles, c.boxes) << c.name;
        EXPECT_EQ(services.launcher->started.size(), c.started) << c.name;
        if (c.cancel) {
            EXPECT_EQ(text, "127.0.0.1: Verbindungstest");
        }
        if (c.silent && !c.cancel && !boxes->boxes.empty()) {
            EXPECT_EQ(boxes->boxes[0].prompt, program.texts.Msg_Service_No_Answer_Text_01 + "127.0.0.1" +
                                                  program.texts.Msg_Service_No_Answer_Text_02);
        }
    }
}

// A quote whose company name holds a right-to-left override ("Foo \u202Eexe.cnI" would
// read "Foo Inc.exe") is refused, and said: the realtime board's refresh names every such
// share in one message (each share once in the run; the next refresh named one more), the
// key figures of such a share say so instead of "no connection", and the error log shows
// the character as its code point, never raw.
TEST_F(WebCommandsInProgramTest, AQuoteWhoseNameHoldsFormatCharactersIsSaidAsRefused) {
    const QByteArray rlo = "\xE2\x80\xAE";  // U+202E in UTF-8
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", "FOO\r\nBAR\r\nBAZ\r\n");
    service.setQuoteLine("FOO", "k1nb3b2k2",
                         "\"4:00pm - <b>11</b>\",\"Foo " + rlo + "exe.cnI\",10,14,\"N/A - +1.23%\"\r\n");
    service.setQuoteLine("BAR", "k1nb3b2k2", "\"4:01pm - <b>20</b>\",\"Bar " + rlo + "\",19,21,\"+0.50 - +2.00%\"\r\n");
    service.setQuoteLine("BAZ", "k1nb3b2k2", "\"4:02pm - <b>30</b>\",\"Baz\",29,31,\"+0.50 - +2.00%\"\r\n");
    service.setQuoteLine("QUX", "ret8j4j1a2n", "17.5,5.1,150,9.1B,170B,1200000,\"Qux " + rlo + "exe.cnI\"\r\n");
    Frm_MAIN& window = startedOnTheService();
    const LanguageTexts& t = app->texts;
    const auto refusedFor = [&](const QString& share) {
        return t.Msg_Answer_Refused_Text_01 + share + t.Msg_Answer_Refused_Text_02 + "\r\n" +
               t.Msg_Answer_Refused_Text_03;
    };
    app->portfolios.Load_Chosen_Portfolio("^MINE");
    app->shell.Current_Portfolio_Name = "^MINE";
    window.CMD_REALTIME->click();
    Frm_REALTIME& board = app->realtime();
    boxes->boxes.clear();

    board.CMD_REALTIME->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, t.Msg_Answer_Refused_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, t.Msg_Answers_Refused_Text_01 + "FOO, BAR" + t.Msg_Answers_Refused_Text_02 +
                                          "\r\n" + t.Msg_Answers_Refused_Text_03);
    EXPECT_EQ(board.Label_Symbol[0]->text(), "FOO");
    EXPECT_EQ(board.Label_Name[0]->text(), "");
    EXPECT_EQ(board.Label_Name[2]->text(), "Baz");
    EXPECT_EQ(board.Label_NO_INTERNET->toolTip(), t.Txt_Realtime_Refused + "FOO, BAR");
    // The next refresh says nothing more.
    board.CMD_REALTIME->click();
    EXPECT_EQ(boxes->boxes.size(), 1u);

    boxes->boxes.clear();
    app->portfolioSelection.Show_Stock_Info("QUX");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].prompt, refusedFor("QUX"));

    const QString log = QString::fromUtf8(folder.readFile("Errhandler.txt"));
    EXPECT_TRUE(log.contains("Fetch_RT_Quote_Row FOO: answer refused")) << log.toStdString();
    EXPECT_TRUE(log.contains("Fetch_Stock_Key_Figures QUX: answer refused")) << log.toStdString();
    EXPECT_TRUE(log.contains("Foo U+202Eexe.cnI")) << log.toStdString();
    EXPECT_FALSE(log.contains(QChar(0x202E))) << log.toStdString();
}
