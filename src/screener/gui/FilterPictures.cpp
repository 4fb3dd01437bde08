/*
 * Paints the screener window's pictures in code on transparent pixmaps: a round state mark shaded
 * by a gradient and a two-arrow update sign.
 */
#include "screener/gui/FilterPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QPixmap drawStatePicture(bool on) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor centre = on ? QColor(120, 230, 120) : QColor(225, 225, 225);
    const QColor edge = on ? QColor(0, 128, 0) : QColor(128, 128, 128);
    // The gradient's centre sits up and left of the circle's middle at (8, 8), so the light colour
    // falls toward the upper left.
    QRadialGradient light(QPointF(6, 6), 9);
    light.setColorAt(0, centre);
    light.setColorAt(1, edge);
    painter.setBrush(light);
    painter.setPen(QPen(edge.darker(130), 1));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return pixmap;
}

QPixmap drawUpdatePicture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two arrows chasing each other around a circle: "bring up to date".
    const QColor blue(30, 90, 180);
    painter.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree: each arc spans 140 degrees, one from 30 and one from
    // 210, leaving two 40-degree gaps.
    painter.drawArc(QRectF(6, 6, 20, 20), 30 * 16, 140 * 16);
    painter.drawArc(QRectF(6, 6, 20, 20), 210 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    const auto head = [&painter](QPointF a, QPointF b, QPointF tip) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(tip);
        path.closeSubpath();
        painter.drawPath(path);
    };
    // Each head is a triangle at an arc's end, pointing down on the left and up on the right.
    head({3, 13}, {11, 13}, {7, 19});
    head({29, 19}, {21, 19}, {25, 13});
    return pixmap;
}
