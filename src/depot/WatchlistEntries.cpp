/*
 * Gives the generic record code the five entry lists by member pointer, and turns a share name
 * into the text a watchlist file stores.
 */
#include "depot/WatchlistEntries.h"

#include "platform/TextCodec.h"

namespace depot {

const WatchlistEntries::FieldLists& WatchlistEntries::fieldLists() {
    // A function-local static, so the table is built once, on first use, and the same reference is
    // returned each time.
    static const FieldLists lists = {&WatchlistEntries::Watch_Symbols, &WatchlistEntries::Watch_Names,
                                     &WatchlistEntries::Watch_Indicators, &WatchlistEntries::Watch_Lower_Thresholds,
                                     &WatchlistEntries::Watch_Upper_Thresholds};
    return lists;
}

QString Watch_Name_Text(const QString& name) {
    QString text = platform::windows1252Letters(name);
    text.replace(u',', u' ');
    text.remove(u'\r').remove(u'\n').remove(u'"');
    return text;
}

}  // namespace depot
