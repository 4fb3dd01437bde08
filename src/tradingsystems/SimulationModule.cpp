#include "tradingsystems/SimulationModule.h"

#include <algorithm>

#include "platform/NameValidator.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "tradingsystems/FileMessages.h"
#include "tradingsystems/RecordNumbers.h"
#include "tradingsystems/SimFile.h"
#include "tradingsystems/SimulationResults.h"

namespace tradingsystems {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
}

SimulationModule::SimulationModule(const SimulationModuleDeps& deps)
    : runner(deps.files, deps.msg, deps.texts, deps.clock), optimiser(runner, deps.msg, deps.texts), deps_(deps) {
    resultLabels = Result_Label_Captions(lastBacktest, QString());
}

void SimulationModule::Start_Window(const QString& indicatorBoxText) {
    record = Initial_Simulation_Record(deps_.settings, indicatorBoxText);
    // The preset is no stored system, whatever a window before held, and has not run.
    clearResults();
    Hold_System(QString());
    List_HS_SIM_Files();
    view_->Show_Record();
}

void SimulationModule::Take_Settings_Fees() {
    Take_Fees_From_Settings(record, deps_.settings);
    view_->Show_Record();
}

QString SimulationModule::Window_Caption() const {
    if (SIM_File_Name_.isEmpty()) return QString();
    return QStringLiteral("Trading-Simulation (") + SIM_File_Name_ + u')';
}

QString SimulationModule::Proposed_Export_File_Name(const QDate& today) const {
    return Export_File_Name(record.Combo_Index, today, resultsOfEverySystem_ ? QString() : SIM_File_Name_);
}

void SimulationModule::Hold_System(const QString& fileName) {
    stored_ = {fileName, record};
    nameHeldSystem();
    view_->Set_Caption(Window_Caption());
}

bool SimulationModule::nameHeldSystem() {
    const QString name = Same_SIM_Rules(record, stored_.rules) ? stored_.fileName : QString();
    if (name == SIM_File_Name_) return false;
    SIM_File_Name_ = name;
    return true;
}

void SimulationModule::Record_Changed() {
    if (nameHeldSystem()) view_->Set_Caption(Window_Caption());
    // Results stay only as long as the record holds the rules that made them.
    if (resultsMadeBy_ && !Same_SIM_Rules(record, *resultsMadeBy_)) clearResults();
}

void SimulationModule::clearResults() {
    resultsMadeBy_.reset();
    HS_Results_CSV.clear();
    lastBacktest = BacktestResult();
    resultsShare_.clear();
    resultsOfEverySystem_ = false;
    resultLabels = Result_Label_Captions(lastBacktest, QString());
    view_->Clear_Results();
}

bool SimulationModule::Save_HS_SIM_File(const QString& path) {
    const QString target = With_SIM_Extension(path);
    if (!platform::isSafeName(File_Name_Of(target))) {
        Show_Unsafe_File_Name(deps_.msg, deps_.texts, File_Name_Of(target));
        return false;
    }
    // The file holds each number as the box reads it, in the program's own form ("10,5" as
    // 10.5); a box the system reads that holds no number of its form is named and nothing is
    // written. A box the system does not read (a second condition not ticked) that holds no
    // number keeps its text.
    SimulationRecord stored = record;
    const std::vector<RecordNumberBox> used = Run_Number_Boxes(record);
    for (const RecordNumberBox& box : Stored_Number_Boxes(record)) {
        const RecordField* field = Record_Field(box.objectName);
        if (const std::optional<double> number = Record_Box_Number(record, box)) {
            field->set(stored, platform::numberText(*number));
            continue;
        }
        if (std::none_of(used.begin(), used.end(),
                         [&box](const RecordNumberBox& u) { return u.objectName == box.objectName; }))
            continue;
        const RunCheck refusal = runner.Check_Number_Box(record, box);
        deps_.msg.Show(refusal.title, refusal.text, platform::MsgStyleInformation);
        return false;
    }
    if (deps_.files.File_Exists(target)) {
        const LanguageTexts& t = deps_.texts;
        const int answer =
            deps_.msg.Show(t.Msg_File_Already_Exist_Header,
                           t.Msg_File_Already_Exist_Text_01 + kLineEnd + t.Msg_File_Already_Exist_Text_02,
                           platform::MsgStyleQuestionDefaultNo);
        if (answer != platform::MsgAnswerYes) return false;
    }
    if (!deps_.files.Write_Text_File(target, SIM_File_Text(stored), platform::TextEncoding::Windows1252)) {
        Show_File_Not_Written(deps_.msg, deps_.texts, deps_.files, target);
        return false;
    }
    Hold_System(File_Name_Of(target));
    return true;
}

bool SimulationModule::Load_HS_SIM_File(const QString& path) {
    if (path.isEmpty()) return false;
    if (!platform::isSafeName(File_Name_Of(path)) || !deps_.files.File_Exists(path)) {
        const LanguageTexts& t = deps_.texts;
        deps_.msg.Show(t.Msg_File_Not_Available_Header,
                       t.Msg_File_Not_Available_Text_01 + kLineEnd + path + t.Msg_Wrong_Entry_Text_02,
                       platform::MsgStyleInformation);
        return false;
    }
    Read_SIM_File_Text(deps_.files.Read_Whole_File(path), record);
    // Another system now, or the same one read again: the results shown were made before.
    clearResults();
    Hold_System(File_Name_Of(path));
    view_->Show_Record();
    return true;
}

void SimulationModule::Save_Command(const QString& dialogPath) {
    SIM_Save_Path = With_SIM_Extension(dialogPath.trimmed());
    Save_HS_SIM_File(SIM_Save_Path);
    List_HS_SIM_Files();
    if (Fill_TreeView_HS_Step) Fill_TreeView_HS_Step();
}

void SimulationModule::Load_Command(const QString& dialogPath) {
    SIM_Open_Path = dialogPath.trimmed();
    Load_HS_SIM_File(SIM_Open_Path);
    record.Check_RUN_ALL_HS = false;
    view_->Show_Record();
}

void SimulationModule::List_HS_SIM_Files() {
    listing = tradingsystems::List_HS_SIM_Files(deps_.files, record);
    view_->Show_Category_Captions(listing.Captions);
}

SimulationRunOutcome SimulationModule::Run_HS_Simulation(const QString& currentSymbol,
                                                         const IndicatorParameters& parameters,
                                                         const SimulationRunner::Progress& progress) {
    if (record.Check_RUN_ALL_HS) List_HS_SIM_Files();
    return showRun(runner.Run_HS_Simulation(record, currentSymbol, parameters, progress, SIM_File_Name_));
}

SimulationRunOutcome SimulationModule::showRun(SimulationRunOutcome outcome) {
    if (outcome.refusal != RunRefusal::None) return outcome;
    if (!outcome.lastSystemPath.isEmpty()) {
        // A run over every stored system leaves the last one in the window, as a load does:
        // its rules, its name and its figures.
        Read_SIM_File_Text(outcome.lastSystemText, record);
        Hold_System(File_Name_Of(outcome.lastSystemPath));
        view_->Show_Record();
    }
    resultsMadeBy_ = record;
    HS_Results_CSV = outcome.HS_Results_CSV;
    lastBacktest = outcome.lastBacktest;
    resultsShare_ = outcome.lastShare;
    resultsOfEverySystem_ = outcome.mode == RunMode::AllSystems || outcome.mode == RunMode::AllSystemsPortfolio;
    // The start capital as the run read it ("12.000,5" typed shows 12000.5).
    resultLabels =
        Result_Label_Captions(lastBacktest, platform::numberText(lastBacktest.statistics.Start_Capital));
    view_->Show_Results(outcome);
    return outcome;
}

std::optional<TreeResultLabels> SimulationModule::Run_Tree_System(const QString& category, const QString& system,
                                                                  const QString& currentSymbol,
                                                                  const IndicatorParameters& parameters) {
    const QString path = Trading_System_Path(deps_.files, category, system);
    if (path.isEmpty() || !deps_.files.File_Exists(path)) return std::nullopt;
    // The window's caption names the system the tree ran, not one its dialogs chose before.
    Load_HS_SIM_File(path);
    // The labels beside the tree name no system and no share: they show the system clicked
    // on the share drawn, whatever the window's run-mode boxes hold (every stored system, a
    // portfolio), and the boxes stay as the user left them for the window's own start.
    SimulationRecord clicked = record;
    clicked.Check_RUN_ALL_HS = false;
    clicked.Check_RUN_ALL_STOCKS = false;
    const SimulationRunOutcome outcome = showRun(runner.Run_HS_Simulation(clicked, currentSymbol, parameters));
    // A refused run (its box named) has no figures: the labels show none, never those of
    // the run before.
    return outcome.refusal == RunRefusal::None ? Tree_Result_Labels(outcome.lastBacktest.statistics)
                                               : Tree_Category_Labels();
}

void SimulationModule::Check_RUN_ALL_STOCKS_Click() {
    record.Combo_Index =
        deps_.settings.Setting(QStringLiteral("Handels-Simulation"), QStringLiteral("Simulation_Portfolio"));
    view_->Show_Record();
}

std::optional<QString> SimulationModule::Cancel_Command() {
    const QString portfolio = record.Combo_Index.trimmed();
    const QString stored =
        deps_.settings.Setting(QStringLiteral("Handels-Simulation"), QStringLiteral("Simulation_Portfolio"));
    // A box left empty (a single-share run) or as it was loaded chooses nothing: the
    // current portfolio of the main window stays.
    if (portfolio.isEmpty() || portfolio == stored.trimmed()) return std::nullopt;
    deps_.settings.Save_Setting(QStringLiteral("Handels-Simulation"), QStringLiteral("Simulation_Portfolio"),
                                portfolio);
    return portfolio;
}

bool SimulationModule::Equity_Chart_Available() {
    if (lastBacktest.trades.HS_Sell_Count != 0) return true;
    const LanguageTexts& t = deps_.texts;
    deps_.msg.Show(t.Msg_No_Data_Available_Header,
                   t.Msg_No_Data_Available_Text_01 + kLineEnd + t.Msg_Run_Simulation_First_Text_01,
                   platform::MsgStyleInformation);
    return false;
}

}  // namespace tradingsystems
