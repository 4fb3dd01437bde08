/*
 * Draws the portfolio windows' pictures with QPainter. drawPortfolioPicture hands
 * platform::drawPictogram a callback, and drawPicture builds the chosen PortfolioPicture from a
 * few shared pieces (folder, badge, arrow, document) on coordinates from 0 to 16. drawQuoteBanner
 * paints its own pixmap at the size it is given. The pieces leave pen and brush set, so the order
 * of calls within a case decides how the next shapes look.
 */
#include "marketdata/gui/PortfolioPictures.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/gui/Pictogram.h"

namespace {

// kPlus is also the green of the composition check's arrows, and kCross is the red of both delete
// badges and of the no-connection slash.
const QColor kFolder(235, 180, 60);
const QColor kFolderEdge(150, 100, 20);
const QColor kPlus(0, 150, 60);
const QColor kCross(200, 30, 30);
const QColor kBlue(30, 90, 180);

void folder(QPainter& p) {
    p.setPen(QPen(kFolderEdge, 0.8));
    p.setBrush(kFolder);
    QPainterPath path;
    path.moveTo(1.5, 4);
    path.lineTo(6, 4);
    path.lineTo(7.5, 5.5);
    path.lineTo(14.5, 5.5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
}

// A round badge in the lower right corner.
void badge(QPainter& p, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
    // This pen is left set for the caller, whose next drawLine calls mark inside the badge. The
    // circle spans 8.5 to 15.5 around (12, 12), so NewPortfolio's plus runs from 10 to 14 on each
    // axis.
    p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap));
}

void arrow(QPainter& p, bool left) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    QPainterPath path;
    // s mirrors the arrow about x = 8. For left (s = -1) the tail is at x 14 and the tip at 1.5;
    // for right they are at 2 and 14.5. The shaft spans y 6 to 10 and the head spans 2.5 to 13.5.
    const double s = left ? -1 : 1;
    const double cx = 8;
    path.moveTo(cx - s * 6, 6);
    path.lineTo(cx + s * 1, 6);
    path.lineTo(cx + s * 1, 2.5);
    path.lineTo(cx + s * 6.5, 8);
    path.lineTo(cx + s * 1, 13.5);
    path.lineTo(cx + s * 1, 10);
    path.lineTo(cx - s * 6, 10);
    path.closeSubpath();
    p.drawPath(path);
}

void document(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 1.5, 9, 12));
    p.setPen(QPen(QColor(40, 120, 40), 1.0));
    p.drawPolyline(QPolygonF({QPointF(4.5, 11), QPointF(6.5, 8), QPointF(8, 9.5), QPointF(10.5, 5)}));
}

// Cases that call badge draw their mark with badge's white pen. The other cases set their own pen
// before drawing.
void drawPicture(QPainter& p, PortfolioPicture picture) {
    switch (picture) {
        case PortfolioPicture::NewPortfolio:
            folder(p);
            badge(p, kPlus);
            p.drawLine(QPointF(12, 10), QPointF(12, 14));
            p.drawLine(QPointF(10, 12), QPointF(14, 12));
            break;
        case PortfolioPicture::RenamePortfolio:
            folder(p);
            p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
            // The blue pencil body crosses the folder's lower right; the short grey stroke past
            // its lower end is the tip.
            p.drawLine(QPointF(8, 14), QPointF(15, 7));
            p.setPen(QPen(QColor(60, 60, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7.2, 14.8), QPointF(8, 14));
            break;
        case PortfolioPicture::DeletePortfolio:
            folder(p);
            badge(p, kCross);
            p.drawLine(QPointF(10.5, 10.5), QPointF(13.5, 13.5));
            p.drawLine(QPointF(13.5, 10.5), QPointF(10.5, 13.5));
            break;
        case PortfolioPicture::CheckComposition: {
            p.setPen(QPen(kPlus, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree, so the arcs cover 30 to 180 and 210 to 360
            // degrees. The gaps near 0 and 180 degrees hold the two triangles as arrowheads: the
            // left one points down and the right one points up.
            p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 150 * 16);
            p.drawArc(QRectF(2.5, 2.5, 11, 11), 210 * 16, 150 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kPlus);
            p.drawPolygon(QPolygonF({QPointF(1, 7), QPointF(5, 7), QPointF(3, 10)}));
            p.drawPolygon(QPolygonF({QPointF(11, 9), QPointF(15, 9), QPointF(13, 6)}));
            break;
        }
        case PortfolioPicture::AddStock:
            arrow(p, true);
            break;
        case PortfolioPicture::RemoveStock:
            arrow(p, false);
            break;
        case PortfolioPicture::DeleteStock:
            document(p);
            badge(p, kCross);
            p.drawLine(QPointF(10.5, 10.5), QPointF(13.5, 13.5));
            p.drawLine(QPointF(13.5, 10.5), QPointF(10.5, 13.5));
            break;
        case PortfolioPicture::SearchStock:
            p.setPen(QPen(QColor(60, 60, 60), 1.6));
            p.setBrush(QColor(210, 230, 250));
            p.drawEllipse(QRectF(2, 2, 8, 8));
            p.setPen(QPen(QColor(60, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
            break;
        case PortfolioPicture::StockInfo: {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(7, 3.5, 2, 2));
            p.drawRect(QRectF(7, 6.5, 2, 6));
            break;
        }
        case PortfolioPicture::Portfolio:
            folder(p);
            p.setPen(QPen(QColor(40, 120, 40), 1.0));
            p.drawPolyline(QPolygonF({QPointF(3.5, 12), QPointF(6, 9), QPointF(8, 10.5), QPointF(12.5, 7)}));
            break;
        case PortfolioPicture::NoInternet: {
            p.setPen(QPen(QColor(80, 80, 80), 1.2));
            p.setBrush(QColor(200, 220, 240));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            // A globe (outline, equator and a narrow meridian ellipse) struck through by a red
            // diagonal.
            p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
            p.drawEllipse(QRectF(5, 1.5, 6, 13));
            p.setPen(QPen(kCross, 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
            break;
        }
    }
}

}  // namespace

QPixmap drawPortfolioPicture(PortfolioPicture picture, int size) {
    return platform::drawPictogram(size, [picture](QPainter& p) { drawPicture(p, picture); });
}

QPixmap drawQuoteBanner(const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // fillRect covers the whole pixmap, so the pixmap needs no fill first. The gradient runs from
    // dark blue at the left to a lighter blue at the right.
    QLinearGradient fill(0, 0, size.width(), 0);
    fill.setColorAt(0, QColor(0, 0, 110));
    fill.setColorAt(1, QColor(60, 110, 190));
    p.fillRect(pixmap.rect(), fill);
    // A price line rising across the banner, with its day bars below.
    const double w = size.width();
    const double h = size.height();
    QPolygonF line;
    const double steps[] = {0.70, 0.62, 0.66, 0.52, 0.56, 0.44, 0.48, 0.35, 0.40, 0.28, 0.30, 0.20};
    for (std::size_t k = 0; k < std::size(steps); ++k)
        line << QPointF(w * (0.45 + 0.05 * static_cast<double>(k)), h * steps[k]);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // Each point gets a faint bar rising 15 % of the height from the bottom. The bars are drawn
    // before the line, so the line stays on top.
    for (const QPointF& point : line) p.drawLine(QPointF(point.x(), h), QPointF(point.x(), h - h * 0.15));
    p.setPen(QPen(QColor(120, 230, 120), 2));
    p.drawPolyline(line);
    return pixmap;
}
