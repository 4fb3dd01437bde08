// A Return held down presses a dialog's default button once: the window system's repeats
// (presses of the key while it is down, marked as repeats or not) reach no control. A
// multi-line text box takes them, and the keys the program sends itself pass.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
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

}  // namespace

TEST(HeldConfirmKey, AHeldReturnPressesTheDefaultButtonOnceAndEachNewPressAgain) {
    platform::installHeldConfirmKeyGuard();
    platform::installHeldConfirmKeyGuard();  // once is enough
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Dialog window;
        QWindow* handle = window.dialog.windowHandle();
        QTest::keyPress(handle, key);
        QTest::keyPress(handle, key);  // the X server's repeat: a press alone
        QTest::simulateEvent(handle, true, key, Qt::NoModifier, QString(), true);  // one marked as a repeat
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
    for (int times = 0; times < 3; ++times) QTest::keyPress(handle, Qt::Key_Return);
    QTest::keyRelease(handle, Qt::Key_Return);
    EXPECT_EQ(text.toPlainText(), "\n\n\n");
}

TEST(HeldConfirmKey, AReturnLetGoInAnotherProgramIsNoLongerDown) {
    platform::installHeldConfirmKeyGuard();
    Dialog window;
    QWindow* handle = window.dialog.windowHandle();
    QTest::keyPress(handle, Qt::Key_Return);
    EXPECT_EQ(window.clicks, 1);
    // The keyboard goes to another program, where the key is let go.
    QApplicationStateChangeEvent away(Qt::ApplicationInactive);
    QGuiApplication::sendEvent(qApp, &away);
    QTest::keyPress(handle, Qt::Key_Return);
    EXPECT_EQ(window.clicks, 2);
}
