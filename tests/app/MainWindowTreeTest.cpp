// The portfolio tree in the main window (fill, pictures, opening a node by click and by
// key release), the trading-system tree's keys, and the commands that check the current
// share before they open a window.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "CountedRuns.h"
#include "ProgramFixture.h"
#include "TreeNodes.h"
#include "charts/gui/ShareDisplay.h"
#include "shell/ShellState.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/ImageList.h"
#include "shell/gui/PictureCommand.h"

namespace {

struct MainWindowTreeTest : ::testing::Test, ProgramFixture {
    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        return window;
    }

    static QTreeWidgetItem* node(QTreeWidget* tree, const QStringList& path) { return testsupport::treeNode(tree, path); }

    // A program whose last quit showed AAPL, started: it shows AAPL again.
    static void startShowingAapl(ProgramFixture& start) {
        QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        ASSERT_TRUE(aapl.open(QIODevice::ReadOnly));
        start.folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
        start.context().settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "AAPL");
        ASSERT_TRUE(start.main().Form_Load());
    }

    void click(Frm_MAIN& window, const QStringList& path) {
        QTreeWidgetItem* item = node(window.TreeView_Portfolio, path);
        ASSERT_NE(item, nullptr) << qPrintable(path.join("\\"));
        window.TreeView_Portfolio->setCurrentItem(item);
        emit window.TreeView_Portfolio->itemClicked(item, 0);
    }
};

}  // namespace

TEST_F(MainWindowTreeTest, TheTreeShowsThePortfoliosAndSectorsWithTheirPictures) {
    Frm_MAIN& window = started();
    QTreeWidget* tree = window.TreeView_Portfolio;
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "^_MEINE_FAVORITEN");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "SECTORS");
    const struct {
        QStringList path;
        const char* image;
    } pictures[] = {
        {{"^_MEINE_FAVORITEN"}, "Favoriten"},
        {{"^_MEINE_FAVORITEN", "SAP.DE"}, "Aktienkurs"},
        {{"^_MEINE_FAVORITEN", "^GDAXI"}, "^GDAXI"},
        {{"SECTORS"}, "_SECTORS"},
        {{"SECTORS", "TECHNOLOGY"}, "TECHNOLOGY"},
        {{"SECTORS", "TECHNOLOGY", "Software"}, "TECHNOLOGY"},
        {{"SECTORS", "TECHNOLOGY", "Software", "ORCL"}, "Aktienkurs"},
    };
    for (const auto& p : pictures) {
        QTreeWidgetItem* item = node(tree, p.path);
        ASSERT_NE(item, nullptr) << qPrintable(p.path.join("\\"));
        EXPECT_EQ(item->icon(0).cacheKey(), window.ImageList1->ListImage(p.image).cacheKey()) << p.image;
    }
    EXPECT_EQ(Frm_MAIN::Node_Full_Path(node(tree, {"SECTORS", "TECHNOLOGY", "Software"})),
              "SECTORS\\TECHNOLOGY\\Software");
}

TEST_F(MainWindowTreeTest, ClickingAShareOpensItUnderItsPortfolio) {
    folder.writeFile("DATA/Kurse/SAP.DE.csv", "2026/12/10,10,11,9,10.5,100\r\n2026/12/11,10.5,12,10,11.5,200\r\n");
    Frm_MAIN& window = started();
    window.TreeView_Portfolio->setToolTip("earlier");
    click(window, {"^_MEINE_FAVORITEN", "SAP.DE"});
    EXPECT_EQ(window.Label_AktienSymbol->text(), "SAP.DE");
    EXPECT_EQ(window.Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), "2");
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Last_Stock_Show"), "SAP.DE");
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Name"), "");
    // No key figures came (the web leads nowhere): the tool tip names no share, not the earlier one.
    EXPECT_EQ(window.TreeView_Portfolio->toolTip(), "");
    // The share's prices are loaded.
    EXPECT_EQ(app->prices.Days_In_File, 2);
    EXPECT_EQ(app->prices.Close_Series[1], 11.5);
}

// A portfolio becomes the current portfolio; it is no share, so the current share and the
// chart stay as they were (the portfolio's name was made the current share, which the buy
// dialog then offered).
TEST_F(MainWindowTreeTest, ClickingAPortfolioMakesItTheCurrentPortfolio) {
    ASSERT_NO_FATAL_FAILURE(startShowingAapl(*this));
    Frm_MAIN& window = main();
    window.TreeView_Portfolio->setToolTip("Apple");
    click(window, {"^_MEINE_FAVORITEN"});
    EXPECT_EQ(window.Label_AktienSymbol->text(), "AAPL");
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Last_Stock_Show"), "AAPL");
    EXPECT_EQ(window.Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    EXPECT_EQ(app->shell.Current_Portfolio_Name, "^_MEINE_FAVORITEN");
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Name"), "^_MEINE_FAVORITEN");
    EXPECT_EQ(window.TreeView_Portfolio->toolTip(), "");
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), "2");
    EXPECT_EQ(app->portfolios.Portfolio_Symbols, QStringList({"SAP.DE", "^GDAXI"}));
}

// A settings file that cannot be written (its folder has become a file) is said with the
// file-not-written message naming it, once for each user action that stores a choice, and
// the choice stays in use for the run; the quit says it once for all it stores.
TEST_F(MainWindowTreeTest, AChoiceThatCannotBeStoredIsSaidOncePerAction) {
    Frm_MAIN& window = started();
    ASSERT_TRUE(QDir(folder.configPath()).removeRecursively());
    QFile blocked(folder.configPath());
    ASSERT_TRUE(blocked.open(QIODevice::WriteOnly));
    blocked.close();
    boxes->boxes.clear();
    const auto saidNotStored = [this](std::size_t box) {
        ASSERT_EQ(boxes->boxes.size(), box + 1);
        EXPECT_EQ(boxes->boxes[box].title, app->texts.Msg_File_Not_Written_Header);
        EXPECT_TRUE(boxes->boxes[box].prompt.contains(app->store.filePath())) << boxes->boxes[box].prompt.toStdString();
    };
    click(window, {"^_MEINE_FAVORITEN"});
    saidNotStored(0);
    click(window, {"^_MEINE_FAVORITEN", "SAP.DE"});
    saidNotStored(1);
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Name"), "^_MEINE_FAVORITEN");
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Last_Stock_Show"), "SAP.DE");

    boxes->answers.push_back(platform::MsgAnswerYes);
    EXPECT_TRUE(window.Run_Quit_Sequence());
    ASSERT_EQ(boxes->boxes.size(), 4u);
    EXPECT_EQ(boxes->boxes[2].title, app->texts.Msg_Program_End_Header);
    saidNotStored(3);
}

// A sector list counts its own list and its sector becomes the portfolio; neither a list nor
// a sector is a share: the share opened last stays the current one.
TEST_F(MainWindowTreeTest, ASectorListCountsItsOwnListAndItsSectorBecomesThePortfolio) {
    Frm_MAIN& window = started();
    const QString before = window.Label_AktienSymbol->text();
    click(window, {"SECTORS", "TECHNOLOGY", "Software"});
    EXPECT_EQ(window.Label_PortfolioName->text(), "TECHNOLOGY");
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), "3");
    EXPECT_EQ(window.Label_AktienSymbol->text(), before);
    click(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    EXPECT_EQ(window.Label_PortfolioName->text(), "Software");
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), "3");  // unchanged
    EXPECT_EQ(window.Label_AktienSymbol->text(), "MSFT");
    for (const QStringList& folder : {QStringList{"SECTORS", "TECHNOLOGY"}, QStringList{"SECTORS"}}) {
        click(window, folder);
        EXPECT_EQ(window.Label_PortfolioName->text(), "SECTORS");
        EXPECT_EQ(window.Label_AMT_STOCKS->text(), "3");
        EXPECT_EQ(window.Label_AktienSymbol->text(), "MSFT") << qPrintable(folder.join("\\"));
        EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Last_Stock_Show"), "MSFT");
    }
}

TEST_F(MainWindowTreeTest, AKeyPressedAndLetGoInTheTreeOpensTheSelectedNode) {
    Frm_MAIN& window = started();
    QTreeWidget* tree = window.TreeView_Portfolio;
    tree->setCurrentItem(node(tree, {"^_MEINE_FAVORITEN", "SAP.DE"}));
    // Down moves the selection to the next share; letting it go opens that one.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(tree, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(tree, &release);
    EXPECT_EQ(window.Label_AktienSymbol->text(), "^GDAXI");
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Last_Stock_Show"), "^GDAXI");
    // The releases of a held key's repeats open nothing.
    tree->setCurrentItem(node(tree, {"^_MEINE_FAVORITEN", "SAP.DE"}));
    QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, QString(), true);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(tree, &repeatedPress);
    QCoreApplication::sendEvent(tree, &repeated);
    EXPECT_EQ(window.Label_AktienSymbol->text(), "^GDAXI");
}

TEST_F(MainWindowTreeTest, OnlyANodeTheUserSelectedOpensAndACancelledQuitChangesNothing) {
    // The fault: quit asked and answered No with Escape, the tree has the focus again and
    // gets Escape's release, and opened its first row, blanking the chart and saving the
    // portfolio name.
    enum class Start { FirstRowCurrentOnly, ShareSelected };
    const struct {
        const char* name;
        Start start;
        std::vector<std::pair<QEvent::Type, Qt::Key>> before;  // keys sent to the tree before the quit question
        std::vector<std::pair<QEvent::Type, Qt::Key>> after;   // and after it
        bool quit;
        const char* opened;  // the node opened, or nullptr
    } cases[] = {
        {"Escape answers the quit question, nothing selected", Start::FirstRowCurrentOnly, {},
         {{QEvent::KeyRelease, Qt::Key_Escape}}, true, nullptr},
        {"Escape answers the quit question, a share selected", Start::ShareSelected, {},
         {{QEvent::KeyRelease, Qt::Key_Escape}}, true, nullptr},
        {"Control held in the tree through the question", Start::ShareSelected, {{QEvent::KeyPress, Qt::Key_Control}},
         {{QEvent::KeyRelease, Qt::Key_Control}}, true, nullptr},
        {"a key let go that was never pressed in the tree", Start::ShareSelected, {},
         {{QEvent::KeyRelease, Qt::Key_Down}}, false, nullptr},
        {"a key that selects nothing, nothing selected", Start::FirstRowCurrentOnly, {},
         {{QEvent::KeyPress, Qt::Key_Shift}, {QEvent::KeyRelease, Qt::Key_Shift}}, false, nullptr},
        {"Shift pressed and let go on a selected share", Start::ShareSelected, {},
         {{QEvent::KeyPress, Qt::Key_Shift}, {QEvent::KeyRelease, Qt::Key_Shift}}, false, "SAP.DE"},
    };
    for (const auto& c : cases) {
        ProgramFixture start;
        ASSERT_NO_FATAL_FAILURE(startShowingAapl(start));
        Frm_MAIN& window = start.main();
        QTreeWidget* tree = window.TreeView_Portfolio;
        if (c.start == Start::ShareSelected) {
            tree->setCurrentItem(node(tree, {"^_MEINE_FAVORITEN", "SAP.DE"}));
        } else {
            // As the tree makes its first row current when it gets the focus: current,
            // not selected.
            tree->selectionModel()->setCurrentIndex(tree->model()->index(0, 0), QItemSelectionModel::NoUpdate);
            ASSERT_FALSE(tree->currentItem()->isSelected());
        }
        ASSERT_EQ(start.app->shareDisplay().Shown_Share(), "AAPL") << c.name;
        const QByteArray settingsBefore = start.storedSettings();
        auto send = [tree](const std::vector<std::pair<QEvent::Type, Qt::Key>>& keys) {
            for (const auto& [type, key] : keys) {
                QKeyEvent event(type, key, Qt::NoModifier);
                QCoreApplication::sendEvent(tree, &event);
            }
        };
        send(c.before);
        if (c.quit) window.MENU_prog_quit->trigger();  // answered No
        send(c.after);
        EXPECT_EQ(start.programEnds, 0) << c.name;
        if (c.opened) {
            EXPECT_EQ(window.Label_AktienSymbol->text(), c.opened) << c.name;
            continue;
        }
        EXPECT_EQ(window.Label_AktienSymbol->text(), "AAPL") << c.name;
        EXPECT_EQ(start.app->shareDisplay().Shown_Share(), "AAPL") << c.name;
        EXPECT_EQ(start.storedSettings(), settingsBefore) << c.name;
    }
}

// The trading-system tree runs the selected system when a key pressed in the tree is let
// go, as the portfolio tree opens its node. The release of the Return that closed the about
// box or answered a message box reaches the tree only because it has the focus again: it
// ran the system again (its summary changed, its trades were painted on the chart), and a
// run that shows a box brought that box back at every Return.
TEST_F(MainWindowTreeTest, TheTradingSystemTreeRunsOnlyOnAKeyPressedAndLetGoInIt) {
    enum class Before { Nothing, AboutBoxClosedWithReturn, QuitAnsweredNo, ControlHeldThroughTheQuestion };
    using Keys = std::vector<std::pair<QEvent::Type, Qt::Key>>;
    const struct {
        const char* name;
        bool selected;  // the system selected, or only current (as the tree's first focus makes it)
        Before before;
        Keys after;  // keys the tree gets then
        bool runs;
    } cases[] = {
        {"the release of the Return that closed the about box", true, Before::AboutBoxClosedWithReturn,
         {{QEvent::KeyRelease, Qt::Key_Return}}, false},
        {"the release of the Return that answered the quit question", true, Before::QuitAnsweredNo,
         {{QEvent::KeyRelease, Qt::Key_Return}}, false},
        {"Control held in the tree through the question", true, Before::ControlHeldThroughTheQuestion,
         {{QEvent::KeyRelease, Qt::Key_Control}}, false},
        {"a key pressed and let go, nothing selected", false, Before::Nothing,
         {{QEvent::KeyPress, Qt::Key_Shift}, {QEvent::KeyRelease, Qt::Key_Shift}}, false},
        {"a key pressed and let go on the selected system", true, Before::Nothing,
         {{QEvent::KeyPress, Qt::Key_Shift}, {QEvent::KeyRelease, Qt::Key_Shift}}, true},
    };
    for (const auto& c : cases) {
        ProgramFixture start;
        ASSERT_NO_FATAL_FAILURE(startShowingAapl(start));
        Frm_MAIN& window = start.main();
        ASSERT_EQ(start.app->shareDisplay().Shown_Share(), "AAPL") << c.name;
        window.commands.Fill_TreeView_HS();
        int runs = 0;
        testsupport::countRuns(window.commands.Run_Trading_System, runs);
        QTreeWidget* tree = window.TreeView_HS;
        QTreeWidgetItem* system = node(tree, {"Oscillators", "RSI-30-70"});
        ASSERT_NE(system, nullptr);
        if (c.selected) {
            tree->setCurrentItem(system);
        } else {
            tree->selectionModel()->setCurrentIndex(tree->model()->index(0, 0), QItemSelectionModel::NoUpdate);
            ASSERT_FALSE(tree->currentItem()->isSelected());
        }
        const QStringList designed = {window.Label_Drawdown->text(), window.Label_Ergebnis->text()};
        const auto send = [](QWidget* to, QEvent::Type type, Qt::Key key) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QCoreApplication::sendEvent(to, &event);
        };
        switch (c.before) {
            case Before::Nothing:
                break;
            case Before::AboutBoxClosedWithReturn:
                window.MENU_About->trigger();
                ASSERT_TRUE(start.app->prgInfo().isVisible());
                send(&start.app->prgInfo(), QEvent::KeyPress, Qt::Key_Return);
                ASSERT_FALSE(start.app->prgInfo().isVisible());
                break;
            case Before::QuitAnsweredNo:
                window.MENU_prog_quit->trigger();
                break;
            case Before::ControlHeldThroughTheQuestion:
                send(tree, QEvent::KeyPress, Qt::Key_Control);
                window.MENU_prog_quit->trigger();
                break;
        }
        for (const auto& [type, key] : c.after) send(tree, type, key);
        EXPECT_EQ(start.programEnds, 0) << c.name;
        EXPECT_EQ(runs, c.runs ? 1 : 0) << c.name;
        const QStringList shown = {window.Label_Drawdown->text(), window.Label_Ergebnis->text()};
        if (c.runs) {
            EXPECT_NE(shown, designed) << c.name;
            EXPECT_EQ(start.app->shell.Selected_HS_Name, "RSI-30-70") << c.name;
        } else {
            EXPECT_EQ(shown, designed) << c.name;
        }
    }
}

// A held key: the window system repeats it as long as it is held, each repeat marked as
// one, as a release and a press (X11) or as presses alone, or as presses left unmarked (the
// X server's repeats as the program asks for them, platform/gui/KeyRepeat.h). Holding
// Return in the portfolio tree ran the share's update again at every repeat (its request
// to the quote service some twenty times a second). The repeats, sent to the tree that has
// the focus, start nothing in either tree; the key's own release runs the node once. (Under
// a real X server: UnderWindowManager.AReturnHeldInThePortfolioTreeOpensTheShareOnceAsOnePressDoes.)
TEST_F(MainWindowTreeTest, AHeldKeysRepeatsStartNothingInEitherTree) {
    Frm_MAIN& window = started();
    window.commands.Fill_TreeView_HS();
    int shareRuns = 0, systemRuns = 0;
    testsupport::countRuns(window.commands.Fetch_Key_Figures, shareRuns);
    testsupport::countRuns(window.commands.Run_Trading_System, systemRuns);
    const struct {
        const char* name;
        QTreeWidget* tree;
        QTreeWidgetItem* node;
        int& runs;
    } trees[] = {
        {"portfolio tree", window.TreeView_Portfolio, node(window.TreeView_Portfolio, {"^_MEINE_FAVORITEN", "SAP.DE"}),
         shareRuns},
        {"trading-system tree", window.TreeView_HS, node(window.TreeView_HS, {"Oscillators", "RSI-30-70"}), systemRuns},
    };
    window.show();
    window.activateWindow();
    for (const auto& t : trees) {
        enum class Repeats { ReleaseAndPress, Presses, UnmarkedPresses };
        for (const Repeats repeats : {Repeats::ReleaseAndPress, Repeats::Presses, Repeats::UnmarkedPresses}) {
            const char* const kinds[] = {", repeated as release and press", ", repeated as presses",
                                         ", repeated as presses left unmarked"};
            const std::string what = std::string(t.name) + kinds[static_cast<int>(repeats)];
            const bool releasesToo = repeats == Repeats::ReleaseAndPress;
            const bool marked = repeats != Repeats::UnmarkedPresses;
            ASSERT_NE(t.node, nullptr) << what;
            t.tree->setCurrentItem(t.node);
            t.tree->setFocus();
            QCoreApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            ASSERT_EQ(focused, t.tree) << what;
            const int before = t.runs;
            QTest::simulateEvent(focused, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
            for (int k = 0; k < 20; ++k) {
                if (releasesToo)
                    QTest::simulateEvent(focused, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QTest::simulateEvent(focused, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), marked);
            }
            EXPECT_EQ(t.runs, before) << what;
            QTest::simulateEvent(focused, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
            EXPECT_EQ(t.runs, before + 1) << what;
        }
    }
}

// A key held while a box came and went (the box answered by something else than the key):
// the X server goes on sending the held key's repeats to the tree as presses it leaves
// unmarked. They are no new press: the key's release opens nothing.
TEST_F(MainWindowTreeTest, AKeyHeldThroughABoxOpensNothingWhenLetGoThoughItsRepeatsAreUnmarked) {
    Frm_MAIN& window = started();
    int runs = 0;
    const auto fetch = window.commands.Fetch_Key_Figures.function();
    window.commands.Fetch_Key_Figures = [&runs, fetch](const QString& symbol) {
        ++runs;
        fetch(symbol);
    };
    window.show();
    window.activateWindow();
    QTreeWidget* tree = window.TreeView_Portfolio;
    tree->setCurrentItem(node(tree, {"^_MEINE_FAVORITEN", "SAP.DE"}));
    tree->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), tree);
    QTest::simulateEvent(tree, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    app->msg.Show("Box", "shown while Return is held", platform::MsgStyleInformation);
    for (int k = 0; k < 5; ++k)
        QTest::simulateEvent(tree, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    QTest::simulateEvent(tree, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    EXPECT_EQ(runs, 0);
    // The next press and release is the user's choice again.
    QTest::simulateEvent(tree, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    QTest::simulateEvent(tree, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTreeTest, CommandsWithoutAChosenShareSayNoShareIsChosen) {
    Frm_MAIN& window = started();
    window.Label_AktienSymbol->setText("");
    boxes->boxes.clear();
    const QString header = app->texts.Msg_No_Stock_Chosen_Header;
    const QString noStock = app->texts.Msg_No_Stock_Chosen_Text_01;
    const QString verify = app->texts.Msg_Please_Verify_Selection_Text_01;
    ASSERT_FALSE(header.isEmpty());

    window.MENU_Aktienkurse_anzeigen->trigger();
    window.MENU_Analysen_Indikatoren_HEATMAP->trigger();
    emit window.IMG_Analyse->clicked();
    emit window.IMG_AKTIE_TO_DEPOT->clicked();
    window.Label_AktienSymbol->setText("^GDAXI");
    window.MENU_Aktie_ins_Depot->trigger();
    window.Label_AktienSymbol->setText("NOPRICES");
    emit window.IMG_Analyse->clicked();

    const std::vector<std::pair<QString, QString>> expected = {
        {header, noStock + " " + verify},        {header, noStock + " " + verify},
        {header, noStock + "\r\n" + verify},     {header, noStock},
        {header, app->texts.Msg_Index_Chosen_Instead_Of_Stock_Text_01}, {header, noStock + "\r\n" + verify},
    };
    ASSERT_EQ(boxes->boxes.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(boxes->boxes[k].title, expected[k].first) << k;
        EXPECT_EQ(boxes->boxes[k].prompt, expected[k].second) << k;
        EXPECT_EQ(boxes->boxes[k].style, platform::MsgStyleInformation) << k;
    }
    // A share with a price file passes the trading map's check; its one day is too few for
    // the map's indicator, and the map says so instead of that no share is chosen.
    folder.writeFile("DATA/Kurse/AAPL.csv", "2026/12/11,1,1,1,1,1\r\n");
    window.Label_AktienSymbol->setText("aapl");
    emit window.IMG_Analyse->clicked();
    window.MENU_Aktienkurse_anzeigen->trigger();
    ASSERT_EQ(boxes->boxes.size(), expected.size() + 1);
    EXPECT_EQ(boxes->boxes.back().title, app->texts.Msg_Not_Enough_Stockquotes_Header);
}

TEST_F(MainWindowTreeTest, BuyingIntoAMissingDepotCreatesItFromTheTemplate) {
    Frm_MAIN& window = started();
    window.Label_AktienSymbol->setText("SAP.DE");
    folder.writeFile("DATA/DEPOT/Depot_Dummy.KVE", "template\r\n");
    boxes->boxes.clear();
    window.MENU_Aktie_ins_Depot->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_No_Depot_Available_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, app->texts.Msg_No_Depot_Available_Text);
    EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"), "template\r\n");
    window.MENU_Aktie_ins_Depot->trigger();
    EXPECT_EQ(boxes->boxes.size(), 1u);  // the depot exists now

    ProgramFixture withoutTemplate;
    ASSERT_TRUE(withoutTemplate.main().Form_Load());
    withoutTemplate.main().Label_AktienSymbol->setText("SAP.DE");
    withoutTemplate.main().MENU_Aktie_ins_Depot->trigger();
    EXPECT_TRUE(QFile::exists(withoutTemplate.folder.programPath() + "/DATA/DEPOT/Depot.KVE"));
    EXPECT_EQ(withoutTemplate.folder.readFile("DATA/DEPOT/Depot.KVE"), "");
}

TEST_F(MainWindowTreeTest, TheHelpMenuOpensTheMakersPages) {
    Frm_MAIN& window = started();
    app->settings.Save_Setting("_Programm", "Homepage_Adresse", "");  // the built-in address
    window.MENU_Homepage->trigger();
    app->settings.Save_Setting("_Programm", "Homepage_Adresse", "http://127.0.0.1:8080/");
    window.MENU_HOMEPAGE_Indikatoren->trigger();
    ASSERT_EQ(opener->opened.size(), 2);
    EXPECT_EQ(opener->opened[0], "https://www.korvalin-veska.de");
    EXPECT_EQ(opener->opened[1], "http://127.0.0.1:8080/index.php/de/indikatoren/indikatoren-liste.html");
}

TEST_F(MainWindowTreeTest, EditingThePortfolioLoadsItsList) {
    Frm_MAIN& window = started();
    window.Label_PortfolioName->setText(" ^_MEINE_FAVORITEN ");
    emit window.IMG_Portfolio->clicked();
    EXPECT_EQ(app->portfolios.Portfolio_Symbols, QStringList({"SAP.DE", "^GDAXI"}));
    EXPECT_EQ(app->portfolios.Portfolio_List_Relative_Path, "PORTFOLIOS\\^_MEINE_FAVORITEN.List");
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), "2");
}

TEST_F(MainWindowTreeTest, AListNamedWithASeparatorIsShownGreyAndOpensOnlyTheMissingFileMessage) {
    const QString file = folder.writeFileNamed("DATA/PORTFOLIOS", "^x\\y.List", "SAP.DE\r\n");
    folder.writeFile("DATA/PORTFOLIOS/^x/y.List", "WRONG\r\n");
    Frm_MAIN& window = started();
    app->settings.Save_Setting("Portfolio", "Portfolio_Name", "^_MEINE_FAVORITEN");
    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    window.Label_AktienSymbol->setText("SAP.DE");
    QTreeWidgetItem* item = node(window.TreeView_Portfolio, {"^x\\y"});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->childCount(), 0);
    const QPalette& palette = window.TreeView_Portfolio->palette();
    EXPECT_EQ(item->foreground(0).color(), palette.color(QPalette::Disabled, QPalette::Text));
    boxes->boxes.clear();
    click(window, {"^x\\y"});
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_File_Not_Available_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, app->texts.Msg_File_Not_Available_Text_01 + "\r\n" + file);
    EXPECT_EQ(boxes->boxes[0].style, platform::MsgStyleCritical);
    // Nothing else happened: no share, no portfolio changed or stored.
    EXPECT_EQ(window.Label_AktienSymbol->text(), "SAP.DE");
    EXPECT_EQ(window.Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Name"), "^_MEINE_FAVORITEN");
}
