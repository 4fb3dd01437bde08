#include "charts/gui/TrendLinePen.h"

#include "charts/DateMarkers.h"
#include "charts/gui/PictureBox.h"

bool TrendLinePen::start(int count, double x, double y) {
    drawing_ = nullptr;
    if (count < 0 || count >= charts::kMaxTrendLines) return false;
    // The line keeps the colour of its last use until it is dragged.
    drawing_ = lines_[static_cast<std::size_t>(count)];
    drawing_->setPoints(x, y, x, y);
    drawing_->show();
    return true;
}

void TrendLinePen::drag(double x, double y) {
    // Only the line this press started: a press refused for want of slots moves none.
    if (!drawing_) return;
    drawing_->setBorderColor(charts::Trend_Line_Colour(drawing_->X1(), drawing_->Y1(), x, y));
    drawing_->setPoints(drawing_->X1(), drawing_->Y1(), x, y);
}

int TrendLinePen::release(int count) {
    drawing_ = nullptr;
    return charts::Next_Trendline_Count(count);
}
