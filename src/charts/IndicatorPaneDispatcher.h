#pragma once
// Draw_Indicator_By_Name: the one entry that fills the indicator pane for a named
// indicator. The name is compared in upper case, exactly; the indicator is computed for
// the loaded share with the given period in the position its calculation takes it (the
// engine's name table), drawn by its pane routine, and its newest value handed back for
// the last-value label.
//
// Besides the indicators of the window's list the dispatcher knows
// "INVERS FISHER TRANSFORMATION" and "FOURIER" (the spectrum of the simple moving average
// as the last calculation left it, at the configured transform length), and
// "CHAIKIN MONEYFLOW", "PVI" and "NVI", which the program has no calculation for: they
// leave the pane cleared and show only their caption.
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "charts/IndicatorPaneFrame.h"

class IndicatorEngine;

namespace charts {

// What the indicator window's labels show after a drawing; an empty optional leaves the
// label as it was.
struct IndicatorDrawing {
    bool known = false;                                 // false: no such indicator
    std::optional<std::array<QString, 7>> scaleLabels;  // Label_INDIKATOR_100 ... _0
    QString caption;                                    // Label_Indikator_Bezeichnung
    std::optional<QString> lastValue;                   // Label_Indikator_LastValue, "##0.00"
};

// Loads the Fourier reordering table for the transform length (reading the table file
// and reporting its absence is the caller's).
using FourierTableLoader = std::function<void(int length)>;

// Clears the pane and draws the named indicator with the period.
IndicatorDrawing Draw_Indicator_By_Name(IndicatorEngine& engine, const PaneContext& pane, const QString& name,
                                        int period, const FourierTableLoader& loadFourierTable);

// Every name the dispatcher knows, in the order of its table.
std::vector<QString> Indicator_Pane_Names();

}  // namespace charts
