/*
 * Looks up the close of a picked day in a share's quotes and proposes a fee from it, falling back
 * to the newest day with an information box when the picked day has no price. Also writes the box
 * for a date the date box refused. Dates in both messages are written in the date box's own
 * format, so the user reads them as the box shows them.
 */
#include "depot/QuoteLookup.h"

#include "depot/NumberForms.h"
#include "depot/ShareQuotes.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace depot {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString boxDateText(const QDate& day) { return day.toString(QLatin1String(kDateBoxFormat)); }

}  // namespace

// Example: a close of 9.00 gives v = 9.27, below 10, so "9.95"; a close of 20.00 gives v = 20.60,
// shown as "20.60".
QString Fee_Proposal(double close) {
    const double v = close + 0.03 * close;
    return v < 10.0 ? QStringLiteral("9.95") : patternText(v, "###0.00");
}

QuoteLookup Look_Up_Quote(const ShareQuotes& quotes, const QDate& picked, const QString& dateBox,
                          platform::MessageBoxService& msg, const LanguageTexts& texts) {
    QuoteLookup lookup;
    const int day = quotes.Day_Of(picked);
    lookup.found = day > 0;
    // Not found falls back to day 1, the newest. With nothing loaded, Date_Of_Day gives none, the
    // box shows only its first two lines and the lookup returns with empty texts.
    lookup.date = quotes.Date_Of_Day(lookup.found ? day : 1);
    if (!lookup.found) {
        // The box shows another day than the one chosen: the message says which, so nothing
        // is booked on a day the user has not seen.
        QString prompt = texts.Msg_Stock_Quote_Not_Found_Text_01 + kCrLf + texts.Msg_Stock_Quote_Not_Found_Text_02;
        if (lookup.date)
            prompt += kCrLf + texts.Msg_Stock_Quote_Not_Found_Text_03 + dateBox +
                      texts.Msg_Stock_Quote_Not_Found_Text_04 + boxDateText(picked) +
                      texts.Msg_Stock_Quote_Not_Found_Text_05 + boxDateText(*lookup.date);
        msg.Show(texts.Msg_Stock_Quote_Not_Found_Header, prompt, platform::MsgStyleInformation);
    }
    if (!lookup.date) return lookup;
    lookup.close = quotes.Close_Of_Day(lookup.found ? day : 1);
    lookup.priceText = patternText(lookup.close, "###0.00");
    lookup.feeText = Fee_Proposal(lookup.close);
    return lookup;
}

void Show_Date_Not_Taken(const QString& typed, const QString& dateBox, const QDate& shownAgain,
                         platform::MessageBoxService& msg, const LanguageTexts& texts) {
    constexpr int kLongestQuoted = 40;
    const QString quoted = typed.size() > kLongestQuoted ? typed.left(kLongestQuoted) + QStringLiteral("...") : typed;
    msg.Show(texts.Msg_Box_Not_A_Date_Header,
             texts.Msg_Box_Not_A_Date_Text_01 + quoted + texts.Msg_Box_Not_A_Date_Text_02 + dateBox +
                 texts.Msg_Box_Not_A_Date_Text_03 + boxDateText(shownAgain) + kCrLf + texts.Msg_Box_Not_A_Date_Text_04,
             platform::MsgStyleInformation);
}

}  // namespace depot
