#pragma once
// The small pictures of the depot and watchlist windows, drawn in code: the row commands
// (remove, sell, edit), adding a share, printing, the key figures, the last value, and the
// position-sizing window's header picture.
#include <QPixmap>

namespace depotpictures {

enum class Picture { Remove, Sell, Edit, AddShare, Print, Info, AddToWatchlist, LastValue };
// The picture in a square of 'size' pixels.
QPixmap pixmap(Picture picture, int size = 18);
// The header picture of the position-sizing window: a balance over a rising chart.
QPixmap positionSizingHeader(int width, int height);

}  // namespace depotpictures
