#include "charts/gui/PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "localisation/WindowTexts.h"

OverlayLine::OverlayLine(PictureBox& box, const QString& name) : QObject(&box), box_(box) {
    setObjectName(name);
}

QRect OverlayLine::area() const {
    // Ends far outside the box are drawn as far as the box reaches; the area is kept in the
    // int range so it can be handed to the repaint.
    const auto bounded = [](double v) { return std::clamp(v, -1.0e6, 1.0e6); };
    const QRectF line = QRectF(QPointF(bounded(x1_), bounded(y1_)), QPointF(bounded(x2_), bounded(y2_))).normalized();
    return line.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(box_.rect());
}

void OverlayLine::repaintArea(const QRect& old) {
    box_.update(old);
    box_.update(area());
}

void OverlayLine::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    box_.update(area());
}

void OverlayLine::setPoints(double x1, double y1, double x2, double y2) {
    const QRect old = area();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    if (visible_) repaintArea(old);
}

void OverlayLine::setBorderColor(charts::Colour colour) {
    colour_ = colour;
    if (visible_) box_.update(area());
}

void OverlayLine::setDotted(bool dotted) {
    dotted_ = dotted;
    if (visible_) box_.update(area());
}

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureBox::followSize() const { surface_.resize(width(), height()); }

charts::PixelSurface& PictureBox::surface() {
    followSize();
    return surface_;
}

const charts::PixelSurface& PictureBox::surface() const {
    followSize();
    return surface_;
}

void PictureBox::setBackColor(charts::Colour colour) {
    surface().setBackColor(colour);
    update();
}

void PictureBox::Cls() {
    surface().erase();
    update();
}

OverlayLine* PictureBox::addLine(const QString& name) {
    auto* shape = new OverlayLine(*this, name);
    lines_.append(shape);
    return shape;
}

OverlayLine* PictureBox::addLine(const QString& arrayName, int index) {
    return addLine(localisation::controlArrayName(arrayName, index));
}

OverlayLine* PictureBox::line(const QString& name) const {
    for (OverlayLine* shape : lines_)
        if (shape->objectName() == name) return shape;
    return nullptr;
}

namespace {

bool alongAnAxis(const OverlayLine& shape) {
    return !shape.isDotted() && (shape.X1() == shape.X2() || shape.Y1() == shape.Y2());
}

// The stretch of a solid line along an axis within `part`: the same pixels there as the
// whole line, far fewer to walk (the cross-hair's lines reach well beyond the box).
QLineF stretchWithin(const OverlayLine& shape, const QRect& part) {
    const double top = part.top() - 1.0, bottom = part.bottom() + 1.0;
    const double left = part.left() - 1.0, right = part.right() + 1.0;
    if (shape.X1() == shape.X2())
        return QLineF(shape.X1(), std::clamp(shape.Y1(), top, bottom), shape.X2(), std::clamp(shape.Y2(), top, bottom));
    return QLineF(std::clamp(shape.X1(), left, right), shape.Y1(), std::clamp(shape.X2(), left, right), shape.Y2());
}

}  // namespace

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Each part asked for on its own, clipped to that rectangle: a moving line shape
    // repaints two strips, not the picture between them, and a rectangle is the clip the
    // painter is quickest with.
    const QImage& image = surface().image();
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(part, image, part);
        for (const OverlayLine* shape : lines_) {
            if (!shape->isVisible() || !part.intersects(shape->area())) continue;
            const charts::Colour c = shape->BorderColor();
            QPen pen(QColor(charts::Red(c), charts::Green(c), charts::Blue(c)));
            pen.setWidth(1);
            if (shape->isDotted()) pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            // Any other line is drawn whole, so its pixels never depend on the part repainted.
            painter.drawLine(alongAnAxis(*shape) ? stretchWithin(*shape, part)
                                                 : QLineF(shape->X1(), shape->Y1(), shape->X2(), shape->Y2()));
        }
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    followSize();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->modifiers(), event->position().x(), event->position().y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->buttons(), event->modifiers(), event->position().x(), event->position().y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), event->modifiers(), event->position().x(), event->position().y());
}
