#pragma once
// Small price histories for the drawing tests.
#include <string>
#include <vector>

#include "charts/PixelSurface.h"
#include "indicators/PriceSeries.h"

namespace chartstest {

struct Day {
    std::string date;
    double open, high, low, close, volume;
};

// Day 1 first (the newest day); Days_Loaded = the number of days.
inline PriceSeries seriesOf(const std::vector<Day>& days) {
    PriceSeries p;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Day& d = days[i];
        p.Date_Series[i + 1] = d.date;
        p.Open_Series.write()[i + 1] = d.open;
        p.High_Series.write()[i + 1] = d.high;
        p.Low_Series.write()[i + 1] = d.low;
        p.Close_Series.write()[i + 1] = d.close;
        p.Volume_Series.write()[i + 1] = d.volume;
    }
    p.Days_Loaded = static_cast<int>(days.size());
    p.Days_In_File = p.Days_Loaded;
    return p;
}

// Closes only, day 1 first.
inline PriceSeries closesOf(const std::vector<double>& closes) {
    std::vector<Day> days;
    for (double c : closes) days.push_back({"2024/01/02", c, c, c, c, 1000});
    return seriesOf(days);
}

inline charts::PixelSurface surfaceOf(int w, int h, charts::Colour background) {
    charts::PixelSurface s(w, h);
    s.setBackColor(background);
    return s;
}

// The colours of one column from the top.
inline std::vector<charts::Colour> column(const charts::PixelSurface& s, int x) {
    std::vector<charts::Colour> out;
    for (int y = 0; y < s.ScaleHeight(); ++y) out.push_back(s.pixel(x, y));
    return out;
}

}  // namespace chartstest
