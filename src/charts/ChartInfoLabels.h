#pragma once
// The texts of the labels beside the price chart, from the price statistics of the share
// loaded last: the price scale (maximum, minimum, middle and tenths), the newest day's
// values and the up/down days and extremes of this and last year.
#include <QString>
#include <array>

#include "charts/PixelSurface.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"

namespace charts {

struct ChartInfoTexts {
    QString Label_Maximum, Label_Maximum_ToolTip;
    QString Label_Minimum, Label_Minimum_ToolTip;
    QString Label_Mittelwert;
    std::array<QString, 4> obere_Hälfte;
    std::array<QString, 4> untere_Hälfte;

    QString Label_last_Date, Label_LAST_VALUE, Label_Tages_Hoch, Label_Tages_Tief, Label_Tages_Open;
    QString Label_Tages_Volumen, Label_LAST_CHG, Label_Last_PCT;
    bool rising = false;  // up arrow and green texts; otherwise down arrow and dark red
    Colour changeColour = 0;

    QString Label_Jahr_UP_DOWN, Label_Vor_Jahr_UP_DOWN;
    QString Label_MIN_CURRENT, Label_MAX_CURRENT, Label_MIN_Last, Label_MAX_Last;
    QString Label_MIN_CURRENT_ToolTip, Label_MAX_CURRENT_ToolTip, Label_MIN_Last_ToolTip, Label_MAX_Last_ToolTip;
};

ChartInfoTexts Chart_Info_Texts(const PriceSeries& prices, const PriceStatistics& statistics);

// A price in at most about six characters: the two-decimal form, or the whole part when
// the value's plain text is longer than six characters (12345.67 -> 12345).
QString Short_Price_Text(float value);

}  // namespace charts
