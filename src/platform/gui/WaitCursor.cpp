/*
 * Turns the whole program's wait cursor on or off; each false undoes one true, since the toolkit
 * stacks override cursors.
 */
#include "platform/gui/WaitCursor.h"

#include <QApplication>

namespace platform {

void setWaitCursor(bool waiting) {
    if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

}  // namespace platform
