#pragma once
// The share the engine benchmarks run on: IBM's daily prices, repeated into the past to
// fill the capacity of 30000 days, every day analysed, with the indicator factors the
// settings give by default.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"

namespace bench {

struct BenchShare {
    PriceSeries prices;
    IndicatorEngine engine{prices};

    BenchShare() {
        std::ifstream file(std::string(KV_BENCH_DATA) + "/IBM.csv");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (line.size() > 10) lines.push_back(line);
        // Newest line = day 1; the history is repeated into the past up to the capacity.
        double* series[] = {prices.Open_Series.write().data(), prices.High_Series.write().data(),
                            prices.Low_Series.write().data(), prices.Close_Series.write().data(),
                            prices.Volume_Series.write().data()};
        for (int d = 1; d <= kMaxDays && !lines.empty(); ++d) {
            const std::string& line = lines[lines.size() - 1 - (d - 1) % lines.size()];
            const char* p = line.data() + 11;
            const char* end = line.data() + line.size();
            for (double* s : series) {
                const char* stop = p;
                s[d] = platform::lenientNumberPrefix(p, end, &stop);
                p = std::min(stop + 1, end);
            }
        }
        series[3][0] = series[3][kMaxDays];
        prices.Days_Loaded = kMaxDays;
        prices.Analysis_Days = kMaxDays;
        IndicatorParameters& p = engine;
        p.Bollinger_SD_Factor_User = 2.0f;
        p.Keltner_Band_Factor_User = 2;
    }
};

// One share for the whole run (a benchmark of one calculation must not pay for loading).
inline BenchShare& benchShare() {
    static BenchShare share;
    return share;
}

}  // namespace bench
