/*
 * Helpers that build and style the controls of the analyses windows: fonts, placement in twips,
 * plain text labels, fill and text colours, one-pixel line frames, and AnalysisPicture.
 * AnalysisPicture keeps a PixelSurface that callers draw into, paints it unscaled on each repaint
 * and reports the mouse position as a signal.
 */
#include "analyses/gui/AnalysisWidgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/gui/WindowPlacement.h"

namespace analysesgui {

void useDesignedFont(QWidget* window) {
    QFont font = window->font();
    // A pixel size, not a point size, so captions keep the designed size whatever the screen's
    // resolution.
    font.setPixelSize(11);
    // Narrow where the desktop has a narrow face: the design's captions were set in a
    // narrower font than today's desktop fonts.
    font.setStretch(QFont::SemiCondensed);
    window->setFont(font);
}

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    using platform::twipsToPixels;
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height,
                  Qt::Alignment alignment) {
    auto* label = named(new QLabel(text, parent), name);
    // Plain text, so a caption with markup-like characters shows them literally.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(x, y, width, height);
    return label;
}

void makeBold(QWidget* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

void setFillColour(QWidget* control, charts::Colour colour) {
    // Without auto-fill the palette's Window colour would not be painted.
    control->setAutoFillBackground(true);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, qtColour(colour));
    control->setPalette(palette);
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
                CaptionStyle style) {
    // Created with an empty geometry because textLabel takes pixels; placeTwips then converts the
    // designed twips.
    QLabel* label = textLabel(parent, name, text, 0, 0, 0, 0, style.alignment);
    label->setWordWrap(style.wrap);
    if (style.bold) makeBold(label);
    placeTwips(label, left, top, width, height);
    return label;
}

QColor qtColour(charts::Colour colour) {
    return QColor(charts::Red(colour), charts::Green(colour), charts::Blue(colour));
}

void setTextColour(QWidget* control, charts::Colour colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, qtColour(colour));
    control->setPalette(palette);
}

QFrame* lineShape(QWidget* picture, const QString& name, charts::Colour colour) {
    auto* line = named(new QFrame(picture), name);
    setFillColour(line, colour);
    // Mouse moves over a line pass through to the picture beneath, so its mouseMoved signal keeps
    // coming.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void setHorizontalLine(QFrame* line, int x1, int x2, int y) {
    // The endpoints may come in either order, and the width is at least 1 so a zero-length line
    // still shows. E.g. x1 = 50, x2 = 20, y = 7 gives geometry (20, 7, 30, 1).
    line->setGeometry(std::min(x1, x2), y, std::max(1, std::abs(x2 - x1)), 1);
}

void setVerticalLine(QFrame* line, int x, int y1, int y2) {
    line->setGeometry(x, std::min(y1, y2), 1, std::max(1, std::abs(y2 - y1)));
}

AnalysisPicture::AnalysisPicture(QWidget* parent, const QString& name, int width, int height, charts::Colour backColour)
    : QWidget(parent), surface_(width, height) {
    setObjectName(name);
    // The widget is fixed to the surface's size, so surface pixels and widget pixels coincide.
    setFixedSize(width, height);
    surface_.setBackColor(backColour);
    // Mouse tracking delivers moves even with no button pressed.
    setMouseTracking(true);
}

void AnalysisPicture::Cls() {
    surface_.erase();
    // Erasing alone changes nothing on screen; update() schedules the repaint that shows it.
    update();
}

void AnalysisPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

void AnalysisPicture::mouseMoveEvent(QMouseEvent* event) {
    // The position is in widget pixels, and therefore also in surface pixels.
    emit mouseMoved(event->position().x(), event->position().y());
    // Taken here: the window's own mouse handler is for the places outside its pictures.
    event->accept();
}

}  // namespace analysesgui
