#include "indicators/IndicatorReach.h"

#include <vector>

#include "indicators/IndicatorEngine.h"

namespace {

using E = IndicatorEngine;

// The arguments of a call as periods.
class Arguments {
public:
    explicit Arguments(std::span<const int> values) : values_(values) {}
    // Argument i as the engine takes a period: below 1 as 1, beyond the capacity as the
    // capacity; 1 when the call has no such argument.
    int operator()(std::size_t i) const { return i < values_.size() ? std::clamp(values_[i], 1, kMaxDays) : 1; }

private:
    std::span<const int> values_;
};

using Rule = int (*)(const Arguments& p);

struct SeriesRule {
    SeriesRef series;
    Rule rule;
};

int first(const Arguments& p) { return p(0); }
int longerOfTwo(const Arguments& p) { return std::max(p(0), p(1)); }
// The n-day average of values that read n days: two n-day windows, one over the other.
int windowOverWindow(const Arguments& p) { return Window_Reach(p(0), p(0)); }
// The n-day average of values over n changes.
int windowOverChanges(const Arguments& p) { return Window_Reach(p(0), Window_Reach(p(0), kChangeReach)); }
// n values, each of a change: n + 1 days.
int changes(const Arguments& p) { return Window_Reach(p(0), kChangeReach); }
// ST: the window of the cycle over the line of the two exponential averages.
int stReach(const Arguments& p) { return Window_Reach(p(2), std::max(p(0), p(1))); }

std::vector<SeriesRule> makeRules() {
    std::vector<SeriesRule> t;
    auto add = [&t](std::initializer_list<SeriesRef> series, Rule rule) {
        for (const SeriesRef& s : series) t.push_back({s, rule});
    };
    // Moving averages: the period (the Hull-like average: the longer of its two).
    add({&E::GD_SMA_Series, &E::GD_WMA_Series, &E::GD_EMA_Series, &E::GD_HMA_Series}, first);

    // Bands and channels: a window of closes; %B is the n-day average of the position.
    add({&E::Bollinger_Position_Series, &E::Bollinger_Upper_Series, &E::Bollinger_Lower_Series,
         &E::Bollinger_Volatility_Series, &E::Donchian_Position_Series, &E::Keltner_Position_Series,
         &E::Kirshenbaum_Position_Series, &E::LinReg_Slope_Series},
        first);
    add({&E::Bollinger_PctB_Series}, windowOverWindow);
    // The n-day average of the true range.
    add({&E::STARC_Position_Series, &E::ATR_Position_Series}, changes);

    // Range and ratio oscillators.
    add({&E::RSI_Series, &E::MFI_Series, &E::CMO_Series, &E::DEM_Series}, windowOverChanges);
    // SRSI: n changes of the 1-2-2-1 smoothed close (four days each).
    add({&E::SRSI_Series}, [](const Arguments& p) { return Window_Reach(p(0), Window_Reach(kChangeReach, 4)); });
    add({&E::Stoch_K_Series, &E::Williams_R_Series, &E::IMI_Series}, windowOverWindow);
    // %D over %K over the raw stochastic.
    add({&E::Stoch_D_Series}, [](const Arguments& p) { return Window_Reach(p(1), Window_Reach(p(0), p(0))); });
    // The extremes of n days of the exponential average n of the n-day stochastic.
    add({&E::DSS_Series}, [](const Arguments& p) { return Window_Reach(p(0), Window_Reach(p(0), p(0))); });

    // Momentum and rate-of-change oscillators: the n-day average of changes over n days.
    add({&E::ROC_Series, &E::Momentum_Series, &E::VELTRAKE_Series, &E::IBSI_Series},
        [](const Arguments& p) { return Window_Reach(p(0), p(0) + 1); });
    // The weighted average over the sum of two rates of change.
    add({&E::Coppock_Series}, [](const Arguments& p) { return Window_Reach(p(2), std::max(p(0), p(1)) + 1); });
    add({&E::TBI_Series}, longerOfTwo);
    // The efficiency over n changes, smoothed by the factor 1/3 (period 5).
    add({&E::PFE_Series}, [](const Arguments& p) { return Window_Reach(5, changes(p)); });
    add({&E::CCI_Series}, first);
    // The n-day average of the vigour, which reads four days.
    add({&E::RVI_Series}, [](const Arguments& p) { return Window_Reach(p(0), 4); });

    // Moving-average differences: the longer average.
    add({&E::MACD_Series, &E::PPO_Series, &E::AO_Series, &E::RAVI_Series}, longerOfTwo);
    add({&E::ST_Series}, stReach);
    // STC: the half-way step towards ST (a factor of 1/2: period 3).
    add({&E::STC_Series}, [](const Arguments& p) { return Window_Reach(3, stReach(p)); });
    // The change of the third of three chained exponential averages.
    add({&E::TRIX_Series}, [](const Arguments& p) { return Window_Reach(p(0) + p(1) + p(2) - 2, kChangeReach); });
    // The short over the long exponential average of the day's change.
    add({&E::TSI_Series}, [](const Arguments& p) { return Window_Reach(p(0), Window_Reach(p(1), kChangeReach)); });
    // The long-day average of the ratio of two chained exponential averages of the range.
    add({&E::Mass_Index_Series}, [](const Arguments& p) { return Window_Reach(p(1), Window_Reach(p(0), p(0))); });
    // The average n of the powers, each against the exponential average n.
    add({&E::Elder_Ray_Bull_Series, &E::Elder_Ray_Bear_Series}, windowOverWindow);

    // Trend strength: n raw movements (2 days each) give DM+, DM− and the DMI; the ADX
    // averages n of them, ADXR adds the ADX n days back.
    add({&E::DM_Plus_Raw_Series, &E::DM_Minus_Raw_Series}, [](const Arguments&) { return kChangeReach; });
    add({&E::DMI_Series, &E::DM_Plus_Series, &E::DM_Minus_Series}, changes);
    add({&E::ADX_Series}, [](const Arguments& p) { return 2 * p(0); });
    add({&E::ADXR_Series}, [](const Arguments& p) { return 3 * p(0); });
    add({&E::Aroon_Oscillator_Series, &E::Aroon_Up_Series, &E::Aroon_Down_Series, &E::GAPO_Series, &E::CG_Series},
        first);
    // The n-day average of sums over n + 1 changes (each less the run of the other side,
    // which, like an exponential average, may start further back).
    add({&E::TCF_Series, &E::TCF_Plus_Series, &E::TCF_Minus_Series},
        [](const Arguments& p) { return Window_Reach(p(0), p(0) + 2); });
    // The n-day average of the momenta (n days apart) of a 2n-day window.
    add({&E::TDI_Series}, [](const Arguments& p) { return Window_Reach(p(0), 3 * p(0)); });
    // The short window over the distances from the long average.
    add({&E::TII_Series}, [](const Arguments& p) { return Window_Reach(p(0), p(1)); });

    // Candle, range and volume indicators.
    add({&E::BOP_Series, &E::CMF_Series}, windowOverWindow);
    add({&E::QStick_Series, &E::SHO_Series, &E::PAIN_Series}, first);
    // The n-day average of the change of the n-day average range against n days before.
    add({&E::Chaikin_Volatility_Series}, [](const Arguments& p) { return Window_Reach(p(0), 2 * p(0)); });

    // Adaptive filters and price levels.
    // The 1-2-2-1 smoothing of the median price: four days, whatever the period.
    add({&E::Ehlers_Series}, [](const Arguments&) { return 4; });
    // The efficiency of the day's window (n changes); the adaptive smoothing has no period
    // of its own and starts on the oldest loaded day.
    add({&E::KAMA_Series}, changes);
    // The exponential average n, its factor scaled by the balance of n changes.
    add({&E::VIDYA_Series}, [](const Arguments& p) { return Window_Reach(p(0), changes(p)); });
    // The six levels average n days; the position is the day's own.
    add({&E::Pivot_R3_Series, &E::Pivot_R2_Series, &E::Pivot_R1_Series, &E::Pivot_S1_Series, &E::Pivot_S2_Series,
         &E::Pivot_S3_Series},
        first);
    add({&E::Pivot_Position_Series}, [](const Arguments&) { return kPriceReach; });
    return t;
}

const std::vector<SeriesRule>& rules() {
    static const std::vector<SeriesRule> table = makeRules();
    return table;
}

const SeriesRule* ruleOf(const SeriesRef& series) {
    for (const SeriesRule& r : rules())
        if (r.series == series) return &r;
    return nullptr;
}

}  // namespace

int Series_Reach(const SeriesRef& series, std::span<const int> arguments) {
    const SeriesRule* r = ruleOf(series);
    return r ? r->rule(Arguments(arguments)) : kMaxDays + 1;
}

bool Has_Series_Reach(const SeriesRef& series) { return ruleOf(series) != nullptr; }
