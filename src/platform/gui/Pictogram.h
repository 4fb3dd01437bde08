#pragma once
// A small picture drawn in code: the drawing works in a square of 16 units, antialiased on
// a transparent background, and the picture is that square at the size asked for.
#include <QPixmap>
#include <functional>

class QPainter;

namespace platform {

QPixmap drawPictogram(int size, const std::function<void(QPainter&)>& draw);

}  // namespace platform
