#include "marketdata/PriceStatisticsCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace marketdata {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Up and down days with the lowest and highest close of one calendar year.
struct YearCounters {
    int& up;
    int& down;
    float& min;
    int& minDay;
    float& max;
    int& maxDay;

    void reset() {
        up = 0;
        down = 0;
        min = kInf;
        max = -kInf;
    }
    void add(int day, float close, float change) {
        if (change > 0.0f) ++up;
        else ++down;
        if (close < min) {
            min = close;
            minDay = day;
        }
        if (close > max) {
            max = close;
            maxDay = day;
        }
    }
    // A year without days in the window keeps finite values: 0 for both extremes.
    void finish() {
        if (min == kInf) min = 0.0f;
        if (max == -kInf) max = 0.0f;
    }
};

// The close in single precision; a value beyond the single range (no price has one) is
// held at its limit instead of becoming infinite.
float toSingle(double value) {
    constexpr double kLimit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

bool sameYear(const std::string& date, const std::string& year) {
    return date.size() >= 4 && date.compare(0, 4, year) == 0;
}

}  // namespace

void calcPriceStatistics(const PriceSeries& series, int windowDays, int currentYear,
                         PriceStatistics& stats) {
    YearCounters thisYear{stats.Up_Days_This_Year,   stats.Down_Days_This_Year,
                          stats.Close_Min_This_Year, stats.Close_Min_This_Year_Day,
                          stats.Close_Max_This_Year, stats.Close_Max_This_Year_Day};
    YearCounters lastYear{stats.Up_Days_Last_Year,   stats.Down_Days_Last_Year,
                          stats.Close_Min_Last_Year, stats.Close_Min_Last_Year_Day,
                          stats.Close_Max_Last_Year, stats.Close_Max_Last_Year_Day};
    thisYear.reset();
    lastYear.reset();
    const std::string thisYearText = std::to_string(currentYear);
    const std::string lastYearText = std::to_string(currentYear - 1);

    // Extremes start at plus and minus infinity, so prices of any height scale right.
    float closeMin = kInf, closeMax = -kInf, closeSum = 0.0f;
    const int lastDay = std::min(windowDays, kMaxDays) - 1;  // day i + 1 stays in the series
    const DoubleSeries& close = series.Close_Series;
    for (int i = 1; i <= lastDay; ++i) {
        const float c = toSingle(close[i]);
        const float previous = toSingle(close[i + 1]);
        if (c < closeMin) {
            closeMin = c;
            stats.Close_Min_Day = i;
        }
        if (c > closeMax) {
            closeMax = c;
            stats.Close_Max_Day = i;
        }
        closeSum = finiteOrZero(closeSum + c);
        const float change = finiteOrZero(c - previous);
        stats.Close_Diff_Series[i] = change;
        const std::string& date = series.Date_Series[i];
        if (sameYear(date, thisYearText)) thisYear.add(i, c, change);
        else if (sameYear(date, lastYearText)) lastYear.add(i, c, change);
        stats.Close_Pct_Series[i] = previous != 0.0f ? finiteOrZero(100.0f * change / previous) : 0.0f;
    }
    thisYear.finish();
    lastYear.finish();

    const bool anyDay = lastDay >= 1;
    stats.Close_Min = anyDay ? closeMin : 0.0f;
    stats.Close_Max = anyDay ? closeMax : 0.0f;
    stats.Close_Avg = anyDay ? closeSum / static_cast<float>(lastDay) : 0.0f;
    stats.Close_Range = windowDays < 2 ? 1.0f : finiteOrZero(stats.Close_Max - stats.Close_Min);
}

}  // namespace marketdata
