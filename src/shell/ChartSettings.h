#pragma once
// The chart settings, section CHART: which overlays, band, chart type and compression are
// on, the favourite indicator, the chart colours, the background picture and the places
// and sizes of the chart and indicator windows. Most of them are not kept in variables:
// the check marks of the chart window's menus are the live state, and the loader puts the
// stored values there through ChartSettingsView. One table per kind of key (flags, bands,
// compression menus, chart types) drives the loader and the menu handlers' savers.
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "platform/Steps.h"

class ProgramSettings;
class FileServices;
class LanguageTexts;
namespace platform {
class MessageBoxService;
}

// How a stored flag turns into a check mark.
enum class ChartFlagRule {
    A,  // "1", or "TRUE" in any case
    B,  // "TRUE" in any case, or a text that reads as the number 1 ("1.0")
    N,  // a text that reads as the number 1
};
bool chartFlagChecked(ChartFlagRule rule, const QString& stored);

// A menu entry switched on and off by itself, with its key.
struct ChartFlagRow {
    const char* menu;
    const char* key;
    ChartFlagRule rule;
};
// The band entries (exclusive) with the name stored under Chart_Bänder_Name.
struct ChartBandRow {
    const char* menu;
    const char* name;
};
// The compression entries; factor 0 stands for the automatic entry (any other factor).
struct ChartCompressionRow {
    const char* menu;
    int factor;
};
// The chart types 1..5 with their menu entries.
struct ChartTypeRow {
    const char* menu;
    int type;
};

// Positions and outer sizes of the chart and indicator windows, in twips.
struct ChartWindowRects {
    int chartLeft = 4575;
    int chartTop = 2025;
    int chartWidth = 12000;
    int chartHeight = 7300;
    int indicatorLeft = 4575;
    int indicatorTop = 2025 + 7300;
    int indicatorWidth = 12000;
    int indicatorHeight = 3525;
};

// What the loader sets on the chart and indicator windows.
class ChartSettingsView {
public:
    virtual ~ChartSettingsView() = default;
    // A menu entry's check mark, by the entry's name (MENU_ADD_GD_SMA1 ...).
    virtual void Set_Menu_Checked(const QString& menu, bool checked) { (void)menu, (void)checked; }
    // Check_PLUS_Another_Stock's value, then Combo_Add_Stock's text.
    virtual void Set_Add_Stock(int value, const QString& symbol) { (void)value, (void)symbol; }
    // The text of the indicator window's Combo_Indikatoren.
    virtual void Set_Favourite_Indicator(const QString& name) { (void)name; }
    // Makes the picture file the chart's background picture; false when it cannot be read.
    virtual bool Set_Background_Picture(const QString& path) { return (void)path, false; }
    // The value of the indicator window's Check_Show_Trigger.
    virtual void Set_Show_Trigger(int value) { (void)value; }
    virtual void Set_Window_Rects(const ChartWindowRects& rects) { (void)rects; }
};

class ChartSettings {
public:
    // compressionFactor: the price loader's Chart_Compression_Factor, which the loader
    // sets from the stored factor.
    ChartSettings(ProgramSettings& settings, const FileServices& files, const LanguageTexts& texts,
                  platform::MessageBoxService& msg, int& compressionFactor);

    static const std::vector<ChartFlagRow>& Flag_Rows();
    static const std::vector<ChartBandRow>& Band_Rows();
    static const std::vector<ChartCompressionRow>& Compression_Rows();
    static const std::vector<ChartTypeRow>& Chart_Type_Rows();
    static const char* const kSection;  // "CHART"

    // Colours as the program's colour numbers (red + 256 * green + 65536 * blue).
    double Chart_Grid_Color = 0;
    double Fill_Area_Color = 0;
    double Odd_Month_Color = 0x808080;
    // The indicator pane's colours: green and black until the settings dialog loads the
    // stored ones.
    double Indicator_Line_Color = 0x008000;
    double Indicator_Threshold_Color = 0x008000;
    double Trigger_Line_Color = 0;
    QString Background_Picture_Path;
    QString Fav_Indicator_Name;
    int Chart_Type = 1;

    // The start-up loader; needs the chart and the indicator window (the view). The stored
    // places and sizes are bounded to the available screen before the windows get them
    // (Bound_Window_Rects).
    void Load_Chart_Settings();
    // Its last step alone: the windows placed again from the stored places, as the load
    // places them (once the window manager has framed them and the frame is known).
    void Place_Chart_Windows();
    // The available screen area in pixels (plugged in by the application; without it or
    // without a screen, platform::kFallbackScreenPixels).
    platform::StepList steps{"ChartSettings"};
    platform::Step<QRect()> Available_Screen_Step{steps, "Available_Screen_Step"};
    // What a window's frame (title bar and borders) adds to its inside, across and down, in
    // pixels; none while it is not known.
    platform::Step<QSize()> Frame_Extent_Step{steps, "Frame_Extent_Step"};

    // The stored rectangles (places of the frames, sizes of the insides) bounded to the area
    // (twips), with frames of `frameTwips` around the insides. A size that does not read as
    // a sensible size (unreadable, negative, below 100 pixels) has taken the designed default
    // before; a larger one takes the screen's size, and each window keeps at least a part of
    // itself on the screen (platform::boundToScreen). The indicator window shares the chart
    // window's left edge and width. Where it lies directly below the chart window (no stored
    // top, or a top at the chart's bottom), it stays there, and when the two do not fit below
    // the chart's top, both heights shrink in the same proportion so that neither covers the
    // other.
    static ChartWindowRects Bound_Window_Rects(const ChartWindowRects& stored, bool indicatorTopStored,
                                               const QRect& areaTwips, const QSize& frameTwips);

    // The menu handlers' savers: an overlay flag ("1"/"0"), the band name ("" for none),
    // the compression factor as a whole number.
    bool Save_Chart_Flag(const QString& key, bool checked);
    bool Save_Band_Name(const QString& name);
    bool Save_Compression_Factor(int factor);
    // The quit sequence's part of the section: favourite indicator (trimmed), chart type,
    // trigger box and the two windows' rectangles.
    bool Save_Chart_Quit_Settings(const QString& favouriteIndicator, int chartType, int showTrigger,
                                  const ChartWindowRects& rects);

    // The compression menu that shows a factor (the automatic entry for any other factor).
    static QString Compression_Menu_For(int factor);
    // The band menu for a stored name in any case; "" when it is none of the eight.
    static QString Band_Menu_For(const QString& storedName);

    void setView(ChartSettingsView* view) { view_ = view ? view : &defaultView_; }

private:
    QString read(const char* key);
    int twipsSetting(const char* key, int fallback);
    int sizeSetting(const char* key, int fallback);
    ChartWindowRects boundedWindowRects();

    ProgramSettings& settings_;
    const FileServices& files_;
    const LanguageTexts& texts_;
    platform::MessageBoxService& msg_;
    int& compressionFactor_;
    ChartSettingsView defaultView_;
    ChartSettingsView* view_ = &defaultView_;
};
