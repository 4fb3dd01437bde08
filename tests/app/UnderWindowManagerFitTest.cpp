// Every window of the program on the screen it is opened on, under a window manager: on a
// laptop's screen (1366 x 768) its whole frame lies on the available area and each of its
// controls can be reached (seen on the screen, or brought into view by a scroll area the
// window gives itself); on a large screen (1920 x 1200) the window shows its designed
// layout, every control in view without scrolling.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "UnderWindowManager.h"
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
// scrolling counts) brings any part of its content into its view: a control it holds is
// seen as far as the view itself is.
QRect seenRect(const QWidget& control, bool scrolling) {
    QRect rect = control.rect();
    const QWidget* at = &control;
    while (!at->isWindow()) {
        const QWidget* parent = at->parentWidget();
        rect.translate(at->pos());
        const auto* scrollArea = parent->parentWidget() ? qobject_cast<const QScrollArea*>(parent->parentWidget()) : nullptr;
        if (scrolling && scrollArea && scrollArea->viewport() == parent && scrollArea->widget() == at) {
            const QRect inContent = rect.intersected(at->geometry());
            rect = QRect(QPoint(), inContent.size().boundedTo(parent->size()));
        } else {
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

// A screen that holds every window at its designed size.
bool largeScreen() { return area().width() >= 1600 && area().height() >= 1000; }

struct Measured {
    QString what;
    QRect frame;
};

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
        {"trading-system window",
         [&]() -> QWidget& {
             window.MENU_ANALYSEN_TRADING_SYSTEMS->trigger();
             return app->simulation();
         }},
        {"trading-system optimiser",
         [&]() -> QWidget& {
             app->simulation().MENU_HS_OPTIMIERUNG->trigger();
             return app->simOpt();
         }},
        {"equity chart", [&]() -> QWidget& { return shown(app->simEquityChart()); }},
        {"screener",
         [&]() -> QWidget& {
             window.MENU_FILTER_EDIT->trigger();
             return app->filter();
         }},
        {"result window", [&]() -> QWidget& { return shown(app->filterErgebnis()); }},
        {"depot list",
         [&]() -> QWidget& {
             window.MENU_Depot_Liste_anzeigen->trigger();
             return app->depotListe();
         }},
        {"buy dialog",
         [&]() -> QWidget& {
             window.MENU_Aktie_ins_Depot->trigger();
             return app->depotAddAktie();
         }},
        {"sale dialog", [&]() -> QWidget& { return shown(app->depotSubAktie()); }},
        {"watchlist",
         [&]() -> QWidget& {
             window.MENU_WATCHLIST_EDIT->trigger();
             return app->watchliste();
         }},
        {"watchlist entry",
         [&]() -> QWidget& {
             app->watchliste().CMD_ADD_STOCK_TO_WATCHLIST_Click();
             return app->watchlisteAddStock();
         }},
        {"position sizing",
         [&]() -> QWidget& {
             window.IMG_POSITIONSIZING_Click();
             return app->posSize();
         }},
        {"settings",
         [&]() -> QWidget& {
             window.MENU_Programm_Einstellungen->trigger();
             return app->settingsDialog();
         }},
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
        {"3D view",
         [&]() -> QWidget& {
             app->view3D().Open();
             return app->view3D();
         }},
        {"correlations",
         [&]() -> QWidget& {
             chart.CMD_CORRELATION->click();
             return app->corrAuswahl();
         }},
        {"indicator optimisation", [&]() -> QWidget& { return shown(app->indiOpt()); }},
        {"optimizer",
         [&]() -> QWidget& {
             window.MENU_Analysen_Indikatoren_OPTIMIZER->trigger();
             return app->optimierung();
         }},
        {"trading map",
         [&]() -> QWidget& {
             indikator.CMD_TRADING_MAP->click();
             return app->tradingMap();
         }},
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
        // A screen that holds the design shows it as designed, without scroll bars of its own.
        if (large) {
            EXPECT_EQ(opened.findChild<QScrollArea*>("ScreenFit_Scroll"), nullptr) << w.what;
        }
        measured.push_back({QString::fromLatin1(w.what), frameOf(opened)});
        if (&opened != &window && &opened != &chart && &opened != &indikator) {
            opened.close();
            QTest::qWait(100);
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

TEST_F(UnderWindowManager, CompanionWindowsMovedForAnotherShareStayOnTheScreen) {
    Frm_MAIN& window = started();
    const QStringList software = {"SECTORS", "TECHNOLOGY", "Software"};
    clickInTree(window, software + QStringList{"MSFT"});
    FRM_CHART& chart = app->chart();
    for (QWidget* button : {static_cast<QWidget*>(chart.CMD_MONTHVIEW), static_cast<QWidget*>(chart.CMD_Tageskurse)})
        QTest::mouseClick(button, Qt::LeftButton);
    FRM_WERTE& values = app->werte();
    Frm_MONTH& month = app->month();
    ASSERT_TRUE(waitFor([&] { return framed(values) && framed(month); }));
    QTest::qWait(300);
    // Another share: both windows are loaded again, the daily values below the month view.
    window.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
    clickInTree(window, software + QStringList{"ORCL"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "ORCL");
    QTest::qWait(500);
    screenPicture("daily_values_below_the_month_view");
    expectWholeFrameOnTheScreen(month, "month view");
    expectWholeFrameOnTheScreen(values, "daily values");
    EXPECT_GT(frameOf(values).top(), frameOf(month).top());
    // Brought up again by the program, they leave the focus in the main window's tree.
    EXPECT_EQ(QApplication::activeWindow(), &window);
}
