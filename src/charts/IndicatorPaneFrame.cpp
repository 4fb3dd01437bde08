/*
 * Supplies what every indicator pane routine shares: caption and scale-label texts, a frame that
 * reads the pane's geometry once, the grid, and the mapping of fractional coordinates to whole
 * pixels. A pane routine first builds a PaneFrame, which erases the surface, then calls drawGrid,
 * then draws through setPixel and pixel or the header's shading helpers. Those helpers use
 * stepsOnPane to bound their loops and paneRow to round rows, so halves go to the upper row.
 */
#include "charts/IndicatorPaneFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace charts {

// Example: prefix "ABC(" with periods {14, 9} gives "ABC(14,9)"; an empty list gives "ABC()".
QString paneCaption(const char* prefix, std::initializer_list<int> periods) {
    QString text = QString::fromUtf8(prefix);
    bool first = true;
    for (int p : periods) {
        if (!first) text += u',';
        text += QString::number(p);
        first = false;
    }
    return text + u')';
}

std::array<QString, 7> fixedScaleLabels() {
    return {QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("70"), QStringLiteral("50"),
            QStringLiteral("30"),  QStringLiteral("20"), QStringLiteral("0")};
}

// s, half and m are derived from h, so h must stay declared before them. Example: h = 101 gives s
// = 1.01, half = 50.5 and m = 50.
PaneFrame::PaneFrame(const PaneContext& context)
    : surface(context.surface),
      colours(context.colours),
      showTrigger(context.showTrigger),
      w(context.surface.ScaleWidth()),
      h(context.surface.ScaleHeight()),
      s(h / 100.0),
      half(h / 2.0),
      m(h / 2) {
    surface.erase();
}

void PaneFrame::drawGrid() {
    const Colour c = colours.threshold;
    surface.line(0, m, w, m, c);
    // Every 5 pixels: 2-pixel dashes on the 80 and 20 levels, 4-pixel ones on 70 and 30.
    for (int i = 0; i <= w; i += 5) {
        surface.line(i + 1, 0.2 * h, i + 3, 0.2 * h, c);
        surface.line(i + 1, 0.3 * h, i + 5, 0.3 * h, c);
        surface.line(i + 1, 0.7 * h, i + 5, 0.7 * h, c);
        surface.line(i + 1, 0.8 * h, i + 3, 0.8 * h, c);
    }
}

namespace {
// Far beyond any pane, but small enough for whole-number arithmetic.
constexpr double kFar = 1 << 28;

// Clamping to kFar before rounding keeps the int conversion in range for huge or infinite columns.
int wholePixel(double v) { return static_cast<int>(platform::roundHalfEven(std::clamp(v, -kFar, kFar))); }
}  // namespace

// NaN maps to kFar, a row no pane has, so nothing visible is drawn for it.
int PaneFrame::paneRow(double y) {
    if (std::isnan(y)) return static_cast<int>(kFar);  // a row no pane has
    // ceil(y - 0.5) sends halves upward: 50.5 gives 50, 50.6 gives 51, -0.5 gives -1.
    return static_cast<int>(std::ceil(std::clamp(y, -kFar, kFar) - 0.5));
}

void PaneFrame::setPixel(double x, double y, Colour colour) { surface.setPixel(wholePixel(x), paneRow(y), colour); }

Colour PaneFrame::pixel(double x, double y) const { return surface.pixel(wholePixel(x), paneRow(y)); }

// Going up from base, base + 1 steps reach row -1 at most; going down, h + 1 - base steps reach
// row h + 1. Example: base 50.5, up, height 80 gives 51. A negative or NaN height returns -1, so
// tintUp's loop from k = 0 draws nothing.
int PaneFrame::stepsOnPane(double base, int direction, double height) const {
    const double reach = direction < 0 ? base + 1 : h + 1 - base;
    const double limit = std::min(height, reach);
    if (!(limit >= 0)) return -1;  // also NaN
    return static_cast<int>(std::floor(limit));
}

}  // namespace charts
