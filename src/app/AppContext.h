#pragma once
// The application: it owns the program's modules (ProgramModules) and every window, each
// created hidden on first use, and wires them together: it gives each window the modules
// it uses, implements the interfaces the windows declare for what they need from the rest
// of the program, and plugs the steps of one part into another. Only this folder sees
// every window.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramModules.h"

class Frm_MAIN;
class Frm_STATUS;
class Frm_FILTER_ERGEBNIS;
class Frm_FILTER;
class FRM_CHART;
class Frm_INDIKATOR;
class ShareDisplay;
struct ChartModules;
struct MainWindowModules;

class AppContext : public ProgramModules {
public:
    AppContext(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~AppContext();

    // Windows: each exists once and is created hidden on first use.
    Frm_MAIN& main();
    bool hasMain() const { return static_cast<bool>(main_); }
    // The shared progress window.
    Frm_STATUS& status();
    // The shared result window; its close box destroys it, so the next use creates it anew.
    Frm_FILTER_ERGEBNIS& filterErgebnis();
    bool hasFilterErgebnis() const { return static_cast<bool>(filterErgebnis_); }
    // The screener window; its close destroys it, so the next use sets it up anew.
    Frm_FILTER& filter();
    bool hasFilter() const { return static_cast<bool>(filter_); }
    // The price chart window and the indicator window below it.
    FRM_CHART& chart();
    bool hasChart() const { return static_cast<bool>(chart_); }
    Frm_INDIKATOR& indikator();
    bool hasIndikator() const { return static_cast<bool>(indikator_); }
    // The share display sequence (Show_Stock) with the steps other parts plug in.
    ShareDisplay& shareDisplay();

    // "Owner::Step" of every step of the modules and of the windows created so far that
    // nobody plugged in.
    std::vector<std::string> Unplugged_Steps() const;

private:
    class ChartHost;
    class MainHost;
    class FilterHost;

    // The wiring of each part, in a file of its own (ChartWiring.cpp, MainWiring.cpp ...).
    ChartModules chartModules();
    MainWindowModules mainWindowModules();
    void Wire_Chart_Module_Steps();
    void Wire_Main_Window_Texts();
    void Wire_Main_Window(Frm_MAIN& window);
    void Wire_Share_Display(ShareDisplay& display);
    void Wire_Indicator_Window(Frm_INDIKATOR& window);
    void Wire_Chart_Window(FRM_CHART& window);
    void Wire_Screener_Steps(Frm_MAIN& window);

    std::unique_ptr<ChartHost> chartHost_;
    std::unique_ptr<MainHost> mainHost_;
    std::unique_ptr<FilterHost> filterHost_;
    // Declared last so the windows go before the modules they use.
    std::unique_ptr<Frm_STATUS> status_;
    std::unique_ptr<Frm_MAIN> main_;
    std::unique_ptr<Frm_FILTER_ERGEBNIS> filterErgebnis_;
    std::unique_ptr<Frm_FILTER> filter_;
    std::unique_ptr<ShareDisplay> shareDisplay_;
    std::unique_ptr<Frm_INDIKATOR> indikator_;
    std::unique_ptr<FRM_CHART> chart_;
};
