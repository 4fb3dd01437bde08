#include "marketdata/HistoryPage.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "marketdata/HistoryPageTable.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace marketdata {

namespace {

// How much of a row a refusal quotes.
constexpr qsizetype kQuotedRowLength = 80;

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool allAsciiDigits(QStringView text) { return std::all_of(text.begin(), text.end(), isAsciiDigit); }

// The value with its thousands separators taken out, when each comma stands between groups
// of exactly three digits: "70,000,000", "1,234.50", "-1,000". Any other comma ("143,5",
// "1234,567", ",5") stays, and the value is no number.
QString withoutThousandsSeparators(const QString& value) {
    if (!value.contains(u',')) return value;
    QStringView rest(value);
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) rest = rest.mid(1);
    const qsizetype point = rest.indexOf(u'.');
    const QStringView whole = point < 0 ? rest : rest.left(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    if (!allAsciiDigits(fraction)) return value;
    const QList<QStringView> groups = whole.split(u',');
    if (groups.front().isEmpty() || groups.front().size() > 3 || !allAsciiDigits(groups.front())) return value;
    for (qsizetype k = 1; k < groups.size(); ++k)
        if (groups[k].size() != 3 || !allAsciiDigits(groups[k])) return value;
    return QString(value).remove(u',');
}

// A cell that holds a date in some form: digits among letters, blanks and the separators
// of dates ("2021-04-28", "28-Mai-21", "Apr 28, 2021", "28.04.2021").
bool looksLikeDate(const QString& cell) {
    constexpr qsizetype kLongestDate = 40;
    if (cell.size() > kLongestDate) return false;
    bool digit = false;
    for (const QChar c : cell) {
        if (c.isDigit())
            digit = true;
        else if (!c.isLetter() && !c.isSpace() && c != u'-' && c != u'/' && c != u'.' && c != u',')
            return false;
    }
    return digit;
}

// A blank inside a cell's line (a line break is none: what stands after it is another line).
bool isBlankInLine(QChar c) { return c.isSpace() && c != u'\n'; }

// takeBlanks, takeNumber and takeWord take what they name off the front of 'text' and say
// whether it was there (takeBlanks: at least one blank, where 'needed').
bool takeBlanks(QStringView& text, bool needed) {
    qsizetype k = 0;
    while (k < text.size() && isBlankInLine(text[k])) ++k;
    text = text.mid(k);
    return k > 0 || !needed;
}

// Digits with at most one point among or before them: "0.47", ".5", "2".
bool takeNumber(QStringView& text) {
    qsizetype k = 0, digits = 0;
    bool point = false;
    for (; k < text.size(); ++k) {
        if (isAsciiDigit(text[k])) {
            ++digits;
        } else if (text[k] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0 || text[k - 1] == u'.') return false;
    text = text.mid(k);
    return true;
}

// A word in any ASCII letter case ('word' in lower case).
bool takeWord(QStringView& text, std::string_view word) {
    if (text.size() < static_cast<qsizetype>(word.size())) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char16_t c = text[static_cast<qsizetype>(k)].unicode();
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
        if (c != static_cast<char16_t>(word[k])) return false;
    }
    text = text.mid(static_cast<qsizetype>(word.size()));
    return true;
}

// A dividend or split line as the service writes it: a date of the page's form and one
// cell of a number and "Dividend" ("0.47 Dividend") or of a ratio and "Stock Split" ("2:1
// Stock Split", "2 : 1 Stock Split"), the words in any ASCII letter case. Nothing else with
// a date is passed over: a row whose day cannot be read would be lost for good.
bool isDividendOrSplit(const QStringList& cells) {
    if (cells.size() != 2 || Convert_Web_Date(cells[0]).isEmpty()) return false;
    QStringView text(cells[1]);
    if (!takeNumber(text)) return false;
    QStringView dividend = text;
    if (takeBlanks(dividend, true) && takeWord(dividend, "dividend") && dividend.isEmpty()) return true;
    takeBlanks(text, false);
    if (!text.startsWith(u':')) return false;
    text = text.mid(1);
    takeBlanks(text, false);
    return takeNumber(text) && takeBlanks(text, true) && takeWord(text, "stock") && takeBlanks(text, true) &&
           takeWord(text, "split") && text.isEmpty();
}

bool isPriceDate(const QString& date) { return readPriceDate(date.toStdString()) != PriceDateReading::NoDate; }

// A row of the price table the page is refused for ('fault'), naming it.
PriceRowProblem refusedRow(const QStringList& cells, PriceRowFault fault = PriceRowFault::RowNotWhole) {
    QString row = cells.join(QStringLiteral(" | ")).simplified();
    if (row.size() > kQuotedRowLength) row = row.left(kQuotedRowLength) + QChar(0x2026);
    return {fault, quotedPart(cells.value(0).toStdString()), row.toStdString(), {}};
}

bool sameRow(const HistoryRow& a, const HistoryRow& b) {
    return a.date == b.date && a.open == b.open && a.high == b.high && a.low == b.low && a.close == b.close &&
           a.volume == b.volume;
}

// The day's record with its numbers in the program's own form, as the program writes
// numbers into its files ("134" for the page's "1.34e2", "+134" or "0134.000").
void appendInProgramForm(std::string& out, PriceRowCheck::Day day, char separator) {
    std::array<std::string, 5> numbers;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        double value = 0.0;
        readPriceValue(day.numbers[k], &value);  // the check took it as a number
        numbers[k] = platform::numberToText(value);
        day.numbers[k] = numbers[k];
    }
    appendPriceFileRecord(out, day, separator);
}

// A row's date or value that a browser shows on more than one line.
bool shownOnLines(const QStringList& texts, const std::array<int, kPriceColumns>& cells) {
    for (const int cell : cells)
        if (texts[cell].contains(u'\n')) return true;
    return false;
}

// A row that is no day: a dividend or split line, a note spanning the table, an empty row.
bool isPassedOver(const QStringList& cells, const PriceTableColumns& columns) {
    return isDividendOrSplit(cells) || (cells.size() < columns.count - 1 && !looksLikeDate(cells.value(0)));
}

// A browser shows the cell with its characters in another order than the page writes
// them: the cell as written (its date where it is the row's date cell) and as shown.
PriceRowProblem shownInAnotherOrder(const PriceTableRowCells& row, int cell, int dateCell) {
    const std::string date = quotedPart(row.texts.value(dateCell).toStdString());
    const std::string value = cell == dateCell ? std::string() : quotedPart(row.texts.value(cell).toStdString());
    return {PriceRowFault::ShownInAnotherOrder, date, value, quotedPart(row.shown.value(cell).toStdString())};
}

}  // namespace

QString Convert_Web_Date(const QString& webDate) {
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const QList<QStringView> parts = QStringView(webDate).split(u'-');
    if (parts.size() != 3) return {};
    const QStringView day = parts[0], name = parts[1], year = parts[2];
    if (day.isEmpty() || day.size() > 2 || !allAsciiDigits(day)) return {};
    if ((year.size() != 2 && year.size() != 4) || !allAsciiDigits(year)) return {};
    int month = 0;
    for (int k = 0; k < 12; ++k)
        if (name.compare(QLatin1StringView(kMonths[k]), Qt::CaseInsensitive) == 0) month = k + 1;
    if (month == 0) return {};
    return (year.size() == 2 ? QStringLiteral("20") : QString()) + year.toString() + u'/' + twoDigits(month) + u'/' +
           (day.size() == 1 ? QStringLiteral("0") : QString()) + day.toString();
}

std::optional<HistoryPageRows> readHistoryPage(const HistoryPageAnswer& answer, const std::atomic<bool>* cancelled) {
    HistoryPageRows read;
    std::array<QByteArray, kPriceColumns> texts;
    const auto takeRow = [&read, &texts](const PriceTableColumns& columns, const PriceTableRowCells& row) {
        if (read.rows.empty()) read.rows.reserve(columns.rows);
        const QStringList& cells = row.texts;
        // A dividend or split line, a note spanning the table, an empty row: neither a day
        // nor its prices (nor can a browser show one as a day: it covers no price column's
        // slot with a cell of its own, whatever order its characters are shown in).
        if (isPassedOver(cells, columns)) return true;
        const std::optional<std::array<int, kPriceColumns>> at = row.priceCells(columns);
        // A date or value a browser shows with its characters in another order than the
        // page writes them: the page cannot be read as it shows them.
        if (at && !row.shown.isEmpty()) {
            for (const int cell : *at) {
                if (row.shown[cell].isEmpty()) continue;
                read.rows.clear();
                read.refusal = shownInAnotherOrder(row, cell, (*at)[0]);
                return false;
            }
        }
        const QString date = at ? Convert_Web_Date(cells[(*at)[0]]) : QString();
        if (date.isEmpty() || !isPriceDate(date) || shownOnLines(cells, *at)) {
            read.rows.clear();
            read.refusal = refusedRow(cells);
            return false;
        }
        texts[0] = date.toUtf8();
        for (std::size_t k = 1; k < texts.size(); ++k) texts[k] = withoutThousandsSeparators(cells[(*at)[k]]).toUtf8();
        const auto view = [&texts](std::size_t k) { return std::string_view(texts[k].constData(), texts[k].size()); };
        const HistoryRow day{view(0), view(1), view(2), view(3), view(4), view(5)};
        // A cell spanning into the row from above leaves its slot to the row's own cells,
        // whichever of them the row lacks: the row is a day only where its values make one.
        if (row.spannedInto && !isPossibleDay({day.open, day.high, day.low, day.close, day.volume})) {
            read.rows.clear();
            read.refusal = refusedRow(cells, PriceRowFault::SpannedRowNoDay);
            return false;
        }
        // A row the page repeats is passed over; the same day with other values stays, for
        // the row check to refuse.
        if (read.rows.empty() || !sameRow(day, read.rows.back())) read.rows.push_back(day);
        return true;
    };
    const PriceTableReading table = readPriceTable(answer, takeRow, cancelled);
    if (table.cancelled) return std::nullopt;
    if (table.refusal) {
        read.rows.clear();
        read.refusal = table.refusal;
        return read;
    }
    if (!table.found) return std::nullopt;
    // Rows of days drawn, none of them read (dividend lines alone, rows before a header that
    // stands apart): no silence, the page is refused naming the first.
    if (read.refusal.fault == PriceRowFault::None && read.rows.empty() && !table.datedRow.empty())
        read.refusal = {PriceRowFault::NoDayGiven, {}, table.datedRow, {}};
    return read;
}

HistoryPageRange History_Page_Range(const QString& newestStoredDate, const QDate& today) {
    HistoryPageRange range;
    range.a = twoDigits(platform::wholeNumberOf(newestStoredDate.mid(5, 2)) - 1);
    range.b = newestStoredDate.mid(8, 2);
    range.c = newestStoredDate.left(4);
    range.d = twoDigits(today.month() - 1);
    range.e = QString::number(today.day());
    range.f = QString::number(today.year());
    return range;
}

QByteArray newDayLines(const HistoryRows& rows, const QDate& newestStored, const QDate& today, PriceRowProblem* problem,
                       char separator) {
    // The check reads the rows' texts where they stand.
    PriceRowCheck check(today.addDays(1).toJulianDay());
    check.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const HistoryRow t = rows[k];
        // A row without a date is no day and passed over. A dated row with all its cells,
        // one of them no number, is a day the page cannot give: taking the others would
        // lose that day for good (the next page is asked from the newest day stored).
        const PriceRowCheck::Row row = check.add(t.date, {t.open, t.high, t.low, t.close, t.volume}, k);
        if (row == PriceRowCheck::Row::Refused || row == PriceRowCheck::Row::NoNumber) {
            if (problem) *problem = check.problem();
            return {};
        }
    }
    if (!check.finish()) {
        if (problem) *problem = check.problem();
        return {};
    }
    // The page is asked from the newest stored day: one whose oldest day comes later may
    // have been cut (the service's page is of a length of its own), and taking its days
    // would leave the weekdays before them out for good, the next page being asked from its
    // newest. A page whose oldest day is the first weekday after the newest stored lacks
    // none: Saturdays and Sundays are no days a page lacks (a weekday is, holiday or not).
    const long long newest = newestStored.toJulianDay();
    const std::vector<PriceRowCheck::Day>& days = check.days();  // oldest first
    long long firstMissing = newest + 1, lastMissing = days.empty() ? newest : days.front().day - 1;
    while (firstMissing <= lastMissing && isWeekend(firstMissing)) ++firstMissing;
    while (lastMissing >= firstMissing && isWeekend(lastMissing)) --lastMissing;
    if (firstMissing <= lastMissing) {
        const auto dateOf = [](long long day) {
            return QDate::fromJulianDay(day).toString(QStringLiteral("yyyy/MM/dd")).toStdString();
        };
        if (problem) *problem = {PriceRowFault::DaysMissing, dateOf(firstMissing), {}, dateOf(lastMissing)};
        return {};
    }
    std::string lines;
    for (const PriceRowCheck::Day& day : days)
        if (day.day > newest) appendInProgramForm(lines, day, separator);
    return QByteArray::fromStdString(lines);
}

}  // namespace marketdata
