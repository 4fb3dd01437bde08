// The overlays in the share display: every overlay entry of the chart menu draws when it is
// checked, computed with the user parameters right before its drawing; the VELTRAKE band
// is not drawn; the main window's hidden PL-dot button shades the chart; the levels table
// beside the chart shows the newest day of the pivot, Donchian and Bollinger bands. With
// KV_OVERLAY_PICTURES set to a folder, pictures of the chart window with a real share and
// its overlays are written there to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "charts/ChartBench.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/OverlayWiring.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/NumberText.h"
#include "support/TestSupport.h"

namespace {

struct OverlayWiringTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    std::unique_ptr<ChartBench> app;

    OverlayWiringTest() {
        copyPriceFile(testsupport::testDataPath("DATA/Kurse/AAPL.csv"), "AAPL");
        app = std::make_unique<ChartBench>(std::move(services.services), folder.programPath(), folder.configPath());
        app->settings.Load_All_Settings();  // the indicators' default parameters
    }
    void copyPriceFile(const QString& from, const QString& symbol) {
        QFile file(from);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << from.toStdString();
        folder.writeFile("DATA/Kurse/" + symbol + ".csv", file.readAll());
    }
    FRM_CHART& chart() { return app->chart(); }
    void checkOnly(const QStringList& menus) {
        for (const OverlayRow& row : app->shareDisplay().Overlay_Table)
            chart().menuEntry(row.menu)->setChecked(menus.contains(row.menu));
    }
    QImage drawn(const QString& symbol) {
        app->shareDisplay().Show_Stock(symbol);
        return chart().Aktien_Chart->surface().image().copy();
    }
};

}  // namespace

TEST_F(OverlayWiringTest, EveryOverlayEntryDrawsItsOverlay) {
    chart().Aktien_Chart->resize(300, 160);
    checkOnly({});
    const QImage bare = drawn("AAPL");
    for (const OverlayRow& row : app->shareDisplay().Overlay_Table) {
        ASSERT_TRUE(row.Calculate_And_Draw) << row.menu.toStdString();
        checkOnly({row.menu});
        EXPECT_NE(drawn("AAPL"), bare) << row.menu.toStdString();
    }
    checkOnly({});
    EXPECT_EQ(drawn("AAPL"), bare);
}

TEST_F(OverlayWiringTest, EachOverlayIsComputedWithTheUserParametersRightBeforeItsDrawing) {
    // SMA 1 and Bollinger share GD_SMA_Series: drawn together, the average keeps the slot's
    // period. Wherever the band leaves the chart as it was, the picture of both is the
    // picture of the average alone.
    chart().Aktien_Chart->resize(300, 160);
    app->chartSettings.Fill_Area_Color = 128 + 256 * 128 + 65536 * 128;  // lines and tints show
    app->engine.GD1_Period_User = 200;
    checkOnly({});
    const QImage bare = drawn("AAPL");
    checkOnly({"MENU_ADD_BOLLINGER"});
    const QImage band = drawn("AAPL");
    checkOnly({"MENU_ADD_GD_SMA1"});
    const QImage sma = drawn("AAPL");
    checkOnly({"MENU_ADD_GD_SMA1", "MENU_ADD_BOLLINGER"});
    const QImage both = drawn("AAPL");
    int compared = 0, averagePixels = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (band.pixel(x, y) == bare.pixel(x, y)) {
                ++compared;
                averagePixels += sma.pixel(x, y) == qRgb(255, 255, 0);
                ASSERT_EQ(both.pixel(x, y), sma.pixel(x, y)) << x << "," << y;
            }
    EXPECT_GT(averagePixels, 100);
    EXPECT_GT(compared, bare.width() * bare.height() / 3);
    // Another period draws another line.
    app->engine.GD1_Period_User = 50;
    checkOnly({"MENU_ADD_GD_SMA1"});
    EXPECT_NE(drawn("AAPL"), sma);
}

TEST_F(OverlayWiringTest, TheLevelsTableShowsEveryColumnWithoutABandSwitchedOn) {
    chart().Aktien_Chart->resize(300, 160);
    checkOnly({});
    app->shareDisplay().Show_Stock("AAPL");
    // The Bollinger calculation comes last and leaves the pivot levels as they were.
    const IndicatorEngine& e = app->engine;
    const auto text = [](float value, const char* suffix = "") {
        return QString::fromStdString(platform::formatPatternSingle(value, "##0.00")) + suffix;
    };
    EXPECT_GT(e.Pivot_R2_Series[1], e.Pivot_S2_Series[1]);
    EXPECT_EQ(chart().Label_R2->text(), text(e.Pivot_R2_Series[1]));
    EXPECT_EQ(chart().Label_R1->text(), text(e.Pivot_R1_Series[1]));
    EXPECT_EQ(chart().Label_S1->text(), text(e.Pivot_S1_Series[1]));
    EXPECT_EQ(chart().Label_S2->text(), text(e.Pivot_S2_Series[1]));
    EXPECT_EQ(chart().Label_PIVOT_STAND->text(), text(e.Pivot_Position_Series[1], "%"));
    EXPECT_EQ(chart().Label_PIVOT_Volatility->text(), text(e.Pivot_Range2_Pct_Series[1], "%"));
    EXPECT_EQ(chart().Label_DON_OBEN->text(), text(e.Donchian_Upper_Series[1]));
    EXPECT_EQ(chart().Label_BOL_1S_M->text(), text(e.Bollinger_Upper_Series[1] - e.Bollinger_SD_Series[1]));
}

TEST_F(OverlayWiringTest, TheVeltrakeBandStaysHiddenAndUndrawn) {
    EXPECT_TRUE(chart().CMD_VELTRAKE_BAND->isHidden());
    EXPECT_FALSE(chart().commands.Draw_VELTRAKE_Band);
}

TEST_F(OverlayWiringTest, ThePLDotShadingShadesEveryPixelGreenRedOrBlack) {
    chart().Aktien_Chart->resize(300, 160);
    app->chartSettings.Fill_Area_Color = 0xFFFFFF;
    const QImage before = drawn("AAPL");
    PLDot_Shading_Click(app->modules(), *app);
    const QImage shaded = chart().Aktien_Chart->surface().image();
    int green = 0, red = 0;
    for (int y = 0; y < shaded.height(); ++y)
        for (int x = 0; x < shaded.width(); ++x) {
            const QRgb p = shaded.pixel(x, y);
            ASSERT_EQ(qBlue(p), 0) << x << "," << y;
            ASSERT_TRUE(qRed(p) == 0 || qGreen(p) == 0) << x << "," << y;
            green += qGreen(p) == 255;
            red += qRed(p) == 255;
        }
    EXPECT_GT(green, 0);
    EXPECT_GT(red, 0);
    EXPECT_NE(shaded, before);
}

TEST_F(OverlayWiringTest, AShareWhoseClosesAreAllEqualDrawsItsLineOverlaysAndVolumesInTheMiddle) {
    // 400 weekdays, every price 50 and every volume 1000: the price scale and the volume
    // columns have a range of 0.
    QByteArray text;
    QDate day(2019, 1, 1);
    for (int n = 0; n < 400; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5) continue;
        text += day.toString("yyyy/MM/dd").toLatin1() + ",50,50,50,50,1000\r\n";
        ++n;
    }
    folder.writeFile("DATA/Kurse/FLAT.csv", text);
    chart().Aktien_Chart->resize(300, 160);
    chart().Chart_Volume->resize(300, 60);
    checkOnly({});
    const QImage bare = drawn("FLAT");
    ASSERT_EQ(app->prices.Stock_Loaded_Flag, 1);
    ASSERT_EQ(app->priceStatistics.Close_Range, 0.0f);
    // The close line runs through the middle row, from the newest day to the oldest shown.
    for (int x = 0; x < 300; ++x) ASSERT_EQ(bare.pixel(x, 80), QColor(0, 0, 192).rgb()) << x;
    // An overlay on the closes shows too.
    checkOnly({"MENU_ADD_GD_SMA1"});
    EXPECT_NE(drawn("FLAT"), bare);
    // Every volume the same: the columns reach half-way up the pane, over the average band.
    const charts::PixelSurface& volume = chart().Chart_Volume->surface();
    const charts::Colour band = charts::RGB(255, 255, 128);
    for (int x = 0; x < 300; ++x) {
        EXPECT_EQ(volume.pixel(x, 29), band) << x;
        EXPECT_NE(volume.pixel(x, 30), band) << x;
        EXPECT_NE(volume.pixel(x, 59), band) << x;
    }
}

TEST_F(OverlayWiringTest, PicturesOfARealShareWithItsOverlays) {
    const QString out = qEnvironmentVariable("KV_OVERLAY_PICTURES");
    if (out.isEmpty()) GTEST_SKIP() << "set KV_OVERLAY_PICTURES to a folder to get the pictures";
    QDir().mkpath(out);
    copyPriceFile(testsupport::shippedDataPath() + "/DATA/Kurse/NVDA.csv", "NVDA");
    app->currentShare = "NVDA";
    const QStringList bands = {"MENU_ADD_BOLLINGER", "MENU_ADD_DONCHIAN", "MENU_ADD_ENVELOPES",
                               "MENU_ADD_KELTNER",   "MENU_ADD_KIRSHENBAUM", "MENU_ADD_STARC",
                               "MENU_ADD_PIVOT_PUNKTE", "MENU_ADD_ATR"};
    struct Picture {
        QString name;
        QStringList menus;
        int area, envelopes;
        double background;  // the chart's background colour number
    };
    // Black (a fresh installation) and a grey on which the bands' black lines show; the
    // area tint keeps green or red of the background, so it shows on white.
    const double black = 0, grey = 110 * (1 + 256 + 65536), white = 0xFFFFFF;
    std::vector<Picture> pictures;
    for (const QString& band : bands) {
        pictures.push_back({band.mid(9).toLower(), {band}, 0, 0, black});
        pictures.push_back({band.mid(9).toLower() + "_grey", {band}, 0, 0, grey});
    }
    const QStringList averages = {"MENU_ADD_GD_SMA1", "MENU_ADD_GD_WMA2", "MENU_ADD_GD_EMA3", "MENU_ADD_GD_HMA4"};
    pictures.push_back({"averages_area", averages, 1, 0, white});
    pictures.push_back({"averages_area_black", averages, 1, 0, black});
    pictures.push_back({"averages_envelopes", {"MENU_ADD_GD_SMA1", "MENU_ADD_GD_EMA4"}, 0, 1, black});
    pictures.push_back({"zigzag_hhll_vidya", {"MENU_ADD_ZIGZAG", "MENU_ADD_HH_LL", "MENU_ADD_VIDYA"}, 0, 1, grey});
    pictures.push_back({"ehlers_kama", {"MENU_ADD_EHLERS", "MENU_ADD_KAMA"}, 0, 0, black});
    chart().resize(1175, 700);
    chart().show();
    for (const Picture& p : pictures) {
        app->chartSettings.Fill_Area_Color = p.background;
        app->engine.GD_Area_Flag = static_cast<std::int16_t>(p.area);
        app->engine.GD_Envelopes_Flag = static_cast<std::int16_t>(p.envelopes);
        checkOnly(p.menus);
        app->shareDisplay().Show_Stock("NVDA");
        EXPECT_TRUE(chart().grab().save(out + "/overlay_" + p.name + ".png")) << p.name.toStdString();
    }
}
