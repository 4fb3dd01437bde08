#pragma once
// The trade record of a backtest and its bookkeeping: each closed trade booked against a
// capital account with fixed fees and whole shares, and the statistics of the system.
// Plain C++ (the texts that show them: ResultLabels.h, SimulationResults.h).
#include <string>
#include <vector>

struct PriceSeries;

namespace tradingsystems {

// The trades of one backtest: parallel arrays indexed by the trade number k = 1, 2, ...
// (element 0 is no trade). Flat when HS_Sell_Count = HS_Buy_Count, open when one more buy
// than sales was recorded, the open trade being number HS_Buy_Count.
struct TradeRecord {
    std::vector<float> HS_Buy_Price{0.0f};     // close of the buy day
    std::vector<std::string> HS_Buy_Date{{}};  // "yyyy/mm/dd" as the price file gives it
    std::vector<int> HS_Buy_Day_Index{0};
    std::vector<float> HS_Sell_Price{0.0f};     // 0 while the trade is open
    std::vector<std::string> HS_Sell_Date{{}};  // empty while the trade is open
    std::vector<int> HS_Sell_Day_Index{0};      // 0 while the trade is open
    int HS_Buy_Count = 0;
    int HS_Sell_Count = 0;
    float HS_First_Buy_Price = 0.0f;

    bool open() const { return HS_Buy_Count > HS_Sell_Count; }
};

// What the bookkeeping needs besides the trades.
struct BookkeepingInputs {
    double startCapital = 0.0;  // TXT_Startkapital
    double feeBuy = 0.0;        // per buy
    double feeSell = 0.0;       // per sale
    int analysisDays = 0;       // HS_Analysis_Days, the backtest's N
};

// The statistics of a backtest. The per-trade series are indexed by the trade number
// (element 0 unused); HS_Capital_Series has one element more: element i is the account at
// the start of trade i (element 1 the start capital), element i + 1 after its sale.
struct HS_Statistics {
    std::vector<double> HS_Capital_Series;
    std::vector<double> HS_Shares_Series;
    std::vector<double> HS_Cash_Rest_Series;     // cash left after buying (may be negative)
    std::vector<double> HS_Trade_Result_Series;  // result of the trade, both fees included
    std::vector<double> HS_Equity_Series;        // account after the trade
    std::vector<double> HS_Drawdown_Series;      // account after the trade minus the running peak
    std::vector<int> HS_Trade_Days;              // calendar days from buy to sale
    std::vector<double> HS_Trade_Pct;            // result in percent of the account at the trade's start

    int HS_Trade_Count = 0;
    int HS_Winner_Count = 0;
    int HS_Loser_Count = 0;
    double HS_Winner_Pct = 0;
    double HS_Gross_Profit = 0;
    double HS_Gross_Loss = 0;
    double HS_Total_Result = 0;
    double HS_Total_Result_Pct = 0;
    double HS_Avg_Win = 0;
    double HS_Avg_Loss = 0;
    double HS_Best_Trade_Result = 0;
    double HS_Worst_Trade_Result = 0;
    double HS_Best_To_Worst_Ratio = 0;
    int HS_Max_Consecutive_Winners = 0;
    int HS_Max_Consecutive_Losers = 0;
    double HS_Max_Drawdown = 0;
    double HS_Max_Drawdown_Pct = 0;
    double HS_Result_To_Drawdown = 0;
    double HS_Result_StdDev = 0;
    double HS_Result_To_StdDev = 0;
    double HS_Avg_Trade_Days = 0;
    double HS_Result_Pct_Per_Trade_Day = 0;
    double HS_Annual_Performance_Pct = 0;
    // Gross profit over the gross loss. With profit but no loss it has no finite value:
    // Profit_Factor_Unbounded is set and HS_Profit_Factor holds 0; such a factor shows as
    // "N/A" and ranks above every finite one (Profit_Factor_Text, OptimiserResults).
    double HS_Profit_Factor = 0;
    bool Profit_Factor_Unbounded = false;
    double HS_Expectancy = 0;
    double HS_Opportunity_Factor = 0;
    double HS_Kelly_Value = 0;
    double HS_Buy_And_Hold_Pct = 0;
    double HS_Gain_Risk_Ratio = 0;
    double HS_Total_Fees = 0;
    double HS_Fee_Buy = 0;
    double HS_Fee_Sell = 0;

    // The further figures of the result tab.
    double Start_Capital = 0;  // the account the percentages are taken of
    double End_Capital = 0;    // the account after the last sale
    double Profit_Pct = 0;     // gross profit in percent of the start capital
    double Loss_Pct = 0;
    double Avg_Win_Pct = 0;
    double Avg_Loss_Pct = 0;
    int Winner_Days = 0;  // WD, LD and TD: holding days of winners, losers, all
    int Loser_Days = 0;
    int Trade_Days = 0;
    double Avg_Winner_Days = 0;
    double Avg_Loser_Days = 0;
    double Profit_Per_Winner_Day = 0;
    double Profit_Pct_Per_Winner_Day = 0;
    double Loss_Per_Loser_Day = 0;
    double Loss_Pct_Per_Loser_Day = 0;
    double Result_Per_Day = 0;
    double Market_Time_Pct = 0;  // TD, WD and LD against the period's trading days
    double Winner_Time_Pct = 0;
    double Loser_Time_Pct = 0;
    double Trades_Per_Year = 0;
    double Buy_And_Hold_Result = 0;
    double Largest_Trade_Pct = 0;
    double Smallest_Trade_Pct = 0;
};

// Books the closed trades 1..HS_Sell_Count in order and computes the statistics. Each
// trade buys round((account − buy fee) / buy price) shares, halves to even, from the
// account as it stands (none when that is not above 0, never a negative number); its
// result holds both fees, so the account after the last sale
// is the start capital plus the results. A trade counts as a winner when its result is
// above −0.0001; runs of winners and losers follow the results. A zero divisor gives 0.
// `prices` gives the newest day (day 1) for the buy-and-hold comparison and for a sale
// dated before its buy, which is moved to day 1. The profit factor of a system without any
// losing trade has no finite value (see HS_Profit_Factor).
HS_Statistics Calc_HS_Trade_Statistics(TradeRecord& trades, const BookkeepingInputs& inputs, const PriceSeries& prices);

}  // namespace tradingsystems
