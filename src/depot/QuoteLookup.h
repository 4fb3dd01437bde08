#pragma once
// The price look-up of the buy and the sale dialog (CMD_SEARCH_STOCKVALUE, run when the
// date picker loses the focus): the close of the picked day, else of the newest day after
// the no-quote message, and the fee proposal for it.
#include <QDate>
#include <QString>
#include <optional>

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace depot {

class ShareQuotes;

struct QuoteLookup {
    bool found = false;         // the picked day has a price
    std::optional<QDate> date;  // the day used (the picker's new date); none without prices
    double close = 0;
    QString priceText;  // the close in "###0.00" ("" without prices)
    QString feeText;    // Fee_Proposal of the close ("" without prices)
};

// Searches days 1..Days_Loaded, newest first, for the picked calendar day. Not found (or
// nothing loaded): the information box Msg_Stock_Quote_Not_Found_... and day 1.
QuoteLookup Look_Up_Quote(const ShareQuotes& quotes, const QDate& picked, platform::MessageBoxService& msg,
                          const LanguageTexts& texts);

// The fee proposed for a close: v = close + 0.03 × close (1.03 times the close, as the
// program has always proposed it; the user edits it); "9.95" when v < 10, else v in
// "###0.00".
QString Fee_Proposal(double close);

}  // namespace depot
