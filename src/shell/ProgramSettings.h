#pragma once
// Settings access of the whole program (Read_Setting, Save_Setting) and the loaders of
// the sections _Programm, Portfolio, SOUND and Depot with the variables they fill.
#include <QString>
#include <functional>

#include "platform/Steps.h"

namespace platform {
class MessageBoxService;
class SettingsStore;
}
class FileServices;
class LanguageTexts;
struct FileWriteProblem;

// What the depot loader puts into the settings dialog's controls.
struct DepotDialogValues {
    int Slider_RISK = 0;
    int Slider_GAIN = 0;
    QString Text_Kaufprovision;
    QString Text_VK_Provision;
    QString Text_GEBUEHR_KAUF_FIX;
    QString Text_GEBUEHR_VERKAUF_FIX;
};

// The windows that show what the loaders read (main window labels, settings dialog).
class ProgramSettingsView {
public:
    virtual ~ProgramSettingsView() = default;
    virtual void Show_Portfolio_Selection(const QString& portfolioName, const QString& lastStock) {
        (void)portfolioName;
        (void)lastStock;
    }
    virtual void Show_Mute_Flag(int checked) { (void)checked; }
    virtual void Show_Depot_Settings(const DepotDialogValues& values) { (void)values; }
};

class ProgramSettings {
public:
    ProgramSettings(platform::SettingsStore& store, FileServices& files);

    // Store access. Setting_Value holds the result of the last Read_Setting.
    void Read_Setting(const QString& section, const QString& key);
    // Stores the value; a refused write is logged, said (Say_Failed_Writes_With) and returns
    // false.
    bool Save_Setting(const QString& section, const QString& key, const QString& value);
    // Read_Setting and return Setting_Value.
    QString Setting(const QString& section, const QString& key);
    // A fixed fee of section "Depot" (REG_Provision_Kauf_FIX, REG_Provision_Verkauf_FIX) as
    // the settings dialog shows it and the trading-system window books it, a number text
    // with a decimal point: kFeeWhereNoneIsStored where the key was never stored (a first
    // start); else the stored number, read as every setting is, so an empty fee is 0, and
    // a fee stored by an earlier version with a decimal comma ("2,5") reads 2.5, never 2.
    // It is a box's text: a fee of 1.125 is "1.1250", which the box reads as 1.125
    // (platform::boxNumberText), never 1125.
    QString Fee_Setting(const QString& key);
    static constexpr int kFeeWhereNoneIsStored = 5;

    // A sequence of saves (the quit, a dialog's OK, a loader's defaults) is written once,
    // atomically, when its batch ends; batches nest and the outermost one writes. A failed
    // write is logged and said as a single Save_Setting's is.
    class SaveBatch {
    public:
        explicit SaveBatch(ProgramSettings& settings);
        ~SaveBatch() { finish(); }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
        // Ends the batch now; false when the write at its end failed.
        bool finish();

    private:
        ProgramSettings* settings_;
    };

    // A quit confirmed while a command is still under way: what is saved so far is written
    // now (also inside a batch that command holds open) and the settings file is not
    // written again; later saves stay in memory until the program has ended. False (logged
    // and said as any failed write) when the write failed.
    bool Write_Last_Settings();

    QString Settings_App_Name;
    QString Settings_Section;
    QString Settings_Key;
    QString Setting_Value;
    QString Setting_Buffer;

    // The start-up loader: program settings, portfolio selection, indicator settings,
    // chart settings, depot, sound, then Portfolio_AutoUpdate and Portfolio_Name. The
    // indicator and chart loaders belong to their own modules and are plugged in here.
    void Load_All_Settings();
    platform::StepList steps{"ProgramSettings"};
    platform::Step<void()> Load_Indicator_Settings_Step{steps, "Load_Indicator_Settings_Step"};
    platform::Step<void()> Load_Chart_Settings_Step{steps, "Load_Chart_Settings_Step"};

    void Load_Program_Settings();
    void Load_Portfolio_Selection();
    void Load_Sound_Settings();
    void Load_Depot_Settings();

    // _Programm
    QString Auto_Update_Prices_Flag;
    QString Auto_Update_Fundamentals_Flag;
    QString Downloader_Exe_Path;
    QString Update_Check_At_Start_Flag;
    QString Language_Name;
    // Portfolio
    QString Portfolio_Name_Setting;
    QString Portfolio_Auto_Update;
    // SOUND
    QString Sound_Start_File;
    QString Sound_End_File;
    QString Mute_Flag;
    // Depot
    QString Investor_Profile_Gain;
    QString Investor_Profile_Risk;
    QString Buy_Provision_Pct_Text;
    QString Sell_Provision_Pct_Text;
    float Buy_Provision_Pct = 0.0f;
    QString Buy_Fee_Fixed_Text;
    QString Sell_Fee_Fixed_Text;

    void setView(ProgramSettingsView* view) { view_ = view ? view : &defaultView_; }

    // Why the last write of the settings file failed (its path and the system's reason).
    FileWriteProblem Last_Store_Problem() const;

    // A write of the settings file that fails is said to the user with the file-not-written
    // message (naming the file and the reason; the values stay in use for the run), once
    // per user action: when the action ends, or at once outside one. Until this is called
    // a failure is only logged.
    void Say_Failed_Writes_With(platform::MessageBoxService& msg, const LanguageTexts& texts);

private:
    void storeNotWritten(const QString& what);

    QString programFile(const QString& relative) const;

    platform::SettingsStore& store_;
    FileServices& files_;
    ProgramSettingsView defaultView_;
    ProgramSettingsView* view_ = &defaultView_;
    platform::MessageBoxService* msg_ = nullptr;
    const LanguageTexts* texts_ = nullptr;
};
