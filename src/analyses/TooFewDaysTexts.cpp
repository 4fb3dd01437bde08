/*
 * Builds the "too few days" messages by joining LanguageTexts pieces with a share's day count,
 * indicator names and share lists. The two correlation prompts put the list on a second line after
 * a CRLF.
 */
#include "analyses/TooFewDaysTexts.h"

#include "shell/LanguageTexts.h"

namespace analyses {
namespace {

// Windows-style line end between the sentence and the list.
const QString kLineEnd = QStringLiteral("\r\n");

}  // namespace

QString Indicator_At_Period(const QString& name, int period) {
    // The name is trimmed first, so " RSI " at 14 gives "RSI(14)".
    return name.trimmed() + u'(' + QString::number(period) + u')';
}

QString Too_Few_Days_Prompt(const LanguageTexts& t, int days, const QString& what) {
    return t.Msg_Not_Enough_Stockquotes_Text_01 + QString::number(days) + t.Msg_Not_Enough_Stockquotes_Text_03 + what +
           t.Msg_Not_Enough_Stockquotes_Text_04;
}

QString Share_Days_List(const std::vector<ShareDays>& shares) {
    QStringList items;
    // Each share becomes "symbol (days)". An empty vector gives an empty string.
    for (const ShareDays& share : shares) items << share.symbol + QStringLiteral(" (") + QString::number(share.days) + u')';
    return items.join(QStringLiteral(", "));
}

QString Corr_Shares_Too_Few_Days_Prompt(const LanguageTexts& t, int comparedDays,
                                        const std::vector<ShareDays>& shares) {
    return t.Msg_Correlation_Too_Few_Days_Text_01 + QString::number(comparedDays) + t.Msg_Correlation_Too_Few_Days_Text_02 +
           kLineEnd + Share_Days_List(shares);
}

QString Corr_Indicators_Too_Few_Days_Prompt(const LanguageTexts& t, int comparedDays, const ShareDays& share,
                                            const QStringList& indicators) {
    // The single share's entry is followed by ": " and its indicators, joined with commas.
    return t.Msg_Correlation_Too_Few_Days_Text_01 + QString::number(comparedDays) + t.Msg_Correlation_Too_Few_Days_Text_03 +
           kLineEnd + Share_Days_List({share}) + QStringLiteral(": ") + indicators.join(QStringLiteral(", "));
}

}  // namespace analyses
