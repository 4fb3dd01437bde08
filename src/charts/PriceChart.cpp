/*
 * Draws the price chart day by day, newest at the right. Each loaded day i up to the surface width
 * gets its type's mark in column W - i. Every type except 2 then joins that close to the older
 * day's close one pixel to the left.
 */
#include "charts/PriceChart.h"

#include <algorithm>

namespace charts {

void Draw_Price_Chart(PixelSurface& s, const PriceSeries& prices, double closeMin, double closeRange,
                      const QString& symbol, int chartType) {
    const int W = s.ScaleWidth();
    const int H = s.ScaleHeight();
    if (W < 3 || chartType < 1 || chartType > 5) return;
    const PriceChartScale scale(W, H, closeMin, closeRange);
    const bool isIndex = symbol.startsWith(u'^');
    const Colour lineColour = isIndex ? RGB(192, 0, 0) : RGB(0, 0, 192);
    const DoubleSeries& close = prices.Close_Series;
    // Days beyond the engine's capacity kMaxDays are never read, whatever Days_Loaded says.
    const int loaded = std::min(prices.Days_Loaded, kMaxDays);
    const int last = std::min(W, loaded);

    for (int i = 1; i <= last; ++i) {
        const double x = scale.x(i);
        const int column = W - i;
        const double c = close[i];
        const bool hasNext = i + 1 <= loaded;
        switch (chartType) {
        case 2: {
            const Colour bar = c > prices.Open_Series[i] ? RGB(0, 192, 0) : RGB(192, 0, 0);
            s.line(x, scale.y(prices.Low_Series[i]), x, scale.y(prices.High_Series[i]), bar);
            // The close and open ticks each cover a single pixel, since a line leaves out its end.
            s.line(x, scale.y(c), x + 1, scale.y(c), RGB(255, 255, 0));
            const double open = scale.y(prices.Open_Series[i]);
            s.line(x, open, x + 1, open, RGB(0, 0, 255));
            break;
        }
        case 3: {
            PixelSurface::ColumnPixels pixels = s.column(column);
            // Fills from the close down to the bottom edge, starting no higher than row 0. The
            // unrounded row v grows downward, so the tint brightens towards the bottom.
            forEachRowDown(std::max(scale.y(c), 0.0), H, [&](double v, int row) {
                const Colour p = pixels.pixel(row);
                const double r = Red(p), g = Green(p), b = Blue(p);
                pixels.setPixel(row, isIndex ? tintedColour(r + v / 2 + 10, g / 2 + v / 2, b / 2 + v / 2)
                                             : tintedColour(r / 2 + v / 2, g / 2 + v / 2, b + v / 2 + 10));
            });
            break;
        }
        case 4:
            s.line(x, scale.y(prices.Low_Series[i]), x, scale.y(prices.High_Series[i]), RGB(0, 128, 0));
            break;
        case 5: {
            if (!hasNext) break;  // the day's change needs the day before
            PixelSurface::ColumnPixels pixels = s.column(column);
            const double previous = close[i + 1];
            // Green for a rise, blue for an unchanged close, red for a fall. Rising and falling
            // keep half the pixel's blue, so 200 becomes 100.
            forEachRowDown(scale.y(c), H, [&](double, int row) {
                const int blueHalf = Blue(pixels.pixel(row)) / 2;
                pixels.setPixel(row, c > previous    ? RGB(0, 192, blueHalf)
                                     : c == previous ? RGB(0, 0, 192)
                                                     : RGB(192, 0, blueHalf));
            });
            break;
        }
        default:
            break;
        }
        if (chartType != 2 && hasNext) s.line(x, scale.y(c), x - 1, scale.y(close[i + 1]), lineColour);
    }
}

}  // namespace charts
