/*
 * Links each overlay menu entry of the price chart to its calculation and its drawing. For every
 * entry the share display knows, the row gets a closure that first runs the engine's calculation
 * with the user's settings and then draws on a canvas of the chart's surface. PLDot shading
 * calculates and draws three periods in turn onto the same surface and refreshes it once at the
 * end.
 */
#include "charts/gui/OverlayWiring.h"

#include <functional>

#include "charts/AdaptiveOverlays.h"
#include "charts/BandOverlays.h"
#include "charts/ChannelOverlays.h"
#include "charts/MovingAverageOverlays.h"
#include "charts/PLDotShading.h"
#include "charts/SwingOverlays.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceStatistics.h"

namespace {

using charts::OverlayCanvas;
using Draw = std::function<void(const OverlayCanvas&)>;

// The price chart as the share display left it: scaled by the loaded share's statistics.
OverlayCanvas canvasOf(const ChartModules& modules, ChartWindowsHost& host) {
    // Built anew on each call, so it uses the close minimum and range of whichever share is loaded
    // at draw time.
    return OverlayCanvas(host.chart().Aktien_Chart->surface(), modules.prices, modules.engine,
                         modules.priceStatistics.Close_Min, modules.priceStatistics.Close_Range);
}

// The period of a moving-average slot (1..4), shared by its four kinds.
int slotPeriod(const IndicatorEngine& e, int slot) {
    const std::int16_t periods[] = {e.GD1_Period_User, e.GD2_Period_User, e.GD3_Period_User, e.GD4_Period_User};
    // Slots run from 1 to 4 and are shifted to indexes 0 to 3, so slot 3 reads GD3_Period_User.
    return periods[slot - 1];
}

}  // namespace

void Wire_Price_Chart_Overlays(const ChartModules& modules, ChartWindowsHost& host, ShareDisplay& display) {
    IndicatorEngine& e = modules.engine;
    auto plug = [&](const QString& menu, std::function<void()> calculate, Draw draw) {
        // overlay returns null for a menu name the display does not have, and that entry is then
        // left unwired.
        if (OverlayRow* row = display.overlay(menu))
            row->Calculate_And_Draw = [modules, &host, calculate = std::move(calculate), draw = std::move(draw)] {
                calculate();
                draw(canvasOf(modules, host));
            };
    };

    plug(QStringLiteral("MENU_ADD_HH_LL"),
         [&e] { e.Calc_Lowest_Low_Highest_High(e.Lowest_Low_Period_User, e.Highest_High_Period_User); },
         charts::Draw_HH_LL_Overlay);
    const char* const kinds[] = {"SMA", "WMA", "EMA", "HMA"};
    // Makes 16 entries. For example, kind 2 with slot 3 wires "MENU_ADD_GD_EMA3" with the period
    // in GD3_Period_User, and the drawing casts 2 to a MovingAverageKind.
    for (int kind = 0; kind < 4; ++kind)
        for (int slot = 1; slot <= 4; ++slot)
            plug(QStringLiteral("MENU_ADD_GD_%1%2").arg(QLatin1String(kinds[kind])).arg(slot),
                 [&e, kind, slot] { e.Calc_GD(slotPeriod(e, slot), kind); },
                 [kind, slot](const OverlayCanvas& c) {
                     charts::Draw_GD_Overlay(c, static_cast<charts::MovingAverageKind>(kind), slot);
                 });
    plug(QStringLiteral("MENU_ADD_ZIGZAG"), [&e] { e.Calc_ZigZag(e.ZigZag_Pct_User); }, charts::Draw_Zigzag_Overlay);
    plug(QStringLiteral("MENU_ADD_BOLLINGER"), [&e] { e.Calc_Bollinger(e.Bollinger_Period_User); },
         charts::Draw_Bollinger_Overlay);
    plug(QStringLiteral("MENU_ADD_DONCHIAN"), [&e] { e.Calc_Donchian(e.Donchian_Period_User); },
         charts::Draw_Donchian_Overlay);
    plug(QStringLiteral("MENU_ADD_ENVELOPES"), [&e] { e.Calc_Envelopes(e.Envelopes_Pct_User); },
         charts::Draw_Envelopes_Overlay);
    plug(QStringLiteral("MENU_ADD_KELTNER"), [&e] { e.Calc_Keltner(e.Keltner_Period_User); },
         charts::Draw_Keltner_Overlay);
    plug(QStringLiteral("MENU_ADD_KIRSHENBAUM"),
         [&e] { e.Calc_Kirshenbaum(e.Kirshenbaum_Period_User, e.Kirshenbaum_Factor_User); },
         charts::Draw_Kirshenbaum_Overlay);
    plug(QStringLiteral("MENU_ADD_STARC"), [&e] { e.Calc_STARC(e.STARC_Period_User, e.STARC_ATR_Factor_User); },
         charts::Draw_STARC_Overlay);
    plug(QStringLiteral("MENU_ADD_PIVOT_PUNKTE"), [&e] { e.Calc_Pivot_Points(e.Pivot_Period_User); },
         charts::Draw_Pivot_Points_Overlay);
    plug(QStringLiteral("MENU_ADD_ATR"), [&e] { e.Calc_ATR_Bands(e.ATR_Period_User); }, charts::Draw_ATR_Overlay);
    plug(QStringLiteral("MENU_ADD_EHLERS"), [&e] { e.Calc_Ehlers_Filter(e.Ehlers_Period_User); },
         charts::Draw_Ehlers_Overlay);
    plug(QStringLiteral("MENU_ADD_KAMA"), [&e] { e.Calc_KAMA(e.KAMA_Period_User); }, charts::Draw_KAMA_Overlay);
    plug(QStringLiteral("MENU_ADD_VIDYA"), [&e] { e.Calc_VIDYA(e.VIDYA_Period_User); }, charts::Draw_VIDYA_Overlay);
}

void PLDot_Shading_Click(const ChartModules& modules, ChartWindowsHost& host) {
    // Each period is calculated and then drawn before the next one, so the three shadings stack on
    // one surface.
    for (int period : {3, 15, 75}) {
        modules.engine.Calc_PLDOT(period);
        charts::Draw_PLDot_Shading(canvasOf(modules, host));
    }
    // The surface is refreshed once, after all three periods are drawn.
    host.chart().Aktien_Chart->refreshSurface();
}
