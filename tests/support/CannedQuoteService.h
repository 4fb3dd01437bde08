#pragma once
// The quote service and the maker's site as the web tests see them: every endpoint of
// the program on a LocalHttpServer, answering per symbol (or search text, index page,
// site path) what a test has set; anything not set gets 404. A later web feature adds its
// endpoint here as one more map.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "support/LocalHttpServer.h"

namespace platform {
class SettingsStore;
}

namespace testsupport {

class CannedQuoteService {
public:
    explicit CannedQuoteService(LocalHttpServer& server);

    // /d/quotes.csv?s=SYMBOL&d=t&f=CODES: the answer for the symbol (as sent) and codes.
    void setQuote(const QString& symbol, const QByteArray& codes, const CannedAnswer& answer);
    void setQuoteLine(const QString& symbol, const QByteArray& codes, const QByteArray& line) {
        setQuote(symbol, codes, CannedAnswer::text(line));
    }
    // /q/pr?s=symbol
    void setProfilePage(const QString& symbol, const CannedAnswer& answer);
    // /lookup?s=text&t=S&m=US
    void setLookupPage(const QString& text, const CannedAnswer& answer);
    // /q/cp?s=^index[&c=page]; page 0 is the page without "c".
    void setIndexMembersPage(const QString& index, int page, const CannedAnswer& answer);
    // /q/hp?s=SYMBOL&a=..&g=d
    void setHistoryPage(const QString& symbol, const CannedAnswer& answer);
    // /table.csv?s=SYMBOL&a=..&ignore=.csv
    void setHistoryCsv(const QString& symbol, const CannedAnswer& answer);
    // A page of the maker's site ("/KVESKA_DOWNLOAD/...").
    void setMakerPage(const QByteArray& path, const CannedAnswer& answer);

    // Points the address settings (_Programm: Kursdienst_CSV_Adresse,
    // Kursdienst_Seiten_Adresse, Kursdienst_Historie_Adresse, Homepage_Adresse) at the server.
    void pointSettingsAt(platform::SettingsStore& store) const;

    // A profile page with the industry link and the business summary as the service
    // wrote them.
    static QByteArray profilePage(const QString& industry, const QString& summary);
    // A lookup page whose first result row is the symbol and the name.
    static QByteArray lookupPage(const QString& symbol, const QString& name);
    // The lookup page of a search that found nothing: its first result row's link holds
    // markup, no symbol.
    static QByteArray lookupPageWithoutHit();
    // A price history page with its table header and one row per entry, newest first:
    // the date as the page writes it ("3-Jan-12"), open, high, low, close, volume (the
    // adjusted close repeats the close).
    struct HistoryPageRow {
        QString date, open, high, low, close, volume;
    };
    // 'inside' is put into the price table after the rows, 'after' behind the table (both
    // as markup).
    static QByteArray historyPage(const std::vector<HistoryPageRow>& rows, const QString& inside = {},
                                  const QString& after = {});
    // An index members page: the pager announcing 'count' members, the index's own link,
    // then one link per member.
    static QByteArray indexMembersPage(const QString& index, int count, const QStringList& members);
    // The maker's version page with the version cell's text.
    static QByteArray versionPage(const QString& versionCell);

    // A history CSV as the service writes it: header, newest day first, "yyyy-mm-dd",
    // weekdays from 'first' on, prices from a fixed walk of the seed.
    static QByteArray historyCsv(int days, const QDate& first, unsigned seed);

private:
    struct Maps;
    LocalHttpServer& server_;
    std::shared_ptr<Maps> maps_;
};

// Points the same address settings at a port of 127.0.0.1 where nothing listens: every
// request fails at once, as without a connection, and nothing reaches the network.
void pointWebAddressesNowhere(platform::SettingsStore& store);

}  // namespace testsupport
