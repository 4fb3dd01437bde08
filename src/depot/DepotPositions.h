#pragma once
// The positions of a depot as the depot file holds them: nine texts per position, kept as
// read or typed, in nine parallel lists (index 0 upward, no limit). Every calculation
// reads the numbers from them leniently.
#include "depot/RecordLists.h"

namespace depot {

// The sell date of a position that is still open, and the sell price the buy writes.
inline const QString kOpenSellDate = QStringLiteral("00-xxx-00");
inline const QString kOpenSellPrice = QStringLiteral("00.00");

struct DepotPositions : RecordLists<DepotPositions, 9> {
    QStringList Depot_Symbols;
    QStringList Depot_Buy_Dates;
    QStringList Depot_Quantities;
    QStringList Depot_Buy_Prices;
    QStringList Depot_Buy_Fees;
    QStringList Depot_Sell_Fees;
    QStringList Depot_Sell_Prices;
    QStringList Depot_Sell_Dates;
    QStringList Depot_Targets;

    // The lists in the order of the file's fields.
    static const FieldLists& fieldLists();

    // A position is open while its sell date is exactly the open marker.
    bool isOpen(int k) const { return Depot_Sell_Dates[k] == kOpenSellDate; }
};

}  // namespace depot
