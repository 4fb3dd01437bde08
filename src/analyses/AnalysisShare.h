#pragma once
// A share as the analyses over many shares load it (correlations, the portfolio export):
// its whole history into a series of their own, never the display's.
#include <QString>

#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"

namespace analyses {

// programFolder/DATA/Kurse/<SYMBOL>.csv with the symbol in upper case; "" for a symbol that
// is no safe file name.
QString Analysis_Price_File(const QString& programFolder, const QString& symbol);

// Loads the share's whole history into the series (Analysis_Days = the days loaded);
// false, with an empty history, for an unsafe name, a missing file or a file without days.
bool Load_Analysis_Share(const QString& programFolder, const QString& symbol, PriceSeries& prices,
                         marketdata::PriceFileBytes& bytes);

}  // namespace analyses
