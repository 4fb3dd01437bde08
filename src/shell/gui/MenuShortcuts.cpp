/*
 * Installs an application-wide event filter, then copies the main menu's actions that have a
 * shortcut onto each other top-level window as it is shown. Only windows that are not modal
 * qualify. Keys a window already binds are left to it.
 */
#include "shell/gui/MenuShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QSet>

namespace {

// Only plain windows, dialogs and tool windows that are not modal take the shortcuts; any other
// window type gets none.
bool isProgramWindow(const QWidget& window) {
    switch (window.windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Tool:
            return !window.isModal();
        default:
            return false;
    }
}

}  // namespace

MenuShortcuts::MenuShortcuts(QMainWindow& window) : QObject(&window), main_(window) {
    qApp->installEventFilter(this);
}

void MenuShortcuts::Share_With(QWidget& window) const {
    const QList<QAction*> entries = main_.menuBar()->findChildren<QAction*>();
    // The keys the window uses itself.
    QSet<QKeySequence> own;
    QList<QAction*> present = window.findChildren<QAction*>();
    present += window.actions();
    for (const QAction* action : present)
        if (!entries.contains(action))
            for (const QKeySequence& keys : action->shortcuts()) own.insert(keys);
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) own.insert(shortcut->key());
    for (QAction* entry : entries) {
        // Skips entries with no key, entries whose key the window already binds, and entries added
        // on an earlier show, so showing a window again adds nothing.
        if (entry->shortcut().isEmpty() || own.contains(entry->shortcut()) || window.actions().contains(entry))
            continue;
        window.addAction(entry);
    }
}

bool MenuShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window != &main_ && isProgramWindow(*window)) Share_With(*window);
    }
    // Returning false lets the show event go on to the window.
    return false;
}
