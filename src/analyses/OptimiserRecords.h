#pragma once
// What the threshold optimiser leaves for its callers, under the program's names: the
// result of one backtest run, the best pair of a level grid and the best period of a
// period search. The optimiser module inherits them, so a window reads
// `opt.Thr_Best_Buy_Level` or `opt.Bt_Sell_Count` as the program does; batch workers fill
// their own copies.
#include <string>
#include <vector>

namespace analyses {

// One run of the two-level rule. Trade k is element k - 1 of the lists; the lists hold
// exactly the trades of this run (Bt_Buy_Count of them), however many there are.
struct BacktestResult {
    std::vector<float> Bt_Buy_Prices;
    std::vector<float> Bt_Sell_Prices;       // 0 while the trade is open
    std::vector<std::string> Bt_Buy_Dates;   // as the date series holds them
    std::vector<std::string> Bt_Sell_Dates;  // "0" while open
    std::vector<int> Bt_Buy_Day_Index;
    std::vector<int> Bt_Sell_Day_Index;  // 0 while open
    int Bt_Buy_Count = 0;
    int Bt_Sell_Count = 0;  // a position is open exactly when Bt_Buy_Count = Bt_Sell_Count + 1
    float Bt_Cum_Profit = 0.0f;
    float Bt_Profit_Pct = 0.0f;
    float Bt_Wins = 0.0f;
    float Bt_Losses = 0.0f;
    float Bt_Avg_Days = 0.0f;
    float Bt_Profit_Per_Day = 0.0f;
    float Bt_Avg_Profit_Pct = 0.0f;
    float Bt_Max_Drawdown = 0.0f;
    std::string Bt_First_Buy_Price_Text;
    std::string Bt_Trade_History;  // one line per closed trade, each ended by CR LF

    bool positionOpen() const { return Bt_Buy_Count == Bt_Sell_Count + 1; }
};

// The best pair of the latest level grid.
struct BestPairRecord {
    float Thr_Best_Profit_Pct = 0.0f;
    int Thr_Best_Buy_Level = 0;
    int Thr_Best_Sell_Level = 0;
    std::string Thr_Best_First_Buy_Price_Text = "0";
    float Thr_Best_Wins = 0.0f;
    float Thr_Best_Losses = 0.0f;
    std::string Thr_Best_Trade_History;
    int Thr_Best_Trade_Count = 0;
    float Thr_Best_Last_Indicator_Value = 0.0f;
    float Thr_Best_Avg_Days = 0.0f;
    float Thr_Best_Profit_Per_Day = 0.0f;
    float Thr_Best_Avg_Profit_Pct = 0.0f;
    float Thr_Best_Max_Drawdown = 0.0f;
    float Thr_Best_Cum_Profit = 0.0f;
    float Thr_Best_Buy_Distance = 0.0f;
    float Thr_Best_Sell_Distance = 0.0f;
};

// The best period of the latest period search.
struct OverallBestRecord {
    int Opt_Best_Period = 0;
    int Opt_Best_Buy_Level = 0;
    int Opt_Best_Sell_Level = 0;
    std::string Opt_Best_First_Buy_Price_Text = "0";
    float Opt_Best_Abs_Profit = 0.0f;
    float Opt_Best_Profit_Pct = 0.0f;
    float Opt_Best_Wins = 0.0f;
    float Opt_Best_Losses = 0.0f;
    std::string Opt_Best_Trade_History;
    int Opt_Best_Trade_Count = 0;
    float Opt_Best_Last_Indicator_Value = 0.0f;
    float Opt_Best_Avg_Days = 0.0f;
    float Opt_Best_Profit_Per_Day = 0.0f;
    float Opt_Best_Avg_Profit_Pct = 0.0f;
    float Opt_Best_Buy_Distance = 0.0f;
    float Opt_Best_Sell_Distance = 0.0f;
    float Opt_Best_Max_Drawdown = 0.0f;
    // The share was too short for the indicator at every period searched (the reach rule):
    // no value to walk, and none to show as the last one.
    bool shareTooShort = false;
};

// The best pair of a run as it is copied into the best-pair record; the last indicator
// value (the work series at day 1) gives the two distances.
BestPairRecord bestPairOf(const BacktestResult& run, int buyLevel, int sellLevel, float lastIndicatorValue);
// The overall-best record taken from the best pair of a period.
OverallBestRecord overallBestOf(const BestPairRecord& best, int period);

// The result of every pair of a level grid: element (r, c) for buy step r and sell step c,
// both counted from 1 in the order of the levels. Index 0 and anything beyond the grid read
// 0, so a reader of a fixed range (the trading map reads 1..100) never leaves it.
class ProfitMatrix {
public:
    // Steps 1..buySteps by 1..sellSteps, every element 0.
    void reset(int buySteps, int sellSteps);
    int buySteps() const { return buySteps_; }
    int sellSteps() const { return sellSteps_; }
    float operator()(int r, int c) const {
        return r >= 1 && c >= 1 && r <= buySteps_ && c <= sellSteps_ ? cells_[index(r, c)] : 0.0f;
    }
    void set(int r, int c, float value) {
        if (r >= 1 && c >= 1 && r <= buySteps_ && c <= sellSteps_) cells_[index(r, c)] = value;
    }
    bool operator==(const ProfitMatrix&) const = default;

private:
    std::size_t index(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(sellSteps_) + static_cast<std::size_t>(c - 1);
    }
    int buySteps_ = 0;
    int sellSteps_ = 0;
    std::vector<float> cells_;
};

}  // namespace analyses
