#include "app/AppContext.h"

#include "app/AppHosts.h"
#include "app/PortfolioWindows.h"
#include "app/WebViews.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "platform/gui/TextPrinter.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/Frm_MAIN.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

AppContext::AppContext(platform::PlatformServices services, const QString& programFolder,
                       const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder),
      chartHost_(std::make_unique<ChartHost>(*this)),
      mainHost_(std::make_unique<MainHost>(*this)),
      simulationHost_(std::make_unique<SimulationHost>(*this)),
      depotHost_(std::make_unique<DepotHost>(*this)),
      printer_(std::make_unique<platform::QtTextPrinter>()),
      webViews_(std::make_unique<WebViews>(*this)),
      portfolioWindows_(std::make_unique<PortfolioWindows>(*this)) {
    Wire_Chart_Module_Steps();
    Wire_Main_Window_Texts();
    Wire_Trading_Systems();
    Wire_Portfolio_Windows();
}

AppContext::~AppContext() {
    // The windows unplug themselves from the modules while the modules still exist.
    simulation_.reset();
    closedSimulation_.reset();
    chart_.reset();
    indikator_.reset();
}

Frm_MAIN& AppContext::main() {
    if (!main_) {
        main_ = std::make_unique<Frm_MAIN>(mainWindowModules(), *mainHost_);
        Wire_Main_Window(*main_);
        Wire_Depot_Commands(*main_);
    }
    return *main_;
}

Frm_STATUS& AppContext::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

Frm_FILTER_ERGEBNIS& AppContext::filterErgebnis() {
    if (!filterErgebnis_) {
        filterErgebnis_ = std::make_unique<Frm_FILTER_ERGEBNIS>();
        // Closing it with its close box gives it up; it goes once its close is handled.
        QObject::connect(filterErgebnis_.get(), &Frm_FILTER_ERGEBNIS::closedByUser,
                         [this] { filterErgebnis_.release()->deleteLater(); });
    }
    return *filterErgebnis_;
}

FRM_CHART& AppContext::chart() {
    if (!chart_) {
        chart_ = std::make_unique<FRM_CHART>(chartModules(), *chartHost_);
        Wire_Chart_Window(*chart_);
        chart_->Form_Load();
    }
    return *chart_;
}

Frm_INDIKATOR& AppContext::indikator() {
    if (!indikator_) {
        indikator_ = std::make_unique<Frm_INDIKATOR>(chartModules(), *chartHost_);
        Wire_Indicator_Window(*indikator_);
    }
    return *indikator_;
}

ShareDisplay& AppContext::shareDisplay() {
    if (!shareDisplay_) {
        shareDisplay_ = std::make_unique<ShareDisplay>(chartModules(), *chartHost_);
        Wire_Share_Display(*shareDisplay_);
    }
    return *shareDisplay_;
}

std::vector<std::string> AppContext::Unplugged_Steps() const {
    std::vector<std::string> names;
    auto add = [&names](const platform::StepList& list) {
        for (std::string& name : list.unplugged()) names.push_back(std::move(name));
    };
    add(settings.steps);
    add(texts.steps);
    add(portfolios.steps);
    add(chartSettings.steps);
    if (main_) add(main_->commands.steps);
    if (chart_) add(chart_->commands.steps);
    if (indikator_) add(indikator_->steps);
    if (shareDisplay_) add(shareDisplay_->steps);
    if (simulation_) add(simulation_->commands.steps);
    if (depotAddAktie_) add(depotAddAktie_->steps);
    if (watchlisteAddStock_) add(watchlisteAddStock_->steps);
    return names;
}
