// The CHART section: the flag rules, the band and compression menus, the chart type, the
// favourite indicator, the background picture and the window rectangles with their defaults.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

#include "platform/SettingsStore.h"
#include "platform/WindowGeometry.h"
#include "shell/ChartSettings.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "support/ShellFixtures.h"
#include "support/TestSupport.h"

namespace {

// Records every call the loader makes on the view, so a test reads afterwards what
// Load_Chart_Settings pushed out; the background picture setter always reports success, so only
// the loader's own file check can refuse a picture.
struct RecordingChartView : ChartSettingsView {
    void Set_Menu_Checked(const QString& menu, bool checked) override { menus[menu] = checked; }
    void Set_Add_Stock(int value, const QString& symbol) override {
        addValue = value;
        addSymbol = symbol;
    }
    void Set_Favourite_Indicator(const QString& name) override { favourite = name; }
    bool Set_Background_Picture(const QString& path) override {
        picture = path;
        return true;
    }
    void Set_Show_Trigger(int value) override { trigger = value; }
    void Set_Window_Rects(const ChartWindowRects& r) override { rects = r; }

    // Names of the menus whose last pushed state is checked; QMap iterates in key order, so the
    // result is sorted, which is why the defaults list the compression menu before the chart type
    // menu.
    QStringList checked() const {
        QStringList out;
        for (auto it = menus.begin(); it != menus.end(); ++it)
            if (it.value()) out << it.key();
        return out;
    }
    QMap<QString, bool> menus;
    // The -1 starts tell "never called" apart from a pushed 0, which the defaults test expects for
    // both values.
    int addValue = -1;
    QString addSymbol, favourite, picture;
    int trigger = -1;
    ChartWindowRects rects;
};

// Members are built in declaration order, so everything ChartSettings takes (settings, files,
// texts, message service and the compression int it writes through) is declared above it; the
// settings file lives in a temporary config folder, so each test starts from an empty CHART
// section.
struct ChartSettingsTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    FileServices files{folder.programPath(), *services.clock};
    platform::SettingsStore store{folder.configPath() + "/KORVALIN-VESKA.conf"};
    ProgramSettings settings{store, files};
    platform::MessageBoxService msg{*services.boxes};
    LanguageTexts texts{files, msg};
    int compression = 0;
    ChartSettings chart{settings, files, texts, msg, compression};
    RecordingChartView view;
    // The view is set before any load, because the loader reports menus, rectangles and the
    // picture only through it.
    ChartSettingsTest() { chart.setView(&view); }
    // Stores a raw value in the CHART section, exactly as the next Load_Chart_Settings will read
    // it.
    void set(const QString& key, const QString& value) { settings.Save_Setting("CHART", key, value); }
};

}  // namespace

TEST_F(ChartSettingsTest, AnEmptySectionGivesTheDefaults) {
    chart.Load_Chart_Settings();
    EXPECT_EQ(view.checked(), QStringList({"MENU_CHART_STAUCHUNG_DAY", "MENU_CHART_TYP_LINIEN"}));
    // Every menu the loader handles gets a state, checked or not, so the map holds all of them
    // even though only two are checked.
    EXPECT_EQ(view.menus.size(), 23 + 8 + 4 + 5);
    EXPECT_EQ(compression, 1);
    EXPECT_EQ(chart.Chart_Type, 1);
    EXPECT_EQ(view.favourite, "RSI");
    EXPECT_EQ(view.trigger, 0);
    EXPECT_EQ(view.addValue, 0);
    EXPECT_EQ(view.addSymbol, "");
    EXPECT_EQ(chart.Fill_Area_Color, 0.0);
    EXPECT_EQ(chart.Chart_Grid_Color, 0.0);
    EXPECT_EQ(chart.Odd_Month_Color, 0x808080);
    EXPECT_EQ(view.rects.chartLeft, 4575);
    EXPECT_EQ(view.rects.chartTop, 2025);
    EXPECT_EQ(view.rects.chartWidth, 12000);
    EXPECT_EQ(view.rects.chartHeight, 7300);
    EXPECT_EQ(view.rects.indicatorLeft, 4575);
    // With no indicator top stored, the indicator window starts where the chart ends: 2025 + 7300.
    EXPECT_EQ(view.rects.indicatorTop, 2025 + 7300);
    EXPECT_EQ(view.rects.indicatorWidth, 12000);
    EXPECT_EQ(view.rects.indicatorHeight, 3525);
    // An empty section is not an error: no message box is shown.
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// Rule A takes "1" and "true" in any letter case; rule B also reads "1.0" and " 1" as set; rule N
// takes the numeric forms but not "true". For example "1.0" gives A false, B true, N true, and "2"
// or "yes" fail all three.
TEST_F(ChartSettingsTest, TheThreeFlagRules) {
    struct Case {
        const char* stored;
        bool a, b, n;
    } cases[] = {{"1", true, true, true},     {"true", true, true, false}, {"TRUE", true, true, false},
                 {"1.0", false, true, true},  {" 1", false, true, true},  {"yes", false, false, false},
                 {"2", false, false, false},  {"", false, false, false},  {"0", false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(chartFlagChecked(ChartFlagRule::A, c.stored), c.a) << c.stored;
        EXPECT_EQ(chartFlagChecked(ChartFlagRule::B, c.stored), c.b) << c.stored;
        EXPECT_EQ(chartFlagChecked(ChartFlagRule::N, c.stored), c.n) << c.stored;
    }
    set("Chart_GD_SMA1_Flag", "true");
    set("Chart_GD_SMA2_Flag", "1.0");
    set("Chart_ZIGZAG_Flag", "1.0");
    set("Chart_Show_Gitter", "1");
    set("chart_plp_flag", "1");
    chart.Load_Chart_Settings();
    // SMA1 stored as "true" is checked but SMA2 stored as "1.0" is not, so both follow rule A;
    // ZIGZAG's "1.0" is checked, so it does not.
    EXPECT_TRUE(view.menus["MENU_ADD_GD_SMA1"]);
    EXPECT_FALSE(view.menus["MENU_ADD_GD_SMA2"]);
    EXPECT_TRUE(view.menus["MENU_ADD_ZIGZAG"]);
    EXPECT_TRUE(view.menus["MENU_GRID_SHOW"]);
    // The key was stored in lower case and is still found.
    EXPECT_TRUE(view.menus["MENU_PLP_SHOW"]);
}

// The stored band name is matched without regard to letter case, "Pivot" selects the pivot points
// menu, a name that matches no row checks nothing, and at most one band menu is ever checked.
TEST_F(ChartSettingsTest, OneBandAtMostByItsStoredName) {
    struct Case {
        const char* stored;
        const char* menu;  // "" = none
    } cases[] = {{"keltner", "MENU_ADD_KELTNER"},
                 {"AVERAGE TRUE RANGE (ATR)", "MENU_ADD_ATR"},
                 {"Pivot", "MENU_ADD_PIVOT_PUNKTE"},
                 {"Pivot-Punkte", ""},
                 {"", ""}};
    for (const Case& c : cases) {
        set("Chart_Bänder_Name", c.stored);
        // Cleared before each load so a check left by the previous case cannot count for this one;
        // reading an unset key through operator[] yields false.
        view.menus.clear();
        chart.Load_Chart_Settings();
        QStringList bands;
        for (const ChartBandRow& row : ChartSettings::Band_Rows())
            if (view.menus[row.menu]) bands << row.menu;
        EXPECT_EQ(bands, QString(c.menu).isEmpty() ? QStringList() : QStringList{c.menu}) << c.stored;
    }
}

// Values below 1, blank values and non-integers such as "0.4" become factor 1 with the day menu; 5
// and 10 have their own menus, and any other factor such as 7 checks the ALL menu; exactly one
// menu is checked each time.
TEST_F(ChartSettingsTest, CompressionIsAtLeastOneWithItsMenu) {
    struct Case {
        const char* stored;
        int factor;
        const char* menu;
    } cases[] = {{"0", 1, "MENU_CHART_STAUCHUNG_DAY"},   {"-3", 1, "MENU_CHART_STAUCHUNG_DAY"},
                 {" ", 1, "MENU_CHART_STAUCHUNG_DAY"},   {"", 1, "MENU_CHART_STAUCHUNG_DAY"},
                 {"5", 5, "MENU_CHART_STAUCHUNG_WEEK"},  {"10", 10, "MENU_CHART_STAUCHUNG_2WEEKS"},
                 {"7", 7, "MENU_CHART_STAUCHUNG_ALL"},   {"0.4", 1, "MENU_CHART_STAUCHUNG_DAY"}};
    for (const Case& c : cases) {
        set("Chart_Stauchungs_Faktor", c.stored);
        view.menus.clear();
        chart.Load_Chart_Settings();
        EXPECT_EQ(compression, c.factor) << c.stored;
        QStringList menus;
        for (const ChartCompressionRow& row : ChartSettings::Compression_Rows())
            if (view.menus[row.menu]) menus << row.menu;
        EXPECT_EQ(menus, QStringList{c.menu}) << c.stored;
    }
}

// Types 1 to 5 are kept as stored; anything else, such as "9" or an empty value, falls back to 1
// with the line menu.
TEST_F(ChartSettingsTest, ChartTypeOneToFiveElseLines) {
    struct Case {
        const char* stored;
        int type;
        const char* menu;
    } cases[] = {{"4", 4, "MENU_CHART_TYP_HOCHTIEF_BAND"}, {"9", 1, "MENU_CHART_TYP_LINIEN"},
                 {"", 1, "MENU_CHART_TYP_LINIEN"},         {"5", 5, "MENU_CHART_TYP_FLÄCHE_ROT_GRÜN"},
                 {"3", 3, "MENU_CHART_TYP_FLÄCHE"}};
    for (const Case& c : cases) {
        set("Chart_FAV_Typ", c.stored);
        view.menus.clear();
        chart.Load_Chart_Settings();
        EXPECT_EQ(chart.Chart_Type, c.type) << c.stored;
        QStringList menus;
        for (const ChartTypeRow& row : ChartSettings::Chart_Type_Rows())
            if (view.menus[QString::fromUtf8(row.menu)]) menus << QString::fromUtf8(row.menu);
        EXPECT_EQ(menus, QStringList{QString::fromUtf8(c.menu)}) << c.stored;
    }
}

TEST_F(ChartSettingsTest, StoredValuesReachTheWindows) {
    set("Chart_FAV_Indikator", "MACD");
    set("Chart_Add_Stock_Flag", "1");
    set("Chart_Add_Stock_Name", "MSFT");
    set("Chart_Indikator_Show_Trigger", "1");
    set("Chart_Farbe_Füllfläche", "16777215");
    set("Chart_Farbe_Ungerade_Monate", "255");
    set("Chart_FormSize_Y", "8000");
    set("Chart_FormSize_TOP", "100");
    chart.Load_Chart_Settings();
    EXPECT_EQ(view.favourite, "MACD");
    EXPECT_EQ(view.addValue, 1);
    EXPECT_EQ(view.addSymbol, "MSFT");
    EXPECT_EQ(view.trigger, 1);
    EXPECT_EQ(chart.Fill_Area_Color, 16777215.0);
    EXPECT_EQ(chart.Odd_Month_Color, 255.0);
    EXPECT_EQ(view.rects.chartHeight, 8000);
    // No indicator top is stored, so the indicator window is placed right below the chart: 100 +
    // 8000.
    EXPECT_EQ(view.rects.indicatorTop, 100 + 8000);
    set("Chart_FAV_Indikator", "   ");
    chart.Load_Chart_Settings();
    // A blank favourite shows RSI in the view, while the member keeps the raw stored text.
    EXPECT_EQ(view.favourite, "RSI");
    EXPECT_EQ(chart.Fav_Indicator_Name, "   ");
}

// The stored path is trimmed before it is checked and shown; a missing file gives one message box,
// built from the header and the first text line, then CRLF and the path, and the load goes on
// reading the keys after it.
TEST_F(ChartSettingsTest, MissingBackgroundPictureIsReportedAndLoadingGoesOn) {
    texts.Msg_Background_Picture_Not_Available_Header = "Bild";
    texts.Msg_Background_Picture_Not_Available_Text_01 = "Fehlt:";
    set("Chart_Hintergrundbild", "  /nowhere/bild.bmp ");
    set("Chart_FAV_Typ", "2");
    chart.Load_Chart_Settings();
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Bild");
    EXPECT_EQ(services.boxes->boxes[0].prompt, "Fehlt:\r\n/nowhere/bild.bmp");
    EXPECT_EQ(services.boxes->boxes[0].style, 64);
    // The view is left without a picture when the file does not exist.
    EXPECT_EQ(view.picture, "");
    EXPECT_EQ(chart.Chart_Type, 2);

    // Once the file exists, the same key puts its path into the view unchanged.
    folder.writeFile("bilder/hintergrund.bmp", "BM");
    set("Chart_Hintergrundbild", folder.programPath() + "/bilder/hintergrund.bmp");
    chart.Load_Chart_Settings();
    EXPECT_EQ(view.picture, folder.programPath() + "/bilder/hintergrund.bmp");
}

// Each saver writes what the loader later reads back: the flag as "1", the favourite trimmed of
// spaces, the band by name and factor 4, which lands on the ALL menu.
TEST_F(ChartSettingsTest, SaversWriteWhatTheLoaderReadsBack) {
    chart.Save_Chart_Flag("Chart_KAMA_Flag", true);
    chart.Save_Band_Name("STARC");
    chart.Save_Compression_Factor(4);
    ChartWindowRects rects;
    rects.chartLeft = 15;
    rects.chartWidth = 9000;
    rects.indicatorTop = 300;
    chart.Save_Chart_Quit_Settings(" TSI ", 3, 1, rects);
    EXPECT_EQ(settings.Setting("CHART", "Chart_KAMA_Flag"), "1");
    EXPECT_EQ(settings.Setting("CHART", "Chart_FAV_Indikator"), "TSI");
    chart.Load_Chart_Settings();
    EXPECT_TRUE(view.menus["MENU_ADD_KAMA"]);
    EXPECT_TRUE(view.menus["MENU_ADD_STARC"]);
    EXPECT_TRUE(view.menus["MENU_CHART_STAUCHUNG_ALL"]);
    EXPECT_EQ(compression, 4);
    EXPECT_EQ(chart.Chart_Type, 3);
    EXPECT_EQ(view.trigger, 1);
    EXPECT_EQ(view.rects.chartLeft, 15);
    // The indicator width was never set in the saved rectangles, yet it comes back as the chart's
    // saved width of 9000.
    EXPECT_EQ(view.rects.indicatorWidth, 9000);
    EXPECT_EQ(view.rects.indicatorTop, 300);
}

namespace {
// The two windows' rectangles as one list, so a difference shows every value.
QList<int> rectValues(const ChartWindowRects& r) {
    // One list in a fixed order, so a failure prints all eight values of both windows side by
    // side.
    return {r.chartLeft,     r.chartTop,     r.chartWidth,     r.chartHeight,
            r.indicatorLeft, r.indicatorTop, r.indicatorWidth, r.indicatorHeight};
}
}  // namespace

// Settings files of a few lines as a user or a broken earlier run left them, on the
// offscreen platform's screen of 800 x 600 pixels (12000 x 9000 twips).
TEST(ChartWindowPlaces, StoredPlacesAreBoundedToTheScreen) {
    struct Case {
        const char* what;
        const char* file;  // the CHART section's lines
        ChartWindowRects expected;
    } cases[] = {
        // The designed places; the two windows do not fit below the chart's top, so both
        // heights shrink alike (7300 : 3525) and the indicator window stays below the chart.
        {"nothing stored: the designed places, both windows lower alike", "",
         {4575, 2025, 12000, 4703, 4575, 6728, 12000, 2272}},
        {"a width at the int range", "Chart_FormSize_X=2147483647\n",
         {4575, 2025, 12000, 4703, 4575, 6728, 12000, 2272}},
        {"a height and top near the int range (their sum overflowed)",
         "Chart_FormSize_Y=2147483000\nChart_FormSize_TOP=2000000000\n",
         {4575, 0, 12000, 6467, 4575, 6467, 12000, 2533}},
        {"the indicator window far away", "Chart_FormSize_INDI_TOP=-2147483648\nChart_FormSize_INDI_Y=99999999999\n",
         {4575, 2025, 12000, 7300, 4575, 0, 12000, 9000}},
        {"unreadable and negative sizes: the designed ones",
         "Chart_FormSize_X=abc\nChart_FormSize_Y=-7300\nChart_FormSize_INDI_Y=nan\n",
         {4575, 2025, 12000, 4703, 4575, 6728, 12000, 2272}},
        {"sizes too small to be a window", "Chart_FormSize_X=0\nChart_FormSize_Y=1\nChart_FormSize_INDI_Y=1499\n",
         {4575, 2025, 12000, 4703, 4575, 6728, 12000, 2272}},
        {"a place on the screen stays as stored",
         "Chart_FormSize_LEFT=0\nChart_FormSize_TOP=15\nChart_FormSize_X=9000\nChart_FormSize_Y=5000\n"
         "Chart_FormSize_INDI_TOP=5100\nChart_FormSize_INDI_Y=3000\n",
         {0, 15, 9000, 5000, 0, 5100, 9000, 3000}},
        {"far off to the left and above", "Chart_FormSize_LEFT=-99999999\nChart_FormSize_TOP=-5000\n",
         {0, 0, 12000, 6069, 0, 6069, 12000, 2931}},
    };
    // Every case gets its own folder and settings file, so no value leaks from one case into the
    // next.
    for (const Case& c : cases) {
        testsupport::FileParts parts;
        const QString settingsFile = parts.folder.configPath() + "/KORVALIN-VESKA.conf";
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The raw lines are written under a [CHART] header, so the store reads exactly what the
        // case lists, unreadable values included.
        file.write(QByteArray("[CHART]\n") + c.file);
        file.close();
        platform::SettingsStore store(settingsFile);
        ProgramSettings settings(store, parts.files);
        testsupport::TestServices services = testsupport::makeTestServices();
        platform::MessageBoxService msg(*services.boxes);
        LanguageTexts texts(parts.files, msg);
        int compression = 0;
        ChartSettings chart(settings, parts.files, texts, msg, compression);
        RecordingChartView view;
        chart.setView(&view);
        // Fixes the available screen at 800 x 600 pixels. With nothing stored, 9000 - 2025 = 6975
        // twips remain below the chart top for 7300 + 3525; 7300 * 6975 / 10825 rounds down to
        // 4703, the indicator gets the remaining 2272, and its top is 2025 + 4703 = 6728. When the
        // chart height is first bounded to 9000, the same sharing of 9000 twips in the ratio 9000
        // : 3525 gives 6467 and 2533.
        chart.Available_Screen_Step = [] { return QRect(0, 0, 800, 600); };
        chart.Load_Chart_Settings();
        EXPECT_EQ(rectValues(view.rects), rectValues(c.expected)) << c.what;
    }
}

// The two windows with their frames (title bar and borders, here 2 x 25 pixels down and 2
// across), as a window manager draws them: the indicator window directly below the chart
// window's frame, and where the two do not fit below the chart's top, both heights shrink
// in the designed proportion instead of one window covering the other.
TEST(ChartWindowPlaces, TheIndicatorWindowBelowTheChartShrinksWithItInsteadOfCoveringIt) {
    // The frame in twips at 15 per pixel: 30 across and 375 down.
    const QSize frame(2 * 15, 25 * 15);
    // Turns a screen size in pixels into the twips rectangle the window placement works in.
    const auto pixels = [](int width, int height) { return platform::screenTwips(QRect(0, 0, width, height)); };
    ChartWindowRects designed;
    // An indicator top right below the chart's frame or right below its inside both count as
    // stacked and are placed again; any other stored top counts as the user's own place and is
    // kept.
    ChartWindowRects stacked = designed;  // as the quit stored them: below the chart's frame
    stacked.indicatorTop = designed.chartTop + designed.chartHeight + frame.height();
    ChartWindowRects olderStack = designed;  // as an earlier start stored them: below the inside
    olderStack.indicatorTop = designed.chartTop + designed.chartHeight;
    ChartWindowRects apart = designed;  // the user put the indicator window elsewhere
    apart.indicatorTop = 300;
    struct Case {
        const char* what;
        ChartWindowRects stored;
        bool topStored;
        QRect area;
        ChartWindowRects expected;
    } cases[] = {
        {"a large screen holds the design", designed, false, pixels(1920, 1200),
         {4575, 2025, 12000, 7300, 4575, 9700, 12000, 3525}},
        {"a laptop's screen: both lower alike", designed, false, pixels(1366, 768),
         {4575, 2025, 12000, 5897, 4575, 8297, 12000, 2848}},
        {"stored below the chart's frame", stacked, true, pixels(1366, 768),
         {4575, 2025, 12000, 5897, 4575, 8297, 12000, 2848}},
        {"stored below the chart's inside", olderStack, true, pixels(1366, 768),
         {4575, 2025, 12000, 5897, 4575, 8297, 12000, 2848}},
        {"put elsewhere by the user: kept", apart, true, pixels(1366, 768),
         {4575, 2025, 12000, 7300, 4575, 300, 12000, 3525}},
    };
    for (const Case& c : cases) {
        // Placement works on the stored rectangles alone, told whether a top was stored at all,
        // the screen area and the frame size, so it runs without a settings file.
        const ChartWindowRects r = ChartSettings::Bound_Window_Rects(c.stored, c.topStored, c.area, frame);
        EXPECT_EQ(rectValues(r), rectValues(c.expected)) << c.what;
        // Neither frame covers the other, and both lie on the screen.
        if (c.topStored && c.stored.indicatorTop == 300) continue;
        EXPECT_GE(r.indicatorTop, r.chartTop + r.chartHeight + frame.height()) << c.what;
        // QRect::bottom() is top + height - 1, so bottom() + 1 is the first twip below the area.
        EXPECT_LE(r.indicatorTop + r.indicatorHeight + frame.height(), c.area.bottom() + 1) << c.what;
    }
}
