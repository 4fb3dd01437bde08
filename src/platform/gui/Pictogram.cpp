#include "platform/gui/Pictogram.h"

#include <QPainter>

namespace platform {

QPixmap drawPictogram(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return picture;
}

}  // namespace platform
