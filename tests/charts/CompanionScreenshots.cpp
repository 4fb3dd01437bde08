// Pictures of the chart's companion windows and of the chart's mouse work on a share the
// program ships, for looking at by eye: the price chart with the markers of every
// candlestick pattern, the cross-hair with date markers and trend lines, the daily values,
// the month view, the 3D view and the candlestick window. Runs only when KV_SCREENSHOT_DIR
// names a folder for the PNG files; under a window system (xvfb-run with QT_QPA_PLATFORM=xcb)
// the whole screen is saved as well.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "ScreenshotSetting.h"
#include "charts/ChartBench.h"
#include "charts/Surface3D.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "support/TestSupport.h"

namespace {

void save(QWidget& window, const QString& folder, const char* name) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"))) << name;
}

}  // namespace

TEST(CompanionScreenshots, EveryCompanionWindowAndTheChartsMouseWork) {
    const auto [out, symbol] = screenshotSetting();
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";

    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(testsupport::copyShippedFile(folder, "DATA/Kurse/" + symbol + ".csv"));
    ASSERT_TRUE(testsupport::copyShippedFile(folder, "Localization/Language_GER.txt"));
    testsupport::TestServices services = testsupport::makeTestServices(QDateTime(QDate(2021, 4, 22), QTime(9, 0)));
    ChartBench app(std::move(services.services), folder.programPath(), folder.configPath());
    app.settings.Load_All_Settings();
    app.texts.Load_Language(QStringLiteral("GER"));

    FRM_CHART& chart = app.chart();
    Frm_INDIKATOR& indikator = app.indikator();
    indikator.Combo_Indikatoren->addItem(QStringLiteral("RSI"));
    indikator.Combo_Indikatoren->setEditText(QStringLiteral("RSI"));
    app.currentShare = symbol;
    chart.move(0, 0);
    indikator.move(0, 600);
    chart.show();
    indikator.show();
    chart.resize(1175, 550);
    chart.Form_Resize();

    // Every pattern searched and marked on the chart.
    FRM_CANDLESTICK& candles = app.candlestick();
    candles.Open();
    candles.CMD_BULLS_ALL->click();
    candles.CMD_BEARS_ALL->click();
    candles.CMD_Calc->click();
    save(chart, out, "chart_all_candlestick_markers");
    candles.CMD_Top10_Reversal->click();
    save(candles, out, "candlestick_window");

    // The mouse: two date markers, two trend lines, the cross-hair over the chart.
    app.shareDisplay().Show_Stock(symbol);
    PictureBox* price = chart.Aktien_Chart;
    QTest::mouseClick(price, Qt::LeftButton, Qt::NoModifier, {250, 200});
    QTest::mouseClick(price, Qt::LeftButton, Qt::NoModifier, {750, 120});
    QTest::mousePress(price, Qt::LeftButton, Qt::NoModifier, {100, 300});
    QTest::mouseMove(price, {400, 150});
    QTest::mouseRelease(price, Qt::LeftButton, Qt::NoModifier, {400, 150});
    QTest::mousePress(price, Qt::LeftButton, Qt::NoModifier, {500, 60});
    QTest::mouseMove(price, {900, 200});
    QTest::mouseRelease(price, Qt::LeftButton, Qt::NoModifier, {900, 200});
    QMouseEvent hover(QEvent::MouseMove, QPointF(620, 180), price->mapToGlobal(QPointF(620, 180)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(price, &hover);
    save(chart, out, "chart_crosshair_markers_trendlines");
    save(indikator, out, "indicator_crosshair");

    // The companion windows.
    app.werte().Open();
    save(app.werte(), out, "daily_values");
    app.month().Open();
    save(app.month(), out, "month_view_today");
    app.month().Open_For(QStringLiteral("Mar21"));
    save(app.month(), out, "month_view_march_2021");
    app.view3D().Show_Indicator_Ridges();
    save(app.view3D(), out, "view3d_indicator_ridges");
    // A surface of results as the trading map fills it: a hill with a dip.
    charts::Surface3DGrid& grid = app.surface3D;
    grid.clear();
    for (int j = 0; j <= 100; ++j)
        for (int i = 0; i <= 100; ++i)
            grid.at(j, i) =
                static_cast<float>(90 * std::exp(-((i - 60) * (i - 60) + (j - 45) * (j - 45)) / 300.0) -
                                   40 * std::exp(-((i - 25) * (i - 25) + (j - 75) * (j - 75)) / 150.0) + 10);
    app.view3D().close();
    app.view3D().Open();
    app.view3D().Draw_3D_Surface();
    save(app.view3D(), out, "view3d_surface");

    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(out + QStringLiteral("/screen.png")));
    }
}
