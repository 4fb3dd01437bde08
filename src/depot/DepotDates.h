#pragma once
// The date texts of the depot file. The program writes every date as dd/MM/yyyy, whatever
// the desktop's language; files written elsewhere hold day-first texts (15/03/2010,
// 15.03.2010) or year-first ones (2010/03/15, 2010-03-15), and both read as dates.
#include <QDate>
#include <QString>
#include <optional>

namespace depot {

// dd/MM/yyyy.
QString depotDateText(const QDate& date);

// The calendar day of a stored date text: three numbers separated by "/", "." or "-";
// year first when the first number has four digits, else day first (day, month, year).
// A two-digit year is 1930..2029. nullopt for anything else (the open marker "00-xxx-00",
// an impossible day).
std::optional<QDate> parseDepotDate(const QString& text);

// Whole days from one day to another (negative when 'to' lies before 'from').
inline qint64 daysBetween(const QDate& from, const QDate& to) { return from.daysTo(to); }

}  // namespace depot
