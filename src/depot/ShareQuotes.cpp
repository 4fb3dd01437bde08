/*
 * Reads one share's whole price file into a ShareQuotes object's own series and answers the close,
 * date or day number of a day, with day 1 the newest. newestClosesFromPriceFiles wraps one
 * ShareQuotes in a cached lookup of newest closes, and priceFileSymbols lists the price folder's
 * symbols.
 */
#include "depot/ShareQuotes.h"

#include <QHash>
#include <memory>

#include "depot/DepotDates.h"
#include "depot/ShareSymbol.h"
#include "marketdata/PriceFiles.h"
#include "shell/FileServices.h"

namespace depot {

QStringList priceFileSymbols(FileServices& files) {
    const QString extension = QStringLiteral(".csv");
    // List_Files_In_Folder fills the file services' shared Dir_File_Names, read right after up to
    // Dir_File_Last_Index inclusive. The extension test ignores case, so "abc.CSV" gives "abc".
    files.List_Files_In_Folder(files.App_Path() + QStringLiteral("/DATA/Kurse/"));
    QStringList symbols;
    for (int k = 0; k <= files.Dir_File_Last_Index; ++k)
        if (files.Dir_File_Names[k].endsWith(extension, Qt::CaseInsensitive))
            symbols.append(files.Dir_File_Names[k].chopped(extension.size()));
    return symbols;
}

bool loadShareHistory(const PriceFiles& priceFiles, const QString& symbol, PriceSeries& prices,
                      marketdata::PriceFileBytes& bytes) {
    // A symbol that fails isShareSymbol never reaches Price_File_Path_For; its path stays empty.
    const QString path = isShareSymbol(symbol) ? priceFiles.Price_File_Path_For(symbol) : QString();
    marketdata::loadWholeHistory(path, prices, bytes);
    return prices.Days_Loaded > 0;
}

ShareQuotes::ShareQuotes(const PriceFiles& priceFiles) : priceFiles_(priceFiles) {}

bool ShareQuotes::Load(const QString& symbol) { return loadShareHistory(priceFiles_, symbol, prices_, bytes_); }

std::optional<QDate> ShareQuotes::Date_Of_Day(int day) const {
    if (day < 1 || day > prices_.Days_Loaded) return std::nullopt;
    return parseDepotDate(QString::fromStdString(prices_.Date_Series[static_cast<size_t>(day)]));
}

int ShareQuotes::Day_Of(const QDate& date) const {
    for (int day = 1; day <= prices_.Days_Loaded; ++day)
        if (Date_Of_Day(day) == date) return day;
    return 0;
}

CloseLookup newestClosesFromPriceFiles(const PriceFiles& priceFiles) {
    struct State {
        explicit State(const PriceFiles& files) : quotes(files) {}
        ShareQuotes quotes;
        QHash<QString, std::optional<double>> closes;
    };
    // The state is shared, so every copy of the returned function uses one cache. Keys go through
    // symbolOf, so " abc" and "ABC" hit one entry, and a share without prices is cached as nullopt
    // and not read again.
    auto state = std::make_shared<State>(priceFiles);
    return [state](const QString& symbol) -> std::optional<double> {
        const QString key = symbolOf(symbol);
        const auto known = state->closes.constFind(key);
        if (known != state->closes.constEnd()) return *known;
        std::optional<double> close;
        if (state->quotes.Load(key)) close = state->quotes.Close_Of_Day(1);
        state->closes.insert(key, close);
        return close;
    };
}

}  // namespace depot
