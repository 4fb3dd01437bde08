#pragma once
// Small makers for the controls of the analyses windows, which are designed in twips (15
// per pixel): named controls placed by their designed rectangle, captions in the designed
// fonts, line shapes above a picture, and the picture box that shows a drawing surface.
#include <QColor>
#include <QFrame>
#include <QGuiApplication>
#include <QObject>
#include <QScopeGuard>
#include <QString>
#include <QWidget>

#include "charts/PixelSurface.h"

class QLabel;

namespace analysesgui {

// The control with its objectName set to the program's name.
template <class Control>
Control* named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// The designed font of the windows (8 points, 11 pixels), so the texts fit their designed
// places.
void useDesignedFont(QWidget* window);

// Places a control by its designed rectangle in twips.
void placeTwips(QWidget* control, int left, int top, int width, int height);

// A label shown as plain text, placed in pixels.
QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
void makeBold(QWidget* control);
// A control filled with a colour (a filled shape of the design).
void setFillColour(QWidget* control, charts::Colour colour);

struct CaptionStyle {
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
};
// A label with its designed caption, placed in twips.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
                CaptionStyle style = {});

QColor qtColour(charts::Colour colour);
// The colour of a label's text.
void setTextColour(QWidget* control, charts::Colour colour);

// A line shape (the program's Line controls) above a picture: a one-pixel strip of its
// colour, placed in the picture's pixels. It never draws into the picture's surface.
QFrame* lineShape(QWidget* picture, const QString& name, charts::Colour colour);
// A horizontal line from x1 to x2 at y, and a vertical one at x from y1 to y2.
void setHorizontalLine(QFrame* line, int x1, int x2, int y);
void setVerticalLine(QFrame* line, int x, int y1, int y2);

// The wait cursor while a command runs: `const auto wait = waitCursor();`.
[[nodiscard]] inline auto waitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

// A picture box of a fixed pixel size that shows its drawing surface; drawing goes into
// the surface at once and shows at the next repaint (refresh). The mouse position over it
// is reported in its pixels.
class AnalysisPicture : public QWidget {
    Q_OBJECT
public:
    AnalysisPicture(QWidget* parent, const QString& name, int width, int height, charts::Colour backColour);
    charts::PixelSurface& surface() { return surface_; }
    const charts::PixelSurface& surface() const { return surface_; }
    // Erases the drawing to the background colour.
    void Cls();
    void refresh() { update(); }

signals:
    void mouseMoved(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    charts::PixelSurface surface_;
};

}  // namespace analysesgui
