#include "marketdata/HistoryPage.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <string>

#include "platform/QtNumberText.h"

namespace marketdata {

namespace {

const QString kTableHeader = QStringLiteral("Close*</td>");
const QString kDataCell = QStringLiteral("yfnc_tabledata1");
const QString kCellEnd = QStringLiteral("</td>");
const QString kRight = QStringLiteral("right");
// Where a table row ends at the latest (besides the next row's start).
const QString kRowEnds[] = {QStringLiteral("</tr"), QStringLiteral("</table")};
// From the end of the cell class to the date: the rest of the cell tag.
constexpr qsizetype kDateOffset = 23;
// From "right" to the value: "right" and the two characters that close the tag.
constexpr qsizetype kValueOffset = 7;

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// A cell's text without the blanks around it: a reformatted page writes line feeds, tabs
// and (non-breaking) spaces there.
QString cellText(QStringView text) {
    while (!text.isEmpty() && text.front().isSpace()) text = text.mid(1);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text.toString();
}

// The value of the next cell from 'from': the text after the next "right" up to its cell
// end, trimmed, commas removed; 'from' moves to that cell end. nullopt when the cell is
// missing.
std::optional<QString> nextValue(const QString& page, qsizetype& from) {
    const qsizetype right = page.indexOf(kRight, from);
    if (right < 0) return std::nullopt;
    const qsizetype start = right + kValueOffset;
    const qsizetype end = page.indexOf(kCellEnd, start);
    if (end < 0) return std::nullopt;
    from = end;
    return cellText(QStringView(page).mid(start, end - start)).remove(u',');
}

// The next table row from 'from': the text from its "<tr" up to its "</tr>", the next
// row's "<tr" or the table's end, whichever comes first; 'from' moves past it. A null view
// when no row follows.
QStringView nextTableRow(const QString& page, qsizetype& from) {
    static const QRegularExpression rowStart(QStringLiteral("<tr[\\s>]"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch start = rowStart.match(page, from);
    if (!start.hasMatch()) return {};
    const qsizetype begin = start.capturedStart();
    const qsizetype inside = start.capturedEnd();
    qsizetype end = page.size();
    const QRegularExpressionMatch next = rowStart.match(page, inside);
    if (next.hasMatch()) end = next.capturedStart();
    for (const QString& close : kRowEnds) {
        const qsizetype at = page.indexOf(close, inside, Qt::CaseInsensitive);
        if (at >= 0 && at < end) end = at;
    }
    from = end;
    return QStringView(page).mid(begin, end - begin);
}

bool sameRow(const HistoryRow& a, const HistoryRow& b) {
    return a.date == b.date && a.open == b.open && a.high == b.high && a.low == b.low && a.close == b.close &&
           a.volume == b.volume;
}

}  // namespace

QString Convert_Web_Date(const QString& webDate) {
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const qsizetype dash = webDate.indexOf(u'-');
    const QString day = dash == 1 ? QStringLiteral("0") + webDate.left(1) : webDate.left(2);
    const QString name = webDate.mid(dash + 1, 3).toUpper();
    QString month;
    for (int k = 0; k < 12; ++k)
        if (name == QLatin1String(kMonths[k])) month = twoDigits(k + 1);
    return QStringLiteral("20") + webDate.right(2) + u'/' + month + u'/' + day;
}

std::optional<std::vector<HistoryRow>> readHistoryPage(const QString& page) {
    const qsizetype header = page.indexOf(kTableHeader);
    if (header < 0) return std::nullopt;
    std::vector<HistoryRow> rows;
    qsizetype from = header + kTableHeader.size();
    for (;;) {
        // Each row is read from its own cells only: a short row (a dividend or split line,
        // one cell spanning the row) is passed over and never takes a cell of the next day.
        const QStringView rowText = nextTableRow(page, from);
        if (rowText.isNull()) break;
        const QString row = rowText.toString();
        const qsizetype cell = row.indexOf(kDataCell);
        if (cell < 0) continue;
        const qsizetype dateAt = cell + kDataCell.size() + kDateOffset;
        qsizetype end = row.indexOf(kCellEnd, dateAt);
        if (end < 0) continue;
        HistoryRow day;
        day.date = Convert_Web_Date(cellText(QStringView(row).mid(dateAt, end - dateAt)));
        // Open, high, low, close, volume, then the adjusted close, which is passed over.
        QString* values[] = {&day.open, &day.high, &day.low, &day.close, &day.volume, nullptr};
        bool whole = true;
        for (QString* value : values) {
            const std::optional<QString> read = nextValue(row, end);
            if (!read) {
                whole = false;
                break;
            }
            if (value) *value = *read;
        }
        if (!whole) continue;
        // A row the page repeats is passed over; the same day with other values stays, for
        // the row check to refuse.
        if (!rows.empty() && sameRow(day, rows.back())) continue;
        rows.push_back(day);
    }
    return rows;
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

QByteArray newDayLines(const std::vector<HistoryRow>& rows, const QDate& newestStored, const QDate& today,
                       PriceRowProblem* problem, char separator) {
    // The texts the check reads, kept for its views.
    std::vector<std::array<std::string, 6>> texts;
    texts.reserve(rows.size());
    for (const HistoryRow& row : rows)
        texts.push_back({row.date.toStdString(), row.open.toStdString(), row.high.toStdString(), row.low.toStdString(),
                         row.close.toStdString(), row.volume.toStdString()});
    PriceRowCheck check(today.addDays(1).toJulianDay());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const auto& t = texts[k];
        // A row without a date is no day and passed over. A dated row with all its cells,
        // one of them no number, is a day the page cannot give: taking the others would
        // lose that day for good (the next page is asked from the newest day stored).
        const PriceRowCheck::Row row = check.add(t[0], {t[1], t[2], t[3], t[4], t[5]}, k);
        if (row == PriceRowCheck::Row::Refused || row == PriceRowCheck::Row::NoNumber) {
            if (problem) *problem = check.problem();
            return {};
        }
    }
    if (!check.finish()) {
        if (problem) *problem = check.problem();
        return {};
    }
    std::string lines;
    const long long newest = newestStored.toJulianDay();
    for (const PriceRowCheck::Day& day : check.days())
        if (day.day > newest) appendPriceFileRecord(lines, day, separator);
    return QByteArray::fromStdString(lines);
}

}  // namespace marketdata
