/*
 * A right-aligned, sunken label that starts at "0" and emits clicked only while made clickable.
 */
#include "screener/gui/CountLabel.h"

#include <QMouseEvent>

CountLabel::CountLabel(const QString& name, QWidget* parent) : QLabel(QStringLiteral("0"), parent) {
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(34);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

void CountLabel::setClickable(bool clickable) {
    clickable_ = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CountLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only a left-button release inside the label counts, so a press dragged off it is dropped.
    if (clickable_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
