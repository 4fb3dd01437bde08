#pragma once
// The settings dialog without the rest of the program: the program's modules, the dialog
// (loaded on first use, given up when it unloads) and a stand-in for the chart windows
// that records what the dialog asks of them. The bench is also the settings loaders'
// view and forwards the sound and depot values to the dialog, as the application does.
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "app/ProgramModules.h"
#include "shell/ProgramSettings.h"
#include "shell/gui/SettingsDialogHost.h"

class Frm_SETTINGS;

class SettingsDialogBench : public ProgramModules, public SettingsDialogHost, public ProgramSettingsView {
public:
    SettingsDialogBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~SettingsDialogBench() override;

    Frm_SETTINGS& dialog();
    // Whether a dialog is loaded (OK and the close box unload it).
    bool loaded() const { return static_cast<bool>(dialog_); }
    SettingsDialogModules modules();

    // What the dialog asked of the chart windows, in order ("Redraw_Stock MSFT" ...).
    QStringList calls;
    std::vector<std::pair<QString, QString>> captions;
    QString currentShare = QStringLiteral("MSFT");

    QString Current_Share() const override { return currentShare; }
    void Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& menuCaptions) override;
    void Set_Chart_Background_Picture(const QString& path) override { calls << "Set_Chart_Background_Picture " + path; }
    void Remove_Chart_Background_Picture(int backColour) override;
    void Update_Chart_Info_Labels(int days) override { calls << QString("Update_Chart_Info_Labels %1").arg(days); }
    void Redraw_Stock(const QString& symbol) override { calls << "Redraw_Stock " + symbol; }
    void Take_Stored_Fees() override { calls << "Take_Stored_Fees"; }

    void Show_Mute_Flag(int checked) override;
    void Show_Depot_Settings(const DepotDialogValues& values) override;

private:
    std::unique_ptr<Frm_SETTINGS> dialog_;
    std::unique_ptr<Frm_SETTINGS> unloaded_;
};
