#pragma once
// A small picture drawn in code: the drawing works in a square of 16 units, antialiased on
// a transparent background, and the picture is that square at the size asked for.
#include <QColor>
#include <QPixmap>
#include <functional>

class QPainter;

namespace platform {

QPixmap drawPictogram(int size, const std::function<void(QPainter&)>& draw);

// A window's banner: a picture of the size asked for, filled with a gradient from 'left'
// to 'right', then drawn on in pixels (antialiased when asked).
enum class Smoothing { Off, On };
QPixmap drawBanner(int width, int height, const QColor& left, const QColor& right, Smoothing smoothing,
                   const std::function<void(QPainter&)>& draw);

}  // namespace platform
