#pragma once
// A trading system typed into the trading-system window as a user types it: the 10-day
// simple average against the 30-day one for buying and selling, with the stop loss. On a
// share of real prices it trades.
#include <QCheckBox>
#include <QComboBox>

#include "tradingsystems/gui/Frm_SIMULATION.h"

namespace testsupport {

inline void enterMovingAverageSystem(Frm_SIMULATION& w) {
    for (QComboBox* box : {w.Combo_Kauf_Indikator[0], w.Combo_Kauf_Parameter[0], w.Combo_Verkauf_Indikator[0],
                           w.Combo_Verkauf_Parameter[0]})
        box->setEditText("GD(EINFACH)");
    w.Combo_Kauf_Indikator_Periode[0]->setEditText("10");
    w.Combo_Verkauf_Indikator_Periode[0]->setEditText("10");
    w.Combo_Kauf_Parameter_Periode[0]->setEditText("30");
    w.Combo_Verkauf_Parameter_Periode[0]->setEditText("30");
    w.Check_ADD_STOP_LOSS->setChecked(true);
}

}  // namespace testsupport
