#pragma once
// What the screener window's set-up fills in each time the window is made: the items and
// first choices of its combo boxes, the check box captions with the user's indicator
// periods and the sliders' starting positions, the portfolio names and the share symbols
// of the price folder.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "indicators/IndicatorParameters.h"

class FileServices;

namespace screener {

struct ComboSetup {
    const char* control;
    QStringList items;
    QString selected;  // the item chosen (it becomes the box's text)
};
// Every combo box of the window but Combo_Index and Combo_Datum (the portfolio names and
// today's date), in the window's order. The date boxes' items come from today.
std::vector<ComboSetup> Filter_Combo_Setup(const QDate& today);

// The price-value frame's items: relative (per cent) or absolute (a price).
QStringList Kurs_Filter_Relative_Items();

// A criterion check box whose caption shows its indicator's period, with the slider beside
// it (none for KAMA).
struct PeriodCaption {
    const char* check;
    const char* slider;             // nullptr: no slider
    const char* setupText;          // the set-up's caption before the period
    const char* sliderText;         // the slider's caption before its position
    std::int16_t IndicatorParameters::*period;
};
const std::vector<PeriodCaption>& Period_Captions();
// The set-up's caption: setupText + period + ")" (TBI: both of its periods, "14,28").
QString Setup_Caption(const PeriodCaption& row, const IndicatorParameters& parameters);
// The caption a slider's move writes: sliderText + position + ")".
QString Slider_Caption(const PeriodCaption& row, int position);

// "yyyy/mm/dd", always with "/".
QString Filter_Date_Text(const QDate& date);

// The share symbols of DATA/Kurse: the names of the price files ("*.csv") without the
// extension, leaving out the index price files ("^..."), in listing order.
QStringList Scan_Kurse_Folder(FileServices& files);

}  // namespace screener
