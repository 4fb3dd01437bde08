#pragma once
// The coordinates every drawing on the price chart uses: day i (1 = the newest day) in
// pixel column W - i, so day 1 is the rightmost column and day W column 0; a price v in
// row H - (v - Close_Min) * H / Close_Range, so Close_Min lies on the bottom edge (row H)
// and Close_Min + Close_Range on the top edge. The volume and indicator panes use the same
// columns.
namespace charts {

class PriceChartScale {
public:
    // A flat price window (range 0) is drawn as if the range were 1, so a share whose
    // closes are all equal shows a line at the bottom instead of failing.
    PriceChartScale(int width, int height, double closeMin, double closeRange)
        : W(width), H(height), closeMin_(closeMin), closeRange_(closeRange == 0.0 ? 1.0 : closeRange) {}

    int W;
    int H;

    double x(int day) const { return static_cast<double>(W) - day; }
    double y(double price) const { return H - (price - closeMin_) * H / closeRange_; }
    // The day shown in a pixel column.
    int dayAtColumn(int column) const { return W - column; }

    double closeMin() const { return closeMin_; }
    double closeRange() const { return closeRange_; }

private:
    double closeMin_;
    double closeRange_;
};

}  // namespace charts
