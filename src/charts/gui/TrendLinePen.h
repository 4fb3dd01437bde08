#pragma once
// The trend lines a pane's left-button drag draws into its line slots Line_Trend(0..15):
// a press starts a line in the next slot, the drag moves its free end and colours it by its
// direction, every release raises the pane's count. The count lives with the share display,
// which resets it with every full redraw.
#include <array>

class OverlayLine;

class TrendLinePen {
public:
    explicit TrendLinePen(std::array<OverlayLine*, 16>& lines) : lines_(lines) {}

    // A left press at (x, y): shows the line of slot `count` with both ends there. False
    // when the pane has no line left (the caller shows the message); then no line moves
    // until the next press.
    bool start(int count, double x, double y);
    // The left button held: the free end of the line this press started follows.
    void drag(double x, double y);
    // Any button released: the count after the release.
    int release(int count);

private:
    std::array<OverlayLine*, 16>& lines_;
    OverlayLine* drawing_ = nullptr;
};
