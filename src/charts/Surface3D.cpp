/*
 * Turns the shared value grid into screen points and draws them as a coloured wire mesh, and works
 * out the 3D window's layout. Project_3D_Surface reads the view settings, projects every grid
 * point, then lifts the points that are hidden. Draw_3D_Surface calls it once per drawing and
 * joins the points with lines coloured by Surface_3D_Colour. The points sit in two flat arrays
 * indexed through Surface3DPoints::at, so every row and column used must stay within lastRow and
 * lastColumn.
 */
#include "charts/Surface3D.h"

#include <cmath>

#include "platform/NumberText.h"

namespace charts {

namespace {

// Floors first, then clamps to the int16 range before the cast, so 40000.7 becomes 32767 instead
// of wrapping.
std::int16_t screenCoordinate(float value) {
    const double v = std::floor(static_cast<double>(value));
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

int rounded(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

}  // namespace

// Clamps the rounded value to 0..kSurface3DLast, so -3 gives 0 and 700 gives 500, and the grid is
// never read beyond its edge.
int Surface_3D_Last_Index(double value) {
    return static_cast<int>(std::clamp<long long>(platform::roundHalfEven(value), 0, kSurface3DLast));
}

Surface3DPoints Project_3D_Surface(const Surface3DGrid& grid, const Surface3DView& view) {
    Surface3DPoints p;
    p.lastColumn = Surface_3D_Last_Index(view.lastColumn);
    p.lastRow = Surface_3D_Last_Index(view.lastRow);
    // With the default 100 by 100 view this is 101 * 101 = 10201 points.
    const std::size_t count = static_cast<std::size_t>(p.lastRow + 1) * (p.lastColumn + 1);
    p.x.resize(count);
    p.y.resize(count);

    // With the defaults, s = 500 / 100 = 5, k = 12 / 10 * 5 = 6 and a = 14 / 10 = 1.4. Point j =
    // 2, i = 5 with value 10 and no shift lands at x = floor(6 * 3) = 18 and y = floor(2 * 5 - 1.4
    // * 10) = -4.
    const float s = static_cast<float>(view.compression) / 100.0f;
    const float k = static_cast<float>(view.rotation) / 10.0f * s;
    const float a = static_cast<float>(view.amplitude) / 10.0f;
    const float shiftX = static_cast<float>(view.shiftX), shiftY = static_cast<float>(view.shiftY);
    for (int j = 0; j <= p.lastRow; ++j)
        for (int i = 0; i <= p.lastColumn; ++i) {
            p.x[p.at(j, i)] = screenCoordinate(k * static_cast<float>(i - j) + shiftX);
            p.y[p.at(j, i)] = screenCoordinate(shiftY + static_cast<float>(j) * s - a * grid(j, i));
        }

    // The point straight behind a higher one is raised to its height, from the front backwards.
    for (int i = p.lastColumn; i >= 1; --i)
        for (int j = p.lastRow; j >= 1; --j)
            if (p.py(j, i) < p.py(j - 1, i - 1)) p.y[p.at(j - 1, i - 1)] = p.py(j, i);
    // Points (j, i) and (j - 1, i - 1) share i - j and so the same screen x. Screen y grows
    // downwards, so a smaller y is higher. Because the pass runs from the front, a point that was
    // raised is then compared with the one behind it, and a ridge lifts everything along its
    // diagonal.
    return p;
}

Colour Surface_3D_Colour(float value) {
    const double v = value;
    // 0 and 255 are checked first, so 255 is black even though it would otherwise fall into the
    // blue band.
    if (v == 0 || v == 255) return RGB(0, 0, 0);
    if (v < 0) {
        // A loss of -100 gives red 155; anything below -254 is held at 255, which gives red 0.
        const double d = std::fabs(v) > 254 ? 255 : std::fabs(v);
        return tintedColour(255 - d, 0, 0);
    }
    // 10 gives 205, 205, 0; 50 gives green 155; 100 gives blue 155, and values above 255 give blue
    // 0. Fractions between 0 and 30 count as yellow.
    if (v < 30) return tintedColour(255 - 5 * v, 255 - 5 * v, 0);
    if (v < 70) return tintedColour(0, 255 - 2 * v, 0);
    const double d = v > 255 ? 255 : v;
    return tintedColour(0, 0, 255 - d);
}

void Draw_3D_Surface(PixelSurface& picture, const Surface3DGrid& grid, const Surface3DView& view) {
    picture.setBackColor(RGB(0, 0, 0));
    const Surface3DPoints p = Project_3D_Surface(grid, view);
    const int X = p.lastColumn, Y = p.lastRow;
    const auto segment = [&](int j1, int i1, int j2, int i2, Colour colour) {
        picture.line(p.px(j1, i1), p.py(j1, i1), p.px(j2, i2), p.py(j2, i2), colour);
    };
    // The pen carries over from cell to cell, so each cross line takes the colour of the value
    // drawn just before it, and the very first one is black.
    Colour pen = RGB(0, 0, 0);
    // With X = 100, cross lines appear for i = 0..2 only; with X = 10 they appear in every column.
    // With X = 0 nothing is drawn. With Y = 0 only the front lines are drawn, in black.
    for (int i = 0; i <= X - 1; ++i) {
        for (int j = 0; j <= Y - 1; ++j) {
            // Cross lines only in the first columns (i below 300 / X).
            if (static_cast<double>(i) * X / 10 < 30) segment(j, i, j, i + 1, pen);
            pen = Surface_3D_Colour(grid(j, i));
            segment(j, i, j + 1, i, pen);
            // The last column's line is drawn again for every i, so the colour from i = X - 1 is
            // the one that stays.
            segment(j, X, j + 1, X, pen);
        }
        // The front line uses the pen of the cell in row Y - 1 of this column.
        segment(Y, i, Y, i + 1, pen);
    }
}

View3DLayout Layout_3D_Window(int width, int height, int frameHeight, int pictureTop, int innerWidth, int buttonWidth) {
    View3DLayout l;
    l.pictureWidth = width - 800;
    l.pictureHeight = height - frameHeight - 1000;
    l.frameTop = pictureTop + l.pictureHeight + 100;
    // With innerWidth 6000 and buttonWidth 1200 this gives 2250 and 3750, so the draw button ends
    // at 3450 and a 300 gap is left before the close button.
    l.drawButtonLeft = rounded(innerWidth / 2.0 - buttonWidth / 2.0 - 150);
    l.closeButtonLeft = rounded(innerWidth / 2.0 + buttonWidth / 2.0 + 150);
    return l;
}

}  // namespace charts
