/*
 * Draws the small pictures of the analyses windows with QPainter rather than loading image files,
 * each function returning a fresh QPixmap of fixed size. The helpers blank() and star() are shared
 * by several pictures, and the world map projects the continent outlines from kContinents onto the
 * pixmap's size. Most pictures start transparent so the window behind shows through; the band
 * gradient and the flags paint every pixel themselves.
 */
#include "analyses/gui/AnalysisPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "analyses/gui/AnalysisWidgets.h"

namespace analysesgui {
namespace {

// Filled transparent because a new QPixmap's content is undefined, and the pictures paint only
// part of their area.
QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Ten corners alternating between the outer and inner radius, 36 degrees apart. Starting at -90
// degrees puts the first outer point straight above the centre, since y grows downwards; e.g. i =
// 0 gives centre + (0, -outer).
QPolygonF star(QPointF centre, double outer, double inner) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        points << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return points;
}

// A continent as longitude/latitude corners, drawn on a map of the whole earth.
using Outline = std::initializer_list<std::pair<double, double>>;

// Each outline is closed by drawPolygon, so the last corner need not repeat the first.
const Outline kContinents[] = {
    // North America
    {{-168, 65}, {-140, 70}, {-95, 72},  {-80, 64},  {-62, 58},  {-55, 50}, {-70, 43}, {-76, 35},
     {-81, 25},  {-97, 26},  {-97, 18},  {-88, 15},  {-83, 9},   {-78, 8},  {-92, 15}, {-105, 20},
     {-117, 32}, {-124, 40}, {-125, 49}, {-135, 58}, {-150, 60}, {-165, 60}},
    // Greenland
    {{-50, 60}, {-42, 60}, {-20, 70}, {-20, 80}, {-45, 83}, {-70, 78}, {-55, 68}},
    // South America
    {{-78, 8},
     {-72, 12},
     {-60, 10},
     {-50, 0},
     {-35, -5},
     {-39, -15},
     {-48, -26},
     {-58, -35},
     {-65, -42},
     {-68, -55},
     {-75, -50},
     {-72, -35},
     {-71, -18},
     {-81, -5},
     {-80, 1}},
    // Europe and Asia
    {{-10, 36}, {-9, 43},  {-2, 44},  {-5, 48},  {2, 51},   {8, 54},   {10, 58},  {5, 62},   {15, 69},  {28, 71},
     {40, 67},  {60, 69},  {80, 73},  {100, 77}, {130, 72}, {160, 70}, {180, 66}, {178, 62}, {160, 60}, {140, 55},
     {135, 43}, {121, 40}, {122, 30}, {110, 20}, {106, 10}, {100, 13}, {98, 8},   {92, 20},  {80, 15},  {77, 8},
     {72, 20},  {66, 25},  {57, 25},  {50, 30},  {56, 24},  {59, 22},  {52, 16},  {44, 12},  {35, 28},  {33, 31},
     {36, 36},  {28, 37},  {26, 40},  {22, 37},  {15, 38},  {12, 44},  {8, 44},   {3, 43},   {-2, 37}},
    // Africa
    {{-17, 15}, {-17, 21}, {-10, 30}, {-6, 36},  {10, 37},  {20, 32},  {32, 31}, {34, 28}, {43, 12}, {51, 12},
     {40, -3},  {40, -15}, {35, -25}, {27, -34}, {18, -34}, {12, -17}, {13, -6}, {9, 4},   {-8, 5},  {-15, 11}},
    // Australia
    {{114, -22},
     {122, -18},
     {130, -12},
     {137, -12},
     {142, -11},
     {146, -19},
     {153, -26},
     {150, -37},
     {140, -38},
     {131, -31},
     {115, -34}},
    // Japan
    {{130, 31}, {135, 34}, {140, 36}, {142, 40}, {141, 45}, {145, 44}, {140, 42}, {136, 36}, {131, 34}},
    // Great Britain
    {{-5, 50}, {1, 51}, {0, 53}, {-3, 56}, {-5, 58}, {-6, 56}, {-3, 54}},
    // Antarctica
    {{-180, -78}, {180, -78}, {180, -90}, {-180, -90}},
};

}  // namespace

QPixmap starsPicture(int stars) {
    QPixmap pixmap = blank(70, 16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 110, 0), 0.8));
    painter.setBrush(QColor(255, 200, 0));
    // The count is clamped to 0..5, so 7 draws five stars and a negative count draws none. Star
    // centres fall at x = 7, 21, 35, 49, 63; with outer radius 6.8 the last reaches 69.8, inside
    // the 70-pixel width.
    for (int i = 0; i < std::clamp(stars, 0, 5); ++i) painter.drawPolygon(star(QPointF(7 + 14 * i, 8.5), 6.8, 2.9));
    return pixmap;
}

QPixmap signalPicture(analyses::OptimiserSignal signal) {
    using analyses::OptimiserSignal;
    QPixmap pixmap = blank(72, 20);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Any signal other than Buy or Sell is drawn yellow with the hold text.
    const QColor colour = signal == OptimiserSignal::Buy    ? QColor(0, 160, 0)
                          : signal == OptimiserSignal::Sell ? QColor(200, 0, 0)
                                                            : QColor(220, 170, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Offset by half a pixel so the antialiased 71 x 19 box fits inside the 72 x 20 pixmap.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 71, 19), 4, 4);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    const QString text = signal == OptimiserSignal::Buy    ? QStringLiteral("KAUFEN")
                         : signal == OptimiserSignal::Sell ? QStringLiteral("VERKAUFEN")
                                                           : QStringLiteral("HALTEN");
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

QPixmap historyPicture() {
    QPixmap pixmap = blank(18, 14);
    QPainter painter(&pixmap);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::white);
    // A pen-drawn 17 x 13 rectangle covers pixels 0..17 by 0..13, the whole 18 x 14 picture.
    painter.drawRect(0, 0, 17, 13);
    painter.fillRect(1, 1, 16, 3, QColor(0, 70, 150));
    // Row lines at y = 6, 9 and 12, below the dark header bar on rows 1..3.
    for (int y = 6; y < 13; y += 3) painter.drawLine(2, y, 15, y);
    painter.drawLine(7, 4, 7, 12);
    return pixmap;
}

QPixmap bandGradientPicture() {
    // Not blank(): the gradient covers every pixel.
    QPixmap pixmap(20, 100);
    QPainter painter(&pixmap);
    // The gradient runs over the pixmap's full 100-pixel height, so its stops at 0, 0.5 and 1 land
    // at the top, middle and bottom.
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0.0, QColor(0, 200, 0));
    gradient.setColorAt(0.5, QColor(255, 255, 0));
    gradient.setColorAt(1.0, QColor(220, 0, 0));
    painter.fillRect(pixmap.rect(), gradient);
    return pixmap;
}

QPixmap sellAxisPicture(const QString& title) {
    QPixmap pixmap = blank(16, 105);
    QPainter painter(&pixmap);
    // After rotating by -90 degrees the text's baseline runs upwards along x = 12 from y = 80, its
    // glyphs extend left towards x = 0 and its descenders right towards the 16-pixel edge.
    painter.translate(12, 80);
    painter.rotate(-90);
    painter.drawText(0, 0, title);
    return pixmap;
}

QPixmap circlePicture(int size, charts::Colour colour) {
    QPixmap pixmap = blank(size, size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(qtColour(colour), 1.5));
    // Inset by one pixel so the 1.5-pixel pen stays inside the square.
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return pixmap;
}

QPixmap meshPicture() {
    QPixmap pixmap = blank(24, 18);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 60, 160));
    for (int i = 0; i <= 4; ++i) {
        painter.drawLine(QPointF(2 + 3 * i, 16 - 2 * i), QPointF(12 + 3 * i, 12 - 2 * i - (i % 2) * 3));
        painter.drawLine(QPointF(2 + 2.5 * i, 16 - 0.8 * i), QPointF(14 + 2.5 * i, 8 - 0.8 * i));
    }
    return pixmap;
}

// Not blank(): the sea colour covers every pixel before land is drawn.
QPixmap worldMapPicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(170, 205, 235));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Equirectangular projection: longitude -180..180 maps to 0..width, latitude 90..-90 to
    // 0..height. E.g. at 360 x 180, (lon 0, lat 0) lands at (180, 90).
    const auto at = [&](double lon, double lat) {
        return QPointF((lon + 180.0) / 360.0 * width, (90.0 - lat) / 180.0 * height);
    };
    painter.setPen(QPen(QColor(120, 150, 110), 1));
    // Meridians every 30 degrees from -150 to 150 and parallels from -60 to 60; the map's edges
    // get no line.
    for (int lon = -150; lon < 180; lon += 30) painter.drawLine(at(lon, 90), at(lon, -90));
    for (int lat = -60; lat < 90; lat += 30) painter.drawLine(at(-180, lat), at(180, lat));
    painter.setPen(QPen(QColor(90, 120, 70), 1));
    painter.setBrush(QColor(200, 220, 170));
    // Land is drawn after the grid, so its opaque brush covers the grid lines within each
    // continent.
    for (const Outline& outline : kContinents) {
        QPolygonF polygon;
        for (const auto& [lon, lat] : outline) polygon << at(lon, lat);
        painter.drawPolygon(polygon);
    }
    return pixmap;
}

QPixmap flagPicture(int marker) {
    // Not blank(): every case fills the whole 16 x 11 pixmap.
    QPixmap pixmap(16, 11);
    QPainter painter(&pixmap);
    const auto stripes = [&](std::initializer_list<QColor> colours, bool vertical) {
        const int n = static_cast<int>(colours.size());
        int i = 0;
        for (const QColor& c : colours) {
            // Each stripe is widened by half a pixel so fractional boundaries leave no gap. E.g.
            // three vertical stripes start at x = 0, 5.33 and 10.67, each 5.83 wide.
            if (vertical)
                painter.fillRect(QRectF(16.0 * i / n, 0, 16.0 / n + 0.5, 11), c);
            else
                painter.fillRect(QRectF(0, 11.0 * i / n, 16, 11.0 / n + 0.5), c);
            ++i;
        }
    };
    switch (marker) {
        case 0:  // Japan
            pixmap.fill(Qt::white);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(190, 0, 40));
            painter.drawEllipse(QPointF(8, 5.5), 3, 3);
            break;
        case 1:  // Hong Kong
            pixmap.fill(QColor(222, 41, 16));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPolygon(star(QPointF(8, 5.5), 4, 1.6));
            break;
        case 2:  // Germany
            stripes({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
            break;
        case 3:  // France
            stripes({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
            break;
        // Any marker other than 0..3 draws this flag: seven horizontal stripes of about 1.57
        // pixels and a 7 x 6 canton at the top left.
        default:  // United States
            stripes({QColor(178, 34, 52), Qt::white, QColor(178, 34, 52), Qt::white, QColor(178, 34, 52), Qt::white,
                     QColor(178, 34, 52)},
                    false);
            painter.fillRect(0, 0, 7, 6, QColor(60, 59, 110));
            break;
    }
    return pixmap;
}

}  // namespace analysesgui
