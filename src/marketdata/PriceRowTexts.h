#pragma once
// The faults of the price row check (PriceRowCheck.h) in the language of the user
// interface, for every message that names one: the share click's refused page and the
// closing message of a download.
#include <QString>

#include "marketdata/PriceRowCheck.h"

class LanguageTexts;

namespace marketdata {

// "Dieses Datum gibt es nicht: 2021-02-31"; "" for no fault and for the faults of stored rows
// (NoDate, HeldTwice), which no answer has.
QString Price_Row_Fault_Text(const LanguageTexts& texts, PriceRowFault fault, const QString& date, const QString& value,
                             const QString& limit);

}  // namespace marketdata
