#pragma once
// A picture box of the trading-system windows: a sunken frame around a drawing surface of
// exactly its inner size (charts::PixelSurface), so a drawing routine works in the inner
// pixels and a picture read right after drawing holds what was drawn.
#include <QFrame>

#include "charts/PixelSurface.h"

class SurfaceBox : public QFrame {
    Q_OBJECT
public:
    SurfaceBox(QWidget* parent, const QString& name);

    // The surface at the box's inner size, also while the window is hidden.
    charts::PixelSurface& surface();
    // Shows what was drawn.
    void refreshSurface() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    charts::PixelSurface surface_;
};
