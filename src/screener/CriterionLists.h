#pragma once
// The criterion result lists: a click on one of the screener window's 29 clickable count
// labels lists what that criterion found in the last run (one row per share with the value
// that decided) in the shared result window. The header describes the criterion with the
// window's settings as they stand at the click.
#include <QString>
#include <QStringList>
#include <optional>

#include "screener/FilterResults.h"
#include "screener/FilterSettings.h"

namespace screener {

// The texts of one list: the result window's header label and its result text.
struct CriterionListText {
    QString header;
    QString resultText;
};

// The names of the clickable labels.
const QStringList& Criterion_List_Labels();

// The list behind a clickable label; nullopt for any other label. following01/02 are the
// texts Txt_The_Following_01 and Txt_The_Following_02 around each count.
std::optional<CriterionListText> Criterion_List_For(const QString& label, const FilterResults& results,
                                                    const FilterSettings& settings, const QString& following01,
                                                    const QString& following02);

// A stored value as the lists show it: a number with "###0.00", any other text unchanged.
QString Formatted_List_Value(const QString& value);

}  // namespace screener
