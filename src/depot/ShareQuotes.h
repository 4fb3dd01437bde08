#pragma once
// The prices of one share as the depot dialogs, the depot list and the position-sizing
// window read them: the share's whole price file in a series of their own, so the chart's
// share and series are never touched and a share without a price file never shows the
// prices of the share read before.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"

class FileServices;
class PriceFiles;

namespace depot {

// Reads DATA/Kurse/<SYMBOL>.csv into the series (whole history, day 1 = the newest day).
// False, with no days, for a symbol that is no share symbol, a missing file or a file
// without prices.
bool loadShareHistory(const PriceFiles& priceFiles, const QString& symbol, PriceSeries& prices,
                      marketdata::PriceFileBytes& bytes);

// The symbols of every price file of DATA/Kurse (the names without ".csv"), in listing
// order.
QStringList priceFileSymbols(FileServices& files);

class ShareQuotes {
public:
    explicit ShareQuotes(const PriceFiles& priceFiles);

    // loadShareHistory into the quotes' own series.
    bool Load(const QString& symbol);

    const PriceSeries& prices() const { return prices_; }
    int Days_Loaded() const { return prices_.Days_Loaded; }
    // The close and the calendar day of a day 1..Days_Loaded.
    double Close_Of_Day(int day) const { return prices_.Close_Series[static_cast<size_t>(day)]; }
    std::optional<QDate> Date_Of_Day(int day) const;
    // The newest day 1..Days_Loaded on that calendar day; 0 when there is none.
    int Day_Of(const QDate& date) const;

private:
    const PriceFiles& priceFiles_;
    PriceSeries prices_;
    marketdata::PriceFileBytes bytes_;
};

// The newest close of a share, nullopt when it has no price file.
using CloseLookup = std::function<std::optional<double>(const QString& symbol)>;

// A lookup that reads each share's price file once per lookup object (a list fill asks
// for the same share several times).
CloseLookup newestClosesFromPriceFiles(const PriceFiles& priceFiles);

}  // namespace depot
