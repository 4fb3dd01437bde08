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

// The focused widget's text selected (Ctrl+A) and 'text' typed over it, key by key, or
// pasted over it with Ctrl+V from the clipboard.
inline void typeOrPasteOver(QWidget* focused, const QString& text, bool paste) {
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    QTest::keyClick(focused, Qt::Key_Delete);
    for (const QChar c : text) {
        // A letter without a key of its own on the test's keyboard ("ä", "ß") comes as the
        // text of a key, as an input method or a layout that has it sends it.
        if (c.unicode() < 0x80)
            QTest::keyClick(focused, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The user makes the window the active one again (a progress window before it took the
// activation), clicks into the box and types the text over what it held; false when the
// window did not become active or the box got no focus.
inline bool typedOverInWindow(QWidget& window, QWidget* box, const QString& text) {
    window.activateWindow();
    for (int i = 0; i < 100 && !window.isActiveWindow(); ++i) QCoreApplication::processEvents();
    if (!window.isActiveWindow() || focusInto(box) != box) return false;
    typeOrPasteOver(box, text, false);
    return true;
}

}  // namespace testsupport
