// A Return held down presses a dialog's default button once: a repeat the window system marks
// as such reaches no control. A multi-line text box takes them, and the keys the program sends
// itself pass. A release the toolkit drops (its window under a box) leaves no key down. The X
// server's repeats, presses alone of a key that is down, are told from its own key events:
// tests/app/UnderWindowManagerKeysTest.cpp holds keys down at a real X server.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/gui/HeldConfirmKey.h"

namespace {

struct Dialog {
    QDialog dialog;
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &dialog);
    int clicks = 0;
    Dialog() {
        button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

// The window system's repeat of a key, marked as one.
void markedRepeat(QWindow* window, Qt::Key key) { QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), true); }

}  // namespace

TEST(HeldConfirmKey, AHeldReturnPressesTheDefaultButtonOnceAndEachNewPressAgain) {
    platform::installHeldConfirmKeyGuard();
    platform::installHeldConfirmKeyGuard();  // once is enough
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Dialog window;
        QWindow* handle = window.dialog.windowHandle();
        QTest::keyPress(handle, key);
        markedRepeat(handle, key);
        markedRepeat(handle, key);
        QTest::keyRelease(handle, key);
        EXPECT_EQ(window.clicks, 1);
        QTest::keyClick(handle, key);
        EXPECT_EQ(window.clicks, 2);
        // What the program sends to a control itself is no key held.
        QTest::keyClick(window.button, key);
        QTest::keyClick(window.button, key);
        EXPECT_EQ(window.clicks, 4);
    }
}

TEST(HeldConfirmKey, AHeldReturnWritesLinesInAMultiLineTextBox) {
    platform::installHeldConfirmKeyGuard();
    QPlainTextEdit text;
    text.show();
    text.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&text));
    text.setFocus();
    QWindow* handle = text.windowHandle();
    QTest::keyPress(handle, Qt::Key_Return);
    markedRepeat(handle, Qt::Key_Return);
    markedRepeat(handle, Qt::Key_Return);
    QTest::keyRelease(handle, Qt::Key_Return);
    EXPECT_EQ(text.toPlainText(), "\n\n\n");
}

// The press of Return on a dialog brings up a box; its release goes to the dialog, now under
// the box, where the toolkit drops it. The next Return is a press of its own and answers the
// box (the guard took the key for down still, so the first Return on such a box did nothing).
TEST(HeldConfirmKey, TheFirstReturnOnABoxThatAReturnBroughtUpAnswersIt) {
    platform::installHeldConfirmKeyGuard();
    Dialog window;
    QWindow* handle = window.dialog.windowHandle();
    QPointer<QMessageBox> box;
    QObject::connect(window.button, &QPushButton::clicked, [&] {
        QMessageBox shown(QMessageBox::Information, QStringLiteral("Box"), QStringLiteral("Not found"),
                          QMessageBox::Ok, &window.dialog);
        box = &shown;
        QTimer::singleShot(0, [&] {
            QTest::keyRelease(handle, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            QTest::keyPress(shown.windowHandle(), Qt::Key_Return);
            if (shown.isVisible()) {
                ADD_FAILURE() << "the Return on the box did nothing";
                shown.reject();
            }
        });
        shown.exec();
    });
    QTest::keyPress(handle, Qt::Key_Return);
    EXPECT_EQ(window.clicks, 1);
    EXPECT_EQ(box, nullptr);
}
