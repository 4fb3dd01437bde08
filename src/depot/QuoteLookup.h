#pragma once
// The price look-up of the buy and the sale dialog (CMD_SEARCH_STOCKVALUE, run when the
// date picker loses the focus): the close of the picked day, else of the newest day after
// the no-quote message, and the fee proposal for it. Also what the dialogs say about a date
// typed into their date box that the box cannot take.
#include <QDate>
#include <QString>
#include <optional>

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace depot {

class ShareQuotes;

// How the date boxes of the buy and the sale dialog write a date, and how the user types it.
inline constexpr const char* kDateBoxFormat = "yyyy/MM/dd";

struct QuoteLookup {
    bool found = false;         // the picked day has a price
    std::optional<QDate> date;  // the day used (the picker's new date); none without prices
    double close = 0;
    QString priceText;  // the close in "###0.00" ("" without prices)
    QString feeText;    // Fee_Proposal of the close ("" without prices)
};

// Searches days 1..Days_Loaded, newest first, for the picked calendar day. Not found (or
// nothing loaded): the information box Msg_Stock_Quote_Not_Found_..., which also names the
// date box ('dateBox', its caption), the day picked and the day it shows instead, and day 1.
QuoteLookup Look_Up_Quote(const ShareQuotes& quotes, const QDate& picked, const QString& dateBox,
                          platform::MessageBoxService& msg, const LanguageTexts& texts);

// The fee proposed for a close: v = close + 0.03 × close (1.03 times the close, as the
// program has always proposed it; the user edits it); "9.95" when v < 10, else v in
// "###0.00".
QString Fee_Proposal(double close);

// What was typed into a date box that the box cannot take ("21.04.2021" into a box of
// yyyy/MM/dd, a day the month does not have, half a date): one message naming the box,
// quoting what was typed and writing the day the box shows again as the box writes it.
void Show_Date_Not_Taken(const QString& typed, const QString& dateBox, const QDate& shownAgain,
                         platform::MessageBoxService& msg, const LanguageTexts& texts);

}  // namespace depot
