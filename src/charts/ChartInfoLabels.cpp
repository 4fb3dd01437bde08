/*
 * Builds the texts of the labels beside the price chart, and the colour of the day's change, from
 * a PriceSeries and its PriceStatistics. It covers the scale, the newest day, and this year's and
 * last year's figures. Values go through the platform pattern formatters. Dates are looked up by
 * day index, and an index outside 0..kMaxDays gives an empty date, so such a tooltip reads just
 * "Minimum: " or "Maximum: ". Nothing is drawn; the window applies the returned texts.
 */
#include "charts/ChartInfoLabels.h"

#include "platform/NumberText.h"

namespace charts {
namespace {

QString pattern(double value, const char* format) {
    return QString::fromStdString(platform::formatPattern(value, format));
}

QString dateOf(const PriceSeries& prices, int day) {
    return day >= 0 && day <= kMaxDays ? QString::fromStdString(prices.Date_Series[day]) : QString();
}

}  // namespace

QString Short_Price_Text(float value) {
    const QString text = QString::fromStdString(platform::numberToTextSingle(value));
    // section(u'.', 0, 0) keeps the text before the first dot, and the whole text when it has
    // none. Example: "12345.67" has 8 characters and becomes "12345". Shorter values use two
    // decimals, so 3.5 gives "3.50".
    if (text.size() > 6) return text.section(u'.', 0, 0);
    return QString::fromStdString(platform::formatPatternSingle(value, "##0.00"));
}

ChartInfoTexts Chart_Info_Texts(const PriceSeries& p, const PriceStatistics& st) {
    ChartInfoTexts t;
    // The scale.
    t.Label_Maximum = pattern(st.Close_Max, "###0.00");
    t.Label_Maximum_ToolTip = QStringLiteral("Maximum: ") + dateOf(p, st.Close_Max_Day);
    t.Label_Minimum = pattern(st.Close_Min, "###0.00");
    t.Label_Minimum_ToolTip = QStringLiteral("Minimum: ") + dateOf(p, st.Close_Min_Day);
    // The scale runs from Close_Min to Close_Min + Close_Range, the middle at half and each
    // further label a tenth apart. Example: min 100 and range 50 give mid 125 and step 5.
    // untere_Hälfte[0..3] becomes 120, 115, 110, 105, and obere_Hälfte[0..3] becomes 145, 140,
    // 135, 130. Both arrays run top-down, matching the label tops of Scale_Label_Tops.
    const double mid = static_cast<double>(st.Close_Min) + static_cast<double>(st.Close_Range) / 2;
    const double step = static_cast<double>(st.Close_Range) / 10;
    t.Label_Mittelwert = pattern(mid, "##0.00");
    for (int i = 1; i <= 4; ++i) {
        t.untere_Hälfte[i - 1] = pattern(mid - i * step, "##0.00");
        t.obere_Hälfte[4 - i] = pattern(mid + i * step, "##0.00");
    }

    // The newest day.
    t.Label_last_Date = dateOf(p, 1);
    // Day 1 is the newest day; the change below is day 1's close less day 2's close.
    t.Label_LAST_VALUE = pattern(p.Close_Series[1], "###0.00");
    t.Label_Tages_Hoch = pattern(p.High_Series[1], "###0.00");
    t.Label_Tages_Tief = pattern(p.Low_Series[1], "###0.00");
    t.Label_Tages_Open = pattern(p.Open_Series[1], "###0.00");
    t.Label_Tages_Volumen = QString::fromStdString(platform::numberToText(p.Volume_Series[1]));
    t.Label_LAST_CHG = pattern(p.Close_Series[1] - p.Close_Series[2], "###0.00");
    t.Label_Last_PCT = QString::fromStdString(platform::formatPatternSingle(st.Close_Pct_Series[1], "##0.00")) +
                       QStringLiteral(" %");
    // Only a percent strictly above zero counts as rising; zero or a fall gets dark red.
    t.rising = st.Close_Pct_Series[1] > 0.0f;
    t.changeColour = t.rising ? RGB(0, 128, 0) : RGB(192, 0, 0);

    // This year and last year. A year with days in the window shows its extremes, also
    // when none of its days rose.
    t.Label_Jahr_UP_DOWN = QString::number(st.Up_Days_This_Year) + u'/' + QString::number(st.Down_Days_This_Year);
    t.Label_Vor_Jahr_UP_DOWN = QString::number(st.Up_Days_Last_Year) + u'/' + QString::number(st.Down_Days_Last_Year);
    const QString none = QStringLiteral("N/A");
    // A year counts as shown when any of its days went up or down; otherwise its extremes read
    // "N/A".
    const bool lastYearShown = st.Up_Days_Last_Year + st.Down_Days_Last_Year > 0;
    t.Label_MIN_Last = lastYearShown ? Short_Price_Text(st.Close_Min_Last_Year) : none;
    t.Label_MAX_Last = lastYearShown ? Short_Price_Text(st.Close_Max_Last_Year) : none;
    const bool thisYearShown = st.Up_Days_This_Year + st.Down_Days_This_Year > 0;
    t.Label_MIN_CURRENT = thisYearShown ? Short_Price_Text(st.Close_Min_This_Year) : none;
    t.Label_MAX_CURRENT = thisYearShown ? Short_Price_Text(st.Close_Max_This_Year) : none;
    // The tooltips are set even when the extremes read "N/A".
    t.Label_MIN_CURRENT_ToolTip = QStringLiteral("Minimum: ") + dateOf(p, st.Close_Min_This_Year_Day);
    t.Label_MAX_CURRENT_ToolTip = QStringLiteral("Maximum: ") + dateOf(p, st.Close_Max_This_Year_Day);
    t.Label_MIN_Last_ToolTip = QStringLiteral("Minimum: ") + dateOf(p, st.Close_Min_Last_Year_Day);
    t.Label_MAX_Last_ToolTip = QStringLiteral("Maximum: ") + dateOf(p, st.Close_Max_Last_Year_Day);
    return t;
}

}  // namespace charts
