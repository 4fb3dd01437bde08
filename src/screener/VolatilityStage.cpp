/*
 * Measures day-to-day swings in a close or volume series and the close change between two dated
 * days, and turns the screener window's settings into a VolatilityPlan. Day 1 is the newest, and
 * no code here reads day 0.
 */
#include "screener/VolatilityStage.h"

#include <algorithm>
#include <cmath>

#include "indicators/IndicatorReach.h"

namespace screener {

namespace {

// Example: newer 100, older 110 gives (110 - 100) / 100 x 100 = 10, a fall of 10 per cent toward
// the newer day.
double dayChange(double newer, double older) { return newer == 0 ? 0.0 : (older - newer) / newer * 100.0; }

// The first day of 1..daysLoaded whose date text is the given one; 0 when none is.
int dayOfDate(const PriceSeries& prices, const std::string& date) {
    // Only days 1 to min(Days_Loaded, kMaxDays) are searched, by exact text.
    const int last = std::min(prices.Days_Loaded, kMaxDays);
    for (int k = 1; k <= last; ++k)
        if (prices.Date_Series[static_cast<std::size_t>(k)] == date) return k;
    return 0;
}

}  // namespace

std::optional<double> Swing_Change(std::span<const double> values, int daysLoaded, const SwingTest& test) {
    // N days: the changes of the pairs (1, 2) to (N - 2, N - 1), which read N - 1 days; a
    // share with fewer days has no swing over N days.
    const double changes = std::floor(std::min(test.days, static_cast<double>(kMaxDays))) - 2;
    // Example: days 10.9 floors to 10, giving 8 changes, the pairs (1, 2) to (8, 9); days below 3
    // give no change and so no swing.
    if (changes < 1 || daysLoaded < Window_Reach(static_cast<int>(changes), kChangeReach)) return std::nullopt;
    const double bound = std::fabs(test.bound);
    // Within the loaded days and the series as well.
    const int lastDay = std::min({daysLoaded, kMaxDays, static_cast<int>(values.size()) - 1});
    // Keeps j + 1 within lastDay: with 8 changes and lastDay 5, only the pairs up to (4, 5) are
    // read.
    const double lastPair = std::min(changes, static_cast<double>(lastDay - 1));
    for (int j = 1; j <= lastPair; ++j) {
        const double change = dayChange(values[static_cast<std::size_t>(j)], values[static_cast<std::size_t>(j + 1)]);
        if (std::fabs(change) > bound) return change;
    }
    return std::nullopt;
}

double Range_Change(const PriceSeries& prices, const RangeTest& test) {
    const int s = dayOfDate(prices, test.start);
    const int e = dayOfDate(prices, test.end);
    if (s == 0 || e == 0) return 0.0;
    const double startClose = prices.Close_Series[static_cast<std::size_t>(s)];
    const double endClose = prices.Close_Series[static_cast<std::size_t>(e)];
    if (startClose == 0 || endClose == 0) return 0.0;
    // Example: start close 50 and end close 60 give 20; a missing date or a zero close returns 0
    // instead.
    return (endClose - startClose) / startClose * 100.0;
}

VolatilityPlan Volatility_Plan(const FilterSettings& settings) {
    VolatilityPlan plan;
    plan.price.on = settings.checked(QStringLiteral("Check_Volatilität_Kurs"));
    plan.price.bound = settings.number(QStringLiteral("Combo_KURS_Schwankungen"));
    plan.price.days = settings.number(QStringLiteral("combo_ZEITRAUM_KURS_SCHWANKUNGEN"));
    plan.range.on = settings.checked(QStringLiteral("Check_Volatilität_Kurs_Zeitraum"));
    // The dates are trimmed and kept as std::string for the exact match against Date_Series.
    plan.range.start = settings.trimmed(QStringLiteral("Combo_KURS_Schwankungen_Start")).toStdString();
    plan.range.end = settings.trimmed(QStringLiteral("Combo_KURS_Schwankungen_Ende")).toStdString();
    plan.range.bound = settings.number(QStringLiteral("Combo_KURS_ZEITRAUM_Schwankungen"));
    plan.volume.on = settings.checked(QStringLiteral("Check_Volatilität_Volumen"));
    plan.volume.bound = settings.number(QStringLiteral("Combo_Volumen_Schwankungen"));
    plan.volume.days = settings.number(QStringLiteral("combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN"));
    return plan;
}

}  // namespace screener
