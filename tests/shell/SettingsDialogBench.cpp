/*
 * A ProgramModules set that doubles as the settings view for settings dialog tests. It attaches
 * itself to settings on construction and detaches on destruction. It creates the settings dialog
 * on first use, forwards mute and depot values to it, and records chart calls as text in calls.
 */
#include "SettingsDialogBench.h"

#include "app/ModuleSets.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SETTINGS_Texts.h"

SettingsDialogBench::SettingsDialogBench(platform::PlatformServices services, const QString& programFolder,
                                         const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder) {
    settings.setView(this);
    texts.Apply_Language_Texts_Frm_SETTINGS_Step = [this](const QString& path) {
        // Applying the language texts needs the dialog, so this step builds and loads it if there
        // is none yet.
        Apply_Language_Texts_Frm_SETTINGS(files, path, [this]() -> QWidget& { return dialog(); });
    };
}

SettingsDialogBench::~SettingsDialogBench() { settings.setView(nullptr); }

SettingsDialogModules SettingsDialogBench::modules() { return settingsDialogModulesOf(*this); }

Frm_SETTINGS& SettingsDialogBench::dialog() {
    if (!dialog_) {
        dialog_ = std::make_unique<Frm_SETTINGS>(modules(), *this);
        // On unload the dialog moves to unloaded_, which keeps it alive while letting the next
        // dialog() call build and load a new one.
        QObject::connect(dialog_.get(), &Frm_SETTINGS::unloaded, [this] { unloaded_ = std::move(dialog_); });
        dialog_->Form_Load();
    }
    return *dialog_;
}

void SettingsDialogBench::Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& menuCaptions) {
    captions = menuCaptions;
    // Only the first caption pair's second text is recorded, so the list must not be empty.
    calls << "Set_Moving_Average_Captions " + menuCaptions.front().second;
}

void SettingsDialogBench::Remove_Chart_Background_Picture(int backColour) {
    // The back colour is recorded in hexadecimal.
    calls << QString("Remove_Chart_Background_Picture %1").arg(backColour, 0, 16);
}

void SettingsDialogBench::Show_Mute_Flag(int checked) { dialog().Show_Mute_Flag(checked); }

void SettingsDialogBench::Show_Depot_Settings(const DepotDialogValues& values) { dialog().Show_Depot_Settings(values); }
