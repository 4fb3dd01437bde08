/*
 * Draws the small pictures of the depot and watchlist windows in code. Each drawing function
 * paints in a 16-unit square; pixmap picks the one for the requested Picture, scales the painter
 * to the requested pixel size and returns the result on a transparent ground. The two pictures
 * that add something share one plus badge, drawn last so that it lies over their lower right
 * corner. The position-sizing header works differently: it hands platform::drawBanner the size,
 * two colours and a lambda, and the lambda draws in pixel coordinates derived from the banner's
 * width and height rather than in the 16-unit square.
 */
#include "depot/gui/DepotPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/gui/Pictogram.h"

namespace depotpictures {
namespace {

// Every picture is drawn in a 16-unit square and scaled to its size.
void drawRemove(QPainter& p) {
    p.setPen(QPen(QColor(160, 0, 0), 1));
    p.setBrush(QColor(220, 40, 40));
    // The disc spans 1.5 to 14.5, and the 1-unit pen adds half a unit on each side, so the outline
    // reaches exactly 1 to 15 and stays inside the square.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Both strokes run from 5 to 11 on each axis, so they cross at 8, the centre of the disc (1.5
    // + 13 / 2).
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

void drawSell(QPainter& p) {
    // A bank note with an arrow leaving it.
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(150, 210, 150));
    // The note spans y 4.5 to 11.5, whose middle is 8; the arrow below runs along y 8, so it
    // leaves the note at its middle, starting at x 9 inside it and ending at 15.
    p.drawRect(QRectF(0.5, 4.5, 10, 7));
    p.drawEllipse(QRectF(3.5, 6, 4, 4));
    p.setPen(QPen(QColor(192, 0, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9, 8), QPointF(15, 8));
    // The arrowhead is two strokes meeting at the tip (15, 8), each reaching 2.5 units back and
    // 2.5 up or down.
    p.drawPolyline(QPolygonF({QPointF(12.5, 5.5), QPointF(15, 8), QPointF(12.5, 10.5)}));
}

void drawEdit(QPainter& p) {
    p.setPen(QPen(QColor(90, 60, 0), 1));
    QPainterPath pencil;
    // The pencil's outline starts at its tip; closeSubpath returns to the tip so the brush set
    // below fills the whole body.
    pencil.moveTo(3, 13);
    pencil.lineTo(4, 10);
    pencil.lineTo(11.5, 2.5);
    pencil.lineTo(13.5, 4.5);
    pencil.lineTo(6, 12);
    pencil.closeSubpath();
    p.setBrush(QColor(240, 200, 60));
    p.drawPath(pencil);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    // The line under the pencil, at y 14.5, is drawn after the body so it lies over the tip's end.
    p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
}

// The badge is a disc centred at (12, 12) with radius 3.5; the plus arms reach 2 units from that
// centre. Callers draw it last so it covers their own picture.
void drawPlusBadge(QPainter& p) {
    p.setPen(QPen(QColor(0, 100, 0), 1));
    p.setBrush(QColor(40, 170, 40));
    p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(12, 10), QPointF(12, 14));
    p.drawLine(QPointF(10, 12), QPointF(14, 12));
}

void drawAddShare(QPainter& p) {
    // A share certificate with a plus.
    p.setPen(QPen(QColor(80, 80, 120), 1));
    p.setBrush(QColor(250, 245, 220));
    p.drawRect(QRectF(1.5, 1.5, 10, 12));
    p.setPen(QPen(QColor(120, 120, 160), 1));
    // Three text lines inside the certificate, which spans y 1.5 to 13.5.
    for (double y : {4.5, 7.0, 9.5}) p.drawLine(QPointF(3.5, y), QPointF(9.5, y));
    drawPlusBadge(p);
}

// Order matters: each shape covers the one before. The paper sheet (y 1.5 to 6.5) comes first, the
// printer body from 6.5 covers its lower edge, and the output sheet from 10.5 lies over the body's
// bottom.
void drawPrint(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    p.setPen(QPen(QColor(0, 160, 0), 1.5));
    // A single point with a 1.5-unit pen serves as the lamp.
    p.drawPoint(QPointF(12.5, 8.5));
}

void drawInfo(QPainter& p) {
    p.setPen(QPen(QColor(0, 60, 140), 1));
    p.setBrush(QColor(40, 110, 210));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // Without a pen the dot and the bar are pure white, with no outline; both are 2 units wide
    // starting at x 7, centred on 8.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.5, 2, 2));
    p.drawRect(QRectF(7, 6.5, 2, 6));
}

void drawAddToWatchlist(QPainter& p) {
    // An eye with a plus.
    p.setPen(QPen(QColor(40, 40, 90), 1.2));
    p.setBrush(Qt::white);
    QPainterPath eye;
    eye.moveTo(0.5, 7);
    // Two quadratic curves join the corners (0.5, 7) and (13.5, 7); their control points 7 units
    // above and below give the upper and lower lid. The pupil is centred at (7, 7).
    eye.quadTo(7, 0, 13.5, 7);
    eye.quadTo(7, 14, 0.5, 7);
    p.drawPath(eye);
    p.setBrush(QColor(40, 90, 160));
    p.drawEllipse(QRectF(4.5, 4.5, 5, 5));
    drawPlusBadge(p);
}

void drawLastValue(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
    p.setPen(QPen(QColor(0, 110, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(6, 8), QPointF(9, 10), QPointF(13, 4)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    // The red dot is centred at (13, 4), the last point of the price line.
    p.drawEllipse(QRectF(11.5, 2.5, 3, 3));
}

}  // namespace

QPixmap pixmap(Picture picture, int size) {
    QPixmap image(size, size);
    // A new QPixmap holds no defined pixels, so it is filled transparent before any drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For the default size 18 the factor is 1.125, so the square's edge 16 lands on pixel 18;
    // antialiasing keeps the fractional coordinates smooth.
    p.scale(size / 16.0, size / 16.0);
    // No default branch: a value outside the enum returns the transparent square unchanged.
    switch (picture) {
        case Picture::Remove:
            drawRemove(p);
            break;
        case Picture::Sell:
            drawSell(p);
            break;
        case Picture::Edit:
            drawEdit(p);
            break;
        case Picture::AddShare:
            drawAddShare(p);
            break;
        case Picture::Print:
            drawPrint(p);
            break;
        case Picture::Info:
            drawInfo(p);
            break;
        case Picture::AddToWatchlist:
            drawAddToWatchlist(p);
            break;
        case Picture::LastValue:
            drawLastValue(p);
            break;
    }
    return image;
}

QPixmap positionSizingHeader(int width, int height) {
    return platform::drawBanner(
        width, height, QColor(20, 50, 110), QColor(110, 160, 220), platform::Smoothing::On, [&](QPainter& p) {
            // A rising price line with its stop-loss below it.
            p.setPen(QPen(QColor(120, 230, 120), 2));
            QPolygonF prices;
            // Thirteen points from x 0.35 w to 0.95 w (0.35 + 12 × 0.05). Each step rises 0.045 h,
            // and steps with k % 3 == 1 rise another 0.08 h: k 0 gives 0.8 h, k 1 gives 0.675 h, k
            // 2 gives 0.71 h, k 12 gives 0.26 h.
            for (int k = 0; k <= 12; ++k) {
                const double x = width * 0.35 + k * width * 0.05;
                const double y = height * (0.8 - 0.045 * k - ((k % 3 == 1) ? 0.08 : 0.0));
                prices << QPointF(x, y);
            }
            p.drawPolyline(prices);
            p.setPen(QPen(QColor(255, 120, 120), 1.5, Qt::DashLine));
            // The dashed stop line lies at 0.86 h, below the price line's lowest point at 0.8 h.
            p.drawLine(QPointF(width * 0.35, height * 0.86), QPointF(width * 0.97, height * 0.86));
            // The balance.
            const double cx = height * 0.75, top = height * 0.18, bottom = height * 0.85;
            p.setPen(QPen(QColor(240, 220, 140), 2));
            p.drawLine(QPointF(cx, top), QPointF(cx, bottom));
            p.drawLine(QPointF(cx - height * 0.4, top + 4), QPointF(cx + height * 0.4, top + 4));
            p.drawLine(QPointF(cx - height * 0.25, bottom), QPointF(cx + height * 0.25, bottom));
            p.setBrush(QColor(240, 220, 140, 120));
            for (double side : {-1.0, 1.0}) {
                const double px = cx + side * height * 0.4;
                p.drawLine(QPointF(px, top + 4), QPointF(px - height * 0.12, top + height * 0.35));
                p.drawLine(QPointF(px, top + 4), QPointF(px + height * 0.12, top + height * 0.35));
                // Qt counts angles in sixteenths of a degree; starting at 180 degrees with a span
                // of 180 draws the lower half of the ellipse, the bowl of each pan, filled with
                // the half-transparent brush.
                p.drawChord(QRectF(px - height * 0.14, top + height * 0.25, height * 0.28, height * 0.2), 180 * 16,
                            180 * 16);
            }
        });
}

}  // namespace depotpictures
