#pragma once
// The report commands of the main window: the HTML share report with its indicator
// charts and the portfolio analysis CSV export, and the indicator series export that
// callers with computed oscillators use. Each shows its own messages and opens what it
// wrote with the system's handler.
#include <QString>

#include "analyses/gui/AnalysesModules.h"

// Write_HTML_Report: the pictures and the page of the share the chart shows, from the
// template in Auswertungen (asked for from the maker's site when it is missing).
void Write_HTML_Report(const AnalysesModules& modules, AnalysesHost& host);

// Export_Portfolio_Analysis_CSV: one line per share of the current portfolio, each share
// loaded and computed on its own on the worker pool behind the progress window (a cancel
// writes nothing).
void Export_Portfolio_Analysis_CSV(const AnalysesModules& modules, AnalysesHost& host);

// Export_Indicator_Series_CSV: the series as they stand for the loaded share into
// Auswertungen/INDIKATOREN; false when the symbol is no file name or the write failed.
bool Export_Indicator_Series_CSV(const AnalysesModules& modules, const QString& symbol);
