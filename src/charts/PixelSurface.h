#pragma once
// A drawing surface of exact pixel size: what the program's picture boxes are. Drawing goes
// into the image at once (nothing waits for a repaint), so a picture saved or a pixel read
// right after drawing holds what was drawn. Colours are the program's colour numbers
// (red + 256 * green + 65536 * blue).
#include <QImage>
#include <cmath>
#include <cstdint>

#include "platform/NumberText.h"

namespace charts {

using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}
constexpr int Red(Colour c) { return static_cast<int>(c & 0xff); }
constexpr int Green(Colour c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int Blue(Colour c) { return static_cast<int>((c >> 16) & 0xff); }

// A colour component computed with fractions: rounded halves to even, limited to 0..255.
int colourComponent(double value);
// RGB from components computed with fractions, each by colourComponent.
Colour tintedColour(double red, double green, double blue);

// A colour number read from a setting (any number; only its low 24 bits are a colour).
Colour colourFromNumber(double number);

// The rows of a fill down a column: calls visit(v, row) for v = from, from + 1, ... while
// v <= bottom, row being v rounded halves to even. The loop compares with the unrounded v;
// the rows above a surface (v below -0.5, a negative row) are skipped without walking them.
template <class Visit>
void forEachRowDown(double from, double bottom, Visit visit) {
    if (!(from <= bottom)) return;
    if (from < -0.5) from += std::ceil(-0.5 - from);
    for (double v = from; v <= bottom; v += 1.0) visit(v, static_cast<int>(platform::roundHalfEven(v)));
}

class PixelSurface {
public:
    PixelSurface() = default;
    PixelSurface(int width, int height);

    int ScaleWidth() const { return image_.width(); }
    int ScaleHeight() const { return image_.height(); }

    // A new size keeps the drawing at the top left; new area shows the erased state.
    void resize(int width, int height);

    // Setting the background colour erases the drawing, as the picture boxes do.
    void setBackColor(Colour colour);
    Colour backColor() const { return backColor_; }
    // A background picture, drawn at the top left of every erased surface; a null image
    // takes it away. Neither call erases the drawing.
    void setBackgroundPicture(const QImage& picture);

    // The erased state: background colour, then the background picture.
    void erase();

    // A pixel outside the surface reads black; a write outside has no effect.
    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour colour);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < image_.width() && y < image_.height(); }

    // One pixel wide, solid. Both ends are rounded halves to even and the last pixel is
    // not painted, so joined segments paint each joint once and a segment of length 0
    // paints nothing.
    void line(double x1, double y1, double x2, double y2, Colour colour);
    // The box between two corners, both included.
    void fillBox(int x1, int y1, int x2, int y2, Colour colour);
    // A circle outline one pixel wide around a whole-pixel centre (midpoint rule), clipped
    // by the surface.
    void circle(int cx, int cy, int radius, Colour colour);

    const QImage& image() const { return image_; }

    // The pixels of one column, for fills that read and rewrite many pixels of a column
    // one by one. A row outside the surface (every row of a column outside it) reads black
    // and takes no write, as pixel and setPixel do. Valid until the surface is next resized,
    // erased or drawn on.
    class ColumnPixels {
    public:
        bool contains(int y) const { return top_ && y >= 0 && y < height_; }
        Colour pixel(int y) const {
            if (!contains(y)) return 0;
            const QRgb p = *at(y);
            return RGB(qRed(p), qGreen(p), qBlue(p));
        }
        void setPixel(int y, Colour c) {
            if (contains(y)) *at(y) = qRgb(Red(c), Green(c), Blue(c));
        }

    private:
        friend class PixelSurface;
        QRgb* at(int y) const { return reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(top_) + y * stride_); }
        QRgb* top_ = nullptr;
        qsizetype stride_ = 0;
        int height_ = 0;
    };
    ColumnPixels column(int x);

private:
    QImage image_;
    QImage picture_;
    Colour backColor_ = RGB(255, 255, 255);
};

}  // namespace charts
