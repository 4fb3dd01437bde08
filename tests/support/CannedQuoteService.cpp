/*
 * Plays the quote service for tests on a LocalHttpServer, answering each endpoint from one of six
 * lookup tables and building the HTML and CSV bodies those answers carry. The route handlers and
 * the setters share a single Maps object. The handlers run on the server's thread, the setters on
 * the test's thread, and a mutex guards every lookup and insert. Each handler builds its lookup
 * key from the request's query in the same form its setter builds it from the arguments, so a key
 * that was never set gets a 404. The static builders only format text; pointSettingsAt and
 * pointWebAddressesNowhere write one base address into the program's address settings.
 */
#include "support/CannedQuoteService.h"

#include <algorithm>
#include <mutex>

#include "marketdata/QuoteAddresses.h"
#include "platform/SettingsStore.h"

namespace testsupport {

// One table per endpoint. A later set for the same key replaces the earlier answer, because
// QHash::insert overwrites.
struct CannedQuoteService::Maps {
    std::mutex mutex;
    QHash<QString, CannedAnswer> quotes;  // SYMBOL|codes
    QHash<QString, CannedAnswer> profiles;
    QHash<QString, CannedAnswer> lookups;
    QHash<QString, CannedAnswer> indexPages;  // ^INDEX|page
    QHash<QString, CannedAnswer> historyPages;
    QHash<QString, CannedAnswer> historyCsvs;

    // Returns a copy taken under the lock, so the caller never reads the table while a test thread
    // inserts into it. A missing key gives the 404 answer.
    CannedAnswer find(const QHash<QString, CannedAnswer>& map, const QString& key) {
        std::lock_guard lock(mutex);
        return map.value(key, CannedAnswer::notFound());
    }
    // Called from the test thread while the server thread may be looking up; both go through the
    // same mutex.
    void set(QHash<QString, CannedAnswer>& map, const QString& key, const CannedAnswer& answer) {
        std::lock_guard lock(mutex);
        map.insert(key, answer);
    }
};

// Each route lambda holds its own copy of the shared pointer, so the tables outlive this object
// for as long as the server keeps the routes.
CannedQuoteService::CannedQuoteService(LocalHttpServer& server) : server_(server), maps_(std::make_shared<Maps>()) {
    auto maps = maps_;
    server_.on("/d/quotes.csv", [maps](const HttpRequestSeen& r) {
        // The key must match setQuote's exactly, case included: "/d/quotes.csv?s=AAPL&d=t&f=sl1"
        // looks up "AAPL|sl1". queryValue decodes percent escapes first.
        return maps->find(maps->quotes, r.queryValue("s") + u'|' + r.queryValue("f"));
    });
    server_.on("/q/pr", [maps](const HttpRequestSeen& r) { return maps->find(maps->profiles, r.queryValue("s")); });
    server_.on("/lookup", [maps](const HttpRequestSeen& r) { return maps->find(maps->lookups, r.queryValue("s")); });
    server_.on("/q/cp", [maps](const HttpRequestSeen& r) {
        // A request without "c", or with an empty one, counts as page 0. So "/q/cp?s=^X" looks up
        // "^X|0" and "/q/cp?s=^X&c=1" looks up "^X|1".
        const QString page = r.queryValue("c").isEmpty() ? QStringLiteral("0") : r.queryValue("c");
        return maps->find(maps->indexPages, r.queryValue("s") + u'|' + page);
    });
    server_.on("/q/hp", [maps](const HttpRequestSeen& r) { return maps->find(maps->historyPages, r.queryValue("s")); });
    server_.on("/table.csv",
               [maps](const HttpRequestSeen& r) { return maps->find(maps->historyCsvs, r.queryValue("s")); });
}

void CannedQuoteService::setQuote(const QString& symbol, const QByteArray& codes, const CannedAnswer& answer) {
    // The codes are bytes here but text in the key, so Latin-1 turns them into the same characters
    // the query carries.
    maps_->set(maps_->quotes, symbol + u'|' + QString::fromLatin1(codes), answer);
}
void CannedQuoteService::setProfilePage(const QString& symbol, const CannedAnswer& answer) {
    maps_->set(maps_->profiles, symbol, answer);
}
void CannedQuoteService::setLookupPage(const QString& text, const CannedAnswer& answer) {
    maps_->set(maps_->lookups, text, answer);
}
void CannedQuoteService::setIndexMembersPage(const QString& index, int page, const CannedAnswer& answer) {
    // The caller passes the index without its caret and the caret is added here:
    // setIndexMembersPage("X", 1, a) stores "^X|1", which matches a decoded query "s=^X&c=1".
    maps_->set(maps_->indexPages, u'^' + index + u'|' + QString::number(page), answer);
}
void CannedQuoteService::setHistoryPage(const QString& symbol, const CannedAnswer& answer) {
    maps_->set(maps_->historyPages, symbol, answer);
}
void CannedQuoteService::setHistoryCsv(const QString& symbol, const CannedAnswer& answer) {
    maps_->set(maps_->historyCsvs, symbol, answer);
}
// Registers the path as its own route with a fixed answer whatever the query. A later call for the
// same path replaces it.
void CannedQuoteService::setMakerPage(const QByteArray& path, const CannedAnswer& answer) { server_.on(path, answer); }

namespace {

// All four addresses get the same base, so every web request the program makes reaches one place.
void pointAddressesAt(platform::SettingsStore& store, const QString& base) {
    using marketdata::QuoteAddresses;
    const QString section = QStringLiteral("_Programm");
    store.setValue(section, QuoteAddresses::kQuotesKey, base);
    store.setValue(section, QuoteAddresses::kPagesKey, base);
    store.setValue(section, QuoteAddresses::kHistoryKey, base);
    store.setValue(section, QStringLiteral("Homepage_Adresse"), base);
}

}  // namespace

// Must run after the server has started listening, since the base address includes the port it was
// given.
void CannedQuoteService::pointSettingsAt(platform::SettingsStore& store) const {
    pointAddressesAt(store, server_.baseAddress());
}

void pointWebAddressesNowhere(platform::SettingsStore& store) {
    // A port the system handed out and took back: nothing listens there.
    QString base;
    {
        // The server opens a port and closes it again when the block ends. The base address keeps
        // that port number while nothing listens there any more.
        LocalHttpServer gone;
        base = gone.baseAddress();
    }
    pointAddressesAt(store, base);
}

// The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the industry is not
// substituted again by the summary.
QByteArray CannedQuoteService::profilePage(const QString& industry, const QString& summary) {
    return QStringLiteral(
               "<html><body><table><tr><th colspan=\"2\">Details</th></tr>"
               "<tr><td class=\"yfnc_tablehead1\">Sector:</td><td class=\"yfnc_tabledata1\">"
               "<a href=\"http://biz.example/ic/8.html\">Technology</a></td></tr>"
               "<tr><td class=\"yfnc_tablehead1\">Industry:</td><td class=\"yfnc_tabledata1\">"
               "<a href=\"http://biz.example/ic/812.html\">%1</a></td></tr></table>"
               "<table><tr><th><span class=\"yfi-module-title\">Business Summary</span></th></tr>"
               "<tr><td>%2</td></tr></table></body></html>")
        .arg(industry, summary)
        .toUtf8();
}

// The symbol fills both %1 places, the link's query and its text.
QByteArray CannedQuoteService::lookupPage(const QString& symbol, const QString& name) {
    return QStringLiteral(
               "<html><body><table class=\"yui-dt\"><tbody><tr class=\"yui-dt-even\">"
               "<td><a href=\"/q?s=%1\">%1</a></td><td>%2</td><td class=\"exch\">NMS</td></tr>"
               "</tbody></table></body></html>")
        .arg(symbol, name)
        .toUtf8();
}

// The link's query is empty, and in place of a symbol the link holds an em element.
QByteArray CannedQuoteService::lookupPageWithoutHit() {
    return "<html><body><table class=\"yui-dt\"><tbody><tr class=\"yui-dt-even\">"
           "<td><a href=\"/q?s=\"><em>No results</em></a></td><td>-</td><td class=\"exch\">-</td></tr>"
           "</tbody></table></body></html>";
}

// The header row comes first. Each entry then adds one row of seven cells: the date cell, then
// open, high, low, close, volume and the close again as the adjusted close.
QByteArray CannedQuoteService::historyPage(const std::vector<HistoryPageRow>& rows, const QString& inside,
                                           const QString& after) {
    QString page = QStringLiteral(
        "<html><body><table class=\"yfnc_datamodoutline1\"><tr>"
        "<th scope=\"col\" class=\"yfnc_tablehead1\" align=\"right\">Date</th>"
        "<td class=\"yfnc_tablehead1\" align=\"right\">Open</td><td class=\"yfnc_tablehead1\" align=\"right\">High</td>"
        "<td class=\"yfnc_tablehead1\" align=\"right\">Low</td><td class=\"yfnc_tablehead1\" align=\"right\">Close*</td>"
        "<td class=\"yfnc_tablehead1\" align=\"right\">Volume</td>"
        "<td class=\"yfnc_tablehead1\" align=\"right\">Adj Close*</td></tr>\n");
    // The same cell template serves all six value cells of a row.
    const QString cell = QStringLiteral("<td class=\"yfnc_tabledata1\" align=\"right\">%1</td>");
    for (const HistoryPageRow& row : rows) {
        page += QStringLiteral("<tr><td class=\"yfnc_tabledata1\" nowrap align=\"right\">%1</td>").arg(row.date);
        for (const QString& value : {row.open, row.high, row.low, row.close, row.volume, row.close})
            page += cell.arg(value);
        page += QStringLiteral("</tr>\n");
    }
    // 'inside' goes before the closing table tag, so it counts as part of the price table; 'after'
    // follows it.
    page += inside + QStringLiteral("</table>") + after +
            QStringLiteral("<p>* Close price adjusted for dividends and splits.</p></body></html>");
    return page.toUtf8();
}

// Index and count are filled in one after the other. The pager always says members 1 to 50 and
// links the next page as c=1, whatever the count is.
QByteArray CannedQuoteService::indexMembersPage(const QString& index, int count, const QStringList& members) {
    QString page = QStringLiteral(
                       "<html><body><div class=\"title\"><a href=\"/q?s=^%1\">^%1</a></div>"
                       "<p>Showing <b>1</b> - <b>50</b> of %2 | <strong>First</strong> | Previous | "
                       "<a href=\"/q/cp?s=^%1&c=1\">Next</a> | Last</p><table>")
                       .arg(index)
                       .arg(count);
    // An empty list gives a page with the pager and an empty table.
    for (const QString& member : members)
        page += QStringLiteral("<tr><td class=\"yfnc_tabledata1\"><b><a href=\"/q?s=%1\">%1</a></b></td>"
                               "<td class=\"yfnc_tabledata1\">Company</td></tr>")
                    .arg(member);
    return (page + QStringLiteral("</table></body></html>")).toUtf8();
}

// Only the version cell varies; the product cell is fixed text.
QByteArray CannedQuoteService::versionPage(const QString& versionCell) {
    return QStringLiteral("<html><body><table><tr><td class=\"k\">Produkt</td><td>KORVALIN-VESKA</td></tr>"
                          "<tr><td class=\"k\">Version</td><td class=\"v\">%1</td></tr></table></body></html>")
        .arg(versionCell)
        .toUtf8();
}

// The same days, first date and seed always give the same bytes. Rows are built oldest first and
// written out newest first.
QByteArray CannedQuoteService::historyCsv(int days, const QDate& first, unsigned seed) {
    QList<QByteArray> rows;
    rows.reserve(days);
    QDate day = first;
    // The starting state depends only on the seed, so two seeds give two different price walks.
    unsigned state = seed * 2654435761u + 1u;
    // The first open lies between 20 and 69, for example 23.0 for seed 3.
    double close = 20.0 + seed % 50;
    for (int k = 0; k < days; ++k) {
        while (day.dayOfWeek() > 5) day = day.addDays(1);
        // Each day moves the state forward once. Its upper bits set the price change and its
        // remainder sets the volume.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state over 2^24 give a value in [0, 1). Shifting by 0.5 and
        // scaling by 0.8 puts the change in [-0.4, 0.4).
        const double change = (static_cast<double>(state >> 8) / 16777216.0 - 0.5) * 0.8;
        const double open = close;
        // The close never drops below 1.0; the next day opens at this close.
        close = std::max(1.0, close + change);
        const double high = std::max(open, close) + 0.25;
        // High and low lie 0.25 beyond the day's open and close, and the low is floored at 0.5.
        const double low = std::max(0.5, std::min(open, close) - 0.25);
        // Volumes range from 1000000 to 1499999, and the adjusted close repeats the close.
        rows.append(day.toString(Qt::ISODate).toLatin1() + ',' + QByteArray::number(open, 'f', 2) + ',' +
                    QByteArray::number(high, 'f', 2) + ',' + QByteArray::number(low, 'f', 2) + ',' +
                    QByteArray::number(close, 'f', 2) + ',' + QByteArray::number(1000000 + (state % 500000)) + ',' +
                    QByteArray::number(close, 'f', 2));
        // The weekend check before each row moves a Saturday or Sunday start to the following
        // Monday, so only weekdays appear.
        day = day.addDays(1);
    }
    QByteArray csv = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    // Reading the list backwards puts the newest day straight under the header.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) csv += *row + '\n';
    return csv;
}

}  // namespace testsupport
