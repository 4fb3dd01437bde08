#pragma once
// The 3D view's surface: a table of values (the shared grid that the trading map and the
// chart's indicator ridges fill) drawn as a wire mesh in an oblique parallel projection,
// coloured by value bands, on a black picture. Row j runs from the back (0) to the front,
// column i from left to right; a higher value lifts its point.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "charts/PixelSurface.h"

namespace charts {

// 501 x 501 single-precision values, both indices 0..500.
inline constexpr int kSurface3DLast = 500;

class Surface3DGrid {
public:
    float operator()(int row, int column) const { return values_[index(row, column)]; }
    float& at(int row, int column) { return values_[index(row, column)]; }
    void clear() { std::fill(values_.begin(), values_.end(), 0.0f); }

private:
    static std::size_t index(int row, int column) {
        return static_cast<std::size_t>(row) * (kSurface3DLast + 1) + static_cast<std::size_t>(column);
    }
    std::vector<float> values_ =
        std::vector<float>(static_cast<std::size_t>(kSurface3DLast + 1) * (kSurface3DLast + 1));
};

// The view settings as the 3D window's text boxes and sliders hold them.
struct Surface3DView {
    double lastColumn = 100;   // X: columns 0..X
    double lastRow = 100;      // Y: rows 0..Y
    double rotation = 12;      // tenths: the sideways shift per row and column step
    double amplitude = 14;     // tenths of a pixel per unit of value
    double compression = 500;  // hundredths of a pixel between rows
    int shiftX = 0;
    int shiftY = 0;
};

// The screen points of rows 0..Y and columns 0..X after the hidden-line pass. X and Y are
// whole numbers within the grid, so nothing outside it is read.
struct Surface3DPoints {
    int lastColumn = 0;
    int lastRow = 0;
    std::vector<std::int16_t> x;
    std::vector<std::int16_t> y;
    std::int16_t px(int row, int column) const { return x[at(row, column)]; }
    std::int16_t py(int row, int column) const { return y[at(row, column)]; }
    std::size_t at(int row, int column) const {
        return static_cast<std::size_t>(row) * (lastColumn + 1) + static_cast<std::size_t>(column);
    }
};

// X and Y as drawn: rounded to whole numbers, 0..500.
int Surface_3D_Last_Index(double value);

// Projection: s = compression / 100, k = rotation / 10 * s, a = amplitude / 10 (single
// precision); px = floor(k (i - j) + shiftX), py = floor(shiftY + j s - a v), kept within
// the 16-bit range. Then the hidden-line pass from the front backwards raises a point to the
// height of the point straight in front of it when that one stands higher.
Surface3DPoints Project_3D_Surface(const Surface3DGrid& grid, const Surface3DView& view);

// The colour band of a value: 0 and 255 black; losses red, darker the larger; 0..30 yellow,
// 30..70 green, 70 and above blue, each darker towards its upper end.
Colour Surface_3D_Colour(float value);

// Clears the picture black and draws the mesh: lines from back to front in each cell's
// colour, the front line, the last column, and cross lines in the first columns only. The
// pen starts black at every drawing.
void Draw_3D_Surface(PixelSurface& picture, const Surface3DGrid& grid, const Surface3DView& view);

// The 3D window's layout for its width W and height H, the settings frame's height F and
// the picture's top, all in twips: the picture fills the window less a margin, the frame
// sits right below it, the two buttons either side of the middle.
struct View3DLayout {
    int pictureWidth = 0;
    int pictureHeight = 0;
    int frameTop = 0;
    int drawButtonLeft = 0;
    int closeButtonLeft = 0;
};
View3DLayout Layout_3D_Window(int width, int height, int frameHeight, int pictureTop, int innerWidth, int buttonWidth);

}  // namespace charts
