#pragma once
// The language texts of the portfolio windows, each window's section as a table: the
// portfolio selection ("[FRM_PORTFOLIO_AUSWAHL]"), the portfolio table
// ("[FRM_PORTFOLIO_LISTE]", its last fifteen keys fill the column titles), the tile map
// ("[FRM_PORTFOLIO_HEATMAP]"), the realtime board ("[FRM_REALTIME]") and the single-share
// realtime window ("[FRM_RT_SINGLE_STOCK]").
#include "localisation/WindowTexts.h"

namespace marketdata {
struct PortfolioColumnTitles;
}

localisation::WindowTextTable Frm_PORTFOLIO_AUSWAHL_Text_Table();
localisation::WindowTextTable Frm_PORTFOLIO_LISTE_Text_Table(marketdata::PortfolioColumnTitles& titles);
localisation::WindowTextTable Frm_Portfolio_Heatmap_Text_Table();
localisation::WindowTextTable Frm_REALTIME_Text_Table();
localisation::WindowTextTable Frm_RT_SINGLE_STOCK_Text_Table();
