#pragma once
// Windows of the program, each as the user opens it: an entry of the main window's menus or
// one of its pictures, a button of the chart or the indicator window, the trading-system
// window's menu, the depot list's sell picture; for the cases under a window manager.
#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "UnderWindowManager.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "screener/gui/Frm_FILTER.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

namespace windowopeners {

using Opener = UnderWindowManager::Opener;

// What the user does to open the window, and the window it opens.
template <class Window>
Opener opener(const char* what, std::function<void()> does, Window& (AppContext::*window)(), AppContext& app) {
    return {what, [does = std::move(does), window, &app]() -> QWidget& {
                does();
                return (app.*window)();
            }};
}
// An entry of a window's menu that opens the window.
template <class Window>
Opener byMenu(const char* what, QAction* entry, Window& (AppContext::*window)(), AppContext& app) {
    return opener(what, [entry] { entry->trigger(); }, window, app);
}

inline Opener settings(AppContext& app) {
    return byMenu("settings", app.main().MENU_Programm_Einstellungen, &AppContext::settingsDialog, app);
}
inline Opener search(AppContext& app) {
    return byMenu("search", app.main().MENU_Suchen_nach, &AppContext::suchen, app);
}
inline Opener buyDialog(AppContext& app) {
    return byMenu("buy dialog", app.main().MENU_Aktie_ins_Depot, &AppContext::depotAddAktie, app);
}
inline Opener watchlist(AppContext& app) {
    return byMenu("watchlist", app.main().MENU_WATCHLIST_EDIT, &AppContext::watchliste, app);
}
inline Opener tradingSystems(AppContext& app) {
    return byMenu("trading-system window", app.main().MENU_ANALYSEN_TRADING_SYSTEMS, &AppContext::simulation, app);
}
inline Opener screener(AppContext& app) {
    return byMenu("screener", app.main().MENU_FILTER_EDIT, &AppContext::filter, app);
}
inline Opener optimizer(AppContext& app) {
    return byMenu("optimizer", app.main().MENU_Analysen_Indikatoren_OPTIMIZER, &AppContext::optimierung, app);
}
// The trading-system window's menu.
inline Opener tradingSystemOptimiser(AppContext& app) {
    return opener(
        "trading-system optimiser", [&app] { app.simulation().MENU_HS_OPTIMIERUNG->trigger(); }, &AppContext::simOpt,
        app);
}
// The sale of the depot list's first row, from the list the main menu shows.
inline Opener saleDialog(AppContext& app) {
    const auto sell = [&app] {
        app.main().MENU_Depot_Liste_anzeigen->trigger();
        Frm_DEPOT_LISTE& list = app.depotListe();
        EXPECT_TRUE(framedAndSettled(list));
        EXPECT_TRUE(clickOn(list, list.IMG_VERKAUFEN[0]));
    };
    return opener("sale dialog", sell, &AppContext::depotSubAktie, app);
}
// The watchlist window's "add" command.
inline Opener watchlistEntry(AppContext& app) {
    return opener(
        "watchlist entry", [&app] { app.watchliste().CMD_ADD_STOCK_TO_WATCHLIST_Click(); },
        &AppContext::watchlisteAddStock, app);
}
inline Opener positionSizing(AppContext& app) {
    return opener("position sizing", [&app] { app.main().IMG_POSITIONSIZING_Click(); }, &AppContext::posSize, app);
}
// The chart window's button.
inline Opener correlations(AppContext& app) {
    return opener("correlations", [&app] { app.chart().CMD_CORRELATION->click(); }, &AppContext::corrAuswahl, app);
}
// The indicator window's button.
inline Opener tradingMap(AppContext& app) {
    return opener("trading map", [&app] { app.indikator().CMD_TRADING_MAP->click(); }, &AppContext::tradingMap, app);
}
inline Opener view3D(AppContext& app) {
    return opener("3D view", [&app] { app.view3D().Open(); }, &AppContext::view3D, app);
}

}  // namespace windowopeners
