#pragma once
// The day the price of the buy or the sale dialog belongs to. Leaving the date box looks the
// day's price up (CMD_SEARCH_STOCKVALUE); a booking, whatever starts it (the button's click,
// Return or Enter for the default button, Space on it), first takes the date typed and looks
// its price up when that has not run for the day shown, so it books the day shown with that
// day's price, or nothing.
#include <QDate>
#include <functional>
#include <optional>

#include "depot/QuoteLookup.h"

class LanguageTexts;
class QAbstractButton;
class QLabel;
class QLineEdit;
namespace platform {
class MessageBoxService;
}

namespace depotwidgets {

class DateBox;

class DayQuote {
public:
    struct Boxes {
        DateBox* date;
        const QLabel* caption;  // names the date box in the messages
        QLineEdit* price;       // the look-up proposes the day's close here
        QLineEdit* fee;         // and its fee here (each only while the user has not typed in it)
        const QAbstractButton* book;
    };
    // The dialog's look-up of a day on its share (it says a day without price itself).
    using LookUp = std::function<depot::QuoteLookup(const QDate& picked)>;

    DayQuote(const Boxes& boxes, LookUp lookUp, platform::MessageBoxService& msg, const LanguageTexts& texts);

    // The program shows a day with its price (a share's newest day and close); without a day
    // the box keeps its date, and there is no price of another day to keep apart from it.
    void Show_Day(const std::optional<QDate>& day);
    // The date box loses the focus: the date typed is taken and its price looked up. The
    // focus going to the button that books leaves both to the booking, so a click books as
    // Return does, and a day without price is never booked by the click that moved it.
    void Date_Box_Left();
    // CMD_SEARCH_STOCKVALUE: a date typed that the box cannot take is said naming the box
    // and the date before it is shown again; otherwise the day's price is looked up (a day
    // without price moves the box to the newest day, with a message naming both days).
    // True when the day typed or chosen has its price.
    bool Look_Up();
    // Before a booking: true when the date shown is one the user typed or chose and the
    // price shown is looked up for it (the look-up runs now when it has not). A date the box
    // cannot take, or a day without price that the look-up now moves, gives false after its
    // message, with the focus in the date box: nothing is booked on a day the user has not
    // seen.
    bool Ready_To_Book();

private:
    bool takeTypedDate();
    bool lookUpShownDay();

    Boxes boxes_;
    LookUp lookUp_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    // The day whose price the dialog shows (proposed or looked up).
    QDate lookedUp_;
};

}  // namespace depotwidgets
