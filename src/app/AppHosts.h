/*
 * Declares the AppContext's nested host classes, through which the windows reach the rest of the
 * program. Each host holds only a reference to the AppContext that owns it. Its inline overrides
 * call the AppContext's window accessors, so asking a host for a window creates that window on
 * first use. ChartHost's and DepotHost's out-of-line members are defined in ChartWiring.cpp and
 * DepotWiring.cpp.
 */
#pragma once
// The application's side of the interfaces the windows declare: each forwards to the
// window or module of the application that owns what is asked for.
#include "app/AppContext.h"
#include "charts/gui/ChartModules.h"
#include "depot/gui/DepotModules.h"
#include "screener/gui/FilterWindowHost.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/SettingsDialogHost.h"
#include "tradingsystems/gui/SimulationWindowHost.h"

// Current_Share reads the main window's symbol label, so calling it creates the main window if
// needed. Select_Portfolio_Tree_Node walks the portfolio tree in pre-order and selects the first
// node whose first column equals the text. It returns that node's full path, or an empty string if
// no node matches.
class AppContext::ChartHost final : public ChartWindowsHost {
public:
    explicit ChartHost(AppContext& app) : app_(app) {}
    QString Current_Share() const override;
    QString Select_Portfolio_Tree_Node(const QString& text) override;
    FRM_CHART& chart() override { return app_.chart(); }
    Frm_INDIKATOR& indikator() override { return app_.indikator(); }
    ShareDisplay& shareDisplay() override { return app_.shareDisplay(); }
    Frm_STATUS& status() override { return app_.status(); }

private:
    // The reference stays valid because the AppContext owns this host and destroys it with itself.
    AppContext& app_;
};

// Made by the AppContext constructor and passed to Frm_MAIN's constructor in main().
class AppContext::MainHost final : public MainWindowHost {
public:
    explicit MainHost(AppContext& app) : app_(app) {}
    void Show_Chart_Windows(int leftTwips, int topTwips) override;
    int Chart_Drawing_Width() override;
    void Layout_Chart_Scale_Labels() override;
    void Set_Chart_Start_Texts(int year) override;
    void Set_Companion_Windows_Closed() override;
    void Reset_Trendline_Counts() override;
    void Reset_Date_Markers() override;
    void Fill_Indicator_List(const QStringList& entries, int index) override;
    void Set_Favourite_Indicator(const QString& text, int period) override;
    void Show_Stock(const QString& symbol) override;
    void Hide_Chart_Crosshair() override;
    ChartWindowsQuitState Chart_Quit_State() override;

private:
    AppContext& app_;
};

// status() forwards to the same accessor as the chart and filter hosts, so the trading-system
// window shares the one progress window.
class AppContext::SimulationHost final : public SimulationWindowHost {
public:
    explicit SimulationHost(AppContext& app) : app_(app) {}
    QString Current_Share() const override;
    QString Indicator_Box_Text() const override;
    void Set_Current_Portfolio(const QString& portfolioName) override;
    void Redraw_Stock(const QString& symbol) override;
    Frm_STATUS& status() override { return app_.status(); }
    void Show_Result_List(const QString& caption, const QString& header, const QString& resultText) override;
    void Draw_On_Price_Chart(const PriceChartDrawing& draw) override;

private:
    AppContext& app_;
};

// The dialog getters go through depotWindow(), so a dialog one depot window asks for is created,
// wired and loaded at that moment.
class AppContext::DepotHost final : public DepotWindowsHost {
public:
    explicit DepotHost(AppContext& app) : app_(app) {}
    QString Current_Share() const override;
    // Show_Share sets the main window's symbol label before calling Show_Stock, so Current_Share
    // already returns the new symbol while the share is being displayed.
    void Show_Share(const QString& symbol) override;
    void Fill_TreeView_Watchlist() override { app_.Fill_TreeView_Watchlist(); }
    Frm_DEPOT_ADD_AKTIE& depotAddAktie() override { return app_.depotAddAktie(); }
    Frm_DEPOT_SUB_AKTIE& depotSubAktie() override { return app_.depotSubAktie(); }
    Frm_WATCHLISTE_ADD_STOCK& watchlisteAddStock() override { return app_.watchlisteAddStock(); }

private:
    AppContext& app_;
};

// filterErgebnis() remakes the result window after its close box gave it up. Callers should
// therefore ask the host each time rather than keep the returned reference.
class AppContext::FilterHost final : public FilterWindowHost {
public:
    explicit FilterHost(AppContext& app) : app_(app) {}
    Frm_FILTER_ERGEBNIS& filterErgebnis() override { return app_.filterErgebnis(); }
    Frm_STATUS& status() override { return app_.status(); }
    void Show_Result_Portfolio(const QString& portfolioName) override;

private:
    AppContext& app_;
};

// The settings dialog's chart windows, and the view of the settings loaders: the portfolio
// selection goes to the main window, the sound and depot values to the settings dialog
// (made on first use, as any access to its controls loads it).
class AppContext::SettingsHost final : public SettingsDialogHost, public ProgramSettingsView {
public:
    explicit SettingsHost(AppContext& app) : app_(app) {}
    QString Current_Share() const override;
    void Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& captions) override;
    void Set_Chart_Background_Picture(const QString& path) override;
    void Remove_Chart_Background_Picture(int backColour) override;
    void Update_Chart_Info_Labels(int days) override;
    void Redraw_Stock(const QString& symbol) override;
    void Take_Stored_Fees() override;

    void Show_Portfolio_Selection(const QString& portfolioName, const QString& lastStock) override;
    void Show_Mute_Flag(int checked) override;
    void Show_Depot_Settings(const DepotDialogValues& values) override;

private:
    AppContext& app_;
};
