/*
 * Draws the pictograms with QPainter in a square of 16 units. The public functions save the
 * painter and map the middle square of the box onto 16 units through enterSixteenUnitSquare. They
 * then hand the work to drawIn16 and restore the painter afterwards. drawIn16 switches on the
 * pictogram and builds it from small helpers such as the folder, star, gear, chart frame, band
 * lines and arrow. Only Folder, Star and RefreshArrow read the accent; an invalid accent gives
 * them their own default colour, and Spreadsheet passes it to Table, which ignores it.
 */
#include "shell/gui/Pictograms.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// Outline grey shared by the chart frame, the certificate and the table.
const QColor kOutline(60, 60, 60);

QPen pen(const QColor& colour, double width = 1.0) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF polygon(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// Ten points alternate between the outer radius (even k) and the inner radius (odd k), 36° apart,
// starting straight up at -90°. So k=0 is the top tip and k=1 the notch at -54°, which gives five
// points.
QPainterPath starPath(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 ? inner : outer;
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const QPointF point = centre + QPointF(qCos(angle) * radius, qSin(angle) * radius);
        if (k == 0) path.moveTo(point);
        else path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The back panel with its tab is drawn darker first. Then comes the front flap, slanted over it
// and shaded from lighter at the top to the body colour at the bottom. An invalid accent gives the
// yellow body.
void folder(QPainter& p, const QColor& accent) {
    const QColor body = accent.isValid() ? accent : QColor(240, 196, 64);
    p.setPen(pen(body.darker(170), 0.8));
    p.setBrush(body.darker(115));
    p.drawPolygon(polygon({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
    QLinearGradient front(0, 6, 0, 13.5);
    front.setColorAt(0, body.lighter(125));
    front.setColorAt(1, body);
    p.setBrush(front);
    p.drawPolygon(polygon({{1.5, 13.5}, {3, 7}, {15.5, 7}, {14.5, 13.5}}));
}

void star(QPainter& p, QPointF centre, double size, const QColor& colour) {
    p.setPen(pen(colour.darker(160), 0.7));
    p.setBrush(colour);
    p.drawPath(starPath(centre, size, size * 0.45));
}

// Sixteen steps alternate a tooth at the full radius (even k) and a gap at 0.72 of it (odd k).
// Each step draws a chord of width π/8 centred on its angle, and the lines between steps form the
// tooth flanks. With radius 7 the teeth reach 7 units and the gaps 5.04.
void gear(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    QPainterPath path;
    const int teeth = 8;
    for (int k = 0; k < teeth * 2; ++k) {
        const double angle = k * M_PI / teeth;
        const double r = k % 2 ? radius * 0.72 : radius;
        const double a1 = angle - M_PI / teeth / 2, a2 = angle + M_PI / teeth / 2;
        const QPointF q1 = centre + QPointF(qCos(a1) * r, qSin(a1) * r);
        const QPointF q2 = centre + QPointF(qCos(a2) * r, qSin(a2) * r);
        if (k == 0) path.moveTo(q1);
        else path.lineTo(q1);
        path.lineTo(q2);
    }
    path.closeSubpath();
    // With the odd-even fill rule, this inner circle of 0.3 radius is left as a hole in the
    // middle.
    path.addEllipse(centre, radius * 0.3, radius * 0.3);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(colour.darker(170), 0.7));
    p.setBrush(colour);
    p.drawPath(path);
}

// A white 13-unit square with two light grid lines, shared by PriceChart and NoDataChart.
void chartFrame(QPainter& p) {
    p.setPen(pen(kOutline, 0.8));
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(pen(QColor(200, 200, 200), 0.5));
    for (double y : {5.5, 9.5}) p.drawLine(QPointF(2, y), QPointF(14, y));
}

void clockFace(QPainter& p) {
    p.setPen(pen(QColor(40, 60, 110), 1.2));
    p.setBrush(QColor(245, 248, 255));
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(pen(QColor(30, 30, 30), 1.2));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    p.drawLine(QPointF(8, 8), QPointF(11.5, 9.5));
}

// The radial gradient is centred up and left of the middle, so the sea is lightest there. The two
// green shapes are drawn without an outline. A narrow ellipse and a line across, in
// half-transparent white, lie over everything.
void globe(QPainter& p) {
    QRadialGradient sea(QPointF(6, 6), 9);
    sea.setColorAt(0, QColor(120, 180, 255));
    sea.setColorAt(1, QColor(20, 80, 170));
    p.setPen(pen(QColor(20, 50, 110), 0.8));
    p.setBrush(sea);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 160, 70));
    p.drawPolygon(polygon({{4, 4.5}, {7.5, 3.5}, {8, 6.5}, {6, 8}, {6.5, 11}, {4.5, 10}, {3, 7}}));
    p.drawPolygon(polygon({{10, 6}, {13, 7}, {12.5, 10.5}, {10, 12}, {9.5, 9}}));
    p.setPen(pen(QColor(255, 255, 255, 150), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 3, 6.5);
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

// Qt arc angles are in sixteenths of a degree. The arc starts at 60° and runs 270°
// counter-clockwise to 330°, which leaves a gap at the upper right where the triangular head sits.
void refreshArrow(QPainter& p, const QColor& colour) {
    p.setPen(pen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(polygon({{9.5, 0.8}, {13.5, 3.6}, {9, 5.8}}));
}

// Two lines at y 5 and y 11 form the band that the three Band pictograms place a dot or an arrow
// against.
void bandLines(QPainter& p) {
    p.setPen(pen(QColor(90, 90, 90), 1.2));
    p.drawLine(QPointF(1.5, 5), QPointF(14.5, 5));
    p.drawLine(QPointF(1.5, 11), QPointF(14.5, 11));
}

void arrow(QPainter& p, QPointF tip, double direction, const QColor& colour) {
    // direction: -1 up, +1 down.
    p.setPen(pen(colour, 1.6));
    // Worked example for BandAbove (tip (8,1), direction -1): the shaft runs from y 6 up to y 2.5.
    // The head's base then lies at y 4, from x 5.4 to 10.6.
    p.drawLine(tip - QPointF(0, direction * 5), tip - QPointF(0, direction * 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(polygon({tip, tip + QPointF(-2.6, -direction * 3), tip + QPointF(2.6, -direction * 3)}));
}

// Each pictogram has its own case. Pen and brush carry over from one step to the next within a
// case, so each shape sets what it needs before it is drawn.
void drawIn16(QPainter& p, Pictogram pictogram, const QColor& accent) {
    switch (pictogram) {
    case Pictogram::Folder:
        folder(p, accent);
        break;
    case Pictogram::Star:
        star(p, QPointF(8, 8.5), 7, accent.isValid() ? accent : QColor(255, 200, 0));
        break;
    // Four cubic curves run from the bottom tip (8,14) up over the left lobe to the dip at (8,5),
    // then mirrored over the right lobe back to the tip.
    case Pictogram::Heart: {
        QPainterPath heart;
        heart.moveTo(8, 14);
        heart.cubicTo(1, 9, 0.5, 4.5, 4, 3);
        heart.cubicTo(6, 2.2, 7.5, 3.5, 8, 5);
        heart.cubicTo(8.5, 3.5, 10, 2.2, 12, 3);
        heart.cubicTo(15.5, 4.5, 15, 9, 8, 14);
        p.setPen(pen(QColor(130, 0, 0), 0.8));
        p.setBrush(QColor(220, 30, 50));
        p.drawPath(heart);
        break;
    }
    case Pictogram::Gear:
        gear(p, QPointF(8, 8), 7, QColor(150, 155, 165));
        break;
    case Pictogram::Eye: {
        QPainterPath lid;
        lid.moveTo(1, 8);
        // Two quadratic curves with control points (8,1) and (8,15) form the almond lid between
        // (1,8) and (15,8). The iris and pupil circles are drawn over it.
        lid.quadTo(8, 1, 15, 8);
        lid.quadTo(8, 15, 1, 8);
        p.setPen(pen(QColor(40, 40, 40), 0.9));
        p.setBrush(Qt::white);
        p.drawPath(lid);
        p.setBrush(QColor(40, 110, 200));
        p.drawEllipse(QPointF(8, 8), 3.2, 3.2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(8, 8), 1.4, 1.4);
        break;
    }
    case Pictogram::Funnel: {
        QLinearGradient glass(0, 0, 16, 0);
        glass.setColorAt(0, QColor(80, 130, 220));
        glass.setColorAt(1, QColor(160, 200, 255));
        p.setPen(pen(QColor(20, 50, 120), 0.8));
        p.setBrush(glass);
        // A wide top edge narrows to a spout between x 6.5 and 9.5, whose bottom slants from y
        // 14.5 on the right to 12.5 on the left.
        p.drawPolygon(polygon({{1.5, 2}, {14.5, 2}, {9.5, 8.5}, {9.5, 14.5}, {6.5, 12.5}, {6.5, 8.5}}));
        break;
    }
    case Pictogram::Globe:
        globe(p);
        break;
    case Pictogram::PriceChart:
        chartFrame(p);
        p.setPen(pen(QColor(0, 140, 0), 1.4));
        p.drawPolyline(polygon({{2.5, 12}, {5, 9}, {7, 10.5}, {10, 6}, {11.5, 7}, {13.5, 3}}));
        break;
    // The same frame as PriceChart, with a grey line and a red cross over its right half.
    case Pictogram::NoDataChart:
        chartFrame(p);
        p.setPen(pen(QColor(150, 150, 150), 1.2));
        p.drawPolyline(polygon({{2.5, 12}, {5, 9}, {7, 10.5}, {10, 6}, {13.5, 8}}));
        p.setPen(pen(QColor(210, 0, 0), 1.8));
        p.drawLine(QPointF(8, 6), QPointF(14, 12));
        p.drawLine(QPointF(14, 6), QPointF(8, 12));
        break;
    case Pictogram::Certificate:
        p.setPen(pen(kOutline, 0.8));
        p.setBrush(QColor(255, 250, 225));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(pen(QColor(120, 100, 60), 0.8));
        for (double y : {4.5, 6.5, 8.5}) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
        p.setPen(pen(QColor(150, 20, 20), 0.6));
        p.setBrush(QColor(210, 40, 40));
        p.drawEllipse(QPointF(10, 11.5), 2, 2);
        break;
    case Pictogram::Magnifier:
        p.setPen(pen(QColor(40, 40, 40), 1.6));
        p.setBrush(QColor(200, 225, 255, 200));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(pen(QColor(110, 70, 30), 2.6));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        break;
    case Pictogram::Clock:
        clockFace(p);
        break;
    case Pictogram::HeatTiles: {
        const QColor tiles[] = {QColor(0, 170, 0), QColor(200, 0, 0), QColor(0, 120, 0), QColor(255, 90, 90),
                                QColor(120, 210, 120), QColor(170, 0, 0), QColor(230, 60, 60), QColor(0, 150, 60),
                                QColor(90, 200, 90)};
        p.setPen(pen(QColor(255, 255, 255), 0.6));
        // k%3 is the column and k/3 the row, each tile 4.7 units, so the grid spans 1 to 15.1. For
        // example, k=5 is column 2, row 1, with its tile at (10.4, 5.7).
        for (int k = 0; k < 9; ++k) {
            p.setBrush(tiles[k]);
            p.drawRect(QRectF(1 + (k % 3) * 4.7, 1 + (k / 3) * 4.7, 4.7, 4.7));
        }
        break;
    }
    case Pictogram::RefreshArrow:
        refreshArrow(p, accent.isValid() ? accent : QColor(0, 140, 0));
        break;
    case Pictogram::Plus:
        p.setPen(pen(QColor(0, 90, 0), 0.8));
        p.setBrush(QColor(40, 180, 40));
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(pen(Qt::white, 2.2));
        p.drawLine(QPointF(8, 4), QPointF(8, 12));
        p.drawLine(QPointF(4, 8), QPointF(12, 8));
        break;
    case Pictogram::Briefcase:
        // The handle is drawn unfilled first, from y 2.5 to 5.5. The body starting at y 5 then
        // covers its lower edge.
        p.setPen(pen(QColor(70, 40, 10), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5.5, 2.5, 5, 3), 1, 1);
        p.setBrush(QColor(150, 90, 40));
        p.setPen(pen(QColor(70, 40, 10), 0.8));
        p.drawRoundedRect(QRectF(1.5, 5, 13, 9), 1.5, 1.5);
        p.setPen(pen(QColor(240, 200, 80), 1.2));
        p.drawLine(QPointF(1.5, 9), QPointF(14.5, 9));
        break;
    case Pictogram::Balance:
        // Post, foot and beam come first. Each pan is the lower half of a circle (start 180°, span
        // 180°) whose flat top lies at y 7.5. Each pan hangs from the beam's end on two lines to
        // its rim.
        p.setPen(pen(QColor(90, 70, 20), 1.2));
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.drawLine(QPointF(5, 14), QPointF(11, 14));
        p.drawLine(QPointF(2, 4), QPointF(14, 4));
        p.setBrush(QColor(230, 190, 60));
        p.drawChord(QRectF(0.5, 5, 5, 5), 180 * 16, 180 * 16);
        p.drawChord(QRectF(10.5, 5, 5, 5), 180 * 16, 180 * 16);
        p.drawLine(QPointF(2, 4), QPointF(0.8, 7.5));
        p.drawLine(QPointF(2, 4), QPointF(5.2, 7.5));
        p.drawLine(QPointF(14, 4), QPointF(10.8, 7.5));
        p.drawLine(QPointF(14, 4), QPointF(15.2, 7.5));
        break;
    case Pictogram::Pencil:
        p.setPen(pen(QColor(60, 40, 10), 0.7));
        p.setBrush(QColor(250, 190, 40));
        // The yellow body comes first, then a pink cap at the upper right end and a dark point at
        // the lower left.
        p.drawPolygon(polygon({{4, 14.5}, {2, 12.5}, {11.5, 3}, {13.5, 5}}));
        p.setBrush(QColor(240, 130, 130));
        p.drawPolygon(polygon({{11.5, 3}, {13, 1.5}, {15, 3.5}, {13.5, 5}}));
        p.setBrush(QColor(60, 40, 10));
        p.drawPolygon(polygon({{4, 14.5}, {2, 12.5}, {1.2, 15.2}}));
        break;
    // A white sheet with a blue header over its top 2.5 units, and two row lines and one column
    // line below it.
    case Pictogram::Table:
        p.setPen(pen(kOutline, 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(QColor(70, 110, 190));
        p.drawRect(QRectF(1.5, 2.5, 13, 2.5));
        p.setPen(pen(QColor(150, 150, 170), 0.6));
        for (double y : {7.5, 10.0}) p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        p.drawLine(QPointF(6, 5), QPointF(6, 13.5));
        break;
    case Pictogram::Spreadsheet:
        // The table is drawn first through a recursive call, then a green cross over its right
        // cells.
        drawIn16(p, Pictogram::Table, accent);
        p.setPen(pen(QColor(0, 120, 40), 1.8));
        p.drawLine(QPointF(8, 6.5), QPointF(13, 12.5));
        p.drawLine(QPointF(13, 6.5), QPointF(8, 12.5));
        break;
    case Pictogram::Pie:
        // The first three slices of one 13-unit circle run on from each other: 90°–230°, 230°–310°
        // and 310°–380°, that is up to 20°. The red slice fills 20°–90°. Its box is moved by
        // (1,-1) so that it stands out to the upper right.
        p.setPen(pen(QColor(50, 50, 50), 0.6));
        p.setBrush(QColor(60, 120, 210));
        p.drawPie(QRectF(1.5, 1.5, 13, 13), 90 * 16, 140 * 16);
        p.setBrush(QColor(240, 170, 30));
        p.drawPie(QRectF(1.5, 1.5, 13, 13), 230 * 16, 80 * 16);
        p.setBrush(QColor(50, 170, 80));
        p.drawPie(QRectF(1.5, 1.5, 13, 13), 310 * 16, 70 * 16);
        p.setBrush(QColor(210, 60, 60));
        p.drawPie(QRectF(2.5, 0.5, 13, 13), 20 * 16, 70 * 16);
        break;
    case Pictogram::Bolt:
        p.setPen(pen(QColor(30, 60, 130), 0.8));
        p.setBrush(QColor(60, 110, 200));
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(pen(QColor(150, 100, 0), 0.6));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(polygon({{9.5, 1.8}, {4, 9}, {7.5, 9}, {6, 14.2}, {12, 6.8}, {8.5, 6.8}}));
        break;
    case Pictogram::Bank:
        p.setPen(pen(QColor(70, 70, 80), 0.7));
        p.setBrush(QColor(200, 200, 210));
        p.drawPolygon(polygon({{1, 5.5}, {8, 1.5}, {15, 5.5}}));
        p.drawRect(QRectF(1.5, 13, 13, 1.5));
        p.setBrush(QColor(230, 230, 235));
        // Four columns 3.3 units apart stand between the roof triangle and the base step.
        for (double x : {2.5, 5.8, 9.1, 12.4}) p.drawRect(QRectF(x, 6.5, 1.6, 6));
        break;
    case Pictogram::MedicalCross:
        p.setPen(pen(QColor(120, 120, 120), 0.7));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 20, 30));
        p.drawRect(QRectF(6.3, 3, 3.4, 10));
        p.drawRect(QRectF(3, 6.3, 10, 3.4));
        break;
    case Pictogram::Chip:
        p.setPen(pen(QColor(160, 160, 160), 1));
        // Grey lines at 5, 8 and 11 cross the whole square first. The dark body from 3 to 13 then
        // covers their middles, so only their ends show around it.
        for (double t : {5.0, 8.0, 11.0}) {
            p.drawLine(QPointF(t, 0.8), QPointF(t, 15.2));
            p.drawLine(QPointF(0.8, t), QPointF(15.2, t));
        }
        p.setPen(pen(QColor(20, 20, 20), 0.6));
        p.setBrush(QColor(50, 55, 65));
        p.drawRect(QRectF(3, 3, 10, 10));
        p.setBrush(QColor(230, 190, 60));
        p.drawRect(QRectF(6, 6, 4, 4));
        break;
    case Pictogram::Wrench: {
        // The shaft is stroked twice: thick and dark before the head, then thinner and light after
        // it. The head's outline is then hidden under the shaft and only a dark edge stays. The
        // head is a circle with the rectangle over its upper right taken away, which leaves an
        // open jaw.
        p.setPen(pen(QColor(40, 60, 100), 2.6));
        p.drawLine(QPointF(3.5, 12.5), QPointF(9.5, 6.5));
        p.setPen(pen(QColor(40, 60, 100), 0.8));
        p.setBrush(QColor(90, 130, 200));
        QPainterPath head;
        head.addEllipse(QPointF(11, 5), 4, 4);
        QPainterPath notch;
        notch.addRect(QRectF(10.5, 0, 5, 4.5));
        p.drawPath(head.subtracted(notch));
        p.setPen(pen(QColor(90, 130, 200), 1.6));
        p.drawLine(QPointF(3.5, 12.5), QPointF(9.5, 6.5));
        break;
    }
    case Pictogram::ShoppingBag:
        p.setPen(pen(QColor(120, 60, 0), 1.1));
        p.setBrush(Qt::NoBrush);
        // The upper half-arc (0° to 180°) of this 6×7 box runs from y 1.5 to y 5, where the filled
        // body starts.
        p.drawArc(QRectF(5, 1.5, 6, 7), 0, 180 * 16);
        p.setPen(pen(QColor(140, 70, 0), 0.8));
        p.setBrush(QColor(245, 140, 30));
        p.drawPolygon(polygon({{2.5, 5}, {13.5, 5}, {14.5, 14.5}, {1.5, 14.5}}));
        break;
    case Pictogram::GoldBars: {
        p.setPen(pen(QColor(130, 90, 0), 0.7));
        p.setBrush(QColor(235, 185, 40));
        // Each bar is a trapezoid 7 units wide and 4.5 high, its top edge inset 1.5 on each side.
        // Two bars sit at y 10–14.5, and the third lies on them from x 4.5 to 11.5, centred at x
        // 8.
        const QPointF origins[] = {{1, 10}, {8, 10}, {4.5, 5}};
        for (QPointF o : origins)
            p.drawPolygon(polygon({o + QPointF(0, 4.5), o + QPointF(1.5, 0), o + QPointF(5.5, 0),
                                   o + QPointF(7, 4.5)}));
        break;
    }
    case Pictogram::Squares:
        p.setPen(pen(QColor(40, 40, 40), 0.6));
        p.setBrush(QColor(60, 120, 210));
        p.drawRect(QRectF(1.5, 1.5, 8, 8));
        p.setBrush(QColor(240, 170, 30));
        p.drawRect(QRectF(6.5, 6.5, 8, 8));
        // The third square is drawn last, in partly transparent green (alpha 220), over the
        // overlap of the first two.
        p.setBrush(QColor(50, 170, 80, 220));
        p.drawRect(QRectF(4, 4, 8, 8));
        break;
    case Pictogram::Car:
        p.setPen(pen(QColor(110, 0, 0), 0.7));
        p.setBrush(QColor(210, 30, 30));
        // The red body comes first, then two light window panes inside it, then the wheels over
        // its lower edge.
        p.drawPolygon(polygon({{0.8, 11}, {1, 8}, {4, 7.5}, {6, 4.5}, {11, 4.5}, {13, 7.5}, {15.2, 8.5}, {15.2, 11}}));
        p.setBrush(QColor(190, 225, 255));
        p.drawPolygon(polygon({{5, 7.5}, {6.5, 5.3}, {8.2, 5.3}, {8.2, 7.5}}));
        p.drawPolygon(polygon({{9, 7.5}, {9, 5.3}, {10.6, 5.3}, {12, 7.5}}));
        p.setPen(pen(QColor(20, 20, 20), 0.6));
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(4.2, 11.3), 2, 2);
        p.drawEllipse(QPointF(11.8, 11.3), 2, 2);
        break;
    case Pictogram::Banknote:
        p.setPen(pen(QColor(20, 90, 20), 0.7));
        p.setBrush(QColor(120, 190, 110));
        p.drawRect(QRectF(0.5, 4, 15, 8));
        p.setBrush(QColor(190, 230, 180));
        p.drawEllipse(QPointF(8, 8), 2.8, 2.8);
        p.setPen(pen(QColor(20, 90, 20), 1));
        p.drawLine(QPointF(8, 6), QPointF(8, 10));
        break;
    // BandInside puts a green dot between the lines. BandAbove puts a red arrow up to y 1 above
    // them, and BandBelow a blue arrow down to y 15.
    case Pictogram::BandInside:
        bandLines(p);
        p.setPen(pen(QColor(0, 130, 0), 0.6));
        p.setBrush(QColor(40, 180, 40));
        p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
        break;
    case Pictogram::BandAbove:
        bandLines(p);
        arrow(p, QPointF(8, 1), -1, QColor(200, 0, 0));
        break;
    case Pictogram::BandBelow:
        bandLines(p);
        arrow(p, QPointF(8, 15), 1, QColor(20, 80, 200));
        break;
    case Pictogram::LessThan:
        p.setPen(pen(QColor(70, 70, 70), 0.8));
        p.setBrush(QColor(170, 170, 170));
        p.drawPolygon(polygon({{3, 8}, {12.5, 2.5}, {12.5, 13.5}}));
        break;
    case Pictogram::TradingSystem:
        // A smaller gear sits at the lower left, with a rising green line and its arrowhead drawn
        // over it toward the upper right corner.
        gear(p, QPointF(6.5, 9.5), 5.5, QColor(150, 155, 165));
        p.setPen(pen(QColor(0, 140, 0), 1.6));
        p.drawPolyline(polygon({{5, 8}, {9, 5}, {11, 7}, {14.5, 2}}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 140, 0));
        p.drawPolygon(polygon({{15.5, 0.5}, {15.3, 4.5}, {11.8, 2.4}}));
        break;
    }
}

}  // namespace

// The square's side is the box's shorter edge. The square is placed in the middle of the box and
// 16 units are scaled to its side. For example, a 40×24 box at (0,0) gives side 24, origin (8,0)
// and scale 1.5, so unit 16 lands at x 32. Antialiasing and the changed transform stay on the
// painter.
void enterSixteenUnitSquare(QPainter& painter, const QRectF& box) {
    const double side = std::min(box.width(), box.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center() - QPointF(side / 2, side / 2));
    painter.scale(side / 16.0, side / 16.0);
}

void drawPictogram(QPainter& painter, Pictogram pictogram, const QRectF& box, const QColor& accent) {
    // Saving and restoring keeps the transform, hint, pen and brush from reaching the caller.
    // Without them a second call would scale on top of the first.
    painter.save();
    enterSixteenUnitSquare(painter, box);
    drawIn16(painter, pictogram, accent);
    painter.restore();
}

// For a 16-pixel box at the origin, the badge square is 0.55 of the side, 8.8 pixels, and runs
// from 7.2 to 16 on each axis. It is drawn after the main pictogram, so it covers that corner.
// Without a badge only the main pictogram is drawn.
void drawPictogramWithBadge(QPainter& painter, Pictogram pictogram, std::optional<Pictogram> badge,
                            const QRectF& box, const QColor& accent, const QColor& badgeAccent) {
    drawPictogram(painter, pictogram, box, accent);
    if (!badge) return;
    const double side = std::min(box.width(), box.height());
    const double badgeSide = side * 0.55;
    const QPointF corner = box.center() + QPointF(side / 2, side / 2);
    drawPictogram(painter, *badge, QRectF(corner - QPointF(badgeSide, badgeSide), QSizeF(badgeSide, badgeSide)),
                  badgeAccent);
}
