#pragma once
// The addresses of the quote service: its CSV endpoint, its pages (profile, lookup, index
// members, price history) and the daily history CSV our downloader reads. The base
// addresses are settings of _Programm, so a moved service needs no new build and tests
// point them at a local server; without a usable setting the built-in address is used.
// Every value put into an address is percent-encoded; a symbol, index or search text
// that is no safe name gives no address (an invalid QUrl), so nothing is requested.
#include <QDate>
#include <QString>
#include <QUrl>

class ProgramSettings;

namespace marketdata {

// Field codes of the CSV endpoint, one request each.
inline constexpr const char* kQuickQuoteCodes = "l1c1p2";
inline constexpr const char* kRealtimeSingleCodes = "t1l1c1p2b3b2ovmnt7";
inline constexpr const char* kRealtimeRowCodes = "k1nb3b2k2";
inline constexpr const char* kKeyFigureCodes = "ret8j4j1a2n";
inline constexpr const char* kFundamentalCodes = "ret8j4j1n";

// Paths of the maker's site (its base address is _Programm/Homepage_Adresse).
inline constexpr const char* kUpdateCheckerPath = "/KVESKA_DOWNLOAD/KVESKA_Update_Checker.htm";
inline constexpr const char* kUpdateSetupPath = "/KVESKA_DOWNLOAD/KVESKA_Update_Setup.exe";
inline constexpr const char* kReportTemplatePath = "/KVESKA_DOWNLOAD/Addons/TEMPLATE_AKTIEN_AUSWERTUNG.htm";

struct QuoteAddresses {
    QString quotes;   // _Programm/Kursdienst_CSV_Adresse
    QString pages;    // _Programm/Kursdienst_Seiten_Adresse
    QString history;  // _Programm/Kursdienst_Historie_Adresse

    static const QString kQuotesKey;
    static const QString kPagesKey;
    static const QString kHistoryKey;
    static const QString kDefaultQuotes;
    static const QString kDefaultPages;
    static const QString kDefaultHistory;

    // The three settings, each trimmed and without a trailing "/"; a setting that is
    // empty or no http(s) address gives the default.
    static QuoteAddresses Read(ProgramSettings& settings);
};

// A base address from a setting's text: trimmed, without trailing "/", or the fallback
// when the text is empty or no http(s) address with a host.
QString baseAddressOr(const QString& setting, const QString& fallback);

// "/d/quotes.csv?s=" SYMBOL "&d=t&f=" codes, the symbol in upper case.
QUrl Quote_CSV_Url(const QuoteAddresses& addresses, const QString& symbol, const char* codes);
// "/q/pr?s=" symbol (unchanged).
QUrl Profile_Page_Url(const QuoteAddresses& addresses, const QString& symbol);
// "/lookup?s=" text "&t=S&m=US", the text trimmed; an empty text gives no address.
QUrl Lookup_Page_Url(const QuoteAddresses& addresses, const QString& searchText);
// "/q/cp?s=^" index, with "&c=" page when page > 0.
QUrl Index_Members_Url(const QuoteAddresses& addresses, const QString& index, int page = 0);

// The query values of the price history page, in their order a .. f (g is "d").
struct HistoryPageRange {
    QString a, b, c, d, e, f;
};
// "/q/hp?s=" SYMBOL "&a=" .. "&f=" .. "&g=d".
QUrl History_Page_Url(const QuoteAddresses& addresses, const QString& symbol, const HistoryPageRange& range);

// The daily history as CSV ("Date,Open,High,Low,Close,Volume[,Adj Close]"):
// "/table.csv?s=" SYMBOL, the first day (a = month - 1, b = day, c = year), the last day
// (d, e, f alike), "&g=d&ignore=.csv".
QUrl History_CSV_Url(const QuoteAddresses& addresses, const QString& symbol, const QDate& from, const QDate& to);

// The same CSV from the first day of 1999 to today, as the chart window's W button hands
// it to the browser: the symbol as given, "&a=00&b=1&c=1999", then d and e (today's month
// - 1 and day) each after one blank (sent as %20), f today's year, "&g=d&ignore=.csv".
QUrl History_CSV_Since_1999_Url(const QuoteAddresses& addresses, const QString& symbol, const QDate& today);

// A page of the maker's site (kUpdateCheckerPath ...).
QUrl Maker_Site_Url(ProgramSettings& settings, const char* path);

}  // namespace marketdata
