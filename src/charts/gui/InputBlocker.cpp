#include "charts/gui/InputBlocker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "platform/gui/UserInput.h"

InputBlocker::InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }

InputBlocker::~InputBlocker() {
    // What arrived up to the end of the run is dropped as well.
    letPaintThrough();
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputBlocker::letPaintThrough() { QCoreApplication::processEvents(); }

bool InputBlocker::eventFilter(QObject*, QEvent* event) {
    // Only what comes from the window system; events the program sends itself pass. A
    // message box the run brings up takes the user's answer (its modality keeps the input
    // away from every other window): without it the box could never be closed.
    return platform::isUserInput(*event) && !QApplication::activeModalWidget();
}
