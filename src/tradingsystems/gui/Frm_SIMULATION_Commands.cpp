// The commands of the trading-system window: the run (the window's button and the main
// window's tree), the trading-system file and the CSV export through the common file
// dialog, cancel, the help page, and the windows of the equity chart and the optimiser.
#include <QLabel>

#include "marketdata/PortfolioLists.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/gui/CommonDialog.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/MakerSite.h"
#include "tradingsystems/NumberTexts.h"
#include "tradingsystems/SimCategories.h"
#include "tradingsystems/SimulationResults.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

using tradingsystems::RunMode;
using tradingsystems::SimulationRunOutcome;

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
const QString kSimulationFilter = QStringLiteral("Simulation (*.SIM)|*.SIM");
}  // namespace

tradingsystems::SimulationRunner::Progress Frm_SIMULATION::batchProgress(bool& shown) {
    // The progress window comes with the first report, so a refused run never shows it.
    return [this, &shown, bar = std::function<bool(std::size_t, std::size_t)>()](
               std::size_t done, std::size_t total, const tradingsystems::RunningBacktest& running) mutable {
        Frm_STATUS& status = host_.status();
        if (!bar) {
            bar = status.Batch_Progress(heldCaption());
            shown = true;
        }
        // The window's caption names the backtest begun last, as the run always showed it;
        // the progress window the count, the share and the system.
        const QString count = tradingsystems::Signed_Text(static_cast<long long>(done)) + QStringLiteral(" /") +
                              tradingsystems::Signed_Text(static_cast<long long>(total));
        QString text = QStringLiteral("Backtests:") + count;
        if (!running.symbol.isEmpty())
            text += QStringLiteral("\n") + running.symbol + QStringLiteral("   ") + running.system;
        status.Label_Statustext->setText(text);
        setWindowTitle(running.caption.isEmpty() ? heldCaption() : running.caption);
        return bar(done, total);
    };
}

void Frm_SIMULATION::finishBatch(bool shown) {
    if (!shown) return;
    host_.status().Finish_Batch();
    host_.status().Label_Statustext->clear();  // the next user of the window shows its own
    // The system the window holds after the run (a run over every stored system leaves the
    // last one), not the progress.
    setWindowTitle(heldCaption());
}

SimulationRunOutcome Frm_SIMULATION::CMD_Start_Click() {
    bool shown = false;
    SimulationRunOutcome outcome =
        modules_.simulation.Run_HS_Simulation(host_.Current_Share(), modules_.parameters, batchProgress(shown));
    finishBatch(shown);
    return outcome;
}

std::optional<tradingsystems::TreeResultLabels> Frm_SIMULATION::Run_Tree_System(const QString& category,
                                                                                const QString& system) {
    return modules_.simulation.Run_Tree_System(category, system, host_.Current_Share(), modules_.parameters);
}

QString Frm_SIMULATION::resultListHeader(const SimulationRunOutcome& outcome) const {
    const tradingsystems::SimulationRecord& record = modules_.simulation.record;
    const LanguageTexts& t = modules_.texts;
    QString header = outcome.mode == RunMode::AllSystems
                         ? t.Txt_Simulation_Result_Systems + host_.Current_Share().toUpper()
                         : t.Txt_Simulation_Result_Portfolio + record.Combo_Index.trimmed();
    header += kLineEnd + t.Txt_Simulation_Result_Backtests + tradingsystems::Signed_Text(outcome.backtests);
    if (outcome.cancelled) header += t.Txt_Simulation_Result_Cancelled;
    return header;
}

void Frm_SIMULATION::CMD_Cancel_Click() {
    const std::optional<QString> portfolio = modules_.simulation.Cancel_Command();
    emit closedByUser();
    if (portfolio) host_.Set_Current_Portfolio(*portfolio);
}

void Frm_SIMULATION::MENU_SIM_LADEN_Click() {
    CommonDialog1->Filter = kSimulationFilter;
    CommonDialog1->InitDir = tradingsystems::HS_Folder(modules_.files);
    CommonDialog1->FileName.clear();
    // A cancelled dialog loads nothing.
    if (!CommonDialog1->ShowOpen()) return;
    modules_.simulation.Load_Command(CommonDialog1->FileName);
}

void Frm_SIMULATION::MENU_SIM_SPEICHERN_Click() {
    CommonDialog1->Filter = kSimulationFilter;
    CommonDialog1->InitDir = tradingsystems::HS_Folder(modules_.files);
    // The file the system came from, also when a rule was changed since: saved over it (after
    // the question) or under another name, the window names it then.
    CommonDialog1->FileName = modules_.simulation.Stored_File_Name();
    if (!CommonDialog1->ShowSave()) return;
    modules_.simulation.Save_Command(CommonDialog1->FileName);
}

void Frm_SIMULATION::MENU_HS_OPTIMIERUNG_Click() { commands.Open_Frm_SIM_OPT(); }

void Frm_SIMULATION::CMD_TRADING_ERGEBNISSE_CHART_Click() {
    if (modules_.simulation.Equity_Chart_Available()) commands.Open_Frm_SIM_EQUITY_CHART();
}

void Frm_SIMULATION::BTN_Export_to_Excel_Click() {
    const tradingsystems::SimulationModule& simulation = modules_.simulation;
    const QString folder = modules_.files.App_Path() + QStringLiteral("/Auswertungen");
    CommonDialog1->Filter = QStringLiteral("Auswertungen (*.csv)|*.csv");
    CommonDialog1->InitDir = platform::ensureFolder(folder);
    CommonDialog1->FileName = simulation.Proposed_Export_File_Name(modules_.platform.clock->today());
    if (!CommonDialog1->ShowSave()) return;
    tradingsystems::Export_Simulation_Results({modules_.files, modules_.msg, modules_.texts, *modules_.platform.opener},
                                              CommonDialog1->FileName.trimmed(), simulation.HS_Results_CSV);
}

void Frm_SIMULATION::Picture_INFO_Click() {
    modules_.platform.opener->open(Maker_Site_Page(
        modules_.settings, QStringLiteral("/index.php/de/handelssysteme/handelssysteme-selber-erstellen.html")));
}
