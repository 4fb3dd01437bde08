/*
 * Builds the rule-operand table once and looks up rows by name. Each row pairs an upper-case name
 * with a captureless lambda, which converts to the OperandBuild function pointer. Most lambdas run
 * one engine calculation with the rule's period P and copy one result series into a float buffer.
 * The price rows and three derived rows (highest high, lowest low, typical price) work directly on
 * the engine's price series. Operand_Row hashes the names of this same table, so the indices it
 * returns always address Operand_Table().
 */
#include "tradingsystems/OperandTable.h"

#include <QHash>
#include <algorithm>

#include "indicators/IndicatorEngine.h"

namespace tradingsystems {

namespace {

// Copies out[d] = series[d] for d = 1..days, narrowed to float. out[0] is never written, so a
// buffer needs days + 1 entries. Any type indexable by int works, which lets one helper serve both
// result and price series.
template <class Series>
void copyDays(const Series& series, int days, float* out) {
    for (int d = 1; d <= days; ++d) out[d] = static_cast<float>(series[d]);
}

// The highest (or lowest) close of the `period` trading days before each day, days
// d+1..d+period as far as the share reaches; the oldest loaded day, which has no day
// before it, takes its own close. Only past days count, so a close can break out of the
// range of the days before it.
void rollingExtreme(const IndicatorEngine& engine, int period, int days, bool highest, float* out) {
    // Works as a monotonic queue. Example: highest, period 2, closes of days 1..4 = 7? no: 5, 7,
    // 3, 6. Day 4 has no older day and gives 6. Day 3 sees day 4 and gives 6. Day 2 sees days 3
    // and 4 and gives 6. Day 1 sees days 2 and 3 and gives 7.
    const DoubleSeries& c = engine.prices().Close_Series;
    const int loaded = engine.prices().Days_Loaded;
    // A period below 1 counts as 1, so every day but the oldest loaded one has a non-empty window.
    const int p = std::max(period, 1);
    // Equal closes also pop the older day, so the newer of two equal days stays. The value read is
    // the same either way.
    const auto better = [highest](double a, double b) { return highest ? a >= b : a <= b; };
    // Candidate days, oldest first; their closes are ordered so the front is the extreme.
    std::vector<int> window(static_cast<std::size_t>(std::max(loaded, 1)));
    // head and tail turn the vector into a queue. Each day is pushed at most once, so tail stays
    // below the loaded-day size the vector was given.
    std::size_t head = 0, tail = 0;
    // Starts at the oldest day any window reaches: the oldest analysed day's window ends at days +
    // p, clipped to the loaded days.
    int next = std::min(days + p, loaded);
    // Walks from the oldest analysed day towards day 1, so each step only adds newer days to the
    // window.
    for (int d = days; d >= 1; --d) {
        // Adds every day down to d + 1. A new close pops the back entries it beats, which keeps
        // the closes ordered from front to back.
        for (; next >= d + 1; --next) {
            while (tail > head && better(c[next], c[window[tail - 1]])) --tail;
            window[tail++] = next;
        }
        while (tail > head && window[head] > d + p) ++head;
        // Entries older than d + p have just been dropped from the front. The queue is empty only
        // when d is the oldest loaded day, which then takes its own close.
        out[d] = static_cast<float>(tail > head ? c[window[head]] : c[d]);
    }
}

// Computes (high + low + close) / 3 per day in double, then narrows the result to float.
void typicalPrice(const IndicatorEngine& engine, int days, float* out) {
    const PriceSeries& s = engine.prices();
    for (int d = 1; d <= days; ++d)
        out[d] = static_cast<float>((s.High_Series[d] + s.Low_Series[d] + s.Close_Series[d]) / 3.0);
}

using E = IndicatorEngine;

// A row with a calculation: `calc` is a call on the engine e with the period P.
#define KV_ROW(name, calc, series)                                 \
    OperandRow {                                                   \
        QStringLiteral(name), [](E& e, int P, int n, float* out) { \
            e.calc;                                                \
            copyDays(e.series, n, out);                            \
        }                                                          \
    }
// A row that reads a price series as it is.
#define KV_PRICE(name, series)                                                                          \
    OperandRow {                                                                                        \
        QStringLiteral(name), [](E& e, int, int n, float* out) { copyDays(e.prices().series, n, out); } \
    }

// The order here fixes the index Operand_Row returns for each name. Rows sharing a calculation,
// such as ADX, ADXR, DMI, DM+ and DM- with Calc_ADX_ADXR(P), rerun it on every build. Other
// arguments come from the engine's *_User fields, read when the row is built. The K%D rows put P
// in different argument slots. The GD rows pass 0..3 as the call's second argument.
std::vector<OperandRow> makeTable() {
    return {
        KV_PRICE("OPEN", Open_Series),
        KV_PRICE("CLOSE", Close_Series),
        KV_PRICE("LOW", Low_Series),
        KV_PRICE("HIGH", High_Series),
        OperandRow{QStringLiteral("HIGHEST HIGH"),
                   [](E& e, int P, int n, float* out) { rollingExtreme(e, P, n, true, out); }},
        OperandRow{QStringLiteral("LOWEST LOW"),
                   [](E& e, int P, int n, float* out) { rollingExtreme(e, P, n, false, out); }},
        OperandRow{QStringLiteral("TYPICAL PRICE"), [](E& e, int, int n, float* out) { typicalPrice(e, n, out); }},
        KV_ROW("AVERAGE TRUE RANGE (UNTEN)", Calc_ATR_Bands(P), ATR_Lower_Series),
        KV_ROW("AVERAGE TRUE RANGE (OBEN)", Calc_ATR_Bands(P), ATR_Upper_Series),
        KV_ROW("ADX", Calc_ADX_ADXR(P), ADX_Series),
        KV_ROW("ADXR", Calc_ADX_ADXR(P), ADXR_Series),
        KV_ROW("AROON", Calc_Aroon(P), Aroon_Oscillator_Series),
        KV_ROW("AROON-UP", Calc_Aroon(P), Aroon_Up_Series),
        KV_ROW("AROON-DOWN", Calc_Aroon(P), Aroon_Down_Series),
        KV_ROW("AWESOME OSCILLATOR (AO)", Calc_Awesome_Oscillator(P, 34), AO_Series),
        KV_ROW("BOLLINGER%B", Calc_Bollinger(P), Bollinger_PctB_Series),
        KV_ROW("BOLLINGER (UNTEN)", Calc_Bollinger(P), Bollinger_Lower_Series),
        KV_ROW("BOLLINGER (OBEN)", Calc_Bollinger(P), Bollinger_Upper_Series),
        KV_ROW("BOLLINGER-POSITION", Calc_Bollinger(P), Bollinger_Position_Series),
        KV_ROW("BOLLINGER%B-TRIGGER", Calc_Bollinger(P), Bollinger_PctB_Trigger_Series),
        KV_ROW("BOLLINGER VOLATILITÄT", Calc_Bollinger(P), Bollinger_Volatility_Series),
        KV_ROW("BOP", Calc_BOP(P), BOP_Series),
        KV_ROW("BOP-TRIGGER", Calc_BOP(P), BOP_Smooth_Series),
        KV_ROW("CCI", Calc_CCI(P), CCI_Series),
        KV_ROW("CCI-TRIGGER", Calc_CCI(P), CCI_Smooth_Series),
        KV_ROW("CG OSZILLATOR", Calc_CG_Oscillator(P), CG_Series),
        KV_ROW("CHAIKIN VOLATILITÄT", Calc_Chaikin_Volatility(P), Chaikin_Volatility_Series),
        KV_ROW("CHAIKIN VOLATILITÄT-TRIGGER", Calc_Chaikin_Volatility(P), Chaikin_Volatility_Smooth_Series),
        KV_ROW("CMF", Calc_CMF(P), CMF_Series),
        KV_ROW("CMO", Calc_CMO(P), CMO_Series),
        KV_ROW("CMO-TRIGGER", Calc_CMO(P), CMO_Smooth_Series),
        KV_ROW("COPPOCK", Calc_Coppock(P, e.Coppock_ROC2_User, e.Coppock_WMA_User), Coppock_Series),
        KV_ROW("DEM", Calc_DeMarker(P), DEM_Series),
        KV_ROW("DEM-TRIGGER", Calc_DeMarker(P), DEM_Smooth_Series),
        KV_ROW("DMI", Calc_ADX_ADXR(P), DMI_Series),
        KV_ROW("DM+", Calc_ADX_ADXR(P), DM_Plus_Series),
        KV_ROW("DM-", Calc_ADX_ADXR(P), DM_Minus_Series),
        KV_ROW("DONCHIAN (UNTEN)", Calc_Donchian(P), Donchian_Lower_Series),
        KV_ROW("DONCHIAN (MITTE)", Calc_Donchian(P), Donchian_Middle_Series),
        KV_ROW("DONCHIAN (OBEN)", Calc_Donchian(P), Donchian_Upper_Series),
        KV_ROW("DONCHIAN-POSITION", Calc_Donchian(P), Donchian_Position_Series),
        KV_ROW("DSS(BRESSERT)", Calc_DSS_Bressert(P), DSS_Series),
        KV_ROW("ELDER RAY BEAR", Calc_Elder_Ray(P), Elder_Ray_Bear_Series),
        KV_ROW("ELDER RAY BULL", Calc_Elder_Ray(P), Elder_Ray_Bull_Series),
        KV_ROW("EHLERS", Calc_Ehlers_Filter(P), Ehlers_Series),
        KV_ROW("GD(EINFACH)", Calc_GD(P, 0), GD_SMA_Series),
        KV_ROW("GD(GEWICHTET)", Calc_GD(P, 1), GD_WMA_Series),
        KV_ROW("GD(EXPONENTIELL)", Calc_GD(P, 2), GD_EMA_Series),
        KV_ROW("GD(HULL)", Calc_GD(P, 3), GD_HMA_Series),
        KV_ROW("GAPO", Calc_GAPO(P), GAPO_Series),
        KV_ROW("VELTRAKE", Calc_VELTRAKE(P), VELTRAKE_Series),
        KV_ROW("VELTRAKE-TRIGGER", Calc_VELTRAKE(P), VELTRAKE_Signal_Series),
        KV_ROW("IBSI", Calc_IBSI(P), IBSI_Series),
        KV_ROW("IBSI-TRIGGER", Calc_IBSI(P), IBSI_Smooth_Series),
        KV_ROW("IMI", Calc_IMI(P), IMI_Series),
        KV_ROW("IMI-TRIGGER", Calc_IMI(P), IMI_Smooth_Series),
        KV_ROW("KAMA", Calc_KAMA(P), KAMA_Series),
        KV_ROW("KELTNER-POSITION", Calc_Keltner(P), Keltner_Position_Series),
        KV_ROW("KIRSHENBAUM-POSITION", Calc_Kirshenbaum(P, e.Kirshenbaum_Factor_User), Kirshenbaum_Position_Series),
        KV_ROW("K%D(D)", Calc_Stochastic_KD(e.Stoch_Fast_User, P), Stoch_D_Series),
        KV_ROW("K%D(K)", Calc_Stochastic_KD(P, e.Stoch_Slow_User), Stoch_K_Series),
        KV_ROW("LINEARE REGRESSION", Calc_Linear_Regression(P), LinReg_Slope_Series),
        KV_ROW("MACD", Calc_MACD(P, e.MACD_Slow_User, e.MACD_Trigger_User), MACD_Series),
        KV_ROW("MACD-TRIGGER", Calc_MACD(P, e.MACD_Slow_User, e.MACD_Trigger_User), MACD_Signal_Series),
        KV_ROW("MFI", Calc_MFI(P), MFI_Series),
        KV_ROW("MFI-TRIGGER", Calc_MFI(P), MFI_Smooth_Series),
        KV_ROW("MOMENTUM", Calc_Momentum(P), Momentum_Series),
        KV_ROW("MOMENTUM-TRIGGER", Calc_Momentum(P), Momentum_Smooth_Series),
        KV_ROW("PAIN", Calc_PAIN(P), PAIN_Series),
        KV_ROW("PAIN-TRIGGER", Calc_PAIN(P), PAIN_Smooth_Series),
        KV_ROW("PFE", Calc_PFE(P), PFE_Series),
        KV_ROW("PPO", Calc_PPO(P, e.PPO_Slow_User), PPO_Series),
        KV_ROW("PIVOT-POSITION", Calc_Pivot_Points(P), Pivot_Position_Series),
        KV_ROW("PIVOT-S1", Calc_Pivot_Points(P), Pivot_S1_Series),
        KV_ROW("PIVOT-S2", Calc_Pivot_Points(P), Pivot_S2_Series),
        KV_ROW("PIVOT-S3", Calc_Pivot_Points(P), Pivot_S3_Series),
        KV_ROW("PIVOT-R1", Calc_Pivot_Points(P), Pivot_R1_Series),
        KV_ROW("PIVOT-R2", Calc_Pivot_Points(P), Pivot_R2_Series),
        KV_ROW("PIVOT-R3", Calc_Pivot_Points(P), Pivot_R3_Series),
        KV_ROW("QSTICK", Calc_QStick_SHO(P), QStick_Series),
        KV_ROW("RAVI", Calc_RAVI(P, e.RAVI_Long_User), RAVI_Series),
        KV_ROW("RAVI-TRIGGER", Calc_RAVI(P, e.RAVI_Long_User), RAVI_Smooth_Series),
        KV_ROW("ROC", Calc_ROC(P), ROC_Series),
        KV_ROW("ROC-TRIGGER", Calc_ROC(P), ROC_Smooth_Series),
        KV_ROW("RSI", Calc_RSI_SRSI(P), RSI_Series),
        KV_ROW("SRSI", Calc_RSI_SRSI(P), SRSI_Series),
        KV_ROW("STARC-POSITION", Calc_STARC(P, e.STARC_ATR_Factor_User), STARC_Position_Series),
        KV_ROW("RVI", Calc_RVI(P), RVI_Series),
        KV_ROW("RVI-TRIGGER", Calc_RVI(P), RVI_Signal_Series),
        KV_ROW("SHO", Calc_QStick_SHO(P), SHO_Series),
        KV_ROW("ST", Calc_STC(e.STC_Short_User, e.STC_Long_User, P), ST_Series),
        KV_ROW("STC", Calc_STC(e.STC_Short_User, e.STC_Long_User, P), STC_Series),
        KV_ROW("TCF", Calc_TCF(P), TCF_Series),
        KV_ROW("TBI", Calc_TBI(e.TBI_Short_User, P), TBI_Series),
        KV_ROW("TCF+", Calc_TCF(P), TCF_Plus_Series),
        KV_ROW("TCF-", Calc_TCF(P), TCF_Minus_Series),
        KV_ROW("TDI", Calc_TDI(P), TDI_Series),
        KV_ROW("TII", Calc_TII(P, e.TII_Long_User), TII_Series),
        KV_ROW("TSI", Calc_TSI(e.TSI_Short_User, P), TSI_Series),
        KV_ROW("TRIX", Calc_TRIX(P, P, P, e.TRIX_Trigger_User), TRIX_Series),
        KV_ROW("VIDYA", Calc_VIDYA(P), VIDYA_Series),
        KV_ROW("WILLIAMS%R", Calc_Williams_R(P), Williams_R_Series),
        KV_ROW("WILLIAMS%R-TRIGGER", Calc_Williams_R(P), Williams_R_Smooth_Series),
    };
}

#undef KV_ROW
#undef KV_PRICE

}  // namespace

// The table is created on the first call and initialised once even if first calls run
// concurrently, per the rule for local statics. It lives until program exit, so the returned
// reference stays valid.
const std::vector<OperandRow>& Operand_Table() {
    static const std::vector<OperandRow> table = makeTable();
    return table;
}

int Operand_Row(const QString& text) {
    // The hash is built on the first lookup, after the table exists. QHash::insert replaces an
    // existing key, so a repeated name would map to its last row.
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> map;
        const auto& table = Operand_Table();
        for (int i = 0; i < static_cast<int>(table.size()); ++i) map.insert(table[i].name, i);
        return map;
    }();
    // value() supplies -1 for a missing key.
    return rows.value(text.toUpper(), -1);
}

}  // namespace tradingsystems
