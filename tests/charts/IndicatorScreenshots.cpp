// Pictures of the indicator window under the chart for every indicator of the list and
// "FOURIER", drawn for a share the program ships, for looking at by eye. Runs only when
// KV_SCREENSHOT_DIR names a folder for the PNG files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

#include "ScreenshotSetting.h"
#include "charts/ChartBench.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/IndicatorNames.h"
#include "support/TestSupport.h"

TEST(IndicatorScreenshots, EveryIndicatorUnderTheChart) {
    // screenshotSetting gives the output folder and the share symbol. An empty folder means the
    // environment variable is not set, and the test is skipped.
    const auto [out, symbol] = screenshotSetting();
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";

    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(testsupport::copyShippedFile(folder, "DATA/Kurse/" + symbol + ".csv"));
    ASSERT_TRUE(testsupport::copyShippedFile(folder, "DATA/bit_reve.fft"));
    testsupport::TestServices services = testsupport::makeTestServices();
    ChartBench app(std::move(services.services), folder.programPath(), folder.configPath());
    app.settings.Load_All_Settings();
    // Indicator lines and threshold lines get the same colour and the trigger line another, so the
    // pictures look alike from run to run whatever the loaded settings hold.
    app.chartSettings.Indicator_Line_Color = 0x008000;
    app.chartSettings.Indicator_Threshold_Color = 0x008000;
    app.chartSettings.Trigger_Line_Color = 0x0000C0;

    FRM_CHART& chart = app.chart();
    Frm_INDIKATOR& indikator = app.indikator();
    for (const std::string& name : Indicator_List_Names())
        indikator.Combo_Indikatoren->addItem(QString::fromStdString(name));
    app.currentShare = symbol;
    chart.move(0, 0);
    chart.resize(1000, 520);
    // The indicator window starts 40 pixels below the chart's 520-pixel height, so the two windows
    // do not overlap on screen.
    indikator.move(0, 560);
    indikator.resize(1000, 235);
    chart.show();
    indikator.show();
    // This is called after show(), so the chart lays out its children at the size it was just
    // given.
    chart.Form_Resize();
    indikator.Check_Show_Trigger->setChecked(true);

    QStringList names;
    for (const std::string& name : Indicator_List_Names()) names << QString::fromStdString(name);
    names << QStringLiteral("FOURIER");
    // The indicator windows also four to a page, to look through them quickly.
    QPixmap page;
    QPainter pagePainter;
    int index = 0;
    for (const QString& name : names) {
        // Only the edit text is set. Show_Stock then redraws the chart and the indicator pane for
        // whatever name the box holds.
        indikator.Combo_Indikatoren->setEditText(name);
        app.shareDisplay().Show_Stock(symbol);
        const QPixmap top = chart.grab();
        const QPixmap bottom = indikator.grab();
        QPixmap both(std::max(top.width(), bottom.width()), top.height() + bottom.height());
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, top);
        painter.drawPixmap(0, top.height(), bottom);
        painter.end();
        QString file = name;
        // Every character other than a letter or digit becomes "_", e.g. "BOLLINGER%B" becomes
        // "BOLLINGER_B". The zero-padded two-digit index in front keeps the files in list order.
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        ASSERT_TRUE(both.save(QStringLiteral("%1/%2_%3.png").arg(out).arg(++index, 2, 10, QChar(u'0')).arg(file)));
        ASSERT_FALSE(indikator.Label_Indikator_Bezeichnung->text().isEmpty()) << name.toStdString();
        // Four indicator pictures go on each page. Slot 0 starts a new page four panes high, and
        // the page is saved when slot 3 is filled or the last name is reached. The page number is
        // (index + 3) / 4, so index 5 goes to page 2.
        const int slot = (index - 1) % 4;
        if (slot == 0) {
            if (pagePainter.isActive()) pagePainter.end();
            page = QPixmap(bottom.width(), 4 * bottom.height());
            page.fill(Qt::white);
            pagePainter.begin(&page);
        }
        pagePainter.drawPixmap(0, slot * bottom.height(), bottom);
        if (slot == 3 || index == names.size()) {
            pagePainter.end();
            ASSERT_TRUE(page.save(QStringLiteral("%1/page_%2.png").arg(out).arg((index + 3) / 4, 2, 10, QChar(u'0'))));
        }
    }
}
