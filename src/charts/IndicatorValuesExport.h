#pragma once
// The indicator window's two commands on the chosen indicator: the export of its values
// for the days the pane shows into Auswertungen/Indikator_Werte/<name>_<share>_<yyyy-mm-dd>.csv,
// and the address of its help page on the maker's web site.
//
// The export writes the series as the last calculation left them (normally the pane's own
// drawing); it computes nothing. The name is that of the export table, never the text
// typed into the list: a name the table does not know writes nothing.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class IndicatorEngine;

namespace charts {

// The table's name for the list's text (trimmed, any letter case); none when the
// indicator has no series to export.
std::optional<QString> Export_Indicator_Name(const QString& listText);

// "<name>_<share>_<yyyy-mm-dd>.csv", or, when 'exists' says a file of that name is there,
// the first of "<name>_<share>_<yyyy-mm-dd>_2.csv", "..._3.csv" ... that is not: an export
// never overwrites an earlier one (another share's, or the same share's of another period
// or width) without a word.
QString Indicator_Export_File_Name(const QString& exportName, const QString& share, const QDate& day,
                                   const std::function<bool(const QString& fileName)>& exists);

// The file's text without the final line end: "<name>,Datum", then for days 1..days the
// value in the plain number form, ",", and the day's date as the price file has it. The
// values of days 0..days are copied into Selected_Indicator_Series first and written
// from there (so double and whole-number series are written as single values). progress
// is told each day written.
QString Indicator_Export_Text(IndicatorEngine& engine, const QString& exportName, int days,
                              const std::function<void(int day)>& progress = {});

// The help page of the list's text (trimmed, any letter case) below the maker's address:
// "/index.php/de/<page>.html"; the list of all indicators for a name without a page.
QString Indicator_Help_Path(const QString& listText);

}  // namespace charts
