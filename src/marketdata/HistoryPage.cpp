#include "marketdata/HistoryPage.h"

#include <algorithm>
#include <map>

#include "platform/QtNumberText.h"

namespace marketdata {

namespace {

const QString kTableHeader = QStringLiteral("Close*</td>");
const QString kDataCell = QStringLiteral("yfnc_tabledata1");
const QString kCellEnd = QStringLiteral("</td>");
const QString kRight = QStringLiteral("right");
// From the end of the cell class to the date: the rest of the cell tag.
constexpr qsizetype kDateOffset = 23;
// From "right" to the value: "right" and the two characters that close the tag.
constexpr qsizetype kValueOffset = 7;

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The value of the next cell from 'from': the text after the next "right" up to its cell
// end, commas removed; 'from' moves to that cell end. nullopt when the cell is missing.
std::optional<QString> nextValue(const QString& page, qsizetype& from) {
    const qsizetype right = page.indexOf(kRight, from);
    if (right < 0) return std::nullopt;
    const qsizetype start = right + kValueOffset;
    const qsizetype end = page.indexOf(kCellEnd, start);
    if (end < 0) return std::nullopt;
    from = end;
    return page.mid(start, end - start).remove(u',');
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

std::optional<std::vector<HistoryRow>> readHistoryPage(const QString& page, const QString& newestStoredDate) {
    const qsizetype header = page.indexOf(kTableHeader);
    if (header < 0) return std::nullopt;
    std::vector<HistoryRow> rows;
    qsizetype from = header + kTableHeader.size();
    for (;;) {
        const qsizetype cell = page.indexOf(kDataCell, from);
        if (cell < 0) break;
        qsizetype end = page.indexOf(kCellEnd, cell);
        if (end < 0) break;
        const qsizetype start = cell + kDataCell.size() + kDateOffset;
        QString text = page.mid(start, 9);
        if (text.size() == 9 && text[8] == u'<') text.chop(1);
        HistoryRow row;
        row.date = Convert_Web_Date(text);
        // Open, high, low, close, volume, then the adjusted close, which is passed over.
        QString* values[] = {&row.open, &row.high, &row.low, &row.close, &row.volume, nullptr};
        bool whole = true;
        for (QString* value : values) {
            const std::optional<QString> read = nextValue(page, end);
            if (!read) {
                whole = false;
                break;
            }
            if (value) *value = *read;
        }
        if (!whole) break;
        from = end;
        // A day the page repeats is passed over with all its cells.
        if (!rows.empty() && row.date == rows.back().date) continue;
        rows.push_back(row);
        if (row.date == newestStoredDate) break;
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

QDate priceFileDate(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("yyyy/MM/dd")); }

QString newestStoredDate(const QByteArray& priceFile) {
    qsizetype end = priceFile.size();
    while (end > 0) {
        qsizetype start = end - 1;
        while (start >= 0 && priceFile[start] != '\n' && priceFile[start] != '\r') --start;
        const QByteArray line = priceFile.mid(start + 1, end - start - 1);
        if (line.count(',') >= 5) return QString::fromUtf8(line.left(line.indexOf(',')));
        end = start;
    }
    return QString();
}

QByteArray newDayLines(const std::vector<HistoryRow>& rows, const QDate& newestStored) {
    std::map<QDate, const HistoryRow*> later;
    for (const HistoryRow& row : rows) {
        const QDate date = priceFileDate(row.date);
        if (!date.isValid() || date <= newestStored || later.count(date)) continue;
        const QString* values[] = {&row.open, &row.high, &row.low, &row.close, &row.volume};
        if (std::all_of(std::begin(values), std::end(values),
                        [](const QString* value) { return platform::strictNumberOf(*value).has_value(); }))
            later[date] = &row;
    }
    QByteArray lines;
    for (const auto& [date, row] : later)
        lines += (QStringList{row->date, row->open, row->high, row->low, row->close, row->volume}.join(u',') +
                  QStringLiteral("\r\n"))
                     .toUtf8();
    return lines;
}

}  // namespace marketdata
