/*
 * Reads the three base addresses of the quote service from the _Programm settings and falls back
 * to built-in ones when a setting is not a usable http(s) address. Every request address is built
 * from a base, a fixed path and a query of percent-encoded values. Each builder returns an empty
 * QUrl when its symbol or index fails platform::isSafeName. A lookup also returns one when its
 * text is empty or holds a control character.
 */
#include "marketdata/QuoteAddresses.h"

#include <initializer_list>
#include <utility>

#include "platform/NameValidator.h"
#include "shell/MakerSite.h"
#include "shell/ProgramSettings.h"

namespace marketdata {

// Setting keys, read by Read under the section _Programm.
const QString QuoteAddresses::kQuotesKey = QStringLiteral("Kursdienst_CSV_Adresse");
const QString QuoteAddresses::kPagesKey = QStringLiteral("Kursdienst_Seiten_Adresse");
const QString QuoteAddresses::kHistoryKey = QStringLiteral("Kursdienst_Historie_Adresse");
const QString QuoteAddresses::kDefaultQuotes = QStringLiteral("https://download.finance.yahoo.com");
const QString QuoteAddresses::kDefaultPages = QStringLiteral("https://finance.yahoo.com");
const QString QuoteAddresses::kDefaultHistory = QStringLiteral("https://ichart.finance.yahoo.com");

namespace {

using QueryItems = std::initializer_list<std::pair<const char*, QString>>;

// base & path & "?" & the items, every value percent-encoded ("^" as %5E, a blank as %20).
QUrl address(const QString& base, const char* path, QueryItems items) {
    // Each value is encoded with QUrl::toPercentEncoding's default set, so an ampersand or equals
    // sign inside a value cannot split the query. Keys are Latin-1 literals added as they are.
    QString query;
    for (const auto& [key, value] : items) {
        if (!query.isEmpty()) query += u'&';
        query += QString::fromLatin1(key) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    QUrl url(base + QString::fromLatin1(path), QUrl::StrictMode);
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

// The month counted from zero, in two digits: March gives 02, December gives 11.
QString monthFromZero(const QDate& day) { return QStringLiteral("%1").arg(day.month() - 1, 2, 10, QChar(u'0')); }

}  // namespace

QString baseAddressOr(const QString& setting, const QString& fallback) {
    QString text = setting.trimmed();
    while (text.endsWith(u'/')) text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A setting is usable only with a host, an http or https scheme in any case, and no query or
    // fragment, since address appends its own path and query. An empty setting or an ftp address
    // gives the fallback. The trimmed text is returned as typed, not as QUrl would rewrite it.
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.hasQuery() &&
                     !url.hasFragment();
    return web ? text : fallback;
}

QuoteAddresses QuoteAddresses::Read(ProgramSettings& settings) {
    const QString section = QStringLiteral("_Programm");
    QuoteAddresses addresses;
    addresses.quotes = baseAddressOr(settings.Setting(section, kQuotesKey), kDefaultQuotes);
    addresses.pages = baseAddressOr(settings.Setting(section, kPagesKey), kDefaultPages);
    addresses.history = baseAddressOr(settings.Setting(section, kHistoryKey), kDefaultHistory);
    return addresses;
}

QUrl Quote_CSV_Url(const QuoteAddresses& addresses, const QString& symbol, const char* codes) {
    if (!platform::isSafeName(symbol)) return QUrl();
    return address(addresses.quotes, "/d/quotes.csv",
                   {{"s", symbol.toUpper()}, {"d", QStringLiteral("t")}, {"f", QString::fromLatin1(codes)}});
}

QUrl Profile_Page_Url(const QuoteAddresses& addresses, const QString& symbol) {
    if (!platform::isSafeName(symbol)) return QUrl();
    return address(addresses.pages, "/q/pr", {{"s", symbol}});
}

QUrl Lookup_Page_Url(const QuoteAddresses& addresses, const QString& searchText) {
    // Free text: any characters are sent, percent-encoded; control characters are not
    // part of a search.
    const QString text = searchText.trimmed();
    if (text.isEmpty()) return QUrl();
    // Any control character refuses the whole search rather than being dropped from it.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return QUrl();
    return address(addresses.pages, "/lookup", {{"s", text}, {"t", QStringLiteral("S")}, {"m", QStringLiteral("US")}});
}

QUrl Index_Members_Url(const QuoteAddresses& addresses, const QString& index, int page) {
    if (!platform::isSafeName(index)) return QUrl();
    // The caret is added after the check, so the index itself need not pass it; it is sent as %5E,
    // so ABC gives s=%5EABC.
    const QString symbol = u'^' + index;
    if (page > 0) return address(addresses.pages, "/q/cp", {{"s", symbol}, {"c", QString::number(page)}});
    return address(addresses.pages, "/q/cp", {{"s", symbol}});
}

QUrl History_Page_Url(const QuoteAddresses& addresses, const QString& symbol, const HistoryPageRange& range) {
    if (!platform::isSafeName(symbol)) return QUrl();
    return address(addresses.pages, "/q/hp",
                   {{"s", symbol.toUpper()},
                    {"a", range.a},
                    {"b", range.b},
                    {"c", range.c},
                    {"d", range.d},
                    {"e", range.e},
                    {"f", range.f},
                    {"g", QStringLiteral("d")}});
}

QUrl History_CSV_Url(const QuoteAddresses& addresses, const QString& symbol, const QDate& from, const QDate& to) {
    if (!platform::isSafeName(symbol)) return QUrl();
    // A first day of 15 January gives a=00, b=15 and c as its year; the day is not zero-padded.
    return address(addresses.history, "/table.csv",
                   {{"s", symbol.toUpper()},
                    {"a", monthFromZero(from)},
                    {"b", QString::number(from.day())},
                    {"c", QString::number(from.year())},
                    {"d", monthFromZero(to)},
                    {"e", QString::number(to.day())},
                    {"f", QString::number(to.year())},
                    {"g", QStringLiteral("d")},
                    {"ignore", QStringLiteral(".csv")}});
}

QUrl History_CSV_Since_1999_Url(const QuoteAddresses& addresses, const QString& symbol, const QDate& today) {
    if (!platform::isSafeName(symbol)) return QUrl();
    // Unlike History_CSV_Url, the month here is not padded, and d and e carry a leading blank: on
    // 5 March, d=%202 and e=%205.
    return address(addresses.history, "/table.csv",
                   {{"s", symbol},
                    {"a", QStringLiteral("00")},
                    {"b", QStringLiteral("1")},
                    {"c", QStringLiteral("1999")},
                    {"d", u' ' + QString::number(today.month() - 1)},
                    {"e", u' ' + QString::number(today.day())},
                    {"f", QString::number(today.year())},
                    {"g", QStringLiteral("d")},
                    {"ignore", QStringLiteral(".csv")}});
}

QUrl Maker_Site_Url(ProgramSettings& settings, const char* path) {
    return QUrl(Maker_Site_Page(settings, QString::fromLatin1(path)), QUrl::StrictMode);
}

}  // namespace marketdata
