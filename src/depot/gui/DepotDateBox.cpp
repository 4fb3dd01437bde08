#include "depot/gui/DepotDateBox.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "depot/QuoteLookup.h"
#include "depot/gui/DepotWidgets.h"

namespace depotwidgets {
namespace {

bool isTypedCharacter(const QKeyEvent* event) {
    const QString key = event->text();
    return !key.isEmpty() && key.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {}

std::optional<QDate> DateBox::dateOfText() const {
    const QString text = lineEdit()->text();
    if (text == textFromDateTime(dateTime())) return date();
    // A part typed with fewer digits than the box writes it ("2021/04/1") is that number, as
    // the box takes it once its next part is typed.
    QString lenient = displayFormat();
    lenient.replace(QLatin1String("MM"), QLatin1String("M")).replace(QLatin1String("dd"), QLatin1String("d"));
    const QDate day = QDate::fromString(text, lenient);
    if (day.isValid() && day >= minimumDate() && day <= maximumDate()) return day;
    return std::nullopt;
}

std::optional<QDate> DateBox::Typed_Date() const {
    if (refused_) return std::nullopt;
    return dateOfText();
}

void DateBox::Forget_Typing() {
    typed_.clear();
    refused_ = false;
    movedOn_ = false;
    before_ = date();
}

void DateBox::takeTheText() {
    if (refused_) return;
    if (const std::optional<QDate> day = dateOfText()) {
        if (*day != date()) setDate(*day);
        return;
    }
    refused_ = true;
    if (typed_.isEmpty()) typed_ = lineEdit()->text();
}

bool DateBox::isSeparatorPassed(const QString& key) const {
    const QLineEdit* edit = lineEdit();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return start > 0 && edit->text().mid(start - 1, 1) == key;
}

void DateBox::focusInEvent(QFocusEvent* event) {
    // Back from the calendar or from a message box the typing goes on.
    if (isLossOfFocus(event)) Forget_Typing();
    QDateEdit::focusInEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    if (isLossOfFocus(event)) takeTheText();
    QDateEdit::focusOutEvent(event);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        takeTheText();
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (!isTypedCharacter(event)) {
        movedOn_ = false;
        const QDate shown = date();
        QDateEdit::keyPressEvent(event);
        if (date() != shown) dateChosen();  // a step up or down
        return;
    }
    const QString key = event->text();
    typed_ += key;
    // Once a part is full (the four digits of the year) the box moves on to the next part by
    // itself; the separator the user types next is the one the box has passed, not a step
    // on to the part after it (which put the month's digits into the day).
    if (movedOn_ && isSeparatorPassed(key)) {
        movedOn_ = false;
        event->accept();
        return;
    }
    const QLineEdit* edit = lineEdit();
    const QString textBefore = edit->text();
    const int cursorBefore = edit->cursorPosition();
    const int partBefore = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    // A key the box takes changes its text or moves on; any other it drops without a word.
    if (edit->text() == textBefore && edit->cursorPosition() == cursorBefore && currentSectionIndex() == partBefore)
        refused_ = true;
    movedOn_ = key.at(0).isDigit() && currentSectionIndex() != partBefore;
}

void DateBox::wheelEvent(QWheelEvent* event) {
    const QDate shown = date();
    QDateEdit::wheelEvent(event);
    if (date() != shown) dateChosen();
}

void DateBox::dateChosen() {
    if (lineEdit()->text() == textFromDateTime(dateTime())) Forget_Typing();
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    movedOn_ = false;
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint at = event->position().toPoint();
    if (!calendarPopup() ||
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, at, this) == QStyle::SC_ComboBoxArrow) {
        QDateEdit::mousePressEvent(event);
        return;
    }
    // A click on the frame goes to the text, which places the cursor (and so the part of the
    // date the keys change) where the user clicked.
    QMouseEvent inText(event->type(), lineEdit()->mapFrom(this, event->position()), event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(lineEdit(), &inText);
    event->accept();
}

DateBox* datePicker(QWidget* parent, const QString& name, const QDate& day, int x, int y, int w, int h) {
    auto* picker = new DateBox(parent);
    picker->setObjectName(name);
    picker->setGeometry(x, y, w, h);
    picker->setDisplayFormat(QLatin1String(depot::kDateBoxFormat));
    picker->setCalendarPopup(true);
    picker->setDate(day);
    picker->Forget_Typing();
    // A day picked in the calendar is the user's choice, whatever was typed before.
    for (auto chosen : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        QObject::connect(picker->calendarWidget(), chosen, picker, [picker] { picker->Forget_Typing(); });
    return picker;
}

}  // namespace depotwidgets
