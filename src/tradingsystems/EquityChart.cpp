#include "tradingsystems/EquityChart.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "tradingsystems/Backtest.h"

namespace tradingsystems {

namespace {
// The least gap between the charts, as the upper chart has above it (twips).
constexpr int kLeastGap = 90;
}  // namespace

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

EquityChartLayout Equity_Chart_Layout(int W, int H, const QSize& lowerLeast) {
    const auto place = [](int left, int top, int width, int height) -> std::optional<QRect> {
        if (width < 0 || height < 0) return std::nullopt;
        return QRect(left, top, width, height);
    };
    int lowerTop = 3 * H / 4;
    int lowerHeight = H / 4 - 1000;
    int upperHeight = 3 * H / 4 - 1000;
    if (!lowerLeast.isEmpty() && lowerHeight < lowerLeast.height()) {
        // It reaches up into the gap between the charts first, then into the upper chart.
        lowerTop -= lowerLeast.height() - lowerHeight;
        lowerHeight = lowerLeast.height();
        upperHeight = std::min(upperHeight, lowerTop - 2 * kLeastGap);
    }
    return {place(90, 90, W - 200, upperHeight), place(90, lowerTop, W - 200, lowerHeight)};
}

QSize Equity_Chart_Least_Size(const QSize& upperLeast, const QSize& lowerLeast, int buttonWidth) {
    const int width = std::max({upperLeast.width() + 200, lowerLeast.width() + 200, buttonWidth + 180});
    // The upper chart keeps what the lower chart's least height, the room below it and the
    // least gaps leave of the height; the division by four rounds, so a few twips more than
    // their sum may be needed.
    int height = std::max(upperLeast.height(), 0) + std::max(lowerLeast.height(), 0) + 1000 + 2 * kLeastGap;
    const auto fits = [&] {
        const EquityChartLayout layout = Equity_Chart_Layout(width, height, lowerLeast);
        return layout.upper && layout.upper->height() >= upperLeast.height();
    };
    while (!fits()) ++height;
    return QSize(width, height);
}

}  // namespace tradingsystems
