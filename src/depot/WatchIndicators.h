#pragma once
// The 68 indicator names a watchlist entry can watch: for each the calculation with the
// user's parameters and the series whose newest day (day 1) is the entry's value, and the
// series the add dialog previews (the same, except for "DM+", "DM-" and "TCF").
//
// Each row also knows its reach: how many days back from the newest its day-1 value reads
// with the user's parameters (the engine's rule, indicators/IndicatorReach.h). On a share
// with fewer days loaded the calculation would read days before the first price, which the
// engine takes as prices of 0, so the entry has no value ("NA") instead of a made-up number.
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "indicators/IndicatorNames.h"

class IndicatorEngine;
struct IndicatorParameters;
struct PriceSeries;

namespace depot {

struct WatchIndicator {
    std::string_view name;  // upper case, UTF-8
    // Runs the calculation with the engine's user parameters; nullptr for "CLOSE", whose
    // value is the newest close.
    void (*calculate)(IndicatorEngine& engine) = nullptr;
    SeriesRef value;              // the watched value
    SeriesRef preview;            // the add dialog's preview
    bool singlePrecision = true;  // formatted from seven significant digits
    // The arguments `calculate` passes, from the user's parameters: the reach of `value`
    // and of `preview` follows from them. nullptr for "CLOSE".
    std::vector<int> (*arguments)(const IndicatorParameters& parameters) = nullptr;
};

// The names in the order of the watchlist window's lists.
const std::vector<WatchIndicator>& Watch_Indicators();
QStringList Watch_Indicator_List_Names();
// The add dialog's order: "GAPO" right after "EHLERS", the pivot supports as S3, S2, S1,
// "SRSI" right before "ST".
QStringList Add_Dialog_Indicator_Names();
// The row of a name (compared in upper case); nullptr when it is not one of the 68.
const WatchIndicator* findWatchIndicator(const QString& name);

// The reach of the watched value with the engine's user parameters (Series_Reach of the
// engine's rule); "CLOSE" reads 1.
int Watch_Reach(const WatchIndicator& indicator, const IndicatorParameters& parameters);

// Calc_Watch_Indicator_Last_Value without the shared text: the indicator's value on day 1
// of the share the engine's series hold (computed right here, over the days the series'
// Analysis_Days gives). nullopt for a name outside the table, when no day is loaded or
// when fewer days are loaded than the name's reach.
std::optional<double> Watch_Value(IndicatorEngine& engine, const WatchIndicator& indicator);
// The value as Watch_Last_Value_Text shows it: "#00.00".
QString Watch_Value_Text(double value, const WatchIndicator& indicator);
// The add dialog's preview text of the name: "#00.00" for the five "-POSITION" names,
// "##0.00" for the others; nullopt for a name outside the table, without prices or with
// fewer days loaded than the previewed series reads.
std::optional<QString> Preview_Value_Text(IndicatorEngine& engine, const QString& name);

}  // namespace depot
