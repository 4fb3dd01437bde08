/*
 * Builds the simulation window and its optimiser and equity-chart windows on first use, connects
 * their signals and runs each load once, and records the host calls they make. The main window is
 * kept and its user closes are counted; an unloaded optimiser or chart is released and deleted
 * later, so the next access builds a new one.
 */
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

template <class Window, class... Host>
Window& SimulationBench::loaded(std::unique_ptr<Window>& window, Host&... host) {
    if (!window) {
        window = std::make_unique<Window>(simulationWindowModulesOf(*this), host...);
        QObject::connect(window.get(), &Window::unloaded, [this, &window] {
            ++unloads;
            // Releasing empties the pointer before deletion, so the next call rebuilds the window;
            // deleteLater defers destruction until after this signal handler.
            window.release()->deleteLater();
        });
        window->Form_Load();
    }
    return *window;
}

// The optimiser gets the bench as its host; the equity chart gets none.
Frm_SIM_OPT& SimulationBench::optimiserWindow() { return loaded(optimiser_, static_cast<SimulationWindowHost&>(*this)); }

Frm_SIM_EQUITY_CHART& SimulationBench::equityWindow() { return loaded(equity_); }

Frm_STATUS& SimulationBench::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

void SimulationBench::Show_Result_List(const QString& caption, const QString& header, const QString& resultText) {
    calls << "Show_Result_List";
    resultLists.push_back({caption, header, resultText});
}
