#pragma once
// The fundamental stage: four key figures of the share's fundamentals file
// (DATA/FUNDAMENTAL/<SYMBOL>.csv) compared with bounds: market capitalisation, EPS, KGV and
// EBITDA. Each comparison is strict ("<" or "kleiner": smaller than the bound; ">" or
// "größer": greater); any other comparison text lets no share pass. A figure that is
// missing (no file, empty, "N/A" or no number) fails every comparison.
#include <QString>
#include <array>
#include <optional>

#include "screener/FilterSettings.h"

namespace screener {

// A key figure as a number: the quote service writes market capitalisation and EBITDA with
// a unit letter ("12.3B", "450.2M"; K, M, B and T are thousand, million, thousand million
// and million million), the others plain. nullopt for an empty text, "N/A", a text that
// does not begin with a number or one that ends in anything but a unit letter.
std::optional<double> Scaled_Figure(const QString& text);

enum class Comparison { Less, Greater, None };
Comparison Comparison_Of(const QString& text);

struct FigureTest {
    bool on = false;
    Comparison comparison = Comparison::None;
    double bound = 0;  // scaled by its unit letter, as the share's figure is
};
// Whether the share's figure (its text in the file) passes the test.
bool Figure_Passes(const FigureTest& test, const QString& figure);

// The figures of the file that the stage compares, as texts.
struct KeyFigures {
    QString capitalisation, eps, kgv, ebitda;
};

// In the order of the stage: market capitalisation, EPS, KGV, EBITDA.
struct FundamentalPlan {
    std::array<FigureTest, 4> tests;
    bool any() const { return tests[0].on || tests[1].on || tests[2].on || tests[3].on; }
};
FundamentalPlan Fundamental_Plan(const FilterSettings& settings);
// The figure of the test at that position.
const QString& Figure_Of(const KeyFigures& figures, int test);

}  // namespace screener
