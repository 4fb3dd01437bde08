// The trading-system part's wiring: the simulation window (made on first use, hidden) with
// its optimiser and equity chart windows and the trades on the price chart, the main
// window's trading-system tree and its click, the main window's simulation command (which
// shows the fees of the settings), the share display's tool tip on the analysis period,
// and the rest of the program as the simulation window sees it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "app/AppHosts.h"
#include "app/ModuleSets.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/ImageList.h"
#include "tradingsystems/SimCategories.h"
#include "tradingsystems/TradesInChart.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

SimulationWindowModules AppContext::simulationModules() { return simulationWindowModulesOf(*this); }

Frm_SIMULATION& AppContext::simulation() {
    if (!simulation_) {
        simulation_ = std::make_unique<Frm_SIMULATION>(simulationModules(), *simulationHost_);
        // CMD_Cancel and the close box give the window up; the next use makes a new one.
        QObject::connect(simulation_.get(), &Frm_SIMULATION::closedByUser, [this] {
            closedSimulation_ = std::move(simulation_);
            closedSimulation_->hide();
            tradingSystems.unsetView(closedSimulation_.get());
        });
        Wire_Simulation_Window(*simulation_);
        simulation_->Form_Load();
        simulation_->Text_Analyse_Zeitraum->setToolTip(analysisPeriodToolTip_);
    }
    return *simulation_;
}

Frm_SIM_OPT& AppContext::simOpt() {
    if (!simOpt_) {
        simOpt_ = std::make_unique<Frm_SIM_OPT>(simulationModules(), *simulationHost_);
        // Abbruch and the close box give it up; it goes once its handler has returned.
        QObject::connect(simOpt_.get(), &Frm_SIM_OPT::unloaded, [this] {
            if (simOpt_) simOpt_.release()->deleteLater();
        });
        simOpt_->commands.Open_Frm_3DFKT = [this] { chart().commands.Open_Frm_3DFKT(); };
        simOpt_->Form_Load();
    }
    return *simOpt_;
}

Frm_SIM_EQUITY_CHART& AppContext::simEquityChart() {
    if (!simEquityChart_) {
        simEquityChart_ = std::make_unique<Frm_SIM_EQUITY_CHART>(simulationModules());
        // A second unload before the window is gone (its button and its close box) finds
        // nothing left to give up.
        QObject::connect(simEquityChart_.get(), &Frm_SIM_EQUITY_CHART::unloaded, [this] {
            if (simEquityChart_) simEquityChart_.release()->deleteLater();
        });
        simEquityChart_->Form_Load();
    }
    return *simEquityChart_;
}

void AppContext::Wire_Simulation_Window(Frm_SIMULATION& window) {
    window.commands.Open_Frm_SIM_OPT = [this, &window] {
        const bool created = !simOpt_;
        Frm_SIM_OPT& optimiser = simOpt();
        // A new window comes up centred on the simulation window.
        if (created) optimiser.move(window.geometry().center() - optimiser.rect().center());
        Show_Form_Topmost(&optimiser, 1);
    };
    // An open equity chart keeps what it shows: the button brings it to the front.
    window.commands.Open_Frm_SIM_EQUITY_CHART = [this] { Show_Form_Topmost(&simEquityChart(), 1); };
    window.commands.Draw_HS_Trades_In_Chart = [this] {
        simulationHost_->Draw_On_Price_Chart(
            [this](charts::PixelSurface& surface, const PriceSeries& shown, const PriceStatistics& statistics) {
                tradingsystems::Draw_HS_Trades_In_Chart(surface, tradingSystems.lastBacktest.trades, shown,
                                                        statistics.Close_Min, statistics.Close_Range);
            });
    };
}

void AppContext::Wire_Trading_Systems() {
    // Saving a system under a new name shows it in the tree.
    tradingSystems.Fill_TreeView_HS_Step = [this] {
        if (hasMain()) main().commands.Fill_TreeView_HS();
    };
}

void AppContext::Wire_Main_Window_Trading(Frm_MAIN& window) {
    window.commands.Fill_TreeView_HS = [this, &window] {
        QTreeWidget* tree = window.TreeView_HS;
        tree->setUpdatesEnabled(false);
        tree->clear();
        tree->setRootIsDecorated(true);
        QList<QTreeWidgetItem*> roots;
        for (const tradingsystems::TradingSystemFolder& folder : tradingsystems::Trading_System_Tree(files)) {
            auto* root = new QTreeWidgetItem(QStringList(folder.name));
            root->setIcon(0, window.ImageList1->ListImage(folder.imageKey));
            for (const QString& system : folder.systems) {
                auto* node = new QTreeWidgetItem(root, QStringList(system));
                node->setIcon(0, window.ImageList1->ListImage(QStringLiteral("Handelssystem")));
            }
            roots.append(root);
        }
        tree->addTopLevelItems(roots);
        tree->setUpdatesEnabled(true);
    };
    window.commands.Run_Trading_System = [this, &window](const QString& category, const QString& system) {
        tradingsystems::TreeResultLabels labels = tradingsystems::Tree_Category_Labels();
        if (!system.isEmpty()) {
            // The system runs in the (hidden) simulation window, on the share shown.
            const std::optional<tradingsystems::TreeResultLabels> results =
                simulation().Run_Tree_System(category, system);
            if (!results) return;
            labels = *results;
        }
        window.Label_Drawdown->setText(labels.Label_Drawdown);
        window.Label_Profitfaktor->setText(labels.Label_Profitfaktor);
        window.Label_Ergebnis->setText(labels.Label_Ergebnis);
        window.Label_Bewertung->setText(labels.Label_Bewertung);
    };
    window.commands.Open_Frm_SIMULATION = [this] {
        Frm_SIMULATION& simulationWindow = simulation();
        // Opened, the window shows the fees of the settings (a window made hidden for the
        // tree's runs may be older than them); one that is open keeps what the user typed.
        if (!simulationWindow.isVisible()) tradingSystems.Take_Settings_Fees();
        // Its caption names the stored system it holds (the module sets it at every load,
        // save and tree run), never the system selected in the tree: a window made anew
        // after "Abbruch" holds the indicator window's preset, whatever the tree shows.
        Show_Form_Topmost(&simulationWindow, 1);
    };
}

void AppContext::Wire_Share_Display_Trading(ShareDisplay& display) {
    // Drawing a share makes no trading-system window: one made then would take the fees of
    // that moment. A window made later takes the tool tip when it is made.
    display.Set_Analysis_Period_ToolTip_Step = [this](const QString& toolTip) {
        analysisPeriodToolTip_ = toolTip;
        if (simulation_) simulation_->Text_Analyse_Zeitraum->setToolTip(toolTip);
    };
}

QString AppContext::SimulationHost::Current_Share() const { return app_.main().Label_AktienSymbol->text(); }

QString AppContext::SimulationHost::Indicator_Box_Text() const {
    return app_.indikator().Combo_Indikatoren->currentText();
}

void AppContext::SimulationHost::Set_Current_Portfolio(const QString& portfolioName) {
    app_.main().Label_PortfolioName->setText(portfolioName);
}

// The run's trades go onto the share drawn again; the web is not asked again for it.
void AppContext::SimulationHost::Redraw_Stock(const QString& symbol) { app_.shareDisplay().Redraw_Stock(symbol); }

void AppContext::SimulationHost::Draw_On_Price_Chart(const PriceChartDrawing& draw) {
    if (app_.prices.Stock_Loaded_Flag == 0 || app_.prices.Days_Loaded < 1) return;
    PictureBox& chart = *app_.chart().Aktien_Chart;
    draw(chart.surface(), app_.prices, app_.priceStatistics);
    chart.refreshSurface();
}

void AppContext::SimulationHost::Show_Result_List(const QString& caption, const QString& header,
                                                  const QString& resultText) {
    Frm_FILTER_ERGEBNIS& results = app_.filterErgebnis();
    results.setWindowTitle(caption);
    results.Label_Header_Text->setText(header);
    results.IMG_Typ->setPixmap(results.IMG_Finance->pixmap());
    results.Fill_ListView_From_CSV_Ergebnis(resultText);
    Show_Form_Topmost(&results, 1);
}
