/*
 * Draws the indicator panes scaled by their own scale value and returns each pane's seven row
 * labels with its caption. A ScaledByValue frame draws the grid as it is built and turns a value
 * into its display value and row. Most panes run through centredAutoPane: build the frame, then,
 * only with a non-zero scale, draw each day's shading, its line and, when the box is ticked, its
 * trigger. TCF, Elder ray, TDI and the CG oscillator run their own day loops on the same frame.
 */
#include "charts/AutoScaledPanes.h"

#include <cmath>

#include "platform/NumberText.h"

namespace charts {
namespace {

using Oldest = PaneFrame::Oldest;

// "##0.00"; a scale of 0 labels "0.00" on both sides, never "-0.00".
QString valueText(double value) {
    // Negative zero compares equal to 0, so the test turns it into positive zero before
    // formatting.
    return QString::fromStdString(platform::formatPattern(value == 0 ? 0.0 : value, "##0.00"));
}

// Each label names the indicator value at its own height.
std::array<QString, 7> centredLabels(double S) {
    // Top to bottom; with S = 4: 2.00, 1.20, 0.80, 0, -0.80, -1.20, -2.00.
    return {valueText(S / 2), valueText(0.3 * S),  valueText(0.2 * S), QStringLiteral("0"),
            valueText(-0.2 * S), valueText(-0.3 * S), valueText(-S / 2)};
}

// A frame with its grid and the pane's scale value.
// The display values are kept in single precision like the series they come from, the
// linear regression's in double precision.
enum class Precision { Single, Double };

struct ScaledByValue : PaneFrame {
    ScaledByValue(const PaneContext& context, double scale, Precision precision = Precision::Single)
        : PaneFrame(context), S(scale), precision_(precision) {
        // The grid is drawn in the constructor, so a pane with a zero scale still gets its frame.
        drawGrid();
    }
    const double S;
    bool hasScale() const { return S != 0; }

    double display(double x) const {
        if (precision_ == Precision::Double) return x / S * 100;
        // Both the quotient and the product are rounded to float; with x = 1.5 and S = 3 the
        // display value is 50.
        return static_cast<float>(static_cast<float>(x / S) * 100.0f);
    }
    double displayRow(double x) const { return centredRow(display(x)); }
    void centredSegment(const PaneSeries& series, int day, Colour colour) {
        // Each point of the day's line goes through display and then centredRow.
        segment(series, day, [this](double x) { return displayRow(x); }, colour);
    }

private:
    Precision precision_;
};

// A centred pane: the day's shading of its display value, its line and its trigger
// (drawTrigger draws the trigger segment of a day when the box is ticked).
template <class Shading, class Trigger>
PaneTexts centredAutoPane(const PaneContext& context, const PaneSeries& series, double S, Oldest oldest,
                          Shading shading, Trigger drawTrigger, QString caption,
                          Precision precision = Precision::Single) {
    ScaledByValue f(context, S, precision);
    // Without a scale no day is drawn, but the labels are still returned, all reading 0.00 except
    // the middle 0.
    if (f.hasScale())
        f.forEachDay(oldest, [&](int d) {
            // The shading comes first, so the line and the trigger drawn after it lie on top of
            // it.
            shading(f, f.column(d), f.display(series[d]));
            f.centredSegment(series, d, f.colours.line);
            if (f.showTrigger) drawTrigger(f, d);
        });
    return {centredLabels(S), std::move(caption)};
}

auto centredShading(double a, double b) {
    return [a, b](PaneFrame& f, int x, double D) { f.shadeCentred(x, D, a, b); };
}
// Green above as the centred shading with fade a; below, a red by the row: 255 minus
// the row counted from `redFrom` (both as the panes have them).
auto rowRedShading(double a, double redFrom) {
    // Green steps go up from the midline (step -1) and red steps go down (step 1); a display value
    // of exactly 0 shades nothing. With a = 3, step k = 10 is green 225; with redFrom = 50, row 60
    // is red 245.
    return [a, redFrom](PaneFrame& f, int x, double D) {
        if (D > 0)
            f.shadeSteps(x, f.half, -1, f.centredReach(D), [a](int k, double) { return rgbOf(0, 255 - a * k, 0); });
        else if (D < 0)
            f.shadeSteps(x, f.half, 1, f.centredReach(D),
                         [redFrom](int, double row) { return rgbOf(255 - (row - redFrom), 0, 0); });
    };
}
auto centredTrigger(const PaneSeries& series) {
    // The series is captured by reference; the lambda is used only within the pane call it is
    // built for.
    return [&series](ScaledByValue& f, int d) { f.centredSegment(series, d, f.colours.trigger); };
}
const auto kNoTrigger = [](ScaledByValue&, int) {};

}  // namespace

PaneTexts Draw_MACD_Pane(const PaneContext& pane, const PaneSeries& MACD, const PaneSeries& MACD_Signal,
                         float Scale_MACD, int MACD_Fast_User, int MACD_Slow_User, int MACD_Trigger_User) {
    return centredAutoPane(pane, MACD, Scale_MACD, Oldest::Drawn, centredShading(5, 2), centredTrigger(MACD_Signal),
                           paneCaption("MACD(", {MACD_Fast_User, MACD_Slow_User, MACD_Trigger_User}));
}

PaneTexts Draw_PPO_Pane(const PaneContext& pane, const PaneSeries& PPO, const PaneSeries& PPO_Signal, float Scale_PPO,
                        int PPO_Fast_User, int PPO_Slow_User) {
    return centredAutoPane(pane, PPO, Scale_PPO, Oldest::Drawn, centredShading(3, 3), centredTrigger(PPO_Signal),
                           paneCaption("PPO(", {PPO_Fast_User, PPO_Slow_User}));
}

PaneTexts Draw_GAPO_Pane(const PaneContext& pane, const PaneSeries& GAPO, float Scale_GAPO, int GAPO_Period_User) {
    return centredAutoPane(pane, GAPO, Scale_GAPO, Oldest::Drawn, centredShading(5, 2), kNoTrigger,
                           paneCaption("GAPO(", {GAPO_Period_User}));
}

PaneTexts Draw_PFE_Pane(const PaneContext& pane, const PaneSeries& PFE, float Scale_PFE, int PFE_Period_User) {
    return centredAutoPane(pane, PFE, Scale_PFE, Oldest::Drawn, centredShading(2, 2), kNoTrigger,
                           paneCaption("PFE(", {PFE_Period_User}));
}

PaneTexts Draw_PAIN_Pane(const PaneContext& pane, const PaneSeries& PAIN, const PaneSeries& PAIN_Smooth,
                         float Scale_Max_PAIN, int PAIN_Period_User) {
    // PAIN is the only pane here that walks its days from Oldest::Left rather than Oldest::Drawn.
    return centredAutoPane(pane, PAIN, Scale_Max_PAIN, Oldest::Left, centredShading(5, 3), centredTrigger(PAIN_Smooth),
                           paneCaption("PAIN(", {PAIN_Period_User}));
}

PaneTexts Draw_Awesome_Oscillator_Pane(const PaneContext& pane, const PaneSeries& AO, const PaneSeries& AO_Smooth,
                                       float Scale_Max_AO, int AO_Short_User, int AO_Long_User) {
    // The red is counted from row 0, so it is 255 minus the row itself.
    return centredAutoPane(pane, AO, Scale_Max_AO, Oldest::Drawn, rowRedShading(3, 0), centredTrigger(AO_Smooth),
                           paneCaption("AWESOME OSCILLATOR(", {AO_Short_User, AO_Long_User}));
}

PaneTexts Draw_Linear_Regression_Pane(const PaneContext& pane, const PaneSeries& LinReg_Slope,
                                      const PaneSeries& LinReg_R_Pct, float Scale_LinReg, int LinReg_Period_User) {
    const auto strength = [&LinReg_R_Pct](ScaledByValue& f, int d) {
        f.fixedSegment(LinReg_R_Pct, d, f.colours.trigger);
    };
    // Fade 1 and red counted from row 50; the slope's display value is kept in double precision,
    // unlike the other panes here.
    return centredAutoPane(pane, LinReg_Slope, Scale_LinReg, Oldest::Drawn, rowRedShading(1, 50), strength,
                           paneCaption("LIN_REG(", {LinReg_Period_User}), Precision::Double);
}

PaneTexts Draw_TCF_Pane(const PaneContext& pane, const PaneSeries& TCF_Plus, const PaneSeries& TCF_Minus,
                        const PaneSeries& TCF, float Scale_Max_TCF, int TCF_Period_User) {
    ScaledByValue f(pane, Scale_Max_TCF);
    if (f.hasScale())
        f.forEachDay(Oldest::Drawn, [&](int d) {
            const int x = f.column(d);
            // Both parts become display values here for the shading, while their lines go through
            // centredSegment from the raw series.
            const double plus = f.display(TCF_Plus[d]), minus = f.display(TCF_Minus[d]);
            f.centredSegment(TCF_Plus, d, kDarkGreen);
            // Green added above the midline, only from `plus` pixels up (the unscaled display
            // value); red added above it up to the minus line.
            for (int k = 0; k <= plus * f.s && k <= f.h + 1; ++k) {
                // With plus = 10 and s = 2, k runs 0..20 and only k = 11..20 get their green
                // raised by k.
                const Colour p = f.pixel(x, f.half - k);
                if (k > plus) f.setPixel(x, f.half - k, rgbOf(Red(p), Green(p) + k, Blue(p)));
            }
            f.centredSegment(TCF_Minus, d, kRed);
            // The red pass reads the pixels after the green pass and the minus line, so where both
            // reach, the red adds onto them; like the green it goes upward from the midline.
            for (int k = 0; k <= minus * f.s && k <= f.h + 1; ++k) {
                const Colour p = f.pixel(x, f.half - k);
                f.setPixel(x, f.half - k, rgbOf(Red(p) + 3 * k, Green(p), Blue(p)));
            }
            if (f.showTrigger) f.centredSegment(TCF, d, f.colours.trigger);
        });
    return {centredLabels(Scale_Max_TCF), paneCaption("TCF(", {TCF_Period_User})};
}

PaneTexts Draw_Elder_Ray_Pane(const PaneContext& pane, const PaneSeries& Bull, const PaneSeries& Bear,
                              const PaneSeries& Diff, float Scale_Max_Elder_Ray, int Elder_Ray_Period_User) {
    ScaledByValue f(pane, Scale_Max_Elder_Ray);
    // The shading keeps a third of the other components of a pixel read lower in the same
    // column, so the bull power's shading colours the bear power's where they meet.
    const auto shade = [&f](int x, double v) {
        if (v > 0) {
            f.shadeSteps(x, f.half, -1, f.centredReach(v), [&f, x](int k, double) {
                const Colour p = f.pixel(x, f.h - k);
                // Green fades by 5 per step; red and blue keep a third of the pixel read at f.h -
                // k.
                return rgbOf(Red(p) / 3, 255 - 5 * k, Blue(p) / 3);
            });
        } else if (v < 0) {
            f.shadeSteps(x, f.half, 1, f.centredReach(v), [&f, x](int, double row) {
                const Colour p = f.pixel(x, f.h - row);
                // Red fades by 3 per row past f.m; green and blue keep a third of the pixel read
                // at f.h - row.
                return rgbOf(255 - 3 * (row - f.m), Green(p) / 3, Blue(p) / 3);
            });
        }
    };
    const auto row = [&f](double v) { return f.centredRow(v); };
    if (f.hasScale())
        f.forEachDay(Oldest::Drawn, [&](int d) {
            // The powers go to the shading and to centredRow without display, since their series
            // come already scaled; both shadings come before both lines.
            shade(f.column(d), Bull[d]);
            shade(f.column(d), Bear[d]);
            f.segment(Bull, d, row, f.colours.line);
            f.segment(Bear, d, row, f.colours.line);
            if (f.showTrigger) f.segment(Diff, d, row, f.colours.trigger);
        });
    return {centredLabels(Scale_Max_Elder_Ray), paneCaption("ELDER RAY(", {Elder_Ray_Period_User})};
}

PaneTexts Draw_TDI_Pane(const PaneContext& pane, const PaneSeries& TDI, float Scale_Max_TDI, int TDI_Period_User) {
    ScaledByValue f(pane, Scale_Max_TDI);
    if (f.hasScale())
        f.forEachDay(Oldest::Drawn, [&](int d) {
            const double D = f.display(TDI[d]);
            // Only positive values shade, from the bottom row f.h upward for D * f.s steps, the
            // green fading by 3 per step.
            if (D > 0)
                f.shadeSteps(f.column(d), f.h, -1, D * f.s, [](int k, double) { return rgbOf(0, 255 - 3 * k, 0); });
            f.segment(TDI, d, [&f](double x) { return f.fixedRow(f.display(x)); }, f.colours.line);
        });
    const double S = Scale_Max_TDI;
    // Top to bottom; with S = 10: 10.00, 8.00, 7.00, 5.00, 3.00, 2.00, 0.00, so the bottom reads
    // 0.00, not the centred panes' 0.
    return {{valueText(S), valueText(0.8 * S), valueText(0.7 * S), valueText(0.5 * S), valueText(0.3 * S),
             valueText(0.2 * S), valueText(0)},
            paneCaption("TDI(", {TDI_Period_User})};
}

PaneTexts Draw_CG_Oscillator_Pane(const PaneContext& pane, const PaneSeries& CG, float Scale_Max, float Scale_Min,
                                  float Scale_Mid, int CG_Period_User) {
    // The line spans the range between the minimum (bottom) and the maximum (top); the
    // shading runs at 100 pixels per unit of the distance from the middle of the range.
    ScaledByValue f(pane, static_cast<double>(Scale_Max) - Scale_Min);
    // The scale is the maximum minus the minimum, subtracted in double; equal bounds give 0, and
    // then no day is drawn.
    if (f.hasScale())
        f.forEachDay(Oldest::Drawn, [&](int d) {
            const int x = f.column(d);
            // The shading is measured from the value plus the absolute middle, at 100 pixels per
            // unit; the red below fades by 10 per row past row 50.
            const double c = CG[d] + std::fabs(Scale_Mid);
            if (c > 0)
                f.shadeSteps(x, f.half, -1, 100 * c, [](int k, double) { return rgbOf(0, 255 - 5 * k, 0); });
            else if (c < 0)
                f.shadeSteps(x, f.half, 1, -100 * c,
                             [](int, double row) { return rgbOf(255 - 10 * (row - 50), 0, 0); });
            // The minimum maps to the bottom row and the maximum to the top: with Min = -2, Max =
            // 2 and h = 100, v = 0 lands on row 100 - 2 * 100 / 4 = 50.
            f.segment(CG, d, [&f, Scale_Min](double v) { return f.h - (v - Scale_Min) * f.h / f.S; }, f.colours.line);
        });
    // Only the top, middle and bottom rows are labelled, with the maximum, the middle and the
    // minimum.
    return {{valueText(Scale_Max), QString(), QString(), valueText(Scale_Mid), QString(), QString(),
             valueText(Scale_Min)},
            paneCaption("CG OSZILLATOR(", {CG_Period_User})};
}

}  // namespace charts
