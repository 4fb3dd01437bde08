/*
 * Reads and writes the program settings' CHART section for the chart and indicator windows. Static
 * row tables tie menu entry names to stored keys, band names, compression factors and chart types.
 * Load_Chart_Settings walks these tables, converts each stored text and passes the result to the
 * view as check marks and values. It keeps only the colours, the picture path, the favourite
 * indicator, the chart type and the referenced compression factor. Window places are read in
 * twips, bounded to the available screen by the pure static Bound_Window_Rects, and then given to
 * the view. The savers write single keys for the menu handlers and a batch for the quit sequence.
 */
#include "shell/ChartSettings.h"

#include <algorithm>
#include <optional>

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/WindowGeometry.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "shell/StartAndQuit.h"

using platform::lenientNumberOf;
using platform::wholeNumberOf;

const char* const ChartSettings::kSection = "CHART";

// Rule A compares the text exactly, so "1.0" or " 1" stay unchecked under A, while B and N accept
// them through the lenient number. "TRUE" counts in any letter case for A and B.
bool chartFlagChecked(ChartFlagRule rule, const QString& stored) {
    const bool isTrue = stored.toUpper() == QStringLiteral("TRUE");
    switch (rule) {
    case ChartFlagRule::A: return stored == QStringLiteral("1") || isTrue;
    case ChartFlagRule::B: return isTrue || lenientNumberOf(stored) == 1.0;
    case ChartFlagRule::N: return lenientNumberOf(stored) == 1.0;
    }
    // This is reached only for a value outside the three rules, and such a value reads as
    // unchecked.
    return false;
}

const std::vector<ChartFlagRow>& ChartSettings::Flag_Rows() {
    using R = ChartFlagRule;
    // Load_Chart_Settings addresses these rows by index: 0..15 are the sixteen averages, 16..17
    // the grid and zigzag, and 18 onward the rest. Inserting a row moves it into another load
    // step.
    static const std::vector<ChartFlagRow> rows = {
        {"MENU_ADD_GD_SMA1", "Chart_GD_SMA1_Flag", R::A}, {"MENU_ADD_GD_SMA2", "Chart_GD_SMA2_Flag", R::A},
        {"MENU_ADD_GD_SMA3", "Chart_GD_SMA3_Flag", R::A}, {"MENU_ADD_GD_SMA4", "Chart_GD_SMA4_Flag", R::A},
        {"MENU_ADD_GD_EMA1", "Chart_GD_EMA1_Flag", R::A}, {"MENU_ADD_GD_EMA2", "Chart_GD_EMA2_Flag", R::A},
        {"MENU_ADD_GD_EMA3", "Chart_GD_EMA3_Flag", R::A}, {"MENU_ADD_GD_EMA4", "Chart_GD_EMA4_Flag", R::A},
        {"MENU_ADD_GD_WMA1", "Chart_GD_WMA1_Flag", R::A}, {"MENU_ADD_GD_WMA2", "Chart_GD_WMA2_Flag", R::A},
        {"MENU_ADD_GD_WMA3", "Chart_GD_WMA3_Flag", R::A}, {"MENU_ADD_GD_WMA4", "Chart_GD_WMA4_Flag", R::A},
        {"MENU_ADD_GD_HMA1", "Chart_GD_HMA1_Flag", R::A}, {"MENU_ADD_GD_HMA2", "Chart_GD_HMA2_Flag", R::A},
        {"MENU_ADD_GD_HMA3", "Chart_GD_HMA3_Flag", R::A}, {"MENU_ADD_GD_HMA4", "Chart_GD_HMA4_Flag", R::A},
        {"MENU_GRID_SHOW", "Chart_Show_Gitter", R::N},     {"MENU_ADD_ZIGZAG", "Chart_ZIGZAG_Flag", R::B},
        {"MENU_ADD_EHLERS", "Chart_Ehlers_Flag", R::A},    {"MENU_ADD_KAMA", "Chart_KAMA_Flag", R::A},
        {"MENU_ADD_VIDYA", "Chart_VIDYA_Flag", R::A},      {"MENU_ADD_HH_LL", "Chart_HHLL_Flag", R::A},
        {"MENU_PLP_SHOW", "Chart_PLP_Flag", R::A},
    };
    return rows;
}

const std::vector<ChartBandRow>& ChartSettings::Band_Rows() {
    static const std::vector<ChartBandRow> rows = {
        {"MENU_ADD_ATR", "AVERAGE TRUE RANGE (ATR)"}, {"MENU_ADD_BOLLINGER", "BOLLINGER"},
        {"MENU_ADD_DONCHIAN", "DONCHIAN"},            {"MENU_ADD_ENVELOPES", "ENVELOPES"},
        {"MENU_ADD_KELTNER", "KELTNER"},              {"MENU_ADD_KIRSHENBAUM", "KIRSHENBAUM"},
        {"MENU_ADD_STARC", "STARC"},                  {"MENU_ADD_PIVOT_PUNKTE", "PIVOT"},
    };
    return rows;
}

// Factor 0 marks the automatic entry. Compression_Menu_For also falls back to that entry for
// factors with no row.
const std::vector<ChartCompressionRow>& ChartSettings::Compression_Rows() {
    static const std::vector<ChartCompressionRow> rows = {
        {"MENU_CHART_STAUCHUNG_DAY", 1},
        {"MENU_CHART_STAUCHUNG_WEEK", 5},
        {"MENU_CHART_STAUCHUNG_2WEEKS", 10},
        {"MENU_CHART_STAUCHUNG_ALL", 0},
    };
    return rows;
}

// Types 1..5 are the range Load_Chart_Settings accepts; any other stored type becomes 1.
const std::vector<ChartTypeRow>& ChartSettings::Chart_Type_Rows() {
    static const std::vector<ChartTypeRow> rows = {
        {"MENU_CHART_TYP_LINIEN", 1},
        {"MENU_CHART_TYP_BAR", 2},
        {"MENU_CHART_TYP_FLÄCHE", 3},
        {"MENU_CHART_TYP_HOCHTIEF_BAND", 4},
        {"MENU_CHART_TYP_FLÄCHE_ROT_GRÜN", 5},
    };
    return rows;
}

ChartSettings::ChartSettings(ProgramSettings& settings, const FileServices& files, const LanguageTexts& texts,
                             platform::MessageBoxService& msg, int& compressionFactor)
    : settings_(settings), files_(files), texts_(texts), msg_(msg), compressionFactor_(compressionFactor) {}

QString ChartSettings::read(const char* key) {
    // Keys such as Chart_Farbe_Füllfläche contain non-ASCII letters, so they are read as UTF-8.
    return settings_.Setting(QString::fromLatin1(kSection), QString::fromUtf8(key));
}

int ChartSettings::twipsSetting(const char* key, int fallback) {
    const QString stored = read(key);
    // Only an empty value takes the fallback. Any other text goes through wholeNumberOf as it
    // stands.
    return stored.isEmpty() ? fallback : wholeNumberOf(stored);
}

int ChartSettings::sizeSetting(const char* key, int fallback) {
    const int size = twipsSetting(key, fallback);
    // Sizes below platform::kMinWindowSizeTwips, including zero and negative values, take the
    // designed size.
    return size >= platform::kMinWindowSizeTwips ? size : fallback;
}

ChartWindowRects ChartSettings::boundedWindowRects() {
    // Holds the struct's defaults, used as the fallbacks: chart at 4575/2025, 12000 x 7300, and an
    // indicator height of 3525.
    const ChartWindowRects designed;
    ChartWindowRects stored;
    stored.chartLeft = twipsSetting("Chart_FormSize_LEFT", designed.chartLeft);
    stored.chartTop = twipsSetting("Chart_FormSize_TOP", designed.chartTop);
    stored.chartWidth = sizeSetting("Chart_FormSize_X", designed.chartWidth);
    stored.chartHeight = sizeSetting("Chart_FormSize_Y", designed.chartHeight);
    // This is checked separately because twipsSetting returns 0 both for a missing key and for a
    // stored 0.
    const bool indicatorTopStored = !read("Chart_FormSize_INDI_TOP").isEmpty();
    stored.indicatorTop = twipsSetting("Chart_FormSize_INDI_TOP", 0);
    stored.indicatorHeight = sizeSetting("Chart_FormSize_INDI_Y", designed.indicatorHeight);
    // expandedTo clamps a negative frame part to zero before the pixels are turned into twips.
    const QSize frame = Frame_Extent_Step().expandedTo(QSize(0, 0));
    return Bound_Window_Rects(stored, indicatorTopStored, platform::screenTwips(Available_Screen_Step()),
                              frame * platform::kTwipsPerPixel);
}

ChartWindowRects ChartSettings::Bound_Window_Rects(const ChartWindowRects& stored, bool indicatorTopStored,
                                                   const QRect& areaTwips, const QSize& frameTwips) {
    // An empty area falls back to the screen rectangle that platform::screenTwips gives for an
    // empty QRect.
    const QRect area = areaTwips.isEmpty() ? platform::screenTwips(QRect()) : areaTwips;
    // Sizes near the int range are no sizes: they are bounded before the frame is added.
    const auto withFrame = [area](int size, int frame) {
        // The size is clamped to 1..max(area width, area height) in long long before the frame is
        // added, so the sum cannot overflow int. For example, a stored 2,000,000,000 on a 28800 x
        // 16200 area becomes 28800 plus the frame.
        return static_cast<int>(std::min<long long>(std::max(size, 1), std::max(area.width(), area.height())) + frame);
    };
    const platform::TwipsRect chartFrame = platform::boundToScreen(
        {stored.chartLeft, stored.chartTop, withFrame(stored.chartWidth, frameTwips.width()),
         withFrame(stored.chartHeight, frameTwips.height())},
        area);
    // Inside sizes are the bounded outer sizes minus the frame, and at least 1.
    const int chartWidth = std::max(chartFrame.width - frameTwips.width(), 1);
    int chartHeight = std::max(chartFrame.height - frameTwips.height(), 1);
    int indicatorHeight = stored.indicatorHeight;
    // By default the indicator window's frame starts right at the bottom of the chart window's
    // frame.
    int indicatorTop = chartFrame.top + chartHeight + frameTwips.height();
    // Directly below the chart window: at its frame's bottom, or at its inside's bottom as
    // the windows were placed before their frames were known.
    const long long storedChartBottom = static_cast<long long>(stored.chartTop) + stored.chartHeight;
    // The bottom is computed in long long so that top + height cannot overflow. For example, with
    // a top of 2025, a height of 7300 and a frame 450 high, stored tops from 9325 to 9775 count as
    // stacked.
    const bool stacked = !indicatorTopStored || (stored.indicatorTop >= storedChartBottom &&
                                                 stored.indicatorTop <= storedChartBottom + frameTwips.height());
    if (!stacked) {
        // A window placed elsewhere keeps its stored top; the boundToScreen call below still
        // brings it onto the area.
        indicatorTop = stored.indicatorTop;
    } else {
        // This is the height left for both insides below the chart's top, after both frames are
        // taken away.
        const long long room =
            static_cast<long long>(area.y()) + area.height() - chartFrame.top - 2LL * frameTwips.height();
        const long long needed = static_cast<long long>(chartHeight) + std::min<long long>(indicatorHeight, area.height());
        // Both heights shrink in the same proportion. For example, with room 10000, a chart of
        // 7300 and an indicator of 3525, needed is 10825, the chart becomes 7300 * 10000 / 10825 =
        // 6743 and the indicator 3257. When room is below 2, nothing changes.
        if (needed > room && room >= 2) {
            // chartHeight * room can exceed the int range, so the product is taken in long long.
            chartHeight = static_cast<int>(std::max(1LL, chartHeight * room / needed));
            indicatorHeight = static_cast<int>(std::max(1LL, room - chartHeight));
            indicatorTop = chartFrame.top + chartHeight + frameTwips.height();
        }
    }
    const platform::TwipsRect indicatorFrame = platform::boundToScreen(
        {chartFrame.left, indicatorTop, chartFrame.width, withFrame(indicatorHeight, frameTwips.height())}, area);
    ChartWindowRects rects;
    rects.chartLeft = chartFrame.left;
    rects.chartTop = chartFrame.top;
    rects.chartWidth = chartWidth;
    rects.chartHeight = chartHeight;
    rects.indicatorLeft = indicatorFrame.left;
    rects.indicatorTop = indicatorFrame.top;
    rects.indicatorWidth = chartWidth;
    // The indicator's inside height comes from its bounded frame, so bounding can still shorten
    // it.
    rects.indicatorHeight = std::max(indicatorFrame.height - frameTwips.height(), 1);
    return rects;
}

QString ChartSettings::Compression_Menu_For(int factor) {
    for (const ChartCompressionRow& row : Compression_Rows())
        if (row.factor == factor) return QString::fromLatin1(row.menu);
    // Any factor without a row shows the automatic entry. For example, 3 checks
    // MENU_CHART_STAUCHUNG_ALL.
    return QStringLiteral("MENU_CHART_STAUCHUNG_ALL");
}

QString ChartSettings::Band_Menu_For(const QString& storedName) {
    // The rows hold upper-case names, so "bollinger" finds MENU_ADD_BOLLINGER. An empty or unknown
    // name gives "", which matches no band entry.
    const QString upper = storedName.toUpper();
    for (const ChartBandRow& row : Band_Rows())
        if (upper == QString::fromLatin1(row.name)) return QString::fromLatin1(row.menu);
    return QString();
}

void ChartSettings::Load_Chart_Settings() {
    // 1. Colours and the background picture's path.
    Chart_Grid_Color = lenientNumberOf(read("Chart_Farbe_Gitter_Horizontal"));
    Fill_Area_Color = lenientNumberOf(read("Chart_Farbe_Füllfläche"));
    // The odd-month colour is converted as a whole; a missing or unreadable one takes the
    // settings dialog's factory grey.
    const std::optional<double> oddMonth = platform::strictNumberOf(read("Chart_Farbe_Ungerade_Monate"));
    Odd_Month_Color = oddMonth ? *oddMonth : 0x808080;
    Background_Picture_Path = read("Chart_Hintergrundbild").trimmed();

    // 2., 4., 6. The flags, in the loader's order (the table's order is that order).
    const auto& flags = Flag_Rows();
    auto loadFlag = [&](const ChartFlagRow& row) {
        view_->Set_Menu_Checked(QString::fromUtf8(row.menu), chartFlagChecked(row.rule, read(row.key)));
    };
    // Rows 0..15 are loaded here, before the comparison share, to keep the loader's order.
    for (std::size_t i = 0; i < 16; ++i) loadFlag(flags[i]);

    // 3. The comparison share.
    const int addFlag = wholeNumberOf(read("Chart_Add_Stock_Flag"));
    view_->Set_Add_Stock(addFlag, read("Chart_Add_Stock_Name"));

    for (std::size_t i = 16; i < 18; ++i) loadFlag(flags[i]);

    // 5. The band: at most one entry checked.
    const QString bandMenu = Band_Menu_For(read("Chart_Bänder_Name"));
    for (const ChartBandRow& row : Band_Rows()) {
        const QString menu = QString::fromLatin1(row.menu);
        // Every band entry is set, so an unknown name leaves all of them unchecked.
        view_->Set_Menu_Checked(menu, menu == bandMenu);
    }

    for (std::size_t i = 18; i < flags.size(); ++i) loadFlag(flags[i]);

    // 7. Compression: at least 1.
    const QString storedFactor = read("Chart_Stauchungs_Faktor");
    const double factor = lenientNumberOf(storedFactor);
    // An empty value, a single space or a value below 1 gives 1. Otherwise the value is rounded
    // half to even and capped at 32767, so "6.5" gives 6 and "7.5" gives 8.
    if (storedFactor.isEmpty() || storedFactor == QStringLiteral(" ") || factor < 1.0)
        compressionFactor_ = 1;
    else
        compressionFactor_ = static_cast<int>(std::min<long long>(platform::roundHalfEven(factor), 32767));
    // A factor of 5 checks the week entry. A factor of 7 checks the automatic entry, while
    // compressionFactor_ keeps 7.
    const QString compressionMenu = Compression_Menu_For(compressionFactor_);
    for (const ChartCompressionRow& row : Compression_Rows()) {
        const QString menu = QString::fromLatin1(row.menu);
        view_->Set_Menu_Checked(menu, menu == compressionMenu);
    }

    // 8. The favourite indicator.
    Fav_Indicator_Name = read("Chart_FAV_Indikator");
    view_->Set_Favourite_Indicator(Favourite_Indicator_Text(Fav_Indicator_Name));

    // 9. The background picture; a missing file is reported and the plain background
    // stays, as it does for a file that is not a picture.
    if (!Background_Picture_Path.isEmpty()) {
        if (files_.File_Exists(Background_Picture_Path)) {
            view_->Set_Background_Picture(Background_Picture_Path);
        } else {
            // The message text is the language file's text, a CR LF and the missing path.
            msg_.Show(texts_.Msg_Background_Picture_Not_Available_Header,
                      texts_.Msg_Background_Picture_Not_Available_Text_01 + QStringLiteral("\r\n") +
                          Background_Picture_Path,
                      platform::MsgStyleInformation);
        }
    }

    // 10. The chart type.
    const int type = wholeNumberOf(read("Chart_FAV_Typ"));
    Chart_Type = type >= 1 && type <= 5 ? type : 1;
    for (const ChartTypeRow& row : Chart_Type_Rows())
        view_->Set_Menu_Checked(QString::fromUtf8(row.menu), row.type == Chart_Type);

    // 11. The trigger box of the indicator window.
    view_->Set_Show_Trigger(wholeNumberOf(read("Chart_Indikator_Show_Trigger")));

    // 12. The windows, bounded to the screen.
    Place_Chart_Windows();
}

// This can be called again once the frame is known, which redoes the bounding with the real frame
// extent.
void ChartSettings::Place_Chart_Windows() { view_->Set_Window_Rects(boundedWindowRects()); }

bool ChartSettings::Save_Chart_Flag(const QString& key, bool checked) {
    // "1" is checked and "0" unchecked under all three flag rules, so a saved flag loads back the
    // same way.
    return settings_.Save_Setting(QString::fromLatin1(kSection), key, checked ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ChartSettings::Save_Band_Name(const QString& name) {
    return settings_.Save_Setting(QString::fromLatin1(kSection), QStringLiteral("Chart_Bänder_Name"), name);
}

bool ChartSettings::Save_Compression_Factor(int factor) {
    return settings_.Save_Setting(QString::fromLatin1(kSection), QStringLiteral("Chart_Stauchungs_Faktor"),
                                  QString::number(factor));
}

bool ChartSettings::Save_Chart_Quit_Settings(const QString& favouriteIndicator, int chartType, int showTrigger,
                                             const ChartWindowRects& rects) {
    const QString section = QString::fromLatin1(kSection);
    // The batch groups the writes that follow, and its finish result counts in the return value.
    ProgramSettings::SaveBatch batch(settings_);
    bool ok = settings_.Save_Setting(section, QStringLiteral("Chart_FAV_Indikator"), favouriteIndicator.trimmed());
    const std::pair<const char*, int> values[] = {
        {"Chart_FAV_Typ", chartType},
        {"Chart_Indikator_Show_Trigger", showTrigger},
        {"Chart_FormSize_LEFT", rects.chartLeft},
        {"Chart_FormSize_TOP", rects.chartTop},
        {"Chart_FormSize_X", rects.chartWidth},
        {"Chart_FormSize_Y", rects.chartHeight},
        {"Chart_FormSize_INDI_Y", rects.indicatorHeight},
        {"Chart_FormSize_INDI_TOP", rects.indicatorTop},
    };
    for (const auto& [key, value] : values)
        ok = settings_.Save_Setting(section, QString::fromLatin1(key), QString::number(value)) && ok;
    // The result is true only when every write and the batch's finish succeeded.
    return batch.finish() && ok;
}
