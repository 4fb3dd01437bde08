// Keys held and tapped as a user holds and taps them, under a window manager: the key goes
// down at the X server (xdotool, through the XTEST extension, as a keyboard does), the X server
// repeats it itself for as long as it is down and sends its release to whichever window has
// the keyboard then. Synthesised repeats marked as such cannot show what the X server sends
// (offscreen: tests/app/MainWindowTreeTest.cpp).
#include <QComboBox>
#include <QDateEdit>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

#include "CountedRuns.h"
#include "KeysAtTheServer.h"
#include "UnderWindowManager.h"
#include "WindowOpeners.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

using testsupport::CannedQuoteService;

// Return held on a share in the portfolio tree, long enough for the X server's repeat to
// send it ten times more: the share is opened once, when the key is let go, with the
// requests of one press. It was opened again at many repeats while the key was held: the
// toolkit took them for presses and releases of their own.
TEST_F(UnderWindowManager, AReturnHeldInThePortfolioTreeOpensTheShareOnceAsOnePressDoes) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    service.pointSettingsAt(context().store);
    service.setQuoteLine("MSFT", "ret8j4j1a2n", "30.1,1.5,50,10B,300B,1000,\"Microsoft\"\r\n");
    Frm_MAIN& window = startedShowing("MSFT");
    QTreeWidget* tree = window.TreeView_Portfolio;
    ASSERT_TRUE(
        waitFor([&] { return QApplication::activeWindow() == &window && QApplication::focusWidget() == tree; }));
    KeysSeen seen("Return");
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

// Arrow keys typed in the portfolio tree at the X server, one after the other, walk from a
// share over the sector branch, a sector and a sector list: each key let go opens the node it
// reached, but only a share becomes the current share. A folder or list passed over leaves
// the share opened last current, and the buy dialog opened then offers that share. (A sector
// folder reached so was made the current share, and the buy dialog offered its name.)
TEST_F(UnderWindowManager, ArrowKeysInThePortfolioTreeNeverMakeAFolderTheCurrentShare) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    folder.writeFile("DATA/DEPOT/Depot.KVE", "");
    Frm_MAIN& window = startedShowing("MSFT");
    QTreeWidget* tree = window.TreeView_Portfolio;
    ASSERT_TRUE(
        waitFor([&] { return QApplication::activeWindow() == &window && QApplication::focusWidget() == tree; }));
    // The sector branch open down to the shares of its list, as the user opened it before.
    tree->expandAll();
    KeysSeen seen;
    const struct {
        const char* key;
        const char* reached;  // the tree's current node once the key is let go
        const char* share;    // the current share then
    } steps[] = {
        {"Down", "NVDA", "NVDA"},     {"Down", "SECTORS", "NVDA"}, {"Down", "TECHNOLOGY", "NVDA"},
        {"Down", "Software", "NVDA"}, {"Down", "MSFT", "MSFT"},    {"Up", "Software", "MSFT"},
        {"Up", "TECHNOLOGY", "MSFT"}, {"Up", "SECTORS", "MSFT"},   {"Up", "NVDA", "NVDA"},
        {"Up", "MSFT", "MSFT"},       {"Up", "AAPL", "AAPL"},      {"Up", "^_MEINE_FAVORITEN", "AAPL"},
    };
    for (const auto& step : steps) {
        const int releases = seen.releases;
        ASSERT_TRUE(typedAtTheServer({QString::fromLatin1(step.key)}, 0)) << step.key;
        ASSERT_TRUE(waitInEventLoop([&] { return seen.releases > releases; })) << step.key << " to " << step.reached;
        ASSERT_NE(tree->currentItem(), nullptr);
        EXPECT_EQ(tree->currentItem()->text(0), step.reached) << step.key;
        EXPECT_EQ(window.Label_AktienSymbol->text(), step.share) << step.key << " to " << step.reached;
        EXPECT_EQ(app->shareDisplay().Shown_Share(), step.share) << step.key << " to " << step.reached;
    }
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Last_Stock_Show"), "AAPL");

    openFramed({"buy dialog", [&]() -> QWidget& {
                    window.MENU_Aktie_ins_Depot->trigger();
                    return app->depotAddAktie();
                }});
    EXPECT_EQ(app->depotAddAktie().Combo_Symbol->currentText(), "AAPL");
}

// Return held on a system in the trading-system tree: the system runs once, when the key is
// let go, as at one press; none of the X server's repeats runs it.
TEST_F(UnderWindowManager, AReturnHeldInTheTradingSystemTreeRunsTheSystemOnceAsOnePressDoes) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    Frm_MAIN& window = started();
    clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    int runs = 0;
    testsupport::countRuns(window.commands.Run_Trading_System, runs);
    QTreeWidget* tree = window.TreeView_HS;
    QTreeWidgetItem* system = testsupport::treeNode(tree, {"Oscillators", "RSI-30-70"});
    ASSERT_NE(system, nullptr);
    tree->expandItem(system->parent());
    tree->scrollToItem(system);
    ASSERT_TRUE(clickOn(window, tree->viewport(), tree->visualItemRect(system).center()));
    ASSERT_TRUE(waitFor([&] { return runs == 1; })) << runs << " runs after the click";
    ASSERT_TRUE(
        waitFor([&] { return QApplication::activeWindow() == &window && QApplication::focusWidget() == tree; }));
    KeysSeen seen("Return");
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
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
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
    KeysSeen keys("Return");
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

namespace {

// The user taps Return once on the box as soon as it is up: the tap answers it. A box the tap
// left open is said and closed by its default button, so that the case goes on.
BoxAnswer answeredByOneReturn() {
    return [](QMessageBox& box) {
        KeysSeen keys("Return");
        const QPointer<QMessageBox> up = &box;
        const auto closed = [&] { return !up || !up->isVisible(); };
        EXPECT_TRUE(KeyAtTheServer(QStringLiteral("Return")).tapped());
        // The press comes before its release: once the release is in, the press has acted.
        EXPECT_TRUE(waitInEventLoop([&] { return closed() || keys.releases > 0; }));
        if (closed()) return;
        ADD_FAILURE() << "one Return left the box \"" << box.windowTitle().toStdString() << "\" open";
        if (QPushButton* button = box.defaultButton())
            button->click();
        else
            box.reject();
    };
}

}  // namespace

// Boxes that a quick Return brings up, each answered by the first Return pressed on it: the
// first start's number-format question and the box that says it was changed; the search for
// a symbol it does not know and for a sector ("Branche"), a word in the 3D view's amplitude
// and the rename of a portfolio onto an existing name. The first Return on such a box did
// nothing in most tries: the release of the Return that brought it up went to the window
// under the box, where the toolkit drops it, and the guard against a held Return took the
// key for down still.
TEST_F(UnderWindowManager, TheFirstReturnOnABoxThatAReturnBroughtUpAnswersIt) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    services.regional->values["sDecimal"] = ",";
    folder.writeFile("DATA/SECTORS/HEALTHCARE/Pharma.List", "PFE\r\nMRK\r\n");
    folder.writeFile("DATA/PORTFOLIOS/^TECH.List", "AAPL\r\nMSFT\r\nNVDA\r\n");
    WatchedBoxes& seen = realBoxes();
    const auto titles = [&seen](std::size_t from) {
        QStringList shown;
        for (std::size_t k = from; k < seen.seen.size(); ++k) shown << seen.seen[k].title;
        return shown;
    };

    // The start: Return on the question answers Yes, Return on the next box closes it.
    seen.answers = {answeredByOneReturn(), answeredByOneReturn()};
    Frm_MAIN& window = started();
    EXPECT_EQ(titles(0), QStringList({app->texts.Msg_Wrong_Registry_Settings_Header,
                                      app->texts.Msg_Registry_Settings_Changed_Header}));
    EXPECT_EQ(services.regional->values["sDecimal"], ".");
    clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");

    // A window where the user types a text and confirms it with a quick Return, the boxes that
    // Return brings up, and how often in a row (the window stays where the boxes leave it).
    struct Chain {
        const char* what;
        std::function<void()> typedInto;
        QStringList boxes;
        int times = 1;
    };
    const auto search = [&](int criterion, const QString& text) {
        openFramed(windowopeners::search(*app));
        Frm_SUCHEN& w = app->suchen();
        ASSERT_TRUE(clickOn(w, w.Option_SUCHKRITERIUM[criterion], onTheBox(w.Option_SUCHKRITERIUM[criterion])));
        ASSERT_TRUE(clickedInto(w, w.Suchtext));
        ASSERT_TRUE(typedTextAtTheServer(text, 60));
        ASSERT_TRUE(waitFor([&] { return w.Suchtext->text() == text; })) << qPrintable(w.Suchtext->text());
    };
    const Chain chains[] = {
        {"a symbol the search does not know", [&] { search(1, "QQQQ"); },
         {app->texts.Msg_Searchtext_Not_Found_Header}, 3},
        // Yes, its default, closes the search and shows the sector's list.
        {"a sector", [&] { search(2, "health"); }, {app->texts.Msg_Searchtext_Found_Header}},
        {"a word as the 3D view's amplitude",
         [&] {
             Frm_3DFKT& view = app->view3D();
             openFramed(windowopeners::view3D(*app));
             ASSERT_TRUE(clickedInto(view, view.TXT_AMPLITUDE));
             ASSERT_TRUE(typedAtTheServer({"ctrl+a", "a", "b", "c"}, 60));
             ASSERT_TRUE(waitFor([&] { return view.TXT_AMPLITUDE->text() == "abc"; }));
         },
         {app->texts.Msg_Box_Not_A_Number_Header}, 3},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.what);
        ASSERT_NO_FATAL_FAILURE(chain.typedInto());
        const QPointer<QWidget> typedIn = focused();
        for (int time = 1; time <= chain.times; ++time) {
            SCOPED_TRACE(time);
            ASSERT_TRUE(waitFor([&] { return focused() == typedIn; })) << focusNamed();
            const std::size_t before = seen.seen.size();
            seen.answers.assign(chain.boxes.size(), answeredByOneReturn());
            ASSERT_TRUE(KeyAtTheServer(QStringLiteral("Return")).tapped());
            ASSERT_TRUE(waitInEventLoop(
                [&] { return seen.seen.size() >= before + chain.boxes.size() && !QApplication::activeModalWidget(); }));
            EXPECT_TRUE(windowManagerCaughtUp());
            EXPECT_EQ(titles(before), chain.boxes);
        }
        // The window typed into closed, when the answer has not closed it.
        if (typedIn && typedIn->window()->isVisible()) typedIn->window()->close();
    }

    // The rename of ^TECH onto ^_MEINE_FAVORITEN: the name typed into the input box and a
    // quick Return; the first Return on the question answers its default, No.
    window.Label_PortfolioName->setText("^TECH");
    openFramed({"portfolio selection", [&]() -> QWidget& {
                    window.MENU_PORTFOLIO_bearbeiten->trigger();
                    return app->portfolioAuswahl();
                }});
    Frm_PORTFOLIO_AUSWAHL& selection = app->portfolioAuswahl();
    ASSERT_EQ(selection.Combo_Index->currentText(), "^TECH");
    const QByteArray favourites = folder.readFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List");
    const std::size_t before = seen.seen.size();
    seen.answers = {answeredByOneReturn()};
    QTimer::singleShot(0, [&] {
        const auto inputUp = [] {
            QWidget* modal = QApplication::activeModalWidget();
            return qobject_cast<QInputDialog*>(modal) && framed(*modal) && QApplication::activeWindow() == modal &&
                   focused() && focused()->window() == modal;
        };
        ASSERT_TRUE(waitFor(inputUp)) << focusNamed();
        EXPECT_TRUE(typedTextAtTheServer("_meine_favoriten", 60));
        EXPECT_TRUE(KeyAtTheServer(QStringLiteral("Return")).tapped());
    });
    ASSERT_TRUE(clickOn(selection, selection.CMD_PORTFOLIO_RENAME));
    ASSERT_TRUE(waitInEventLoop([&] { return seen.seen.size() > before && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(titles(before), QStringList{app->texts.Msg_Portfolio_Already_Exists_Header});
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List"), favourites);
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^TECH.List"), "AAPL\r\nMSFT\r\nNVDA\r\n");
}

// Return held on the search dialog after "QQQQ": one box, which the repeats leave open (they
// closed it and brought it up again, over and over). Another program takes the keyboard, and
// the key is let go there; back on the box, one Return closes it.
TEST_F(UnderWindowManager, AReturnHeldOnTheSearchBringsItsBoxUpOnceAndIsLetGoWhereverTheKeyboardIs) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = realBoxes();
    started();
    openFramed(windowopeners::search(*app));
    Frm_SUCHEN& w = app->suchen();
    ASSERT_TRUE(clickedInto(w, w.Suchtext));
    ASSERT_TRUE(typedTextAtTheServer("QQQQ", 60));
    ASSERT_TRUE(waitFor([&] { return w.Suchtext->text() == "QQQQ"; }));
    KeysSeen keys("Return");
    KeyAtTheServer returnKey(QStringLiteral("Return"));
    bool openWhileHeld = false;
    seen.answers = {[&](QMessageBox& box) {
        const QPointer<QMessageBox> up = &box;
        // Ten repeats after the box came, which would answer it.
        const int repeats = keys.presses + 10;
        EXPECT_TRUE(waitInEventLoop([&] { return keys.presses >= repeats; })) << keys.presses << " presses";
        openWhileHeld = up && up->isVisible();
        {
            const OtherProgramsWindow other;
            EXPECT_TRUE(waitInEventLoop([&] { return other.hasTheKeyboard(); }));
            EXPECT_TRUE(returnKey.up());
        }
        box.activateWindow();
        EXPECT_TRUE(waitInEventLoop([&] { return QApplication::activeWindow() == &box && hasTheKeyboard(box); }))
            << focusNamed();
        EXPECT_EQ(keys.releases, 0);
        answeredByOneReturn()(box);
    }};
    ASSERT_TRUE(returnKey.down());
    ASSERT_TRUE(waitInEventLoop([&] { return seen.seen.size() == 1 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(openWhileHeld);
    EXPECT_TRUE(windowManagerCaughtUp());
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Searchtext_Not_Found_Header);
    EXPECT_TRUE(backIn(w));
}
