#pragma once
// The trading-system module (owned by the application, one for the program run): the
// record the simulation window shows and edits, the names of the trading-system files
// last chosen in its dialogs, the category counts and run list, and the result of the
// last run. The window is a view on it: it binds its controls to `record` by name
// (Record_Fields()), forwards its commands here and shows what the module tells it
// through SimulationView. The optimiser and the main window's tree read the same record.
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "tradingsystems/Backtest.h"
#include "tradingsystems/ParameterOptimiser.h"
#include "tradingsystems/ResultLabels.h"
#include "tradingsystems/SimCategories.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/SimulationRunner.h"

class ProgramSettings;

namespace tradingsystems {

// What the simulation window shows of the module; until a window is set nothing is shown.
class SimulationView {
public:
    virtual ~SimulationView() = default;
    // Code changed the record (a file was loaded, a check box was reset): show every
    // control's value again, including the rows the second-condition boxes show or hide.
    virtual void Show_Record() {}
    // The caption that names the stored system the record holds; "" when it holds none:
    // the window's own caption (its language text).
    virtual void Set_Caption(const QString& caption) { (void)caption; }
    // The five category check boxes' captions, in the order of SIM_Categories().
    virtual void Show_Category_Captions(const std::array<QString, kCategoryCount>& captions) { (void)captions; }
    // After a run that was not refused: the result list (HS_Results_CSV), the result tab's
    // labels (resultLabels) and, in single mode with Check_SHOW_IN_CHART, the chart.
    virtual void Show_Results(const SimulationRunOutcome& outcome) { (void)outcome; }
    // The results are gone (the record holds another system than the one that made them):
    // the result list empty, the result tab's labels as resultLabels has them ("0").
    virtual void Clear_Results() {}
};

struct SimulationModuleDeps {
    FileServices& files;
    ProgramSettings& settings;
    platform::MessageBoxService& msg;
    const LanguageTexts& texts;
    const platform::Clock& clock;
};

class SimulationModule {
public:
    explicit SimulationModule(const SimulationModuleDeps& deps);

    void setView(SimulationView* view) { view_ = view ? view : &noView_; }
    // A window that goes away: nothing is shown any more unless another window took over.
    void unsetView(const SimulationView* view) {
        if (view_ == view) view_ = &noView_;
    }

    // What the window shows and edits. Code that changes it outside the module (the window's
    // controls) calls Record_Changed() after.
    SimulationRecord record;
    // The file name of the stored system the record holds: the file last loaded into it (the
    // window's menu, a click in the main window's tree, the last system of a run over every
    // stored system) or saved from it, while its rules are those of the file; "" while it
    // holds none (a new window's preset, rules changed since the load or save). The caption
    // and the export's proposed file name name it.
    const QString& SIM_File_Name() const { return SIM_File_Name_; }
    // The file name of the stored system the record came from (the last load or save), its
    // rules changed since or not; "" for a new window's preset. The save dialog proposes it.
    const QString& Stored_File_Name() const { return stored_.fileName; }
    // The full paths last chosen in the load and save dialogs; they outlive the window.
    QString SIM_Open_Path;
    QString SIM_Save_Path;
    // Category counts and captions and the run list, as the last List_HS_SIM_Files left them.
    SimFileListing listing;
    // The last run of the system the record holds: its result text, the trades and
    // statistics of its last backtest and the captions of the result tab. A record that comes
    // to hold another system (a load, a new window, a rule changed) has none: the result
    // text empty, the labels "0", no trade.
    QString HS_Results_CSV;
    BacktestResult lastBacktest;
    std::vector<ResultLabel> resultLabels;
    // The share of lastBacktest, whose figures the result tab shows (the run's last share:
    // after a portfolio run the portfolio's last one, whatever share is drawn); "" without
    // results. The window names it beside them.
    const QString& Results_Share() const { return resultsShare_; }
    SimulationRunner runner;
    // The parameter optimiser with the results of the last optimisation; it runs on the
    // runner's workers and never changes `record`.
    ParameterOptimiser optimiser;

    // Refills the main window's trading-system tree (plugged in by the application).
    std::function<void()> Fill_TreeView_HS_Step;

    // The window's load sequence, run each time the window is created: a new record
    // (Initial_Simulation_Record with the indicator window's indicator), which is no stored
    // system (SIM_File_Name "", the window's own caption) and has no results yet, and the
    // category counts. The result labels show "0".
    void Start_Window(const QString& indicatorBoxText);

    // A control changed the record: a rule that now differs from the stored system's names
    // none (the window's own caption), one changed back names it again; results made by
    // other rules than the record's are cleared.
    void Record_Changed();

    // The record's two fees from the settings (ProgramSettings::Fee_Setting), shown: at the
    // settings dialog's OK, and when the window is opened, so no backtest books a fee older
    // than the settings unless the user typed it into the window since it was opened.
    void Take_Settings_Fees();

    // The caption that names the stored system the record holds, "Trading-Simulation (" +
    // SIM_File_Name + ")"; "" while it holds none: the window then shows its own caption.
    QString Window_Caption() const;

    // The export's proposed file name (Export_File_Name with the portfolio box's text): it
    // names the system the record holds only while the result text is that system's run
    // (or there is none); after a run over every stored system the list is no single
    // system's, and the name names none ("..._Simulation_<date>_.csv").
    QString Proposed_Export_File_Name(const QDate& today) const;

    // Writes the record to the path (".SIM" appended when missing). An existing file is
    // replaced only after a Yes to the question; a file name that is no safe name gets the
    // wrong-entry message, a file that cannot be written the file-not-available message.
    // Returns whether the file was written; then the record is that stored system
    // (SIM_File_Name, the caption).
    bool Save_HS_SIM_File(const QString& path);
    // Reads the file at the path into the record ("" does nothing; a missing file or one
    // whose name is no safe name gives the file-not-available message and leaves the record,
    // its name and the results as they were). Runs nothing. A file read makes the record
    // that stored system (SIM_File_Name, the caption) and clears the results of the run
    // before, which another system made.
    bool Load_HS_SIM_File(const QString& path);

    // MENU_SIM_SPEICHERN once the save dialog returned a path (a cancelled dialog does not
    // call it): SIM_Save_Path, the file, the category counts and the main window's tree.
    void Save_Command(const QString& dialogPath);
    // MENU_SIM_LADEN once the open dialog returned a path: SIM_Open_Path, the file, then
    // Check_RUN_ALL_HS unticked so the next run uses the loaded system.
    void Load_Command(const QString& dialogPath);

    // Counts the category folders (captions) and rebuilds the run list.
    void List_HS_SIM_Files();

    // CMD_Start: runs the record (SimulationRunner). A run that is not refused replaces
    // HS_Results_CSV, lastBacktest, its share and resultLabels and is shown. The lines of
    // the record's own system over a portfolio name it as the caption does (SIM_File_Name;
    // "User-defined" while it holds no stored system). After a run over every
    // stored system whose last backtest ran, the record holds the run list's last system
    // (read from its file as the run read it, as a load does; the run-mode boxes, capital,
    // fees and period stay), named, with its figures on the result tab.
    SimulationRunOutcome Run_HS_Simulation(const QString& currentSymbol, const IndicatorParameters& parameters,
                                           const SimulationRunner::Progress& progress = {});

    // A click on a system of the main window's tree: loads DATA/HANDELS_SIM/<category>/
    // <system>.SIM into the record and runs it on the current share alone, whatever the
    // run-mode boxes (Check_RUN_ALL_HS, Check_RUN_ALL_STOCKS) hold; the boxes keep their
    // values. nullopt when the names are no safe names or the file does not exist (the
    // labels keep their texts); otherwise the four labels beside the tree, without figures
    // when the run was refused.
    std::optional<TreeResultLabels> Run_Tree_System(const QString& category, const QString& system,
                                                    const QString& currentSymbol,
                                                    const IndicatorParameters& parameters);

    // Check_RUN_ALL_STOCKS clicked (ticked or not): the portfolio box takes the stored
    // portfolio again (Handels-Simulation/Simulation_Portfolio).
    void Check_RUN_ALL_STOCKS_Click();

    // CMD_Cancel: a portfolio box the user changed is stored as
    // Handels-Simulation/Simulation_Portfolio and returned for the main window's
    // Label_PortfolioName (the window then closes); an empty box, or one that still holds
    // the stored portfolio, stores nothing and gives nullopt.
    std::optional<QString> Cancel_Command();

    // CMD_TRADING_ERGEBNISSE_CHART: true when the last backtest closed a trade; else the
    // no-data message and false.
    bool Equity_Chart_Available();

private:
    // The record is the stored system of that file name ("" for none), with the rules it
    // holds now: named in the caption.
    void Hold_System(const QString& fileName);
    // SIM_File_Name: the stored system's name while the record holds its rules, else "".
    // True when it changed.
    bool nameHeldSystem();
    // No results: the record holds another system than the one that made them.
    void clearResults();
    // A run that was not refused replaces the last run's results and is shown.
    SimulationRunOutcome showRun(SimulationRunOutcome outcome);

    SimulationModuleDeps deps_;
    // The stored system the record came from: its file name ("" for none) and the record as
    // it was loaded or saved (its rules).
    struct StoredSystem {
        QString fileName;
        SimulationRecord rules;
    };
    StoredSystem stored_;
    QString SIM_File_Name_;
    // The record that made the results (its rules count), none while there are no results.
    std::optional<SimulationRecord> resultsMadeBy_;
    QString resultsShare_;
    // The result text is the list of a run over every stored system.
    bool resultsOfEverySystem_ = false;
    SimulationView noView_;
    SimulationView* view_ = &noView_;
};

}  // namespace tradingsystems
