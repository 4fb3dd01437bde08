#include "SimulationBench.h"

#include "app/ModuleSets.h"
#include "platform/gui/Frm_STATUS.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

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

Frm_STATUS& SimulationBench::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

void SimulationBench::Show_Result_List(const QString& caption, const QString& header, const QString& resultText) {
    calls << "Show_Result_List";
    resultLists.push_back({caption, header, resultText});
}
