// Every window of the program on the screen it is opened on, under a window manager: on a
// laptop's screen (1366 x 768) its whole frame lies on the available area and each of its
// controls can be reached (seen on the screen, or brought into view by scrolling down the
// scroll area the window gives itself; never only by scrolling sideways) and is found
// there: scrolled to, the widget under the pointer at its centre is the control or a part
// of it (a control left on the window behind the scroll area is seen through it, but takes
// no click); on a large screen (1920 x 1200) the window shows its designed layout, every
// control in view without scrolling. The windows that scroll on a laptop's screen are
// worked there as a user works them: each click goes to the control seen under the pointer,
// wherever the scroll area stands.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

#include "UnderWindowManager.h"
#include "WindowOpeners.h"
#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "app/PortfolioWindows.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "tradingsystems/OptimiserResults.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

namespace {

// A control the user works: a button, a box, a list, a slider, a tab.
bool isControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QMenuBar*>(&widget);
}

// A part of another control (the line of a combo box, the scroll bars of a list).
bool insideAControl(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (isControl(*up) || (qobject_cast<const QAbstractScrollArea*>(up) && !qobject_cast<const QScrollArea*>(up)))
            return true;
    return false;
}

// The part of the control the user sees on the screen, or brings into view: its rectangle,
// clipped by every widget it lies in, on the screen's coordinates. A scroll area (when
// scrolling counts) brings any part of its content into its view by scrolling down, never
// sideways: across, a control it holds is seen as far as the view shows the content from
// its left edge. (A control the user reaches only with the horizontal scroll bar is out of
// reach: its window does not fit the screen.)
QRect seenRect(const QWidget& control, bool scrolling) {
    QRect rect = control.rect();
    const QWidget* at = &control;
    while (!at->isWindow()) {
        const QWidget* parent = at->parentWidget();
        const auto* scrollArea =
            parent->parentWidget() ? qobject_cast<const QScrollArea*>(parent->parentWidget()) : nullptr;
        if (scrolling && scrollArea && scrollArea->viewport() == parent && scrollArea->widget() == at) {
            const QRect acrossTheView(0, rect.y(), parent->width(), rect.height());
            const QRect inContent = rect.intersected(at->rect()).intersected(acrossTheView);
            rect = QRect(QPoint(inContent.x(), 0),
                         QSize(inContent.width(), std::min(inContent.height(), parent->height())));
        } else {
            rect.translate(at->pos());
            rect = rect.intersected(parent->rect());
        }
        at = parent;
    }
    return QRect(at->mapToGlobal(rect.topLeft()), rect.size()).intersected(area());
}

// The controls of the window the user cannot reach: less than nearly all of one is seen
// across or down. (A radio button may reach a little beyond the box it lies in with the
// empty end of its caption.)
QStringList unreachableControls(const QWidget& window, bool scrolling) {
    QStringList unreachable;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!isControl(*control) || !control->isVisibleTo(&window) || insideAControl(*control)) continue;
        const QRect seen = seenRect(*control, scrolling);
        if (seen.width() < 0.9 * control->width() || seen.height() < 0.9 * control->height()) {
            const QRect at(control->mapTo(&window, QPoint()), control->size());
            unreachable << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                               .arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()))
                               .arg(at.x())
                               .arg(at.y())
                               .arg(at.width())
                               .arg(at.height());
        }
    }
    return unreachable;
}

// The controls of the window the user cannot point at: scrolled into view where the window
// scrolls, the widget under the pointer at the control's centre is neither the control nor a
// part of it (a control left behind the scroll area, or covered by another), or that point
// lies off the screen.
QStringList controlsNotUnderThePointer(QWidget& window) {
    QStringList missed;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!isControl(*control) || !control->isVisibleTo(&window) || insideAControl(*control)) continue;
        const Pointed pointed = pointAt(window, control);
        const QPoint centre = control->mapToGlobal(control->rect().center());
        if (pointed.on(control) && area().contains(centre)) continue;
        QString hit = QStringLiteral("nothing");
        if (pointed.widget) {
            hit = QString::fromLatin1(pointed.widget->metaObject()->className());
            if (!pointed.widget->objectName().isEmpty()) hit = pointed.widget->objectName() + ' ' + hit;
        }
        missed << QStringLiteral("%1 %2: %3 at its centre %4,%5")
                      .arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()), hit)
                      .arg(centre.x())
                      .arg(centre.y());
    }
    return missed;
}

// A screen that holds every window at its designed size.
bool largeScreen() { return area().width() >= 1600 && area().height() >= 1000; }

struct Measured {
    QString what;
    QRect frame;
};

// Scrolls the window's content to its top or its end.
void scrollTo(const QWidget& window, bool end) {
    if (QScrollArea* scroll = screenFitScroll(window)) {
        // The inside moves with the bars at once.
        for (QScrollBar* bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
            bar->setValue(end ? bar->maximum() : bar->minimum());
    }
}

}  // namespace

TEST_F(UnderWindowManager, EveryWindowFitsTheScreenWithItsControlsReachable) {
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List",
                     "AAPL\r\nCVX\r\nIBM\r\nINTC\r\nMSFT\r\nNVDA\r\nORCL\r\nXOM\r\n");
    Frm_MAIN& window = started();
    // The user chooses a portfolio and a share in it.
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    clickInTree(window, {"^_MEINE_FAVORITEN", "NVDA"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "NVDA");
    FRM_CHART& chart = app->chart();
    Frm_INDIKATOR& indikator = app->indikator();
    const auto shown = [](QWidget& w) -> QWidget& {
        Show_Form_Topmost(&w, 1);
        return w;
    };
    const Opener windows[] = {
        {"main window", [&]() -> QWidget& { return window; }},
        {"chart window", [&]() -> QWidget& { return chart; }},
        {"indicator window", [&]() -> QWidget& { return indikator; }},
        windowopeners::tradingSystems(*app),
        windowopeners::tradingSystemOptimiser(*app),
        {"equity chart", [&]() -> QWidget& { return shown(app->simEquityChart()); }},
        windowopeners::screener(*app),
        {"result window", [&]() -> QWidget& { return shown(app->filterErgebnis()); }},
        {"depot list",
         [&]() -> QWidget& {
             window.MENU_Depot_Liste_anzeigen->trigger();
             return app->depotListe();
         }},
        windowopeners::buyDialog(*app),
        {"sale dialog", [&]() -> QWidget& { return shown(app->depotSubAktie()); }},
        windowopeners::watchlist(*app),
        windowopeners::watchlistEntry(*app),
        windowopeners::positionSizing(*app),
        windowopeners::settings(*app),
        {"search",
         [&]() -> QWidget& {
             window.MENU_Suchen_nach->trigger();
             return app->suchen();
         }},
        {"update dialog", [&]() -> QWidget& { return shown(app->updateKveska()); }},
        {"about box",
         [&]() -> QWidget& {
             window.MENU_About->trigger();
             return app->prgInfo();
         }},
        {"daily values",
         [&]() -> QWidget& {
             chart.CMD_Tageskurse->click();
             return app->werte();
         }},
        {"month view",
         [&]() -> QWidget& {
             chart.CMD_MONTHVIEW->click();
             return app->month();
         }},
        {"candlesticks",
         [&]() -> QWidget& {
             chart.CMD_Candlestick->click();
             return app->candlestick();
         }},
        windowopeners::view3D(*app),
        windowopeners::correlations(*app),
        {"indicator optimisation", [&]() -> QWidget& { return shown(app->indiOpt()); }},
        windowopeners::optimizer(*app),
        windowopeners::tradingMap(*app),
        {"map display", [&]() -> QWidget& { return shown(app->maps()); }},
        {"dashboard",
         [&]() -> QWidget& {
             window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
             return app->dashboard();
         }},
        {"portfolio selection",
         [&]() -> QWidget& {
             window.MENU_PORTFOLIO_bearbeiten->trigger();
             return app->portfolioAuswahl();
         }},
        {"portfolio table",
         [&]() -> QWidget& {
             window.MENU_PORTFOLIO_anzeigen->trigger();
             return app->portfolioListe();
         }},
        realtimeBoard(),
        {"single-share window",
         [&]() -> QWidget& {
             chart.CMD_Realtime->click();
             return app->rtSingleStock();
         }},
        {"tile map",
         [&]() -> QWidget& {
             window.CMD_Portfolio_HeatMap->click();
             return app->portfolioHeatmap();
         }},
        {"progress window", [&]() -> QWidget& { return shown(app->status()); }},
    };
    const bool large = largeScreen();
    std::vector<Measured> measured;
    for (const Opener& w : windows) {
        QWidget& opened = openFramed(w);
        const QString name = QString::fromLatin1(w.what).replace(' ', '_');
        screenPicture(name);
        expectWholeFrameOnTheScreen(opened, w.what);
        const QStringList unreachable = unreachableControls(opened, !large);
        EXPECT_TRUE(unreachable.isEmpty()) << w.what << ": " << qPrintable(unreachable.join("\n  "));
        // And the user finds each where it is seen: under the pointer at its centre.
        const QStringList missed = controlsNotUnderThePointer(opened);
        EXPECT_TRUE(missed.isEmpty()) << w.what << ": " << qPrintable(missed.join("\n  "));
        // A screen that holds the design shows it as designed, without scroll bars of its own.
        if (large) {
            EXPECT_EQ(opened.findChild<QScrollArea*>("ScreenFit_Scroll"), nullptr) << w.what;
        }
        measured.push_back({QString::fromLatin1(w.what), frameOf(opened)});
        if (&opened != &window && &opened != &chart && &opened != &indikator) {
            // Gone from the screen (a window given up goes altogether) before the next opens.
            const QPointer<QWidget> closing = &opened;
            opened.close();
            EXPECT_TRUE(waitFor([&] { return !closing || !closing->isVisible(); })) << w.what;
            EXPECT_TRUE(windowManagerCaughtUp()) << w.what;
        }
    }
    QStringList report;
    for (const Measured& m : measured)
        report << QStringLiteral("%1: %2x%3 at %4,%5")
                      .arg(m.what)
                      .arg(m.frame.width())
                      .arg(m.frame.height())
                      .arg(m.frame.x())
                      .arg(m.frame.y());
    std::cout << "Frames on " << area().width() << "x" << area().height() << ":\n  "
              << report.join("\n  ").toStdString() << '\n';
}

TEST_F(UnderWindowManager, TheChartWindowsShareALowScreenWithoutCoveringEachOther) {
    started();
    screenPicture("chart_windows_at_the_first_start");
    FRM_CHART& chart = app->chart();
    Frm_INDIKATOR& indikator = app->indikator();
    expectWholeFrameOnTheScreen(chart, "chart window");
    expectWholeFrameOnTheScreen(indikator, "indicator window");
    const QRect chartFrame = frameOf(chart);
    const QRect indicatorFrame = frameOf(indikator);
    // The indicator window right below the chart window, as wide, neither covering the other.
    EXPECT_FALSE(chartFrame.intersects(indicatorFrame)) << chartFrame.bottom() << " " << indicatorFrame.top();
    EXPECT_LE(indicatorFrame.top() - chartFrame.bottom(), 2);
    EXPECT_EQ(indicatorFrame.left(), chartFrame.left());
    EXPECT_EQ(indicatorFrame.width(), chartFrame.width());
    // Their heights keep the designed proportion (7300 to 3525 twips): the designed sizes
    // where the screen holds them, both smaller alike where it does not.
    // (The insides as the window system has them.)
    const int chartHeight = chart.windowHandle()->geometry().height();
    const int indicatorHeight = indikator.windowHandle()->geometry().height();
    EXPECT_NEAR(static_cast<double>(chartHeight) / indicatorHeight, 7300.0 / 3525.0, 0.03);
    if (largeScreen()) {
        EXPECT_EQ(chartHeight, 7300 / 15);
        EXPECT_EQ(indicatorHeight, 3525 / 15);
    }
    // The chart's lowest row (month labels, volume pane, zoom buttons) is seen.
    EXPECT_GT(seenOnScreen(chart), 0.95);
    EXPECT_GT(seenOnScreen(indikator), 0.95);
}

// The screener, worked as a user works it: on a laptop's screen its inside scrolls down only
// (its candlestick frame below the left column), on a large screen it keeps its three columns
// side by side; either way the user adds a pattern, types the days and closes the window with
// "Schliessen", each control under the pointer where it is seen, and nothing is ever scrolled
// sideways.
TEST_F(UnderWindowManager, TheScreenerIsWorkedInEveryColumnWithoutScrollingSideways) {
    started();
    openFramed(windowopeners::screener(*app));
    Frm_FILTER& w = app->filter();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));
    expectWholeFrameOnTheScreen(w, "screener");
    const auto candlesticksBeside = [&](const QWidget* other) {
        return w.Frame_Candlestick->mapTo(&w, QPoint()).x() > other->mapTo(&w, QPoint()).x() + other->width();
    };
    if (largeScreen()) {
        EXPECT_EQ(screenFitScroll(w), nullptr);
        EXPECT_TRUE(candlesticksBeside(w.Frame_INDICATORS));
    } else {
        ASSERT_NE(screenFitScroll(w), nullptr) << "the design is taller than a laptop's screen";
        EXPECT_EQ(screenFitScroll(w)->horizontalScrollBar()->maximum(), 0) << "the inside is wider than the window";
        EXPECT_FALSE(candlesticksBeside(w.Frame_FundamentalData));
    }
    const auto notScrolledSideways = [&] {
        return !screenFitScroll(w) || screenFitScroll(w)->horizontalScrollBar()->value() == 0;
    };

    QListWidgetItem* harami = w.List_CANDLE_POOL->findItems("BULL Harami", Qt::MatchExactly).value(0);
    ASSERT_NE(harami, nullptr);
    ASSERT_TRUE(clickOn(w, w.List_CANDLE_POOL->viewport(), w.List_CANDLE_POOL->visualItemRect(harami).center()));
    EXPECT_EQ(w.List_CANDLE_POOL->currentItem(), harami);
    ASSERT_TRUE(clickOn(w, w.CMD_CANDLE_ADD));
    ASSERT_EQ(w.List_CANDLE_AUSWAHL->count(), 1);
    EXPECT_EQ(w.List_CANDLE_AUSWAHL->item(0)->text(), "BULL Harami");
    EXPECT_TRUE(w.Check_CS_ANALYSE->isChecked());
    typeOver(w, w.Combo_Candle_Periode, "15");
    EXPECT_EQ(w.Combo_Candle_Periode->currentText(), "15");
    EXPECT_TRUE(notScrolledSideways());
    screenPicture("screener_candlesticks_worked");

    const QPointer<QWidget> closing = &w;
    ASSERT_TRUE(clickOn(w, w.CMD_CLOSE));
    EXPECT_TRUE(waitFor([&] { return !closing || !closing->isVisible(); }));
}

namespace {

// The cells of the list whose value or title is wider than its column leaves it, so the list
// shows it cut off ("1066867…"): each named by its column and row.
QStringList cutOffCells(const QTreeWidget& list) {
    QStringList cut;
    const QHeaderView* header = list.header();
    for (int c = 0; c < list.columnCount(); ++c) {
        const int room = header->sectionSize(c);
        if (header->sectionSizeHint(c) > room)
            cut << QStringLiteral("title of column %1 \"%2\" (%3 > %4)")
                       .arg(c)
                       .arg(list.headerItem()->text(c))
                       .arg(header->sectionSizeHint(c))
                       .arg(room);
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            const int needed = list.sizeHintForIndex(list.model()->index(row, c)).width();
            if (needed > room)
                cut << QStringLiteral("column %1 row %2 \"%3\" (%4 > %5)")
                           .arg(c)
                           .arg(row)
                           .arg(list.topLevelItem(row)->text(c))
                           .arg(needed)
                           .arg(room);
        }
    }
    return cut;
}

}  // namespace

// The daily values of the share with the largest volume (332607163) and price (705.07) of the
// test data, all its days, in German and in English: every value and title whole in its
// column, and every column in the list's view without scrolling sideways.
TEST_F(UnderWindowManager, TheDailyValuesShowEveryValueWholeInBothLanguages) {
    folder.writeFile("DATA/Kurse/AAPL.csv", testsupport::readTestData("DATA/Kurse/AAPL.csv"));
    startedShowing("AAPL");
    FRM_CHART& chart = app->chart();
    for (const char* language : {"DEUTSCH", "ENGLISH"}) {
        app->texts.Load_Language_For_Name(QString::fromLatin1(language));
        QWidget& opened = openFramed({"daily values", [&]() -> QWidget& {
                                          QTest::mouseClick(chart.CMD_Tageskurse, Qt::LeftButton);
                                          return app->werte();
                                      }});
        FRM_WERTE& values = app->werte();
        // All days, as the user chooses them in the window's menu.
        values.MENU_SHOW_MAX_YEARS->trigger();
        ASSERT_TRUE(framedAndSettled(values)) << language;
        screenPicture(QStringLiteral("daily_values_all_days_%1").arg(QString::fromLatin1(language)));
        const QTreeWidget& list = *values.ListView1;
        ASSERT_EQ(list.topLevelItemCount(), app->prices.Days_Loaded - 3) << language;
        EXPECT_EQ(list.headerItem()->text(4), app->texts.Txt_Daily_Values_Volume) << language;
        const auto holds = [&](int column, const QString& text) {
            for (int row = 0; row < list.topLevelItemCount(); ++row)
                if (list.topLevelItem(row)->text(column) == text) return true;
            return false;
        };
        EXPECT_TRUE(holds(4, "332607163")) << language;
        EXPECT_TRUE(holds(7, "705.07")) << language;
        const QStringList cut = cutOffCells(list);
        EXPECT_TRUE(cut.isEmpty()) << language << ": " << cut.size() << " cut off, first "
                                   << qPrintable(cut.mid(0, 10).join("\n  "));
        EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0) << language << ": the columns need "
                                                           << list.header()->length() << ", the list shows "
                                                           << list.viewport()->width();
        expectWholeFrameOnTheScreen(opened, "daily values");
        const QPointer<QWidget> closing = &opened;
        opened.close();
        EXPECT_TRUE(waitFor([&] { return !closing || !closing->isVisible(); })) << language;
    }
}

TEST_F(UnderWindowManager, CompanionWindowsMovedForAnotherShareStayOnTheScreen) {
    Frm_MAIN& window = started();
    const QStringList software = {"SECTORS", "TECHNOLOGY", "Software"};
    clickInTree(window, software + QStringList{"MSFT"});
    FRM_CHART& chart = app->chart();
    for (QWidget* button : {static_cast<QWidget*>(chart.CMD_MONTHVIEW), static_cast<QWidget*>(chart.CMD_Tageskurse)})
        QTest::mouseClick(button, Qt::LeftButton);
    FRM_WERTE& values = app->werte();
    Frm_MONTH& month = app->month();
    ASSERT_TRUE(framedAndSettled(values) && framedAndSettled(month));
    // Another share: both windows are loaded again, the daily values below the month view.
    window.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
    clickInTree(window, software + QStringList{"ORCL"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "ORCL");
    // Moved for the new share, and placed by the program and the manager.
    ASSERT_TRUE(framedAndSettled(values) && framedAndSettled(month));
    screenPicture("daily_values_below_the_month_view");
    expectWholeFrameOnTheScreen(month, "month view");
    expectWholeFrameOnTheScreen(values, "daily values");
    EXPECT_GT(frameOf(values).top(), frameOf(month).top());
    // Brought up again by the program, they leave the focus in the main window's tree.
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

// The trading-system window on a laptop's screen: its design is taller than the screen, so
// its inside scrolls, and every control of it takes the user's clicks and keys there.
TEST_F(UnderWindowManager, TheTradingSystemWindowTakesClicksAndKeysOnALaptopScreen) {
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\nMSFT\r\nNVDA\r\n");
    Frm_MAIN& window = started();
    app->settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^_MEINE_FAVORITEN");
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    clickInTree(window, {"^_MEINE_FAVORITEN", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    openFramed({"trading-system window", [&]() -> QWidget& {
                    window.MENU_ANALYSEN_TRADING_SYSTEMS->trigger();
                    return app->simulation();
                }});
    Frm_SIMULATION& w = app->simulation();
    ASSERT_NE(screenFitScroll(w), nullptr) << "the design is taller than a laptop's screen";
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));

    // The buy conditions' tab, and back.
    QTabBar* tabs = w.SSTab_HS->tabBar();
    ASSERT_TRUE(clickOn(w, tabs, tabs->tabRect(1).center()));
    EXPECT_EQ(w.SSTab_HS->currentIndex(), 1);
    EXPECT_TRUE(pointAt(w, w.Combo_Kauf_Indikator[0]).on(w.Combo_Kauf_Indikator[0]));
    ASSERT_TRUE(clickOn(w, tabs, tabs->tabRect(0).center()));
    EXPECT_EQ(w.SSTab_HS->currentIndex(), 0);

    // The portfolio run with a start capital of the user's.
    ASSERT_TRUE(clickOn(w, w.Check_RUN_ALL_STOCKS, onTheBox(w.Check_RUN_ALL_STOCKS)));
    EXPECT_TRUE(w.Check_RUN_ALL_STOCKS->isChecked());
    EXPECT_EQ(w.Combo_Index->currentText(), "^_MEINE_FAVORITEN");
    ASSERT_TRUE(clickedInto(w, w.TXT_Startkapital));
    QTest::keyClick(w.TXT_Startkapital, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.TXT_Startkapital, "50000");
    EXPECT_EQ(w.TXT_Startkapital->text(), "50000");
    scrollTo(w, false);
    screenPicture("trading_system_window_scrolled_to_the_top");
    scrollTo(w, true);
    screenPicture("trading_system_window_scrolled_to_the_end");
    ASSERT_TRUE(clickOn(w, w.CMD_Start));
    EXPECT_TRUE(boxes->boxes.empty());

    // A backtest per share of the portfolio, the last one's figures on the result tab.
    ASSERT_TRUE(app->hasFilterErgebnis());
    const QTreeWidget* list = app->filterErgebnis().ListView1;
    QStringList symbols;
    for (int i = 0; i < list->topLevelItemCount(); ++i) symbols << list->topLevelItem(i)->text(1);
    EXPECT_EQ(symbols, QStringList({"AAPL", "MSFT", "NVDA"}));
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 3);
    ASSERT_TRUE(clickOn(w, tabs, tabs->tabRect(3).center()));
    QLabel* start = w.Value_Label("Label_HS_STARTKAPITAL");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->text().startsWith("50000 (")) << qPrintable(start->text());
    EXPECT_TRUE(pointAt(w, start).on(start));
    screenPicture("trading_system_window_results");

    // The equity chart of the last backtest.
    ASSERT_TRUE(clickOn(w, w.CMD_TRADING_ERGEBNISSE_CHART));
    ASSERT_TRUE(app->hasSimEquityChart());
    EXPECT_TRUE(waitFor([&] { return framed(app->simEquityChart()); }));
}

// The trading-system optimiser on a laptop's screen: scrolled to its summary, each value
// is beside its row's caption and under its column's head, and it is the value of the
// optimisation the user started.
TEST_F(UnderWindowManager, TheOptimiserSummaryKeepsItsValuesBesideTheirCaptionsWhenScrolled) {
    Frm_MAIN& window = started();
    clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    window.MENU_ANALYSEN_TRADING_SYSTEMS->trigger();
    openFramed({"trading-system optimiser", [&]() -> QWidget& {
                    app->simulation().MENU_HS_OPTIMIERUNG->trigger();
                    return app->simOpt();
                }});
    Frm_SIM_OPT& w = app->simOpt();
    ASSERT_NE(screenFitScroll(w), nullptr) << "the design is taller than a laptop's screen";
    scrollTo(w, false);
    screenPicture("trading_system_optimiser_scrolled_to_the_top");
    app->tradingSystems.optimiser.threads = 4;
    // The range of the buy period, started.
    ASSERT_FALSE(w.CHECK_1KAUF_PER->isChecked());
    ASSERT_TRUE(clickOn(w, w.CHECK_1KAUF_PER, onTheBox(w.CHECK_1KAUF_PER)));
    EXPECT_TRUE(w.CHECK_1KAUF_PER->isChecked());
    ASSERT_TRUE(clickOn(w, w.CMD_START));
    ASSERT_GT(app->tradingSystems.optimiser.results.HS_Opt_Run_Count, 1);

    scrollTo(w, true);
    screenPicture("trading_system_optimiser_scrolled_to_the_end");
    QStringList values;
    for (const tradingsystems::OptSummaryLabel& value :
         tradingsystems::Opt_Summary_Labels(app->tradingSystems.optimiser.results))
        values << value.text;
    const QLabel* heads[] = {w.Label_DUM_MAXIMUM, w.Label_DUM_MINIMUM, w.Label_DUM_AVERAGE, w.Label_DUM_STDDEV};
    const QLabel* captions[] = {w.Label_DUM_ERG_PER_DAY,     w.Label_DUM_ERG_ALL,  w.Label_DUM_PROFITFACTOR,
                                w.Label_DUM_AVG_TRADEDAYS,   w.Label_DUM_DRAWDOWN, w.Label_RATIO_RESULT_DRAWDOWN_RATIO,
                                w.Label_DUM_GEWINNERWARTUNG, w.Label_DUM_OPPFAKTOR};
    const auto centreInWindow = [&w](const QWidget* label) { return label->mapTo(&w, label->rect().center()); };
    const auto& rows = tradingsystems::Opt_Result_Rows();
    ASSERT_EQ(std::size(captions), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Seen where the user reads the row: across from its caption, below its column's head.
        ASSERT_EQ(w.childAt(centreInWindow(captions[r])), captions[r]) << qPrintable(captions[r]->text());
        for (std::size_t c = 0; c < 4; ++c) {
            const QPoint seenAt(centreInWindow(heads[c]).x(), centreInWindow(captions[r]).y());
            const auto* value = qobject_cast<const QLabel*>(w.childAt(seenAt));
            ASSERT_NE(value, nullptr) << qPrintable(captions[r]->text()) << " / " << qPrintable(heads[c]->text());
            EXPECT_EQ(value->objectName(), QString::fromLatin1(rows[r].labels[c])) << qPrintable(captions[r]->text());
            EXPECT_EQ(value->text(), values[static_cast<qsizetype>(r * 4 + c)]) << qPrintable(captions[r]->text());
        }
    }
}
