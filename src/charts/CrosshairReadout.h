#pragma once
// What the cross-hair reads out while the mouse moves over the price chart, the volume pane
// or the indicator pane: the price at the mouse's height on the price chart, and the values
// of the day in the mouse's column (the three panes share their columns): close, change
// with its colour and arrow, date, volume, high, open, low and the value text of the
// indicator the indicator window shows. The window moves its line shapes and sets these
// texts; nothing is drawn on a surface, so a mouse move costs next to nothing.
#include <QString>
#include <optional>

#include "charts/PixelSurface.h"

struct PriceSeries;
struct PriceStatistics;
class IndicatorEngine;

namespace charts {

enum class DayChange { Up, Down, Flat };

// The day box (Picture_Chart_Details) and the indicator value label.
struct CrosshairDay {
    int day = 0;
    QString Label_Chart_Kurs;
    QString Label_Chart_Kurs_date;
    QString Label_Chart_Kurs_Volumen;
    QString Label_Chart_Kurs_Dayhigh;
    QString Label_Chart_Kurs_DayOpen;
    QString Label_Chart_Kurs_Daylow;
    QString Label_Chart_Kurs_diff;
    QString Label_Chart_Kurs_pct;
    Colour changeColour = 0;  // of the change and percent labels
    DayChange arrow = DayChange::Flat;
    // None: the indicator value label keeps its caption.
    std::optional<QString> Label_Indikator_Wert;
};

struct CrosshairInput {
    int chartWidth = 0;   // the price chart's inner width: day = width - x
    int chartHeight = 0;  // its inner height
    int x = 0;
    int y = 0;
    QString minimumCaption;  // Label_Minimum and Label_Maximum as they show
    QString maximumCaption;
    QString indicatorName;  // the text of Combo_Indikatoren
};

struct CrosshairReadout {
    QString Label_Chart_Moving_Y_Value;
    // None when the column shows no loaded day (left of the oldest or right of the newest
    // day): the day box keeps its values rather than showing the slot before day 1 or days
    // of no share.
    std::optional<CrosshairDay> day;
};

// None when nothing is to be shown: no share is displayed (none loaded yet, or the last one
// was refused) or the mouse is on the leftmost column (x < 1).
std::optional<CrosshairReadout> Crosshair_Readout(const CrosshairInput& input, const PriceSeries& prices,
                                                  const PriceStatistics& statistics, const IndicatorEngine& engine);

// The indicator value text of the day for the indicator name, compared exactly and with
// case ("RSI=62.50 SRSI=48.00"); none for a name without a value text. The Fourier text
// reads the spectrum in the pane's units and only its bins: none beyond the spectrum.
std::optional<QString> Crosshair_Indicator_Text(const IndicatorEngine& engine, const QString& name, int day);

}  // namespace charts
