#pragma once
// The price chart's overlays in the share display: each row of Overlay_Table computes its
// indicator with the user parameters right before it draws onto the chart (the
// calculations share scratch series, so nothing is computed ahead).
#include "charts/gui/ChartModules.h"

void Wire_Price_Chart_Overlays(const ChartModules& modules, ChartWindowsHost& host, ShareDisplay& display);

// The main window's hidden PL-dot button: the shading after each of the PL dots of 3, 15
// and 75 days, over what the chart shows.
void PLDot_Shading_Click(const ChartModules& modules, ChartWindowsHost& host);
