#pragma once
// The trading map: for one share, one indicator and one period, the result of every pair
// of buy level and sell level 0..99 as a 100 x 100 picture coloured relative to the best
// result, with the best pair and the indicator's newest value marked; and the accumulated
// map, the mean of the maps of a range of periods, which shows the pairs that stay good
// over many periods. The results come from the threshold optimiser's grid with both level
// ranges 0..100 (buy step b, sell step s = level + 1); this file computes the colours,
// marks and labels as data and draws them onto a picture surface (FRM_TRADING_MAP's
// Picture_HEATMAP, x = buy step, y = sell step).
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "analyses/Optimierung_Berechnung.h"
#include "analyses/OptimiserRecords.h"
#include "charts/PixelSurface.h"

class LanguageTexts;

namespace analyses {

// Buy and sell steps 1..100 of the map.
inline constexpr int kMapSteps = 100;
// The period slider's range and the accumulation's bounds (the indicator window's 2..50
// lies within it).
inline constexpr int kMapPeriodMinimum = 1;
inline constexpr int kMapPeriodMaximum = 100;

// The 50 names of Combo_Indikatoren, in their order; every one the optimiser computes.
const QStringList& Trading_Map_Indicator_Names();
// The names of Combo_Stocks from the file names of DATA/Kurse: each less its last four
// characters (".csv"), empty results left out.
QStringList Trading_Map_Share_Names(const QStringList& priceFileNames);
// Whether the number of a bound box is a period of the map: the period slider's range. The
// map has no period 0 (an indicator would run at period 1 under its name) and none beyond
// the slider's.
bool Is_Trading_Map_Period(double bound);
// The accumulation's bounds from the numbers of the two boxes: nothing when either is no
// period of the map or the lower is greater than the upper (no period to add up).
std::optional<std::pair<int, int>> Trading_Map_Period_Bounds(double lower, double upper);
// The refusal of a bound box's number that is no period the accumulation can use: "Die
// Periode im Feld "<box>" muss eine ganze Zahl von <lowest> bis <highest> sein."
QString Period_Outside_Range_Prompt(const LanguageTexts& texts, const QString& boxName, int lowest, int highest);

// A mark drawn on the map: a pixel and a circle around it.
struct MapMark {
    int x = 0;
    int y = 0;
    bool shown = false;  // false: outside the map's 1..100, not drawn
};

// One period's map (Draw_Trading_Heatmap's picture).
struct TradingHeatmap {
    // Heatmap_Color_Matrix: the colour value of cell (b, s), b, s = 1..100: 100 x the
    // result over the best rounded result, limited to -255..255 (1 everywhere when that
    // best is 0). Index 0 and beyond read 0.
    float colourValue(int b, int s) const;
    std::vector<float> Heatmap_Color_Matrix;  // (b - 1) * 100 + (s - 1)
    std::vector<charts::Colour> cellColours;  // likewise
    int minResult = 0;                        // the smallest and largest rounded result
    int maxResult = 0;
    int bestBuyStep = 1, bestSellStep = 1;  // the first cell of the largest rounded result
    int bestBuyRow = 0;                     // the buy step with the largest sum of rounded results
    MapMark best;
    MapMark current;                     // the newest indicator value on the diagonal (none: not shown)
    QString Label_Bestes_Ergebnis;       // "(b,s)"
    QString Label_Beste_Zeile_Spalte;    // "=b"
    QString Label_Last_Indikator_Value;  // "=" and the newest value "##0.00" ("=N/A" without one)
    QString Label_HEAT_BEREICH_01, Label_HEAT_BEREICH_02, Label_HEAT_BEREICH_03, Label_HEAT_BEREICH_04;
};
// newestValue: none on a share too short for the indicator (no mark, "N/A").
TradingHeatmap Trading_Heatmap(const ProfitMatrix& results, const std::optional<float>& newestValue);

// The map of several periods: the mean result of each cell.
struct AccumulatedHeatmap {
    float accumulated(int b, int s) const;
    std::vector<float> Heatmap_Accumulated_Matrix;           // (b - 1) * 100 + (s - 1)
    std::vector<std::optional<charts::Colour>> cellColours;  // empty: a mean of exactly 0, not drawn
    int bestBuyStep = 1, bestSellStep = 1;
    int bestBuyRow = 0;
    MapMark best;
    MapMark current;
    QString Label_Bestes_Ergebnis;       // "=(b,s)"
    QString Label_Beste_Zeile_Spalte;    // "=b"
    QString Label_Last_Indikator_Value;  // the newest value "##0.00" ("N/A" without one)
};
// The mean of the maps (divided by their number); the current value is the last map's.
AccumulatedHeatmap Accumulated_Heatmap(const std::vector<ProfitMatrix>& maps, const std::optional<float>& newestValue);

// Picture_HEATMAP: clears the surface and draws the cells, the best cell (a dark blue pixel
// and a blue circle of radius 5) and the current value (a black pixel and circle of radius 3).
void Draw_Trading_Heatmap_Picture(charts::PixelSurface& surface, const TradingHeatmap& map);
void Draw_Accumulated_Heatmap_Picture(charts::PixelSurface& surface, const AccumulatedHeatmap& map);

// The window caption while the mouse is over the map: "K=30 VK=70 12.34%" (the pointer's
// pixel, the result of buy step x and sell step y).
QString Trading_Map_Readout(const ProfitMatrix& results, double x, double y);

// "Akkumulieren": the maps of periods lower..upper on the worker pool, and their mean.
// The optimiser is left as the last period's map leaves it (Opt_Profit_Matrix and
// Opt_Newest_Indicator_Value among them).
struct TradingMapRun {
    CommandOutcome outcome;
    std::vector<ProfitMatrix> maps;  // maps[i]: period lower + i
    TradingHeatmap last;             // the single map of the upper period
    AccumulatedHeatmap accumulated;
    // The first period of the range the share is too short for (no day of the indicator
    // has a value): its map is empty, and a mean that counted it would be no mean of
    // results. None when every period had values (or the name is none the optimiser
    // computes).
    std::optional<int> firstPeriodWithoutValue;
};
TradingMapRun Accumulate_Trading_Maps(Optimierung_Berechnung& opt, std::string_view name, int lower, int upper,
                                      const BatchProgress& progress = {});

}  // namespace analyses
