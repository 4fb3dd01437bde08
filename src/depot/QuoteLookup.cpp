#include "depot/QuoteLookup.h"

#include "depot/NumberForms.h"
#include "depot/ShareQuotes.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace depot {

QString Fee_Proposal(double close) {
    const double v = close + 0.03 * close;
    return v < 10.0 ? QStringLiteral("9.95") : patternText(v, "###0.00");
}

QuoteLookup Look_Up_Quote(const ShareQuotes& quotes, const QDate& picked, platform::MessageBoxService& msg,
                          const LanguageTexts& texts) {
    QuoteLookup lookup;
    int day = quotes.Day_Of(picked);
    lookup.found = day > 0;
    if (!lookup.found) {
        msg.Show(
            texts.Msg_Stock_Quote_Not_Found_Header,
            texts.Msg_Stock_Quote_Not_Found_Text_01 + QStringLiteral("\r\n") + texts.Msg_Stock_Quote_Not_Found_Text_02,
            platform::MsgStyleInformation);
        day = 1;
    }
    if (day > quotes.Days_Loaded()) return lookup;
    lookup.date = quotes.Date_Of_Day(day);
    lookup.close = quotes.Close_Of_Day(day);
    lookup.priceText = patternText(lookup.close, "###0.00");
    lookup.feeText = Fee_Proposal(lookup.close);
    return lookup;
}

}  // namespace depot
