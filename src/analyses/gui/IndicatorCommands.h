#pragma once
// What the indicator window's analyses controls carry out: the best-trades search of
// "Beste Transaktionen" after each redraw of the pane, the hidden optimiser button's
// period search with the result panel, and the opening of the trading map.
#include <QString>
#include <optional>

#include "analyses/gui/AnalysesModules.h"

// The optimiser's message for a name it does not compute (plugged once by the owner of
// the modules).
void Wire_Analyses_Module_Steps(const AnalysesModules& modules);

// What "Beste Transaktionen" finds at the period the pane shows.
struct BestTrades {
    int Thr_Best_Buy_Level = 0;
    int Thr_Best_Sell_Level = 0;
    float Opt_Indicator_Max = 0.0f;
    float Opt_Indicator_Min = 0.0f;
};
// The level grid of the named indicator at the period over its own range, the best
// pair's trades backtested again and marked on the indicator pane
// (Draw_Opt_Trades_Frm_INDIKATOR); nothing for a name the optimiser does not compute
// (its message was shown once).
std::optional<BestTrades> Find_Best_Trades(const AnalysesModules& modules, AnalysesHost& host, const QString& name,
                                           int period);

// The hidden optimiser button: the period search 10..30 of the named indicator on the
// worker pool (the progress window can cancel it), then the result panel right below the
// indicator window, filled, with its bar chart, shown on top. A cancelled search opens
// nothing.
void Optimize_Indicator_Command(const AnalysesModules& modules, AnalysesHost& host, const QString& name);

// The trading map shown on top (made and loaded, which draws its map, on first use).
// The callers have checked that the current share has a price file.
void Open_Trading_Map(AnalysesHost& host);
