/*
 * Draws country flags for index image keys. Each table entry gives a key, a stripe direction, the
 * stripe colours, a mark and up to two mark colours. drawIndexFlag finds the key, then draws
 * inside the 15 by 11 area at (0.5, 2.5) of a 16-unit square: equal stripes first, then the mark
 * on top, then a grey border. The painter state is saved and restored around all of it.
 */
#include "shell/gui/IndexFlags.h"

#include "shell/gui/Pictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <vector>

namespace {

// Horizontal stripes run top to bottom in list order; vertical ones run left to right.
enum class Stripes { Horizontal, Vertical };

// What is drawn over the stripes.
enum class Mark {
    None,
    Canton,        // a rectangle in the upper left quarter (second colour)
    CantonDot,     // canton with a small disc (third colour)
    Disc,          // a disc in the middle
    SmallDisc,     // a small disc in the middle
    CentreCross,   // a cross in the middle
    NordicCross,   // a cross shifted to the hoist side
    NordicDouble,  // a wide cross with a narrow one inside (third colour)
    UnionCross,    // a wide cross with a narrow one inside, in the middle
    StarRing,      // a ring of small discs
    Diamond,       // a diamond with a disc (third colour)
    SplitDisc,     // a disc, upper half second colour, lower half third colour
    TwoBars,       // two bars near the top and the bottom, with a star between
    Crescent,      // a small disc in the upper left
    UnionStars,    // a small union canton and four stars (second colour)
};

// One index key's flag. markColour and markColour2 feed the mark's first and second colours; marks
// that need only one leave the second at 0.
struct Flag {
    const char* key;
    Stripes stripes;
    std::vector<QRgb> colours;  // stripes in order; equal neighbours widen a stripe
    Mark mark;
    QRgb markColour;
    QRgb markColour2;
};

// Plain RGB values with no alpha. QColor::fromRgb ignores alpha anyway, so they draw opaque.
constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xD52B1E, kBlue = 0x1F3C99, kGreen = 0x009246, kBlack = 0x111111,
               kGold = 0xFFCE00, kSkyBlue = 0x74ACDF, kSaffron = 0xFF9933, kNavy = 0x012169;

// The lookup in drawIndexFlag has no break, so if a key were listed twice the later entry would be
// drawn.
const std::vector<Flag>& flags() {
    static const std::vector<Flag> table = {
        {"^GDAXI", Stripes::Horizontal, {kBlack, 0xDD0000, kGold}, Mark::None, 0, 0},
        {"^DJI", Stripes::Horizontal, {0xB22234, kWhite, 0xB22234, kWhite, 0xB22234, kWhite, 0xB22234}, Mark::Canton,
         0x3C3B6E, 0},
        {"^FCHI", Stripes::Vertical, {0x0055A4, kWhite, 0xEF4135}, Mark::None, 0, 0},
        {"^FTSE", Stripes::Horizontal, {kNavy}, Mark::UnionCross, kWhite, 0xC8102E},
        {"^N225", Stripes::Horizontal, {kWhite}, Mark::Disc, 0xBC002D, 0},
        {"^HSI", Stripes::Horizontal, {0xDE2910}, Mark::SmallDisc, kWhite, 0},
        {"^STOXX50E", Stripes::Horizontal, {0x003399}, Mark::StarRing, kGold, 0},
        {"^SSMI", Stripes::Horizontal, {0xDA291C}, Mark::CentreCross, kWhite, 0},
        {"^ATX", Stripes::Horizontal, {0xED2939, kWhite, 0xED2939}, Mark::None, 0, 0},
        {"^AEX", Stripes::Horizontal, {0xAE1C28, kWhite, 0x21468B}, Mark::None, 0, 0},
        {"^BFX", Stripes::Vertical, {kBlack, 0xFDDA24, 0xEF3340}, Mark::None, 0, 0},
        {"^MIBTEL", Stripes::Vertical, {kGreen, kWhite, 0xCE2B37}, Mark::None, 0, 0},
        {"^SMSI", Stripes::Horizontal, {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B}, Mark::None, 0, 0},
        {"^OSEAX", Stripes::Horizontal, {0xBA0C2F}, Mark::NordicDouble, kWhite, 0x00205B},
        {"^OMXSPI", Stripes::Horizontal, {0x006AA7}, Mark::NordicCross, 0xFECC00, 0},
        {"^KFX", Stripes::Horizontal, {0xC8102E}, Mark::NordicCross, kWhite, 0},
        {"^BVSP", Stripes::Horizontal, {0x009C3B}, Mark::Diamond, 0xFFDF00, 0x002776},
        {"^GSPTSE", Stripes::Vertical, {kRed, kWhite, kWhite, kRed}, Mark::SmallDisc, kRed, 0},
        {"^MERV", Stripes::Horizontal, {kSkyBlue, kWhite, kSkyBlue}, Mark::SmallDisc, 0xF6B40E, 0},
        {"^MXX", Stripes::Vertical, {0x006847, kWhite, 0xCE1126}, Mark::SmallDisc, 0x8C5A2B, 0},
        {"^TWII", Stripes::Horizontal, {0xFE0000}, Mark::CantonDot, 0x000095, kWhite},
        {"^KS11", Stripes::Horizontal, {kWhite}, Mark::SplitDisc, 0xCD2E3A, 0x0047A0},
        {"^TA100", Stripes::Horizontal, {kWhite}, Mark::TwoBars, 0x0038B8, 0},
        {"^STI", Stripes::Horizontal, {0xEF3340, kWhite}, Mark::Crescent, kWhite, 0},
        {"^NZ50", Stripes::Horizontal, {kNavy}, Mark::UnionStars, 0xC8102E, 0},
        {"^BSESN", Stripes::Horizontal, {kSaffron, kWhite, 0x138808}, Mark::SmallDisc, 0x000080, 0},
        {"^AORD", Stripes::Horizontal, {kNavy}, Mark::UnionStars, kWhite, 0},
        {"^KLSE", Stripes::Horizontal, {0xCC0001, kWhite, 0xCC0001, kWhite, 0xCC0001, kWhite}, Mark::CantonDot,
         0x010066, 0xFFCC00},
        {"^JKSE", Stripes::Horizontal, {0xCE1126, kWhite}, Mark::None, 0, 0},
        {"^CCSI", Stripes::Horizontal, {0xCE1126, kWhite, kBlack}, Mark::SmallDisc, 0xC09300, 0},
        {"RTS.RS", Stripes::Horizontal, {kWhite, 0x0039A6, 0xD52B1E}, Mark::None, 0, 0},
    };
    return table;
}

// Draws a full-height upright bar centred 'x' from the area's left edge and a full-width bar
// centred on the area's vertical middle, both 'width' thick. For example, NordicCross: x = 15 ×
// 0.36 = 5.4, so the upright runs from 4.7 to 7.1 and the crossbar from 6.8 to 9.2.
void fillCross(QPainter& p, const QRectF& area, double x, double width, const QColor& colour) {
    p.fillRect(QRectF(area.left() + x - width / 2, area.top(), width, area.height()), colour);
    p.fillRect(QRectF(area.left(), area.center().y() - width / 2, area.width(), width), colour);
}

// Draws the flag's mark over the stripes. Coordinates are in the same units as 'area'; most sizes
// are fixed numbers tuned to the 15 by 11 area.
void drawMark(QPainter& p, const Flag& flag, const QRectF& area) {
    const QColor c1 = QColor::fromRgb(flag.markColour);
    const QColor c2 = QColor::fromRgb(flag.markColour2);
    const QPointF centre = area.center();
    // The canton covers 45% × 55% of the area: 6.75 × 6.05 units in its upper left.
    const QRectF canton(area.left(), area.top(), area.width() * 0.45, area.height() * 0.55);
    // With no pen, shapes are filled only; each case sets its own brush or fill colour.
    p.setPen(Qt::NoPen);
    switch (flag.mark) {
    case Mark::None:
        break;
    case Mark::Canton:
        p.fillRect(canton, c1);
        break;
    case Mark::CantonDot:
        p.fillRect(canton, c1);
        p.setBrush(c2);
        // The dot sits at the canton's centre with radius 1.4.
        p.drawEllipse(canton.center(), 1.4, 1.4);
        break;
    case Mark::Disc:
        p.setBrush(c1);
        p.drawEllipse(centre, 3.2, 3.2);
        break;
    case Mark::SmallDisc:
        p.setBrush(c1);
        p.drawEllipse(centre, 2, 2);
        break;
    case Mark::CentreCross:
        // Both arms are 7.6 long and 2.4 thick, centred on the area's middle.
        p.fillRect(QRectF(centre.x() - 1.2, centre.y() - 3.8, 2.4, 7.6), c1);
        p.fillRect(QRectF(centre.x() - 3.8, centre.y() - 1.2, 7.6, 2.4), c1);
        break;
    case Mark::NordicCross:
        fillCross(p, area, area.width() * 0.36, 2.4, c1);
        break;
    case Mark::NordicDouble:
        // The wide cross goes first and the narrow one over it, so an edge of the first colour
        // shows around the second.
        fillCross(p, area, area.width() * 0.36, 3.2, c1);
        fillCross(p, area, area.width() * 0.36, 1.4, c2);
        break;
    case Mark::UnionCross:
        // The diagonals run corner to corner with a 2.4 pen, trimmed by the clip set in
        // drawIndexFlag. The pen is then removed so the upright crosses are filled without an
        // outline.
        p.setPen(QPen(c1, 2.4));
        p.drawLine(area.topLeft(), area.bottomRight());
        p.drawLine(area.bottomLeft(), area.topRight());
        p.setPen(Qt::NoPen);
        fillCross(p, area, area.width() / 2, 3.4, c1);
        fillCross(p, area, area.width() / 2, 1.8, c2);
        break;
    case Mark::StarRing:
        p.setBrush(c1);
        // Twelve discs, one every 30° (π/6), on a circle of radius 3.8 around the centre.
        for (int k = 0; k < 12; ++k) {
            const double angle = k * M_PI / 6;
            p.drawEllipse(centre + QPointF(qCos(angle) * 3.8, qSin(angle) * 3.8), 0.75, 0.75);
        }
        break;
    case Mark::Diamond:
        p.setBrush(c1);
        // The diamond's corners sit 1.5 in from the left and right edges and 1 in from the top and
        // bottom.
        p.drawPolygon(QPolygonF({QPointF(area.left() + 1.5, centre.y()), QPointF(centre.x(), area.top() + 1),
                                 QPointF(area.right() - 1.5, centre.y()), QPointF(centre.x(), area.bottom() - 1)}));
        p.setBrush(c2);
        p.drawEllipse(centre, 2.3, 2.3);
        break;
    case Mark::SplitDisc:
        p.setBrush(c1);
        // Qt pie angles are in sixteenths of a degree, counted counter-clockwise from three
        // o'clock. 0 to 180 × 16 is therefore the upper half; the next call fills the lower half.
        p.drawPie(QRectF(centre.x() - 3, centre.y() - 3, 6, 6), 0, 180 * 16);
        p.setBrush(c2);
        p.drawPie(QRectF(centre.x() - 3, centre.y() - 3, 6, 6), 180 * 16, 180 * 16);
        break;
    case Mark::TwoBars: {
        p.fillRect(QRectF(area.left(), area.top() + 1.5, area.width(), 1.5), c1);
        p.fillRect(QRectF(area.left(), area.bottom() - 3, area.width(), 1.5), c1);
        p.setPen(QPen(c1, 0.8));
        p.setBrush(Qt::NoBrush);
        const double r = 2.4;
        for (int k = 0; k < 2; ++k) {
            QPolygonF triangle;
            for (int j = 0; j < 3; ++j) {
                // With y pointing down, k = 0 starts at -π/2 (the top) and gives an upward
                // triangle. k = 1 turns it by π into a downward one. Their two outlines together
                // form a six-pointed star.
                const double angle = -M_PI / 2 + k * M_PI + j * 2 * M_PI / 3;
                triangle << centre + QPointF(qCos(angle) * r, qSin(angle) * r);
            }
            p.drawPolygon(triangle);
        }
        break;
    }
    case Mark::Crescent:
        p.setBrush(c1);
        // The disc's centre lands at (4, 5.3) in the 16-unit square, with radius 1.8.
        p.drawEllipse(QPointF(area.left() + 3.5, area.top() + 2.8), 1.8, 1.8);
        break;
    case Mark::UnionStars: {
        // The union canton takes the upper left quarter. It uses fixed white and red rather than
        // the mark colours; markColour is used only for the stars.
        const QRectF union_(area.left(), area.top(), area.width() * 0.5, area.height() * 0.5);
        p.save();
        // The save and clip keep the diagonals inside the canton. Restoring afterwards returns the
        // clip to the flag's area for the stars.
        p.setClipRect(union_);
        p.setPen(QPen(QColor(Qt::white), 1.6));
        p.drawLine(union_.topLeft(), union_.bottomRight());
        p.drawLine(union_.bottomLeft(), union_.topRight());
        p.setPen(Qt::NoPen);
        fillCross(p, union_, union_.width() / 2, 2, Qt::white);
        fillCross(p, union_, union_.width() / 2, 1, QColor(0xC8102E));
        p.restore();
        p.setBrush(c1);
        // Star offsets are from the area's top-left and then raised by 2. For example, the first
        // star centres at (0.5 + 11.5, 2.5 + 4.5 − 2) = (12, 5).
        const QPointF stars[] = {{11.5, 4.5}, {13.5, 7}, {11.5, 10}, {9.5, 7.5}};
        for (QPointF s : stars) p.drawEllipse(QPointF(area.left(), area.top()) + s - QPointF(0, 2), 0.9, 0.9);
        break;
    }
    }
}

}  // namespace

bool drawIndexFlag(QPainter& painter, const QString& imageKey, const QRectF& box) {
    const Flag* found = nullptr;
    // There is no break, so the last matching entry wins.
    for (const Flag& flag : flags())
        if (imageKey == QLatin1String(flag.key)) found = &flag;
    if (!found) return false;

    painter.save();
    enterSixteenUnitSquare(painter, box);
    // The flag spans x 0.5 to 15.5 and y 2.5 to 13.5, a 15 by 11 field centred in the 16-unit
    // square.
    const QRectF area(0.5, 2.5, 15, 11);
    // The clip trims the stripes' small overlap and the UnionCross diagonals to the flag's field.
    painter.setClipRect(area);
    const auto& colours = found->colours;
    const double count = static_cast<double>(colours.size());
    for (size_t k = 0; k < colours.size(); ++k) {
        // Stripe k covers the share k/n to (k+1)/n. With ^SMSI's four colours (red, gold, gold,
        // red), each takes a quarter, so the two golds together form a middle band of half the
        // height.
        const double from = static_cast<double>(k) / count, to = static_cast<double>(k + 1) / count;
        // The extra 0.05 lets each stripe reach slightly into the next so no seam shows between
        // them; the clip trims the last one.
        const QRectF stripe = found->stripes == Stripes::Horizontal
                                  ? QRectF(area.left(), area.top() + from * area.height(), area.width(),
                                           (to - from) * area.height() + 0.05)
                                  : QRectF(area.left() + from * area.width(), area.top(),
                                           (to - from) * area.width() + 0.05, area.height());
        painter.fillRect(stripe, QColor::fromRgb(colours[k]));
    }
    drawMark(painter, *found, area);
    // Clipping is turned off so the border's full pen width shows outside the area's edge.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(80, 80, 80), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    // Restore undoes the transform, clip, pen and brush, leaving the caller's painter as it was.
    painter.restore();
    // True tells drawImageKey to skip its own pictogram table.
    return true;
}
