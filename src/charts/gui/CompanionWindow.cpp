/*
 * Gives every companion window one way to close and two ways to show itself above the others. The
 * close box, the close button and Escape all lead into unload. Showing either takes the focus or
 * leaves it where it is.
 */
#include "charts/gui/CompanionWindow.h"

#include <QCloseEvent>

#include "platform/gui/WindowPlacement.h"

CompanionWindow::CompanionWindow() : QDialog(nullptr) {
    // A window of its own without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void CompanionWindow::Show_Floating() { Show_Form_Topmost(this, 1); }

void CompanionWindow::Show_Floating_Without_Focus() { Show_Form_Topmost_Without_Focus(this, 1); }

void CompanionWindow::unload() {
    // The flag lets only the first call of a close reach Form_Unload. If both handlers run for the
    // same close, the later call does nothing.
    if (!loaded_) return;
    loaded_ = false;
    Form_Unload();
}

void CompanionWindow::closeEvent(QCloseEvent* event) {
    unload();
    QDialog::closeEvent(event);
}

void CompanionWindow::reject() {
    unload();
    QDialog::reject();
}
