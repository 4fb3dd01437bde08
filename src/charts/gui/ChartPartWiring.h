#pragma once
// How the chart part's own pieces plug into each other and into the modules: the share
// display's drawing steps (price level profile, overlays, indicator pane, volume
// statistics), the settings loaders that fill the chart windows, the language appliers of
// both windows and the indicator window as the engine's period slider. The application
// calls these once when it wires the program together; a test of the chart part alone
// calls them on its own assembly.
#include "charts/gui/ChartModules.h"

// The share display's steps that the chart part fills itself.
void Wire_Share_Display_Chart_Steps(const ChartModules& modules, ChartWindowsHost& host, ShareDisplay& display);

// The loaders of the indicator and chart settings put their values into the chart
// windows; the language load applies the texts of both windows.
void Wire_Chart_Module_Steps(const ChartModules& modules, ChartWindowsHost& host);

// The indicator window is the engine's period slider.
void Wire_Indicator_Window(const ChartModules& modules, Frm_INDIKATOR& window);
