#pragma once
// A picture box with pixel access: it shows a PixelSurface exactly as large as the box,
// and above it a layer of line shapes (cross-hair, date markers, trend lines) and child
// widgets (labels). The layer is painted over the image and never written into it, so
// pixel reads and saved pictures hold only what was drawn on the surface.
#include <QColor>
#include <QRect>
#include <QList>
#include <QObject>
#include <QWidget>

#include "charts/PixelSurface.h"

class PictureBox;

// A line shape of the layer above the surface (the program's Line controls), found by its
// objectName; coordinates in the box's pixels.
class OverlayLine : public QObject {
    Q_OBJECT
public:
    OverlayLine(PictureBox& box, const QString& name);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void hide() { setVisible(false); }
    void show() { setVisible(true); }

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setPoints(double x1, double y1, double x2, double y2);
    void setX1(double v) { setPoints(v, y1_, x2_, y2_); }
    void setY1(double v) { setPoints(x1_, v, x2_, y2_); }
    void setX2(double v) { setPoints(x1_, y1_, v, y2_); }
    void setY2(double v) { setPoints(x1_, y1_, x2_, v); }

    charts::Colour BorderColor() const { return colour_; }
    void setBorderColor(charts::Colour colour);
    // Solid (the default) or dotted.
    void setDotted(bool dotted);
    bool isDotted() const { return dotted_; }

    // The part of the box the line covers (with a margin for the pen); a change repaints
    // only the old and the new part, never the whole picture.
    QRect area() const;

private:
    void repaintArea(const QRect& old);

    PictureBox& box_;
    bool visible_ = false;
    bool dotted_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    charts::Colour colour_ = 0;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& name = QString());

    // The surface at the box's current size, also while the box is hidden (a hidden
    // window is drawn into before it is first shown).
    charts::PixelSurface& surface();
    const charts::PixelSurface& surface() const;
    int ScaleWidth() const { return width(); }
    int ScaleHeight() const { return height(); }

    // Sets the background colour, which erases the drawing; Cls erases it alone.
    void setBackColor(charts::Colour colour);
    void Cls();

    // Shows what was drawn on the surface (the drawing routines draw without repainting
    // each pixel; the next event-loop turn paints the result).
    void refreshSurface() { update(); }

    // The line shapes of the layer above the surface.
    OverlayLine* addLine(const QString& name);
    // Element i of a control array of lines, named Name_i.
    OverlayLine* addLine(const QString& arrayName, int index);
    OverlayLine* line(const QString& name) const;
    const QList<OverlayLine*>& lines() const { return lines_; }

signals:
    // Mouse events in the box's pixels.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followSize() const;

    mutable charts::PixelSurface surface_;
    QList<OverlayLine*> lines_;
};
