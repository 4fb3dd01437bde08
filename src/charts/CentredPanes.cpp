#include "charts/CentredPanes.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace charts {
namespace {

using Oldest = PaneFrame::Oldest;

// The scale families: the row of a value and the captions of the seven scale labels.
enum class Family { Centred, Offset, Cci, Inverted };

std::array<QString, 7> familyLabels(Family family) {
    static const char* const texts[4][7] = {{"50", "30", "20", "0", "-20", "-30", "-50"},
                                            {"150", "130", "120", "100", "80", "70", "50"},
                                            {"200", "", "", "0", "", "", "-200"},
                                            {"0", "20", "30", "50", "70", "80", "100"}};
    std::array<QString, 7> out;
    for (int i = 0; i < 7; ++i) out[i] = QString::fromLatin1(texts[static_cast<int>(family)][i]);
    return out;
}

struct ScaledPane : PaneFrame {
    ScaledPane(const PaneContext& context, Family f) : PaneFrame(context), family(f) { drawGrid(); }
    const Family family;

    double row(double v) const {
        switch (family) {
        case Family::Centred: return centredRow(v);         // 0 on the midline
        case Family::Offset: return h + m - v * s;          // 100 on the midline
        case Family::Cci: return half - v * s / 4;          // +-200 on the edges
        case Family::Inverted: return v * s;                // 0 at the top
        }
        return 0;
    }
    void segment(const PaneSeries& series, int day, Colour colour) {
        PaneFrame::segment(series, day, [this](double v) { return row(v); }, colour);
    }
    void trigger(const PaneSeries* series, int day) {
        if (series && showTrigger) segment(*series, day, colours.trigger);
    }
    PaneTexts texts(QString caption) const { return {familyLabels(family), std::move(caption)}; }
};

// An oscillator centred on 0: the centred shading with its fade factors (a above, b below
// the midline), its line and, where it has one, its trigger line.
PaneTexts centredPane(const PaneContext& context, const PaneSeries& series, const PaneSeries* trigger, double a,
                      double b, Oldest oldest, QString caption) {
    ScaledPane f(context, Family::Centred);
    f.forEachDay(oldest, [&](int d) {
        f.shadeCentred(f.column(d), series[d], a, b);
        f.segment(series, d, f.colours.line);
        f.trigger(trigger, d);
    });
    return f.texts(std::move(caption));
}

// Around 100: above it a green from the top of the pane down to the midline whose
// component is the row itself (how, the pane gives), below it a red fading from the
// midline.
template <class GreenOfRow>
PaneTexts offsetPane(const PaneContext& context, const PaneSeries& series, const PaneSeries* trigger,
                     GreenOfRow greenOfRow, QString caption) {
    ScaledPane f(context, Family::Offset);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        const double v = series[d];
        const int x = f.column(d);
        if (v > 100)
            f.shadeRows(x, f.half - (v - 100) * f.s, f.half, [&](double row) { return RGB(0, greenOfRow(row), 0); });
        else if (v < 100)
            f.shadeSteps(x, f.half, 1, f.row(v) - f.half,
                         [&f](int, double row) { return rgbOf(255 - 3 * (row - f.m), 0, 0); });
        f.segment(series, d, f.colours.line);
        f.trigger(trigger, d);
    });
    return f.texts(std::move(caption));
}

int wholeRow(double row) { return static_cast<int>(platform::roundHalfEven(row)); }

}  // namespace

PaneTexts Draw_CMF_Pane(const PaneContext& pane, const PaneSeries& CMF, int CMF_Period_User) {
    return centredPane(pane, CMF, nullptr, 5, 2, Oldest::Drawn, paneCaption("CMF(", {CMF_Period_User}));
}

PaneTexts Draw_TSI_Pane(const PaneContext& pane, const PaneSeries& TSI, int TSI_Short_User, int TSI_Long_User) {
    return centredPane(pane, TSI, nullptr, 3, 3, Oldest::Drawn, paneCaption("TSI(", {TSI_Short_User, TSI_Long_User}));
}

PaneTexts Draw_Coppock_Pane(const PaneContext& pane, const PaneSeries& Coppock, int Coppock_ROC1_User,
                            int Coppock_ROC2_User, int Coppock_WMA_User) {
    return centredPane(pane, Coppock, nullptr, 5, 2, Oldest::Drawn,
                       paneCaption("CPI(", {Coppock_ROC1_User, Coppock_ROC2_User, Coppock_WMA_User}));
}

PaneTexts Draw_BOP_Pane(const PaneContext& pane, const PaneSeries& BOP, const PaneSeries& BOP_Smooth,
                        int BOP_Period_User) {
    return centredPane(pane, BOP, &BOP_Smooth, 5, 5, Oldest::Drawn, paneCaption("BOP(", {BOP_Period_User}));
}

PaneTexts Draw_CMO_Pane(const PaneContext& pane, const PaneSeries& CMO, const PaneSeries& CMO_Smooth,
                        int CMO_Period_User) {
    return centredPane(pane, CMO, &CMO_Smooth, 5, 2, Oldest::Drawn, paneCaption("CMO(", {CMO_Period_User}));
}

PaneTexts Draw_Chaikin_Volatility_Pane(const PaneContext& pane, const PaneSeries& Chaikin_Volatility,
                                       const PaneSeries& Chaikin_Volatility_Smooth,
                                       int Chaikin_Volatility_Period_User) {
    return centredPane(pane, Chaikin_Volatility, &Chaikin_Volatility_Smooth, 5, 2, Oldest::Drawn,
                       paneCaption("CHAIKIN VOLATILITÄT(", {Chaikin_Volatility_Period_User}));
}

PaneTexts Draw_ROC_Pane(const PaneContext& pane, const PaneSeries& ROC, const PaneSeries& ROC_Smooth,
                        int ROC_Period_User) {
    return centredPane(pane, ROC, &ROC_Smooth, 3, 3, Oldest::Left, paneCaption("ROC(", {ROC_Period_User}));
}

PaneTexts Draw_TRIX_Pane(const PaneContext& pane, const PaneSeries& TRIX, const PaneSeries& TRIX_Trigger,
                         int TRIX_Period_User, int TRIX_Trigger_User) {
    return centredPane(pane, TRIX, &TRIX_Trigger, 3, 3, Oldest::Drawn,
                       paneCaption("TRIX(", {TRIX_Period_User, TRIX_Trigger_User}));
}

PaneTexts Draw_VELTRAKE_Pane(const PaneContext& pane, const PaneSeries& VELTRAKE, const PaneSeries& VELTRAKE_Signal,
                             const PaneSeries& Volume_ROC, const PaneSeries& Price_ROC, int VELTRAKE_Period_User) {
    ScaledPane f(pane, Family::Centred);
    const auto green = [](int c) { return RGB(0, c, 0); };
    const auto red = [](int c) { return RGB(c, 0, 0); };
    const auto grey = [](int c) { return RGB(c, c, c); };
    const auto yellow = [](int c) { return RGB(c, c, 0); };
    f.forEachDay(Oldest::Drawn, [&](int d) {
        const int x = f.column(d);
        const double v = VELTRAKE[d];
        const bool volumeRises = Volume_ROC[d] > 0, priceRises = Price_ROC[d] > 0;
        // Rising volume: green with the price, red against it. Falling volume: grey above
        // and yellow below the midline with a rising price, the other way round with a
        // falling one.
        if (volumeRises && priceRises) f.shadeCentred(x, v, 5, 4, green, green);
        else if (volumeRises) f.shadeCentred(x, v, 5, 4, red, red);
        else if (priceRises) f.shadeCentred(x, v, 5, 4, grey, yellow);
        else f.shadeCentred(x, v, 5, 4, yellow, grey);
        f.segment(VELTRAKE, d, f.colours.line);
        f.trigger(&VELTRAKE_Signal, d);
    });
    return f.texts(paneCaption("VELTRAKE(", {VELTRAKE_Period_User}));
}

PaneTexts Draw_TBI_Pane(const PaneContext& pane, const PaneSeries& TBI, int TBI_Short_User, int TBI_Long_User) {
    // Half the row number, fraction dropped; rows above the pane give 0.
    const auto green = [](double row) { return std::max(0, wholeRow(row)) / 2; };
    return offsetPane(pane, TBI, nullptr, green, paneCaption("TBI(", {TBI_Short_User, TBI_Long_User}));
}

PaneTexts Draw_Momentum_Pane(const PaneContext& pane, const PaneSeries& Momentum, const PaneSeries& Momentum_Smooth,
                             int Momentum_Period_User) {
    // The row number itself; 0 outside rows 0..256 (256 shows as full green).
    const auto green = [](double row) { return row > 256 || row < 0 ? 0 : colourComponent(row); };
    return offsetPane(pane, Momentum, &Momentum_Smooth, green, paneCaption("MOMENTUM(", {Momentum_Period_User}));
}

PaneTexts Draw_CCI_Pane(const PaneContext& pane, const PaneSeries& CCI, const PaneSeries& CCI_Smooth,
                        int CCI_Period_User) {
    ScaledPane f(pane, Family::Cci);
    f.forEachDay(Oldest::Drawn, [&](int d) {
        const int x = f.column(d);
        f.segment(CCI, d, f.colours.line);
        // The column above the line tinted green, the more the lower the row; what is
        // there shows through.
        const double lineRow = f.row(CCI[d]);
        for (int r = 0; r <= lineRow && r <= f.h; ++r) {
            const Colour p = f.surface.pixel(x, r);
            f.surface.setPixel(x, r, rgbOf(Red(p), Green(p) + r, Blue(p)));
        }
        f.trigger(&CCI_Smooth, d);
    });
    return f.texts(paneCaption("CCI(", {CCI_Period_User}));
}

PaneTexts Draw_Williams_R_Pane(const PaneContext& pane, const PaneSeries& Williams_R,
                               const PaneSeries& Williams_R_Smooth, int Williams_Period_User) {
    ScaledPane f(pane, Family::Inverted);
    // Twice the row, at most 255, halved with the fraction dropped: the row up to 127.
    const auto q = [](double row) { return std::max(0, wholeRow(std::min(2 * row, 255.0)) / 2); };
    f.forEachDay(Oldest::Drawn, [&](int d) {
        const int x = f.column(d);
        const double v = Williams_R[d];
        if (v > 50)
            f.shadeSteps(x, f.half, 1, f.row(v) - f.half, [&](int, double row) { return RGB(q(row), 0, 0); });
        else if (v < 50)
            f.shadeRows(x, f.row(v), f.half, [&](double row) { return RGB(0, q(row), 0); });
        f.segment(Williams_R, d, f.colours.line);
        f.trigger(&Williams_R_Smooth, d);
    });
    return f.texts(paneCaption("WILLIAMS(", {Williams_Period_User}));
}

}  // namespace charts
