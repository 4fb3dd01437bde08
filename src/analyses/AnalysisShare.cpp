#include "analyses/AnalysisShare.h"

#include "marketdata/PriceFiles.h"
#include "platform/NameValidator.h"

namespace analyses {

QString Analysis_Price_File(const QString& programFolder, const QString& symbol) {
    if (!platform::isSafeName(symbol)) return {};
    return programFolder + QStringLiteral("/DATA/Kurse/") + symbol.toUpper() + QStringLiteral(".csv");
}

bool Load_Analysis_Share(const QString& programFolder, const QString& symbol, PriceSeries& prices,
                         marketdata::PriceFileBytes& bytes) {
    const QString path = Analysis_Price_File(programFolder, symbol);
    // An empty path loads as an empty history, so the series never keep an earlier share.
    marketdata::loadWholeHistory(path, prices, bytes);
    prices.Analysis_Days = prices.Days_Loaded;
    return !path.isEmpty() && prices.Days_Loaded > 0;
}

}  // namespace analyses
