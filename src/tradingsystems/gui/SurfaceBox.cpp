/*
 * Wraps a charts::PixelSurface in a sunken one-pixel panel, fits the surface to the inner size
 * whenever it is asked for, and paints it inside the border.
 */
#include "tradingsystems/gui/SurfaceBox.h"

#include <QPainter>

SurfaceBox::SurfaceBox(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

charts::PixelSurface& SurfaceBox::surface() {
    const QSize inner = contentsRect().size();
    if (surface_.ScaleWidth() != inner.width() || surface_.ScaleHeight() != inner.height())
        surface_.resize(std::max(inner.width(), 0), std::max(inner.height(), 0));
    return surface_;
}

void SurfaceBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), surface().image());
}
