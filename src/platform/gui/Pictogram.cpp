/*
 * Draws small pictures and banners in code: each function makes a pixmap, sets up a painter on it,
 * prepares the background, and then hands the painter to the caller's draw function before
 * returning the picture.
 */
#include "platform/gui/Pictogram.h"

#include <QPainter>

namespace platform {

QPixmap drawPictogram(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit drawing square onto the pixmap: at size 32, each unit covers 2 pixels.
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return picture;
}

QPixmap drawBanner(int width, int height, const QColor& left, const QColor& right, Smoothing smoothing,
                   const std::function<void(QPainter&)>& draw) {
    // No transparent fill is needed here, since the gradient below covers every pixel.
    QPixmap picture(width, height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, smoothing == Smoothing::On);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, left);
    gradient.setColorAt(1, right);
    painter.fillRect(picture.rect(), gradient);
    draw(painter);
    return picture;
}

}  // namespace platform
