#pragma once
// What the equity chart window shows of a backtest: one row per closed trade (the capital
// after it and its result, both rounded to whole currency units, halves to even), and the
// window's layout in twips.
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace tradingsystems {

struct BacktestResult;

struct EquityChartRow {
    QString label;     // "Trade 1", "Trade 2" ...
    long long equity;  // HS_Equity_Series(i)
    long long result;  // HS_Trade_Result_Series(i)
};
// Trades 1..HS_Sell_Count in the order they were closed; a position still open is none.
std::vector<EquityChartRow> Equity_Chart_Rows(const BacktestResult& backtest);

// The two charts' places for an inner size of the window (twips): the upper chart at
// 90, 90 with W − 200 × (3H/4 − 1000), the lower at 90, 3H/4 with W − 200 × (H/4 − 1000).
// A place with a negative width or height cannot be taken (nullopt): that chart stays
// where it was. The button goes 300 twips below the lower chart, centred.
// Given the least size the lower chart can be drawn at (twips; an empty size for none), a
// lower chart that would be lower than that takes its least height, reaching up into the
// gap between the charts (down to the 90 twips the upper chart has above it) and then into
// the upper chart: its bottom (1000 twips above the window's), and the button below it,
// stay where they were.
struct EquityChartLayout {
    std::optional<QRect> upper;
    std::optional<QRect> lower;
};
EquityChartLayout Equity_Chart_Layout(int innerWidthTwips, int innerHeightTwips, const QSize& lowerLeast = QSize());
// The least inner size of the window (twips) at which that layout gives each chart at least
// its least size and the button (its width in twips; its height fits the 700 twips below
// the lower chart) lies inside: the window's minimum.
QSize Equity_Chart_Least_Size(const QSize& upperLeast, const QSize& lowerLeast, int buttonWidth);

}  // namespace tradingsystems
