#pragma once
// The entries of a watchlist as its file holds them: five texts per entry (symbol, the
// share's name, the indicator, the lower and the upper threshold) in five parallel lists,
// index 0 upward, no limit.
#include "depot/RecordLists.h"

namespace depot {

struct WatchlistEntries : RecordLists<WatchlistEntries, 5> {
    QStringList Watch_Symbols;
    QStringList Watch_Names;
    QStringList Watch_Indicators;
    QStringList Watch_Lower_Thresholds;
    QStringList Watch_Upper_Thresholds;

    static const FieldLists& fieldLists();
};

// A share name from the quote service as the file stores it: every "," becomes a blank,
// line ends and double quotes are dropped, and a letter the file's code page (Windows-1252)
// lacks becomes its base letter ("ČEZ" is stored as "CEZ"; a character that is no such
// letter as "?"). The user cannot change the name, so it must never stop a save.
QString Watch_Name_Text(const QString& name);

}  // namespace depot
