// The trading-system windows worked as a user works them, on a laptop's screen under a
// window manager, with the program's real message boxes: the trading-system window names the
// system whose run its result tabs show and its export writes, through a run from the tree, a
// system loaded from its menu, a run over every stored system and a rule changed; and the
// equity chart keeps "Schliessen" inside at every size the user drags it to, the smallest
// one included, where a click on it closes the window.
#include <QAction>
#include <QCheckBox>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "KeysAtTheServer.h"
#include "UnderWindowManager.h"
#include "platform/gui/CommonDialog.h"
#include "shell/FileServices.h"
#include "shell/LanguageLookup.h"
#include "support/CutOffTexts.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/ResultText.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/PictureCommand.h"
#include "tradingsystems/ResultLabels.h"
#include "tradingsystems/SimFile.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/SimulationWidgets.h"

namespace {

// A system of the trading-system tree clicked as the user clicks it.
void clickTradingSystem(Frm_MAIN& window, const QString& category, const QString& system) {
    QTreeWidget* tree = window.TreeView_HS;
    QTreeWidgetItem* node = testsupport::treeNode(tree, {category, system});
    ASSERT_NE(node, nullptr) << qPrintable(system);
    tree->expandItem(node->parent());
    tree->scrollToItem(node);
    ASSERT_TRUE(clickOn(window, tree->viewport(), tree->visualItemRect(node).center())) << qPrintable(system);
}

// The rows the window's "Trading-Protokoll" lists.
QList<QStringList> listed(const Frm_SIMULATION& w) {
    QList<QStringList> rows;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
        QStringList row;
        for (int c = 0; c < w.ListView1->columnCount(); ++c) row << w.ListView1->topLevelItem(i)->text(c);
        rows << row;
    }
    return rows;
}

// The value labels of "Trading-Ergebnis".
QStringList resultTab(const Frm_SIMULATION& w) {
    QStringList texts;
    for (const QString& name : tradingsystems::Result_Label_Names()) texts << w.Value_Label(name)->text();
    return texts;
}

// "Export to Excel" clicked, the dialog taking the name it proposes in `folder`, the question
// whether to open the file answered No: the name proposed and the rows the file holds, read
// back (without the empty line it ends with).
struct Exported {
    bool clicked = false;  // the button was under the pointer and the window came back
    QString proposed;
    QList<QStringList> rows;
};
Exported exportAsProposed(Frm_SIMULATION& w, const FileServices& files, const QString& folder) {
    Exported exported;
    w.CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog& dialog) {
        exported.proposed = dialog.FileName;
        QFile::remove(folder + "/" + dialog.FileName);
        return std::optional<QString>(folder + "/" + dialog.FileName);
    };
    exported.clicked = clickOn(w, w.BTN_Export_to_Excel) && UnderWindowManager::backIn(w);
    exported.rows = parseResultText(files.Read_Whole_File(folder + "/" + exported.proposed)).rows;
    while (!exported.rows.isEmpty() && exported.rows.back().join(QString()).isEmpty()) exported.rows.removeLast();
    return exported;
}

// The window's frame dragged by its lower right corner with the mouse at the X server, by
// the distance from where the window's inside ends now to `corner` (inside coordinates), as
// far as the pointer goes on the screen. The frame is taken once the window manager has
// done what it was asked before.
bool dragCornerTo(QWidget& window, const QPoint& corner) {
    if (!framedAndSettled(window)) return false;
    const QRect frame = frameOf(window);
    const QPoint grip = frame.bottomRight() - QPoint(1, 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QPoint to = grip + (corner - QPoint(window.width(), window.height()));
    to = QPoint(std::clamp(to.x(), screen.left(), screen.right()), std::clamp(to.y(), screen.top(), screen.bottom()));
    const auto at = [](const QPoint& p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    const QPoint halfway = (grip + to) / 2;
    // (A move that waits for the pointer to arrive where it stands already would wait in vain.)
    if (QCursor::pos() != grip && !atTheServer(QStringList{"mousemove", "--sync"} + at(grip))) return false;
    if (!atTheServer({"mousedown", "1"}) || !atTheServer(QStringList{"mousemove", "--sync"} + at(halfway)))
        return false;
    // The user holds the corner a moment on the way, as users do: the window manager holds
    // the keyboard meanwhile, and the toolkit takes the window for no longer active.
    QTest::qWait(1000);
    return atTheServer(QStringList{"mousemove", "--sync"} + at(to) + QStringList{"mouseup", "1"});
}

}  // namespace

// The trading-system window names the stored system whose run it shows and exports, and
// only that. RSI-30-70 clicked in the tree runs in it; "Datei" > "Simulation laden" with
// GD-10-30: the caption names GD-10-30, and the result tabs, the equity chart and the export
// hold nothing until it runs (before, RSI-30-70's trades stayed under GD-10-30's name and the
// export wrote them as "..._GD-10-30.csv"); run, its own trades. "Handels-System-Typen"
// ticked and "Simulation": the window holds the list's last system, Momentum-Trigger, with
// its rules, its name and its figures, those the tree shows of it alone (before, GD-10-30's
// caption and rules over Momentum-Trigger's figures); its export, the list of every system,
// names none (before, it was proposed as "..._Momentum-Trigger.csv"). A rule typed over: no
// stored system named, no results; typed back, named again. Each export is read back.
TEST_F(UnderWindowManager, TheTradingSystemWindowNamesTheSystemWhoseRunItShowsAndExports) {
    WatchedBoxes& seen = realBoxes();
    Frm_MAIN& window = started();
    clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    ASSERT_NO_FATAL_FAILURE(clickTradingSystem(window, "Oscillators", "RSI-30-70"));
    ASSERT_TRUE(clickOn(window, window.IMG_SIMULATION));
    Frm_SIMULATION& w = app->simulation();
    ASSERT_TRUE(framedAndSettled(w));
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));
    const QString exportFolder = folder.programPath() + "/Auswertungen";

    // The caption, "Trading-Ergebnis", "Trading-Protokoll", the equity chart and the export
    // as the user sees them: all of the system named (`system`, "" for none), or nothing of
    // any run when it has not run; the export of the list of every stored system names none.
    const auto expectNamed = [&](const std::string& step, const QString& system, bool ran,
                                 bool listOfEverySystem = false) {
        EXPECT_EQ(w.windowTitle(), system.isEmpty() ? "Handels-Simulation" : "Trading-Simulation (" + system + ".SIM)")
            << step;
        ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 3));
        QLabel* trades = w.Value_Label("Label_HS_Transaktionen_ALL");
        EXPECT_TRUE(pointAt(w, trades).on(trades)) << step;
        EXPECT_EQ(trades->text() == "0", !ran) << step << ": " << qPrintable(trades->text());
        EXPECT_EQ(resultTab(w) == QStringList(resultTab(w).size(), "0"), !ran) << step;
        ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 4));
        EXPECT_EQ(listed(w).isEmpty(), !ran) << step;
        screenPicture(QString::fromStdString("trading_system_window_" + step).replace(' ', '_'));

        const std::size_t boxesBefore = seen.seen.size();
        ASSERT_TRUE(clickOn(w, w.CMD_TRADING_ERGEBNISSE_CHART)) << step;
        if (ran) {
            ASSERT_TRUE(app->hasSimEquityChart()) << step;
            Frm_SIM_EQUITY_CHART& chart = app->simEquityChart();
            EXPECT_TRUE(framedAndSettled(chart)) << step;
            ASSERT_TRUE(clickOn(chart, chart.CMD_Close)) << step;
            EXPECT_TRUE(waitFor([&] { return !app->hasSimEquityChart(); })) << step;
        } else {
            EXPECT_FALSE(app->hasSimEquityChart()) << step;
            ASSERT_EQ(seen.seen.size(), boxesBefore + 1) << step;
            EXPECT_EQ(seen.seen.back().title, app->texts.Msg_No_Data_Available_Header) << step;
        }
        ASSERT_TRUE(backIn(w)) << step;

        const Exported exported = exportAsProposed(w, app->files, exportFolder);
        ASSERT_TRUE(exported.clicked) << step;
        EXPECT_TRUE(exported.proposed.endsWith("_" + (listOfEverySystem ? QString() : system) + ".csv"))
            << step << ": " << qPrintable(exported.proposed);
        EXPECT_TRUE(exported.rows == listed(w)) << step;
    };
    // "Datei" > "Simulation laden", the dialog choosing the shipped system's file.
    const auto loadFromTheMenu = [&](const QString& file) {
        w.CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog&) {
            return std::optional<QString>(folder.programPath() + "/DATA/HANDELS_SIM/" + file);
        };
        ASSERT_TRUE(clickOn(w, w.Menu_Bar, w.Menu_Bar->actionGeometry(w.MENU_FILE->menuAction()).center()));
        ASSERT_TRUE(waitFor([&] { return w.MENU_FILE->isVisible(); }));
        QTest::mouseClick(w.MENU_FILE, Qt::LeftButton, Qt::NoModifier,
                          w.MENU_FILE->actionGeometry(w.MENU_SIM_LADEN).center());
        ASSERT_TRUE(waitFor([&] { return !w.MENU_FILE->isVisible(); }));
    };
    const auto simulate = [&] {
        ASSERT_TRUE(clickOn(w, w.CMD_Start));
        ASSERT_TRUE(waitFor([&] { return !app->status().isVisible(); }));
    };

    expectNamed("RSI-30-70 from the tree", "RSI-30-70", true);
    ASSERT_NO_FATAL_FAILURE(loadFromTheMenu("Trendfollower/GD-10-30.SIM"));
    EXPECT_EQ(w.Combo_Kauf_Indikator[0]->currentText(), "GD(EINFACH)");
    expectNamed("GD-10-30 loaded", "GD-10-30", false);
    ASSERT_NO_FATAL_FAILURE(simulate());
    expectNamed("GD-10-30 run", "GD-10-30", true);

    // Every stored system.
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 0));
    ASSERT_TRUE(clickOn(w, w.Check_RUN_ALL_HS, onTheBox(w.Check_RUN_ALL_HS)));
    ASSERT_TRUE(w.Check_RUN_ALL_HS->isChecked());
    ASSERT_NO_FATAL_FAILURE(simulate());
    ASSERT_TRUE(app->hasFilterErgebnis());
    Frm_FILTER_ERGEBNIS& results = app->filterErgebnis();
    EXPECT_TRUE(framedAndSettled(results));
    EXPECT_EQ(results.windowTitle(), "Trading-Simulation (Momentum-Trigger.SIM)");
    ASSERT_EQ(results.ListView1->topLevelItemCount(), 7);
    EXPECT_EQ(results.ListView1->topLevelItem(6)->text(0), "Momentum-Trigger.SIM");
    results.close();
    ASSERT_TRUE(waitFor([&] { return !results.isVisible(); }));
    ASSERT_TRUE(clickOn(w, w.SSTab_HS->tabBar(), w.SSTab_HS->tabBar()->tabRect(1).center()));
    tradingsystems::SimulationRecord momentum;
    tradingsystems::Read_SIM_File_Text(
        app->files.Read_Whole_File(folder.programPath() + "/DATA/HANDELS_SIM/Other/Momentum-Trigger.SIM"), momentum);
    EXPECT_EQ(w.Combo_Kauf_Indikator[0]->currentText(), momentum.Combo_Kauf_Indikator[0]);
    EXPECT_EQ(w.Combo_Kauf_Parameter[0]->currentText(), momentum.Combo_Kauf_Parameter[0]);
    expectNamed("every stored system", "Momentum-Trigger", true, true);
    const QStringList allSystemsFigures = resultTab(w);

    // A rule typed over, then typed back.
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 1));
    typeOver(w, w.Combo_Kauf_Indikator[0], "MACD");
    ASSERT_EQ(w.Combo_Kauf_Indikator[0]->currentText(), "MACD");
    expectNamed("a rule changed", "", false);
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 1));
    typeOver(w, w.Combo_Kauf_Indikator[0], momentum.Combo_Kauf_Indikator[0]);
    expectNamed("the rule typed back", "Momentum-Trigger", false);

    // Momentum-Trigger clicked in the tree shows the figures the run over every system left.
    ASSERT_NO_FATAL_FAILURE(clickTradingSystem(window, "Other", "Momentum-Trigger"));
    EXPECT_EQ(resultTab(w), allSystemsFigures);
    EXPECT_EQ(w.windowTitle(), "Trading-Simulation (Momentum-Trigger.SIM)");
}

namespace {

// What the trading-system window shows in the language of the interface, as a user works it
// under openbox: a portfolio of MSFT, XOM and CVX with XOM drawn, GD-10-30 clicked in the
// tree and the window opened. The banner bears the window's caption in the language.
// "Simulation für das Portfolio" ticked and Return typed at the X server: the result tab shows
// the backtest of CVX, the portfolio's last share, and names it; the list names the system
// as the caption does, "GD-10-30.SIM", on every line; the export is proposed under the
// system's name and holds that list. "Handels-System-Typen" ticked too and run: the window
// holds Momentum-Trigger, and the export of the list of every system on every share is
// proposed under a name that names no system. Both ticks taken off and run: XOM's trades,
// named. Each export is read back. Before, the result tab showed CVX's figures beside XOM's
// chart without a word, the list named the system "User-defined", the export of every
// system's list was named after Momentum-Trigger, and the banner read "Handels-Simulation"
// over English tabs.
void theWindowSaysWhoseRunItShowsInItsLanguage(UnderWindowManager& t, const char* language) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = t.realBoxes();
    t.folder.writeFile("DATA/PORTFOLIOS/^_WERTE.List", "MSFT\r\nXOM\r\nCVX\r\n");
    t.context().settings.Save_Setting("_Programm", "Sprache", language);
    t.context().settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^_WERTE");
    Frm_MAIN& window = t.started();
    UnderWindowManager::clickInTree(window, {"^_WERTE"});
    UnderWindowManager::clickInTree(window, {"^_WERTE", "XOM"});
    ASSERT_EQ(t.app->shareDisplay().Shown_Share(), "XOM");
    ASSERT_NO_FATAL_FAILURE(clickTradingSystem(window, "Trendfollower", "GD-10-30"));
    ASSERT_TRUE(clickOn(window, window.IMG_SIMULATION));
    Frm_SIMULATION& w = t.app->simulation();
    ASSERT_TRUE(framedAndSettled(w));
    ASSERT_TRUE(t.backIn(w));
    const QString exportFolder = t.folder.programPath() + "/Auswertungen";

    // The window's own texts of the language file in use.
    const std::optional<QString> file = Read_Language_File(t.app->files, t.app->texts.Language_File_Path);
    ASSERT_TRUE(file.has_value());
    const LanguageSection section(*file, QStringLiteral("[FRM_SIMULATION]"));
    const auto text = [&](const char* key) { return section.lookup(QString::fromLatin1(key)).value_or(QString()); };
    const QString ownCaption = text("FRM_SIMULATION_ID_FORM_HEADER=");
    const QString resultsTitle = text("FRM_SIMULATION_ID_FRAME_AUSWERTUNG=");
    const QString historyCaption = text("FRM_SIMULATION_ID_DUM_TRADING_HISTORY=");
    ASSERT_FALSE(ownCaption.isEmpty());
    EXPECT_EQ(ownCaption, QString::fromLatin1(language) == "ENGLISH" ? "Trading simulation" : "Handels-Simulation");
    EXPECT_EQ(w.SSTab_HS->tabText(3), text("FRM_SIMULATION_ID_TAB_RESULTS="));
    const QImage banner = w.IMG_Header->pixmap().toImage();
    EXPECT_EQ(simwidgets::bannerPicture(banner.width(), banner.height(), ownCaption).toImage(), banner);
    EXPECT_TRUE(pointAt(w, w.IMG_Header).on(w.IMG_Header));
    screenPicture(QStringLiteral("trading_system_window_%1_banner").arg(language));

    // The result tab and the list as the user sees them: the share named beside the figures
    // (and beside a trade list's caption); the export proposed and read back.
    const auto expectShown = [&](const std::string& step, const QString& share, bool tradeList,
                                 const QString& exportSystem) {
        ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 3));
        EXPECT_EQ(w.Frame_Auswertung->title(), resultsTitle + " (" + share + ")") << step;
        QLabel* trades = w.Value_Label("Label_HS_Transaktionen_ALL");
        EXPECT_TRUE(pointAt(w, trades).on(trades)) << step;
        screenPicture(QStringLiteral("trading_system_window_%1_%2")
                          .arg(language, QString::fromStdString(step))
                          .replace(' ', '_'));
        ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 4));
        EXPECT_EQ(w.Label_DUM_TRADING_HISTORY->text(), tradeList ? historyCaption + " " + share : historyCaption)
            << step;
        EXPECT_TRUE(pointAt(w, w.Label_DUM_TRADING_HISTORY).on(w.Label_DUM_TRADING_HISTORY)) << step;
        EXPECT_TRUE(testsupport::cutOffTexts(w).isEmpty())
            << step << ": " << qPrintable(testsupport::cutOffTexts(w).join(", "));
        const Exported exported = exportAsProposed(w, t.app->files, exportFolder);
        ASSERT_TRUE(exported.clicked) << step;
        EXPECT_TRUE(exported.proposed.startsWith("^_WERTE_Simulation_"))
            << step << ": " << qPrintable(exported.proposed);
        EXPECT_TRUE(exported.proposed.endsWith("_" + exportSystem + ".csv"))
            << step << ": " << qPrintable(exported.proposed);
        EXPECT_FALSE(exported.rows.isEmpty()) << step;
        EXPECT_TRUE(exported.rows == listed(w)) << step;
    };
    // "Simulation" started with Return typed at the X server (its default button), the
    // shared result window of a batch closed; a run on the share drawn has come once its
    // trade list's caption changed.
    const auto simulate = [&](bool batch) {
        ASSERT_TRUE(t.backIn(w));
        const std::size_t boxesBefore = seen.seen.size();
        ASSERT_TRUE(typedAtTheServer({"Return"}, 20));
        if (!batch) {
            ASSERT_TRUE(waitFor([&] { return w.Label_DUM_TRADING_HISTORY->text() != historyCaption; }));
        }
        ASSERT_TRUE(waitFor([&] { return !t.app->status().isVisible(); }));
        if (batch) {
            ASSERT_TRUE(waitFor([&] { return t.app->hasFilterErgebnis() && t.app->filterErgebnis().isVisible(); }));
            Frm_FILTER_ERGEBNIS& results = t.app->filterErgebnis();
            EXPECT_TRUE(framedAndSettled(results));
            results.close();
            ASSERT_TRUE(waitFor([&] { return !results.isVisible(); }));
        }
        EXPECT_EQ(seen.seen.size(), boxesBefore) << "no box";
        ASSERT_TRUE(t.backIn(w));
    };

    // The window's system over the portfolio.
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 0));
    ASSERT_TRUE(clickOn(w, w.Check_RUN_ALL_STOCKS, onTheBox(w.Check_RUN_ALL_STOCKS)));
    ASSERT_TRUE(w.Check_RUN_ALL_STOCKS->isChecked());
    EXPECT_EQ(w.Combo_Index->currentText(), "^_WERTE");
    ASSERT_NO_FATAL_FAILURE(simulate(true));
    EXPECT_EQ(w.windowTitle(), "Trading-Simulation (GD-10-30.SIM)");
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 4));
    const QList<QStringList> portfolioRows = listed(w);
    ASSERT_EQ(portfolioRows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(portfolioRows[i].value(0), "GD-10-30.SIM");
        EXPECT_EQ(portfolioRows[i].value(1), (QStringList{"MSFT", "XOM", "CVX"}[i]));
    }
    expectShown("the portfolio", "CVX", false, "GD-10-30");

    // Every stored system over the portfolio.
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 0));
    ASSERT_TRUE(clickOn(w, w.Check_RUN_ALL_HS, onTheBox(w.Check_RUN_ALL_HS)));
    ASSERT_TRUE(w.Check_RUN_ALL_HS->isChecked());
    ASSERT_NO_FATAL_FAILURE(simulate(true));
    EXPECT_EQ(w.windowTitle(), "Trading-Simulation (Momentum-Trigger.SIM)");
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 4));
    EXPECT_EQ(listed(w).size(), 21);
    expectShown("every stored system", "CVX", false, "");

    // Momentum-Trigger alone on the share drawn.
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 0));
    ASSERT_TRUE(clickOn(w, w.Check_RUN_ALL_HS, onTheBox(w.Check_RUN_ALL_HS)));
    ASSERT_TRUE(clickOn(w, w.Check_RUN_ALL_STOCKS, onTheBox(w.Check_RUN_ALL_STOCKS)));
    ASSERT_FALSE(w.Check_RUN_ALL_HS->isChecked());
    ASSERT_FALSE(w.Check_RUN_ALL_STOCKS->isChecked());
    // The portfolio box, hidden now, holds the stored portfolio, which the export's name
    // begins with.
    ASSERT_NO_FATAL_FAILURE(simulate(false));
    expectShown("the share drawn", "XOM", true, "Momentum-Trigger");
}

}  // namespace

TEST_F(UnderWindowManager, TheTradingSystemWindowSaysWhoseRunItShowsAndExports) {
    theWindowSaysWhoseRunItShowsInItsLanguage(*this, "DEUTSCH");
}

TEST_F(UnderWindowManager, InEnglishTheTradingSystemWindowSaysWhoseRunItShowsAndExports) {
    theWindowSaysWhoseRunItShowsInItsLanguage(*this, "ENGLISH");
}

// The equity chart dragged by its corner to its design's example size, 533 x 400, and as
// small as the window manager lets the user make it: the charts and "Schliessen" lie inside,
// the button under the pointer at its centre, and a click on it at the X server closes the
// window. Before, the lower chart kept a least height of its own greater than the layout
// gave it and the button went below it, out of the window (at 533 x 400 its top was at 416),
// and the window could be made as small as a title bar.
TEST_F(UnderWindowManager, TheEquityChartKeepsSchliessenInsideAtEverySizeTheUserDragsItTo) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    Frm_MAIN& window = started();
    clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_NO_FATAL_FAILURE(clickTradingSystem(window, "Trendfollower", "GD-10-30"));
    ASSERT_TRUE(clickOn(window, window.IMG_SIMULATION));
    Frm_SIMULATION& w = app->simulation();
    ASSERT_TRUE(framedAndSettled(w));
    ASSERT_TRUE(clickOn(w, w.CMD_TRADING_ERGEBNISSE_CHART));
    ASSERT_TRUE(app->hasSimEquityChart());
    Frm_SIM_EQUITY_CHART& chart = app->simEquityChart();
    ASSERT_TRUE(framedAndSettled(chart));

    const QSize least = chart.minimumSize();
    EXPECT_GT(least.width(), 0);
    EXPECT_GT(least.height(), 0);
    const struct {
        const char* size;
        QPoint corner;  // where the user drags the inside's lower right corner to
        QSize expected;
    } sizes[] = {
        {"533x400", QPoint(533, 400), QSize(533, 400)},
        {"the smallest", QPoint(1, 1), least},
    };
    for (const auto& s : sizes) {
        const QRect before = frameOf(chart);
        ASSERT_TRUE(dragCornerTo(chart, s.corner)) << s.size;
        // A drag the busy window manager did not take (the frame stayed as it was once the
        // manager has done all it was asked) the user does again.
        if (windowManagerCaughtUp() && frameOf(chart) == before) {
            ASSERT_TRUE(dragCornerTo(chart, s.corner)) << s.size << ", again";
        }
        EXPECT_TRUE(waitFor([&] { return chart.size() == s.expected; }))
            << s.size << ": " << chart.width() << "x" << chart.height() << ", frame "
            << ::testing::PrintToString(frameOf(chart)) << ", pointer at " << ::testing::PrintToString(QCursor::pos())
            << ", active "
            << qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString("none"));
        EXPECT_TRUE(windowManagerCaughtUp()) << s.size;
        screenPicture(QStringLiteral("equity_chart_%1").arg(QString::fromLatin1(s.size)).replace(' ', '_'));
        for (QWidget* control : std::initializer_list<QWidget*>{chart.MSChart1, chart.MSChart2, chart.CMD_Close}) {
            EXPECT_TRUE(chart.rect().contains(control->geometry()))
                << s.size << ": " << qPrintable(control->objectName()) << " at " << control->y() << " high "
                << control->height() << " in " << chart.width() << "x" << chart.height();
            EXPECT_TRUE(area().contains(QRect(control->mapToGlobal(QPoint()), control->size())))
                << s.size << ": " << qPrintable(control->objectName());
        }
        EXPECT_FALSE(chart.MSChart1->geometry().intersects(chart.MSChart2->geometry())) << s.size;
        EXPECT_GT(chart.CMD_Close->y(), chart.MSChart2->geometry().bottom()) << s.size;
        EXPECT_TRUE(pointAt(chart, chart.CMD_Close).on(chart.CMD_Close)) << s.size;
    }

    // "Schliessen" clicked with the mouse at the X server.
    const QPoint centre = chart.CMD_Close->mapToGlobal(chart.CMD_Close->rect().center());
    ASSERT_TRUE(
        atTheServer({"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y()), "click", "1"}));
    EXPECT_TRUE(waitFor([&] { return !app->hasSimEquityChart(); }));
}
