#pragma once
// The indicator stage: twenty criteria on the newest days of an indicator, each computed by
// the indicator engine over the share's loaded days. Every test reads only values whose
// days the share has loaded (the engine's reach rule, indicators/IndicatorReach.h): a
// share with too few days for what a criterion reads fails it.
#include <QString>
#include <array>
#include <optional>

#include "indicators/IndicatorEngine.h"
#include "screener/FilterCriteria.h"
#include "screener/FilterSettings.h"

namespace screener {

inline constexpr int kIndicatorCriterionCount = kFirstVolatilityCriterion - kFirstIndicatorCriterion;

// One criterion's settings as the run reads them from the window.
struct IndicatorTest {
    bool on = false;
    int period = 1;        // the slider's position (KAMA: its user period)
    int secondPeriod = 1;  // K%D: the %D period; TBI: the long period (user parameters)
    // Bounds of the band criteria: the value must lie strictly between them.
    float lower = 0, upper = 0;
    double lowerDouble = 0, upperDouble = 0;  // BB-Volatility compares its rounded text
    QString choice;                           // DM+/-, KAMA, GD1: the combo's text
    bool above = false, below = false;        // BB-Ausreisser: the sides looked at
    QString upperTrend, lowerTrend;           // BB-Trends: the tests of the two bands
    double recentDays = 0, lookBackDays = 0;  // BB-Engpass: L and P
};

struct IndicatorPlan {
    std::array<IndicatorTest, kIndicatorCriterionCount> tests;
    const IndicatorTest& test(Criterion c) const { return tests[indexOf(c)]; }
    IndicatorTest& at(Criterion c) { return tests[indexOf(c)]; }
    static std::size_t indexOf(Criterion c) {
        return static_cast<std::size_t>(static_cast<int>(c) - kFirstIndicatorCriterion);
    }
    bool any() const;
};
IndicatorPlan Indicator_Plan(const FilterSettings& settings, const IndicatorParameters& parameters);

// The engine calculations the criteria run.
enum class IndicatorCalculation { ADX, CCI, VELTRAKE, KAMA, Stochastic, MFI, Momentum, ROC, RSI, RVI, TBI, Williams,
                                  Bollinger, WMA };

// BB-Trends: the ratios of the band four days back to the newest day (in per cent) and
// whether each band passed its test. The share is handed on when both passed.
struct TrendOutcome {
    std::optional<QString> upper;  // RU, when the upper band passed
    std::optional<QString> lower;  // RL, when the lower band passed as well
};

// The days back from the newest that a criterion with these settings reads: the reach of
// its indicator, and for KAMA's trends, BB-Trends and BB-Engpass the older days they look
// at as well.
int Indicator_Criterion_Reach(Criterion criterion, const IndicatorTest& test);

// The tests that read more than the newest day, on the series as the engine left them.
// KAMA: "Steigend" / "Fallend" (three days rising or falling), "Seitwärts" (turned at day
// 2), "kleiner Schluss" / "größer Schluss" (the average below or above the close). `days`:
// the newest days of the average that have a value.
bool Kama_Passes(const QString& choice, const SingleSeries& kama, int days, float close);
// A band trend: "Steigend" below the threshold, "Seitwärts" between it and 100, "Fallend"
// above 100 (the ratio of the band four days back to the newest day, in per cent).
bool Band_Trend_Passes(const QString& choice, float ratio, float threshold);
// BB-Engpass: the smallest width of the recent days (the newest of equal ones) must be the
// smallest of the whole look-back period; only the first `daysLoaded` days are read (the
// stage passes the days whose width has a value).
struct SqueezeMinimum {
    int day;
    float width;
};
std::optional<SqueezeMinimum> Band_Squeeze(const SingleSeries& width, int daysLoaded, double recentDays,
                                           double lookBackDays);

// Tests the share loaded in the engine's price series (its Analysis_Days set). The engine
// is the worker's own; a calculation asked again with the same period right after itself
// is not run twice.
class IndicatorScreen {
public:
    explicit IndicatorScreen(IndicatorEngine& engine) : engine_(engine) {}

    // The deciding value when the share passes the criterion (not BB-Trends).
    std::optional<QString> Test(Criterion criterion, const IndicatorTest& test);
    TrendOutcome Test_BB_Trends(const IndicatorTest& test);

    // Forget what was computed (a new share was loaded).
    void Reset() { last_.reset(); }

private:
    struct Call {
        IndicatorCalculation calculation;
        int period;
        int second;
        bool operator==(const Call&) const = default;
    };
    void calculate(IndicatorCalculation calculation, const IndicatorTest& test);

    IndicatorEngine& engine_;
    std::optional<Call> last_;
};

}  // namespace screener
