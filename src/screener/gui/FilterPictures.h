#pragma once
// The screener window's pictures: the state marks beside the criteria (green while a
// criterion is on, grey while it is off) and the price-update picture.
#include <QPixmap>

QPixmap drawStatePicture(bool on);
QPixmap drawUpdatePicture();
