// The realtime windows' ticks in the whole program, against a local quote service that
// takes their requests and does not answer: while a tick of the board and one of the
// single-share window wait for it, the user works on in the main window (a click on a share
// of the tree draws it), no progress window comes and no box; each window says that it is
// asking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "ProgramFixture.h"
#include "TreeNodes.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "marketdata/gui/Frm_REALTIME.h"
#include "marketdata/gui/Frm_RT_SINGLE_STOCK.h"
#include "platform/gui/Frm_STATUS.h"
#include "support/LocalHttpServer.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct RealtimeTicksInProgramTest : ::testing::Test, ProgramFixture {
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};

    // The program's events, its timers among them, until the condition holds.
    static bool runEventsUntil(const std::function<bool()>& done, int ms = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return done();
    }
    bool asked(const QString& symbol, const QByteArray& codes) const {
        for (const auto& request : server.requests())
            if (request.queryValue("s") == symbol && request.queryValue("f") == QString::fromLatin1(codes)) return true;
        return false;
    }
};

}  // namespace

// A tick waits for the quote service as long as the program's time-out lets it (20 s): the
// click on a share of the main window's tree meanwhile is acted on at once (it was dropped
// for the whole wait, and with both windows open one silence took the program for 40 s).
TEST_F(RealtimeTicksInProgramTest, WhileTheTicksWaitForASilentServiceTheUsersClicksAreActedOn) {
    folder.writeFile("DATA/Kurse/AAPL.csv", testsupport::readTestData("DATA/Kurse/AAPL.csv"));
    folder.writeFile("DATA/Kurse/XOM.csv", testsupport::readTestData("DATA/Kurse/XOM.csv"));
    folder.writeFile("DATA/PORTFOLIOS/^RT.List", "AAPL\r\nXOM\r\n");
    service.pointSettingsAt(context().store);
    for (const char* symbol : {"AAPL", "XOM"}) {
        service.setQuote(symbol, "k1nb3b2k2", CannedAnswer::silence());
        service.setQuote(symbol, "t1l1c1p2b3b2ovmnt7", CannedAnswer::silence());
    }
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    ASSERT_TRUE(testsupport::clickTreeNode(window.TreeView_Portfolio, {"^RT", "AAPL"}));
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
    boxes->boxes.clear();

    window.CMD_REALTIME->click();
    Frm_REALTIME& board = app->realtime();
    // The board's portfolio, chosen in its list.
    board.Combo_Index->setCurrentIndex(board.Combo_Index->findText("^RT"));
    board.Combo_Index_Click();
    board.Timer_Realtime->setInterval(50);
    ASSERT_TRUE(runEventsUntil([&] { return asked("AAPL", "k1nb3b2k2"); }));
    EXPECT_EQ(board.Label_NO_INTERNET->text(), app->texts.Txt_Check_Current_Stockquote);

    ASSERT_TRUE(testsupport::clickTreeNode(window.TreeView_Portfolio, {"^RT", "XOM"}));
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "XOM");
    EXPECT_EQ(board.Label_NO_INTERNET->text(), app->texts.Txt_Check_Current_Stockquote);

    app->chart().CMD_Realtime->click();
    Frm_RT_SINGLE_STOCK& single = app->rtSingleStock();
    single.Timer_RT->setInterval(50);
    ASSERT_TRUE(runEventsUntil([&] { return asked("XOM", "t1l1c1p2b3b2ovmnt7"); }));
    // The next tick finds the request under way: it says so and asks nothing.
    ASSERT_TRUE(
        runEventsUntil([&] { return single.Label_FULLNAME->text() == app->texts.Txt_Check_Current_Stockquote; }));

    ASSERT_TRUE(testsupport::clickTreeNode(window.TreeView_Portfolio, {"^RT", "AAPL"}));
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
    EXPECT_EQ(board.Label_NO_INTERNET->text(), app->texts.Txt_Check_Current_Stockquote);
    EXPECT_EQ(single.Label_FULLNAME->text(), app->texts.Txt_Check_Current_Stockquote);
    EXPECT_FALSE(app->status().isVisible());
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(asked("XOM", "k1nb3b2k2"));  // one row at a time
    single.CMD_Close->click();
    board.CMD_Close->click();
}
