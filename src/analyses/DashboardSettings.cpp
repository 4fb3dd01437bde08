/*
 * Maps each dashboard slot to its two keys in section DASHBOARD and reads or writes them. A key is
 * a group's stem, the slot number counted from 1, and a suffix. The loader builds keys from
 * keyStem and the saver from savedKeyStem, which differ only in case for the oscillators. Loading
 * walks Dashboard_Groups in table order and keeps one entry per slot; Dashboard_Settings_Order
 * gives a separate order for applying them to the window.
 */
#include "analyses/DashboardSettings.h"

#include "shell/ProgramSettings.h"

namespace analyses {
namespace {

const QString kSection = QStringLiteral("DASHBOARD");

// Slot 0 with stem "REG_TREND_0" and suffix "_FLAG" gives "REG_TREND_01_FLAG". Slot 7 gives
// "REG_TREND_08_FLAG".
QString slotKey(const QString& stem, int slot, const char* suffix) {
    return stem + QString::number(slot + 1) + QLatin1String(suffix);
}

}  // namespace

const std::array<DashboardGroup, kDashboardGroupCount>& Dashboard_Settings_Order() {
    static const std::array<DashboardGroup, kDashboardGroupCount> order{
        DashboardGroup::Baender, DashboardGroup::TrendDetector, DashboardGroup::Oszillator, DashboardGroup::Trendfolger,
        DashboardGroup::NichtLinear};
    return order;
}

QString Dashboard_Flag_Key(DashboardGroup group, int slot) {
    return slotKey(Dashboard_Group(group).keyStem, slot, "_FLAG");
}

QString Dashboard_Name_Key(DashboardGroup group, int slot) {
    return slotKey(Dashboard_Group(group).keyStem, slot, "_INDI");
}

// The stored text is trimmed first, so " 1 " counts as on, while "01" and "1.0" stay off.
bool Dashboard_Flag_Checked(const QString& stored) { return stored.trimmed() == QLatin1String("1"); }

DashboardSettingsValues Load_Dashboard_Settings(ProgramSettings& settings) {
    DashboardSettingsValues values;
    for (const DashboardGroupRow& row : Dashboard_Groups()) {
        // Each group's vector sits at the index of its enum value, while the groups are walked in
        // Dashboard_Groups order.
        std::vector<DashboardSlotSetting>& storedSlots = values[static_cast<std::size_t>(row.group)];
        for (int slot = 0; slot < row.slotCount; ++slot)
            storedSlots.push_back(
                {Dashboard_Flag_Checked(settings.Setting(kSection, Dashboard_Flag_Key(row.group, slot))),
                 settings.Setting(kSection, Dashboard_Name_Key(row.group, slot))});
    }
    return values;
}

void Save_Dashboard_Slot(ProgramSettings& settings, DashboardGroup group, int slot, bool checked,
                         const QString& comboText) {
    const QString& stem = Dashboard_Group(group).savedKeyStem;
    // Both keys are written while this batch lives, which is until the function returns.
    // Setting_Buffer is reused for the second value, so each value is passed on before it is
    // overwritten.
    ProgramSettings::SaveBatch batch(settings);
    settings.Setting_Buffer = checked ? QStringLiteral("1") : QStringLiteral("0");
    settings.Save_Setting(kSection, slotKey(stem, slot, "_FLAG"), settings.Setting_Buffer);
    settings.Setting_Buffer = comboText.trimmed();
    settings.Save_Setting(kSection, slotKey(stem, slot, "_INDI"), settings.Setting_Buffer);
}

}  // namespace analyses
