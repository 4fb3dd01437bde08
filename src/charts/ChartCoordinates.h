#pragma once
// The coordinates every drawing on the price chart uses: day i (1 = the newest day) in
// pixel column W - i, so day 1 is the rightmost column and day W column 0; a price v in
// row H - (v - Close_Min) * H / Close_Range, so Close_Min lies on the bottom edge (row H)
// and Close_Min + Close_Range on the top edge. The volume and indicator panes use the same
// columns.
namespace charts {

// The row of a value on a pane of `height` rows whose bottom edge (row `height`, just
// below the last row shown) stands for `min` and whose top edge (row 0) for min + range.
// A range of 0 (every value of the window equal) has no such scale: its one value is
// drawn across the middle of the pane, a value one unit away from it a whole pane's
// height away; on the bottom edge it would lie below every row shown.
inline double rowInRange(double value, double min, double range, double height) {
    if (range == 0.0) return height / 2 - (value - min) * height;
    return height - (value - min) * height / range;
}

class PriceChartScale {
public:
    PriceChartScale(int width, int height, double closeMin, double closeRange)
        : W(width), H(height), closeMin_(closeMin), closeRange_(closeRange) {}

    int W;
    int H;

    double x(int day) const { return static_cast<double>(W) - day; }
    // A flat price window (every close equal, range 0) draws its closes across the middle.
    double y(double price) const { return rowInRange(price, closeMin_, closeRange_, H); }
    // The day shown in a pixel column.
    int dayAtColumn(int column) const { return W - column; }

private:
    double closeMin_;
    double closeRange_;
};

}  // namespace charts
