#pragma once
// The largest numbers the program's number boxes take. A larger number is refused with the
// one message that names its box (shell/NumberTooLargeMessage.h), when the value is used
// (a dialog's OK, an add, a run, a calculation), never while the user types. A box's text
// is read as its number once, by Decimal_Point_Text, so what is checked is what is stored.
#include <QString>

namespace numberlimits {

// Pieces of a depot position: far above any private investor's position, and small enough
// that a position's sums (at most 1e13) and the depot's keep every cent in double precision.
inline constexpr double kLargestPieces = 10000000.0;
// Prices, targets and fees; a watchlist threshold too, for it is compared with a price or
// with an indicator value, which stay on the scale of prices.
inline constexpr double kLargestPrice = 1000000.0;
// A capital (position sizing's total capital, a backtest's start capital) is money, but a
// private investor's capital may well be above the largest price a share has; it shares
// the pieces' bound, far above a private investor's capital and small enough that the sums
// made of it (one R, pieces times price, an equity that grew many times) keep every cent.
inline constexpr double kLargestCapital = kLargestPieces;

// The 3D view's amplitude, compression and rotation (tenths of a pixel per unit of value,
// hundredths of a pixel between rows, tenths of the sideways step): far beyond what their
// sliders set (-40..40, 100..700, -20..20) and any view that shows the mesh, while twenty
// nines would throw every point to the edge of the coordinates and draw only stripes.
inline constexpr double kLargest3DViewSetting = 1000.0;

// A number box's text with its decimal comma as the point: a text with one comma and no
// point ("2,5", as a German user writes it, pasted or stored by an earlier version) means
// 2.5, as the boxes take a typed comma; any other text is returned as it is. Check and
// store the text this gives, so a value is never checked as 2 and stored as "25".
inline QString Decimal_Point_Text(const QString& text) {
    if (text.contains(u'.') || text.count(u',') != 1) return text;
    QString pointed = text;
    pointed.replace(u',', u'.');
    return pointed;
}

}  // namespace numberlimits
