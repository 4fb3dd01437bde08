#pragma once
// Share symbols typed or chosen in the depot, watchlist and position-sizing windows. A
// symbol becomes part of a price file's path, so it is checked before it is used.
#include <QString>

namespace depot {

// The symbol as the program stores it: trimmed and in upper case.
QString symbolOf(const QString& typed);

// True for a non-empty symbol of letters, digits and the characters of the quote
// service's symbols ("." "-" "^" "=" "_" "&") that is also a safe file name.
bool isShareSymbol(const QString& symbol);

}  // namespace depot
