/*
 * Maps portfolio names, symbols and sector folder names to keys of the trees' image list. Each
 * name goes through a fixed order of tests that ends in a fallback key, so every name gets some
 * picture. Membership is an exact text match against short lists of literal names. The two index
 * families serve both the portfolio rule and the symbol rule, and the sector rule searches the
 * image key list itself.
 */
#include "shell/TreeImages.h"

#include <initializer_list>

namespace {

// Exact, case-sensitive comparison against each listed name in turn; the first equal one ends the
// search.
bool isOneOf(const QString& text, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (text == QLatin1String(name)) return true;
    return false;
}

// The American and the German index families share one picture each.
bool isDowJonesFamily(const QString& name) {
    return isOneOf(name, {"^DJI", "^DJU", "^DJT", "^DJA", "^DOT", "^NASDAQ", "^NDX", "^NYSE", "^OEX",
                          "^GSPC", "^MSH"});
}

bool isDaxFamily(const QString& name) {
    return isOneOf(name, {"^GDAXI", "^TECDAX", "^MDAXI", "^SDAXI", "^GDAXHI", "^GEXI", "^TECALL", "^PRIME"});
}

}  // namespace

const QStringList& ImageList1_Keys() {
    // Built on the first call and kept. Sector_Image_Key searches these entries, so a key added
    // here also becomes a match for a sector folder of that name.
    static const QStringList keys = {
        "HS_Folder", "UTILITIES", "BASIC MATERIALS", "CONGLOMERATES", "CONSUMER GOODS", "FINANCIAL",
        "HEALTHCARE", "INDUSTRIAL GOODS", "SERVICES", "TECHNOLOGY", "Aktienkurs_no_data", "_SECTORS",
        "CAR", "MONEY", "Best_of", "Auge", "Handelssystem", "Innerhalb", "Oberhalb", "Unterhalb",
        "^TWII", "^KS11", "^TA100", "^STI", "^NZ50", "^BSESN", "^AORD", "^KLSE", "^JKSE", "^KFX",
        "^HSI", "^CCSI", "RTS.RS", "^FCHI", "Favoriten", "^_FILTER_RESULT", "^SSMI", "^DJI",
        "^OMXSPI", "^MIBTEL", "^SMSI", "^OSEAX", "^ATX", "^STOXX50E", "^BFX", "^FTSE", "^BVSP",
        "^GSPTSE", "^MERV", "^MXX", "^N225", "^AEX", "Aktie", "^GDAXI", "Portfolio_Folder",
        "Aktienkurs", "World", "lt"};
    return keys;
}

QString Portfolio_Image_Key(const QString& name) {
    // Tests run in this order and the first match wins. "^AUTOMOTIVE" passes no earlier test and
    // gets "CAR" in any letter case, while the "^FINANCIAL" prefix must be upper case to give
    // "MONEY".
    if (name == QLatin1String("^_FILTER_RESULT")) return QStringLiteral("^_FILTER_RESULT");
    if (isOneOf(name, {"^_MEINE_FAVORITEN", "^_MY_FAVORITES", "^_FAVORITEN", "^_FAVORITES"}))
        return QStringLiteral("Favoriten");
    if (isOneOf(name, {"^_WORLD_INDICES", "^_WORLD_INDICES_SHORT", "^_WORLD_INDICES_EXTENDED"}))
        return QStringLiteral("World");
    if (isDowJonesFamily(name)) return QStringLiteral("^DJI");
    if (isDaxFamily(name)) return QStringLiteral("^GDAXI");
    if (name == QLatin1String("^STOXX50E")) return QStringLiteral("^STOXX50E");
    if (name.startsWith(QLatin1String("^FINANCIAL"))) return QStringLiteral("MONEY");
    if (name.startsWith(QLatin1String("^AUTO"), Qt::CaseInsensitive)) return QStringLiteral("CAR");
    return QStringLiteral("Portfolio_Folder");
}

QString Symbol_Image_Key(const QString& symbol) {
    // Indices with a picture of their own return the symbol itself as the key; every name in this
    // list is also an entry of ImageList1_Keys.
    if (isOneOf(symbol, {"^AEX", "^AORD", "^ATX", "^BFX", "^BSESN", "^BVSP", "^CCSI", "^FCHI", "^FTSE",
                         "^GSPTSE", "^HSI", "^JKSE", "^KLSE", "^KS11", "^MERV", "^MIBTEL", "^MXX", "^N225",
                         "^NZ50", "^OSEAX", "^OMXSPI", "RTS.RS", "^SMSI", "^SSMI", "^STOXX50E", "^TA100",
                         "^TWII"}))
        return symbol;
    if (isDaxFamily(symbol)) return QStringLiteral("^GDAXI");
    if (isDowJonesFamily(symbol)) return QStringLiteral("^DJI");
    // "^SSEC" has no key of its own and shares the "^STI" picture.
    if (isOneOf(symbol, {"^STI", "^SSEC"})) return QStringLiteral("^STI");
    return QStringLiteral("Aktienkurs");
}

QString Sector_Image_Key(const QString& sectorFolder) {
    // An exact match is tried before a case-insensitive one, so a folder spelled exactly like a
    // key returns that key unchanged.
    for (const QString& key : ImageList1_Keys())
        if (key == sectorFolder) return key;
    // The key's own spelling is returned, not the folder's: "technology" gives "TECHNOLOGY".
    for (const QString& key : ImageList1_Keys())
        if (key.compare(sectorFolder, Qt::CaseInsensitive) == 0) return key;
    // A folder named in words of its own ("INFORMATION_TECHNOLOGY") takes the picture of
    // the sector whose name it contains.
    const QString words = QString(sectorFolder).replace(u'_', u' ');
    // Tried only after both key-list passes, and in this order, so a name holding two sectors
    // takes the first listed: "FINANCIAL_SERVICES" reads "FINANCIAL SERVICES" and returns
    // "FINANCIAL".
    for (const char* sector : {"UTILITIES", "BASIC MATERIALS", "CONGLOMERATES", "CONSUMER GOODS", "FINANCIAL",
                               "HEALTHCARE", "INDUSTRIAL GOODS", "SERVICES", "TECHNOLOGY"})
        if (words.contains(QLatin1String(sector), Qt::CaseInsensitive)) return QLatin1String(sector);
    return QStringLiteral("_SECTORS");
}
