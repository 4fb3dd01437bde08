/*
 * Paints the result window's three header pictures with QPainter onto transparent pixmaps of
 * kWidth by kHeight pixels: a list sheet under a magnifier, a clock face, and rising bars with a
 * trend arrow and a coin. Each draw function starts from emptyPicture, turns on antialiasing and
 * returns its pixmap. The functions share no state and can be called in any order.
 */
#include "screener/gui/ResultPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

constexpr int kWidth = 79;
constexpr int kHeight = 77;

// A new QPixmap has undefined content, so the transparent fill keeps everything outside the drawn
// shapes see-through.
QPixmap emptyPicture() {
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QPixmap drawFindPicture() {
    QPixmap picture = emptyPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A sheet with list rows.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(250, 250, 250));
    // The half-pixel origin puts the 1-pixel outline on pixel centres, so antialiasing leaves it
    // sharp.
    p.drawRect(QRectF(6.5, 4.5, 46, 58));
    for (int row = 0; row < 7; ++row) {
        // The rows lie at y = 13, 20, …, 55 (13 + 6 * 7), inside the sheet, which ends at 62.5.
        const double y = 13 + row * 7;
        // Even rows get a red marker and odd rows a green one, followed by a grey-blue text bar.
        p.setPen(QPen(row % 2 ? QColor(0, 128, 0) : QColor(192, 0, 0), 2));
        p.drawLine(QPointF(12, y), QPointF(18, y));
        p.setPen(QPen(QColor(120, 120, 160), 2));
        p.drawLine(QPointF(22, y), QPointF(46, y));
    }

    // The magnifier over it.
    const QPointF centre(44, 38);
    const double radius = 15;
    // The gradient centre is moved 5 pixels up and left and its radius is 21 (15 * 1.4), so the
    // lens is lightest at its upper left.
    QRadialGradient lens(centre - QPointF(5, 5), radius * 1.4);
    lens.setColorAt(0, QColor(255, 255, 255, 200));
    lens.setColorAt(1, QColor(120, 170, 230, 140));
    p.setBrush(lens);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(110, 70, 30), 8, Qt::SolidLine, Qt::RoundCap));
    // step is 15 / √2 ≈ 10.6, the x and y offset of the rim at 45°. The handle starts 3 pixels
    // further out, at about (57.6, 51.6), and runs to (73, 71).
    const double step = radius / qSqrt(2.0);
    p.drawLine(centre + QPointF(step + 3, step + 3), QPointF(73, 71));
    return picture;
}

QPixmap drawTimePicture() {
    QPixmap picture = emptyPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(39.5, 38.5);
    QRadialGradient face(centre - QPointF(8, 8), 40);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(205, 215, 230));
    p.setBrush(face);
    p.setPen(QPen(QColor(40, 60, 110), 4));
    p.drawEllipse(centre, 33, 33);

    // Hour marks.
    for (int hour = 0; hour < 12; ++hour) {
        // Angles are measured clockwise from twelve o'clock, so the direction is (sin, -cos)
        // because y grows downwards. Marks where hour % 3 == 0 (12, 3, 6, 9) are thicker, and each
        // mark runs from radius 25 to 29, inside the rim at 33.
        const double angle = hour * 30.0 * M_PI / 180.0;
        const QPointF direction(qSin(angle), -qCos(angle));
        p.setPen(QPen(QColor(40, 40, 40), hour % 3 == 0 ? 3 : 1.5));
        p.drawLine(centre + direction * 25, centre + direction * 29);
    }

    // Ten past ten.
    p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The short hand is at -65° with length 15, and the long hand at 60° with length 23, both from
    // the centre.
    p.drawLine(centre, centre + QPointF(qSin(-65 * M_PI / 180) * 15, -qCos(-65 * M_PI / 180) * 15));
    p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(qSin(60 * M_PI / 180) * 23, -qCos(60 * M_PI / 180) * 23));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    p.drawEllipse(centre, 3, 3);
    return picture;
}

QPixmap drawFinancePicture() {
    QPixmap picture = emptyPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Axes.
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QPointF(6, 6), QPointF(6, 70));
    p.drawLine(QPointF(6, 70), QPointF(74, 70));

    // Rising bars.
    const int heights[] = {14, 22, 18, 32, 44};
    for (int bar = 0; bar < 5; ++bar) {
        // Bar n starts at x = 11 + 12n, is 9 wide and ends at y = 68, two pixels above the axis.
        // For example, bar 4 spans x 59..68 and rises from 68 to 24.
        const QRectF rect(11 + bar * 12, 68 - heights[bar], 9, heights[bar]);
        // A left-to-right gradient, light to dark, shades each bar across its width.
        QLinearGradient fill(rect.topLeft(), rect.topRight());
        fill.setColorAt(0, QColor(60, 170, 60));
        fill.setColorAt(1, QColor(0, 110, 0));
        p.setPen(QPen(QColor(0, 80, 0), 1));
        p.setBrush(fill);
        p.drawRect(rect);
    }

    // The trend arrow above the bars.
    QPainterPath trend;
    trend.moveTo(10, 50);
    trend.lineTo(30, 38);
    trend.lineTo(42, 44);
    trend.lineTo(66, 14);
    p.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without NoBrush the open trend path would be filled with the previous bar gradient.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trend);
    p.setBrush(QColor(192, 0, 0));
    p.setPen(Qt::NoPen);
    // The arrowhead's tip at (72, 6) continues the line's last segment towards the upper right.
    p.drawPolygon(QPolygonF({QPointF(72, 6), QPointF(70, 20), QPointF(60, 12)}));

    // A coin.
    QRadialGradient gold(QPointF(17, 14), 13);
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(1, QColor(210, 160, 30));
    p.setBrush(gold);
    p.setPen(QPen(QColor(150, 110, 10), 1.5));
    p.drawEllipse(QPointF(20, 17), 10, 10);
    p.setPen(QPen(QColor(150, 110, 10), 2));
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // The 20 x 20 rectangle is centred on the coin at (20, 17), so the sign sits in its middle.
    p.drawText(QRectF(10, 7, 20, 20), Qt::AlignCenter, QStringLiteral("$"));
    return picture;
}
