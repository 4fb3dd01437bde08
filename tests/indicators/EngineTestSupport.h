#pragma once
// Price fixtures and shared checks for the indicator engine tests.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"

namespace enginetest {

// Closes for days 1, 2, 3 ... (newest first); open, high and low equal the close, volume
// 1000. Analysis_Days is set to `analysisDays`.
void setCloses(PriceSeries& prices, std::initializer_list<double> closes, int analysisDays);
void setCloses(PriceSeries& prices, const std::vector<double>& closes, int analysisDays);

// A deterministic random walk of `days` days (prices around `level`), with open, high,
// low, close and volume that behave like a share's; days beyond `days` stay 0.
void fillRandomWalk(PriceSeries& prices, int days, unsigned seed, double level = 100.0);

// Loads a price file of tests/data (Date,Open,High,Low,Close,Volume, oldest day first) with
// the newest day as day 1; returns the number of days.
int loadPriceFile(PriceSeries& prices, const std::string& relativePath);
// The same for a price file anywhere (a harness run by hand).
int loadPriceFileAt(PriceSeries& prices, const std::string& path);

// Checks series[d] against reference(d) for days first..last within tolerance × (1 + |ref|).
void expectSeriesNear(std::span<const float> series, const std::function<double(int)>& reference, int first,
                      int last, double tolerance, const std::string& what);

// The default user parameters of the settings table, as the loader sets them.
void setDefaultParameters(IndicatorParameters& p);

// A calculation with the series it writes, for the checks that every calculation passes.
struct Calculation {
    std::string name;
    std::function<void(IndicatorEngine&, int period)> run;
    std::vector<SeriesRef> outputs;
};
// Every calculation the engine has, each with its outputs.
std::vector<Calculation> allCalculations();

// Double-precision reference helpers, written from the formulas.
double refSma(const std::vector<double>& x, int d, int n);  // x indexed by day
double refSmooth(const std::vector<double>& x, int d);
std::vector<double> closesOf(const PriceSeries& prices);
std::vector<double> highsOf(const PriceSeries& prices);
std::vector<double> lowsOf(const PriceSeries& prices);
std::vector<double> opensOf(const PriceSeries& prices);
std::vector<double> volumesOf(const PriceSeries& prices);

}  // namespace enginetest
