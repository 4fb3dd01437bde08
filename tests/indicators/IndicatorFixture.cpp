#include "IndicatorFixture.h"

namespace enginetest {
namespace {

// Differences of nearby prices keep the single-precision rounding of the engine's price
// copies, so the reference starts from the same values.
std::vector<double> asSingles(std::vector<double> x) {
    for (double& value : x) value = static_cast<float>(value);
    return x;
}

}  // namespace

void IndicatorFixture::randomShare(int days, int analysisDays, unsigned seed) {
    fillRandomWalk(prices, days, seed);
    prices.Analysis_Days = analysisDays;
    c = asSingles(closesOf(prices));
    o = asSingles(opensOf(prices));
    h = asSingles(highsOf(prices));
    l = asSingles(lowsOf(prices));
    v = asSingles(volumesOf(prices));
}

void IndicatorFixture::candle(int first, int last, double open, double high, double low, double close) {
    for (int d = first; d <= last; ++d) {
        prices.Open_Series.write()[d] = open;
        prices.High_Series.write()[d] = high;
        prices.Low_Series.write()[d] = low;
        prices.Close_Series.write()[d] = close;
        prices.Volume_Series.write()[d] = 1000;
    }
}

}  // namespace enginetest
