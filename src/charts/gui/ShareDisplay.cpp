#include "charts/gui/ShareDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "charts/gui/ChartModules.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PriceFiles.h"
#include "platform/Services.h"
#include "shell/ChartSettings.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/gui/WindowPlacement.h"

namespace {

const char* const kOverlayMenus[] = {
    "MENU_ADD_HH_LL",     "MENU_ADD_GD_SMA1",   "MENU_ADD_GD_SMA2",    "MENU_ADD_GD_SMA3",  "MENU_ADD_GD_SMA4",
    "MENU_ADD_GD_WMA1",   "MENU_ADD_GD_WMA2",   "MENU_ADD_GD_WMA3",    "MENU_ADD_GD_WMA4",  "MENU_ADD_GD_EMA1",
    "MENU_ADD_GD_EMA2",   "MENU_ADD_GD_EMA3",   "MENU_ADD_GD_EMA4",    "MENU_ADD_GD_HMA1",  "MENU_ADD_GD_HMA2",
    "MENU_ADD_GD_HMA3",   "MENU_ADD_GD_HMA4",   "MENU_ADD_ZIGZAG",     "MENU_ADD_BOLLINGER", "MENU_ADD_DONCHIAN",
    "MENU_ADD_ENVELOPES", "MENU_ADD_KELTNER",   "MENU_ADD_KIRSHENBAUM", "MENU_ADD_STARC",   "MENU_ADD_PIVOT_PUNKTE",
    "MENU_ADD_ATR",       "MENU_ADD_EHLERS",    "MENU_ADD_KAMA",       "MENU_ADD_VIDYA",
};

void run(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

ShareDisplay::ShareDisplay(const ChartModules& modules, ChartWindowsHost& host) : modules_(modules), host_(host) {
    for (const char* menu : kOverlayMenus) Overlay_Table.push_back({QString::fromLatin1(menu), {}});
    // The table keeps its rows from here on, so an index names a row for good.
    for (std::size_t i = 0; i < Overlay_Table.size(); ++i)
        steps.add(Overlay_Table[i].menu.toStdString(),
                  [this, i] { return static_cast<bool>(Overlay_Table[i].Calculate_And_Draw); });
    Fill_Pivot_Levels_Step = [this] { fillPivotLevels(); };
}

ShareDisplay::~ShareDisplay() { modules_.msg.Run_After_Boxes(this, nullptr); }

OverlayRow* ShareDisplay::overlay(const QString& menu) {
    for (OverlayRow& row : Overlay_Table)
        if (row.menu == menu) return &row;
    return nullptr;
}

void ShareDisplay::hideTrendLinesAndMarkers(bool markers) {
    FRM_CHART& chart = host_.chart();
    if (!markers) {
        Chart_Trendline_Count = 0;
        Indicator_Trendline_Count = 0;
        for (OverlayLine* line : chart.Line_Trend) line->hide();
        for (OverlayLine* line : host_.indikator().Line_Trend) line->hide();
        return;
    }
    Chart_Marker_Left_X = 0;
    Chart_Marker_Right_X = 0;
    chart.Picture_Marker->hide();
    chart.Line_Marker_Links->hide();
    chart.Line_Marker_Rechts->hide();
}

void ShareDisplay::showFundamentals(const QString& symbol, bool hasPrices, bool askWeb) {
    FRM_CHART& chart = host_.chart();
    if (symbol.startsWith(u'^')) {
        // An index: its name from the index list, compared exactly; no key figures.
        const PortfolioLists& lists = modules_.portfolios;
        QString name;
        for (int i = 0; i < lists.Index_Name_Count && i < lists.Index_Name_Symbols.size(); ++i)
            if (lists.Index_Name_Symbols[i] == symbol) {
                name = lists.Index_Name_Texts.value(i);
                break;
            }
        chart.Label_Name->setText(name);
        for (QLabel* l : {chart.Label_KGV, chart.Label_Ziel, chart.Label_Branche, chart.Label_EBITA,
                          chart.Label_Kapitalisierung})
            l->clear();
        return;
    }
    // Only a share with prices is asked for on the web: a text without a price file is no
    // share (a typed name, the main window's designed caption at start). The update
    // fetches the industry itself, so the profile page is asked once.
    if (askWeb && hasPrices && platform::lenientNumberOf(modules_.settings.Auto_Update_Fundamentals_Flag) == 1.0 &&
        Update_Fundamental_File_Step)
        Update_Fundamental_File_Step(symbol);
    const FundamentalTexts f = Load_Fundamental_File_Step ? Load_Fundamental_File_Step(symbol) : FundamentalTexts{};
    chart.Show_Fundamentals_On_Chart(f.Fund_Name, f.Fund_KGV, f.Fund_Target, f.Fund_EBITA, f.Fund_Capitalisation,
                                     f.Fund_Industry);
}

void ShareDisplay::drawComparisonShare() {
    FRM_CHART& chart = host_.chart();
    if (!chart.Check_PLUS_Another_Stock->isChecked()) return;
    const QString other = chart.Combo_Add_Stock->currentText();
    // A symbol typed into the box that is no safe file name counts as missing.
    const QString path = modules_.priceFiles.Price_File_Path_For(other);
    if (path.isEmpty() || !modules_.files.File_Exists(path)) {
        modules_.msg.Show(modules_.texts.Msg_No_Data_For_Stock_Available_Header,
                      modules_.texts.Msg_No_Data_For_Stock_Available_Text_01 + other.toUpper() + QStringLiteral("\r\n") +
                          modules_.texts.Msg_No_Data_For_Stock_Available_Text_02,
                      platform::MsgStyleInformation);
        return;
    }
    modules_.priceFiles.Load_Kurse_File(other);
    chart.Draw_Price_Chart(other, 3);
}

// No share is shown: what the chart window and the indicator pane showed of the share
// before goes, so nothing on screen belongs to another share than the one chosen. The
// key figures go with an empty symbol; a refused share keeps its own.
void ShareDisplay::clearShare(bool keyFigures) {
    shownShare_.clear();
    host_.chart().Clear_Share_Texts(keyFigures);
    host_.indikator().Clear_Pane();
    if (Share_Shown_Step) Share_Shown_Step(shownShare_);
}

// The share counts as not shown after a refusal: nothing reads the series as displayed.
void ShareDisplay::refuse() {
    modules_.prices.Stock_Loaded_Flag = 0;
    clearShare(false);
}

void ShareDisplay::Show_Stock(const QString& symbol) {
    // A chart window the user minimised comes back where it was for the share chosen. The
    // chart windows are kept above without the focus: the tree or list the share was chosen
    // in keeps it, and one not minimised stays where it is in the stacking.
    if (!symbol.isEmpty())
        for (QWidget* window : {static_cast<QWidget*>(&host_.chart()), static_cast<QWidget*>(&host_.indikator())})
            if (window->isVisible() && window->isMinimized()) Show_Form_Topmost_Without_Focus(window, 1);
    tooFewSaidFor_.clear();
    display(symbol, true);
}

void ShareDisplay::Redraw_Stock(const QString& symbol) { display(symbol, symbol != webAskedFor_); }

void ShareDisplay::display(const QString& symbol, bool askWeb) {
    if (inLayout()) return;
    // A redraw asked for while a message box is open (a resize or a timer in the box's
    // event loop) is made once the box is gone, for the share current then; the messages
    // of one display come once.
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) {
        modules_.msg.Run_After_Boxes(this, [this] { Redraw_Stock(host_.Current_Share()); });
        return;
    }
    FRM_CHART& chart = host_.chart();

    // 1. The erased chart (its background picture stays) without trend lines.
    chart.Aktien_Chart->setBackColor(charts::colourFromNumber(modules_.chartSettings.Fill_Area_Color));
    hideTrendLinesAndMarkers(false);
    // 2. No share: nothing of the one before stays.
    if (symbol.isEmpty()) {
        hideTrendLinesAndMarkers(true);
        clearShare(true);
        return;
    }

    // 3. Stale prices from the web, for an existing price file only.
    if (askWeb) webAskedFor_ = symbol;
    const QString path = modules_.priceFiles.Price_File_Path_For(symbol);
    const bool hasPrices = !path.isEmpty() && modules_.files.File_Exists(path);
    modules_.settings.Auto_Update_Prices_Flag =
        modules_.settings.Setting(QStringLiteral("_Programm"), QStringLiteral("AutoUpdate_Stock_Alte_Kurse"));
    if (askWeb && platform::lenientNumberOf(modules_.settings.Auto_Update_Prices_Flag) == 1.0 && hasPrices &&
        Update_Stale_Kurse_File_Step)
        Update_Stale_Kurse_File_Step(symbol);

    // 4.-5. Date markers off; the key figures (or the index name).
    hideTrendLinesAndMarkers(true);
    showFundamentals(symbol, hasPrices, askWeb);

    // 6. Without a price file the panes are erased and nothing is drawn.
    if (!hasPrices) {
        refuse();
        return;
    }

    // 7. The chart is still as step 1 erased it (nothing has drawn on it since). One pixel
    // column per day; every calculation covers the chart's days.
    const int width = chart.Aktien_Chart->ScaleWidth();
    modules_.priceFiles.Chart_Width_Days = width;
    modules_.priceFiles.chart.Chart_Surface_Width = chart.Aktien_Chart->width();
    modules_.prices.Analysis_Days = width;

    // 8.-10. The comparison share under everything, then the share itself.
    drawComparisonShare();
    modules_.priceFiles.Load_Kurse_File(symbol);
    if (width > modules_.prices.Days_Loaded) {
        // Said once per display: a redraw that refuses the share again for the same days
        // (a box's event loop lets the windows be placed anew, which redraws once the box
        // is gone) says nothing more.
        if (symbol != tooFewSaidFor_ || modules_.prices.Days_Loaded != tooFewSaidDays_) {
            tooFewSaidFor_ = symbol;
            tooFewSaidDays_ = modules_.prices.Days_Loaded;
            modules_.msg.Show(modules_.texts.Msg_Not_Enough_Stockquotes_Header,
                              modules_.texts.Msg_Not_Enough_Stockquotes_Text_01 +
                                  QString::number(modules_.prices.Days_Loaded) +
                                  modules_.texts.Msg_Not_Enough_Stockquotes_Text_02,
                              platform::MsgStyleInformation);
        }
        refuse();
        chart.Aktien_Chart->refreshSurface();
        return;
    }
    shownShare_ = symbol;
    tooFewSaidFor_.clear();

    // 11. The cross-hair's readout was read from the share drawn before: it goes.
    chart.Clear_Crosshair_Readout();
    chart.Label_Stock->setText(symbol);
    chart.Label_Stock->show();
    for (QLabel* l : {chart.Label_Chart_Kurs, chart.Label_Chart_Kurs_pct, chart.Label_Chart_Kurs_date}) l->show();

    drawChart(symbol);
    drawIndicatorPane();

    // 17.-18. Statistics again (the price profile changes the average), labels, volume.
    modules_.priceFiles.Calc_Price_Statistics(width);
    chart.Update_Chart_Info_Labels(width);
    chart.Draw_Volume_Chart(Calc_Volume_Stats_Step ? Calc_Volume_Stats_Step(width) : charts::VolumeStatistics{});

    refreshCompanionWindows();
    // 20.-21.
    fillLevelsTable();
    if (Set_Analysis_Period_ToolTip_Step)
        Set_Analysis_Period_ToolTip_Step(QStringLiteral("Max Amount: ") + QString::number(modules_.prices.Days_Loaded));
    if (Share_Shown_Step) Share_Shown_Step(shownShare_);
}

// 12.-15. Price profile, grid and month labels, the price chart and the overlays.
void ShareDisplay::drawChart(const QString& symbol) {
    FRM_CHART& chart = host_.chart();
    if (chart.isChecked(QStringLiteral("MENU_PLP_SHOW"))) Draw_Price_Distribution_Step();
    chart.Draw_Chart_Grid_And_Month_Labels(20, chart.isChecked(QStringLiteral("MENU_GRID_SHOW")) ? 1 : 0);
    chart.Draw_Price_Chart(symbol, modules_.chartSettings.Chart_Type);
    for (const OverlayRow& row : Overlay_Table)
        if (chart.isChecked(row.menu)) run(row.Calculate_And_Draw);
    chart.Aktien_Chart->refreshSurface();
}

// 16. The indicator chosen in the indicator window, at its configured period.
void ShareDisplay::drawIndicatorPane() {
    const QString name = host_.indikator().Combo_Indikatoren->currentText().trimmed().toUpper();
    if (name.isEmpty()) return;
    modules_.engine.Set_Indicator_Period_Slider(name.toStdString());
    if (Draw_Indicator_By_Name_Step) Draw_Indicator_By_Name_Step(name, modules_.engine.Indicator_Period_Selected);
}

// 19. The companion windows that are open.
void ShareDisplay::refreshCompanionWindows() {
    if (FRM_WERTE_Closed_Flag == 0) Reload_FRM_WERTE_Step();
    if (Frm_MONTH_Closed_Flag == 0) Reload_Frm_MONTH_Step();
    if (Dashboard_Closed_Flag == 0) Update_Indicator_Dashboard_Step();
}

namespace {

// A value of the levels table: "##0.00", a position or volatility followed by "%".
void level(QLabel* label, float value, bool percent = false) {
    label->setText(QString::fromStdString(platform::formatPatternSingle(value, "##0.00")) +
                   (percent ? QStringLiteral("%") : QString()));
}

}  // namespace

// The pivot column: R2, R1, S1 and S2 of the newest day, the close's position between S2
// and R2 and that range in per cent of the close.
void ShareDisplay::fillPivotLevels() {
    FRM_CHART& chart = host_.chart();
    IndicatorEngine& e = modules_.engine;
    e.Calc_Pivot_Points(e.Pivot_Period_User);
    level(chart.Label_R2, e.Pivot_R2_Series[1]);
    level(chart.Label_R1, e.Pivot_R1_Series[1]);
    level(chart.Label_S1, e.Pivot_S1_Series[1]);
    level(chart.Label_S2, e.Pivot_S2_Series[1]);
    level(chart.Label_PIVOT_STAND, e.Pivot_Position_Series[1], true);
    level(chart.Label_PIVOT_Volatility, e.Pivot_Range2_Pct_Series[1], true);
}

// 20. The levels of the newest day: pivot, Donchian and Bollinger, each computed right
// before its column is filled; filled whatever overlays are switched on.
void ShareDisplay::fillLevelsTable() {
    FRM_CHART& chart = host_.chart();
    IndicatorEngine& e = modules_.engine;
    Fill_Pivot_Levels_Step();
    e.Calc_Donchian(e.Donchian_Period_User);
    level(chart.Label_DON_OBEN, e.Donchian_Upper_Series[1]);
    level(chart.Label_DON_MITTE, e.Donchian_Middle_Series[1]);
    level(chart.Label_DON_UNTEN, e.Donchian_Lower_Series[1]);
    level(chart.Label_DON_STAND, e.Donchian_Position_Series[1], true);
    level(chart.Label_DONCHIAN_Volatility, e.Donchian_Width_Pct_Series[1], true);
    e.Calc_Bollinger(e.Bollinger_Period_User);
    level(chart.Label_BOL_2S_M, e.Bollinger_Upper_Series[1]);
    level(chart.Label_BOL_1S_M, e.Bollinger_Upper_Series[1] - e.Bollinger_SD_Series[1]);
    level(chart.Label_BOL_1S_P, e.Bollinger_Lower_Series[1] + e.Bollinger_SD_Series[1]);
    level(chart.Label_BOL_2S_P, e.Bollinger_Lower_Series[1]);
    level(chart.Label_BOL_STAND, e.Bollinger_Position_Series[1], true);
    level(chart.Label_Bollinger_Volatility, e.Bollinger_Volatility_Series[1], true);
}
