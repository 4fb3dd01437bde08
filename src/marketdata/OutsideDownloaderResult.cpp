/*
 * Turns a DownloadResult into the "key=value" lines of the result file, and reads such lines back
 * into one. Text goes into a field through fieldOf, which percent-encodes commas, "%" and control
 * characters, and comes back through textOf. Failure kinds and row faults travel as words from two
 * tables whose positions match the enums' values. Reading looks at each line that has an "=", acts
 * on its key and keeps whatever parses. A text without whole counts of symbols and failed ones, or
 * with more failed plus cancelled than symbols, gives no result.
 */
#include "marketdata/OutsideDownloaderResult.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace marketdata {

namespace {

// The writer and the reader share these keys, so every share line written is one the reader
// recognises.
const QByteArray kFailedSymbolKey = "failedSymbol";
const QByteArray kChangedSymbolKey = "changedSymbol";
const QByteArray kMovedSymbolKey = "movedSymbol";

using FailureKind = DownloadFailure::Kind;
// The words of the result file, in the order of the kinds and faults.
constexpr const char* kFailureKinds[] = {"",         "symbol",     "noanswer", "notreached", "status",  "toolarge",
                                         "address",  "nohistory",  "noday",    "nodays",     "refused", "notread",
                                         "notaside", "notwritten", "changing", "nofolder",   "cut",     "closed"};
// The index of each word is the value of its PriceRowFault, and index 0 is the empty word for
// None.
constexpr const char* kRowFaults[] = {"",
                                      "nocalendarday",
                                      "aftertomorrow",
                                      "beforefirstday",
                                      "notaprice",
                                      "nonumber",
                                      "datetwice",
                                      "rownotwhole",
                                      "nodate",
                                      "heldtwice",
                                      "tablenotended",
                                      "columnmissing",
                                      "columntwice",
                                      "twotables",
                                      "toomuchmarkup",
                                      "toodeep",
                                      "toomuchhtml",
                                      "rowsoutside",
                                      "headerapart",
                                      "daysmissing",
                                      "encoding",
                                      "reordered",
                                      "styled",
                                      "drawndifferently",
                                      "shadowroot",
                                      "element",
                                      "attribute",
                                      "faint",
                                      "nodaygiven",
                                      "spannedrow"};
// These tie each table's length to its enum's last value, so a kind or fault added without its
// word fails to compile.
static_assert(std::size(kFailureKinds) == static_cast<std::size_t>(FailureKind::Closed) + 1);
static_assert(std::size(kRowFaults) == static_cast<std::size_t>(PriceRowFault::SpannedRowNoDay) + 1);

// Linear search in which the index of the matching word becomes the enum value: "noanswer" at
// index 2 gives Kind value 2. An unknown or empty word gives value 0 (Unknown, None).
template <class Enum, std::size_t N>
Enum enumOf(const QByteArray& word, const char* const (&words)[N]) {
    for (std::size_t k = 0; k < N; ++k)
        if (word == words[k]) return static_cast<Enum>(k);
    return static_cast<Enum>(0);
}
// A cancelledSymbol line holds the encoded symbol alone, with no further fields.
const QByteArray kCancelledSymbolKey = "cancelledSymbol";

// Trimming drops the CR of a CR LF line: " 12\r" gives 12. "-1" or "x" give nullopt.
std::optional<int> countOf(const QByteArray& value) {
    bool ok = false;
    const int count = value.trimmed().toInt(&ok);
    return ok && count >= 0 ? std::optional<int>(count) : std::nullopt;
}

// A text as one field of a line: a comma, a "%" and the control characters (line ends
// among them) percent-encoded, everything else as it stands (UTF-8).
QByteArray fieldOf(const QString& text) {
    QByteArray field;
    for (const char byte : text.toUtf8()) {
        // Taken unsigned so that UTF-8 bytes above 0x7F stay as they are rather than comparing
        // below 0x20. For example, "a,b" becomes "a%2Cb" and a line feed becomes "%0A".
        const auto c = static_cast<unsigned char>(byte);
        if (c == ',' || c == '%' || c < 0x20 || c == 0x7F)
            field += '%' + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        else
            field += byte;
    }
    return field;
}

// The trim comes before decoding, so plain spaces at a field's ends are dropped while encoded
// characters there are kept.
QString textOf(const QByteArray& field) { return QString::fromUtf8(QByteArray::fromPercentEncoding(field.trimmed())); }

// "<kind>,<line>,<fault>,<date>,<value>,<limit>,<file>,<detail>"
QByteArray failureFields(const DownloadFailure& failure) {
    // Eight fields with the kind and fault as their table words and the line as a number. The
    // texts are encoded, so none can split the line.
    return QByteArray(kFailureKinds[static_cast<std::size_t>(failure.kind)]) + ',' + QByteArray::number(failure.line) +
           ',' + kRowFaults[static_cast<std::size_t>(failure.fault)] + ',' + fieldOf(failure.date) + ',' +
           fieldOf(failure.value) + ',' + fieldOf(failure.limit) + ',' + fieldOf(failure.file) + ',' +
           fieldOf(failure.detail);
}

// Takes the fields after the symbol and the reason. A missing field reads as "" through value(),
// and an empty list gives Unknown because the word at index 0 is "".
DownloadFailure failureOf(const QList<QByteArray>& fields) {
    DownloadFailure failure;
    failure.kind = enumOf<FailureKind>(fields.value(0).trimmed(), kFailureKinds);
    // With an unknown kind the other fields are not read, and the share is said by its printed
    // reason alone.
    if (failure.kind == FailureKind::Unknown) return failure;
    // A negative line number becomes 0, as for "the answer as a whole".
    failure.line = std::max(0, fields.value(1).trimmed().toInt());
    failure.fault = enumOf<PriceRowFault>(fields.value(2).trimmed(), kRowFaults);
    failure.date = textOf(fields.value(3));
    failure.value = textOf(fields.value(4));
    failure.limit = textOf(fields.value(5));
    failure.file = textOf(fields.value(6));
    failure.detail = textOf(fields.value(7));
    // A refusal without the fault it names cannot be said in other words.
    if (failure.kind == FailureKind::Refused && failure.fault == PriceRowFault::None) return {};
    return failure;
}

// "movedSymbol=S,<rows>,<file>,<date>..."; nullopt for a line whose symbol or count cannot
// be read.
std::optional<MovedShare> movedShareOf(const QByteArray& value) {
    // Needs at least symbol, rows and file: "ABC,3,f" gives 3 rows in file f with no dates. Dates
    // beyond kNamedMovedDates are not kept.
    const QList<QByteArray> fields = value.split(',');
    if (fields.size() < 3) return std::nullopt;
    MovedShare share;
    share.symbol = textOf(fields[0]);
    const std::optional<int> rows = countOf(fields[1]);
    if (share.symbol.isEmpty() || !rows) return std::nullopt;
    share.rows = *rows;
    share.file = textOf(fields[2]);
    for (qsizetype k = 3; k < fields.size() && share.dates.size() < kNamedMovedDates; ++k)
        share.dates.append(textOf(fields[k]));
    return share;
}

// "changedSymbol=S,<changed>,<stored>,<percent>,<field>,<date>"; nullopt for a line whose
// symbol or counts cannot be read. A change that cannot be read is left out.
std::optional<ChangedShare> changedShareOf(const QByteArray& value) {
    // The two counts are required. Percent, field and date are taken together or not at all.
    const QList<QByteArray> fields = value.split(',');
    if (fields.size() < 3) return std::nullopt;
    ChangedShare share;
    share.symbol = textOf(fields[0]);
    const std::optional<int> changed = countOf(fields[1]);
    const std::optional<int> stored = countOf(fields[2]);
    if (share.symbol.isEmpty() || !changed || !stored) return std::nullopt;
    share.changedDays = *changed;
    share.storedDays = *stored;
    bool ok = false;
    const double percent = fields.value(3).trimmed().toDouble(&ok);
    const QString field = textOf(fields.value(4));
    const bool known =
        std::find(std::begin(kChangedFields), std::end(kChangedFields), field.toLatin1()) != std::end(kChangedFields);
    // "ABC,2,250,,," fails here because the empty percent does not parse. The share keeps 2 of 250
    // days changed, with an empty field and a percent of 0. A negative or non-finite percent, or
    // an unknown field name, is dropped the same way.
    if (ok && std::isfinite(percent) && percent >= 0.0 && known) {
        share.largestChangePercent = percent;
        share.field = field;
        share.date = textOf(fields.value(5));
    }
    return share;
}

}  // namespace

// 4 gives "volume", while 5 or -1 give "".
QString Changed_Field_Name(int field) {
    if (field < 0 || field >= static_cast<int>(std::size(kChangedFields))) return QString();
    return QString::fromLatin1(kChangedFields[field]);
}

// The counts are always written, and "ended" only when it is valid. The failed symbols drive their
// loop, and reasons and failures are looked up by index, so shorter lists give an empty reason or
// Unknown.
QByteArray Download_Result_Text(const DownloadResult& result) {
    QByteArray text = "symbols=" + QByteArray::number(result.symbols) +
                      "\nfailed=" + QByteArray::number(result.failed) +
                      "\nchanged=" + QByteArray::number(result.changed) + '\n';
    if (result.ended.isValid()) text += "ended=" + result.ended.toString(Qt::ISODate).toUtf8() + '\n';
    for (qsizetype k = 0; k < result.failedSymbols.size(); ++k) {
        text += kFailedSymbolKey + '=' + fieldOf(result.failedSymbols[k]);
        const QString reason = result.failedReasons.value(k);
        const DownloadFailure failure = result.failures.value(k);
        // The reason field is written, even when empty, whenever a failure follows, so the kind
        // lands in field 2, where the reader looks for it.
        if (!reason.isEmpty() || failure.kind != FailureKind::Unknown) text += ',' + fieldOf(reason);
        if (failure.kind != FailureKind::Unknown) text += ',' + failureFields(failure);
        text += '\n';
    }
    for (const ChangedShare& share : result.changedShares) {
        text += kChangedSymbolKey + '=' + fieldOf(share.symbol) + ',' + QByteArray::number(share.changedDays) + ',' +
                QByteArray::number(share.storedDays) + ',';
        // The percent is written with one decimal. Without a field, the two commas after the
        // stored count leave three empty fields, which the reader takes as no change measured.
        if (!share.field.isEmpty())
            text += QByteArray::number(share.largestChangePercent, 'f', 1) + ',' + fieldOf(share.field) + ',' +
                    fieldOf(share.date);
        else
            text += ",,";
        text += '\n';
    }
    for (const MovedShare& share : result.movedShares) {
        text += kMovedSymbolKey + '=' + fieldOf(share.symbol) + ',' + QByteArray::number(share.rows) + ',' +
                fieldOf(share.file);
        for (const QString& date : share.dates.mid(0, kNamedMovedDates)) text += ',' + fieldOf(date);
        text += '\n';
    }
    // Written only when above 0, since the reader takes a missing line as 0.
    if (result.cancelled > 0) text += "cancelled=" + QByteArray::number(result.cancelled) + '\n';
    for (const QString& symbol : result.cancelledSymbols) text += kCancelledSymbolKey + '=' + fieldOf(symbol) + '\n';
    return text;
}

// Lines are split on LF only, and each key is trimmed. A key given twice keeps its last count, and
// a line without "=" is passed over.
std::optional<DownloadResult> Read_Download_Result(const QByteArray& text) {
    std::optional<int> symbols, failed;
    DownloadResult result;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1);
        if (key == "symbols") symbols = countOf(value);
        if (key == "failed") failed = countOf(value);
        if (key == "changed") result.changed = countOf(value).value_or(0);
        if (key == "ended") result.ended = QDateTime::fromString(QString::fromUtf8(value.trimmed()), Qt::ISODate);
        // Every failedSymbol line appends to all three lists, which keeps reasons and failures at
        // the index of their symbol.
        if (key == kFailedSymbolKey) {
            // An earlier kv-download wrote the symbol alone, or with its reason alone.
            const QList<QByteArray> fields = value.split(',');
            // split always returns at least one element, so fields[0] exists even for an empty
            // value.
            result.failedSymbols.append(textOf(fields[0]));
            result.failedReasons.append(textOf(fields.value(1)));
            result.failures.append(failureOf(fields.mid(2)));
        }
        if (key == kChangedSymbolKey)
            if (const std::optional<ChangedShare> share = changedShareOf(value)) result.changedShares.append(*share);
        if (key == kMovedSymbolKey)
            if (const std::optional<MovedShare> share = movedShareOf(value)) result.movedShares.append(*share);
        if (key == "cancelled") result.cancelled = countOf(value).value_or(0);
        if (key == kCancelledSymbolKey) result.cancelledSymbols.append(textOf(value));
    }
    // Checked after the loop, so a "cancelled" line anywhere counts. With symbols=10, failed=3 and
    // cancelled=8, the sum 11 exceeds 10 and gives nullopt.
    if (!symbols || !failed || *failed + result.cancelled > *symbols) return std::nullopt;
    result.symbols = *symbols;
    result.failed = *failed;
    return result;
}

}  // namespace marketdata
