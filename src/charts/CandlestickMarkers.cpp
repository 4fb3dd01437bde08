/*
 * Marks the days on which chosen candlestick patterns were found. A table maps each box of the
 * candlestick window to the finder whose hit list it reads and to a bullish or bearish family.
 * Draw_CDL_Markers_Selected walks that table in box order and hands each checked box's hit dates
 * and count to Draw_CDL_Marker. Draw_CDL_Marker counts the hits per date, then walks the chart's
 * days and, on each hit day, draws a circle at the close and tints a 5 × 5 square of pixels around
 * it in the family's channel. Later boxes draw over earlier ones, and repeated hits on one day add
 * their tint again.
 */
#include "charts/CandlestickMarkers.h"

#include <algorithm>
#include <unordered_map>

#include "charts/ChartCoordinates.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "platform/NumberText.h"

namespace charts {

namespace {

using F = CandleFinder;
constexpr CandleFamily Bull = CandleFamily::Bullish;
constexpr CandleFamily Bear = CandleFamily::Bearish;
// An empty entry; the dispatcher skips boxes that have it.
constexpr std::optional<CandlestickMarker> kNoMarker;

// These wrap an entry in std::optional so the table can mix entries with kNoMarker; the finder,
// not the routine name, decides which hit list is read.
constexpr std::optional<CandlestickMarker> bull(std::string_view routine, CandleFinder list) {
    return CandlestickMarker{routine, Bull, list};
}
constexpr std::optional<CandlestickMarker> bear(std::string_view routine, CandleFinder list) {
    return CandlestickMarker{routine, Bear, list};
}

// "Tweezer Bottom" lists its hits in the result window like every other pattern, so its
// hits are marked as well; the boxes that run no finder mark nothing.
constexpr std::array<std::optional<CandlestickMarker>, kCandlestickBoxCount> kMarkers{{
    bull("Draw_CDL_Bull_Abandoned_Baby", F::Find_CDL_Bull_Abandoned_Baby),
    bull("Draw_CDL_Bull_Belt_Hold", F::Find_CDL_Bull_Belt_Hold),
    bull("Draw_CDL_Bull_Breakaway", F::Find_CDL_Bull_Breakaway),
    bull("Draw_CDL_Bull_Concealing_Baby_Swallow", F::Find_CDL_Bull_Concealing_Baby_Swallow),
    bull("Draw_CDL_Bull_DOJI_Star", F::Find_CDL_Bull_Doji_Star),
    bull("Draw_CDL_Bull_Engulfing", F::Find_CDL_Bull_Engulfing),
    bull("Draw_CDL_Bull_Hammer", F::Find_CDL_Bull_Doji_Dragonfly),
    bull("Draw_CDL_Bull_Harami", F::Find_CDL_Bull_Harami),
    bull("Draw_CDL_Bull_Harami_Cross", F::Find_CDL_Bull_Harami_Cross),
    bull("Draw_CDL_Bull_Homing_Pigeon", F::Find_CDL_Bull_Homing_Pigeon),
    bull("Draw_CDL_Bull_Inverted_Hammer", F::Find_CDL_Bull_Inverted_Hammer),
    bull("Draw_CDL_Bull_Kicking", F::Find_CDL_Bull_Kicking),
    bull("Draw_CDL_Bull_Ladder_Bottom", F::Find_CDL_Bull_Ladder_Bottom),
    bull("Draw_CDL_Bull_Mat_Hold", F::Find_CDL_Bull_Mat_Hold),
    bull("Draw_CDL_Bull_Matching_Low", F::Find_CDL_Bull_Matching_Low),
    bull("Draw_CDL_Bull_Meeting_Lines", F::Find_CDL_Bull_Meeting_Lines),
    bull("Draw_CDL_Bull_Morning_DOJI_Star", F::Find_CDL_Bull_Morning_Doji_Star),
    bull("Draw_CDL_Bull_Morning_Star", F::Find_CDL_Bull_Morning_Star),
    bull("Draw_CDL_Bull_Piercing_Line", F::Find_CDL_Bull_Piercing_Line),
    bull("Draw_CDL_Bull_Rising_Three_Methods", F::Find_CDL_Bull_Rising_Three_Methods),
    bull("Draw_CDL_Bull_Separating_Lines", F::Find_CDL_Bull_Separating_Lines),
    bull("Draw_CDL_Bull_Side_by_Side_White_Lines", F::Find_CDL_Bull_Side_By_Side_White_Lines),
    bull("Draw_CDL_Bull_Stick_Sandwich", F::Find_CDL_Bull_Stick_Sandwich),
    bull("Draw_CDL_Bull_Three_Inside_Up", F::Find_CDL_Bull_Three_Inside_Up),
    kNoMarker,  // Three Line Strike (bullish)
    bull("Draw_CDL_Bull_Three_Outside_Up", F::Find_CDL_Bull_Three_Outside_Up),
    bull("Draw_CDL_Bull_Three_Stars_in_the_South", F::Find_CDL_Bull_Three_Stars_In_The_South),
    bull("Draw_CDL_Bull_Three_White_Soldiers", F::Find_CDL_Bull_Three_White_Soldiers),
    bull("Draw_CDL_Bull_TRI_Star", F::Find_CDL_Bull_Tri_Star),
    bull("Draw_CDL_Bull_Tweezer_Bottom", F::Find_CDL_Bull_Tweezer_Bottom),
    bull("Draw_CDL_Bull_Unique_Three_River_Bottom", F::Find_CDL_Bull_Unique_Three_River_Bottom),
    bull("Draw_CDL_Bull_Upside_GAP_Three_Methods", F::Find_CDL_Bull_Upside_Gap_Three_Methods),
    bull("Draw_CDL_Bull_Upside_Tasuki_GAP", F::Find_CDL_Bull_Upside_Tasuki_Gap),
    kNoMarker,  // Window (GAP) Rising
    bear("Draw_CDL_Bear_Abandoned_Baby", F::Find_CDL_Bear_Abandoned_Baby),
    bear("Draw_CDL_Bear_Advance_Block", F::Find_CDL_Bear_Advance_Block),
    bear("Draw_CDL_Bear_Belt_Hold", F::Find_CDL_Bear_Belt_Hold),
    bear("Draw_CDL_Bear_Breakaway", F::Find_CDL_Bear_Breakaway),
    bear("Draw_CDL_Bear_Dark_Cloud_Cover", F::Find_CDL_Bear_Dark_Cloud),
    bear("Draw_CDL_Bear_Deliberation", F::Find_CDL_Bear_Deliberation),
    bear("Draw_CDL_Bear_Downside_GAP_Three_Methods", F::Find_CDL_Bear_Downside_Gap_Three_Methods),
    bear("Draw_CDL_Bear_Downside_Tasuki_GAP", F::Find_CDL_Bear_Downside_Tasuki_Gap),
    bear("Draw_CDL_Bear_DOJI_Star", F::Find_CDL_Bear_Doji_Star),
    bear("Draw_CDL_Bear_Dragonfly_DOJI", F::Find_CDL_Bear_Hanging_Man_Dragonfly_Doji),
    bear("Draw_CDL_Bear_Engulfing", F::Find_CDL_Bear_Engulfing),
    bear("Draw_CDL_Bear_Evening_DOJI_Star", F::Find_CDL_Bear_Evening_Doji_Star),
    bear("Draw_CDL_Bear_Evening_Star", F::Find_CDL_Bear_Evening_Star),
    bear("Draw_CDL_Bear_Falling_Three_Methods", F::Find_CDL_Bear_Falling_Three_Methods),
    kNoMarker,  // Gravestone DOJI/Shooting Star
    kNoMarker,  // Hanging Man
    bear("Draw_CDL_Bear_Harami", F::Find_CDL_Bear_Harami),
    bear("Draw_CDL_Bear_Harami_Cross", F::Find_CDL_Bear_Harami_Cross),
    bear("Draw_CDL_Bear_Identical_Three_Crows", F::Find_CDL_Bear_Identical_Three_Crows),
    bear("Draw_CDL_Bear_In_Neck", F::Find_CDL_Bear_In_Neck),
    bear("Draw_CDL_Bear_Kicking", F::Find_CDL_Bear_Kicking),
    bear("Draw_CDL_Bear_Meeting_Lines", F::Find_CDL_Bear_Meeting_Lines),
    bear("Draw_CDL_Bear_On_Neck", F::Find_CDL_Bear_On_Neck),
    bear("Draw_CDL_Bear_Separating_Lines", F::Find_CDL_Bear_Separating_Lines),
    bear("Draw_CDL_Bear_Side_by_Side_White_Lines", F::Find_CDL_Bear_Side_By_Side_White_Lines),
    bear("Draw_CDL_Bear_Three_Black_Crows", F::Find_CDL_Bear_Three_Black_Crows),
    bear("Draw_CDL_Bear_Three_Inside_Down", F::Find_CDL_Bear_Three_Inside_Down),
    bear("Draw_CDL_Bear_Three_Line_Strike", F::Find_CDL_Bear_Three_Line_Strike),
    bear("Draw_CDL_Bear_Three_Outside_Down", F::Find_CDL_Bear_Three_Outside_Down),
    bear("Draw_CDL_Bear_Thrusting", F::Find_CDL_Bear_Thrusting),
    kNoMarker,  // TRI Star (bearish)
    kNoMarker,  // Tweezer Top
    bear("Draw_CDL_Bear_Two_Crows", F::Find_CDL_Bear_Two_Crows),
    bear("Draw_CDL_Bear_Upside_GAP_Two_Crows", F::Find_CDL_Bear_Upside_Gap_Two_Crows),
    kNoMarker,  // Window (GAP) Falling
}};

// Adds the family's amount to its channel of one pixel, stopping at 255.
void tint(PixelSurface& surface, int x, int y, CandleFamily family) {
    // Pixels outside the surface are skipped, so a marker at an edge is just cut off.
    if (!surface.contains(x, y)) return;
    const Colour c = surface.pixel(x, y);
    // Only one channel changes: bearish adds 150 to red, bullish adds 90 to green, and blue stays.
    // For example, red 200 becomes 255, not 350.
    const int red = family == Bear ? std::min(Red(c) + 150, 255) : Red(c);
    const int green = family == Bull ? std::min(Green(c) + 90, 255) : Green(c);
    surface.setPixel(x, y, RGB(red, green, Blue(c)));
}

int rounded(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

}  // namespace

// The static table itself; its indices line up with the box indices of CandlestickBoxValues used
// in Draw_CDL_Markers_Selected.
const std::array<std::optional<CandlestickMarker>, kCandlestickBoxCount>& Candlestick_Marker_Table() {
    return kMarkers;
}

Colour Candle_Marker_Circle_Colour(CandleFamily family) { return family == Bull ? RGB(0, 128, 0) : RGB(192, 0, 0); }

void Draw_CDL_Marker(PixelSurface& surface, const PriceSeries& prices, const PriceStatistics& statistics,
                     const std::vector<std::string>& hitDates, int hitCount, CandleFamily family) {
    // How often each date is a hit: every matching entry draws its own marker.
    std::unordered_map<std::string_view, int> hits;
    // Hit lists are 1-based: element 0 is skipped, and at most size - 1 entries are read even if
    // hitCount claims more. An empty vector gives a count of -1 and no loop.
    const int count = std::min<int>(hitCount, static_cast<int>(hitDates.size()) - 1);
    // The keys are views into hitDates and stay valid only during this call.
    for (int k = 1; k <= count; ++k) ++hits[hitDates[k]];
    // With no hits, nothing is drawn and the scale is never built.
    if (hits.empty()) return;

    // The vertical scale spans the closes' minimum and range, so y follows the day's close.
    const PriceChartScale scale(surface.ScaleWidth(), surface.ScaleHeight(), statistics.Close_Min,
                                statistics.Close_Range);
    const Colour circle = Candle_Marker_Circle_Colour(family);
    // The smallest of width - 1, days loaded and kMaxDays wins; with W 200 and 150 days loaded,
    // days 1..150 are visited.
    const int lastDay = std::min({scale.W - 1, prices.Days_Loaded, kMaxDays});
    for (int i = 1; i <= lastDay; ++i) {
        // Matching is by date, so a hit on a day outside the visited range draws nothing.
        const auto hit = hits.find(prices.Date_Series[i]);
        if (hit == hits.end()) continue;
        const double x = scale.x(i), y = scale.y(prices.Close_Series[i]);
        // One pass per matching hit: starting from a green channel of 0, two hits on a day give 90
        // and then 180, and a third gives 255.
        for (int n = 0; n < hit->second; ++n) {
            // The centre and each square pixel are rounded separately from the unrounded x and y.
            surface.circle(rounded(x), rounded(y), 4, circle);
            for (int row = -2; row <= 2; ++row)
                for (int column = -2; column <= 2; ++column)
                    tint(surface, rounded(x + column), rounded(y + row), family);
        }
    }
}

void Draw_CDL_Markers_Selected(PixelSurface& surface, const PriceSeries& prices, const PriceStatistics& statistics,
                               const Indikatoren_CDL& candles, const CandlestickBoxValues& checked) {
    // Only a flag value of 1 counts as a shown share; otherwise nothing is drawn, not even for
    // checked boxes.
    if (prices.Stock_Loaded_Flag != 1) return;
    for (std::size_t box = 0; box < kMarkers.size(); ++box) {
        // Unchecked boxes and boxes without an entry are skipped; the rest draw in box order,
        // later ones over earlier ones.
        if (!checked[box] || !kMarkers[box]) continue;
        const CandlestickMarker& marker = *kMarkers[box];
        // The dates and the count come from the same finder, so the count bounds that finder's own
        // list.
        Draw_CDL_Marker(surface, prices, statistics, candles.Hit_Dates(marker.hitList),
                        candles.Hit_Count(marker.hitList), marker.family);
    }
}

}  // namespace charts
