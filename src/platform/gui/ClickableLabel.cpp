/*
 * A label that turns a left-button release over itself into clicked().
 */
#include "platform/gui/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    // Plain text, so a name containing markup is shown as written.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::showAsLink(const QColor& colour) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only a release still inside the label counts, so pressing and then dragging off it cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
