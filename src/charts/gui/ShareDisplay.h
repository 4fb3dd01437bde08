#pragma once
// The share display: Show_Stock makes one share (or index) the displayed one and redraws
// everything that shows it, in a fixed order: the chart's erased state, the web
// refreshes, the key figures, the price history, the comparison share, the price level
// profile, the grid and month labels, the price chart, the overlays switched on in the
// chart menu, the indicator pane, the statistics labels, the volume pane, the open
// companion windows, the levels table and the simulation window's period tool tip.
//
// Steps that belong to other parts of the program are plugged in here as named steps (an
// empty one is skipped); the overlays are the rows of Overlay_Table, in drawing order.
#include <QString>
#include <functional>
#include <vector>

#include "charts/gui/ChartModules.h"
#include "platform/Steps.h"
#include "charts/VolumePane.h"


// The seven fundamentals texts of a share as its fundamentals file holds them.
struct FundamentalTexts {
    QString Fund_Name, Fund_KGV, Fund_EPS, Fund_Target, Fund_EBITA, Fund_Capitalisation, Fund_Industry;
};

// One overlay of the price chart: drawn when its menu entry is checked, its calculation
// right before its drawing (the calculations share scratch series).
struct OverlayRow {
    QString menu;                               // MENU_ADD_HH_LL ...
    std::function<void()> Calculate_And_Draw;   // plugged in by the overlay's part
};

class ShareDisplay {
public:
    ShareDisplay(const ChartModules& modules, ChartWindowsHost& host);
    ~ShareDisplay();
    ShareDisplay(const ShareDisplay&) = delete;
    ShareDisplay& operator=(const ShareDisplay&) = delete;

    // The user asks for the share (a share click, a search, an update): the web is asked
    // for it again, and a refusal is said again.
    void Show_Stock(const QString& symbol);
    // The share drawn again (a new size of the windows, a changed chart or program setting,
    // a trading system's trades, a display put off while a box was open): the web is asked
    // only for a share it was not asked for last, so a share is asked once until the user
    // asks for it again, and a resize during a wait for the quote service starts no second
    // wait. A share refused for too few days is said once per display: a redraw that
    // refuses it again for the same days (the windows placed anew once the window manager
    // framed them, while the box was still open) says nothing more.
    void Redraw_Stock(const QString& symbol);

    // The share on display: the symbol the last display drew; "" before the first one,
    // after an empty symbol and after a refusal (missing price file, too few days), when
    // the chart, its labels and both panes are cleared. What draws from the price series
    // outside a display (the indicator window's slider) draws only while it is set.
    const QString& Shown_Share() const { return shownShare_; }

    // The 29 overlays in their fixed order: highest high/lowest low, SMA 1-4, WMA 1-4,
    // EMA 1-4, HMA 1-4, zigzag, Bollinger, Donchian, envelopes, Keltner, Kirshenbaum,
    // STARC, pivot points, ATR, Ehlers, KAMA, VIDYA.
    std::vector<OverlayRow> Overlay_Table;
    OverlayRow* overlay(const QString& menu);

    // Steps of other parts (empty: skipped).
    // Every step and every overlay row is listed here, so the application can tell which
    // of them nobody plugged in.
    platform::StepList steps{"ShareDisplay"};
    platform::Step<void(const QString& symbol)> Update_Stale_Kurse_File_Step{steps, "Update_Stale_Kurse_File_Step"};
    platform::Step<void(const QString& symbol)> Update_Fundamental_File_Step{steps, "Update_Fundamental_File_Step"};
    platform::Step<FundamentalTexts(const QString& symbol)> Load_Fundamental_File_Step{steps,
                                                                                       "Load_Fundamental_File_Step"};
    platform::Step<void()> Draw_Price_Distribution_Step{steps, "Draw_Price_Distribution_Step"};
    platform::Step<void(const QString& name, int period)> Draw_Indicator_By_Name_Step{steps,
                                                                                      "Draw_Indicator_By_Name_Step"};
    // The volume statistics over the chart's days (empty: the volume pane stays empty).
    platform::Step<charts::VolumeStatistics(int days)> Calc_Volume_Stats_Step{steps, "Calc_Volume_Stats_Step"};
    // The pivot column of the levels table: Calc_Pivot_Points, then the labels (the share
    // display's own filling unless replaced).
    platform::Step<void()> Fill_Pivot_Levels_Step{steps, "Fill_Pivot_Levels_Step"};
    platform::Step<void()> Reload_FRM_WERTE_Step{steps, "Reload_FRM_WERTE_Step"};
    platform::Step<void()> Reload_Frm_MONTH_Step{steps, "Reload_Frm_MONTH_Step"};
    platform::Step<void()> Update_Indicator_Dashboard_Step{steps, "Update_Indicator_Dashboard_Step"};
    // The simulation window's period tool tip.
    platform::Step<void(const QString& toolTip)> Set_Analysis_Period_ToolTip_Step{steps,
                                                                                   "Set_Analysis_Period_ToolTip_Step"};
    // After every display: the share now shown ("" when none is, after an empty symbol or
    // a refusal). A window showing the results of a run on one share clears them when
    // another is shown, as the chart's marks of that share go.
    platform::Step<void(const QString& symbol)> Share_Shown_Step{steps, "Share_Shown_Step"};

    // Companion windows: 1 while closed, 0 while open.
    int FRM_WERTE_Closed_Flag = 1;
    int Frm_MONTH_Closed_Flag = 1;
    int Dashboard_Closed_Flag = 1;

    // Trend lines drawn with the mouse and the two date markers; reset by every display.
    int Chart_Trendline_Count = 0;
    int Indicator_Trendline_Count = 0;
    int Chart_Marker_Left_X = 0;
    int Chart_Marker_Right_X = 0;

    // A resize that lays out both windows redraws once: displays asked for while a layout
    // runs are left out, and the layout redraws at its end.
    void beginLayout() { ++layoutDepth_; }
    void endLayout() { --layoutDepth_; }
    bool inLayout() const { return layoutDepth_ > 0; }

private:
    void hideTrendLinesAndMarkers(bool markers);
    void showFundamentals(const QString& symbol, bool hasPrices, bool askWeb);
    void drawComparisonShare();
    void drawChart(const QString& symbol);
    void drawIndicatorPane();
    void refreshCompanionWindows();
    void fillLevelsTable();
    void fillPivotLevels();
    void clearShare(bool keyFigures);
    void refuse();
    void display(const QString& symbol, bool askWeb);

    ChartModules modules_;
    ChartWindowsHost& host_;
    int layoutDepth_ = 0;
    QString shownShare_;
    QString webAskedFor_;  // the share the web refreshes were last asked for
    // The share whose too few days were said last, with its days; cleared by a share
    // drawn and by the user's ask.
    QString tooFewSaidFor_;
    int tooFewSaidDays_ = -1;
};
