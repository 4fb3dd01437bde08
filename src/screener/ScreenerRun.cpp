/*
 * Carries out a screener run from start to end and saves its result. Run_Filter reads the boxes,
 * resets labels, loads the named list, validates the settings and collects the input shares. It
 * keeps the shares that have a price file, builds a ScreenerPlan and hands the shares to
 * Screen_Shares, which tests them on workers through platform::BatchRun. Take_Outcomes turns the
 * per-share outcomes into result lists in input order, and Write_Count_Labels derives each count
 * label from those lists or from the label before it. Save_Filter_Result writes the working list
 * and makes it the current portfolio.
 */
#include "screener/ScreenerRun.h"

#include <atomic>

#include "marketdata/Fundamentals.h"
#include "marketdata/IndexNames.h"
#include "marketdata/ListFiles.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PriceFiles.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "screener/FilterChoices.h"
#include "screener/FilterCriteria.h"
#include "screener/FilterNumbers.h"
#include "screener/FilterValidation.h"
#include "screener/ScreenerPlan.h"
#include "screener/ScreenerProgress.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/ShellState.h"

namespace screener {

const char* const kRunResetLabels[9] = {"Label_ALTER_OUTPUT", "Label_VELTRAKE_OUTPUT", "Label_MFI_OUTPUT",
                                        "Label_MOMENTUM_OUTPUT", "Label_ROC_OUTPUT", "Label_RSI_OUTPUT",
                                        "Label_TBI_OUTPUT", "Label_WILLIAMS_OUTPUT", "Label_BOLLINGER_OUTPUT"};

namespace {

const QString kCrLf = QStringLiteral("\r\n");
QString name(const char* control) { return QString::fromUtf8(control); }

// Every way out of a run leaves the window idle: arrow pointer, run button enabled.
class IdleAtEnd {
public:
    explicit IdleAtEnd(FilterRunView& view) : view_(view) {}
    // Run_Filter builds this right after disabling the run button, so every later return, whether
    // early or cancelled, restores the cursor and the button.
    ~IdleAtEnd() {
        view_.Set_Wait_Cursor(false);
        view_.Set_Filter_Enabled(true);
    }

private:
    FilterRunView& view_;
};

// Loads the list named in Combo_Index, whatever the input option, so the program's list in
// memory and the main window's count follow the screener's list. A missing list stops the
// run of the options that take their shares from it.
bool Load_Named_List(ScreenerModules& m, const FilterSettings& settings) {
    const QString listName = settings.trimmed(QStringLiteral("Combo_Index"));
    const QString path = m.portfolios.Portfolio_File_Path(listName);
    // The list becomes the loaded list, with its relative path stored using backslashes, only when
    // its file exists.
    if (!path.isEmpty() && m.files.File_Exists(path)) {
        m.portfolios.Portfolio_List_Relative_Path = QStringLiteral("PORTFOLIOS\\") + listName + QStringLiteral(".List");
        m.portfolios.Load_Portfolio_File(path);
        return true;
    }
    // The folder option takes its shares from the price folder, so a missing list does not stop
    // it.
    if (inputOption(settings) == InputOption::Folder) return true;
    m.portfolios.Show_File_Not_Available(
        path.isEmpty() ? m.portfolios.Data_Folder() + QStringLiteral("PORTFOLIOS/") + listName + QStringLiteral(".List")
                       : path);
    return false;
}

// Index and sector options: the shares of the input list with a price file, in list order.
void Split_Shares_By_Kurse_File(ScreenerModules& m) {
    FilterResults& r = m.screener.results;
    r.Index_Kurse_Symbols.clear();
    r.Index_Missing_Kurse_Symbols.clear();
    for (const QString& symbol : r.Input_Share_List) {
        // Each symbol goes to exactly one of the two lists, so their sizes add up to the input
        // list's size.
        if (m.files.File_Exists(m.priceFiles.Price_File_Path_For(symbol))) r.Index_Kurse_Symbols.append(symbol);
        else r.Index_Missing_Kurse_Symbols.append(symbol);
    }
}

std::vector<ShareOutcome> Screen_Shares(ScreenerModules& m, const ScreenerPlan& plan, const QStringList& shares,
                                        FilterRunView& view, bool& cancelled) {
    std::vector<ShareFiles> files;
    files.reserve(static_cast<std::size_t>(shares.size()));
    for (const QString& symbol : shares)
        files.push_back({m.priceFiles.Price_File_Path_For(symbol), marketdata::fundamentalFilePath(m.files.App_Path(), symbol)});

    ScreenerState& state = m.screener;
    // A thread count of zero or less falls back to the platform default.
    const int threads = state.batchOptions.threads > 0 ? state.batchOptions.threads : platform::defaultBatchThreads();
    // Workspaces stay in ScreenerState between runs and only grow, so those made earlier are
    // reused.
    if (state.workspaces.size() < static_cast<std::size_t>(threads)) state.workspaces.resize(static_cast<std::size_t>(threads));
    std::atomic<std::size_t> nextWorkspace{0};
    const auto makeWorker = [&state, &nextWorkspace] {
        // Each new worker takes the next slot by an atomic increment, so no two workers share a
        // workspace; this needs BatchRun to create no more workers than the slots sized above.
        std::unique_ptr<ScreenerWorkspace>& workspace = state.workspaces[nextWorkspace.fetch_add(1)];
        if (!workspace) workspace = std::make_unique<ScreenerWorkspace>();
        return workspace.get();
    };

    std::atomic<bool> stop{false};
    ScreeningActivity activity;
    QString stage;
    const auto shown = view.Start_Progress();
    const auto progress = [&](std::size_t done, std::size_t total) {
        const RunProgressTexts texts = Run_Progress_Texts(m.texts, activity.Latest(), shares, done, total);
        // The window caption changes only when the stage differs from the one last set, and never
        // to the empty caption shown before the first step.
        if (!texts.stageCaption.isEmpty() && texts.stageCaption != stage) view.Set_Caption(stage = texts.stageCaption);
        view.Show_Progress_Text(texts.progressCaption, texts.symbol);
        // Without a progress window the run always goes on; a false from it also raises stop,
        // which every Screen_Share call receives.
        const bool goOn = !shown || shown(done, total);
        if (!goOn) stop.store(true, std::memory_order_relaxed);
        return goOn;
    };
    const FileServices& fileServices = m.files;
    using Run = platform::BatchRun<ScreenerWorkspace*, ShareOutcome>;
    Run::Outcome run = Run::run(
        files.size(), makeWorker,
        [&](ScreenerWorkspace* workspace, std::size_t i) {
            // i is the share's position in both files and shares, and the activity word records it
            // for the progress symbol.
            return Screen_Share(*workspace, plan, files[i], fileServices, stop, &activity, i);
        },
        progress, state.batchOptions);
    view.Finish_Progress();

    std::vector<ShareOutcome> outcomes;
    // A cancel that comes with the last progress report still counts.
    cancelled = run.cancelled || stop.load();
    if (cancelled) return outcomes;
    outcomes.reserve(run.results.size());
    // Once the run was not cancelled, each slot is dereferenced as filled; the outcomes keep the
    // order of files, and so of shares.
    for (std::optional<ShareOutcome>& outcome : run.results) outcomes.push_back(std::move(*outcome));
    return outcomes;
}

// The first step a share takes: the age, the first switched-on criterion or the candlestick
// stage; the indicator stage when nothing is switched on.
int First_Step(const ScreenerPlan& plan) {
    if (plan.age.on) return kAgeStep;
    for (const CriterionRow& row : Criterion_Rows())
        if (plan.on(row.criterion)) return static_cast<int>(row.criterion);
    // With nothing switched on, kFirstIndicatorCriterion makes Stage_Caption show the indicator
    // caption.
    return plan.candles.on ? kCandlestickStep : kFirstIndicatorCriterion;
}

// The lists of the run, in the order of the shares.
void Take_Outcomes(FilterResults& r, const ScreenerPlan& plan, const QStringList& shares,
                   const std::vector<ShareOutcome>& outcomes) {
    // The age lists are emptied only when age is tested, so a run without it leaves them as they
    // were.
    if (plan.age.on) {
        r.Age_Failed.clear();
        r.Age_Passed.clear();
    }
    for (const CriterionRow& row : Criterion_Rows()) (r.*row.list).clear();
    r.BB_Trend_Upper_Pass.clear();
    r.CS_Hit.clear();
    r.Filter_Working_List.clear();

    // A share gets an upper-band entry when its failedAt is at or past BB_Trends, that is, when it
    // reached that test, and it carries a value.
    constexpr int trends = static_cast<int>(Criterion::BB_Trends);
    for (qsizetype i = 0; i < shares.size(); ++i) {
        const QString& symbol = shares[i];
        const ShareOutcome& outcome = outcomes[static_cast<std::size_t>(i)];
        if (outcome.age) {
            if (outcome.age->verdict == AgeVerdict::TooOld) r.Age_Failed.append(symbol, QString::number(outcome.age->days));
            if (outcome.age->verdict == AgeVerdict::Passed) r.Age_Passed.append(symbol, QString());
            // A share that left at the age stage joins no later list.
            if (outcome.leftAtAge()) continue;
        }
        // failedAt counts the rows passed in order: failedAt 3 adds the share to the lists of rows
        // 0 to 2 that are switched on.
        for (int c = 0; c < outcome.failedAt; ++c) {
            const CriterionRow& row = Criterion_Rows()[static_cast<std::size_t>(c)];
            if (plan.on(row.criterion)) (r.*row.list).append(symbol, outcome.values[static_cast<std::size_t>(c)]);
        }
        if (outcome.trendUpper && outcome.failedAt >= trends) r.BB_Trend_Upper_Pass.append(symbol, *outcome.trendUpper);
        // Only a share that passed every criterion, with failedAt equal to kCriterionCount, enters
        // the working list and records its candlestick hits.
        if (outcome.failedAt < kCriterionCount) continue;
        r.Filter_Working_List.append(symbol);
        for (const QString& hit : outcome.hits) r.CS_Hit.append(symbol, hit);
    }
}

// The count labels in the run's order (see FilterCriteria.h).
void Write_Count_Labels(FilterRunView& view, const ScreenerPlan& plan, const FilterResults& r, int enteringCount) {
    const auto numberOf = [&view](const QString& label) { return platform::wholeNumberOf(view.Label(label)); };
    const QString input = name(kLabelAlterInput);
    const QString output = name(kLabelAlterOutput);
    if (plan.age.on) {
        // The shares that were not too old: a share whose newest date cannot be read left
        // the working list without being counted as too old, as its list shows.
        view.Set_Label(output, QString::number(numberOf(input) - r.Age_Failed.count()));
        // With 100 entering and 93 not too old, the age count shows 7.
        view.Set_Label(name(kLabelCountAlter), QString::number(numberOf(input) - numberOf(output)));
    } else {
        // Without the age test, every share with a price file counts as passing it.
        view.Set_Label(output, QString::number(enteringCount));
    }
    view.Set_Label(name(kLabelCountAktienAlter), QString::number(numberOf(input) - numberOf(output)));

    QString previous = output;
    for (const CriterionRow& row : Criterion_Rows()) {
        // A row with an input label starts a group whose input copies the previous passed text;
        // other rows chain straight from the previous row's passed count.
        if (row.inputLabel) {
            view.Set_Label(name(row.inputLabel), view.Label(previous));
            previous = name(row.inputLabel);
        }
        const QString passed = name(row.passedLabel);
        if (plan.on(row.criterion)) {
            const int count = (r.*row.list).count();
            view.Set_Label(passed, QString::number(count));
            // Not passed is the previous count minus this row's list, so 93 entering and 40 listed
            // gives 53.
            view.Set_Label(name(row.notPassedLabel), QString::number(numberOf(previous) - count));
        } else {
            // A switched-off row passes everything, so its passed label copies the previous text.
            view.Set_Label(passed, view.Label(previous));
            view.Set_Label(name(row.notPassedLabel), QStringLiteral("0"));
        }
        previous = passed;
    }
    if (plan.candles.on) {
        // The not-passed label is not written when candlesticks are tested.
        view.Set_Label(name(kLabelCsPassed), QString::number(r.CS_Hit.count()));
    } else {
        view.Set_Label(name(kLabelCsPassed), view.Label(previous));
        view.Set_Label(name(kLabelCsNotPassed), QStringLiteral("0"));
    }
}

}  // namespace

QStringList Collect_Filter_Input_Shares(ScreenerModules& m, const FilterSettings& settings) {
    switch (inputOption(settings)) {
    case InputOption::Index:
        // For the index option, this is the list Load_Named_List has just loaded.
        return m.portfolios.Portfolio_Symbols;
    case InputOption::Sector: {
        // The industry each share's fundamentals file records (the last fundamentals update).
        const QString industry = settings.trimmed(QStringLiteral("Combo_Branche"));
        QStringList shares;
        for (const QString& symbol : m.portfolios.Portfolio_Symbols) {
            const QString path = marketdata::fundamentalFilePath(m.files.App_Path(), symbol);
            // Shares without a fundamentals file never match an industry.
            if (path.isEmpty() || !m.files.File_Exists(path)) continue;
            // The recorded industry must equal the trimmed combo text exactly, case included.
            if (marketdata::readFundamentalLine(m.files.Read_Whole_File(path)).industry == industry) shares.append(symbol);
        }
        return shares;
    }
    case InputOption::Folder:
        return m.screener.Kurse_Folder_Symbols;
    }
    // Reached only for a value outside the three options.
    return {};
}

bool Run_Filter(ScreenerModules& m, const FilterSettings& typed, FilterRunView& view) {
    const std::optional<FilterSettings> read = Read_Filter_Boxes(
        typed, [&view](const QString& control) { return view.Box_Name(control); }, m.msg, m.texts);
    // A box that could not be read stops the run before any label, list or button is touched.
    if (!read) return false;
    const FilterSettings& settings = *read;
    FilterResults& r = m.screener.results;
    view.Set_Filter_Enabled(false);
    // The reset comes before the list is loaded, so a run that stops later still shows zeros in
    // these labels.
    for (const char* label : kRunResetLabels) view.Set_Label(name(label), QStringLiteral("0"));
    r.Filter_Working_List.clear();
    // Stays false unless the run goes through; Save_Filter_Result reads it to decide whether to
    // ask before overwriting.
    r.Last_Run_Complete = false;
    IdleAtEnd idle(view);
    view.Set_Wait_Cursor(true);

    if (!Load_Named_List(m, settings)) return false;
    if (!Validate_Filter_Settings(m.msg, m.texts, settings)) return false;
    r.Input_Share_List = Collect_Filter_Input_Shares(m, settings);
    view.Set_Label(name(kLabelAlterInput), QString::number(r.Input_Share_List.size()));
    view.Set_Wait_Cursor(true);

    QStringList shares = r.Input_Share_List;
    if (inputOption(settings) != InputOption::Folder) {
        view.Set_Caption(m.texts.Txt_Analyse_Stock_Status);
        Split_Shares_By_Kurse_File(m);
        // From here on only shares with a price file are tested, and the input label shows their
        // count.
        shares = r.Index_Kurse_Symbols;
        view.Set_Label(name(kLabelAlterInput), QString::number(shares.size()));
    }

    const ScreenerPlan plan = Screener_Plan(settings, m.parameters, m.clock.now().date());
    // The date in Combo_Datum is checked only for an absolute age limit; a bad date stops the run
    // after the input label was set.
    if (plan.age.on && plan.age.absolute && !Is_Valid_Age_Limit_Date(settings.trimmed(QStringLiteral("Combo_Datum")))) {
        view.Set_Caption(m.texts.Txt_Analyse_Stock_Age);
        m.msg.Show(m.texts.Msg_Wrong_Date_Format_Header,
                   m.texts.Msg_Wrong_Date_Format_Text_01 + kCrLf + m.texts.Msg_Wrong_Date_Format_Text_02,
                   platform::MsgStyleExclamation);
        return false;
    }

    // Every stage of every share in one pass over the shares; the caption follows the stage
    // the workers reach.
    view.Set_Caption(Stage_Caption(m.texts, First_Step(plan)));
    bool cancelled = false;
    // outcomes lines up with shares by index, as Take_Outcomes needs.
    const std::vector<ShareOutcome> outcomes = Screen_Shares(m, plan, shares, view, cancelled);
    if (cancelled) {
        // A cancel leaves Last_Run_Complete false and the working list empty, and the other result
        // lists untouched.
        view.Set_Caption(QStringLiteral("Filter"));
        return false;
    }
    Take_Outcomes(r, plan, shares, outcomes);
    // Counts come after the lists because every count label is derived from them or from the label
    // before.
    Write_Count_Labels(view, plan, r, static_cast<int>(shares.size()));
    r.Last_Run_Complete = true;
    view.Set_Caption(QStringLiteral("Filter"));
    view.Set_Result_Window_Texts(m.texts.Txt_Filter_Result_Header, m.texts.Txt_Filter_Result_Text_01);
    return true;
}

ResultSave Save_Filter_Result(ScreenerModules& m) {
    const FilterResults& r = m.screener.results;
    const QString path = m.portfolios.Portfolio_File_Path(kFilterResultName);
    // After a complete run the file is replaced without asking; otherwise an existing file needs a
    // Yes.
    if (!r.Last_Run_Complete && m.files.File_Exists(path)) {
        m.msg.Show(m.texts.Msg_File_Already_Exist_Header,
                   m.texts.Msg_File_Already_Exist_Text_01 + kCrLf + m.texts.Msg_File_Already_Exist_Text_02,
                   platform::MsgStyleQuestionDefaultNo);
        if (m.msg.MsgBox_Answer != platform::MsgAnswerYes) return ResultSave::Declined;
    }
    if (!marketdata::writeListFile(m.files, path, r.Filter_Working_List)) {
        Show_File_Not_Written(m.msg, m.texts, m.files, path);
        return ResultSave::Failed;
    }
    // The current portfolio switches to the result only after the write succeeded.
    m.shell.Current_Portfolio_Name = kFilterResultName;
    m.shell.Current_Index_Display_Name = marketdata::selectionIndexDisplayName(kFilterResultName);
    m.portfolios.Portfolio_List_Relative_Path = QStringLiteral("PORTFOLIOS\\") + kFilterResultName + QStringLiteral(".List");
    m.portfolios.Load_Portfolio_File(path);
    return ResultSave::Saved;
}

}  // namespace screener
