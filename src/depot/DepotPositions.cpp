/*
 * Builds the shared table of member pointers to the nine lists once, on first call, in file field
 * order, so record code can walk every field by index.
 */
#include "depot/DepotPositions.h"

namespace depot {

const DepotPositions::FieldLists& DepotPositions::fieldLists() {
    static const FieldLists lists = {
        &DepotPositions::Depot_Symbols,     &DepotPositions::Depot_Buy_Dates,  &DepotPositions::Depot_Quantities,
        &DepotPositions::Depot_Buy_Prices,  &DepotPositions::Depot_Buy_Fees,   &DepotPositions::Depot_Sell_Fees,
        &DepotPositions::Depot_Sell_Prices, &DepotPositions::Depot_Sell_Dates, &DepotPositions::Depot_Targets};
    return lists;
}

}  // namespace depot
