#pragma once
// The date box of the buy and the sale dialog: a date typed key by key in the box's own
// writing (yyyy/MM/dd) is the date the box holds, and what the box cannot take is known, so
// the dialog can say so instead of using another day.
#include <QDate>
#include <QDateEdit>
#include <optional>

namespace depotwidgets {

class DateBox final : public QDateEdit {
public:
    explicit DateBox(QWidget* parent);

    // The date the user's typing gives: the date shown, or nothing when a key typed since the
    // box took the focus was one the box could not take ("." in "21.04.2021", the "3" of a
    // thirteenth month, a "/" after the last part) or the box holds half a date ("2021/04/").
    std::optional<QDate> Typed_Date() const;
    // The keys typed since the box took the focus, as the user typed them.
    const QString& Typed_Text() const { return typed_; }
    // The date the box showed before the typing.
    QDate Date_Before_Typing() const { return before_; }
    // The date shown is the one to use (a date the program set, or the date shown again
    // after a typing the box could not take): the typing is forgotten.
    void Forget_Typing();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A step of the date (a key, the wheel) shows a whole date the user chose: the typing
    // before it is forgotten.
    void dateChosen();
    // The date a text the box has not yet taken means ("2021/04/1" is the first of April), or
    // nothing when it means none.
    std::optional<QDate> dateOfText() const;
    // The box takes what it shows as its date before it leaves the typing (Return, leaving the
    // box): Qt would put the date from before back without a word.
    void takeTheText();
    // A separator typed right after the box moved on to the next part by itself.
    bool isSeparatorPassed(const QString& key) const;

    QString typed_;
    bool refused_ = false;
    // The last key filled a part of the date and the box moved on to the next part itself.
    bool movedOn_ = false;
    QDate before_;
};

// A date box showing 'day' at its designed place, with a calendar to drop down. A click on
// its text or on the frame around it puts the cursor there, as in any box, and changes no
// date: Qt 6.4 took a click on the frame for a press of a spin box's step buttons (the combo
// box's frame and edit field share their numbers with them) and set the date a year on or
// back, so the look-up that leaving the box runs took another day's price.
DateBox* datePicker(QWidget* parent, const QString& name, const QDate& day, int x, int y, int w, int h);

}  // namespace depotwidgets
