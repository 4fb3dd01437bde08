// The settings dialog's wiring: the modules it uses, its texts at every language load,
// the main menu's command that shows it, the settings loaders' view that fills it, the
// chart windows as it changes them and the trading systems' fees its OK sets.
#include <QImage>
#include <QLabel>

#include "app/AppHosts.h"
#include "app/ModuleSets.h"
#include "charts/PixelSurface.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SETTINGS_Texts.h"

SettingsDialogModules AppContext::settingsDialogModules() { return settingsDialogModulesOf(*this); }

Frm_SETTINGS& AppContext::settingsDialog() {
    if (!settingsDialog_) {
        settingsDialog_ = std::make_unique<Frm_SETTINGS>(settingsDialogModules(), *settingsHost_);
        Frm_SETTINGS* dialog = settingsDialog_.get();
        QObject::connect(dialog, &Frm_SETTINGS::unloaded, [this, dialog] {
            if (settingsDialog_.get() == dialog) unloadedSettingsDialog_ = std::move(settingsDialog_);
        });
        // The load reaches the dialog through the accessor (the depot and sound loaders
        // fill it), so it runs once the dialog is in place.
        dialog->Form_Load();
    }
    return *settingsDialog_;
}

void AppContext::Wire_Settings_Dialog() {
    // Applying the texts loads the dialog hidden, as any access to its controls does.
    texts.Apply_Language_Texts_Frm_SETTINGS_Step = [this](const QString& path) {
        Apply_Language_Texts_Frm_SETTINGS(files, path, [this]() -> QWidget& { return settingsDialog(); });
    };
}

void AppContext::Wire_Main_Window_Settings(Frm_MAIN& window) {
    settings.setView(settingsHost_.get());
    window.commands.Open_Frm_SETTINGS = [this] {
        // Loaded when it is not; a dialog that is shown already only comes to the front.
        Frm_SETTINGS& dialog = settingsDialog();
        Show_Form_Topmost(&dialog, 1);
        dialog.raise();
    };
}

QString AppContext::SettingsHost::Current_Share() const { return app_.main().Label_AktienSymbol->text(); }

void AppContext::SettingsHost::Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& captions) {
    app_.chart().Set_Moving_Average_Captions(captions);
}

void AppContext::SettingsHost::Set_Chart_Background_Picture(const QString& path) {
    app_.chart().Set_Background_Picture(path);
}

void AppContext::SettingsHost::Remove_Chart_Background_Picture(int backColour) {
    PictureBox* chart = app_.chart().Aktien_Chart;
    chart->surface().setBackgroundPicture(QImage());
    chart->setBackColor(charts::colourFromNumber(backColour));
}

void AppContext::SettingsHost::Update_Chart_Info_Labels(int days) { app_.chart().Update_Chart_Info_Labels(days); }

// New parameters and colours: the share is drawn again, not asked for on the web again.
void AppContext::SettingsHost::Redraw_Stock(const QString& symbol) { app_.shareDisplay().Redraw_Stock(symbol); }

// A trading-system window made before (hidden for the tree's runs, or open) books the fees
// set now; a new one takes them when it is made.
void AppContext::SettingsHost::Take_Stored_Fees() { app_.tradingSystems.Take_Settings_Fees(); }

void AppContext::SettingsHost::Show_Portfolio_Selection(const QString& portfolioName, const QString& lastStock) {
    app_.main().Show_Portfolio_Selection(portfolioName, lastStock);
}

void AppContext::SettingsHost::Show_Mute_Flag(int checked) { app_.settingsDialog().Show_Mute_Flag(checked); }

void AppContext::SettingsHost::Show_Depot_Settings(const DepotDialogValues& values) {
    app_.settingsDialog().Show_Depot_Settings(values);
}
