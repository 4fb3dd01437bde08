/*
 * Ties a dialog's date box to a price look-up. Before each look-up or booking, the typed date is
 * taken, or it is refused with a message and the date from before the typing is put back. A found
 * quote then sets the date and proposes a price and a fee. lookedUp_ holds the day last looked up,
 * so Ready_To_Book looks up again only when the shown date differs from it.
 */
#include "depot/gui/DepotDayQuote.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "depot/gui/DepotDateBox.h"
#include "depot/gui/DepotWidgets.h"

namespace depotwidgets {

DayQuote::DayQuote(const Boxes& boxes, LookUp lookUp, platform::MessageBoxService& msg, const LanguageTexts& texts)
    : boxes_(boxes), lookUp_(std::move(lookUp)), msg_(msg), texts_(texts), lookedUp_(boxes.date->date()) {}

void DayQuote::Show_Day(const std::optional<QDate>& day) {
    if (day) boxes_.date->setDate(*day);
    boxes_.date->Forget_Typing();
    lookedUp_ = boxes_.date->date();
}

bool DayQuote::takeTypedDate() {
    DateBox& box = *boxes_.date;
    if (const std::optional<QDate> typed = box.Typed_Date()) {
        if (*typed != box.date()) box.setDate(*typed);
        box.Forget_Typing();
        return true;
    }
    const QString typed = box.Typed_Text();
    // The text is read before the date is restored, so the message can name both what was typed
    // and the day shown again.
    box.setDate(box.Date_Before_Typing());
    box.Forget_Typing();
    depot::Show_Date_Not_Taken(typed, boxes_.caption->text(), box.date(), msg_, texts_);
    return false;
}

bool DayQuote::lookUpShownDay() {
    const depot::QuoteLookup quote = lookUp_(boxes_.date->date());
    if (quote.date) {
        boxes_.date->setDate(*quote.date);
        // A price or fee the user typed is the user's, whatever day is looked up.
        proposeUnlessTyped(boxes_.price, quote.priceText);
        proposeUnlessTyped(boxes_.fee, quote.feeText);
    }
    boxes_.date->Forget_Typing();
    lookedUp_ = boxes_.date->date();
    return quote.found;
}

void DayQuote::Date_Box_Left() {
    // Leaving the box for the book button does no look-up here; Ready_To_Book looks up a changed
    // date itself.
    if (QApplication::focusWidget() == boxes_.book) return;
    Look_Up();
}

bool DayQuote::Look_Up() { return takeTypedDate() && lookUpShownDay(); }

bool DayQuote::Ready_To_Book() {
    bool ready = takeTypedDate();
    if (ready && boxes_.date->date() != lookedUp_) ready = lookUpShownDay();
    if (!ready) boxes_.date->setFocus();
    return ready;
}

}  // namespace depotwidgets
