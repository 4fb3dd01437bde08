// Keys held as a user holds them, under a window manager: the key goes down at the X server
// (xdotool, through the XTEST extension, as a keyboard does) and the X server repeats it
// itself for as long as it is down. Synthesised repeats marked as such cannot show what the
// X server sends (offscreen: tests/app/MainWindowTreeTest.cpp).
#include <QEventLoop>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

#include "UnderWindowManager.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

using testsupport::CannedQuoteService;

namespace {

// The key presses and releases the program's windows get from the window system, the
// repeats of a held key among them, before the program looks at them.
struct KeysSeen : QObject {
    explicit KeysSeen(Qt::Key counted) : key(counted) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && event->spontaneous() &&
            qobject_cast<QWindow*>(watched) && static_cast<QKeyEvent*>(event)->key() == key)
            ++(event->type() == QEvent::KeyPress ? presses : releases);
        return false;
    }
    Qt::Key key;
    int presses = 0;
    int releases = 0;
};

// The key's state at the X server, changed as a keyboard changes it; a key left down by a
// failed case is let go.
class KeyAtTheServer {
public:
    explicit KeyAtTheServer(QString name) : name_(std::move(name)) {}
    ~KeyAtTheServer() {
        if (down_) up();
    }
    static QString tool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }
    bool down() { return down_ = run(QStringLiteral("keydown")); }
    bool up() {
        down_ = false;
        return run(QStringLiteral("keyup"));
    }

private:
    bool run(const QString& command) const { return QProcess::execute(tool(), {command, name_}) == 0; }
    QString name_;
    bool down_ = false;
};

// Waits as the program waits for the user: in its event loop, which the window system wakes
// at each event it sends (a wait that sleeps between looks gets the X server's events in
// heaps, and the toolkit then tells every repeat from a release).
bool waitInEventLoop(const std::function<bool()>& condition, int ms = 60000) {
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    look.start(10);
    if (!condition()) loop.exec();
    return condition();
}

}  // namespace

// Return held on a share in the portfolio tree, long enough for the X server's repeat to
// send it ten times more: the share is opened once, when the key is let go, with the
// requests of one press. It was opened again at many repeats while the key was held: the
// toolkit took them for presses and releases of their own.
TEST_F(UnderWindowManager, AReturnHeldInThePortfolioTreeOpensTheShareOnceAsOnePressDoes) {
    ASSERT_FALSE(KeyAtTheServer::tool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    service.pointSettingsAt(context().store);
    service.setQuoteLine("MSFT", "ret8j4j1a2n", "30.1,1.5,50,10B,300B,1000,\"Microsoft\"\r\n");
    Frm_MAIN& window = startedShowing("MSFT");
    QTreeWidget* tree = window.TreeView_Portfolio;
    ASSERT_TRUE(
        waitFor([&] { return QApplication::activeWindow() == &window && QApplication::focusWidget() == tree; }));
    KeysSeen seen(Qt::Key_Return);
    KeyAtTheServer returnKey(QStringLiteral("Return"));

    server.clearRequests();
    ASSERT_TRUE(returnKey.down());
    ASSERT_TRUE(returnKey.up());
    ASSERT_TRUE(waitInEventLoop([&] { return seen.releases == 1; }));
    const std::size_t onePress = server.requests().size();
    ASSERT_GE(onePress, 1u);
    EXPECT_EQ(window.TreeView_Portfolio->toolTip(), "Microsoft");

    server.clearRequests();
    ASSERT_TRUE(returnKey.down());
    ASSERT_TRUE(waitInEventLoop([&] { return seen.presses >= 1 + 1 + 10; })) << seen.presses << " presses";
    EXPECT_EQ(server.requests().size(), 0u);
    ASSERT_TRUE(returnKey.up());
    ASSERT_TRUE(waitInEventLoop([&] { return seen.releases == 2; })) << seen.releases << " releases";
    EXPECT_EQ(server.requests().size(), onePress);
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
}

// Return held on a system in the trading-system tree: the system runs once, when the key is
// let go, as at one press; none of the X server's repeats runs it.
TEST_F(UnderWindowManager, AReturnHeldInTheTradingSystemTreeRunsTheSystemOnceAsOnePressDoes) {
    ASSERT_FALSE(KeyAtTheServer::tool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    Frm_MAIN& window = started();
    clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    int runs = 0;
    const auto run = window.commands.Run_Trading_System.function();
    window.commands.Run_Trading_System = [&runs, run](const QString& category, const QString& system) {
        ++runs;
        run(category, system);
    };
    QTreeWidget* tree = window.TreeView_HS;
    QTreeWidgetItem* system = testsupport::treeNode(tree, {"Oscillators", "RSI-30-70"});
    ASSERT_NE(system, nullptr);
    tree->expandItem(system->parent());
    tree->scrollToItem(system);
    ASSERT_TRUE(clickOn(window, tree->viewport(), tree->visualItemRect(system).center()));
    ASSERT_TRUE(waitFor([&] { return runs == 1; })) << runs << " runs after the click";
    ASSERT_TRUE(
        waitFor([&] { return QApplication::activeWindow() == &window && QApplication::focusWidget() == tree; }));
    KeysSeen seen(Qt::Key_Return);
    KeyAtTheServer returnKey(QStringLiteral("Return"));

    runs = 0;
    ASSERT_TRUE(returnKey.down());
    ASSERT_TRUE(waitInEventLoop([&] { return seen.presses >= 1 + 10; })) << seen.presses << " presses";
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(returnKey.up());
    ASSERT_TRUE(waitInEventLoop([&] { return seen.releases == 1; })) << seen.releases << " releases";
    EXPECT_EQ(runs, 1);
    EXPECT_NE(window.Label_Ergebnis->text(), "Result:");
}


// Return held in the buy dialog after "MSFT" was typed as the symbol: MSFT is booked once,
// with one message, however long the key is held. The X server's repeats booked it two or
// three times: each pressed the dialog's button again, the first closed the message unread.
// A Sunday typed into the date box and Return held: the message names the day moved to and
// nothing is booked while the key is held (the repeats booked the day moved to); the next
// press books it.
TEST_F(UnderWindowManager, AReturnHeldInTheBuyDialogBooksOnceAndNeverTheDayItMovedTo) {
    ASSERT_FALSE(KeyAtTheServer::tool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/DEPOT/Depot.KVE", "");
    Frm_MAIN& window = startedShowing("AAPL");
    const auto openBuyDialog = [&]() -> Frm_DEPOT_ADD_AKTIE& {
        openFramed({"buy dialog", [&]() -> QWidget& {
                        window.MENU_Aktie_ins_Depot->trigger();
                        return app->depotAddAktie();
                    }});
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &app->depotAddAktie(); }));
        return app->depotAddAktie();
    };
    KeysSeen keys(Qt::Key_Return);
    KeyAtTheServer returnKey(QStringLiteral("Return"));
    const auto holdReturn = [&](std::size_t boxes) {
        ASSERT_TRUE(returnKey.down());
        ASSERT_TRUE(waitInEventLoop([&] { return seen.seen.size() == boxes && !QApplication::activeModalWidget(); }));
        // Ten repeats more after the box went, which would press the dialog's button again.
        const int repeats = keys.presses + 10;
        ASSERT_TRUE(waitInEventLoop([&] { return keys.presses >= repeats; })) << keys.presses << " presses";
        ASSERT_TRUE(returnKey.up());
    };
    const QByteArray msftLine = "MSFT,21/04/2021,100,260.58,";

    Frm_DEPOT_ADD_AKTIE& buy = openBuyDialog();
    typeOver(buy, buy.Combo_Symbol, "MSFT");
    ASSERT_NO_FATAL_FAILURE(holdReturn(1));
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Stock_Added_To_Depot_Header);
    const QByteArray once = folder.readFile("DATA/DEPOT/Depot.KVE");
    EXPECT_TRUE(once.startsWith(msftLine)) << once.toStdString();
    EXPECT_EQ(once.count('\n'), 1) << once.toStdString();

    ASSERT_EQ(&openBuyDialog(), &buy);
    typeOver(buy, buy.Combo_Symbol, "MSFT");
    for (int step = 0; step < 12 && focused() != buy.KAUF_DATEPicker; ++step) QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), buy.KAUF_DATEPicker);
    QTest::keyClicks(focused(), "2021/04/04");
    ASSERT_NO_FATAL_FAILURE(holdReturn(2));
    EXPECT_EQ(seen.seen[1].title, app->texts.Msg_Stock_Quote_Not_Found_Header);
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 4, 21));
    EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"), once);
    ASSERT_TRUE(backIn(buy));

    ASSERT_TRUE(returnKey.down());
    ASSERT_TRUE(returnKey.up());
    ASSERT_TRUE(waitInEventLoop([&] { return seen.seen.size() == 3 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(seen.seen[2].title, app->texts.Msg_Stock_Added_To_Depot_Header);
    const QByteArray twice = folder.readFile("DATA/DEPOT/Depot.KVE");
    EXPECT_TRUE(twice.startsWith(once + msftLine)) << twice.toStdString();
    EXPECT_EQ(twice.count('\n'), 2) << twice.toStdString();
}
