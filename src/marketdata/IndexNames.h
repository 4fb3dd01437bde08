#pragma once
// The display names of index symbols: the portfolio selection window knows 19 indices,
// Get_Index_Display_Name 17 of them. Symbols are compared exactly (case matters); any
// other symbol gets 'unknown' (the language's text; "Unbekannt" as designed).
#include <QString>

namespace marketdata {

inline const QString kUnknownIndexName = QStringLiteral("Unbekannt");

QString selectionIndexDisplayName(const QString& symbol, const QString& unknown = kUnknownIndexName);
QString indexDisplayName(const QString& symbol, const QString& unknown = kUnknownIndexName);

}  // namespace marketdata
