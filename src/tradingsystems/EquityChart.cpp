#include "tradingsystems/EquityChart.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "tradingsystems/Backtest.h"

namespace tradingsystems {

std::vector<EquityChartRow> Equity_Chart_Rows(const BacktestResult& backtest) {
    std::vector<EquityChartRow> rows;
    const HS_Statistics& s = backtest.statistics;
    const int count = std::min({backtest.trades.HS_Sell_Count, static_cast<int>(s.HS_Equity_Series.size()) - 1,
                                static_cast<int>(s.HS_Trade_Result_Series.size()) - 1});
    for (int i = 1; i <= count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        rows.push_back({QStringLiteral("Trade ") + QString::number(i), platform::roundHalfEven(s.HS_Equity_Series[k]),
                        platform::roundHalfEven(s.HS_Trade_Result_Series[k])});
    }
    return rows;
}

EquityChartLayout Equity_Chart_Layout(int W, int H) {
    const auto place = [](int left, int top, int width, int height) -> std::optional<QRect> {
        if (width < 0 || height < 0) return std::nullopt;
        return QRect(left, top, width, height);
    };
    return {place(90, 90, W - 200, 3 * H / 4 - 1000), place(90, 3 * H / 4, W - 200, H / 4 - 1000)};
}

}  // namespace tradingsystems
