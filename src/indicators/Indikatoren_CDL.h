#pragma once
// The candlestick side of the engine: the candle geometry of every day, one finder per
// candlestick pattern with its hit list, and the pattern scan that runs the finders of
// the checked boxes of the candlestick window and builds the result text.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "indicators/CandleFinderList.h"
#include "indicators/DayTexts.h"
#include "indicators/PriceSeries.h"
#include "indicators/ZeroPages.h"

namespace cdl {
class CandleDay;
}

// One value per finder, in the order of CandleFinderList.h.
enum class CandleFinder {
#define KV_CANDLE_FINDER_ENUM(finder, count, dates) finder,
    KV_CANDLE_FINDERS(KV_CANDLE_FINDER_ENUM)
#undef KV_CANDLE_FINDER_ENUM
};
inline constexpr int kCandleFinderCount = static_cast<int>(CandleFinder::Find_CDL_Bear_Upside_Gap_Two_Crows) + 1;

// The candlestick window has 69 boxes; the scan takes their values in the window's order.
inline constexpr int kCandlestickBoxCount = 69;
using CandlestickBoxValues = std::array<bool, kCandlestickBoxCount>;

// The label a finder writes before each of its hits ("BULL ENGULFING").
std::string_view Candle_Finder_Label(CandleFinder finder);
// How many candles the finder's pattern spans (days n - 1 .. 0).
int Candle_Finder_Days(CandleFinder finder);
// The finder's name ("Find_CDL_Bull_Engulfing").
std::string_view Candle_Finder_Name(CandleFinder finder);

class Indikatoren_CDL {
public:
    // The engine reads the price series and Analysis_Days of the share loaded last.
    explicit Indikatoren_CDL(const PriceSeries& prices);
    Indikatoren_CDL(const Indikatoren_CDL&) = delete;
    Indikatoren_CDL& operator=(const Indikatoren_CDL&) = delete;

private:
    // The geometry's series and the finders' scratch lie in zero pages of their own
    // (ZeroPages.h): made first, gone last.
    ZeroPageArena arena_;

public:
    // Candle geometry of days 1..Analysis_Days (single precision; the colour as text).
    // QStick and SHO read these series as well.
    ZeroPageArray<float> Candle_Range_Series{arena_, kSeriesSize};
    ZeroPageArray<float> Candle_Body_Series{arena_, kSeriesSize};
    ZeroPageArray<float> Candle_Body_Pct_Series{arena_, kSeriesSize};
    ZeroPageArray<float> Candle_White_Body_Pct_Series{arena_, kSeriesSize};
    ZeroPageArray<float> Candle_Black_Body_Pct_Series{arena_, kSeriesSize};
    DayTexts Candle_Colour_Series;
    ZeroPageArray<float> Candle_Upper_Shadow_Series{arena_, kSeriesSize};
    ZeroPageArray<float> Candle_Upper_Shadow_Pct_Series{arena_, kSeriesSize};
    ZeroPageArray<float> Candle_Lower_Shadow_Series{arena_, kSeriesSize};
    ZeroPageArray<float> Candle_Lower_Shadow_Pct_Series{arena_, kSeriesSize};

    void Calc_CDL_Candle_Geometry();
    // The same geometry for days first..last (at most the capacity), as QStick and SHO
    // need it for the days their windows reach beyond Analysis_Days.
    void computeCandleGeometry(int first, int last);

    // Every finder rewrites its hit list: the count and the dates of its hits in
    // elements 1..count, newest hit first (element 0 is no hit); then it appends one line
    // per hit (label, comma, date, CR LF) to Result_List_Text. The lists grow as needed.
#define KV_CANDLE_FINDER_DECLARE(finder, count, dates) \
    void finder();                                     \
    int count = 0;                                     \
    std::vector<std::string> dates = std::vector<std::string>(1);
    KV_CANDLE_FINDERS(KV_CANDLE_FINDER_DECLARE)
#undef KV_CANDLE_FINDER_DECLARE

    // The same finders and hit lists, reached by value (the screener's candlestick stage
    // and the chart's markers go from a pattern name or a box to its finder).
    void Run_Finder(CandleFinder finder);
    int Hit_Count(CandleFinder finder) const;
    const std::vector<std::string>& Hit_Dates(CandleFinder finder) const;

    // Finders that no command runs: they keep their dates to themselves and only append
    // their lines to Result_List_Text. They read the candle geometry.
    void Find_CDL_Shaven_Head();
    void Find_CDL_Doji_Grave_Dragon();
    void Find_CDL_Hammer_Close_High();
    void Find_CDL_Shaven_Bottom();

    // The pattern scan: starts Result_List_Text with its header line and runs, in the
    // window's box order, the finder of every checked box. Showing the result is the
    // caller's part (the result window lives with the screener).
    void Run_CDL_Scan(const CandlestickBoxValues& checked);

    // The header line of the candlestick result text, without its CR LF.
    static constexpr std::string_view kResultHeader = "TYP                   ,DATUM     ";

    // The shared result text: comma-separated lines, each ended by CR LF.
    std::string Result_List_Text;

    const PriceSeries& prices() const { return prices_; }

private:
    using Pattern = bool (*)(const cdl::CandleDay& day);
    // The first day from each day on that closes at 0 (Days_Loaded + 1: none), for days
    // 1..Days_Loaded + 1; the finders skip the patterns that read such a day.
    void findEmptyDays();
    // Runs a finder over the days, findEmptyDays() done.
    void runFinder(CandleFinder finder);
    // Appends to dates the date of every tested day on which the pattern holds (the
    // finders no command runs).
    void collectHits(int days, Pattern pattern, std::vector<std::string>& dates) const;
    // Appends one result line per date of dates[1..].
    void appendLines(std::string_view label, const std::vector<std::string>& dates);
    // A finder that keeps its dates to itself.
    void runLocalFinder(std::string_view label, Pattern pattern);

    const PriceSeries& prices_;
    ZeroPageArray<int> nextEmpty_{arena_, kSeriesSize + 2};
    ZeroPageArray<bool> hits_{arena_, kSeriesSize + 2};
};
