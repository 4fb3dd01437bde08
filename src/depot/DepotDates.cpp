/*
 * Turns calendar days into the depot file's fixed dd/MM/yyyy text and reads stored date texts
 * back. Reading accepts dot, dash or slash separators and either day-first or year-first order.
 */
#include "depot/DepotDates.h"

#include <QStringList>

namespace depot {
namespace {

bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

int fullYear(const QString& year) {
    const int value = year.toInt();
    if (year.size() == 4) return value;
    // The window the desktop's short dates used for two-digit years.
    return value < 30 ? 2000 + value : 1900 + value;
}

}  // namespace

QString depotDateText(const QDate& date) {
    // A format string of QDate uses no locale, so the stored text never follows the desktop.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QDate> parseDepotDate(const QString& text) {
    QString trimmed = text.trimmed();
    // Unifying the separators first lets one split handle "15.03.2010" and "2010-03-15" alike; the
    // open marker "00-xxx-00" also splits into three but fails the digit check.
    trimmed.replace(u'.', u'/').replace(u'-', u'/');
    const QStringList parts = trimmed.split(u'/');
    if (parts.size() != 3) return std::nullopt;
    for (const QString& part : parts)
        if (!allDigits(part) || part.size() > 4) return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (parts[0].size() == 4) {
        if (parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
        year = parts[0].toInt();
        month = parts[1].toInt();
        day = parts[2].toInt();
    } else {
        // Day first: a year of one or three digits is refused; "15/03/10" gives 2010 and
        // "15/03/30" gives 1930 through fullYear.
        if (parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() == 1 || parts[2].size() == 3)
            return std::nullopt;
        day = parts[0].toInt();
        month = parts[1].toInt();
        year = fullYear(parts[2]);
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace depot
