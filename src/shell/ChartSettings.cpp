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

bool chartFlagChecked(ChartFlagRule rule, const QString& stored) {
    const bool isTrue = stored.toUpper() == QStringLiteral("TRUE");
    switch (rule) {
    case ChartFlagRule::A: return stored == QStringLiteral("1") || isTrue;
    case ChartFlagRule::B: return isTrue || lenientNumberOf(stored) == 1.0;
    case ChartFlagRule::N: return lenientNumberOf(stored) == 1.0;
    }
    return false;
}

const std::vector<ChartFlagRow>& ChartSettings::Flag_Rows() {
    using R = ChartFlagRule;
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

const std::vector<ChartCompressionRow>& ChartSettings::Compression_Rows() {
    static const std::vector<ChartCompressionRow> rows = {
        {"MENU_CHART_STAUCHUNG_DAY", 1},
        {"MENU_CHART_STAUCHUNG_WEEK", 5},
        {"MENU_CHART_STAUCHUNG_2WEEKS", 10},
        {"MENU_CHART_STAUCHUNG_ALL", 0},
    };
    return rows;
}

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
    return settings_.Setting(QString::fromLatin1(kSection), QString::fromUtf8(key));
}

int ChartSettings::twipsSetting(const char* key, int fallback) {
    const QString stored = read(key);
    return stored.isEmpty() ? fallback : wholeNumberOf(stored);
}

int ChartSettings::sizeSetting(const char* key, int fallback) {
    const int size = twipsSetting(key, fallback);
    return size >= platform::kMinWindowSizeTwips ? size : fallback;
}

ChartWindowRects ChartSettings::boundedWindowRects() {
    const QRect area = platform::screenTwips(Available_Screen_Step());
    const ChartWindowRects designed;
    const platform::TwipsRect chart = platform::boundToScreen(
        {twipsSetting("Chart_FormSize_LEFT", designed.chartLeft), twipsSetting("Chart_FormSize_TOP", designed.chartTop),
         sizeSetting("Chart_FormSize_X", designed.chartWidth), sizeSetting("Chart_FormSize_Y", designed.chartHeight)},
        area);
    // The indicator window shares the chart window's left edge and width; without a stored
    // top it lies directly below the (bounded) chart window.
    const platform::TwipsRect indicator = platform::boundToScreen(
        {chart.left, twipsSetting("Chart_FormSize_INDI_TOP", chart.top + chart.height), chart.width,
         sizeSetting("Chart_FormSize_INDI_Y", designed.indicatorHeight)},
        area);
    ChartWindowRects rects;
    rects.chartLeft = chart.left;
    rects.chartTop = chart.top;
    rects.chartWidth = chart.width;
    rects.chartHeight = chart.height;
    rects.indicatorLeft = indicator.left;
    rects.indicatorTop = indicator.top;
    rects.indicatorWidth = indicator.width;
    rects.indicatorHeight = indicator.height;
    return rects;
}

QString ChartSettings::Compression_Menu_For(int factor) {
    for (const ChartCompressionRow& row : Compression_Rows())
        if (row.factor == factor) return QString::fromLatin1(row.menu);
    return QStringLiteral("MENU_CHART_STAUCHUNG_ALL");
}

QString ChartSettings::Band_Menu_For(const QString& storedName) {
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
    for (std::size_t i = 0; i < 16; ++i) loadFlag(flags[i]);

    // 3. The comparison share.
    const int addFlag = wholeNumberOf(read("Chart_Add_Stock_Flag"));
    view_->Set_Add_Stock(addFlag, read("Chart_Add_Stock_Name"));

    for (std::size_t i = 16; i < 18; ++i) loadFlag(flags[i]);

    // 5. The band: at most one entry checked.
    const QString bandMenu = Band_Menu_For(read("Chart_Bänder_Name"));
    for (const ChartBandRow& row : Band_Rows()) {
        const QString menu = QString::fromLatin1(row.menu);
        view_->Set_Menu_Checked(menu, menu == bandMenu);
    }

    for (std::size_t i = 18; i < flags.size(); ++i) loadFlag(flags[i]);

    // 7. Compression: at least 1.
    const QString storedFactor = read("Chart_Stauchungs_Faktor");
    const double factor = lenientNumberOf(storedFactor);
    if (storedFactor.isEmpty() || storedFactor == QStringLiteral(" ") || factor < 1.0)
        compressionFactor_ = 1;
    else
        compressionFactor_ = static_cast<int>(std::min<long long>(platform::roundHalfEven(factor), 32767));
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
    view_->Set_Window_Rects(boundedWindowRects());
}

bool ChartSettings::Save_Chart_Flag(const QString& key, bool checked) {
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
    return batch.finish() && ok;
}
