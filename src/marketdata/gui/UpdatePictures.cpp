/*
 * Draws the update dialog's two pictures. drawVersionStatusPicture hands platform::drawPictogram a
 * callback that paints, on coordinates up to 16, a green disc with a tick when the version is
 * current, or an orange disc with an exclamation mark otherwise. drawDownloadPicture paints a
 * rounded blue button holding an arrow, a tray and the word "Download", all scaled to the size it
 * is given.
 */
#include "marketdata/gui/UpdatePictures.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/gui/Pictogram.h"

namespace {

void drawVersionStatus(QPainter& painter, bool upToDate) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(upToDate ? QColor(0, 150, 60) : QColor(230, 120, 0));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QPen mark(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    painter.setBrush(Qt::NoBrush);
    if (upToDate) {
        QPainterPath tick;
        tick.moveTo(4.2, 8.4);
        tick.lineTo(7, 11.2);
        tick.lineTo(11.8, 5);
        painter.drawPath(tick);
    } else {
        // The exclamation mark is a stroke from y 3.8 to 9.2 plus a point at 12.2, which the round
        // cap draws as a dot.
        painter.drawLine(QPointF(8, 3.8), QPointF(8, 9.2));
        painter.drawPoint(QPointF(8, 12.2));
    }
}

}  // namespace

QPixmap drawVersionStatusPicture(bool upToDate, int size) {
    return platform::drawPictogram(size, [upToDate](QPainter& painter) { drawVersionStatus(painter, upToDate); });
}

QPixmap drawDownloadPicture(const QSize& size) {
    QPixmap picture(size);
    // The transparent fill lets the dialog show through at the corners outside the rounded
    // rectangle. The 1-pixel inset of box keeps the edge pen inside the pixmap.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(70, 140, 220));
    fill.setColorAt(1, QColor(20, 80, 170));
    painter.setPen(QPen(QColor(15, 60, 130), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 8, 8);

    // The arrow into the tray, above the word.
    const double cx = box.center().x();
    // Every measure is in tenths of the box height. For a 120 x 50 picture the box is 48 high and
    // unit is 4.8, so the arrow runs from 5.76 to 25.92 below the box top and the font is
    // int(8.64) = 8 pixels.
    const double unit = box.height() / 10.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QPainterPath arrow;
    arrow.moveTo(cx - unit * 0.7, box.top() + unit * 1.2);
    arrow.lineTo(cx + unit * 0.7, box.top() + unit * 1.2);
    arrow.lineTo(cx + unit * 0.7, box.top() + unit * 3.4);
    arrow.lineTo(cx + unit * 1.8, box.top() + unit * 3.4);
    arrow.lineTo(cx, box.top() + unit * 5.4);
    arrow.lineTo(cx - unit * 1.8, box.top() + unit * 3.4);
    arrow.lineTo(cx - unit * 0.7, box.top() + unit * 3.4);
    arrow.closeSubpath();
    painter.drawPath(arrow);
    painter.setPen(QPen(Qt::white, unit * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(cx - unit * 2.6, box.top() + unit * 4.6);
    tray.lineTo(cx - unit * 2.6, box.top() + unit * 6.2);
    tray.lineTo(cx + unit * 2.6, box.top() + unit * 6.2);
    tray.lineTo(cx + unit * 2.6, box.top() + unit * 4.6);
    painter.drawPath(tray);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(unit * 1.8));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(box.left(), box.top() + unit * 6.8, box.width(), unit * 2.6), Qt::AlignCenter,
                     QStringLiteral("Download"));
    return picture;
}
