/*
 * Draws each fixed-scale oscillator pane by building a FixedPane, which draws the grid as it is
 * constructed, and then walking the days with forEachDay. Each routine paints a day's shading,
 * lines and tints in the order it lists them, so later strokes lie over earlier ones.
 * distanceShading and rowShading fill between the value and the midline row f.half. addGreen and
 * addRed raise one colour component of the pixels already there. shadedPane and twoTintedAverages
 * hold the loops that several panes share, and every public routine returns the 0..100 labels and
 * its caption through fixedTexts.
 */
#include "charts/FixedScalePanes.h"

namespace charts {
namespace {

using Oldest = PaneFrame::Oldest;

// A frame with its grid, ready for the days.
struct FixedPane : PaneFrame {
    // The grid is drawn before any day, so every shading and line paints over it.
    explicit FixedPane(const PaneContext& context) : PaneFrame(context) { drawGrid(); }
    void line(const PaneSeries& series, int day) { fixedSegment(series, day, colours.line); }
    void trigger(const PaneSeries& series, int day) {
        // The trigger is skipped when showTrigger is false, but the main line through line() is
        // always drawn.
        if (showTrigger) fixedSegment(series, day, colours.trigger);
    }
};

PaneTexts fixedTexts(QString caption) { return {fixedScaleLabels(), std::move(caption)}; }

// Distance shading: above 50 green fading with each pixel above the midline (RSI keeps
// full green from 256 pixels on, the others fade to black); at 50 or below red by the
// row, darker near the top of the pane, full red from row 256 on.
enum class GreenBeyond255 { Full, Black };
// Above 50 the fill starts at the midline row and runs v * s - half steps in direction -1. For
// example, with s = 2 and half = 100, v = 75 gives 50 steps, whose green is 255 - k, so step 50
// has green 205.
void distanceShading(PaneFrame& f, int day, double v, GreenBeyond255 beyond) {
    const int x = f.column(day);
    if (v > 50) {
        f.shadeSteps(x, f.half, -1, v * f.s - f.half, [beyond](int k, double) {
            // Only the Full variant switches back to pure green at k = 256; Black keeps passing
            // 255 - k to rgbOf.
            return k >= 256 && beyond == GreenBeyond255::Full ? RGB(0, 255, 0) : rgbOf(0, 255 - k, 0);
        });
    } else {
        // Below the midline the red depends on the row passed in, not on the step count k.
        f.shadeSteps(x, f.half, 1, f.half - v * f.s,
                     [](int, double row) { return row < 256 ? rgbOf(255 - row, 0, 0) : RGB(255, 0, 0); });
    }
}

// Row shading: above 50 green by the row (three times the row number), below 50 red
// fading by `fade` per pixel below the midline; exactly 50 shades nothing.
void rowShading(PaneFrame& f, int day, double v, double fade) {
    const int x = f.column(day);
    // Green above 50 is painted by shadeRows from the value's row to the midline, at three green
    // units per row index. Red below 50 drops by fade * k, so fade 5 reaches 0 at k = 51 and fade
    // 1 only at k = 255.
    if (v > 50)
        f.shadeRows(x, f.fixedRow(v), f.half, [](double row) { return rgbOf(0, 3 * row, 0); });
    else if (v < 50)
        f.shadeSteps(x, f.half, 1, f.half - v * f.s, [fade](int k, double) { return rgbOf(255 - fade * k, 0, 0); });
}

// See-through tints: a component grows with the pixel's height above the bottom.
auto addGreen(int factor) {
    // p is the pixel already at that spot and k its height, so with factor 2 a pixel 100 up gets
    // 200 added to its green.
    return [factor](Colour p, int k) { return rgbOf(Red(p), Green(p) + factor * k, Blue(p)); };
}
auto addRed(int factor) {
    return [factor](Colour p, int k) { return rgbOf(Red(p) + factor * k, Green(p), Blue(p)); };
}
void tintUnder(PaneFrame& f, const PaneSeries& series, int day, auto change) {
    // The tint height is the value times f.s, in the day's column.
    f.tintUp(f.column(day), series[day] * f.s, change);
}

// The pane of an oscillator with a shading, its line and its trigger line.
template <class Shading>
PaneTexts shadedPane(const PaneContext& context, const PaneSeries& series, const PaneSeries* trigger,
                     Shading shading, QString caption) {
    FixedPane f(context);
    // The shading goes first each day, so the line and trigger drawn after it stay on top.
    f.forEachDay(Oldest::Drawn, [&](int d) {
        shading(f, d, series[d]);
        f.line(series, d);
        if (trigger) f.trigger(*trigger, d);
    });
    return fixedTexts(std::move(caption));
}

auto distance(GreenBeyond255 beyond) {
    return [beyond](PaneFrame& f, int d, double v) { distanceShading(f, d, v, beyond); };
}
auto rows(double fade) {
    return [fade](PaneFrame& f, int d, double v) { rowShading(f, d, v, fade); };
}

// A dark green line tinted green below it, then a red one tinted red below it.
void greenAndRedTintedLines(PaneFrame& f, int day, const PaneSeries& green, const PaneSeries& red) {
    // Each line is tinted right after it is drawn, so the red tint also adds onto any green-line
    // pixels below the red value.
    f.fixedSegment(green, day, kDarkGreen);
    tintUnder(f, green, day, addGreen(2));
    f.fixedSegment(red, day, kRed);
    tintUnder(f, red, day, addRed(2));
}

// Two averages tinted under their lines (green under the first, red under the second)
// and their difference in yellow; the oldest column is left to the segment before it.
PaneTexts twoTintedAverages(const PaneContext& context, const PaneSeries& greenSeries, const PaneSeries& redSeries,
                            const PaneSeries& difference, QString caption) {
    FixedPane f(context);
    // Unlike greenAndRedTintedLines, all three segments come before either tint, so both tints
    // also add onto line pixels beneath their heights.
    f.forEachDay(Oldest::Left, [&](int d) {
        f.fixedSegment(greenSeries, d, kDarkGreen);
        f.fixedSegment(redSeries, d, kDarkRed);
        f.fixedSegment(difference, d, kYellow);
        tintUnder(f, greenSeries, d, addGreen(2));
        tintUnder(f, redSeries, d, addRed(2));
    });
    return fixedTexts(std::move(caption));
}

}  // namespace

PaneTexts Draw_RSI_Pane(const PaneContext& pane, const PaneSeries& RSI, const PaneSeries& SRSI, int RSI_Period_User) {
    // Full distance shading keeps RSI values far above 50 pure green; SRSI is passed as the
    // trigger.
    return shadedPane(pane, RSI, &SRSI, distance(GreenBeyond255::Full), paneCaption("RSI und SRSI(", {RSI_Period_User}));
}

PaneTexts Draw_DSS_Pane(const PaneContext& pane, const PaneSeries& DSS, int DSS_Bressert_Period_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        const double v = DSS[d];
        const int x = f.column(d);
        // Bars run from the value to the 80 line when above 80 and to the 20 line when below 20;
        // values between 20 and 80 get no bar.
        if (v > 80) f.surface.line(x, f.fixedRow(v), x, f.fixedRow(80), kDarkGreen);
        if (v < 20) f.surface.line(x, f.fixedRow(v), x, f.fixedRow(20), kDarkRed);
        // The line darkens as the value rises: v = 100 gives green 28, and v = 20 gives 108.
        f.fixedSegment(DSS, d, rgbOf(0, 128 - v, 0));
    });
    return fixedTexts(paneCaption("DSS(", {DSS_Bressert_Period_User}));
}

PaneTexts Draw_Fisher_Transform_Pane(const PaneContext& pane, const PaneSeries& Fisher, int Fisher_Period_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        const double v = Fisher[d];
        const int x = f.column(d);
        // No f.s here: the value itself is the pixel distance from the midline. Green drops 5 per
        // step and reaches 0 at k = 51; red drops 1.5 per row.
        if (v > 50)
            f.shadeSteps(x, f.half, -1, v - f.half, [](int k, double) { return rgbOf(0, 255 - 5 * k, 0); });
        else
            f.shadeSteps(x, f.half, 1, f.half - v, [](int, double row) { return rgbOf(255 - 1.5 * row, 0, 0); });
        // Rows are h - value, again one pixel per unit measured from the bottom.
        f.segment(Fisher, d, [&f](double value) { return f.h - value; }, f.colours.line);
    });
    return fixedTexts(paneCaption("Fisher Transf.(", {Fisher_Period_User}));
}

PaneTexts Draw_TII_Pane(const PaneContext& pane, const PaneSeries& TII, int TII_Short_User, int TII_Long_User) {
    // TII has no trigger series, so shadedPane gets nullptr and draws only the shading and the
    // line.
    return shadedPane(pane, TII, nullptr, rows(5), paneCaption("TII (", {TII_Short_User, TII_Long_User}));
}

PaneTexts Draw_MASS_Pane(const PaneContext& pane, const PaneSeries& Mass_Index, int Mass_Short_User,
                         int Mass_Long_User) {
    return shadedPane(pane, Mass_Index, nullptr, distance(GreenBeyond255::Black),
                      paneCaption("MASS(", {Mass_Short_User, Mass_Long_User}));
}

PaneTexts Draw_RAVI_Pane(const PaneContext& pane, const PaneSeries& RAVI, const PaneSeries& RAVI_Smooth,
                         int RAVI_Short_User, int RAVI_Long_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Left, [&](int d) {
        // The smoothed RAVI is drawn after the tint, so the tint does not add onto it.
        f.fixedSegment(RAVI, d, kDarkGreen);
        tintUnder(f, RAVI, d, addGreen(2));
        if (f.showTrigger) f.fixedSegment(RAVI_Smooth, d, kYellow);
    });
    return fixedTexts(paneCaption("RAVI(", {RAVI_Short_User, RAVI_Long_User}));
}

PaneTexts Draw_IMI_Pane(const PaneContext& pane, const PaneSeries& IMI, const PaneSeries& IMI_Smooth,
                        int IMI_Period_User) {
    return shadedPane(pane, IMI, &IMI_Smooth, distance(GreenBeyond255::Black), paneCaption("IMI(", {IMI_Period_User}));
}

PaneTexts Draw_IBSI_Pane(const PaneContext& pane, const PaneSeries& IBSI, const PaneSeries& IBSI_Smooth,
                         int IBSI_Period_User) {
    return shadedPane(pane, IBSI, &IBSI_Smooth, rows(5), paneCaption("IBSI(", {IBSI_Period_User}));
}

PaneTexts Draw_MFI_Pane(const PaneContext& pane, const PaneSeries& MFI, const PaneSeries& MFI_Smooth,
                        int MFI_Period_User) {
    return shadedPane(pane, MFI, &MFI_Smooth, rows(5), paneCaption("MFI(", {MFI_Period_User}));
}

PaneTexts Draw_DMI_Pane(const PaneContext& pane, const PaneSeries& DMI, const PaneSeries& ADX, int ADX_Period_User) {
    return shadedPane(pane, DMI, &ADX, rows(5), paneCaption("DMI(", {ADX_Period_User}));
}

PaneTexts Draw_Stochastic_KD_Pane(const PaneContext& pane, const PaneSeries& Stoch_K, const PaneSeries& Stoch_D,
                                  const PaneSeries& Stoch_K_Smooth, int Stoch_Fast_User, int Stoch_Slow_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        f.line(Stoch_K, d);
        tintUnder(f, Stoch_K, d, addGreen(1));
        f.fixedSegment(Stoch_D, d, kBlack);
        f.trigger(Stoch_K_Smooth, d);
    });
    return fixedTexts(paneCaption("K%D(", {Stoch_Fast_User, Stoch_Slow_User}));
}

PaneTexts Draw_STC_Pane(const PaneContext& pane, const PaneSeries& ST, const PaneSeries& STC, int STC_Short_User,
                        int STC_Long_User, int STC_Cycle_User) {
    // Fade 3 keeps STC's red until k = 85, where fade 5 is gone at k = 51.
    return shadedPane(pane, ST, &STC, rows(3), paneCaption("STC(", {STC_Short_User, STC_Long_User, STC_Cycle_User}));
}

PaneTexts Draw_RVI_Pane(const PaneContext& pane, const PaneSeries& RVI, int RVI_Period_User) {
    FixedPane f(pane);
    // A mean of day d and the next three entries, weighted so the weights sum to 6. smooth(d + 1)
    // reads as far as RVI[d + 4].
    const auto smooth = [&RVI](int d) { return (RVI[d] + 2 * RVI[d + 1] + 2 * RVI[d + 2] + RVI[d + 3]) / 6; };
    f.forEachDay(Oldest::Drawn, [&](int d) {
        rowShading(f, d, RVI[d], 1);
        f.line(RVI, d);
        // The trigger joins column(d) to column(d) - 1, where smooth(d + 1) is plotted.
        if (f.showTrigger)
            f.surface.line(f.column(d), f.fixedRow(smooth(d)), f.column(d) - 1, f.fixedRow(smooth(d + 1)),
                           f.colours.trigger);
    });
    return fixedTexts(paneCaption("RVI(", {RVI_Period_User}));
}

PaneTexts Draw_Aroon_Pane(const PaneContext& pane, const PaneSeries& Aroon_Up, const PaneSeries& Aroon_Down,
                          const PaneSeries& Aroon_Oscillator, int Aroon_Period_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        greenAndRedTintedLines(f, d, Aroon_Up, Aroon_Down);
        // The oscillator is optional; the up and down lines with their tints are always drawn.
        if (f.showTrigger) f.fixedSegment(Aroon_Oscillator, d, kYellow);
    });
    return fixedTexts(paneCaption("AROON(", {Aroon_Period_User}));
}

PaneTexts Draw_SHO_Pane(const PaneContext& pane, const PaneSeries& Lower_Shadow_Avg,
                        const PaneSeries& Upper_Shadow_Avg, const PaneSeries& SHO, int SHO_Period_User) {
    return twoTintedAverages(pane, Lower_Shadow_Avg, Upper_Shadow_Avg, SHO, paneCaption("SHO(", {SHO_Period_User}));
}

PaneTexts Draw_QStick_Pane(const PaneContext& pane, const PaneSeries& White_Body_Avg, const PaneSeries& Black_Body_Avg,
                           const PaneSeries& QStick, int QStick_Period_User) {
    return twoTintedAverages(pane, White_Body_Avg, Black_Body_Avg, QStick,
                             paneCaption("QSTICK(", {QStick_Period_User}));
}

PaneTexts Draw_ADX_ADXR_Pane(const PaneContext& pane, const PaneSeries& ADX, const PaneSeries& ADXR,
                             const PaneSeries& DM_Plus, const PaneSeries& DM_Minus, int ADX_Period_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        f.line(ADX, d);
        // A green column while DM+ leads, a red one otherwise; deeper from an ADX of 30.
        const bool strong = ADX[d] >= 30;
        const bool plusLeads = DM_Plus[d] > DM_Minus[d];
        // The callback ignores the height k, so the whole column gets green or red at 255. The
        // other two components are halved when ADX is 30 or more.
        tintUnder(f, ADX, d, [strong, plusLeads](Colour p, int) {
            if (plusLeads) return strong ? RGB(Red(p) / 2, 255, Blue(p) / 2) : RGB(Red(p), 255, Blue(p));
            return strong ? RGB(255, Green(p) / 2, Blue(p) / 2) : RGB(255, Green(p), Blue(p));
        });
        f.trigger(ADXR, d);
    });
    return fixedTexts(paneCaption("ADX UND ADXR(", {ADX_Period_User}));
}

PaneTexts Draw_DM_Plus_Minus_Pane(const PaneContext& pane, const PaneSeries& DM_Plus, const PaneSeries& DM_Minus,
                                  const PaneSeries& ADX, const PaneSeries& ADXR, int ADX_Period_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        greenAndRedTintedLines(f, d, DM_Plus, DM_Minus);
        if (f.showTrigger) {
            // ADX and ADXR appear only with the trigger box ticked, while DM+ and DM- are always
            // drawn.
            f.fixedSegment(ADX, d, kYellow);
            f.fixedSegment(ADXR, d, kDarkGrey);
        }
    });
    return fixedTexts(paneCaption("DM+ UND DM-(", {ADX_Period_User}));
}

PaneTexts Draw_Bollinger_PctB_Pane(const PaneContext& pane, const PaneSeries& PctB, const PaneSeries& PctB_Trigger,
                                   const PaneSeries& Volatility, int Bollinger_Squeeze_Day, int Bollinger_Period_User) {
    FixedPane f(pane);
    // Two pixels per unit, measured from the bottom, so a volatility of 50 reaches row h - 100.
    const auto twoPerUnit = [&f](double v) { return f.h - 2 * v; };
    f.forEachDay(Oldest::Drawn, [&](int d) {
        rowShading(f, d, PctB[d], 5);
        f.line(PctB, d);
        f.segment(Volatility, d, twoPerUnit, kBlue);
        // Adds k to green and 2k to blue up to twice the volatility, tinting the column towards
        // cyan.
        f.tintUp(f.column(d), 2 * Volatility[d],
                 [](Colour p, int k) { return rgbOf(Red(p), Green(p) + k, Blue(p) + 2 * k); });
        f.trigger(PctB_Trigger, d);
    });
    // The mark uses column w - day, so a squeeze 30 days back on a 400-pixel pane sits at column
    // 370 and spans the full height.
    const int squeeze = f.w - Bollinger_Squeeze_Day;
    f.surface.line(squeeze, 0, squeeze, f.h, kCyan);
    return fixedTexts(paneCaption("BOLLINGER%B(", {Bollinger_Period_User}));
}

PaneTexts Draw_DEM_Pane(const PaneContext& pane, const PaneSeries& DEM, const PaneSeries& DEM_Smooth,
                        int DEM_Period_User) {
    FixedPane f(pane);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        // Only positive values shade, rising from row h by DEM * s steps with green 255 - 2k. The
        // trigger is drawn whatever the value.
        if (DEM[d] > 0)
            f.shadeSteps(f.column(d), f.h, -1, DEM[d] * f.s, [](int k, double) { return rgbOf(0, 255 - 2 * k, 0); });
        f.trigger(DEM_Smooth, d);
    });
    return fixedTexts(paneCaption("DEM(", {DEM_Period_User}));
}

}  // namespace charts
