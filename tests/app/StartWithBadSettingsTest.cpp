// Start-up and quit with settings files that a user or a broken earlier run left: window
// places and sizes at the int range, unreadable or negative sizes, and a stored last
// share too short to be drawn.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "platform/SettingsStore.h"
#include "platform/gui/WindowPlacement.h"

namespace {

struct BadSettingsProgram : ProgramFixture {
    QString settingsFile() const { return folder.configPath() + "/" + settingsFileName(); }
    void writeSettings(const QByteArray& text) const {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A price file of 'days' records, oldest first.
    void writePrices(const QString& symbol, int days) const {
        QByteArray text;
        const QDate first(2020, 1, 1);
        for (int d = 0; d < days; ++d)
            text += first.addDays(d).toString("yyyy/MM/dd").toLatin1() + ",10,11,9,10.5,1000\r\n";
        folder.writeFile("DATA/Kurse/" + symbol + ".csv", text);
    }
};

struct StartWithBadSettings : ::testing::Test, BadSettingsProgram {};

// A window's place in twips as the quit stores it.
QRect twipsOf(const QWidget& window) {
    return QRect(platform::pixelsToTwips(window.x()), platform::pixelsToTwips(window.y()),
                 platform::pixelsToTwips(window.width()), platform::pixelsToTwips(window.height()));
}

}  // namespace

TEST(StartWithBadWindowPlaces, EachReachesTheMainWindowWithVisibleBoundedWindows) {
    struct Case {
        const char* what;
        const char* chart;   // lines of the CHART section
        bool designedSizes;  // the sizes are the designed 12000 x 7300 and 3525
    } cases[] = {
        {"a width at the int range", "Chart_FormSize_X=2147483647\n", false},
        {"height and top near the int range", "Chart_FormSize_Y=2147483000\nChart_FormSize_TOP=2000000000\n", false},
        {"unreadable and negative sizes", "Chart_FormSize_X=abc\nChart_FormSize_Y=-7300\nChart_FormSize_INDI_Y=nan\n",
         true},
    };
    for (const Case& c : cases) {
        BadSettingsProgram start;
        start.writeSettings(QByteArray("[CHART]\n") + c.chart);
        Frm_MAIN& window = start.main();
        ASSERT_TRUE(window.Form_Load()) << c.what;
        EXPECT_TRUE(window.isVisible()) << c.what;
        AppContext& app = *start.app;
        const QRect screen = platform::availableScreenArea(&app.chart());
        for (const QWidget* shown :
             {static_cast<const QWidget*>(&app.chart()), static_cast<const QWidget*>(&app.indikator())}) {
            EXPECT_TRUE(shown->isVisible()) << c.what;
            EXPECT_GT(shown->width(), 0) << c.what;
            EXPECT_GT(shown->height(), 0) << c.what;
            EXPECT_LE(shown->width(), screen.width()) << c.what;
            EXPECT_LE(shown->height(), screen.height()) << c.what;
            EXPECT_GE(shown->frameGeometry().intersected(screen).width(), 100) << c.what;
            EXPECT_GE(shown->frameGeometry().intersected(screen).height(), 100) << c.what;
        }
        // The indicator window, kept above the chart window, leaves the chart's top part free.
        EXPECT_GE(app.indikator().frameGeometry().top() - app.chart().frameGeometry().top(), 100) << c.what;
        const PictureBox& surface = *app.chart().Aktien_Chart;
        EXPECT_LE(surface.width(), screen.width()) << c.what;
        EXPECT_LE(surface.height(), screen.height()) << c.what;
        if (c.designedSizes) {  // 12000 x 7300 and 12000 x 3525 twips
            // The screen (800 x 800) does not hold both below the chart's top: both are
            // lower alike.
            EXPECT_EQ(app.chart().width(), 800) << c.what;
            EXPECT_EQ(app.indikator().width(), 800) << c.what;
            EXPECT_LE(app.chart().height(), 486) << c.what;
            EXPECT_NEAR(static_cast<double>(app.chart().height()) / app.indikator().height(), 7300.0 / 3525.0, 0.02)
                << c.what;
        }

        // Quit stores the bounded places, so the next start begins from them.
        const QRect chart = twipsOf(app.chart()), indicator = twipsOf(app.indikator());
        start.boxes->answers = {platform::MsgAnswerYes};
        window.MENU_prog_quit->trigger();
        ASSERT_EQ(start.programEnds, 1) << c.what;
        const platform::SettingsStore stored(start.settingsFile());
        auto value = [&stored](const char* key) { return stored.value("CHART", key).toInt(); };
        EXPECT_EQ(QRect(value("Chart_FormSize_LEFT"), value("Chart_FormSize_TOP"), value("Chart_FormSize_X"),
                        value("Chart_FormSize_Y")),
                  chart)
            << c.what;
        EXPECT_EQ(value("Chart_FormSize_INDI_TOP"), indicator.y()) << c.what;
        EXPECT_EQ(value("Chart_FormSize_INDI_Y"), indicator.height()) << c.what;
    }
}

TEST_F(StartWithBadSettings, ALastShareTooShortToDrawIsReportedOnce) {
    writePrices("SHORT", 20);
    writeSettings("[Portfolio]\nPortfolio_Last_Stock_Show=SHORT\n");
    ASSERT_TRUE(main().Form_Load());
    int refusals = 0;
    for (const testsupport::RecordedBox& box : boxes->boxes)
        if (box.title == app->texts.Msg_Not_Enough_Stockquotes_Header) ++refusals;
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(app->main().Label_AktienSymbol->text(), "SHORT");
}
