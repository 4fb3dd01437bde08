#pragma once
// The main window without the rest of the program: the program's modules, the main window
// (made on first use) and a stand-in for the chart windows that records what the main
// window asks of them.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/ProgramModules.h"
#include "shell/gui/MainWindowHost.h"

class Frm_MAIN;

class MainWindowBench : public ProgramModules, public MainWindowHost {
public:
    MainWindowBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~MainWindowBench() override;

    Frm_MAIN& main();
    MainWindowModules modules();

    // What the main window asked of the chart windows, in order ("Show_Stock MSFT" ...).
    QStringList calls;
    ChartWindowsQuitState quitState;

    void Show_Chart_Windows(int leftTwips, int topTwips) override;
    int Chart_Drawing_Width() override { return 600; }
    void Layout_Chart_Scale_Labels() override { calls << "Layout_Chart_Scale_Labels"; }
    void Set_Chart_Start_Texts(int year) override { calls << QString("Set_Chart_Start_Texts %1").arg(year); }
    void Set_Companion_Windows_Closed() override { calls << "Set_Companion_Windows_Closed"; }
    void Reset_Trendline_Counts() override { calls << "Reset_Trendline_Counts"; }
    void Reset_Date_Markers() override { calls << "Reset_Date_Markers"; }
    void Fill_Indicator_List(const QStringList& entries, int index) override;
    void Set_Favourite_Indicator(const QString& text, int period) override;
    void Show_Stock(const QString& symbol) override { calls << "Show_Stock " + symbol; }
    void Hide_Chart_Crosshair() override { calls << "Hide_Chart_Crosshair"; }
    ChartWindowsQuitState Chart_Quit_State() override { return quitState; }

private:
    std::unique_ptr<Frm_MAIN> main_;
};
