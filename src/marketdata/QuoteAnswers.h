#pragma once
// Reading the quote service's answers: the CSV lines of the quote endpoint and the
// markers of its pages. Each reader gives nothing (nullopt) when the answer lacks what it
// needs, so the requester can log the failure and leave its values as they were.
//
// A CSV answer is one line of fields, one per field code, some in double quotes, then the
// line end. Fields are split at the commas outside double quotes, so a company name with
// a comma stays one field; for well-formed answers the fields are the texts between the
// commas, as the service defines them.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace marketdata {

// The first record of a CSV answer: its fields as they stand (quotes kept) and where each
// begins in the record; the record ends at the first line end outside quotes.
struct CsvRecord {
    QString text;             // the record without its line end
    QStringList fields;       // field k (0-based) as it stands
    QList<qsizetype> starts;  // where field k begins in text

    int count() const { return static_cast<int>(fields.size()); }
    // Everything from field k to the end of the record (commas included).
    QString rest(int k) const { return text.mid(starts.value(k, text.size())); }
};
CsvRecord splitCsvAnswer(const QString& answer);

// The text without one enclosing pair of double quotes (either quote alone is dropped).
QString withoutEnclosingQuotes(const QString& text);
// The text without any double quote.
QString withoutQuotes(const QString& text);

// A number of an answer as the windows hold it, in single precision: the whole text one
// decimal number (platform::strictNumberOf) that a single holds. A number beyond a single's
// range ("1e39", "1e300") is no value, as a text that is no number: nullopt for both.
std::optional<float> quoteSingle(const QString& text);
// The whole text is a decimal number a single cannot hold: beyond its range, also beyond a
// double's ("1e400", which the strict reading takes for no number).
bool isBeyondSingle(const QString& text);

// Codes l1c1p2.
struct QuickQuote {
    QString last;       // field 1
    QString change;     // field 2, quotes removed
    QString pctChange;  // field 3 without its quotes
};
std::optional<QuickQuote> readQuickQuote(const QString& answer);

// Codes t1l1c1p2b3b2ovmnt7.
struct RealtimeQuote {
    QString time;  // field 1 without its first character (the closing quote stays)
    QString last, change, pctChange, bid, ask, open, volume;
    QString dayRange;     // field 9 without its quotes
    QString name;         // field 10 without its quotes
    QString tickerTrend;  // the rest of the record from field 11 (its quotes stay)
};
// A name that fails the text rule below refuses the answer: nullopt, and *nameRefused (when
// given) is set, so the requester can say that the answer was refused.
std::optional<RealtimeQuote> readRealtimeQuote(const QString& answer, bool* nameRefused = nullptr);

// Codes k1nb3b2k2: one row of the realtime board.
struct RealtimeRow {
    QString time;    // the trade time of field 1, before " - <b>"
    QString last;    // the bold price of field 1
    QString name;    // field 2, quotes removed
    QString bid;     // field 3
    QString ask;     // field 4
    QString change;  // the rest from field 5 without its quotes ("N/A - +1.23%")
};
// nullopt also when no "<" follows the trade time (no realtime price); a refused name sets
// *nameRefused, as readRealtimeQuote.
std::optional<RealtimeRow> readRealtimeRow(const QString& answer, bool* nameRefused = nullptr);

// The key figures are stored and shown as they come, so an answer gives them only when
// each reads as what it is: a number field is "N/A" or a decimal number (EBITDA and
// capitalisation with one of the suffixes K, M, B or T) of at most kMaxQuoteNumberLength
// characters; a text (the name, the industry) holds no control or format character and
// no line or paragraph separator, and at most kMaxQuoteTextLength characters. An answer
// with a field that fails is no answer (nullopt).
inline constexpr int kMaxQuoteNumberLength = 32;
inline constexpr int kMaxQuoteTextLength = 200;

// Codes ret8j4j1n: the figures of the fundamentals file.
struct FundamentalFigures {
    QString name;  // without quotes and without commas
    QString kgv, eps, target, ebitda;
    QString capitalisation;  // "N/A" unless it ends with "B" or "M"
};
std::optional<FundamentalFigures> readFundamentalFigures(const QString& answer);

// Codes ret8j4j1a2n: the key figures (the average volume is passed over).
struct KeyFigures {
    QString pe, eps, target, ebitda, capitalisation;
    QString name;  // the rest of the record from field 7 without its quotes
};
// A refused name sets *nameRefused, as readRealtimeQuote.
std::optional<KeyFigures> readKeyFigures(const QString& answer, bool* nameRefused = nullptr);

// The profile page's industry: the link text after "Industry:" with "&amp;" as "&";
// "N/A" when that text holds markup. nullopt when the markers are missing or the text is
// no sane text (control or format characters, longer than kMaxQuoteTextLength).
std::optional<QString> readIndustry(const QString& page);

// The profile page's business summary: the first table cell after ">BUSINESS SUMMARY<"
// (found without regard to case); "N/A" when it holds markup.
std::optional<QString> readBusinessSummary(const QString& page);

// The lookup page's first hit. symbol is "" when the hit's link text holds markup.
struct LookupHit {
    QString symbol;
    QString name;
    bool nameRefused = false;  // the hit's name failed the text rule: name is ""
};
std::optional<LookupHit> readLookupHit(const QString& page);

}  // namespace marketdata
