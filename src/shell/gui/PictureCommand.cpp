/*
 * A label with a pointing-hand cursor that emits clicked when the left button is released over it.
 */
#include "shell/gui/PictureCommand.h"

#include <QMouseEvent>

PictureCommand::PictureCommand(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void PictureCommand::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
