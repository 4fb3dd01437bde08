#pragma once
// What the settings dialog uses: the modules it reads and writes (by reference) and the
// chart windows as it sees them, an interface the application implements by forwarding
// to the chart part's windows (and, for the fees, to the trading-system window).
#include <QString>
#include <utility>
#include <vector>

class ChartSettings;
class FileServices;
class IndicatorSettings;
class LanguageTexts;
class PriceFiles;
class ProgramSettings;
struct IndicatorParameters;
namespace platform {
struct PlatformServices;
class MessageBoxService;
}  // namespace platform

struct SettingsDialogModules {
    platform::PlatformServices& platform;
    platform::MessageBoxService& msg;
    FileServices& files;
    ProgramSettings& settings;
    LanguageTexts& texts;
    PriceFiles& priceFiles;
    IndicatorSettings& indicatorSettings;
    // The indicator engine's user parameters (the two moving-average switches).
    IndicatorParameters& parameters;
    ChartSettings& chartSettings;
};

// The chart windows as the settings dialog changes them.
class SettingsDialogHost {
public:
    virtual ~SettingsDialogHost() = default;
    // The symbol of the share shown (the main window's Label_AktienSymbol).
    virtual QString Current_Share() const = 0;
    // The captions of the chart window's 16 moving-average menu entries (menu, caption).
    virtual void Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& captions) = 0;
    // The price chart's background picture, loaded from the file at once; a file that is
    // no picture leaves the chart as it is.
    virtual void Set_Chart_Background_Picture(const QString& path) = 0;
    // The price chart without background picture, erased in the colour given.
    virtual void Remove_Chart_Background_Picture(int backColour) = 0;
    // The chart window's information labels over the days of the chart.
    virtual void Update_Chart_Info_Labels(int days) = 0;
    // The share drawn again in the chart window, the indicator window and the open
    // companion windows (a redraw: the web is not asked again for a share it was asked for).
    virtual void Redraw_Stock(const QString& symbol) = 0;
    // OK has stored the fixed fees: the windows that book them (a trading-system window
    // made before) take them now.
    virtual void Take_Stored_Fees() = 0;
};
