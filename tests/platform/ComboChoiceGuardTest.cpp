// The combo box guard: a typed text that names an entry is no choice when the focus goes
// to another window (a message box, another of the program's windows), and still one when
// the user leaves the box for another control of its window; a text the user did not
// change is no choice wherever the focus goes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/gui/ComboChoiceGuard.h"

namespace {

struct Window {
    QDialog dialog;
    QComboBox* combo = new QComboBox(&dialog);
    QLineEdit* next = new QLineEdit(&dialog);
    QPushButton* button = new QPushButton(QStringLiteral("Show"), &dialog);
    int choices = 0;
    int clicks = 0;

    Window() {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems({"AAPL", "MSFT"});
        combo->setGeometry(10, 10, 120, 24);
        next->setGeometry(10, 40, 120, 24);
        button->setGeometry(10, 70, 120, 24);
        QObject::connect(combo, &QComboBox::activated, [this] { ++choices; });
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        dialog.show();
        activate(dialog);
        combo->setFocus(Qt::MouseFocusReason);
        combo->clearEditText();
        QTest::keyClicks(combo, "MSFT");  // typed, not chosen
    }
    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

}  // namespace

TEST(ComboChoiceGuard, ATypedEntryIsNoChoiceWhenAnotherWindowTakesTheFocus) {
    platform::installComboChoiceGuard();
    platform::installComboChoiceGuard();  // once is enough
    Window window;
    QDialog other;
    other.show();
    Window::activate(other);
    EXPECT_EQ(window.choices, 0);
    EXPECT_EQ(window.combo->currentText(), "MSFT");

    // Back in the window, leaving the box for the next control still counts.
    Window::activate(window.dialog);
    window.combo->setFocus(Qt::MouseFocusReason);
    window.next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.choices, 1);
}

TEST(ComboChoiceGuard, LeavingABoxWhoseTextTheUserDidNotChangeIsNoChoice) {
    platform::installComboChoiceGuard();
    Window window;
    window.next->setFocus(Qt::TabFocusReason);
    window.choices = 0;
    window.combo->clear();
    window.combo->addItems({"ENERGY\\Energy", "ENERGY\\Oil"});
    // A load shows a list in its own spelling; the box has the focus at opening.
    window.combo->setEditText("ENERGY\\ENERGY");
    window.combo->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(window.button, Qt::LeftButton);
    EXPECT_EQ(window.clicks, 1);
    EXPECT_EQ(window.choices, 0);
    EXPECT_EQ(window.combo->currentText(), "ENERGY\\ENERGY");

    // Typed by the user, the same text is a choice when the box is left.
    window.combo->setFocus(Qt::MouseFocusReason);
    window.combo->clearEditText();
    QTest::keyClicks(window.combo, "ENERGY\\OIL");
    QTest::mouseClick(window.button, Qt::LeftButton);
    EXPECT_EQ(window.clicks, 2);
    EXPECT_EQ(window.choices, 1);
    EXPECT_EQ(window.combo->currentText(), "ENERGY\\Oil");
}
