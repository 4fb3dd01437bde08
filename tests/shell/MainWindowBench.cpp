/*
 * Provides a test bench joining the program modules with a main-window host whose chart-window
 * calls are recorded as text lines. The constructor routes the main-window language step to the
 * window's text applier. The window itself is made lazily by main().
 */
#include "MainWindowBench.h"

#include "app/ModuleSets.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_MAIN_Texts.h"

MainWindowBench::MainWindowBench(platform::PlatformServices services, const QString& programFolder,
                                 const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder) {
    // The window is reached through a getter, so the applier decides whether the window has to be
    // built at that point.
    texts.Apply_Language_Texts_Frm_MAIN_Step = [this](const QString& path) {
        Apply_Language_Texts_Frm_MAIN(files, path, [this]() -> QWidget& { return main(); });
    };
}

MainWindowBench::~MainWindowBench() = default;

MainWindowModules MainWindowBench::modules() { return mainWindowModulesOf(*this); }

Frm_MAIN& MainWindowBench::main() {
    // The window is made once, from this bench's modules and with the bench as its host; later
    // calls return the same window.
    if (!main_) main_ = std::make_unique<Frm_MAIN>(modules(), *this);
    return *main_;
}

// Both twip values go into the record so tests can check where the chart windows were asked to
// appear.
void MainWindowBench::Show_Chart_Windows(int leftTwips, int topTwips) {
    calls << QString("Show_Chart_Windows %1 %2").arg(leftTwips).arg(topTwips);
}

void MainWindowBench::Fill_Indicator_List(const QStringList& entries, int index) {
    calls << QString("Fill_Indicator_List %1 %2").arg(entries.size()).arg(index);
}

void MainWindowBench::Set_Favourite_Indicator(const QString& text, int period) {
    calls << QString("Set_Favourite_Indicator %1 %2").arg(text).arg(period);
}
