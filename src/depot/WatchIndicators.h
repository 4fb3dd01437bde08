#pragma once
// The 68 indicator names a watchlist entry can watch: for each the calculation with the
// user's parameters and the series whose newest day (day 1) is the entry's value, and the
// series the add dialog previews (the same, except for "DM+", "DM-" and "TCF").
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "indicators/IndicatorNames.h"

class IndicatorEngine;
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
};

// The names in the order of the watchlist window's lists.
const std::vector<WatchIndicator>& Watch_Indicators();
QStringList Watch_Indicator_List_Names();
// The add dialog's order: "GAPO" right after "EHLERS", the pivot supports as S3, S2, S1,
// "SRSI" right before "ST".
QStringList Add_Dialog_Indicator_Names();
// The row of a name (compared in upper case); nullptr when it is not one of the 68.
const WatchIndicator* findWatchIndicator(const QString& name);

// Calc_Watch_Indicator_Last_Value without the shared text: the indicator's value on day 1
// of the share the engine's series hold (computed right here, over the days the series'
// Analysis_Days gives). nullopt for a name outside the table or when no day is loaded.
std::optional<double> Watch_Value(IndicatorEngine& engine, const WatchIndicator& indicator);
// The value as Watch_Last_Value_Text shows it: "#00.00".
QString Watch_Value_Text(double value, const WatchIndicator& indicator);
// The add dialog's preview text of the name: "#00.00" for the five "-POSITION" names,
// "##0.00" for the others; nullopt for a name outside the table or without prices.
std::optional<QString> Preview_Value_Text(IndicatorEngine& engine, const QString& name);

}  // namespace depot
