#include "platform/gui/UserInput.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Services.h"

namespace platform {

namespace {

// The controls that go on acting while the mouse button is held on them: sliders and
// scroll bars (page steps), spin boxes and auto-repeating buttons.
bool canRepeat(const QWidget* widget) {
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget);
}

// QAbstractSlider leaves stopping its repeat to its subclasses; the member itself is
// reached through one.
struct SliderRepeat : QAbstractSlider {
    static constexpr auto setRepeat = &SliderRepeat::setRepeatAction;
};

// Ends a press on the control without a click: a release of the left button outside it
// (a control that is not pressed ignores it; a button gets it only while it is down), and
// a slider's repeat stops.
void endPress(QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->isDown()) return;
    const QPointF outside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, widget->mapToGlobal(outside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        (slider->*SliderRepeat::setRepeat)(QAbstractSlider::SliderNoAction, 500, 50);
}

}  // namespace

bool isUserInput(const QEvent& event) {
    // The toolkit hands a shortcut to its action as an event of its own, not marked as the
    // window system's: it comes only from a key the user pressed.
    if (event.type() == QEvent::Shortcut) return true;
    if (!event.spontaneous()) return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

ControlPressesEnded::ControlPressesEnded() {
    for (QWidget* widget : QApplication::allWidgets())
        if (canRepeat(widget)) controls_.emplace_back(widget);
    for (const QPointer<QWidget>& control : controls_)
        if (control) endPress(control);
}

ControlPressesEnded::~ControlPressesEnded() {
    for (const QPointer<QWidget>& control : controls_)
        if (QWidget* widget = control.data())
            QMetaObject::invokeMethod(widget, [widget] { endPress(widget); }, Qt::QueuedConnection);
}

bool KeyReleasesAfterPress::releasedHere(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            // A press of a key that is down already is a repeat the window system left
            // unmarked (the X server's repeats come as presses alone, KeyRepeat.h): the key
            // was never let go, and the boxes shown since it went down still count.
            if (key.isAutoRepeat() || down_.contains(key.key())) return false;
            if (boxesAtPress_ != msg_.Boxes_Shown()) down_.clear();
            down_.insert(key.key());
            boxesAtPress_ = msg_.Boxes_Shown();
            return false;
        }
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (key.isAutoRepeat() || !down_.remove(key.key())) return false;
            return boxesAtPress_ == msg_.Boxes_Shown();
        }
        case QEvent::FocusOut:
            down_.clear();
            return false;
        default:
            return false;
    }
}

}  // namespace platform
