#pragma once
// How the chart part's own pieces plug into each other and into the modules: the share
// display's drawing steps (price level profile, overlays, indicator pane, volume
// statistics), the settings loaders that fill the chart windows, the language appliers of
// both windows and the indicator window as the engine's period slider. The application
// calls these once when it wires the program together; a test of the chart part alone
// calls them on its own assembly.
#include <functional>

#include "charts/gui/ChartModules.h"

class FRM_WERTE;
class Frm_MONTH;
class FRM_CANDLESTICK;
class Frm_3DFKT;
struct ChartWindowCommands;

// The share display's steps that the chart part fills itself.
void Wire_Share_Display_Chart_Steps(const ChartModules& modules, ChartWindowsHost& host, ShareDisplay& display);

// The loaders of the indicator and chart settings put their values into the chart
// windows; the language load applies the texts of both windows.
void Wire_Chart_Module_Steps(const ChartModules& modules, ChartWindowsHost& host);

// The indicator window is the engine's period slider.
void Wire_Indicator_Window(const ChartModules& modules, Frm_INDIKATOR& window);

// The chart's companion windows as their owner makes them on first use.
struct ChartCompanionWindows {
    std::function<FRM_WERTE&()> werte;
    std::function<Frm_MONTH&()> month;
    std::function<FRM_CANDLESTICK&()> candlestick;
    std::function<Frm_3DFKT&()> view3D;
};

// The chart window's buttons open the companion windows (the hidden 3D button with its
// indicator ridges).
void Wire_Companion_Openers(ChartWindowCommands& commands, const ChartCompanionWindows& windows);
// Every display of a share loads the open daily values and month view anew.
void Wire_Companion_Reloads(ShareDisplay& display, const ChartCompanionWindows& windows);
// A row of the daily values opens the month view, and the daily values open below it.
void Wire_Daily_Values_Window(FRM_WERTE& window, const ChartCompanionWindows& windows);
