/*
 * Turns an overall-best record into the panel's texts and star ratings, derives the buy/sell/hold
 * signal from the best levels and the newest value, puts the header lines above the history texts
 * and draws the per-period bar chart. All three ratings share stars() and differ only in their
 * band bounds. Optimiser_Figures fills every figure from the record first and only then replaces
 * them for a share too short.
 */
#include "analyses/OptimiserFigures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analyses/Optimierung_Berechnung.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace analyses {
namespace {

QString twoDecimals(float value) { return QString::fromStdString(platform::formatPatternSingle(value, "##0.00")); }
QString percent(float value) { return twoDecimals(value) + QStringLiteral("%"); }
// Rounds half to even, so 2.5 wins reads 2 and 3.5 reads 4.
QString count(float value) { return QString::number(platform::roundHalfEven(value)); }

// 1 star up to the first bound, one more for each further bound passed, 5 above the last
// bound or below 0.
int stars(float value, const std::array<float, 4>& bounds) {
    // Negative values rate like the top band, and each bound is inclusive: -3 gives 5, 20 gives 1
    // and 20.5 gives 2.
    if (value < 0.0f) return 5;
    for (std::size_t n = 0; n < bounds.size(); ++n)
        if (value <= bounds[n]) return static_cast<int>(n) + 1;
    return 5;
}

}  // namespace

// For example, 3 wins and 1 loss give 100 x 3 / 4 = 75.
float Hit_Rate(float wins, float losses) { return losses == 0.0f ? 100.0f : 100.0f * wins / (wins + losses); }

int Profit_Stars(float resultPct) { return stars(resultPct, {20.0f, 40.0f, 60.0f, 80.0f}); }
int Profit_Per_Day_Stars(float resultPerDayPct) { return stars(resultPerDayPct, {0.1f, 0.2f, 0.3f, 0.4f}); }
int Hit_Rate_Stars(float hitRatePct) { return stars(hitRatePct, {20.0f, 40.0f, 60.0f, 80.0f}); }

OptimiserFigures Optimiser_Figures(const OverallBestRecord& best) {
    OptimiserFigures f;
    const float hit = Hit_Rate(best.Opt_Best_Wins, best.Opt_Best_Losses);
    f.totalResult = percent(best.Opt_Best_Profit_Pct);
    f.resultPerDay = percent(best.Opt_Best_Profit_Per_Day);
    f.resultPerTrade = percent(best.Opt_Best_Avg_Profit_Pct);
    f.meanDays = twoDecimals(best.Opt_Best_Avg_Days);
    f.hitRate = percent(hit);
    f.winsLosses = QStringLiteral("(") + count(best.Opt_Best_Wins) + u',' + count(best.Opt_Best_Losses) + u')';
    f.drawdown = twoDecimals(best.Opt_Best_Max_Drawdown);
    f.buyLevel = platform::Plain_Number_Text(best.Opt_Best_Buy_Level);
    f.sellLevel = platform::Plain_Number_Text(best.Opt_Best_Sell_Level);
    f.period = platform::Plain_Number_Text(best.Opt_Best_Period);
    f.lastValue = twoDecimals(best.Opt_Best_Last_Indicator_Value);
    f.profitStars = Profit_Stars(best.Opt_Best_Profit_Pct);
    f.profitPerDayStars = Profit_Per_Day_Stars(best.Opt_Best_Profit_Per_Day);
    f.hitRateStars = Hit_Rate_Stars(hit);
    if (best.shareTooShort) {
        const QString none = QStringLiteral("N/A");
        for (QString* figure : {&f.totalResult, &f.resultPerDay, &f.resultPerTrade, &f.meanDays, &f.hitRate,
                                &f.drawdown, &f.buyLevel, &f.sellLevel, &f.period, &f.lastValue})
            *figure = none;
        f.profitStars = f.profitPerDayStars = f.hitRateStars = 0;
    }
    return f;
}

OptimiserSignal Optimiser_Signal(int buyLevel, int sellLevel, float lastValue) {
    const float b = static_cast<float>(buyLevel), s = static_cast<float>(sellLevel);
    // The tolerance is a tenth of the gap between the levels. With buy 30 and sell 70 it is 4, so
    // 33 signals buy and 67 signals sell. Equal levels give a tolerance of 0, and the strict
    // comparison then always yields Hold.
    const float tolerance = std::fabs(b - s) / 10.0f;
    if (std::fabs(b - lastValue) < tolerance) return OptimiserSignal::Buy;
    if (std::fabs(s - lastValue) < tolerance) return OptimiserSignal::Sell;
    return OptimiserSignal::Hold;
}

OptimiserSignal Optimiser_Signal(const OverallBestRecord& best) {
    if (best.shareTooShort) return OptimiserSignal::None;
    return Optimiser_Signal(best.Opt_Best_Buy_Level, best.Opt_Best_Sell_Level, best.Opt_Best_Last_Indicator_Value);
}

QString Period_History_List_Text(const std::string& summary) {
    return QStringLiteral(
               "Periode,Ergebnis (%),Ergebnis/Tag (%),Kauf,Verkauf,Indikator-Wert,Trades (+/-),Mittlere Dauer\r\n") +
           QString::fromStdString(summary);
}

QString Trade_History_List_Text(const std::string& history) {
    return QStringLiteral(
               "Trade-Nr.,Kauf-Datum,Kauf-Kurs,Verkaufs-Datum,Verkaufs-Kurs,Trade-Ergebnis,Trade-Erg in "
               "%,Trade-Tage\r\n") +
           QString::fromStdString(history);
}

void Draw_Period_Summary(charts::PixelSurface& surface, const Optimierung_Berechnung& opt) {
    surface.erase();
    const int from = opt.Opt_Period_From, to = opt.Opt_Period_To;
    // An empty period range leaves the surface erased and draws no bar.
    if (from > to) return;
    // Counted in 64 bits, so a range spanning the whole int range cannot overflow.
    const long long periods = static_cast<long long>(to) - from + 1;
    const int width = surface.ScaleWidth(), height = surface.ScaleHeight();
    // Integer division: 300 px over 7 periods gives 42-px bars. With more periods than pixels the
    // bars are 1 px wide, and the loop stops at the right edge.
    const long long barWidth = std::max<long long>(1, width / periods);
    for (long long i = 0; i < periods && i * barWidth < width; ++i) {
        const double pct = opt.periodProfitPct(from + static_cast<int>(i));
        // The negated comparison also skips zero, negative and NaN results.
        if (!(pct > 0.0)) continue;
        // One pixel per percentage point: 12.5 % on a 100-px surface gives 87.5, rounded half to
        // even to row 88. Results above the height are clipped to row 0.
        const int top = static_cast<int>(std::max<long long>(0, platform::roundHalfEven(height - pct)));
        const int left = static_cast<int>(i * barWidth);
        surface.fillBox(left, top, left + static_cast<int>(barWidth) - 1, height - 1, charts::RGB(128, 128, 0));
    }
}

}  // namespace analyses
