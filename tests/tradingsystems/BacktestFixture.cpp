/*
 * Builds the inputs of the backtest tests: indicator parameters at their setting defaults, weekday
 * date lists, price series written straight into a PriceSeries or as a price file's text, and the
 * hand fixture's closes and system. A test fills a ShareRun's worker prices with share() and then
 * calls run(), which compiles the record anew on each call, so one share can be run under several
 * systems. tradeDates() then reads the closed trades back as "buy>sale" strings.
 */
#include "BacktestFixture.h"

#include "shell/IndicatorSettings.h"
#include "tradingsystems/TradingSystemSetup.h"

namespace tstest {

// Each settings row may carry a member pointer to an integer parameter, a float one or both; the
// default is cast to each one it has, and a row with neither leaves the parameter as constructed.
IndicatorParameters defaultParameters() {
    IndicatorParameters parameters;
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows()) {
        if (row.integer) parameters.*row.integer = static_cast<std::int16_t>(row.defaultValue);
        if (row.single) parameters.*row.single = static_cast<float>(row.defaultValue);
    }
    return parameters;
}

std::vector<std::string> weekdays(QDate first, int count) {
    std::vector<std::string> dates;
    // Saturdays and Sundays (dayOfWeek 6 and 7) are skipped: from Monday 2010/03/01 a count of 6
    // gives 03/01 to 03/05 and 03/08. A count of zero or less gives no date.
    for (QDate d = first; static_cast<int>(dates.size()) < count; d = d.addDays(1))
        if (d.dayOfWeek() <= 5) dates.push_back(d.toString("yyyy/MM/dd").toStdString());
    return dates;
}

void fillShare(PriceSeries& prices, QDate first, const std::vector<double>& closes, const std::vector<double>& highs,
               const std::vector<double>& lows) {
    const int n = static_cast<int>(closes.size());
    const std::vector<std::string> dates = weekdays(first, n);
    // Every slot is cleared first, so days beyond n keep nothing of an earlier share when a test
    // refills the same worker.
    for (int d = 0; d < kSeriesSize; ++d) {
        prices.Date_Series[d].clear();
        prices.Open_Series.write()[d] = prices.High_Series.write()[d] = prices.Low_Series.write()[d] =
            prices.Close_Series.write()[d] = 0.0;
        prices.Volume_Series.write()[d] = 0.0;
    }
    // Input index i (oldest first) lands on day n − i, so day 1 holds the newest close and slot 0
    // stays empty; with the 20 hand closes, the 45 of 2010/03/01 is day 20. n must stay below
    // kSeriesSize, as day n is written.
    for (int i = 0; i < n; ++i) {
        const int day = n - i;
        const std::size_t k = static_cast<std::size_t>(i);
        prices.Date_Series[day] = dates[k];
        prices.Open_Series.write()[day] = prices.Close_Series.write()[day] = closes[k];
        prices.High_Series.write()[day] = highs.empty() ? closes[k] : highs[k];
        prices.Low_Series.write()[day] = lows.empty() ? closes[k] : lows[k];
        prices.Volume_Series.write()[day] = 1000.0;
    }
    prices.Days_In_File = prices.Days_Loaded = n;
    prices.filledUpTo = n;
    prices.Stock_Loaded_Flag = 1;
}

QByteArray priceFileText(QDate first, const std::vector<double>& closes) {
    const std::vector<std::string> dates = weekdays(first, static_cast<int>(closes.size()));
    QByteArray text;
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // QByteArray::number writes 45 as "45", so the first hand fixture line reads
        // "2010/03/01,45,45,45,45,1000\r\n".
        const QByteArray c = QByteArray::number(closes[i]);
        text += QByteArray::fromStdString(dates[i]) + ',' + c + ',' + c + ',' + c + ',' + c + ",1000\r\n";
    }
    return text;
}

// Built once on the first call and returned by reference to that one vector.
const std::vector<double>& handFixtureCloses() {
    static const std::vector<double> closes{45, 46, 48, 52, 55, 57, 54, 49, 47, 51,
                                            53, 56, 48, 47, 47, 46, 47, 48, 49, 50};
    return closes;
}

tradingsystems::SimulationRecord handFixtureSystem() {
    tradingsystems::SimulationRecord r;
    r.Combo_Kauf_Indikator[0] = "CLOSE";
    r.Combo_Kauf_Bedingung[0] = "Durchstösst von unten";
    r.Combo_Kauf_Parameter[0] = "50";
    r.Combo_Verkauf_Indikator[0] = "CLOSE";
    r.Combo_Verkauf_Bedingung[0] = "Durchstösst von oben";
    r.Combo_Verkauf_Parameter[0] = "55";
    r.TXT_Startkapital = "10000";
    r.Text_HS_KAUFGebühr = "5";
    r.Text_HS_VERKAUFGebühr = "5";
    r.Text_Analyse_Zeitraum = "20";
    return r;
}

// The record is compiled on every call, so a test may change it between runs against the same
// prices.
tradingsystems::BacktestResult ShareRun::run(const tradingsystems::SimulationRecord& record) {
    return worker.run(tradingsystems::Compile_Trading_System(record));
}

std::vector<std::string> tradeDates(const tradingsystems::BacktestResult& result) {
    std::vector<std::string> dates;
    // The trade arrays start at index 1 and are counted by sales, so a buy still open at the end
    // gives no entry.
    for (int k = 1; k <= result.trades.HS_Sell_Count; ++k)
        dates.push_back(result.trades.HS_Buy_Date[static_cast<std::size_t>(k)] + ">" +
                        result.trades.HS_Sell_Date[static_cast<std::size_t>(k)]);
    return dates;
}

}  // namespace tstest
