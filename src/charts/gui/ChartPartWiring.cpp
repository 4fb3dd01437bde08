/*
 * Fills the callback slots of the share display, the settings, the texts and the chart windows
 * with lambdas that reach the chart windows through the host. The lambdas copy the modules, which
 * is a bundle of references, and hold the host by reference. The host and every object the modules
 * refer to must therefore outlive the slots. Windows are fetched through the host or
 * ChartCompanionWindows only when a lambda runs, so setting up the wiring does not itself call for
 * any window.
 */
#include "charts/gui/ChartPartWiring.h"

#include "charts/PriceDistribution.h"
#include "charts/gui/ChartWindowTexts.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/IndicatorWindowTexts.h"
#include "charts/gui/OverlayWiring.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/IndicatorEngine.h"
#include "platform/gui/WindowFit.h"
#include "platform/gui/WindowPlacement.h"
#include "indicators/PriceStatistics.h"
#include "shell/ChartSettings.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"

void Wire_Share_Display_Chart_Steps(const ChartModules& modules, ChartWindowsHost& host, ShareDisplay& display) {
    IndicatorEngine& engine = modules.engine;
    // Draws into the chart window's price picture each time the step runs.
    display.Draw_Price_Distribution_Step = [modules, &host] {
        Draw_Price_Distribution(modules.engine, modules.priceStatistics, host.chart().Aktien_Chart->surface());
    };
    display.Calc_Volume_Stats_Step = [&engine](int days) {
        engine.Calc_Volume_Stats(days);
        // Runs the statistics for the given number of days first, then copies the four results and
        // the series pointer from the engine. The returned struct is only as current as this call.
        return charts::VolumeStatistics{engine.Volume_Max, engine.Volume_Min, engine.Volume_Range, engine.Volume_Avg,
                                        engine.Volume_Smooth_Series.data()};
    };
    Wire_Price_Chart_Overlays(modules, host, display);
    // With "Beste Transaktionen" ticked, the search runs at every redraw of the share too.
    display.Draw_Indicator_By_Name_Step = [&host](const QString& name, int period) {
        host.indikator().Draw_Indicator_With_Best_Trades(name, period);
    };
}

void Wire_Chart_Module_Steps(const ChartModules& modules, ChartWindowsHost& host) {
    modules.settings.Load_Indicator_Settings_Step = [modules, &host] {
        // The view is set before loading so that the loader writes into the chart window.
        modules.indicatorSettings.setView(&host.chart());
        modules.indicatorSettings.Load_Indicator_Settings();
    };
    modules.settings.Load_Chart_Settings_Step = [modules, &host] {
        modules.chartSettings.setView(&host.chart());
        // Called only for its effect: the indicator window is made to exist before the settings
        // are loaded.
        host.indikator();
        // The trigger box and each window's new size would redraw the share (and repeat a
        // refusal's message); it is drawn once, at the end.
        ShareDisplay& display = host.shareDisplay();
        display.beginLayout();
        modules.chartSettings.Load_Chart_Settings();
        display.endLayout();
        // If inLayout is still true after endLayout, an enclosing layout is open, and the share is
        // left for that layout to draw.
        if (!display.inLayout()) display.Show_Stock(host.Current_Share());
        // The window manager frames the windows a moment after they are shown: once both
        // have their frames, they are placed again with the frames known. (A size given
        // before the manager took a window on can also be lost: the window comes back at
        // the size it was shown with.)
        platform::whenFramed(&host.chart(), [modules, &host](const QMargins&) {
            // The nesting means placement runs only once both windows have their frames.
            platform::whenFramed(&host.indikator(), [modules, &host](const QMargins&) {
                // The sizes are taken before placing, so the share is redrawn only when placement
                // actually changed a window's size.
                const QSize chart = host.chart().size(), indicator = host.indikator().size();
                ShareDisplay& shown = host.shareDisplay();
                shown.beginLayout();
                modules.chartSettings.Place_Chart_Windows();
                shown.endLayout();
                const bool resized = host.chart().size() != chart || host.indikator().size() != indicator;
                // Uses Redraw_Stock rather than Show_Stock because the share was already shown
                // above.
                if (resized && !shown.inLayout()) shown.Redraw_Stock(host.Current_Share());
            });
        });
    };
    modules.chartSettings.Available_Screen_Step = [&host] { return platform::availableScreenArea(&host.chart()); };
    modules.chartSettings.Frame_Extent_Step = [&host] {
        // Turns the margins the chart window is expected to get into an extent.
        return platform::frameExtent(platform::expectedFrameMargins(&host.chart()));
    };
    modules.texts.Apply_Language_Texts_FRM_CHART_Step = [modules, &host](const QString& path) {
        // Passes the window as a getter, so the host is asked for it only if the applier calls it.
        Apply_Language_Texts_FRM_CHART(modules.files, path, [&host]() -> QWidget& { return host.chart(); });
    };
    modules.texts.Apply_Language_Texts_Frm_INDIKATOR_Step = [modules, &host](const QString& path) {
        Apply_Language_Texts_Frm_INDIKATOR(modules.files, path, [&host]() -> QWidget& { return host.indikator(); });
    };
}

// Hands the window's address to the engine as its period slider.
void Wire_Indicator_Window(const ChartModules& modules, Frm_INDIKATOR& window) { modules.engine.setPeriodSlider(&window); }

void Wire_Companion_Openers(ChartWindowCommands& commands, const ChartCompanionWindows& windows) {
    // Each lambda holds its own copy of the getters and calls them afresh at every click.
    commands.Open_FRM_WERTE = [windows] { windows.werte().Open(); };
    commands.Open_Frm_MONTH = [windows] { windows.month().Open(); };
    commands.Open_Frm_MONTH_For = [windows](const QString& monthText) { windows.month().Open_For(monthText); };
    commands.Open_FRM_CANDLESTICK = [windows] { windows.candlestick().Open(); };
    // The 3D button shows the indicator ridges instead of calling Open.
    commands.Open_Frm_3DFKT = [windows] { windows.view3D().Show_Indicator_Ridges(); };
}

void Wire_Companion_Reloads(ShareDisplay& display, const ChartCompanionWindows& windows) {
    display.Reload_FRM_WERTE_Step = [windows] { windows.werte().Reload(); };
    display.Reload_Frm_MONTH_Step = [windows] { windows.month().Reload(); };
}

void Wire_Daily_Values_Window(FRM_WERTE& window, const ChartCompanionWindows& windows) {
    window.Open_Frm_MONTH = [windows] { windows.month().Open(); };
    // The daily values window asks the month view for its frame whenever it calls this.
    window.Month_View_Frame = [windows] { return windows.month().Window_Frame(); };
}
