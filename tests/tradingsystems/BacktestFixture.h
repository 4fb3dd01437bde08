#pragma once
// Shares made by hand for the backtest tests, the hand fixture's system, and the
// indicator user parameters as a fresh installation has them.
#include <QByteArray>
#include <QDate>
#include <string>
#include <vector>

#include "indicators/IndicatorParameters.h"
#include "indicators/PriceSeries.h"
#include "tradingsystems/Backtest.h"
#include "tradingsystems/BacktestWorker.h"
#include "tradingsystems/SimulationRecord.h"

namespace tstest {

// The defaults of every indicator setting.
IndicatorParameters defaultParameters();

// The dates of `count` weekdays from `first` on ("yyyy/mm/dd"), oldest first.
std::vector<std::string> weekdays(QDate first, int count);

// A share of weekdays from `first` with these closes, oldest first; open, high and low
// equal the close unless given (same length), volume 1000. Day 1 is the newest.
void fillShare(PriceSeries& prices, QDate first, const std::vector<double>& closes,
               const std::vector<double>& highs = {}, const std::vector<double>& lows = {});
// The same share as a price file's text (oldest day first, CR LF).
QByteArray priceFileText(QDate first, const std::vector<double>& closes);

// 20 weekdays from Monday 2010/03/01.
inline const QDate kFixtureStart{2010, 3, 1};
const std::vector<double>& handFixtureCloses();
// Buy CLOSE "Durchstösst von unten" 50, sell CLOSE "Durchstösst von oben" 55, start capital
// 10000, fees 5 and 5, analysis period 20.
tradingsystems::SimulationRecord handFixtureSystem();

// A backtest on a share of the test's own: a worker with the default parameters.
struct ShareRun {
    tradingsystems::BacktestWorker worker{defaultParameters()};
    void share(QDate first, const std::vector<double>& closes, const std::vector<double>& highs = {},
               const std::vector<double>& lows = {}) {
        fillShare(worker.prices, first, closes, highs, lows);
    }
    tradingsystems::BacktestResult run(const tradingsystems::SimulationRecord& record);
};

// The buy and sale dates of the closed trades, "buy>sale" each.
std::vector<std::string> tradeDates(const tradingsystems::BacktestResult& result);

}  // namespace tstest
