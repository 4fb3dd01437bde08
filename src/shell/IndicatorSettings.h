#pragma once
// The indicator settings: the 82 user parameters of the indicator engine in the settings
// section "Indikatoren", one key per parameter. One table (key, parameter, type, default,
// the Standard button's text, the settings dialog's box) drives the loader, the saver,
// the check of the dialog's entries and the dialog's Standard button.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "indicators/IndicatorParameters.h"

class ProgramSettings;
class LanguageTexts;
namespace platform {
class MessageBoxService;
}

struct IndicatorSettingRow {
    enum class Kind { Integer, Single, Switch };
    const char* key;  // as the saver writes it; keys are matched without regard to case
    Kind kind;
    std::int16_t IndicatorParameters::*integer;  // Integer and Switch parameters
    float IndicatorParameters::*single;          // Single parameters
    double defaultValue;                         // missing, unreadable or not above 0
    const char* standardText;                    // the Standard button's text; nullptr: none
    const char* dialogControl;                   // the settings dialog's box; nullptr: none
};

// What the settings dialog and the chart window show of the parameters.
class IndicatorSettingsView {
public:
    virtual ~IndicatorSettingsView() = default;
    // The captions of the chart window's 16 moving-average menu entries, as pairs of menu
    // name (MENU_ADD_GD_SMA1 ...) and caption ("SMA(34)" ...).
    virtual void Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& captions) {
        (void)captions;
    }
};

class IndicatorSettings {
public:
    // Box name and text of the settings dialog's parameter boxes.
    using BoxTexts = std::vector<std::pair<QString, QString>>;

    IndicatorSettings(ProgramSettings& settings, IndicatorParameters& parameters, const LanguageTexts& texts,
                      platform::MessageBoxService& msg);

    static const std::vector<IndicatorSettingRow>& Indicator_Setting_Rows();
    // Every parameter at its default (what a new settings store gives).
    static IndicatorParameters Default_Parameters();

    // Reads every key into its parameter (a missing, empty, unreadable or non-positive
    // text gives the default; a switch is 1 when its text reads above 0), then sets the
    // moving-average menu captions.
    void Load_Indicator_Settings();
    // Writes every key from its parameter; false when a key could not be written (the
    // store logs it).
    bool Save_Indicator_Settings();
    // The largest number a parameter box takes: the largest the 16-bit periods hold. The
    // factors get the same bound, far above any sensible one.
    static constexpr int kLargestBoxValue = 32767;
    // The largest Keltner and STARC band factor: the band's half width is that many average
    // daily ranges (true ranges for STARC) around its middle, and the chart is as high as the
    // closes it shows lie apart. Wider, both lines lie off the chart (above and below it) on
    // every day, and the chart shows only the band's tint from edge to edge. Over 20 years of
    // 97 shares, on charts 500 to 4000 days wide, the widest factor that left a day with both
    // lines on the chart was 310 (a share held at a takeover price for months, its days
    // ranging 0.3 %), and below 150 for every other; the factors in use are 1 to 3.
    static constexpr int kLargestBandFactor = 500;
    // Checks the dialog's parameter boxes: each must hold a number of at least 1 and at
    // most kLargestBoxValue, read as every number box is read (platform/BoxNumber.h): a
    // whole number for a 16-bit parameter ("10,5" is refused, never 10 or 105), a number
    // with a fraction for a single-precision one ("2,5" is 2.5). The Keltner and STARC band
    // factors take a whole number written without a point or a comma ("2.500" is refused,
    // never a factor of 2500), at most kLargestBandFactor. Sets Settings_Invalid (1:
    // refused) and shows one message: the one of the rule the first refused box breaks
    // (no number the box takes, below 1, too large), naming every box that breaks it by
    // 'boxName' (the name the dialog shows for a box; without it the box's control name);
    // a text that can mean two numbers ("2.500") is said for its box alone, with both.
    // Changes no parameter.
    void Validate_Indicator_Settings(const BoxTexts& boxes,
                                     const std::function<QString(const QString& box)>& boxName = {});
    int Settings_Invalid = 0;

    // The texts the dialog's boxes show for the current parameters, each read by its box as
    // its parameter (a factor of 2.125 as "2.1250", platform::boxText; the store keeps 2.125).
    BoxTexts Parameter_Texts() const;
    // The Standard button's texts (Check_GD_ENVELOPES is cleared besides; the area
    // switch and the parameters without a box stay as they are).
    static BoxTexts Standard_Texts();
    // The dialog's OK after a passed check: every box into its parameter, the number the
    // check read from it (a text the check refuses changes nothing); the two switches from
    // their check boxes.
    void Take_Dialog_Entries(const BoxTexts& boxes, bool envelopesChecked, bool areaChecked);
    // The 16 moving-average menu captions for GD1_Period_User .. GD4_Period_User.
    std::vector<std::pair<QString, QString>> Moving_Average_Captions() const;

    void setView(IndicatorSettingsView* view) { view_ = view ? view : &defaultView_; }

private:
    ProgramSettings& settings_;
    IndicatorParameters& parameters_;
    const LanguageTexts& texts_;
    platform::MessageBoxService& msg_;
    IndicatorSettingsView defaultView_;
    IndicatorSettingsView* view_ = &defaultView_;
};
