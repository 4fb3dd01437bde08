#pragma once
// What a user does to a number box before a command reads it: the window active, a click
// into the box, its text selected and typed or pasted over, the keys going to the widget
// that has the focus (an editable combo box itself, not its line edit).
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Shows the window and makes it the active one, as the user's click would.
inline void activateShown(QWidget& window) {
    window.show();
    window.activateWindow();
    for (int i = 0; i < 100 && !window.isActiveWindow(); ++i) QCoreApplication::processEvents();
}

// The focus put into the box as a click puts it; the widget that then has the focus.
inline QWidget* focusInto(QWidget* box) {
    box->setFocus(Qt::MouseFocusReason);
    return QApplication::focusWidget();
}

// The focused widget's text selected (Ctrl+A) and 'text' typed over it, or pasted over it
// with Ctrl+V from the clipboard.
inline void typeOrPasteOver(QWidget* focused, const QString& text, bool paste) {
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    QTest::keyClick(focused, Qt::Key_Delete);
    QTest::keyClicks(focused, text);
}

}  // namespace testsupport
