/*
 * Draws the volume pane from statistics computed elsewhere, one pixel column per day from the
 * right edge leftwards, and returns the caption for the maximum. Each column first gets the
 * average line. Its pixels are then read back and retinted, so the yellow band shows through the
 * column's tint.
 */
#include "charts/VolumePane.h"

#include "charts/ChartCoordinates.h"
#include "platform/NumberText.h"

namespace charts {

QString Draw_Volume_Chart(PixelSurface& s, const VolumeStatistics& v, const PriceSeries& prices) {
    s.erase();
    const int wv = s.ScaleWidth();
    const int hv = s.ScaleHeight();
    // Without a positive maximum or a series, the pane is only erased.
    if (v.Volume_Max > 0 && v.Volume_Smooth_Series) {
        for (int i = 1; i <= wv && i < kMaxDays; ++i) {
            // Day 1 sits at column wv - 1, and day i sits i columns in from the right edge.
            const int x = wv - i;
            s.line(x, hv - v.Volume_Avg * hv / v.Volume_Max, x, hv, RGB(255, 255, 128));
            // Every volume of the window equal (range 0): the columns reach half-way up.
            double top = rowInRange(v.Volume_Smooth_Series[i], v.Volume_Min, v.Volume_Range, hv);
            if (top < 0) top = 0;
            // Compares the close of day i with the close of day i + 1.
            const bool rising = prices.Close_Series[i] > prices.Close_Series[i + 1];
            PixelSurface::ColumnPixels pixels = s.column(x);
            forEachRowDown(top, hv, [&](double y, int row) {
                const Colour p = pixels.pixel(row);
                const double r = Red(p), g = Green(p), b = Blue(p);
                // A rising day keeps green and thirds red and blue; a falling day keeps red.
                // Adding y / 2 to each channel lightens the pixel as y grows.
                pixels.setPixel(row, rising ? tintedColour(r / 3 + y / 2, g + y / 2, b / 3 + y / 2)
                                            : tintedColour(r + y / 2, g / 3 + y / 2, b / 3 + y / 2));
            });
        }
    }
    if (v.Volume_Max == 0) return QStringLiteral("0");
    const QString text = QString::fromStdString(platform::numberToText(v.Volume_Max));
    // The maximum in thousands: the last three digits cut off; below a thousand, 0.
    return text.size() > 3 ? text.left(text.size() - 3) : QStringLiteral("0");
}

}  // namespace charts
