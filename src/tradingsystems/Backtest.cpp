#include "tradingsystems/Backtest.h"

#include <QStringList>
#include <algorithm>

#include "indicators/IndicatorEngine.h"
#include "tradingsystems/CalendarDays.h"
#include "tradingsystems/OperandTable.h"
#include "tradingsystems/RuleConditions.h"

namespace tradingsystems {

namespace {

// Days 1..n of an operand into out; false when the operand names nothing.
bool buildOperand(const RuleOperand& op, IndicatorEngine& engine, int n, std::vector<float>& out) {
    out.resize(static_cast<std::size_t>(n) + 2);
    if (op.isNumber) {
        std::fill(out.begin(), out.end(), op.number);
        return true;
    }
    if (op.row < 0) return false;
    Operand_Table()[static_cast<std::size_t>(op.row)].build(engine, op.period, n, out.data());
    return true;
}

// The newest days whose operand value is computed from prices of the share only: an
// indicator of period P reads (up to) P days back from its day, so on a short history
// its oldest days would average in days before the first price, which count as 0.
// Prices themselves and numbers read no day before their own.
int daysWithPrices(const RuleOperand& op, int daysLoaded) {
    if (op.isNumber || op.row < 0) return daysLoaded;
    static const QStringList ownDayOnly{QStringLiteral("OPEN"), QStringLiteral("CLOSE"), QStringLiteral("LOW"),
                                        QStringLiteral("HIGH"), QStringLiteral("TYPICAL PRICE")};
    if (ownDayOnly.contains(Operand_Table()[static_cast<std::size_t>(op.row)].name)) return daysLoaded;
    return daysLoaded - op.period;
}

// One condition ready to evaluate: its rule and its two series. Unusable when its text
// names no condition; a condition over an operand that names nothing never holds, nor
// one that would read a day whose operand value reaches before the share's first price.
struct PreparedCondition {
    const ConditionRule* rule = nullptr;
    bool operandsKnown = false;
    const float* s = nullptr;
    const float* p = nullptr;
    int validDays = 0;
    bool usable() const { return rule != nullptr; }
    bool holds(int a, int n) const {
        return rule && operandsKnown && Condition_Holds(*rule, s, p, a, std::min(n, validDays));
    }
};

PreparedCondition prepare(const RuleCondition& c, bool sell, IndicatorEngine& engine, int n,
                          std::vector<float>& indicator, std::vector<float>& parameter) {
    PreparedCondition prepared;
    if (c.condition < 0) return prepared;
    prepared.rule = &(sell ? Sell_Condition(c.condition) : Buy_Condition(c.condition));
    const int daysLoaded = engine.prices().Days_Loaded;
    prepared.validDays = daysWithPrices(c.indicator, daysLoaded);
    if (c.readsParameter()) prepared.validDays = std::min(prepared.validDays, daysWithPrices(c.parameter, daysLoaded));
    const bool indicatorBuilt = buildOperand(c.indicator, engine, n, indicator);
    const bool parameterBuilt = !c.readsParameter() || buildOperand(c.parameter, engine, n, parameter);
    prepared.operandsKnown = indicatorBuilt && parameterBuilt;
    prepared.s = indicator.data();
    prepared.p = c.readsParameter() ? parameter.data() : indicator.data();
    return prepared;
}

class DayLoop {
public:
    DayLoop(const TradingSystemSetup& setup, const PriceSeries& prices, BacktestWorkspace& ws, int n)
        : setup_(setup), prices_(prices), ws_(ws), n_(n) {}

    std::array<PreparedCondition, 2> buy, sell;

    void run(TradeRecord& t) {
        for (int a = n_ - 1; a >= 6; --a) {
            evalBuy(t, a);
            const bool stopHit = setup_.stopLoss && checkStop(t, a);
            if (stopHit) continue;
            if (setup_.sellByConditions)
                evalSell(t, a);
            else
                checkTimeExit(t, a);
        }
    }

private:
    void evalBuy(TradeRecord& t, int a) {
        if (t.open() || !buy[0].holds(a, n_)) return;
        // The second condition, when switched on, must hold on the same day; one that names
        // no condition does not filter.
        if (setup_.secondBuy && buy[1].usable() && !buy[1].holds(a, n_)) return;
        const int day = a + buy[0].rule->tradeOffset;
        ++t.HS_Buy_Count;
        t.HS_Buy_Price.push_back(static_cast<float>(prices_.Close_Series[day]));
        t.HS_Buy_Date.push_back(prices_.Date_Series[day]);
        t.HS_Buy_Day_Index.push_back(day);
        t.HS_Sell_Price.push_back(0.0f);
        t.HS_Sell_Date.emplace_back();
        t.HS_Sell_Day_Index.push_back(0);
        if (t.HS_Buy_Count == 1) t.HS_First_Buy_Price = t.HS_Buy_Price[1];
        buyDayNumber_ = Day_Number_Of(prices_.Date_Series[day]);
    }

    void evalSell(TradeRecord& t, int a) {
        if (!t.open() || !sell[0].holds(a, n_)) return;
        if (setup_.secondSell && sell[1].usable() && !sell[1].holds(a, n_)) return;
        recordSale(t, a + sell[0].rule->tradeOffset);
    }

    // The stop looks at the close of day a, from the buy day on, and sells two days later.
    bool checkStop(TradeRecord& t, int a) {
        if (!t.open()) return false;
        const std::size_t k = static_cast<std::size_t>(t.HS_Buy_Count);
        const int buyDay = t.HS_Buy_Day_Index[k];
        if (a > buyDay) return false;
        const double close = prices_.Close_Series[a];
        const double b = t.HS_Buy_Price[k];
        const double x = setup_.stopValue;
        bool holds = false;
        switch (setup_.stopType) {
            case StopLossType::PercentBelowEntry:
                holds = close <= (100.0 - x) * b / 100.0;
                break;
            case StopLossType::TrueRangeBelowEntry:
                holds = close <= b - x * static_cast<double>(ws_.Stop_Level_Series[static_cast<std::size_t>(buyDay)]);
                break;
            case StopLossType::BelowPivot1:
            case StopLossType::BelowPivot2:
            case StopLossType::BelowPivot3:
                holds = close < static_cast<double>(ws_.Stop_Level_Series[static_cast<std::size_t>(a)]);
                break;
            default:
                break;
        }
        if (holds) recordSale(t, a - 2);
        return holds;
    }

    void checkTimeExit(TradeRecord& t, int a) {
        if (!t.open() || !buyDayNumber_) return;
        const std::optional<int> today = Day_Number_Of(prices_.Date_Series[a]);
        if (today && *today - *buyDayNumber_ >= setup_.exitDays) recordSale(t, a - 2);
    }

    void recordSale(TradeRecord& t, int day) {
        ++t.HS_Sell_Count;
        const std::size_t k = static_cast<std::size_t>(t.HS_Sell_Count);
        t.HS_Sell_Price[k] = static_cast<float>(prices_.Close_Series[day]);
        t.HS_Sell_Date[k] = prices_.Date_Series[day];
        t.HS_Sell_Day_Index[k] = day;
    }

    const TradingSystemSetup& setup_;
    const PriceSeries& prices_;
    BacktestWorkspace& ws_;
    const int n_;
    std::optional<int> buyDayNumber_;
};

// The level the stop-loss compares with, days 1..n; computed once, since the prices and
// the period do not change during the backtest.
void prepareStopLevel(const TradingSystemSetup& setup, IndicatorEngine& engine, int n, std::vector<float>& level) {
    if (!setup.stopLoss) return;
    const SingleSeries* series = nullptr;
    switch (setup.stopType) {
        case StopLossType::TrueRangeBelowEntry:
            engine.Calc_ATR_Bands(14);
            series = &engine.True_Range_Series;
            break;
        case StopLossType::BelowPivot1:
            series = &engine.Pivot_S1_Series;
            break;
        case StopLossType::BelowPivot2:
            series = &engine.Pivot_S2_Series;
            break;
        case StopLossType::BelowPivot3:
            series = &engine.Pivot_S3_Series;
            break;
        default:
            return;
    }
    if (series != &engine.True_Range_Series) engine.Calc_Pivot_Points(engine.Pivot_Period_User);
    level.assign(series->begin(), series->begin() + n + 1);
}

}  // namespace

BacktestResult Run_HS_Backtest(const TradingSystemSetup& setup, PriceSeries& prices, IndicatorEngine& engine,
                               BacktestWorkspace& ws) {
    BacktestResult result;
    const int n = std::clamp(std::min(setup.analysisDays, prices.Days_Loaded), 0, kMaxDays);
    prices.Analysis_Days = n;
    result.HS_Analysis_Days = n;

    DayLoop loop(setup, prices, ws, n);
    if (n > 6) {
        for (int i = 0; i < 2; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (i == 0 || setup.secondBuy)
                loop.buy[k] = prepare(setup.buy[k], false, engine, n, ws.HS_Buy_Ind_Series[k], ws.HS_Buy_Par_Series[k]);
            if (setup.sellByConditions && (i == 0 || setup.secondSell))
                loop.sell[k] =
                    prepare(setup.sell[k], true, engine, n, ws.HS_Sell_Ind_Series[k], ws.HS_Sell_Par_Series[k]);
        }
        prepareStopLevel(setup, engine, n, ws.Stop_Level_Series);
        loop.run(result.trades);
    }
    const BookkeepingInputs inputs{setup.startCapital, setup.feeBuy, setup.feeSell, n};
    result.statistics = Calc_HS_Trade_Statistics(result.trades, inputs, prices);
    return result;
}

}  // namespace tradingsystems
