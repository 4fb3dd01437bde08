/*
 * Looks up index symbols in one fixed table of symbols and display names, shared by two lookups.
 * selectionIndexDisplayName searches every row, while indexDisplayName skips rows whose flag is
 * false. Both return the caller's 'unknown' text when no row matches.
 */
#include "marketdata/IndexNames.h"

namespace marketdata {
namespace {

struct IndexRow {
    const char* symbol;
    const char* displayName;
    bool inIndexDisplayName;  // also known to Get_Index_Display_Name
};

constexpr IndexRow kIndexRows[] = {
    {"^DOT", "TheStreet.com Internet Sector Index", true},
    {"^DJI", "Dow Jones Industrial", true},
    {"^DJT", "Dow Jones Transport", false},
    {"^DJU", "Dow Jones Utilities", false},
    {"^GSPC", "Standard and Poor 500", true},
    {"^GDAXI", "XETRA Index", true},
    {"^FTSE", "FTSE 100 (FTSE 100)", true},
    {"^NDX", "Nasdaq 100", true},
    {"^IXIC", "Nasdaq Composite", true},
    {"^OEX", "Standard and Poor 100", true},
    {"^MDAXI", "Mid Cap XETRA", true},
    {"^GHA", "GSTI Hardware Index", true},
    {"^MSH", "Morgan Stanley High-Technology", true},
    {"^MLO", "Merrill Lynch Technology 100", true},
    {"^SDAXI", "SDAX Performance Index", true},
    {"^SIS", "AMEX Semiconductor Index", true},
    {"^STOXX50E", "DJ EURO STOXX50", true},
    {"^TECDAX", "TECDAX - XETRA", true},
    {"^VDAX", "VDAX XETRA", true},
};

QString lookUp(const QString& symbol, bool onlyIndexDisplayName, const QString& unknown) {
    for (const IndexRow& row : kIndexRows) {
        // Only the flagged lookup skips rows: "^DJT" gives "Dow Jones Transport" from
        // selectionIndexDisplayName but 'unknown' from indexDisplayName.
        if (onlyIndexDisplayName && !row.inIndexDisplayName) continue;
        // The comparison is exact and case-sensitive, so "^dji" matches no row and falls through
        // to 'unknown'.
        if (symbol == QLatin1String(row.symbol)) return QString::fromLatin1(row.displayName);
    }
    return unknown;
}

}  // namespace

QString selectionIndexDisplayName(const QString& symbol, const QString& unknown) {
    return lookUp(symbol, false, unknown);
}

QString indexDisplayName(const QString& symbol, const QString& unknown) { return lookUp(symbol, true, unknown); }

}  // namespace marketdata
