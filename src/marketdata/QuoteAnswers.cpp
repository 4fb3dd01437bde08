#include "marketdata/QuoteAnswers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/TextCodec.h"

namespace marketdata {

namespace {

const QString kNotAvailable = QStringLiteral("N/A");

bool endsInBOrM(const QString& text) { return text.endsWith(u'B') || text.endsWith(u'M'); }

// The field after the answer's quote rules: the text of a quoted trailing field without
// its quotes.
QString quotedRest(const CsvRecord& record, int k) { return withoutEnclosingQuotes(record.rest(k).trimmed()).trimmed(); }

// The fields as what they hold: a value is shown and stored without the blanks around it
// (spaces, tabs, non-breaking spaces), as a reformatted answer may put them there.
QStringList valuesOf(const CsvRecord& record) {
    QStringList values;
    values.reserve(record.fields.size());
    for (const QString& field : record.fields) values.append(field.trimmed());
    return values;
}

bool isSaneText(const QString& text) {
    if (text.size() > kMaxQuoteTextLength) return false;
    const QList<uint> characters = text.toUcs4();
    return std::none_of(characters.begin(), characters.end(), [](uint c) { return platform::isSteeringCharacter(c); });
}

// An answer refused for its name: the reader gives nothing and says why.
std::nullopt_t refusedForItsName(bool* nameRefused) {
    if (nameRefused) *nameRefused = true;
    return std::nullopt;
}

// "N/A", or a decimal number; with 'scaled' it may end in K, M, B or T (12.5B).
bool isQuoteNumber(const QString& text, bool scaled = false) {
    if (text == kNotAvailable) return true;
    if (text.size() > kMaxQuoteNumberLength || !isSaneText(text)) return false;
    QStringView number(text);
    if (scaled && !number.isEmpty() && QStringLiteral("KMBT").contains(number.back())) number.chop(1);
    return platform::strictNumberOf(number.toString()).has_value();
}

// Codes r e t8 j4 j1 (price/earnings, earnings per share, target, EBITDA, capitalisation).
bool areKeyFigureNumbers(const QStringList& f) {
    return isQuoteNumber(f[0]) && isQuoteNumber(f[1]) && isQuoteNumber(f[2]) && isQuoteNumber(f[3], true) &&
           isQuoteNumber(f[4], true);
}

}  // namespace

namespace {

// Cast, such a number would be an infinity (or undefined).
bool holdsInASingle(double value) { return std::fabs(value) <= std::numeric_limits<float>::max(); }

// The whole text (blanks and tabs around it aside) has the form of one decimal number, of
// any size.
bool isNumberForm(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
    const char* stop = begin;
    platform::lenientNumberPrefix(begin, end, &stop);
    return begin < end && stop == end;
}

}  // namespace

std::optional<float> quoteSingle(const QString& text) {
    const std::optional<double> value = platform::strictNumberOf(text);
    if (!value || !holdsInASingle(*value)) return std::nullopt;
    return static_cast<float>(*value);
}

bool isBeyondSingle(const QString& text) {
    if (!isNumberForm(text)) return false;
    const std::optional<double> value = platform::strictNumberOf(text);
    return !value || !holdsInASingle(*value);
}

CsvRecord splitCsvAnswer(const QString& answer) {
    CsvRecord record;
    bool quoted = false;
    qsizetype start = 0;
    qsizetype end = answer.size();
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const QChar c = answer[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\r' || c == u'\n')) {
            end = i;
            break;
        } else if (!quoted && c == u',') {
            record.starts.append(start);
            record.fields.append(answer.mid(start, i - start));
            start = i + 1;
        }
    }
    record.text = answer.left(end);
    if (end == 0 && record.fields.isEmpty()) return record;  // no record at all
    record.starts.append(start);
    record.fields.append(answer.mid(start, end - start));
    return record;
}

QString withoutEnclosingQuotes(const QString& text) {
    QString out = text;
    if (out.startsWith(u'"')) out.remove(0, 1);
    if (out.endsWith(u'"')) out.chop(1);
    return out;
}

QString withoutQuotes(const QString& text) { return QString(text).remove(u'"'); }

std::optional<QuickQuote> readQuickQuote(const QString& answer) {
    const CsvRecord record = splitCsvAnswer(answer);
    if (record.count() < 3) return std::nullopt;
    const QStringList f = valuesOf(record);
    return QuickQuote{f[0], withoutQuotes(f[1]).trimmed(), quotedRest(record, 2)};
}

std::optional<RealtimeQuote> readRealtimeQuote(const QString& answer, bool* nameRefused) {
    const CsvRecord record = splitCsvAnswer(answer);
    if (record.count() < 11) return std::nullopt;
    const QStringList f = valuesOf(record);
    RealtimeQuote quote;
    quote.time = f[0].mid(1);
    quote.last = f[1];
    quote.change = f[2];
    quote.pctChange = withoutQuotes(f[3]).trimmed();
    quote.bid = f[4];
    quote.ask = f[5];
    quote.open = f[6];
    quote.volume = f[7];
    quote.dayRange = withoutEnclosingQuotes(f[8]).trimmed();
    quote.name = withoutEnclosingQuotes(f[9]).trimmed();
    // A name that would steer how the window shows it is no name: the quote is unreadable.
    if (!isSaneText(quote.name)) return refusedForItsName(nameRefused);
    quote.tickerTrend = record.rest(10);
    return quote;
}

std::optional<RealtimeRow> readRealtimeRow(const QString& answer, bool* nameRefused) {
    const CsvRecord record = splitCsvAnswer(answer);
    if (record.count() < 5) return std::nullopt;
    // Field 1 is '"' time " - <b>" price "</b>"': the time ends four characters before
    // the first "<" after the opening quote.
    const QStringList f = valuesOf(record);
    const QString& trade = f[0];
    const qsizetype tag = trade.indexOf(u'<', 1);
    if (tag < 4) return std::nullopt;
    const qsizetype from = tag - 3;
    const qsizetype bold = trade.indexOf(QStringLiteral("<b>"), from);
    const qsizetype boldEnd = bold < 0 ? -1 : trade.indexOf(QStringLiteral("</b>"), bold + 3);
    if (boldEnd < 0) return std::nullopt;
    RealtimeRow row;
    row.time = trade.mid(1, tag - 4).trimmed();
    row.last = trade.mid(bold + 3, boldEnd - bold - 3).trimmed();
    row.name = withoutQuotes(f[1]).trimmed();
    if (!isSaneText(row.name)) return refusedForItsName(nameRefused);
    row.bid = f[2];
    row.ask = f[3];
    row.change = quotedRest(record, 4);
    return row;
}

std::optional<FundamentalFigures> readFundamentalFigures(const QString& answer) {
    const CsvRecord record = splitCsvAnswer(answer);
    if (record.count() < 6) return std::nullopt;
    const QStringList f = valuesOf(record);
    FundamentalFigures figures;
    figures.name = quotedRest(record, 5).remove(u',');
    if (!areKeyFigureNumbers(f) || !isSaneText(figures.name)) return std::nullopt;
    figures.kgv = f[0];
    figures.eps = f[1];
    figures.target = f[2];
    figures.ebitda = f[3];
    figures.capitalisation = endsInBOrM(f[4]) ? f[4] : kNotAvailable;
    return figures;
}

std::optional<KeyFigures> readKeyFigures(const QString& answer, bool* nameRefused) {
    const CsvRecord record = splitCsvAnswer(answer);
    if (record.count() < 7) return std::nullopt;
    const QStringList f = valuesOf(record);
    KeyFigures figures{f[0], f[1], f[2], f[3], f[4], quotedRest(record, 6)};
    // The average daily volume (code a2) is passed over, but it must be a number, too.
    if (!areKeyFigureNumbers(f) || !isQuoteNumber(f[5])) return std::nullopt;
    if (!isSaneText(figures.name)) return refusedForItsName(nameRefused);
    return figures;
}

std::optional<QString> readIndustry(const QString& page) {
    const QString label = QStringLiteral("Industry:");
    const qsizetype labelAt = page.indexOf(label);
    if (labelAt < 0) return std::nullopt;
    // The link text: past "html" and the two characters that close the link tag.
    const qsizetype link = page.indexOf(QStringLiteral("html"), labelAt + label.size());
    const qsizetype end = link < 0 ? -1 : page.indexOf(QStringLiteral("</a>"), link);
    if (end < 0 || end < link + 6) return std::nullopt;
    const QString text = page.mid(link + 6, end - link - 6);
    if (text.contains(u'<')) return kNotAvailable;
    const QString industry = QString(text).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    if (!isSaneText(industry)) return std::nullopt;
    return industry;
}

std::optional<QString> readBusinessSummary(const QString& page) {
    const QString heading = QStringLiteral(">BUSINESS SUMMARY<");
    const qsizetype at = page.indexOf(heading, 0, Qt::CaseInsensitive);
    if (at < 0) return std::nullopt;
    const qsizetype cell = page.indexOf(QStringLiteral("<tr><td>"), at + heading.size());
    const qsizetype end = cell < 0 ? -1 : page.indexOf(QStringLiteral("</td></tr>"), cell);
    if (end < 0) return std::nullopt;
    const QString text = page.mid(cell + 8, end - cell - 8);
    return text.contains(u'<') ? kNotAvailable : text;
}

std::optional<LookupHit> readLookupHit(const QString& page) {
    const QString link = QStringLiteral("/q?s=");
    const QString cellEnd = QStringLiteral("</a></td><td>");
    const qsizetype at = page.indexOf(link);
    if (at < 0) return std::nullopt;
    const qsizetype open = page.indexOf(u'>', at + link.size());
    const qsizetype close = open < 0 ? -1 : page.indexOf(cellEnd, open);
    if (close < 0) return std::nullopt;
    // The name cell's tag closes with the last character of cellEnd.
    const qsizetype nameOpen = close + cellEnd.size() - 1;
    const qsizetype nameClose = page.indexOf(QStringLiteral("</td><td"), nameOpen);
    if (nameClose < 0) return std::nullopt;
    LookupHit hit;
    hit.symbol = page.mid(open + 1, close - open - 1);
    if (hit.symbol.contains(u'<')) hit.symbol.clear();
    hit.name = page.mid(nameOpen + 1, nameClose - nameOpen - 1);
    // The symbol found stays; a name that would steer its own showing is not shown.
    if (!isSaneText(hit.name)) {
        hit.name.clear();
        hit.nameRefused = true;
    }
    return hit;
}

}  // namespace marketdata
