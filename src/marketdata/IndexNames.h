#pragma once
// The display names of index symbols: the portfolio selection window knows 19 indices,
// Get_Index_Display_Name 17 of them. Symbols are compared exactly (case matters); any
// other symbol is "Unbekannt".
#include <QString>

namespace marketdata {

QString selectionIndexDisplayName(const QString& symbol);
QString indexDisplayName(const QString& symbol);

}  // namespace marketdata
