#pragma once
// The dashboard's slots in the settings store, section DASHBOARD: per slot its check
// box value ("<stem><n>_FLAG", "1" on, "0" off) and its indicator name ("<stem><n>_INDI",
// the combo's text without surrounding blanks). The check boxes write the oscillator
// keys as "REG_OSZILLATOR_0<n>" and the loader reads "REG_Oszillator_0<n>": key names
// are matched without regard to case, so they are the same keys.
#include <QString>
#include <array>
#include <vector>

#include "analyses/DashboardTable.h"

class ProgramSettings;

namespace analyses {

struct DashboardSlotSetting {
    bool checked = false;
    QString name;
    friend bool operator==(const DashboardSlotSetting&, const DashboardSlotSetting&) = default;
};

// Per group (in the order of Dashboard_Groups) one entry per slot the group holds.
using DashboardSettingsValues = std::array<std::vector<DashboardSlotSetting>, kDashboardGroupCount>;

// The order in which the loader puts the stored slots into the window: Bänder,
// Trendbestimmer, Oszillatoren, Trendfolger, Nichtlineare Filter.
const std::array<DashboardGroup, kDashboardGroupCount>& Dashboard_Settings_Order();

// The key of a slot (index from 0) as the loader reads it: "REG_TREND_03_FLAG" ...
QString Dashboard_Flag_Key(DashboardGroup group, int slot);
QString Dashboard_Name_Key(DashboardGroup group, int slot);

// A stored flag as the check box shows it: on only for a whole number other than 0 that
// the box can show, that is "1"; "", "0", other numbers and other texts are off.
bool Dashboard_Flag_Checked(const QString& stored);

// Load_Dashboard_Settings: reads every slot's two keys (the group's hidden slots too: read
// and never applied); a missing key reads as "" (off, no name).
DashboardSettingsValues Load_Dashboard_Settings(ProgramSettings& settings);

// The check box handler's save: both keys of the slot, written once.
void Save_Dashboard_Slot(ProgramSettings& settings, DashboardGroup group, int slot, bool checked,
                         const QString& comboText);

}  // namespace analyses
