// A window the user minimised comes back when its opener is used again: every opener of
// every window (the main window's pictures, buttons and menu entries, the chart's and the
// indicator window's buttons, the buttons and rows of the other windows, a share chosen in
// a tree or a list) shows it where it was before it was minimised, not minimised, in front
// and with the focus. The chart windows, kept above without the focus, come back for a
// share chosen and leave the focus where the share was chosen, as does an open daily values
// window loaded again for the share. Under a window manager:
// UnderWindowManager.AMinimisedWindowComesBackWithTheFocusWhenItsOpenerIsUsed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <ostream>

#include "MovingAverageSystem.h"
#include "ProgramFixture.h"
#include "TreeNodes.h"
#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "app/PortfolioWindows.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"
#include "platform/gui/ClickableLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "shell/gui/PictureCommand.h"
#include "support/CannedQuoteService.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

namespace {

struct AMinimisedWindow;

// One opener of one window: what the user did before (may be empty), how the user opens
// the window, the window, and whether it takes the focus.
struct Opening {
    const char* name;
    std::function<void(AMinimisedWindow&)> before;
    std::function<void(AMinimisedWindow&)> open;
    std::function<QWidget&(AppContext&)> window;
    bool takesFocus = true;
};

void PrintTo(const Opening& opening, std::ostream* os) { *os << opening.name; }

const QStringList kShares = {"AAPL", "MSFT", "NVDA", "XOM"};

struct AMinimisedWindow : ::testing::TestWithParam<Opening>, ProgramFixture {
    // The program started, a portfolio of shares with prices chosen in the tree and one of
    // its shares on the chart.
    Frm_MAIN& started() {
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", kShares.join("\r\n").toLatin1() + "\r\n");
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        chooseInTree({"^_MEINE_FAVORITEN"});
        chooseInTree({"^_MEINE_FAVORITEN", "NVDA"});
        EXPECT_EQ(window.Label_AktienSymbol->text(), "NVDA");
        return window;
    }
    void chooseInTree(const QStringList& path) {
        EXPECT_TRUE(testsupport::clickTreeNode(app->main().TreeView_Portfolio, path)) << qPrintable(path.join('\\'));
    }
    // A click with the mouse on the control (a button, a picture, a label).
    static void click(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }
    // A click on the first row of a list.
    static void clickFirstRow(QTreeWidget* list) {
        ASSERT_GT(list->topLevelItemCount(), 0);
        const QTreeWidgetItem* row = list->topLevelItem(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
    }
    // The user minimises the window with its title bar's button: the window state.
    static void minimise(QWidget& window) { window.setWindowState(window.windowState() | Qt::WindowMinimized); }
    // The tile map's quotes come from a quote service of the test's own.
    void quotesForTheTileMap() {
        server.emplace();
        service.emplace(*server);
        service->pointSettingsAt(app->store);
        for (const QString& symbol : kShares) service->setQuoteLine(symbol, "l1c1p2", "56,+0.71,\"+1.28%\"\r\n");
        app->shell.Current_Portfolio_Name = "^_MEINE_FAVORITEN";
    }
    // A backtest of a moving-average system on the share shown, which makes trades.
    void backtest() {
        app->main().IMG_SIMULATION_Click();
        testsupport::enterMovingAverageSystem(app->simulation());
        click(app->simulation().CMD_Start);
    }
    // The first month label under the price chart that names a month.
    QLabel* monthLabel() {
        for (QLabel* label : app->chart().Label_Monatswechsel)
            if (label && label->isVisibleTo(&app->chart()) && !label->text().trimmed().isEmpty()) return label;
        ADD_FAILURE() << "no month label under the chart";
        return app->chart().Label_Monatswechsel[0];
    }

    std::optional<testsupport::LocalHttpServer> server;
    std::optional<testsupport::CannedQuoteService> service;
};

// Lets the windows take what they were told (shown, moved, activated) until the condition
// holds, for a few seconds at most.
bool settledTo(const std::function<bool()>& condition) {
    QTest::qWait(20);
    return QTest::qWaitFor(condition, 5000);
}

using A = AMinimisedWindow;

// Openers: an entry of the main window's menu, a button of the chart or indicator window.
std::function<void(A&)> mainMenu(QAction* Frm_MAIN::*entry) {
    return [entry](A& t) { (t.app->main().*entry)->trigger(); };
}
template <class Control>
std::function<void(A&)> chartClick(Control* FRM_CHART::*control) {
    return [control](A& t) { A::click(t.app->chart().*control); };
}
std::function<void(A&)> indicatorClick(QPushButton* Frm_INDIKATOR::*control) {
    return [control](A& t) { A::click(t.app->indikator().*control); };
}

const Opening kOpenings[] = {
    // The main window's function pictures, buttons and menu entries.
    {"TradingSystemWindow_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_SIMULATION); },
     [](AppContext& a) -> QWidget& { return a.simulation(); }},
    {"TradingSystemWindow_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_ANALYSEN_TRADING_SYSTEMS),
     [](AppContext& a) -> QWidget& { return a.simulation(); }},
    {"Screener_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_FILTER); },
     [](AppContext& a) -> QWidget& { return a.filter(); }},
    {"Screener_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_FILTER_EDIT),
     [](AppContext& a) -> QWidget& { return a.filter(); }},
    {"Watchlist_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_WATCHLISTE_SHOW); },
     [](AppContext& a) -> QWidget& { return a.watchliste(); }},
    {"Watchlist_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_WATCHLIST_EDIT),
     [](AppContext& a) -> QWidget& { return a.watchliste(); }},
    {"DepotList_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_DEPOT); },
     [](AppContext& a) -> QWidget& { return a.depotListe(); }},
    {"DepotList_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Depot_Liste_anzeigen),
     [](AppContext& a) -> QWidget& { return a.depotListe(); }},
    {"BuyDialog_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_AKTIE_TO_DEPOT); },
     [](AppContext& a) -> QWidget& { return a.depotAddAktie(); }},
    {"BuyDialog_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Aktie_ins_Depot),
     [](AppContext& a) -> QWidget& { return a.depotAddAktie(); }},
    {"PositionSizing_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_POSITIONSIZING); },
     [](AppContext& a) -> QWidget& { return a.posSize(); }},
    {"PortfolioTable_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_PORTFOLIO_SHOW); },
     [](AppContext& a) -> QWidget& { return a.portfolioListe(); }},
    {"PortfolioTable_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_PORTFOLIO_anzeigen),
     [](AppContext& a) -> QWidget& { return a.portfolioListe(); }},
    {"PortfolioSelection_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_Portfolio); },
     [](AppContext& a) -> QWidget& { return a.portfolioAuswahl(); }},
    {"PortfolioSelection_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_PORTFOLIO_bearbeiten),
     [](AppContext& a) -> QWidget& { return a.portfolioAuswahl(); }},
    {"TradingMap_ByThePicture", {}, [](A& t) { A::click(t.app->main().IMG_Analyse); },
     [](AppContext& a) -> QWidget& { return a.tradingMap(); }},
    {"TradingMap_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Analysen_Indikatoren_HEATMAP),
     [](AppContext& a) -> QWidget& { return a.tradingMap(); }},
    {"Dashboard_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Analysen_Indikatoren_DASHBOARD),
     [](AppContext& a) -> QWidget& { return a.dashboard(); }},
    {"Optimizer_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Analysen_Indikatoren_OPTIMIZER),
     [](AppContext& a) -> QWidget& { return a.optimierung(); }},
    {"MonthView_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Aktienkurse_anzeigen),
     [](AppContext& a) -> QWidget& { return a.month(); }},
    {"Search_ByTheButton", {}, [](A& t) { A::click(t.app->main().CMD_SEARCH); },
     [](AppContext& a) -> QWidget& { return a.suchen(); }},
    {"Search_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Suchen_nach),
     [](AppContext& a) -> QWidget& { return a.suchen(); }},
    {"Settings_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_Programm_Einstellungen),
     [](AppContext& a) -> QWidget& { return a.settingsDialog(); }},
    {"AboutBox_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_About),
     [](AppContext& a) -> QWidget& { return a.prgInfo(); }},
    // Loaded anew at each opening: the new dialog stands where the minimised one stood.
    {"UpdateDialog_ByTheMenu", {}, mainMenu(&Frm_MAIN::MENU_PRG_aktualisieren),
     [](AppContext& a) -> QWidget& { return a.updateKveska(); }},
    {"RealtimeBoard_ByTheButton", {}, [](A& t) { A::click(t.app->main().CMD_REALTIME); },
     [](AppContext& a) -> QWidget& { return a.realtime(); }},
    {"TileMap_ByTheButton", {}, [](A& t) { A::click(t.app->main().CMD_Portfolio_HeatMap); },
     [](AppContext& a) -> QWidget& { return a.portfolioHeatmap(); }},

    // The chart window's buttons and month labels.
    {"DailyValues_ByTheChartsButton", {}, chartClick(&FRM_CHART::CMD_Tageskurse),
     [](AppContext& a) -> QWidget& { return a.werte(); }},
    {"MonthView_ByTheChartsButton", {}, chartClick(&FRM_CHART::CMD_MONTHVIEW),
     [](AppContext& a) -> QWidget& { return a.month(); }},
    {"MonthView_ByAMonthUnderThePriceChart", {}, [](A& t) { A::click(t.monthLabel()); },
     [](AppContext& a) -> QWidget& { return a.month(); }},
    {"Candlesticks_ByTheChartsButton", {}, chartClick(&FRM_CHART::CMD_Candlestick),
     [](AppContext& a) -> QWidget& { return a.candlestick(); }},
    {"Correlations_ByTheChartsButton", {}, chartClick(&FRM_CHART::CMD_CORRELATION),
     [](AppContext& a) -> QWidget& { return a.corrAuswahl(); }},
    {"SingleShareRealtime_ByTheChartsButton", {}, chartClick(&FRM_CHART::CMD_Realtime),
     [](AppContext& a) -> QWidget& { return a.rtSingleStock(); }},

    // The indicator window's buttons.
    {"Dashboard_ByTheIndicatorWindowsButton", {}, indicatorClick(&Frm_INDIKATOR::CMD_INDI_DASHBOARD),
     [](AppContext& a) -> QWidget& { return a.dashboard(); }},
    {"TradingMap_ByTheIndicatorWindowsButton", {}, indicatorClick(&Frm_INDIKATOR::CMD_TRADING_MAP),
     [](AppContext& a) -> QWidget& { return a.tradingMap(); }},
    {"IndicatorOptimisation_ByTheIndicatorWindowsButton", {},
     indicatorClick(&Frm_INDIKATOR::CMD_Optimiere_Indikator_Werte),
     [](AppContext& a) -> QWidget& { return a.indiOpt(); }},

    // The buttons, pictures and rows of the other windows.
    {"TradingSystemOptimiser_ByTheTradingSystemWindowsMenu", [](A& t) { t.app->main().IMG_SIMULATION_Click(); },
     [](A& t) { t.app->simulation().MENU_HS_OPTIMIERUNG->trigger(); },
     [](AppContext& a) -> QWidget& { return a.simOpt(); }},
    {"EquityChart_ByTheTradingSystemWindowsButton", [](A& t) { t.backtest(); },
     [](A& t) { A::click(t.app->simulation().CMD_TRADING_ERGEBNISSE_CHART); },
     [](AppContext& a) -> QWidget& { return a.simEquityChart(); }},
    {"BuyDialog_ByTheDepotListsPicture", [](A& t) { t.app->main().IMG_DEPOT_Click(); },
     [](A& t) { A::click(t.app->depotListe().IMG_ADD_STOCK_TO_DEPOT); },
     [](AppContext& a) -> QWidget& { return a.depotAddAktie(); }},
    {"SaleDialog_ByTheDepotListsPicture",
     [](A& t) {
         t.folder.writeFile("DATA/DEPOT/Depot.KVE", "NVDA,02/01/2020,5,60.00,9.95,9.95,00.00,00-xxx-00,70.00\r\n");
         t.app->main().IMG_DEPOT_Click();
     },
     [](A& t) { A::click(t.app->depotListe().IMG_VERKAUFEN[0]); },
     [](AppContext& a) -> QWidget& { return a.depotSubAktie(); }},
    {"WatchlistEntry_ByTheWatchlistsPicture", [](A& t) { t.app->main().IMG_WATCHLISTE_SHOW_Click(); },
     [](A& t) { A::click(t.app->watchliste().CMD_ADD_STOCK_TO_WATCHLIST); },
     [](AppContext& a) -> QWidget& { return a.watchlisteAddStock(); }},
    {"MonthView_ByARowOfTheDailyValues", [](A& t) { A::click(t.app->chart().CMD_Tageskurse); },
     [](A& t) { A::clickFirstRow(t.app->werte().ListView1); }, [](AppContext& a) -> QWidget& { return a.month(); }},
    {"ThreeDView_ByTheTradingMapsButton", [](A& t) { A::click(t.app->main().IMG_Analyse); },
     [](A& t) { A::click(t.app->tradingMap().CMD_3DVIEW); }, [](AppContext& a) -> QWidget& { return a.view3D(); }},
    {"ResultList_ByTheCandlestickSearch", [](A& t) { A::click(t.app->chart().CMD_Candlestick); },
     [](A& t) { A::click(t.app->candlestick().CMD_Calc); },
     [](AppContext& a) -> QWidget& { return a.filterErgebnis(); }},
    {"SingleShareRealtime_ByATileOfTheTileMap",
     [](A& t) {
         t.quotesForTheTileMap();
         A::click(t.app->main().CMD_Portfolio_HeatMap);
         A::click(t.app->portfolioHeatmap().CMD_SHOW);
     },
     [](A& t) { A::click(t.app->portfolioHeatmap().PIECE[0]); },
     [](AppContext& a) -> QWidget& { return a.rtSingleStock(); }},
    // The board gives itself up for the selection: the user opens it again first.
    {"PortfolioSelection_ByTheRealtimeBoardsPicture", {},
     [](A& t) {
         A::click(t.app->main().CMD_REALTIME);
         A::click(t.app->realtime().IMG_Portfolio);
     },
     [](AppContext& a) -> QWidget& { return a.portfolioAuswahl(); }},

    // A share chosen: the chart windows come back without taking the focus.
    {"ChartWindow_ByAShareOfThePortfolioTree", {},
     [](A& t) { t.chooseInTree({"^_MEINE_FAVORITEN", "MSFT"}); }, [](AppContext& a) -> QWidget& { return a.chart(); },
     false},
    {"IndicatorWindow_ByAShareOfThePortfolioTree", {},
     [](A& t) { t.chooseInTree({"^_MEINE_FAVORITEN", "MSFT"}); },
     [](AppContext& a) -> QWidget& { return a.indikator(); }, false},
    // An open daily values window is loaded again for the share chosen.
    {"DailyValues_ByAShareOfThePortfolioTree", [](A& t) { A::click(t.app->chart().CMD_Tageskurse); },
     [](A& t) { t.chooseInTree({"^_MEINE_FAVORITEN", "MSFT"}); }, [](AppContext& a) -> QWidget& { return a.werte(); },
     false},
    {"ChartWindow_ByAShareOfTheDepotList",
     [](A& t) {
         t.folder.writeFile("DATA/DEPOT/Depot.KVE", "XOM,02/01/2020,5,60.00,9.95,9.95,00.00,00-xxx-00,70.00\r\n");
         t.app->main().IMG_DEPOT_Click();
     },
     [](A& t) { A::click(t.app->depotListe().Label_SYMBOL[0]); }, [](AppContext& a) -> QWidget& { return a.chart(); },
     false},
};

}  // namespace

TEST_P(AMinimisedWindow, ComesBackWhereItWasInFrontWithTheFocusWhenItsOpenerIsUsed) {
    const Opening& opening = GetParam();
    Frm_MAIN& window = started();
    if (opening.before) opening.before(*this);
    opening.open(*this);
    QPointer<QWidget> opened = &opening.window(*app);
    ASSERT_TRUE(settledTo([&] { return opened->isVisible(); }));
    const QPoint place = opened->pos();
    const QSize size = opened->size();

    minimise(*opened);
    ASSERT_TRUE(opened->isMinimized());
    // The user works in the main window, then uses the opener again.
    window.activateWindow();
    ASSERT_TRUE(settledTo([&] { return QApplication::activeWindow() == &window; }));
    QWidget* const focused = QApplication::focusWidget();
    opening.open(*this);

    QWidget& shown = opening.window(*app);
    QWidget* const active = opening.takesFocus ? &shown : &window;
    EXPECT_TRUE(settledTo([&] { return QApplication::activeWindow() == active; }))
        << "active: " << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none");
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(shown.isMinimized());
    EXPECT_EQ(shown.pos(), place);
    EXPECT_EQ(shown.size(), size);
    // A share chosen leaves the keys where the user chose it.
    if (!opening.takesFocus) {
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOpener, AMinimisedWindow, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });
