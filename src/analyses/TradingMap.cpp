/*
 * Builds the optimiser's trading maps. Accumulate_Trading_Maps runs the optimiser over each period
 * from lower to upper and keeps every period's profit matrix. It turns the optimiser's current
 * matrix into a single map and all the kept matrices into a map of their mean. Both maps find
 * their rounded extremes, best cell and best row, colour each cell, and mark the best cell and the
 * indicator's newest value. The Draw functions paint cell (b, s) at pixel (b, s) and draw the
 * marks over the cells. The remaining helpers check period bounds, derive share names from price
 * file names and build the readout text under the pointer.
 */
#include "analyses/TradingMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "shell/LanguageTexts.h"

namespace analyses {
namespace {

using charts::Colour;
using charts::RGB;
using charts::tintedColour;

// One entry per cell in the colour and mean arrays.
constexpr int kCells = kMapSteps * kMapSteps;

// Cells are stored row by row by buy step, both steps 1-based: (2, 3) lands at kMapSteps + 2.
std::size_t cellIndex(int b, int s) {
    return static_cast<std::size_t>(b - 1) * kMapSteps + static_cast<std::size_t>(s - 1);
}
// Reads off the map, including 0 and kMapSteps+1, return 0 from colourValue and accumulated.
bool onMap(int b, int s) { return b >= 1 && s >= 1 && b <= kMapSteps && s <= kMapSteps; }

QString pattern(double value, std::string_view format) {
    return QString::fromStdString(platform::formatPattern(value, format));
}
QString legend(double high, double low) {
    return pattern(high, "###0.00") + QStringLiteral(" - ") + pattern(low, "###0.00");
}

// A single-precision value as its seven digits show it.
QString singleValue(float value) { return QString::fromStdString(platform::formatPatternSingle(value, "##0.00")); }

// A result rounded to a whole number; held within +-10^15 so a hundred of them add up
// without overflow (a buy price near 0 can make a result of any size).
long long rounded(float value) { return platform::roundHalfEven(std::clamp(static_cast<double>(value), -1e15, 1e15)); }

// The colour of a single map's cell from its colour value.
Colour singleMapColour(float c) {
    // c is a result as a per cent of the best rounded result, held within ±255. 0 is white,
    // negative values are red, below 30 yellow, below 70 green and above that blue. c = 20 gives
    // (235, 235, 0); c = -255 gives (0, 0, 0).
    if (c == 0.0f) return RGB(255, 255, 255);
    if (c < 0.0f) return tintedColour(255.0 - std::fabs(c), 0, 0);
    if (c < 30.0f) return tintedColour(255.0 - c, 255.0 - c, 0);
    if (c < 70.0f) return tintedColour(0, 255.0 - c, 0);
    return tintedColour(0, 0, 255.0 - c);
}

// The colour of an accumulated cell from its mean a (v = a rounded); none for 0.
std::optional<Colour> accumulatedColour(float a) {
    // a decides the band, while its rounded value v sets the shade. a = -20.4 gives v = -20 and
    // (255, 60, 0).
    const double v = static_cast<double>(rounded(a));
    // Exactly 0 gets no colour, so the drawn pixel keeps the erased background.
    if (a == 0.0f) return std::nullopt;
    if (a > 255.0f) return RGB(0, 255, 0);
    if (a > 50.0f) return tintedColour(0, 255.0 - v, 0);
    if (a > 0.0f) return tintedColour(255.0 - v, 255.0 - v, 0);
    if (a < -255.0f) return RGB(255, 0, 0);
    if (a < -50.0f) return tintedColour(255.0 - std::fabs(v), 0, 0);
    return tintedColour(255, 80.0 - std::fabs(v), 0);
}

// The first cell of the largest rounded value and the buy step of the largest row sum,
// each the first in the order b = 1..100, then s = 1..100.
struct Extremes {
    // The starting values make the first cell set both min and max.
    long long min = std::numeric_limits<long long>::max();
    long long max = std::numeric_limits<long long>::min();
    int bestB = 1, bestS = 1;
    int bestRow = 1;
};
template <class Value>
Extremes extremesOf(Value valueOf) {
    Extremes e;
    long long bestSum = std::numeric_limits<long long>::min();
    for (int b = 1; b <= kMapSteps; ++b) {
        long long sum = 0;
        for (int s = 1; s <= kMapSteps; ++s) {
            const long long v = rounded(valueOf(b, s));
            if (v < e.min) e.min = v;
            // The strict > keeps the first cell among equal maxima.
            if (v > e.max) {
                e.max = v;
                e.bestB = b;
                e.bestS = s;
            }
            sum += v;
        }
        // Row sums add rounded values, each held within ±10^15 by rounded(), so a sum of kMapSteps
        // of them stays far from the long long limit. The strict > keeps the earliest best row.
        if (sum > bestSum) {
            bestSum = sum;
            e.bestRow = b;
        }
    }
    return e;
}

// The mark is shown only when both coordinates lie on the map.
MapMark markAt(int x, int y) { return {x, y, onMap(x, y)}; }
// The indicator's newest value as the labels show it; "N/A" for a share too short for it.
QString newestText(const std::optional<float>& newestValue) {
    return newestValue ? singleValue(*newestValue) : QStringLiteral("N/A");
}

MapMark currentValueMark(const std::optional<float>& newestValue) {
    if (!newestValue) return {};
    const long long w = rounded(*newestValue);
    // The newest value marks the cell whose buy and sell step both equal it. Clamping to
    // -1..kMapSteps+1 keeps the cast exact, and those outer values fall off the map, so the mark
    // is hidden. For example, a value of 150.2 is clamped to kMapSteps+1 and not shown.
    const int at = static_cast<int>(std::clamp<long long>(w, -1, kMapSteps + 1));
    return markAt(at, at);
}

// A circle's outline of whole pixels (midpoint rule); pixels off the surface are left out.
void drawCircle(charts::PixelSurface& surface, int cx, int cy, int radius, Colour colour) {
    // Each (x, y) is drawn in all eight octants. error tracks the midpoint's side of the circle
    // and decides when x steps inward.
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        for (const auto& [dx, dy] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            surface.setPixel(cx + dx, cy + dy, colour);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void drawMarks(charts::PixelSurface& surface, const MapMark& best, const MapMark& current) {
    // The best mark is drawn whatever its shown flag says. The current-value mark is drawn only
    // when shown.
    surface.setPixel(best.x, best.y, RGB(0, 0, 128));
    drawCircle(surface, best.x, best.y, 5, RGB(0, 0, 255));
    if (!current.shown) return;
    surface.setPixel(current.x, current.y, RGB(0, 0, 0));
    drawCircle(surface, current.x, current.y, 3, RGB(0, 0, 0));
}

}  // namespace

// Built once on first use and returned by reference.
const QStringList& Trading_Map_Indicator_Names() {
    static const QStringList names = {"BOLLINGER-POSITION",
                                      "DONCHIAN-POSITION",
                                      "KELTNER-POSITION",
                                      "KIRSHENBAUM-POSITION",
                                      "STARC-POSITION",
                                      "ADX UND ADXR",
                                      "AROON",
                                      "AROON UP",
                                      "AROON DOWN",
                                      "AWESOME OSCILLATOR (AO)",
                                      "BOLLINGER%B",
                                      "BOP",
                                      "CCI",
                                      "CG OSZILLATOR",
                                      QStringLiteral("CHAIKIN VOLATILITÄT"),
                                      "CMF",
                                      "CMO",
                                      "COPPOCK",
                                      "DEM",
                                      "DMI",
                                      "DM+ UND DM-",
                                      "DSS(BRESSERT)",
                                      "ELDER RAY BEAR",
                                      "ELDER RAY BULL",
                                      "VELTRAKE",
                                      "IBSI",
                                      "IMI",
                                      "K%D",
                                      "LINEARE REGRESSION",
                                      "MACD",
                                      "MASS",
                                      "MFI",
                                      "MOMENTUM",
                                      "PAIN",
                                      "PFE",
                                      "PPO",
                                      "QSTICK",
                                      "RAVI",
                                      "ROC",
                                      "RSI",
                                      "RVI",
                                      "ST",
                                      "STC",
                                      "TBI",
                                      "TCF",
                                      "TDI",
                                      "TII",
                                      "TRIX",
                                      "TSI",
                                      "WILLIAMS%R"};
    return names;
}

QStringList Trading_Map_Share_Names(const QStringList& priceFileNames) {
    QStringList names;
    for (const QString& file : priceFileNames) {
        // The last four characters are dropped: "AAA.csv" gives "AAA". Names of four characters or
        // fewer give nothing and are skipped.
        const QString name = file.size() > 4 ? file.chopped(4) : QString();
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

// Both ends of the range are inclusive.
bool Is_Trading_Map_Period(double bound) {
    return bound >= static_cast<double>(kMapPeriodMinimum) && bound <= static_cast<double>(kMapPeriodMaximum);
}

std::optional<std::pair<int, int>> Trading_Map_Period_Bounds(double lower, double upper) {
    // Rounds half to even: bounds of 14.5 and 15.5 give periods 14 and 16.
    if (!Is_Trading_Map_Period(lower) || !Is_Trading_Map_Period(upper) || lower > upper) return std::nullopt;
    const auto period = [](double bound) { return static_cast<int>(platform::roundHalfEven(bound)); };
    return std::pair{period(lower), period(upper)};
}

QString Period_Outside_Range_Prompt(const LanguageTexts& t, const QString& boxName, int lowest, int highest) {
    return t.Msg_Period_Outside_Range_Text_01 + boxName + t.Msg_Period_Outside_Range_Text_02 + QString::number(lowest) +
           t.Msg_Period_Outside_Range_Text_03 + QString::number(highest) + t.Msg_Period_Outside_Range_Text_04;
}

float TradingHeatmap::colourValue(int b, int s) const {
    // A default map with an empty matrix reads 0 everywhere.
    return onMap(b, s) && !Heatmap_Color_Matrix.empty() ? Heatmap_Color_Matrix[cellIndex(b, s)] : 0.0f;
}

float AccumulatedHeatmap::accumulated(int b, int s) const {
    return onMap(b, s) && !Heatmap_Accumulated_Matrix.empty() ? Heatmap_Accumulated_Matrix[cellIndex(b, s)] : 0.0f;
}

TradingHeatmap Trading_Heatmap(const ProfitMatrix& results, const std::optional<float>& newestValue) {
    TradingHeatmap map;
    const Extremes e = extremesOf([&](int b, int s) { return results(b, s); });
    // Rounded results can reach ±10^15, so they are held within int before being stored.
    map.minResult = static_cast<int>(
        std::clamp<long long>(e.min, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    map.maxResult = static_cast<int>(
        std::clamp<long long>(e.max, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    map.bestBuyStep = e.bestB;
    map.bestSellStep = e.bestS;
    map.bestBuyRow = e.bestRow;

    map.Heatmap_Color_Matrix.resize(kCells);
    map.cellColours.resize(kCells);
    const double max = static_cast<double>(e.max);
    for (int b = 1; b <= kMapSteps; ++b)
        for (int s = 1; s <= kMapSteps; ++s) {
            // The cell's raw result is compared with the rounded maximum. With a maximum of 40, a
            // result of 10 gives c = 25, which is yellow; a result of 40 gives 100, which is blue.
            // When the maximum is 0, every cell gets c = 1.
            const float c =
                e.max == 0
                    ? 1.0f
                    : static_cast<float>(std::clamp(100.0 * static_cast<double>(results(b, s)) / max, -255.0, 255.0));
            map.Heatmap_Color_Matrix[cellIndex(b, s)] = c;
            map.cellColours[cellIndex(b, s)] = singleMapColour(c);
        }

    map.best = markAt(e.bestB, e.bestS);
    map.current = currentValueMark(newestValue);
    map.Label_Bestes_Ergebnis = QStringLiteral("(%1,%2)").arg(e.bestB).arg(e.bestS);
    map.Label_Beste_Zeile_Spalte = QStringLiteral("=%1").arg(e.bestRow);
    map.Label_Last_Indikator_Value = QStringLiteral("=") + newestText(newestValue);
    // The legend bands run at 100, 70, 30 and 0 % of the maximum, then down to the minimum, each
    // shown as "high - low" with two decimals.
    map.Label_HEAT_BEREICH_01 = legend(max, 0.7 * max);
    map.Label_HEAT_BEREICH_02 = legend(0.7 * max, 0.3 * max);
    map.Label_HEAT_BEREICH_03 = legend(0.3 * max, 0.0);
    map.Label_HEAT_BEREICH_04 = legend(0.0, static_cast<double>(e.min));
    return map;
}

AccumulatedHeatmap Accumulated_Heatmap(const std::vector<ProfitMatrix>& maps, const std::optional<float>& newestValue) {
    AccumulatedHeatmap map;
    // Each period's cells are summed here and divided by the number of periods below. With no
    // periods every cell stays 0 and so gets no colour.
    map.Heatmap_Accumulated_Matrix.assign(kCells, 0.0f);
    for (const ProfitMatrix& m : maps)
        for (int b = 1; b <= kMapSteps; ++b)
            for (int s = 1; s <= kMapSteps; ++s) map.Heatmap_Accumulated_Matrix[cellIndex(b, s)] += m(b, s);
    // The mean over the periods: their number, also for a single period.
    const float periods = static_cast<float>(std::max<std::size_t>(1, maps.size()));
    map.cellColours.resize(kCells);
    for (std::size_t i = 0; i < map.Heatmap_Accumulated_Matrix.size(); ++i) {
        float& a = map.Heatmap_Accumulated_Matrix[i];
        a = a / periods;
        map.cellColours[i] = accumulatedColour(a);
    }
    // Extremes are taken over the means after the division.
    const Extremes e = extremesOf([&](int b, int s) { return map.accumulated(b, s); });
    map.bestBuyStep = e.bestB;
    map.bestSellStep = e.bestS;
    map.bestBuyRow = e.bestRow;
    map.best = markAt(e.bestB, e.bestS);
    map.current = currentValueMark(newestValue);
    map.Label_Bestes_Ergebnis = QStringLiteral("=(%1,%2)").arg(e.bestB).arg(e.bestS);
    map.Label_Beste_Zeile_Spalte = QStringLiteral("=%1").arg(e.bestRow);
    map.Label_Last_Indikator_Value = newestText(newestValue);
    return map;
}

void Draw_Trading_Heatmap_Picture(charts::PixelSurface& surface, const TradingHeatmap& map) {
    surface.erase();
    // A default map with no cell colours paints no cells; only its marks are drawn.
    for (int b = 1; b <= kMapSteps && !map.cellColours.empty(); ++b)
        for (int s = 1; s <= kMapSteps; ++s) surface.setPixel(b, s, map.cellColours[cellIndex(b, s)]);
    drawMarks(surface, map.best, map.current);
}

void Draw_Accumulated_Heatmap_Picture(charts::PixelSurface& surface, const AccumulatedHeatmap& map) {
    surface.erase();
    for (int b = 1; b <= kMapSteps && !map.cellColours.empty(); ++b)
        for (int s = 1; s <= kMapSteps; ++s)
            if (const std::optional<Colour>& colour = map.cellColours[cellIndex(b, s)]) surface.setPixel(b, s, *colour);
    drawMarks(surface, map.best, map.current);
}

QString Trading_Map_Readout(const ProfitMatrix& results, double x, double y) {
    // The pointer position is rounded half to even. The text shows the rounded steps as they are,
    // while the matrix is read at steps clamped to -1..kMapSteps+2.
    const long long bx = platform::roundHalfEven(x);
    const long long sy = platform::roundHalfEven(y);
    const auto step = [](long long v) { return static_cast<int>(std::clamp<long long>(v, -1, kMapSteps + 2)); };
    return QStringLiteral("K=%1 VK=%2 ").arg(bx).arg(sy) +
           QString::fromStdString(platform::formatPatternSingle(results(step(bx), step(sy)), "##0.00")) +
           QStringLiteral("%");
}

TradingMapRun Accumulate_Trading_Maps(Optimierung_Berechnung& opt, std::string_view name, int lower, int upper,
                                      const BatchProgress& progress) {
    TradingMapRun run;
    Optimierung_Berechnung::PeriodGrids periods =
        opt.Optimize_Thresholds_Over_Periods(0, name, lower, upper, 0, kMapSteps, 0, kMapSteps, true, progress);
    run.outcome = periods.outcome;
    // A cancelled run returns no maps and default heatmaps.
    if (run.outcome.cancelled) return run;
    run.maps.reserve(periods.grids.size());
    for (std::size_t i = 0; i < periods.grids.size(); ++i) {
        PeriodGrid& grid = periods.grids[i];
        // Only when the outcome is known, the first grid without a newest value is reported as
        // period lower + i.
        if (run.outcome.known && !grid.grid.newestValue && !run.firstPeriodWithoutValue)
            run.firstPeriodWithoutValue = lower + static_cast<int>(i);
        // Each table is moved out of its grid rather than copied.
        run.maps.push_back(std::move(grid.table));
    }
    // The single map comes from the optimiser's current profit matrix, and the mean map from all
    // the collected tables.
    run.last = Trading_Heatmap(opt.Opt_Profit_Matrix, opt.Opt_Newest_Indicator_Value);
    run.accumulated = Accumulated_Heatmap(run.maps, opt.Opt_Newest_Indicator_Value);
    return run;
}

}  // namespace analyses
