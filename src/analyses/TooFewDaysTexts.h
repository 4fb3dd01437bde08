#pragma once
// Why a figure of the analyses reads "N/A" (or "NA") for a share too short for it, said as
// the chart window says it for a share too short for its width: "Zu wenige Kursdaten", the
// share's days and what they are too few for. The windows show these texts in one message
// per command, beside the figures that have no value.
#include <QString>
#include <QStringList>
#include <vector>

class LanguageTexts;

namespace analyses {

// An indicator at a period as the texts name it: "RSI(14)".
QString Indicator_At_Period(const QString& name, int period);

// "Für diese Aktie gibt es nur 3 Kurstage. Das sind zu wenige für RSI(14)." (what: one or
// more indicators as the window names them).
QString Too_Few_Days_Prompt(const LanguageTexts& texts, int days, const QString& what);

// A share of a comparison and the days it has.
struct ShareDays {
    QString symbol;
    int days = 0;
    bool operator==(const ShareDays&) const = default;
};
// "AAA (3), BBB (150)".
QString Share_Days_List(const std::vector<ShareDays>& shares);

// The correlations: the shares with fewer days than the N compared, "Zu wenige Kurstage
// für den Vergleich über 200 Tage, daher N/A (...):" and their list on the next line.
QString Corr_Shares_Too_Few_Days_Prompt(const LanguageTexts& texts, int comparedDays,
                                        const std::vector<ShareDays>& shares);
// The indicator correlation of a share long enough for the N days whose indicators read
// days before its first price there: the sentence, the share with its days, and the
// indicators on the next line.
QString Corr_Indicators_Too_Few_Days_Prompt(const LanguageTexts& texts, int comparedDays, const ShareDays& share,
                                            const QStringList& indicators);

}  // namespace analyses
