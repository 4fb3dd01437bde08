// What the analysis windows show after another share is drawn: each window is run on one
// share (its own button), then another share is drawn with a click in the portfolio tree.
// A window then shows the drawn share's results, or nothing of the other share, or it
// names the share its results belong to; a user never reads one share's figures as
// another's.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "ProgramFixture.h"
#include "TreeNodes.h"
#include "support/LocalHttpServer.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "marketdata/gui/Frm_Portfolio_Heatmap.h"
#include "platform/gui/ClickableLabel.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/PictureCommand.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"
#include "tradingsystems/gui/SurfaceBox.h"

namespace {

// The program started over the shipped shares, with a portfolio of three of them opened
// in the main window's tree.
struct Program : ProgramFixture {
    Program() {
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\nMSFT\r\nNVDA\r\n");
        EXPECT_TRUE(main().Form_Load());
        app->tradingSystems.optimiser.threads = 4;
        click({"^_MEINE_FAVORITEN"});
    }
    // A click on a node of the main window's tree (its path from the top).
    void click(const QStringList& path) {
        ASSERT_TRUE(testsupport::clickTreeNode(app->main().TreeView_Portfolio, path)) << qPrintable(path.join("\\"));
    }
    // The share drawn by a click on its node.
    void draw(const QString& symbol) {
        click({"^_MEINE_FAVORITEN", symbol});
        ASSERT_EQ(app->shareDisplay().Shown_Share(), symbol);
    }
    Frm_INDIKATOR& indikator() { return app->indikator(); }
    // An entry of the indicator list picked as the user picks it.
    void pickIndicator(const QString& name) {
        QComboBox* combo = indikator().Combo_Indikatoren;
        const int entry = combo->findText(name);
        ASSERT_GE(entry, 0) << name.toStdString();
        combo->setCurrentIndex(entry);
        emit combo->textActivated(combo->itemText(entry));
    }
    // The first row of the shared result window, or the title of the box shown instead.
    QString historyOf(QPushButton* button) {
        const std::size_t before = boxes->boxes.size();
        button->click();
        if (boxes->boxes.size() != before) return "box: " + boxes->boxes.back().title;
        const QTreeWidgetItem* row = app->filterErgebnis().ListView1->topLevelItem(0);
        return row ? "list: " + row->text(0) + " " + row->text(1) : QString("list: empty");
    }
};

// Pixels of a surface that are not its background.
QString drawnPixels(const charts::PixelSurface& surface, charts::Colour background) {
    int count = 0;
    for (int y = 0; y < surface.ScaleHeight(); ++y)
        for (int x = 0; x < surface.ScaleWidth(); ++x) count += surface.pixel(x, y) != background;
    return "drawn " + QString::number(count);
}

QStringList texts(std::initializer_list<const QLabel*> labels) {
    QStringList out;
    for (const QLabel* label : labels) out << label->text() + (label->pixmap().isNull() ? "" : " (picture)");
    return out;
}

// What the window shows once another share is drawn.
enum class After {
    TheDrawnSharesOwn,  // as the window shows it after a run with that share drawn
    Nothing,            // as before any run
    TheRunsShareNamed,  // the run's results, naming the share they belong to
};

struct WindowCase {
    const char* window;
    std::function<void(Program&)> open;  // opened as the user opens it
    std::function<void(Program&)> run;   // the window's own button
    std::function<QStringList(Program&)> shows;
    After after;
};

const std::vector<WindowCase>& windowCases() {
    static const std::vector<WindowCase> cases = {
        {"Beste Transaktionen", [](Program& p) { p.pickIndicator("CCI"); },
         [](Program& p) { QTest::mouseClick(p.indikator().Check_Finde_Optimum, Qt::LeftButton); },
         [](Program& p) {
             Frm_INDIKATOR& w = p.indikator();
             QStringList shown = texts({w.Label_Indikator_Periode, w.Label_Indikator_LastValue, w.Label_Indikator_KAUF,
                                        w.Label_Indikator_VERKAUF, w.Label_Indikator_MAX, w.Label_Indikator_MIN});
             // The trade marks: light green at the buy days.
             int marks = 0;
             const charts::PixelSurface& pane = w.Chart_Indikator->surface();
             for (int x = 0; x < pane.ScaleWidth(); ++x)
                 marks += pane.pixel(x, pane.ScaleHeight() / 2) == charts::RGB(128, 255, 0);
             return shown << "marks " + QString::number(marks);
         },
         After::TheDrawnSharesOwn},
        {"Indikatoren-OPTIMIZER", [](Program& p) { p.app->main().MENU_Analysen_Indikatoren_OPTIMIZER->trigger(); },
         [](Program& p) { p.app->optimierung().CMD_AUSWERTUNG->click(); },
         [](Program& p) {
             Frm_OPTIMIERUNG& w = p.app->optimierung();
             QStringList shown;
             for (const OptimizerSlotControls& s : w.HS) {
                 shown << texts({s.Label_HS, s.Label_NAME, s.Label_GEWINNCHANCE, s.IMG_RATING_GEWINN,
                                 s.Label_GEWINN_PRO_TAG, s.Label_AVG_INVEST_PROFIT, s.Label_AVG_INVEST_DAYS,
                                 s.Label_SICHERHEIT, s.Label_dummy_Sicherheit, s.Label_Drawdown, s.Label_Best_Periode,
                                 s.Label_Best_Buy, s.Label_Best_Sell, s.Label_Last_Optimum, s.IMG_SIGNAL});
                 shown << drawnPixels(s.Chart->surface(), charts::RGB(192, 192, 192))
                       << (s.Line_Buy->isVisibleTo(&w) ? "level lines" : "no level lines");
             }
             return shown << p.historyOf(w.HS[0].CMD_Historie);
         },
         After::Nothing},
        // The trade history the optimizer's "Historie" put into the shared result list.
        {"Trading-Historie der Optimierung",
         [](Program& p) { p.app->main().MENU_Analysen_Indikatoren_OPTIMIZER->trigger(); },
         [](Program& p) {
             p.app->optimierung().CMD_AUSWERTUNG->click();
             p.app->optimierung().HS[0].CMD_Historie->click();
         },
         [](Program& p) {
             const QTreeWidget* list = p.app->hasFilterErgebnis() ? p.app->filterErgebnis().ListView1 : nullptr;
             const QTreeWidgetItem* row = list ? list->topLevelItem(0) : nullptr;
             return QStringList{"rows " + QString::number(list ? list->topLevelItemCount() : 0),
                                row ? row->text(1) + " " + row->text(2) + " " + row->text(4) : QString()};
         },
         After::Nothing},
        {"Handelssystem-Optimierung",
         [](Program& p) {
             emit p.app->main().IMG_SIMULATION->clicked();
             Frm_SIMULATION& simulation = p.app->simulation();
             simulation.Text_Analyse_Zeitraum->setText("400");
             simulation.MENU_HS_OPTIMIERUNG->trigger();
             Frm_SIM_OPT& w = p.app->simOpt();
             ASSERT_TRUE(w.CHECK_1KAUF_PER->isEnabled());
             w.CHECK_1KAUF_PER->setChecked(true);
         },
         [](Program& p) { p.app->simOpt().CMD_START->click(); },
         [](Program& p) {
             Frm_SIM_OPT& w = p.app->simOpt();
             return QStringList{w.windowTitle(), QString::number(w.ListView1->model()->rowCount()),
                                w.Summary_Label("Label_MAX_ERGEBNIS")->text(),
                                drawnPixels(w.Chart_OPTI_ERGEBNISSE->surface(), charts::RGB(255, 255, 255))};
         },
         After::TheRunsShareNamed},
        // The trading-system window's run of its system on the share drawn: its result tab
        // and trade list name the share.
        {"Handels-Simulation",
         [](Program& p) {
             emit p.app->main().IMG_SIMULATION->clicked();
             p.app->simulation().Text_Analyse_Zeitraum->setText("400");
         },
         [](Program& p) { p.app->simulation().CMD_Start->click(); },
         [](Program& p) {
             Frm_SIMULATION& w = p.app->simulation();
             return QStringList{w.Frame_Auswertung->title(), w.Label_DUM_TRADING_HISTORY->text(),
                                w.Value_Label("Label_HS_ENDEKAPITAL")->text(),
                                w.Value_Label("Label_HS_Transaktionen_ALL")->text(),
                                QString::number(w.ListView1->topLevelItemCount())};
         },
         After::TheRunsShareNamed},
        {"Candlestick-Formationen",
         [](Program& p) {
             p.app->chart().CMD_Candlestick->click();
             p.app->candlestick().CMD_BULLS_ALL->click();
         },
         [](Program& p) { p.app->candlestick().CMD_Calc->click(); },
         [](Program& p) {
             if (!p.app->hasFilterErgebnis()) return QStringList{"no result list"};
             Frm_FILTER_ERGEBNIS& list = p.app->filterErgebnis();
             return QStringList{list.Label_Header_Text->text(), QString::number(list.ListView1->topLevelItemCount())};
         },
         After::TheRunsShareNamed},
        {"Indikatoren-Dashboard", [](Program& p) { p.indikator().CMD_INDI_DASHBOARD->click(); },
         [](Program& p) {
             // RSI picked in the first oscillator slot, which is then ticked.
             Frm_INDICATOR_DASHBOARD& w = p.app->dashboard();
             QComboBox* name = w.Combo_Oszillator[0];
             name->setCurrentIndex(name->findText("RSI"));
             emit name->textActivated(name->currentText());
             QTest::mouseClick(w.Check_Oszillator[0], Qt::LeftButton, {},
                               QPoint(6, w.Check_Oszillator[0]->height() / 2));
         },
         [](Program& p) {
             Frm_INDICATOR_DASHBOARD& w = p.app->dashboard();
             return QStringList{w.windowTitle(), w.Label_Oszillator_Last[0]->text(),
                                QString::number(w.markerLeft(analyses::DashboardGroup::Oszillator, 0))};
         },
         After::TheDrawnSharesOwn},
    };
    return cases;
}

}  // namespace

TEST(ResultsOfTheShareDrawn, EveryWindowShowsTheDrawnSharesResultsNoneOrNamesTheShareOfItsRun) {
    // As reported: after a run on NVDA and a click on MSFT, "Beste Transaktionen" showed
    // MSFT's last value beside NVDA's levels without trade marks, the optimizer kept NVDA's
    // figures and its "Historie" NVDA's trades, the trading-system optimisation and the
    // candlestick list stayed without a word, the dashboard named no share; and once the
    // optimizer cleared its figures, the history it had opened still listed NVDA's trades
    // (buy and sell dates and prices) and named no share.
    for (const WindowCase& c : windowCases()) {
        auto program = std::make_unique<Program>();
        Program& p = *program;
        p.draw("NVDA");
        c.open(p);
        const QStringList untouched = c.shows(p);
        c.run(p);
        const QStringList ran = c.shows(p);
        ASSERT_NE(ran, untouched) << c.window;
        p.draw("MSFT");
        const QStringList after = c.shows(p);
        switch (c.after) {
            case After::Nothing:
                EXPECT_EQ(after, untouched) << c.window;
                break;
            case After::TheRunsShareNamed:
                EXPECT_EQ(after, ran) << c.window;
                EXPECT_TRUE(after.join('|').contains("NVDA")) << c.window << ": " << after.join('|').toStdString();
                break;
            case After::TheDrawnSharesOwn: {
                Program fresh;
                fresh.draw("MSFT");
                c.open(fresh);
                c.run(fresh);
                EXPECT_EQ(after, c.shows(fresh)) << c.window;
                EXPECT_NE(after, ran) << c.window;
                break;
            }
        }
    }
}

TEST(ResultsOfTheShareDrawn, TheDashboardNamesTheShareOfItsValuesWhereTheChartShowsAnother) {
    // A tile of the tile map makes its share the current one without drawing it; the
    // trading map then leaves that share in the price series, and the dashboard shows its
    // values beside the chart of the share drawn. On purpose: it names the share.
    Program p;
    testsupport::LocalHttpServer server;
    testsupport::CannedQuoteService service{server};
    service.pointSettingsAt(p.app->store);
    const QByteArray quotes[][2] = {{"AAPL", "133.5,+0.39,\"+0.29%\"\r\n"},
                                    {"MSFT", "260.58,+2.6,\"+1.01%\"\r\n"},
                                    {"NVDA", "620,-6,\"-0.96%\"\r\n"}};
    for (const auto& quote : quotes) service.setQuoteLine(quote[0], "l1c1p2", quote[1]);
    p.draw("AAPL");
    QTest::mouseClick(p.app->main().CMD_Portfolio_HeatMap, Qt::LeftButton);
    Frm_Portfolio_Heatmap& tiles = p.app->portfolioHeatmap();
    tiles.CMD_SHOW->click();
    ASSERT_TRUE(tiles.PIECE[0]->text().startsWith("MSFT")) << tiles.PIECE[0]->text().toStdString();
    QTest::mouseClick(tiles.PIECE[0], Qt::LeftButton);
    ASSERT_EQ(p.app->main().Label_AktienSymbol->text(), "MSFT");
    QTest::mouseClick(p.indikator().CMD_TRADING_MAP, Qt::LeftButton);
    ASSERT_TRUE(p.app->hasTradingMap());
    p.app->main().MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    ASSERT_TRUE(p.app->hasDashboard());
    EXPECT_EQ(p.app->shareDisplay().Shown_Share(), "AAPL");
    EXPECT_EQ(p.app->dashboard().windowTitle(), "Indikatoren-Dashboard (MSFT)");
    // Drawn, the share shown and the share of the values are one again.
    p.app->dashboard().close();
    QTest::mouseClick(p.indikator().CMD_INDI_DASHBOARD, Qt::LeftButton);
    p.draw("NVDA");
    EXPECT_EQ(p.app->dashboard().windowTitle(), "Indikatoren-Dashboard (NVDA)");
}
