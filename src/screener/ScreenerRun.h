#pragma once
// The screener run ("Filter anwenden") and the saving of its result ("Ergebnis
// übernehmen"). A run loads the list named in Combo_Index, checks the settings, builds the
// input list, keeps the shares that have a price file and then passes every share through
// the age, fundamental, indicator, volatility and candlestick stages. The shares are
// tested on worker threads, each with its own price series and engines (the share on
// screen and the program's engine are never touched); the results are put together in
// the order of the input list, so they are the same on any number of threads.
//
// Each share is read once with its whole history, without the chart's compression, and
// every calculation covers all its loaded days.
#include <QString>
#include <functional>

#include "screener/FilterSettings.h"
#include "screener/ScreenerState.h"

class FileServices;
class LanguageTexts;
class PortfolioLists;
class PriceFiles;
struct IndicatorParameters;
struct ShellState;
namespace platform {
class Clock;
class MessageBoxService;
}  // namespace platform

namespace screener {

// What the screener uses of the program.
struct ScreenerModules {
    FileServices& files;
    platform::MessageBoxService& msg;
    const LanguageTexts& texts;
    PortfolioLists& portfolios;
    const PriceFiles& priceFiles;
    const IndicatorParameters& parameters;  // the program's engine's user parameters
    const platform::Clock& clock;
    ShellState& shell;
    ScreenerState& screener;
};

// What a run shows in the screener window: the count labels (read back as numbers), the
// window's caption, the run button, the wait cursor and the progress window.
class FilterRunView {
public:
    virtual ~FilterRunView() = default;
    virtual QString Label(const QString& name) const = 0;
    virtual void Set_Label(const QString& name, const QString& caption) = 0;
    virtual void Set_Caption(const QString& caption) = 0;
    virtual void Set_Filter_Enabled(bool enabled) = 0;
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }
    // Shows the progress window; the callback sets it to done/total and returns false
    // once the user cancelled. Finish_Progress hides it again.
    virtual std::function<bool(std::size_t done, std::size_t total)> Start_Progress() { return {}; }
    virtual void Finish_Progress() {}
    // Before each progress report: the progress window's caption (what is tested and the
    // count of shares done) and its status line (the share). The window's own caption
    // follows the stage through Set_Caption.
    virtual void Show_Progress_Text(const QString& caption, const QString& statusText) {
        (void)caption;
        (void)statusText;
    }
    // A number or choice box (by its control) as the messages about it name it: as the
    // window shows it.
    virtual QString Box_Name(const QString& control) const { return control; }
    // The result window's caption and header text at the end of a run (the window is not
    // shown: the count labels show it).
    virtual void Set_Result_Window_Texts(const QString& caption, const QString& headerText) {
        (void)caption;
        (void)headerText;
    }
};

// The nine labels the run sets to "0" before anything else.
extern const char* const kRunResetLabels[9];

// The whole run of CMD_FILTER. Returns true when it went through every stage. First of all
// the number and choice boxes are read (Read_Filter_Boxes): a box in use that holds no
// number it takes, or none of its entries, is named and the run changes nothing, not even
// the count labels.
bool Run_Filter(ScreenerModules& modules, const FilterSettings& settings, FilterRunView& view);

// The input list of the settings' option: the shares of the list loaded last, those of its
// shares whose fundamentals file names the industry of Combo_Branche, or the price folder's
// shares.
QStringList Collect_Filter_Input_Shares(ScreenerModules& modules, const FilterSettings& settings);

// The name of the result portfolio.
inline const QString kFilterResultName = QStringLiteral("^_FILTER_RESULT");

enum class ResultSave {
    Saved,     // the list file holds the working list; the current portfolio is the result
    Declined,  // the user kept the older result
    Failed,    // the file could not be written (logged and said with the not-written message)
};
// "Ergebnis übernehmen": writes the working list of the last run to
// DATA/PORTFOLIOS/^_FILTER_RESULT.List (an empty list as an empty file). Before a first
// complete run, or after a run that stopped, it asks before it replaces an existing result.
// Once saved, the result is the current portfolio: its name, its list path and the list in
// memory (the main window's count follows); the main window's label and tree are the
// caller's.
ResultSave Save_Filter_Result(ScreenerModules& modules);

}  // namespace screener
