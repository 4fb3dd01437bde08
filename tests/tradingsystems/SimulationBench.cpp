#include "SimulationBench.h"

#include "app/ModuleSets.h"
#include "platform/gui/Frm_STATUS.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

SimulationBench::SimulationBench(platform::PlatformServices services, const QString& programFolder,
                                 const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder) {}

SimulationBench::~SimulationBench() = default;

Frm_SIMULATION& SimulationBench::window() {
    if (!window_) {
        window_ = std::make_unique<Frm_SIMULATION>(simulationWindowModulesOf(*this), *this);
        QObject::connect(window_.get(), &Frm_SIMULATION::closedByUser, [this] { ++closes; });
        window_->Form_Load();
    }
    return *window_;
}

Frm_SIM_OPT& SimulationBench::optimiserWindow() {
    if (!optimiser_) {
        optimiser_ = std::make_unique<Frm_SIM_OPT>(simulationWindowModulesOf(*this), *this);
        QObject::connect(optimiser_.get(), &Frm_SIM_OPT::unloaded, [this] {
            ++unloads;
            optimiser_.release()->deleteLater();
        });
        optimiser_->Form_Load();
    }
    return *optimiser_;
}

Frm_SIM_EQUITY_CHART& SimulationBench::equityWindow() {
    if (!equity_) {
        equity_ = std::make_unique<Frm_SIM_EQUITY_CHART>(simulationWindowModulesOf(*this));
        QObject::connect(equity_.get(), &Frm_SIM_EQUITY_CHART::unloaded, [this] {
            ++unloads;
            equity_.release()->deleteLater();
        });
        equity_->Form_Load();
    }
    return *equity_;
}

Frm_STATUS& SimulationBench::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

void SimulationBench::Show_Result_List(const QString& caption, const QString& header, const QString& resultText) {
    calls << "Show_Result_List";
    resultLists.push_back({caption, header, resultText});
}
