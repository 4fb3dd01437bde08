// The trading-system part's wiring: the simulation window (made on first use, hidden), the
// main window's trading-system tree and its click, the main window's simulation command,
// the share display's tool tip on the analysis period, and the rest of the program as the
// simulation window sees it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "app/AppHosts.h"
#include "app/ModuleSets.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/ImageList.h"
#include "tradingsystems/SimCategories.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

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
        simulation_->Form_Load();
    }
    return *simulation_;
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
    window.commands.Open_Frm_SIMULATION = [this](const QString& systemName) {
        Frm_SIMULATION& simulationWindow = simulation();
        if (!systemName.isEmpty())
            simulationWindow.setWindowTitle(QStringLiteral("Trading-Simulation (") + systemName +
                                            QStringLiteral(".SIM)"));
        Show_Form_Topmost(&simulationWindow, 1);
    };
}

void AppContext::Wire_Share_Display_Trading(ShareDisplay& display) {
    display.Set_Analysis_Period_ToolTip_Step = [this](const QString& toolTip) {
        simulation().Text_Analyse_Zeitraum->setToolTip(toolTip);
    };
}

QString AppContext::SimulationHost::Current_Share() const { return app_.main().Label_AktienSymbol->text(); }

QString AppContext::SimulationHost::Indicator_Box_Text() const {
    return app_.indikator().Combo_Indikatoren->currentText();
}

void AppContext::SimulationHost::Set_Current_Portfolio(const QString& portfolioName) {
    app_.main().Label_PortfolioName->setText(portfolioName);
}

void AppContext::SimulationHost::Show_Stock(const QString& symbol) { app_.shareDisplay().Show_Stock(symbol); }

void AppContext::SimulationHost::Show_Result_List(const QString& caption, const QString& header,
                                                  const QString& resultText) {
    Frm_FILTER_ERGEBNIS& results = app_.filterErgebnis();
    results.setWindowTitle(caption);
    results.Label_Header_Text->setText(header);
    results.IMG_Typ->setPixmap(results.IMG_Finance->pixmap());
    results.Fill_ListView_From_CSV_Ergebnis(resultText);
    Show_Form_Topmost(&results, 1);
}
