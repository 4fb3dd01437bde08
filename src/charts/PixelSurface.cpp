/*
 * Backs each chart picture with a 32-bit QImage and draws straight into its pixels, converting
 * between Colour and QRgb at every read or write. Lines step along their longer axis and round the
 * shorter one per step. Circles follow the midpoint rule, and boxes fill clipped row spans.
 * Erasing fills with the back colour and then paints the background picture; resize and
 * setBackColor both go through it.
 */
#include "charts/PixelSurface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/NumberText.h"

namespace charts {
namespace {

// QRgb holds red high and blue low, the reverse of Colour, so every pixel access goes through
// these two.
QRgb toRgb(Colour c) { return qRgb(Red(c), Green(c), Blue(c)); }
Colour fromRgb(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

// Coordinates far beyond any surface (a price of 0 on a narrow scale) are held at a
// distance no surface reaches, which keeps the line arithmetic within 64 bits.
long long roundedCoordinate(double value) {
    // 2^28 pixels. With both ends held within ±2^28, the product 2·k·minorDelta in line stays at
    // or below 2^59.
    constexpr double kFar = 1 << 28;
    if (std::isnan(value)) return 0;
    return platform::roundHalfEven(std::clamp(value, -kFar, kFar));
}

}  // namespace

int colourComponent(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= 255.0) return 255;
    return static_cast<int>(platform::roundHalfEven(value));
}

Colour tintedColour(double red, double green, double blue) {
    return RGB(colourComponent(red), colourComponent(green), colourComponent(blue));
}

Colour colourFromNumber(double number) {
    // Infinities and NaN give black. Otherwise the number is held to 0..16777215 (24 bits) and
    // rounded, so 300.5 gives 300 and -7 gives 0.
    if (!std::isfinite(number)) return 0;
    const long long whole = platform::roundHalfEven(std::clamp(number, 0.0, 16777215.0));
    return static_cast<Colour>(whole);
}

PixelSurface::PixelSurface(int width, int height) { resize(width, height); }

void PixelSurface::resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == image_.width() && height == image_.height() && !image_.isNull()) return;
    QImage old = image_;
    image_ = QImage(width, height, QImage::Format_RGB32);
    // Erasing first gives the new area the back colour and picture. The old drawing is laid over
    // it at the top left, cut off beyond a smaller size.
    erase();
    if (!old.isNull() && width > 0 && height > 0) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, old);
    }
}

void PixelSurface::setBackColor(Colour colour) {
    backColor_ = colour;
    erase();
}

void PixelSurface::setBackgroundPicture(const QImage& picture) {
    picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

void PixelSurface::erase() {
    if (image_.isNull()) return;
    image_.fill(toRgb(backColor_));
    // The picture keeps its own size, so a smaller picture leaves the back colour around it.
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    }
}

Colour PixelSurface::pixel(int x, int y) const {
    if (!contains(x, y)) return 0;
    return fromRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void PixelSurface::setPixel(int x, int y, Colour colour) {
    if (!contains(x, y)) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = toRgb(colour);
}

PixelSurface::ColumnPixels PixelSurface::column(int x) {
    ColumnPixels c;
    // Off the surface or on an empty image, the handle has a null top: reads give black and writes
    // are ignored.
    if (x < 0 || x >= image_.width() || image_.height() == 0) return c;
    c.top_ = reinterpret_cast<QRgb*>(image_.bits()) + x;
    c.stride_ = image_.bytesPerLine();
    c.height_ = image_.height();
    return c;
}

void PixelSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    const long long x0 = roundedCoordinate(x1);
    const long long y0 = roundedCoordinate(y1);
    const long long dx = roundedCoordinate(x2) - x0;
    const long long dy = roundedCoordinate(y2) - y0;
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    const long long steps = std::max(adx, ady);  // pixels painted: the end is left out
    if (steps == 0) return;
    const QRgb rgb = toRgb(colour);
    const bool xMajor = adx >= ady;
    const long long major0 = xMajor ? x0 : y0;
    const long long minor0 = xMajor ? y0 : x0;
    const long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long minorDelta = xMajor ? ady : adx;
    const long long majorLimit = xMajor ? image_.width() : image_.height();
    const long long minorLimit = xMajor ? image_.height() : image_.width();
    // Only the steps whose major coordinate lies on the surface are walked, so a segment
    // reaching far beyond the surface costs no more than one across it.
    long long first = 0, last = steps - 1;
    // Clips k to the steps whose major coordinate lies in 0..limit-1. Starting at -5 on a 10-pixel
    // axis with 20 steps going right, k runs 5..14 and paints 0..9.
    if (majorStep > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorLimit - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorLimit - 1));
        last = std::min(last, major0);
    }
    for (long long k = first; k <= last; ++k) {
        const long long major = major0 + majorStep * k;
        // The minor offset is k·minorDelta/steps, rounded with halves upward in integers. From
        // (0,0) to (3,1) it gives 0, 0, 1 for k = 0, 1, 2.
        const long long minor = minor0 + minorStep * ((2 * k * minorDelta + steps) / (2 * steps));
        if (minor < 0 || minor >= minorLimit) continue;
        const int px = static_cast<int>(xMajor ? major : minor);
        const int py = static_cast<int>(xMajor ? minor : major);
        reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = rgb;
    }
}

void PixelSurface::circle(int cx, int cy, int radius, Colour colour) {
    if (radius < 0) return;
    // Each octant's point mirrored into the other seven.
    const auto plot8 = [&](int dx, int dy) {
        for (const auto& [px, py] : {std::pair{dx, dy}, {dy, dx}, {-dy, dx}, {-dx, dy}, {-dx, -dy}, {-dy, -dx},
                                     {dy, -dx}, {dx, -dy}})
            setPixel(cx + px, cy + py, colour);
    };
    // d is the midpoint decision term: while it is negative y stays, otherwise y steps in by one.
    // Radius 0 plots only the centre pixel.
    int x = 0, y = radius, d = 1 - radius;
    while (x <= y) {
        plot8(x, y);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

void PixelSurface::fillBox(int x1, int y1, int x2, int y2, Colour colour) {
    // Corners may come in any order, and the box is clipped to the surface before its row spans
    // are filled.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), image_.width() - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), image_.height() - 1);
    const QRgb rgb = toRgb(colour);
    for (int y = top; y <= bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + left, row + right + 1, rgb);
    }
}

}  // namespace charts
