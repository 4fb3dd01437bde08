/*
 * Each function paints a new QPixmap of the given size with a QPainter and returns it, with no
 * state shared between them. The banner leaves its dark background to platform::drawBanner and
 * paints only its two lines in the callback it passes.
 */
#include "analyses/gui/ReportPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/gui/Pictogram.h"

namespace analysesgui {

QPixmap dashboardScalePicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0.0, QColor(120, 200, 120));
    band.setColorAt(0.5, QColor(250, 235, 140));
    band.setColorAt(1.0, QColor(235, 130, 120));
    // The band fills the middle half of the height: at height 20 it covers rows 5 to 14, which
    // leaves room for ticks above and below.
    p.fillRect(QRect(0, height / 4, width, height / 2), band);
    p.setPen(QColor(90, 90, 90));
    // The width − 1 keeps the outline's right edge inside the pixmap.
    p.drawRect(QRect(0, height / 4, width - 1, height / 2));
    for (int q = 0; q <= 4; ++q) {
        // At q = 4 the tick would fall at width, outside the pixmap, so it is clamped: width 100
        // gives ticks at 0, 25, 50, 75 and 99.
        const int x = std::min(width - 1, q * width / 4);
        p.drawLine(x, 0, x, height / 4);
        // Lower ticks run from height − height/4 to the last row: rows 15 to 19 at height 20.
        p.drawLine(x, height - height / 4, x, height - 1);
    }
    return pixmap;
}

QPixmap dashboardArrowPicture(bool up, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The up arrow's outline in a unit square; the down arrow is its mirror image.
    static const QPointF outline[] = {{0.5, 0.0},  {1.0, 0.55},  {0.68, 0.55}, {0.68, 1.0},
                                      {0.32, 1.0}, {0.32, 0.55}, {0.0, 0.55}};
    QPolygonF arrow;
    for (const QPointF& corner : outline)
        arrow << QPointF(corner.x() * size, (up ? corner.y() : 1.0 - corner.y()) * size);
    p.setPen(Qt::NoPen);
    p.setBrush(up ? QColor(0, 150, 0) : QColor(200, 0, 0));
    p.drawPolygon(arrow);
    return pixmap;
}

QPixmap dashboardBoxPicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0.0, QColor(245, 248, 252));
    fill.setColorAt(1.0, QColor(222, 230, 240));
    p.setBrush(fill);
    p.setPen(QPen(QColor(150, 165, 185), 1.0));
    // The 0.5 offset and the size less one put the 1-pixel pen on whole pixels inside the pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 6, 6);
    return pixmap;
}

QPixmap correlationBannerPicture(int width, int height) {
    return platform::drawBanner(width, height, QColor(20, 40, 80), QColor(40, 90, 150), platform::Smoothing::On,
                                [&](QPainter& p) {
                                    // Two lines that move alike, the second a little below the first.
                                    for (int line = 0; line < 2; ++line) {
                                        QPainterPath path;
                                        // x steps by 4 up to width inclusive, so a width of 10
                                        // gives points at 0, 4 and 8 only.
                                        for (int x = 0; x <= width; x += 4) {
                                            // Both lines share the same wave, 25% of the height in
                                            // amplitude; the last term lifts them by 15% of the
                                            // height across the width, since a smaller y is
                                            // higher.
                                            const double y = height * (0.45 + 0.12 * line) -
                                                             height * 0.25 * std::sin(x / 37.0) * std::cos(x / 111.0) -
                                                             height * 0.15 * x / width;
                                            if (x == 0)
                                                path.moveTo(x, y);
                                            else
                                                path.lineTo(x, y);
                                        }
                                        p.setPen(QPen(line == 0 ? QColor(120, 220, 120) : QColor(250, 200, 90), 2.0));
                                        p.drawPath(path);
                                    }
                                });
}

}  // namespace analysesgui
