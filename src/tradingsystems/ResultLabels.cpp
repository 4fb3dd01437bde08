/*
 * Turns a backtest's statistics into display texts. A static table pairs each label name of the
 * result tab with a lambda that formats its caption from the BacktestResult. Result_Label_Names
 * and Result_Label_Captions both walk that one table, so names and captions always share the same
 * order and count. Caption_Of looks up one caption by name in a list built by
 * Result_Label_Captions. Captions are formed only when the run has at least one trade; otherwise
 * every caption is "0", so no lambda divides by a zero trade count or reads a trade date that does
 * not exist.
 */
#include "tradingsystems/ResultLabels.h"

#include <functional>

#include "tradingsystems/Backtest.h"
#include "tradingsystems/NumberTexts.h"

namespace tradingsystems {

namespace {

// An amount with its percentage: "1190.00 (5.95 %)".
QString withPct(double amount, double pct) {
    // A blank stands before the percent sign here; the transaction and day captions choose their
    // own ending through countWithPct.
    return F2(amount) + QStringLiteral(" (") + F2(pct) + QStringLiteral(" %)");
}
// A count or day sum with its percentage: " 3 (75.00 %)".
QString countWithPct(long long count, double pct, const QString& pctEnd) {
    // The closing text is passed in because callers differ: the transaction counts end in "%)"
    // with no blank, and the day sums end in " %)".
    return Signed_Text(count) + QStringLiteral(" (") + F2(pct) + pctEnd;
}

// One row of the result tab: the label's objectName and how its caption is built.
struct LabelRule {
    const char* name;
    // The caption after a backtest with at least one closed trade.
    std::function<QString(const BacktestResult&, const QString&)> caption;
};

// Built once on the first call and returned by reference; the vector's order sets the order of
// every name and caption list.
const std::vector<LabelRule>& labelRules() {
    using R = const BacktestResult&;
    using T = const QString&;
    static const std::vector<LabelRule> rules{
        {"Label_HS_STARTKAPITAL",
         [](R r, T start) {
             // The trade arrays are read 1-based, as the end-capital caption shows by indexing
             // with the sale count, so index 1 is the first buy.
             return start + QStringLiteral(" (") + QString::fromStdString(r.trades.HS_Buy_Date[1]) + u')';
         }},
        {"Label_HS_ENDEKAPITAL",
         [](R r, T) {
             // The sale count serves as the index of the last sale; with HS_Sell_Count = 3 the
             // date shown is HS_Sell_Date[3].
             const std::size_t last = static_cast<std::size_t>(r.trades.HS_Sell_Count);
             return F2(r.statistics.End_Capital) + QStringLiteral(" (") +
                    QString::fromStdString(r.trades.HS_Sell_Date[last]) + u')';
         }},
        {"Label_HS_Ergebnis_ALL",
         [](R r, T) { return withPct(r.statistics.HS_Total_Result, r.statistics.HS_Total_Result_Pct); }},
        {"Label_HS_Gewinn_ALL", [](R r, T) { return withPct(r.statistics.HS_Gross_Profit, r.statistics.Profit_Pct); }},
        {"Label_HS_Verlust_ALL", [](R r, T) { return withPct(r.statistics.HS_Gross_Loss, r.statistics.Loss_Pct); }},
        {"Label_HS_Durchschnitt_ALL",
         [](R r, T) {
             const HS_Statistics& s = r.statistics;
             // The per-trade average is the total divided by the trade count; for example, 1190
             // over 4 trades gives 297.50. The count is above zero here because
             // Result_Label_Captions only calls a caption when HS_Trade_Count > 0.
             return withPct(s.HS_Total_Result / s.HS_Trade_Count, s.HS_Total_Result_Pct / s.HS_Trade_Count);
         }},
        {"Label_HS_Durchschnitt_GEWINNER",
         [](R r, T) { return withPct(r.statistics.HS_Avg_Win, r.statistics.Avg_Win_Pct); }},
        {"Label_HS_Durchschnitt_VERLIERER",
         [](R r, T) {
             const HS_Statistics& s = r.statistics;
             // A run with trades but no loser shows a plain "0" instead of formatting the
             // average-loss fields.
             return s.HS_Loser_Count > 0 ? withPct(s.HS_Avg_Loss, s.Avg_Loss_Pct) : QStringLiteral("0");
         }},
        {"Label_HS_SA_ALL", [](R r, T) { return F2(r.statistics.HS_Result_StdDev); }},
        {"Label_HS_ERG_SA_RATIO", [](R r, T) { return F2(r.statistics.HS_Result_To_StdDev); }},
        {"Label_HS_TRADE_TAGE_ALL_PRO_TAG",
         [](R r, T) { return withPct(r.statistics.Result_Per_Day, r.statistics.HS_Result_Pct_Per_Trade_Day); }},
        {"Label_HS_TRADE_TAGE_GEWINN_PRO_TAG",
         [](R r, T) { return withPct(r.statistics.Profit_Per_Winner_Day, r.statistics.Profit_Pct_Per_Winner_Day); }},
        {"Label_HS_TRADE_TAGE_VERLUST_PRO_TAG",
         [](R r, T) {
             const HS_Statistics& s = r.statistics;
             // The same loser guard applies to the per-loser-day loss.
             return s.HS_Loser_Count > 0 ? withPct(s.Loss_Per_Loser_Day, s.Loss_Pct_Per_Loser_Day)
                                         : QStringLiteral("0");
         }},
        {"Label_HS_ANNUAL_PERFORMANCE",
         [](R r, T) { return F2(r.statistics.HS_Annual_Performance_Pct) + QStringLiteral(" %"); }},
        {"Label_HS_Transaktionen_ALL",
         [](R r, T) { return Signed_Text(r.statistics.HS_Trade_Count) + QStringLiteral(" (100%)"); }},
        {"Label_HS_Transaktionen_GEWINNER",
         [](R r, T) {
             // The percent sign follows the number directly, with no blank, unlike the day
             // captions below.
             return countWithPct(r.statistics.HS_Winner_Count, r.statistics.HS_Winner_Pct, QStringLiteral("%)"));
         }},
        {"Label_HS_Transaktionen_VERLIERER",
         [](R r, T) {
             // The loser share is derived as 100 minus the winner share instead of being read from
             // a field; with 75 % winners it shows 25.00.
             return countWithPct(r.statistics.HS_Loser_Count, 100.0 - r.statistics.HS_Winner_Pct, QStringLiteral("%)"));
         }},
        {"Label_HS_TradingDauer_ALL",
         [](R r, T) {
             // The day sums use " %)", with a blank before the percent sign.
             return countWithPct(r.statistics.Trade_Days, r.statistics.Market_Time_Pct, QStringLiteral(" %)"));
         }},
        {"Label_HS_TradingDauer_Gewinner",
         [](R r, T) {
             return countWithPct(r.statistics.Winner_Days, r.statistics.Winner_Time_Pct, QStringLiteral(" %)"));
         }},
        {"Label_HS_TradingDauer_Verlierer",
         [](R r, T) {
             return countWithPct(r.statistics.Loser_Days, r.statistics.Loser_Time_Pct, QStringLiteral(" %)"));
         }},
        {"Label_HS_TRADE_TAGE_ALL", [](R r, T) { return F2(r.statistics.HS_Avg_Trade_Days); }},
        {"Label_HS_TRADE_TAGE_GEWINN", [](R r, T) { return F2(r.statistics.Avg_Winner_Days); }},
        {"Label_HS_TRADE_TAGE_VERLUST",
         [](R r, T) {
             // Without a losing trade the average loser duration is shown as "0".
             return r.statistics.HS_Loser_Count > 0 ? F2(r.statistics.Avg_Loser_Days) : QStringLiteral("0");
         }},
        {"Label_HS_DRAWDOWN_MAX", [](R r, T) { return F2(r.statistics.HS_Max_Drawdown); }},
        {"Label_HS_ERG_DRAWDOWN_RATIO", [](R r, T) { return F2(r.statistics.HS_Result_To_Drawdown); }},
        {"Label_HS_DRAWDOWN_TO_STARTINVEST_PCT",
         [](R r, T) { return F2(r.statistics.HS_Max_Drawdown_Pct) + QStringLiteral(" %"); }},
        {"Label_HS_TRADE_PROFITFAKTOR", [](R r, T) { return Profit_Factor_Text(r.statistics); }},
        {"Label_Consecutive_Winner", [](R r, T) { return QString::number(r.statistics.HS_Max_Consecutive_Winners); }},
        {"Label_Consecutive_Looser", [](R r, T) { return QString::number(r.statistics.HS_Max_Consecutive_Losers); }},
        {"Label_HS_Extremste_Einzelne_Abweichung_Gewinner",
         [](R r, T) { return F2(r.statistics.Largest_Trade_Pct) + QStringLiteral(" %"); }},
        {"Label_HS_Extremste_Einzelne_Abweichung_Verlierer",
         [](R r, T) { return F2(r.statistics.Smallest_Trade_Pct) + QStringLiteral(" %"); }},
        {"Label_HS_Best_Single_Trade", [](R r, T) { return F2(r.statistics.HS_Best_Trade_Result); }},
        {"Label_HS_Worst_Single_Trade", [](R r, T) { return F2(r.statistics.HS_Worst_Trade_Result); }},
        {"Label_HS_BEST_WORST_Trade", [](R r, T) { return F2(r.statistics.HS_Best_To_Worst_Ratio); }},
        {"Label_HS_TRADE_FEES", [](R r, T) { return F2(r.statistics.HS_Total_Fees); }},
        {"Label_BUY_AND_HOLD",
         [](R r, T) {
             // Here too the percent sign follows without a blank.
             return F2(r.statistics.Buy_And_Hold_Result) + QStringLiteral(" (") + F2(r.statistics.HS_Buy_And_Hold_Pct) +
                    QStringLiteral("%)");
         }},
        {"Label_HS_TRADE_GEWINNERWARTUNG", [](R r, T) { return F2(r.statistics.HS_Expectancy); }},
        {"Label_HS_TRADE_OPPORTUNITÄTSFAKTOR", [](R r, T) { return F2(r.statistics.HS_Opportunity_Factor); }},
        {"Label_HS_TRADE_KELLY", [](R r, T) { return F2(r.statistics.HS_Kelly_Value); }},
        {"Label_GAIN_RISK_RATIO", [](R r, T) { return F2(r.statistics.HS_Gain_Risk_Ratio); }},
    };
    return rules;
}

}  // namespace

const QStringList& Result_Label_Names() {
    // Derived from the caption table, so the names cannot drift out of step with
    // Result_Label_Captions.
    static const QStringList names = [] {
        QStringList list;
        for (const LabelRule& rule : labelRules()) list.append(QString::fromUtf8(rule.name));
        return list;
    }();
    return names;
}

std::vector<ResultLabel> Result_Label_Captions(const BacktestResult& result, const QString& startCapitalText) {
    std::vector<ResultLabel> labels;
    // A run without any trade gets "0" for every label, including the start capital.
    const bool traded = result.statistics.HS_Trade_Count > 0;
    // One entry is added per table row, so the result matches Result_Label_Names in size and
    // order.
    for (const LabelRule& rule : labelRules())
        labels.push_back(
            {QString::fromUtf8(rule.name), traded ? rule.caption(result, startCapitalText) : QStringLiteral("0")});
    return labels;
}

QString Caption_Of(const std::vector<ResultLabel>& labels, const QString& objectName) {
    // A linear search; the first label of that name wins, and an unknown name falls through to an
    // empty QString.
    for (const ResultLabel& label : labels)
        if (label.objectName == objectName) return label.caption;
    return QString();
}

TreeResultLabels Tree_Category_Labels() {
    // The aggregate is filled by position, so this order must follow the struct's fields:
    // Drawdown, Profitfaktor, Ergebnis, Bewertung.
    return {QStringLiteral("Drawdown:"), QStringLiteral("Profitfactor:"), QStringLiteral("Result:"),
            QStringLiteral("Result/Drawdown:")};
}

TreeResultLabels Tree_Result_Labels(const HS_Statistics& s) {
    // The differing runs of blanks after each name are part of the texts as shown.
    return {QStringLiteral("Drawdown:  ") + F2(s.HS_Max_Drawdown),
            QStringLiteral("Profitfactor: ") + Profit_Factor_Text(s),
            QStringLiteral("Result:   ") + F2(s.HS_Total_Result),
            QStringLiteral("Result/Drawdown: ") + F2(s.HS_Result_To_Drawdown)};
}

}  // namespace tradingsystems
