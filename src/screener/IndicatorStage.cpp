/*
 * Maps each of the twenty indicator criteria to a row holding its kind of test, engine
 * calculation, slider, series and bound boxes. Indicator_Plan reads the window through these rows.
 * Test first checks that the share's loaded days cover what the criterion reads, then runs the
 * engine calculation, which is skipped when it repeats the last call, and then compares the newest
 * values according to the row's kind. BB-Trends goes through Test_BB_Trends instead, and Test
 * gives nullopt for it.
 */
#include "screener/IndicatorStage.h"

#include <algorithm>
#include <cmath>

#include "indicators/IndicatorReach.h"
#include "platform/NumberText.h"

namespace screener {

namespace {

using C = Criterion;
using Calc = IndicatorCalculation;
using E = IndicatorEngine;

// Selects which comparison Test makes on the calculated series.
enum class Kind {
    Band,      // lower < value of day 1 < upper, in single precision
    BandText,  // the same with the value's text, in double precision (BB-Volatility)
    DirectionalLines,
    AdaptiveAverage,
    BandBreakout,
    BandTrends,
    BandSqueeze,
    MovingAverage,
};

struct Row {
    Criterion criterion;
    Kind kind;
    Calc calculation;
    const char* slider;  // nullptr: KAMA's user period
    SingleSeries E::*series;
    const char* lowerBox;
    const char* upperBox;
};

// indicatorRow finds a row by its position, so row i must hold criterion kFirstIndicatorCriterion
// + i; reordering either list breaks the lookup. Several rows share a calculation: ADX for DM+/-
// and DMI, and Bollinger for the five BB rows. Because of this, calculate can skip a rerun when
// periods match.
constexpr std::array<Row, kIndicatorCriterionCount> kRows{{
    {C::ADX, Kind::Band, Calc::ADX, "ADX_Slider", &E::ADX_Series, "Combo_ADX_Größer_als", "Combo_ADX_Kleiner_als"},
    {C::CCI, Kind::Band, Calc::CCI, "CCI_Slider", &E::CCI_Series, "Combo_CCI_Größer_als", "Combo_CCI_KLEINER_als"},
    {C::DM_Plus_Minus, Kind::DirectionalLines, Calc::ADX, "DM_PLUS_MINUS_Slider", &E::DM_Plus_Series, nullptr,
     nullptr},
    {C::DMI, Kind::Band, Calc::ADX, "DMI_Slider", &E::DMI_Series, "Combo_DMI_Größer_als", "Combo_DMI_Kleiner_als"},
    {C::VELTRAKE, Kind::Band, Calc::VELTRAKE, "VELTRAKE_Slider", &E::VELTRAKE_Series, "Combo_VELTRAKE_Größer_als",
     "Combo_VELTRAKE_Kleiner_als"},
    {C::KAMA, Kind::AdaptiveAverage, Calc::KAMA, nullptr, &E::KAMA_Series, nullptr, nullptr},
    {C::K_PCT_D, Kind::Band, Calc::Stochastic, "K_PCT_D_Slider", &E::Stoch_K_Series, "Combo_K_PCT_D_Größer_als",
     "Combo_K_PCT_D_KLEINER_als"},
    {C::MFI, Kind::Band, Calc::MFI, "MFI_Slider", &E::MFI_Series, "Combo_MFI_Größer_als", "Combo_MFI_Kleiner_als"},
    {C::Momentum, Kind::Band, Calc::Momentum, "MOMENTUM_Slider", &E::Momentum_Series, "Combo_Momentum_Größer_als",
     "Combo_Momentum_Kleiner_als"},
    {C::ROC, Kind::Band, Calc::ROC, "ROC_Slider", &E::ROC_Series, "Combo_ROC_Größer_als", "Combo_ROC_Kleiner_als"},
    {C::RSI, Kind::Band, Calc::RSI, "RSI_Slider", &E::RSI_Series, "Combo_RSI_Größer_als", "Combo_RSI_Kleiner_als"},
    {C::RVI, Kind::Band, Calc::RVI, "RVI_Slider", &E::RVI_Series, "Combo_RVI_Größer_als", "Combo_RVI_Kleiner_als"},
    {C::TBI, Kind::Band, Calc::TBI, "TBI_Slider", &E::TBI_Series, "Combo_TBI_Größer_als", "Combo_TBI_Kleiner_als"},
    {C::Williams, Kind::Band, Calc::Williams, "WILLIAMS_Slider", &E::Williams_R_Series, "Combo_Williams_Größer_als",
     "Combo_Williams_Kleiner_als"},
    {C::BB_Volatility, Kind::BandText, Calc::Bollinger, "BB_VOLATILITÄT_Slider", &E::Bollinger_Volatility_Series,
     "Combo_Bollinger_Größer_als", "Combo_Bollinger_Kleiner_als"},
    {C::BB_Ausreisser, Kind::BandBreakout, Calc::Bollinger, "BB_AUSREISSER_Slider", &E::Bollinger_Upper_Series,
     nullptr, nullptr},
    {C::BB_Trends, Kind::BandTrends, Calc::Bollinger, "BB_TRENDS_Slider", &E::Bollinger_Upper_Series, nullptr,
     nullptr},
    {C::BB_Engpass, Kind::BandSqueeze, Calc::Bollinger, "BB_ENGPASS_Slider", &E::Bollinger_Volatility_Series,
     nullptr, nullptr},
    {C::BB_Indikator, Kind::Band, Calc::Bollinger, "BB_INDIKATOR_Slider", &E::Bollinger_Position_Series,
     "Combo_Bollinger_Indikator_Unten", "Combo_Bollinger_Indikator_Oben"},
    {C::GD1, Kind::MovingAverage, Calc::WMA, "GD_Slider", &E::GD_WMA_Series, nullptr, nullptr},
}};

// The criterion must lie in the indicator range; the index is not checked.
const Row& indicatorRow(Criterion c) { return kRows[static_cast<std::size_t>(static_cast<int>(c) - kFirstIndicatorCriterion)]; }

// The single-precision text that the tests return as the deciding value.
QString single(float value) { return QString::fromStdString(platform::numberToTextSingle(value)); }
QString name(const char* control) { return QString::fromUtf8(control); }

// A band's value four days back in per cent of the newest day's; 0 when the newest is not
// above 0.
float bandRatio(const SingleSeries& band) { return band[1] > 0 ? band[5] / band[1] * 100.0f : 0.0f; }

}  // namespace

// Example: Steigend with a ratio of 96 and a threshold of 98 passes, because the band was lower
// four days ago. A ratio equal to the threshold or to 100 passes none of the three, and an unknown
// choice fails.
bool Band_Trend_Passes(const QString& choice, float ratio, float threshold) {
    if (choice == QStringLiteral("Steigend")) return ratio < threshold;
    if (choice == QStringLiteral("Seitwärts")) return threshold < ratio && ratio < 100.0f;
    if (choice == QStringLiteral("Fallend")) return ratio > 100.0f;
    return false;
}

// The close comparisons need one day of the average, the trends three. Seitwärts passes when day 2
// is a peak or a trough between days 1 and 3.
bool Kama_Passes(const QString& choice, const SingleSeries& kama, int days, float close) {
    if (days < 1) return false;
    if (choice == QStringLiteral("kleiner Schluss")) return kama[1] < close;
    if (choice == QStringLiteral("größer Schluss")) return kama[1] > close;
    if (days < 3) return false;
    const float k1 = kama[1], k2 = kama[2], k3 = kama[3];
    if (choice == QStringLiteral("Steigend")) return k1 > k2 && k2 > k3;
    if (choice == QStringLiteral("Fallend")) return k1 < k2 && k2 < k3;
    if (choice == QStringLiteral("Seitwärts")) return (k1 < k2 && k2 > k3) || (k1 > k2 && k2 < k3);
    return false;
}

// Days are capped at kMaxDays. Both counts are clamped to 0..days and truncated to whole days.
std::optional<SqueezeMinimum> Band_Squeeze(const SingleSeries& width, int daysLoaded, double recentDays,
                                           double lookBackDays) {
    const int days = std::min(daysLoaded, kMaxDays);
    if (days < 1) return std::nullopt;
    const int recent = static_cast<int>(std::clamp(recentDays, 0.0, static_cast<double>(days)));
    const int lookBack = static_cast<int>(std::clamp(lookBackDays, 0.0, static_cast<double>(days)));
    // The search starts from day 1, so even with recent 0 the newest width is the minimum tested.
    SqueezeMinimum minimum{1, width[1]};
    // The strict < keeps the newest of equal widths. Example: widths 3,2,4,1,5 for days 1 to 5
    // with recent 2 give {2, 2}.
    for (int d = 1; d <= recent; ++d) {
        if (width[static_cast<std::size_t>(d)] < minimum.width) minimum = {d, width[static_cast<std::size_t>(d)]};
    }
    // The days up to recent already hold no smaller width, so in effect this checks days recent+1
    // to lookBack. In the example, day 4's width of 1 < 2 gives nullopt.
    for (int d = std::max(recent, 1); d <= lookBack; ++d)
        if (width[static_cast<std::size_t>(d)] < minimum.width) return std::nullopt;
    return minimum;
}

bool IndicatorPlan::any() const {
    return std::any_of(tests.begin(), tests.end(), [](const IndicatorTest& t) { return t.on; });
}

// Each row's period comes from its slider, except KAMA's, which comes from the user parameters.
// Only the stochastic and the TBI take a second period. Bounds are read only for rows that name
// boxes; the band kinds compare the float copies and BB-Volatility the doubles.
IndicatorPlan Indicator_Plan(const FilterSettings& settings, const IndicatorParameters& parameters) {
    IndicatorPlan plan;
    for (const Row& row : kRows) {
        IndicatorTest& test = plan.at(row.criterion);
        test.on = settings.checked(name(screener::rowOf(row.criterion).check));
        test.period = row.slider ? settings.position(name(row.slider)) : parameters.KAMA_Period_User;
        if (row.calculation == Calc::Stochastic) test.secondPeriod = parameters.Stoch_Slow_User;
        if (row.calculation == Calc::TBI) test.secondPeriod = parameters.TBI_Long_User;
        if (row.lowerBox) {
            test.lowerDouble = settings.number(name(row.lowerBox));
            test.upperDouble = settings.number(name(row.upperBox));
            test.lower = static_cast<float>(test.lowerDouble);
            test.upper = static_cast<float>(test.upperDouble);
        }
    }
    // The fields used by only one criterion are filled after the loop, from their own controls.
    plan.at(C::DM_Plus_Minus).choice = settings.trimmed(QStringLiteral("Combo_DM_PLUS_MINUS"));
    plan.at(C::KAMA).choice = settings.trimmed(QStringLiteral("Combo_KAMA"));
    IndicatorTest& breakout = plan.at(C::BB_Ausreisser);
    breakout.above = settings.checked(QStringLiteral("Check_Bollinger_Oben"));
    breakout.below = settings.checked(QStringLiteral("Check_Bollinger_Unten"));
    IndicatorTest& trends = plan.at(C::BB_Trends);
    trends.upperTrend = settings.trimmed(QStringLiteral("Combo_Bollinger_Trend_Oben"));
    trends.lowerTrend = settings.trimmed(QStringLiteral("Combo_Bollinger_Trend_Unten"));
    IndicatorTest& squeeze = plan.at(C::BB_Engpass);
    squeeze.recentDays = settings.number(QStringLiteral("Combo_Bollinger_Engpass_kürzlich"));
    squeeze.lookBackDays = settings.number(QStringLiteral("Combo_Bollinger_Engpass_AnalyseZeitraum"));
    plan.at(C::GD1).choice = settings.trimmed(QStringLiteral("Combo_GD1"));
    return plan;
}

int Indicator_Criterion_Reach(Criterion criterion, const IndicatorTest& test) {
    const Row& row = indicatorRow(criterion);
    // Every calculation takes the period first; the stochastic and the TBI their second
    // period next (Calc_GD's kind plays no part in the reach).
    const int reach = Series_Reach(row.series, {test.period, test.secondPeriod});
    // Floors a day count and clamps it to 1..kMaxDays. Example: recent 3.7 and look-back 20 give
    // max 20, so 20 days are read.
    const auto days = [](double count) { return static_cast<int>(std::clamp(std::floor(count), 1.0, 1.0 * kMaxDays)); };
    switch (row.kind) {
        case Kind::AdaptiveAverage:
            // The trends read three days of the average, the comparisons with the close one.
            return test.choice == QStringLiteral("kleiner Schluss") || test.choice == QStringLiteral("größer Schluss")
                       ? reach
                       : Window_Reach(3, reach);
        case Kind::BandTrends:
            return Window_Reach(5, reach);  // the bands four days back
        case Kind::BandSqueeze:
            return Window_Reach(days(std::max(test.recentDays, test.lookBackDays)), reach);
        default:
            return reach;
    }
}

// The engine's series keep the last results, so a call with the same calculation and periods as
// the previous one reuses them. Reset must clear last_ when a new share is loaded, or the old
// share's series would be read. The moving average always passes 1 as Calc_GD's second argument.
void IndicatorScreen::calculate(IndicatorCalculation calculation, const IndicatorTest& test) {
    const Call call{calculation, test.period, test.secondPeriod};
    if (last_ == call) return;
    last_ = call;
    switch (calculation) {
    case Calc::ADX:
        engine_.Calc_ADX_ADXR(test.period);
        break;
    case Calc::CCI:
        engine_.Calc_CCI(test.period);
        break;
    case Calc::VELTRAKE:
        engine_.Calc_VELTRAKE(test.period);
        break;
    case Calc::KAMA:
        engine_.Calc_KAMA(test.period);
        break;
    case Calc::Stochastic:
        engine_.Calc_Stochastic_KD(test.period, test.secondPeriod);
        break;
    case Calc::MFI:
        engine_.Calc_MFI(test.period);
        break;
    case Calc::Momentum:
        engine_.Calc_Momentum(test.period);
        break;
    case Calc::ROC:
        engine_.Calc_ROC(test.period);
        break;
    case Calc::RSI:
        engine_.Calc_RSI_SRSI(test.period);
        break;
    case Calc::RVI:
        engine_.Calc_RVI(test.period);
        break;
    case Calc::TBI:
        engine_.Calc_TBI(test.period, test.secondPeriod);
        break;
    case Calc::Williams:
        engine_.Calc_Williams_R(test.period);
        break;
    case Calc::Bollinger:
        engine_.Calc_Bollinger(test.period);
        break;
    case Calc::WMA:
        engine_.Calc_GD(test.period, 1);
        break;
    }
}

std::optional<QString> IndicatorScreen::Test(Criterion criterion, const IndicatorTest& test) {
    const Row& row = indicatorRow(criterion);
    // A share too short for what the criterion reads fails it: its value would come from
    // days before the first price.
    if (!Has_Value(engine_.prices(), Indicator_Criterion_Reach(criterion, test))) return std::nullopt;
    // The days of the indicator that read loaded days only.
    const int days = Days_With_Value(engine_.prices(), Series_Reach(row.series, {test.period, test.secondPeriod}));
    // Runs only after the reach check, so a share that is too short costs no calculation.
    calculate(row.calculation, test);
    const SingleSeries& series = engine_.*row.series;
    // Prices compare with the indicators in their precision.
    const float close = static_cast<float>(engine_.prices().Close_Series[1]);
    switch (row.kind) {
    case Kind::Band: {
        const float v = series[1];
        // Strict on both sides. Example: with bounds 20 and 80, a value of 80 fails.
        if (test.lower < v && v < test.upper) return single(v);
        return std::nullopt;
    }
    case Kind::BandText: {
        // The value is formatted and read back, so the bounds are compared with the rounded value
        // the run shows.
        const QString text = single(series[1]);
        const double v = platform::lenientNumber(text.toStdString());
        if (test.lowerDouble < v && v < test.upperDouble) return text;
        return std::nullopt;
    }
    case Kind::DirectionalLines: {
        const float plus = engine_.DM_Plus_Series[1];
        const float minus = engine_.DM_Minus_Series[1];
        // Any choice other than ">" tests plus < minus; the settings check allows only "<" or ">".
        const bool passes = test.choice == QStringLiteral(">") ? plus > minus : plus < minus;
        if (passes) return single(plus);
        return std::nullopt;
    }
    case Kind::AdaptiveAverage:
        if (Kama_Passes(test.choice, series, days, close)) return single(series[1]);
        return std::nullopt;
    case Kind::BandBreakout:
        // The upper side is tested first, so a close outside both bands with both sides ticked
        // reports "oberhalb".
        if (test.above && close > engine_.Bollinger_Upper_Series[1]) return QStringLiteral("oberhalb");
        if (test.below && close < engine_.Bollinger_Lower_Series[1]) return QStringLiteral("unterhalb");
        return std::nullopt;
    case Kind::BandSqueeze:
        // Gives the day of the smallest recent width and that width, formatted with "###0.00",
        // joined by a comma.
        if (const auto minimum = Band_Squeeze(series, days, test.recentDays, test.lookBackDays))
            return QString::number(minimum->day) + u',' +
                   QString::fromStdString(platform::formatPatternSingle(minimum->width, "###0.00"));
        return std::nullopt;
    case Kind::MovingAverage: {
        const float average = series[1];
        // With "oberhalb" the share passes when the close is below the average; any other choice
        // passes when the close is above it.
        const bool passes = test.choice == QStringLiteral("oberhalb") ? close < average : close > average;
        if (passes) return single(average);
        return std::nullopt;
    }
    // Tested only by Test_BB_Trends; here it falls through to nullopt.
    case Kind::BandTrends:
        break;
    }
    return std::nullopt;
}

// The upper band is tested first with threshold 98; the lower band, with 97, is tested only if the
// upper one passed. An outcome can therefore hold upper without lower, and the share is handed on
// only when both are set.
TrendOutcome IndicatorScreen::Test_BB_Trends(const IndicatorTest& test) {
    TrendOutcome outcome;
    if (!Has_Value(engine_.prices(), Indicator_Criterion_Reach(Criterion::BB_Trends, test))) return outcome;
    calculate(Calc::Bollinger, test);
    // Example: band values of 48 four days back and 50 now give 96, which passes Steigend against
    // 98.
    const float upperRatio = bandRatio(engine_.Bollinger_Upper_Series);
    if (!Band_Trend_Passes(test.upperTrend, upperRatio, 98.0f)) return outcome;
    outcome.upper = single(upperRatio);
    const float lowerRatio = bandRatio(engine_.Bollinger_Lower_Series);
    if (Band_Trend_Passes(test.lowerTrend, lowerRatio, 97.0f)) outcome.lower = single(lowerRatio);
    return outcome;
}

}  // namespace screener
