#pragma once
// The pictures of the main window besides its image list: the panel pictures behind the
// trees and the function bar, and the pictures of the picture commands and buttons.
#include <QPixmap>
#include <QSize>
#include <QString>

// A panel: a shaded board with a darker header band along its top edge.
QPixmap drawPanelPicture(const QSize& size);

// The picture of a picture command or button, by its control name ("IMG_FILTER",
// "CMD_SEARCH" ...); a tile with the command's pictogram when 'tile' is set, the pictogram
// alone otherwise. An empty picture for a name without one.
QPixmap drawCommandPicture(const QString& controlName, const QSize& size, bool tile);

// Height of the header band of a panel picture in pixels.
inline constexpr int kPanelHeaderHeight = 18;
