// What the user's actions run, on a laptop's screen under a window manager, with the
// program's real message boxes: a backtest books the fee set in Einstellungen whatever
// window the program made before, and refuses a fee of twenty nines naming its box; the
// realtime board says that the quote service did not answer and that it no longer updates
// itself, until the user's "Realtime" gets answers; the trading-system tree runs its system
// on a key pressed and let go in it, never on the release of the Return that closed the
// about box; the long message at a download's end keeps its OK on the screen, under the
// pointer, where a click closes it; the portfolio update's wait shows above the main
// window, where its "Abbrechen" ends the download, and so does the wait while a share
// click's page is read, where its "Abbrechen" stops the reading; and while the ticks of the realtime
// board and the single-share window wait for a silent quote service, the user's clicks in
// the main window are acted on, and the windows then say in their own lines, without a
// box, that the service did not answer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "HandFixtureShare.h"
#include "HeldPageReading.h"
#include "UnderWindowManager.h"
#include "charts/gui/ShareDisplay.h"
#include "marketdata/gui/Frm_REALTIME.h"
#include "marketdata/gui/Frm_RT_SINGLE_STOCK.h"
#include "platform/CoreServices.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/PictureCommand.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"
#include "support/WhileWaiting.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

// Counts the times a window is shown after the last message box closed.
struct ShownAfterABox : QObject {
    explicit ShownAfterABox(const QWidget& watched) : window(watched) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Hide && qobject_cast<QMessageBox*>(object)) shown = 0;
        if (event->type() == QEvent::Show && object == &window) ++shown;
        return false;
    }
    const QWidget& window;
    int shown = 0;
};

// Einstellungen from the main menu: the fixed buy fee typed on the fees' tab, then OK (the
// dialog closes). The sale fee the dialog showed goes to `saleFee`.
void setBuyFeeInTheSettings(AppContext& app, Frm_MAIN& window, const QString& fee, QString* saleFee = nullptr) {
    UnderWindowManager::openFramed({"settings", [&]() -> QWidget& {
                                        window.MENU_Programm_Einstellungen->trigger();
                                        return app.settingsDialog();
                                    }});
    Frm_SETTINGS& settings = app.settingsDialog();
    ASSERT_NO_FATAL_FAILURE(clickTab(settings, settings.SSTab_Settings, 1));
    typeOver(settings, settings.Text_GEBUEHR_KAUF_FIX, fee);
    if (saleFee) *saleFee = settings.Text_GEBUEHR_VERKAUF_FIX->text();
    ASSERT_TRUE(clickOn(settings, settings.CMD_CLOSE_SETTINGS));
    ASSERT_FALSE(app.hasSettingsDialog()) << "the dialog refused its OK";
}

}  // namespace

// "Simulation" of the main window opens the trading-system window, "Abbruch" gives it up,
// a share is drawn, Kauf-Gebühr 7 is typed in Einstellungen and OK: the window opened again
// shows 7 "pro Kauf" (drawing the share made a hidden window that kept the fee of that
// moment). Twenty nines typed there and "Simulation": the real box names the fee's box and
// no result is shown (before, the backtest bought nothing and ended at -1e20). Mended, the
// backtest books the fees of its two trades.
TEST_F(UnderWindowManager, TheTradingSystemWindowBooksTheFeeOfTheSettingsAndRefusesTwentyNines) {
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/Kurse/FEES.csv", testsupport::handFixtureShare(1180));
    folder.writeFile("DATA/PORTFOLIOS/^FEES.List", "FEES\r\n");
    Frm_MAIN& window = started();
    const Opener tradingWindow{"trading-system window", [&]() -> QWidget& {
                                   EXPECT_TRUE(clickOn(window, window.IMG_SIMULATION));
                                   return app->simulation();
                               }};
    openFramed(tradingWindow);
    ASSERT_TRUE(clickOn(app->simulation(), app->simulation().CMD_Cancel));
    ASSERT_TRUE(waitFor([&] { return !app->hasSimulation(); }));
    clickInTree(window, {"^FEES", "FEES"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "FEES");

    QString saleFee;
    ASSERT_NO_FATAL_FAILURE(setBuyFeeInTheSettings(*app, window, "7", &saleFee));

    openFramed(tradingWindow);
    Frm_SIMULATION& w = app->simulation();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), "7");
    EXPECT_EQ(w.Text_HS_VERKAUFGebühr->text(), saleFee);
    screenPicture("trading_system_window_with_the_fee_of_the_settings");

    // The system of two trades: bought when the close rises through 50, sold when it falls
    // through 55.
    const struct {
        int tab;
        QComboBox* box;
        const char* text;
    } system[] = {{1, w.Combo_Kauf_Indikator[0], "CLOSE"},
                  {1, w.Combo_Kauf_Parameter[0], "50"},
                  {2, w.Combo_Verkauf_Indikator[0], "CLOSE"},
                  {2, w.Combo_Verkauf_Parameter[0], "55"}};
    for (const auto& part : system) {
        ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, part.tab));
        typeOver(w, part.box, QString::fromLatin1(part.text));
        ASSERT_EQ(part.box->currentText(), QString::fromLatin1(part.text));
    }
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 0));
    QLabel* trades = w.Value_Label("Label_HS_Transaktionen_ALL");
    QLabel* fees = w.Value_Label("Label_HS_TRADE_FEES");
    ASSERT_TRUE(trades && fees);
    const QString tradesBefore = trades->text();
    const QString feesBefore = fees->text();

    typeOver(w, w.Text_HS_KAUFGebühr, QString(20, u'9'));
    ASSERT_TRUE(clickOn(w, w.CMD_Start));
    ASSERT_TRUE(backIn(w));
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Number_Too_Large_Header);
    for (const QLabel* caption : {w.Label_DUM_TRADING_FEE_PER_TRADE, w.Label_FEE_PER_BUY_TRADE})
        EXPECT_TRUE(seen.seen[0].prompt.contains(caption->text().trimmed())) << qPrintable(seen.seen[0].prompt);
    EXPECT_EQ(trades->text(), tradesBefore);
    EXPECT_EQ(fees->text(), feesBefore);
    EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), QString(20, u'9'));

    typeOver(w, w.Text_HS_KAUFGebühr, "7");
    ASSERT_TRUE(clickOn(w, w.CMD_Start));
    EXPECT_EQ(seen.seen.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 3));
    EXPECT_EQ(trades->text(), " 2 (100%)");
    EXPECT_EQ(fees->text(), QString::number(2 * 7 + 2 * saleFee.toDouble(), 'f', 2));
    EXPECT_TRUE(pointAt(w, fees).on(fees));
    screenPicture("trading_system_window_fees_booked");
}

// The realtime board over a quote service that takes the request and never answers: after
// the user's "Realtime" has waited its time-out (longer than the progress window's delay),
// the board's line says that the service did not answer (not that there is no connection)
// and its caption that it no longer updates itself, as the window manager shows them; the
// box answered, the board has the focus again, and no progress window comes after the box
// for the rows left (shown and hidden at once, it took the focus with it after it was gone,
// now and then). The user's "Realtime" that gets answers shows the quotes and brings back
// the caption of a board that updates itself.
TEST_F(UnderWindowManager, TheRealtimeBoardSaysThatTheServiceDidNotAnswerUntilItAnswersAgain) {
    WatchedBoxes& seen = realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "FOO\r\nBAR\r\n");
    service.pointSettingsAt(context().store);
    Frm_MAIN& window = started();
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    app->http.setSettings(platform::HttpSettings{700, 1 << 20, 5});
    for (const char* symbol : {"FOO", "BAR"}) service.setQuote(symbol, "k1nb3b2k2", CannedAnswer::silence());
    openFramed({"realtime board", [&]() -> QWidget& {
                    EXPECT_TRUE(clickOn(window, window.CMD_REALTIME));
                    return app->realtime();
                }});
    Frm_REALTIME& board = app->realtime();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &board; }));
    const std::string updating = board.windowHandle()->title().toStdString();
    EXPECT_EQ(updating, "Realtime-Daten (Automat. Aktualisierung)");
    QLabel* line = board.Label_NO_INTERNET;

    const ShownAfterABox progress(app->status());
    ASSERT_TRUE(clickOn(board, board.CMD_REALTIME));
    ASSERT_TRUE(backIn(board));
    EXPECT_EQ(progress.shown, 0);
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Service_No_Answer_Header);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text().toStdString(), "Der Kursdienst hat nicht geantwortet!");
    EXPECT_TRUE(pointAt(board, line).on(line));
    EXPECT_GT(seenOnScreen(*line), 0.9);
    EXPECT_EQ(board.windowHandle()->title().toStdString(), "Realtime-Daten (Aktualisierung angehalten)");
    EXPECT_EQ(board.Label_Symbol[1]->text(), "BAR");
    screenPicture("realtime_board_after_a_silent_service");

    service.setQuoteLine("FOO", "k1nb3b2k2", "\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    service.setQuoteLine("BAR", "k1nb3b2k2", "\"4:01pm - <b>20</b>\",\"Bar\",19,20.5,\"-0.50 - -2.00%\"\r\n");
    app->http.setSettings(platform::HttpSettings{20000, 1 << 20, 5});  // time for the answers on a busy machine
    ASSERT_TRUE(clickOn(board, board.CMD_REALTIME));
    EXPECT_EQ(seen.seen.size(), 1u);
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(board.Label_Last_Value[0]->text(), "11");
    EXPECT_EQ(board.Label_Last_Value[1]->text(), "20");
    EXPECT_TRUE(waitFor([&] { return board.windowHandle()->title().toStdString() == updating; }))
        << qPrintable(board.windowHandle()->title());
    screenPicture("realtime_board_answered_again");
}

// The trading-system tree: a system clicked runs on the share shown, and keeps the focus.
// A new buy fee set in Einstellungen (the summary stays until the next run), the about box
// from the Hilfe menu closed with Return: the Return's release, which comes to the tree
// only because it has the focus again, runs nothing (it ran the system again: the summary
// changed to the new fee's). A key pressed and let go in the tree runs the selected system
// with the new fee, as a click on it does.
TEST_F(UnderWindowManager, TheTradingSystemTreeRunsOnAKeyPressedInItNotOnTheReturnThatClosedTheAboutBox) {
    Frm_MAIN& window = started();
    clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    QTreeWidget* tree = window.TreeView_HS;
    QTreeWidgetItem* system = testsupport::treeNode(tree, {"Oscillators", "RSI-30-70"});
    ASSERT_NE(system, nullptr);
    tree->expandItem(system->parent());
    const auto clickTheSystem = [&] {
        tree->scrollToItem(system);
        ASSERT_TRUE(clickOn(window, tree->viewport(), tree->visualItemRect(system).center()));
    };
    const auto summary = [&] {
        return QStringList{window.Label_Drawdown->text(), window.Label_Profitfaktor->text(),
                           window.Label_Ergebnis->text(), window.Label_Bewertung->text()}
            .join(" | ")
            .toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(clickTheSystem());
    const std::string before = summary();
    EXPECT_NE(window.Label_Ergebnis->text(), "Result:") << "the click ran no system";
    ASSERT_TRUE(system->isSelected());
    ASSERT_NO_FATAL_FAILURE(setBuyFeeInTheSettings(*app, window, "500"));
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
    ASSERT_EQ(QApplication::focusWidget(), tree);
    ASSERT_EQ(summary(), before);

    window.MENU_About->trigger();
    Frm_PRGINFO& about = app->prgInfo();
    ASSERT_TRUE(waitFor([&] { return framed(about) && QApplication::activeWindow() == &about; }));
    QTest::keyPress(about.windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !about.isVisible() && QApplication::activeWindow() == &window; }));
    ASSERT_EQ(QApplication::focusWidget(), tree);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(summary(), before);
    screenPicture("trading_system_tree_after_the_about_box");

    QTest::keyPress(window.windowHandle(), Qt::Key_Return);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Return);
    const std::string withTheNewFee = summary();
    EXPECT_NE(withTheNewFee, before);
    ASSERT_NO_FATAL_FAILURE(clickTheSystem());
    EXPECT_EQ(summary(), withTheNewFee);
}

// A download whose end names twenty failed shares with their reasons and twenty whose stored
// days the answers changed (and says that there are more): the closing message is taller
// than a laptop's screen. Its frame lies on the screen, its OK is the control the window
// system finds under the pointer at the button's centre, and a click there closes it.
// (Fitted as any window to the screen, the box became a small scrolled window whose OK lay
// out of view.)
TEST_F(UnderWindowManager, TheLongMessageAtADownloadsEndKeepsItsOkOnTheScreenUnderThePointer) {
    WatchedBoxes& seen = realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    QDir(folder.programPath() + "/DATA/Kurse").removeRecursively();
    for (int k = 0; k < 25; ++k) {
        // A stored day the answer gives other prices, and a share the service does not know.
        const QString changed = QStringLiteral("CHANGED%1").arg(k, 2, 10, QChar(u'0'));
        folder.writeFile("DATA/Kurse/" + changed + ".csv", "2010/01/04,1,1,1,1,1\r\n");
        service.setHistoryCsv(changed, CannedAnswer::text(CannedQuoteService::historyCsv(30, QDate(2010, 1, 4), k)));
        folder.writeFile(QStringLiteral("DATA/Kurse/UNKNOWN%1.csv").arg(k, 2, 10, QChar(u'0')),
                         "2012/01/02,1,1,1,1,1\r\n");
    }
    services.services.launcher = std::make_unique<testsupport::WaitingLauncher>();
    context().store.setValue("_Programm", "Pfad_YGHD", KV_DOWNLOAD_PROGRAM);
    service.pointSettingsAt(context().store);
    Frm_MAIN& window = started();

    struct {
        bool okOnTheScreen = false, okUnderThePointer = false, closedByTheClick = false;
    } closing;
    seen.answers.push_back([](QMessageBox& question) { clickOn(question, question.button(QMessageBox::Yes)); });
    seen.answers.push_back([&closing](QMessageBox& box) {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        if (!ok) return box.reject();
        // Where the button is drawn, the window system finds it: not scrolled away inside
        // a box too small for its text, nor off the screen.
        const QPoint centre = ok->mapToGlobal(ok->rect().center());
        closing.okOnTheScreen = area().contains(centre);
        QWidget* pointed = QApplication::widgetAt(centre);
        closing.okUnderThePointer = pointed == ok;
        if (pointed) QTest::mouseClick(pointed, Qt::LeftButton, Qt::NoModifier, pointed->mapFromGlobal(centre));
        closing.closedByTheClick = waitFor([&] { return !box.isVisible(); });
        // A box the click did not close is ended, so the test goes on and fails.
        if (!closing.closedByTheClick) box.done(QMessageBox::Ok);
    });
    ASSERT_TRUE(clickOn(window, window.CMD_UPDATE_ALL));
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() >= 2; }, 60000));
    ASSERT_EQ(seen.seen.size(), 2u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Update_All_Stocks_Header);
    const SeenBox& end = seen.seen[1];
    EXPECT_EQ(end.title, app->texts.Msg_Update_Incomplete_Header);
    EXPECT_TRUE(end.prompt.contains("UNKNOWN19 (") && end.prompt.contains("CHANGED19")) << qPrintable(end.prompt);
    EXPECT_GE(end.prompt.count(u'\n'), 44);
    EXPECT_TRUE(area().contains(end.frame))
        << end.frame.x() << "," << end.frame.y() << " " << end.frame.width() << "x" << end.frame.height();
    EXPECT_TRUE(closing.okOnTheScreen);
    EXPECT_TRUE(closing.okUnderThePointer);
    EXPECT_TRUE(closing.closedByTheClick);
    EXPECT_TRUE(backIn(window));
}

// "Kurse des geladenen Portfolio aktualisieren" from the main window's button, against a
// history service that answers one share and never the other: the progress window comes
// up framed, active and wholly seen above the main window, names the portfolio and the
// shares done of all; its "Abbrechen" is the control under the pointer at its centre, and
// the click ends the download at once. The closing message says that the download was
// cancelled; once it is answered the main window is active again.
TEST_F(UnderWindowManager, ThePortfolioUpdatesWaitShowsAboveTheMainWindowWhereItsAbbrechenEndsTheDownload) {
    WatchedBoxes& seen = realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    const QByteArray stored = "2012/01/04,10,10.5,9.5,10.2,1000\r\n";
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "EARLY\r\nSILENT\r\n");
    for (const char* symbol : {"EARLY", "SILENT"})
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), stored);
    service.setHistoryCsv("EARLY",
                          CannedAnswer::text("Date,Open,High,Low,Close,Volume\n2012-01-05,11,12,10,11.5,900\n"));
    service.setHistoryCsv("SILENT", CannedAnswer::silence());
    // The program's own launcher, given before the program is made.
    services.services.launcher = std::make_unique<platform::DetachedProcessLauncher>();
    service.pointSettingsAt(context().store);
    context().store.setValue("_Programm", "Pfad_YGHD", KV_DOWNLOAD_PROGRAM);
    Frm_MAIN& window = started();
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    ASSERT_EQ(window.Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    Frm_STATUS& status = app->status();
    const QString oneDone = "^_MEINE_FAVORITEN: 1" + app->texts.Txt_Download_Progress_Text_01 + "2" +
                            app->texts.Txt_Download_Progress_Text_02;
    struct {
        QString caption;
        bool active = false, abbrechenUnderThePointer = false;
        double seen = 0;
    } wait;
    // Looked at each time the wait lets events through, until the window is framed, shows
    // one share done, and the window manager has made it the active window and it is drawn
    // on the screen (if that never comes, the download's end ends the looking); then the
    // user clicks "Abbrechen".
    testsupport::PostedWork user([&] {
        if (!framed(status) || status.Label_Statustext->text() != oneDone || QApplication::activeWindow() != &status ||
            seenOnScreen(status) <= 0.9)
            return user.post();
        wait.caption = status.windowHandle()->title();
        wait.active = QApplication::activeWindow() == &status;
        wait.seen = seenOnScreen(status);
        screenPicture("portfolio_update_waiting");
        wait.abbrechenUnderThePointer = clickOn(status, status.CMD_Abbrechen);
    });
    const testsupport::ShowWatch shown(status, [&] { user.post(); });
    ASSERT_TRUE(clickOn(window, window.CMD_Update_PORTFOLIO));
    // The cancel, not the requests' time-out, ended the download: the silent shares are
    // named as left for the cancel (after a time-out they would stand as failed).
    EXPECT_EQ(wait.caption, app->texts.Txt_Downloading_Prices + "^_MEINE_FAVORITEN");
    EXPECT_TRUE(wait.active);
    EXPECT_GT(wait.seen, 0.9);
    EXPECT_TRUE(wait.abbrechenUnderThePointer);
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Download_Cancelled_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains("\r\nSILENT\r\n")) << qPrintable(seen.seen[0].prompt);
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(folder.readFile("DATA/Kurse/SILENT.csv"), stored);
    EXPECT_EQ(folder.readFile("DATA/Kurse/EARLY.csv"), stored + "2012/01/05,11,12,10,11.5,900\r\n");
    EXPECT_TRUE(backIn(window));
}

// A share click meets a large history page whose reading is held until the user cancels
// it: the progress window of the wait comes up framed, active and wholly seen above the
// main window, named as the page's request ("127.0.0.1: Kurse für BIG"); its "Abbrechen"
// is the control under the pointer at its centre, and the click stops the reading. Nothing
// is stored or said, the share is drawn with its stored days, and the main window is active
// again.
TEST_F(UnderWindowManager, AShareClicksPageBeingReadShowsItsWaitAboveTheMainWindowWhereItsAbbrechenStopsIt) {
    WatchedBoxes& seen = realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    const QByteArray stored = testsupport::storedWeekdaysUpTo(QDate(2012, 1, 5), 1500);
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "BIG\r\n");
    folder.writeFile("DATA/Kurse/BIG.csv", stored);
    service.setHistoryPage("BIG", CannedAnswer::html(CannedQuoteService::historyPage(
                                      {{"9-Jan-12", "10.90", "11.10", "10.80", "11.00", "900,000"},
                                       {"5-Jan-12", "10.20", "10.80", "10.00", "10.70", "2,000"}},
                                      {}, "<p>" + QString(4 << 20, u'x') + "</p>")));
    services.clock->at = QDateTime(QDate(2012, 1, 10), QTime(18, 0));
    service.pointSettingsAt(context().store);
    context().store.setValue("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    Frm_MAIN& window = started();
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    Frm_STATUS& status = app->status();
    struct {
        QString caption, text;
        bool active = false, abbrechenUnderThePointer = false;
        double seen = 0;
    } wait;
    std::atomic<bool> stopped = false;
    // Looked at each time the wait lets events through once the reading has begun, until
    // the window is framed, the window manager has made it the active window and it is
    // drawn on the screen; then the user clicks "Abbrechen".
    testsupport::PostedWork user([&] {
        if (!framed(status) || QApplication::activeWindow() != &status || seenOnScreen(status) <= 0.9)
            return user.post();
        wait.caption = status.windowHandle()->title();
        wait.text = status.Label_Statustext->text();
        wait.active = QApplication::activeWindow() == &status;
        wait.seen = seenOnScreen(status);
        screenPicture("share_click_reading_its_page");
        wait.abbrechenUnderThePointer = clickOn(status, status.CMD_Abbrechen);
    });
    testsupport::holdPageReading(app->stalePrices, [&](const std::atomic<bool>& cancelled) {
        user.post();
        stopped = testsupport::untilCancelled(cancelled);
    });
    clickInTree(window, {"^_MEINE_FAVORITEN", "BIG"});
    EXPECT_TRUE(stopped);
    EXPECT_EQ(wait.caption, "127.0.0.1");
    EXPECT_EQ(wait.text, "127.0.0.1: " + app->texts.Txt_Asking_Quotes + "BIG");
    EXPECT_TRUE(wait.active);
    EXPECT_GT(wait.seen, 0.9);
    EXPECT_TRUE(wait.abbrechenUnderThePointer);
    EXPECT_TRUE(seen.seen.empty()) << qPrintable(seen.seen.front().prompt);
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(folder.readFile("DATA/Kurse/BIG.csv"), stored);
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "BIG");
    EXPECT_TRUE(backIn(window));
}

// The realtime board and the single-share window ("R" of the chart) open over a quote
// service that takes their requests and never answers: while their ticks wait (the
// program's time-out, 20 s), the click on a share of the main window's tree is acted on at
// once, no progress window comes up, and each window says that it is asking (before, every
// click was dropped for the whole wait, and the two windows took the program for 40 s).
// When the waits end, each window's own line says that the service did not answer, and no
// message box comes (the single-share window's tick raised "Keine Antwort" with no action
// of the user's).
TEST_F(UnderWindowManager, WhileTheRealtimeTicksWaitForASilentServiceTheTreeTakesTheUsersClicks) {
    WatchedBoxes& seen = realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    folder.writeFile("DATA/Kurse/AAPL.csv", testsupport::readTestData("DATA/Kurse/AAPL.csv"));
    folder.writeFile("DATA/Kurse/XOM.csv", testsupport::readTestData("DATA/Kurse/XOM.csv"));
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\nXOM\r\n");
    for (const char* symbol : {"AAPL", "XOM"}) {
        service.setQuote(symbol, "k1nb3b2k2", CannedAnswer::silence());
        service.setQuote(symbol, "t1l1c1p2b3b2ovmnt7", CannedAnswer::silence());
    }
    service.pointSettingsAt(context().store);
    Frm_MAIN& window = started();
    clickInTree(window, {"^_MEINE_FAVORITEN", "AAPL"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
    const auto asked = [&](const char* symbol, const char* codes) {
        for (const auto& request : server.requests())
            if (request.queryValue("s") == QLatin1String(symbol) && request.queryValue("f") == QLatin1String(codes))
                return true;
        return false;
    };
    const LanguageTexts& texts = app->texts;

    openFramed(realtimeBoard());
    Frm_REALTIME& board = app->realtime();
    board.Timer_Realtime->setInterval(200);
    ASSERT_TRUE(waitFor([&] { return asked("AAPL", "k1nb3b2k2"); }));
    QLabel* boardLine = board.Label_NO_INTERNET;
    EXPECT_EQ(boardLine->text(), texts.Txt_Check_Current_Stockquote);
    FRM_CHART& chart = app->chart();
    openFramed({"single-share realtime window", [&]() -> QWidget& {
                    EXPECT_TRUE(clickOn(chart, chart.CMD_Realtime));
                    return app->rtSingleStock();
                }});
    Frm_RT_SINGLE_STOCK& single = app->rtSingleStock();
    ASSERT_TRUE(waitFor([&] { return asked("AAPL", "t1l1c1p2b3b2ovmnt7"); }));

    clickInTree(window, {"^_MEINE_FAVORITEN", "XOM"});
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "XOM");
    EXPECT_EQ(boardLine->text(), texts.Txt_Check_Current_Stockquote);
    EXPECT_TRUE(waitFor([&] { return single.Label_FULLNAME->text() == texts.Txt_Check_Current_Stockquote; }));
    EXPECT_FALSE(app->status().isVisible());
    EXPECT_TRUE(seen.seen.empty());
    screenPicture("realtime_ticks_waiting_while_the_tree_is_clicked");
    // Back to the share the single-share window asks for, whose answer it then takes.
    clickInTree(window, {"^_MEINE_FAVORITEN", "AAPL"});
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "AAPL");

    // The waits end at the program's time-out.
    ASSERT_TRUE(waitFor([&] { return !single.Timer_RT->isActive() && !board.Timer_Realtime->isActive(); }, 60000));
    EXPECT_EQ(boardLine->text(), texts.Txt_Realtime_No_Answer);
    EXPECT_TRUE(boardLine->isVisible());
    EXPECT_EQ(board.windowHandle()->title(), texts.Txt_Realtime_Not_Updating);
    EXPECT_EQ(single.Label_FULLNAME->text(), texts.Txt_Realtime_Single_No_Answer);
    EXPECT_TRUE(single.isVisible());
    QTest::qWait(300);
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_FALSE(QApplication::activeModalWidget());
    screenPicture("realtime_ticks_after_a_silent_service");
}
